#!/usr/bin/env bash
# tutorial-pictures.sh BUILD: makes the pictures of the tutorial pages from the real editor.
# Each tutorial's pad script runs in a fresh copy of the program folder's data under Xvfb, on a
# screen of the pages' proportions; its "shot" commands save the screen into "Bilder", from
# where the pictures go to resources/tutorial.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
padplay=$build/padplay
template=$build/Kelvari
[ -x "$padplay" ] || { echo "tutorial-pictures.sh: $padplay fehlt (erst bauen)" >&2; exit 2; }
for script in resources/tutorial/scripts/VexoTutorial1.pad resources/tutorial/scripts/VexoTutorial2.pad; do
  dir=$(mktemp -d)
  for d in Reserven Textures Daten; do
    [ -d "$template/$d" ] && cp -r "$template/$d" "$dir/"
  done
  echo "== $(basename "$script")"
  if ! xvfb-run -a -s "-screen 0 1290x770x24" "$padplay" "$dir" "$script"; then
    rm -rf "$dir"
    echo "tutorial-pictures.sh: $script ist nicht durchgelaufen" >&2
    exit 1
  fi
  cp "$dir"/Bilder/*.jpg resources/tutorial/
  ls "$dir"/Bilder
  rm -rf "$dir"
done
