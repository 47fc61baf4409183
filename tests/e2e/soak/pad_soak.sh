#!/usr/bin/env bash
# pad_soak.sh PADPLAY PROGRAMMORDNER VX3 [ANZAHL [SEED]]: plays a random pad script of ANZAHL
# commands (3000 without) in a fresh copy of the program folder's data under Xvfb. The editor
# must end through its normal shutdown with its memory within 10 % of its size after the first
# 500 commands, and every picture it saved must load again. The seed is printed;
# KELVARI_SOAK_SEED=N plays the script of seed N, KELVARI_SOAK_SEED=random one of a fresh seed.
set -euo pipefail
padplay=$1 template=$2 vx3=$3 count=${4:-3000} seed=${KELVARI_SOAK_SEED:-${5:-random}}
here=$(cd "$(dirname "$0")" && pwd)
[ "$seed" = random ] && seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
echo "pad soak: seed $seed, $count commands (again: KELVARI_SOAK_SEED=$seed)"
# shellcheck source=program-copy.sh
source "$here/../program-copy.sh"
program_copy "$template"
python3 "$here/pad_soak.py" "$seed" "$count" >"$dir/soak.pad"
start=$(date +%s)
if ! "$here/../with-x.sh" "$padplay" "$dir" "$dir/soak.pad"; then
  echo "pad soak: failed with seed $seed"
  exit 1
fi
echo "pad soak: $(( $(date +%s) - start )) s"
shopt -s nullglob
pictures=("$dir"/VexoBilder/*.Vx3)
for f in "${pictures[@]}"; do
  if ! "$vx3" info "$f" >/dev/null; then
    echo "pad soak: $(basename "$f") does not load again (seed $seed)"
    exit 1
  fi
done
echo "pad soak: ${#pictures[@]} saved pictures load again"
