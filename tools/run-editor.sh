#!/usr/bin/env bash
# Starts the editor from its program folder. Without a display it brings up a virtual X server
# of its own; an interrupt or a termination is handed on to the editor, which ends through its
# normal shutdown (backup picture, slot files, settings) before the server goes. The server
# runs in a session of its own, so that an interrupt at the terminal does not reach it first.
set -uo pipefail
dir=$1
if [ ! -x "$dir/Kelvari" ]; then
  echo "Der Programmordner ist angelegt: $dir (der Editor ist noch nicht gebaut)."
  ls "$dir"
  exit 0
fi
if [ -n "${DISPLAY:-}" ]; then
  exec "$dir/Kelvari"
fi

echo "Keine Anzeige gefunden: der Editor läuft auf einem virtuellen X-Server (Xvfb)."
fdfile=$(mktemp)
setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
display=$(head -1 "$fdfile")
rm -f "$fdfile"
if [ -z "$display" ]; then
  echo "Der virtuelle X-Server ließ sich nicht starten."
  kill "$xvfb" 2>/dev/null
  exit 1
fi

DISPLAY=":$display" "$dir/Kelvari" &
editor=$!
trap 'kill -TERM "$editor" 2>/dev/null' INT TERM HUP
# wait returns early when a trapped signal arrives; wait again until the editor has ended.
while kill -0 "$editor" 2>/dev/null; do
  wait "$editor"
  rc=$?
done
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit "${rc:-0}"
