#!/usr/bin/env bash
# storage-run-pad.sh PADPLAY VX3 PROGRAMMORDNER SKRIPT: plays the storage and edit script in a
# fresh copy of the program folder's data under Xvfb, then runs the edit window's steps on the
# picture it saved before editing ("Vorher") with vx3 bearbeiten and compares every vertex and
# triangle with the picture the window made ("Nachher"), both read with vx3 info --json --alles.
set -euo pipefail
padplay=$1 vx3=$2 template=$3 script=$4
# shellcheck source=program-copy.sh
source "$(dirname "$0")/program-copy.sh"
program_copy "$template"
"$(dirname "$0")/with-x.sh" "$padplay" "$dir" "$script"
pictures=$dir/VexoBilder
"$vx3" bearbeiten "$pictures/Vorher.Vx3" "$dir/Erwartet.Vx3" --spiegeln x --glaetten 0.050 >/dev/null
for f in "$pictures/Vorher.Vx3" "$pictures/Nachher.Vx3" "$dir/Erwartet.Vx3"; do
  "$vx3" info "$f" --json --alles >"$f.json"
done
python3 - "$pictures/Vorher.Vx3.json" "$pictures/Nachher.Vx3.json" "$dir/Erwartet.Vx3.json" <<'PY'
import json, sys
before, window, tool = (json.load(open(p)) for p in sys.argv[1:4])
assert before["deletedCount"] == 8 and window["deletedCount"] == 0, (before["deletedCount"], window["deletedCount"])
for key in ("vertexCount", "triangleCount", "groupCount", "positionCount", "vertices", "triangles"):
    assert window[key] == tool[key], key
# Mirrored: the window's picture is not the one saved before it, and no two of its positions
# lie within the tolerance of each other any more.
assert window["vertices"] != before["vertices"]
firsts = [v["position"] for v in window["vertices"] if v["firstAtPosition"] == v["index"]]
for i, a in enumerate(firsts):
    for b in firsts[i + 1:]:
        assert max(abs(a[k] - b[k]) for k in range(3)) > 0.05, (a, b)
print("Fenster und vx3 bearbeiten stimmen überein:", window["vertexCount"], "Vertizen,",
      window["triangleCount"], "Dreiecke")
PY
