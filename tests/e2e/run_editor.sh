#!/usr/bin/env bash
# run_editor.sh RUN-EDITOR PROGRAMMORDNER: starts the editor the way `make run` does on a
# machine without a display, in a copy of the program folder, then interrupts the whole
# process group as Ctrl+C at a terminal would. The editor must end through its normal shutdown:
# the settings file is written and no X server is left behind.
set -uo pipefail
launcher=$1 template=$2
# shellcheck source=program-copy.sh
source "$(dirname "$0")/program-copy.sh"
program_copy "$template"
cp "$template/Kelvari" "$dir/"
rm -f "$dir/Reserven/KelvariV1.09.Ini"

env -u DISPLAY setsid bash "$launcher" "$dir" >"$dir/run.log" 2>&1 &
leader=$!
for _ in $(seq 100); do
  [ -d "$dir/VexoBilder" ] && break
  sleep 0.1
done
sleep 2
if ! kill -0 "$leader" 2>/dev/null; then
  echo "Der Editor lief nicht an:"; cat "$dir/run.log"; exit 1
fi
kill -INT -- "-$leader"
for _ in $(seq 100); do
  kill -0 "$leader" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$leader" 2>/dev/null; then
  echo "Der Editor endete nicht nach dem Abbruch."; kill -KILL -- "-$leader"; exit 1
fi
size=$(stat -c %s "$dir/Reserven/KelvariV1.09.Ini" 2>/dev/null || echo 0)
if [ "$size" -ne 476 ]; then
  echo "Die Einstellungsdatei wurde nicht geschrieben (Größe $size):"; cat "$dir/run.log"; exit 1
fi
echo "Editor ohne Anzeige gestartet und nach dem Abbruch regulär beendet."
