#!/usr/bin/env bash
# settings-run-pads.sh PADPLAY PROGRAMMORDNER SKRIPT...: plays the scripts one after another in
# one fresh copy of the program folder's data under Xvfb, each in an editor of its own, so that
# a later script sees what the editor stored at the end of the one before.
set -euo pipefail
padplay=$1 template=$2
shift 2
# shellcheck source=program-copy.sh
source "$(dirname "$0")/program-copy.sh"
program_copy "$template"
for script in "$@"; do
  echo "== $(basename "$script")"
  "$(dirname "$0")/with-x.sh" "$padplay" "$dir" "$script"
done
