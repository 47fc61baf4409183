#!/usr/bin/env bash
# Runs every test of the main build and of the sanitizer build, then the fuzz targets, and
# closes with one line that adds up the ctest results of both builds.
set -uo pipefail
build=$1
asan=$2
fuzz=$3
seconds=$4
jobs=$5

passed=0
failed=0
status=0

run_ctest() {
  local dir=$1 log
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure -j "$jobs") 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -n "$line" ]; then
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    t=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + t - f))
    failed=$((failed + f))
  fi
  rm -f "$log"
  [ "$rc" -eq 0 ] || status=1
}

echo "== Tests (Hauptbuild)"
run_ctest "$build"
echo "== Tests (AddressSanitizer und UndefinedBehaviorSanitizer)"
run_ctest "$asan"
echo "== Fuzzing"
if ! bash tools/run-fuzzers.sh "$fuzz" "$seconds"; then
  status=1
  failed=$((failed + 1))
fi

echo "Summe: $passed passed, $failed failed"
exit $status
