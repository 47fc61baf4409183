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
stop_x() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  server_pid="" wm_pid=""
  return 0
}
cleanup() {
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT

# Brings up the server and, when asked, the window manager; 1 when either did not come up in
# time (a machine under heavy load may be slow to start them).
start_x() {
  : >"$work/display"
  Xvfb -screen 0 1600x1200x24 -nolisten tcp -displayfd 3 3>"$work/display" 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$server_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset XAUTHORITY
  # Clients are taken once the server answers on its display.
  local up=""
  for _ in $(seq 200); do
    if xprop -root >/dev/null 2>&1; then up=1; break; fi
    sleep 0.1
  done
  [ -n "$up" ] || return 1
  [ "$wm" = openbox ] || return 0
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # The window manager is ready once it names its check window on the root window.
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then return 0; fi
    kill -0 "$wm_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

started=""
for attempt in 1 2 3; do
  if start_x; then started=1; break; fi
  stop_x
  sleep "$attempt"
done
if [ -z "$started" ]; then
  echo "with-x.sh: der X-Server oder openbox ist nach drei Versuchen nicht gestartet" >&2
  cat "$work/server.log" "$work/wm.log" 2>/dev/null >&2
  exit 2
fi
set +e
"$@"
status=$?
exit $status
