#!/usr/bin/env bash
# idle_cpu.sh KELVARI PROGRAMMORDNER [SEKUNDEN]: runs the editor idle with an empty picture
# under Xvfb, measures the CPU time it uses over the given seconds (5) from /proc, then ends it
# with SIGTERM. Fails when it used half a core or more, or did not end through its shutdown.
set -euo pipefail
exe=$1 template=$2 seconds=${3:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/"
for d in Reserven Textures Daten; do
  [ -d "$template/$d" ] && cp -r "$template/$d" "$dir/"
done
rm -f "$dir/Reserven/KelvariV1.09.Ini"
cat > "$dir/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -u
cd "$1"
./Kelvari & pid=$!
sleep 1.5  # start-up is not idle time
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
sleep "$2"
t1=$(ticks)
kill -TERM "$pid"
wait "$pid"
rc=$?
hz=$(getconf CLK_TCK)
share=$(awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$2" 'BEGIN { printf "%.3f", t / hz / s }')
echo "idle editor: $share of a core over $2 s (exit $rc)"
[ "$rc" -eq 0 ] || { echo "the editor did not end cleanly"; exit 1; }
[ -s Reserven/KelvariV1.09.Ini ] || { echo "the shutdown did not write the settings"; exit 1; }
awk -v s="$share" 'BEGIN { exit !(s < 0.5) }' || { echo "too busy while idle"; exit 1; }
INNER
chmod +x "$dir/measure.sh"
"$(dirname "$0")/with-x.sh" "$dir/measure.sh" "$dir" "$seconds"
