#!/usr/bin/env bash
# groups-run.sh PADPLAY CHECK PROGRAMMORDNER: plays groups_materials.pad and then, in the same
# copy of the program folder, groups_restart.pad (the editor started again), and reads the .obj
# export back with CHECK.
set -euo pipefail
padplay=$1 check=$2 template=$3
here=$(dirname "$0")
# shellcheck source=program-copy.sh
source "$here/program-copy.sh"
program_copy "$template"
"$here/with-x.sh" "$padplay" "$dir" "$here/groups_materials.pad"
"$here/with-x.sh" "$padplay" "$dir" "$here/groups_restart.pad"
"$check" "$dir/OBJ-Meshes/Zwei.obj"
