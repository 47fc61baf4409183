#!/usr/bin/env bash
# import-run-pad.sh PADPLAY VX3 PROGRAMMORDNER SKRIPT: plays a pad script in a fresh copy of the
# program folder's data after bringing meshes in with vx3 import. Lines "#! import QUELLE NAME"
# import QUELLE (beside the script) as "VexoBilder/NAME.Vx3".
set -euo pipefail
padplay=$1 vx3=$2 template=$3 script=$4
# shellcheck source=program-copy.sh
source "$(dirname "$0")/program-copy.sh"
program_copy "$template"
mkdir -p "$dir/VexoBilder"
# vx3 brings textures into the "Textures" beside itself: it runs from the copy.
cp "$vx3" "$dir/vx3"
while read -r mark verb source name; do
  [ "$mark" = "#!" ] || continue
  case "$verb" in
    import) "$dir/vx3" import "$(dirname "$script")/$source" "$dir/VexoBilder/$name.Vx3" ;;
    *) echo "import-run-pad.sh: unbekannte Vorbereitung: $verb" >&2; exit 2 ;;
  esac
done < "$script"
"$(dirname "$0")/with-x.sh" "$padplay" "$dir" "$script"
