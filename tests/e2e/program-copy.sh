# Sourced by the scripts that play pad scripts: program_copy PROGRAMMORDNER sets `dir` to a
# fresh temporary folder holding a copy of the program folder's data (Reserven, Textures,
# Daten), which is removed when the sourcing script ends.
program_copy() {
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  local d
  for d in Reserven Textures Daten; do
    if [ -d "$1/$d" ]; then cp -r "$1/$d" "$dir/"; fi
  done
}
