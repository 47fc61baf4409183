#!/usr/bin/env bash
# groups-run.sh PADPLAY CHECK PROGRAMMORDNER: plays groups_materials.pad and then, in the same
# copy of the program folder, groups_restart.pad (the editor started again), and reads the .obj
# export back with CHECK.
set -euo pipefail
padplay=$1 check=$2 template=$3
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for d in Reserven Textures Daten; do
  [ -d "$template/$d" ] && cp -r "$template/$d" "$dir/"
done
"$here/with-x.sh" "$padplay" "$dir" "$here/groups_materials.pad"
"$here/with-x.sh" "$padplay" "$dir" "$here/groups_restart.pad"
"$check" "$dir/OBJ-Meshes/Zwei.obj"
