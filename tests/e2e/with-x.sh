#!/usr/bin/env bash
# with-x.sh COMMAND...: runs the command on a fresh virtual X server of 1600 x 1200 pixels.
# With KELVARI_WM=openbox the window manager openbox runs on that server first, so that the
# command meets a desktop's window placement, activation and focus.
#
# The server picks a free display number itself (-displayfd), so that tests started at the same
# time never share a server.
set -euo pipefail
wm=${KELVARI_WM:-}
case "$wm" in
  "" | openbox) ;;
  *) echo "with-x.sh: unbekannter Fenstermanager: $wm" >&2; exit 2 ;;
esac
work=$(mktemp -d)
server_pid="" wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -screen 0 1600x1200x24 -nolisten tcp -displayfd 3 3>"$work/display" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "with-x.sh: der X-Server ist nicht gestartet" >&2
    cat "$work/server.log" >&2
    exit 2
  fi
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"
unset XAUTHORITY
# Clients are taken once the server answers on its display.
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done

if [ "$wm" = openbox ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # The window manager is ready once it names its check window on the root window.
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      echo "with-x.sh: openbox ist nicht gestartet" >&2
      cat "$work/wm.log" >&2
      exit 2
    fi
    sleep 0.1
  done
fi
set +e
"$@"
status=$?
exit $status
