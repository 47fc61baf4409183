#!/usr/bin/env bash
# Starts the editor from its program folder; under Xvfb when there is no display.
set -euo pipefail
dir=$1
if [ ! -x "$dir/Kelvari" ]; then
  echo "Der Programmordner ist angelegt: $dir (der Editor ist noch nicht gebaut)."
  ls "$dir"
  exit 0
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$dir/Kelvari"
fi
exec "$dir/Kelvari"
