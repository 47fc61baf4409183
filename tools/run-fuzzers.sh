#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a short while. Any crash or sanitizer report
# fails the run.
set -euo pipefail
build=$1
seconds=${2:-30}
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "Keine Fuzz-Ziele gebaut."
  exit 0
fi
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus="$build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  echo "Fuzz: $name (${seconds} s)"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  "$t" -max_total_time="$seconds" -print_final_stats=0 "${args[@]}" >"$build/fuzz/$name.log" 2>&1 || {
    tail -50 "$build/fuzz/$name.log"
    echo "Fuzz-Ziel $name ist fehlgeschlagen."
    exit 1
  }
done
echo "Fuzzing: kein Absturz."
