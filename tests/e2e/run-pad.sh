#!/usr/bin/env bash
# run-pad.sh PADPLAY PROGRAMMORDNER SKRIPT: plays a pad script in a fresh copy of the program
# folder's data under Xvfb. Lines "#! remove PATH" in the script remove a file or folder of
# the copy first.
set -euo pipefail
padplay=$1 template=$2 script=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for d in Reserven Textures Daten; do
  [ -d "$template/$d" ] && cp -r "$template/$d" "$dir/"
done
while read -r mark verb path; do
  [ "$mark" = "#!" ] || continue
  case "$verb" in
    remove) rm -rf "${dir:?}/$path" ;;
    wm) ;;  # runs under the window manager only (registered so)
    *) echo "run-pad.sh: unbekannte Vorbereitung: $verb" >&2; exit 2 ;;
  esac
done < "$script"
"$(dirname "$0")/with-x.sh" "$padplay" "$dir" "$script"
