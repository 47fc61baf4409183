#!/usr/bin/env bash
# with-x.sh COMMAND...: runs the command on a fresh virtual X server of 1600 x 1200 pixels.
# With KELVARI_WM=openbox the window manager openbox runs on that server first, so that the
# command meets a desktop's window placement, activation and focus.
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" --inside "$@"
fi
shift
wm=${KELVARI_WM:-}
case "$wm" in
  "") exec "$@" ;;
  openbox) ;;
  *) echo "with-x.sh: unbekannter Fenstermanager: $wm" >&2; exit 2 ;;
esac
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null || true' EXIT
# The window manager is ready once it names its check window on the root window.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  if ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "with-x.sh: openbox ist nicht gestartet" >&2
    exit 2
  fi
  sleep 0.1
done
"$@"
