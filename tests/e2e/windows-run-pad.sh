#!/usr/bin/env bash
# windows-run-pad.sh PADPLAY FIXTURE PROGRAMMORDNER SKRIPT: plays a pad script of the window
# layer in a fresh copy of the program folder's data under Xvfb. Lines "#! picture NAME N"
# prepare a picture of N triangles in "VexoBilder" (with a GROUP name after N: in that group);
# "#! settings B=P ..." a settings file whose
# logical button B reads physical button P (0-based).
set -euo pipefail
padplay=$1 fixture=$2 template=$3 script=$4
# shellcheck source=program-copy.sh
source "$(dirname "$0")/program-copy.sh"
program_copy "$template"
while read -r mark verb rest; do
  [ "$mark" = "#!" ] || continue
  case "$verb" in
    picture|settings) "$fixture" "$dir" "$verb" $rest ;;
    wm) ;;  # runs under the window manager only (registered so)
    *) echo "windows-run-pad.sh: unbekannte Vorbereitung: $verb" >&2; exit 2 ;;
  esac
done < "$script"
"$(dirname "$0")/with-x.sh" "$padplay" "$dir" "$script"
