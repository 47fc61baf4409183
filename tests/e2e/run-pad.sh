#!/usr/bin/env bash
# run-pad.sh PADPLAY PROGRAMMORDNER SKRIPT: plays a pad script in a fresh copy of the program
# folder's data under Xvfb. Lines "#! remove PATH" in the script remove a file or folder of
# the copy first.
set -euo pipefail
padplay=$1 template=$2 script=$3
# shellcheck source=program-copy.sh
source "$(dirname "$0")/program-copy.sh"
program_copy "$template"
while read -r mark verb path; do
  [ "$mark" = "#!" ] || continue
  case "$verb" in
    remove) rm -rf "${dir:?}/$path" ;;
    wm) ;;  # runs under the window manager only (registered so)
    *) echo "run-pad.sh: unbekannte Vorbereitung: $verb" >&2; exit 2 ;;
  esac
done < "$script"
"$(dirname "$0")/with-x.sh" "$padplay" "$dir" "$script"
