#!/usr/bin/env bash
# package_check.sh BUILD: builds the package of the build folder, unpacks it with dpkg-deb -x
# into a temporary root and checks it there: the files and their places, the derived
# dependencies, the desktop entries, vx3 through its link on the PATH, and the launcher, which
# lays out the per-user program folder on the first start, reuses it on the second and renews
# the delivered files after an update without touching the user's own.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package_check: $*" >&2; exit 1; }

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/out" >/dev/null) || fail "cpack schlug fehl"
deb=$(ls "$work"/out/kelvari_*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"
opt=$root/opt/kelvari

for f in Kelvari Vx3toMW vx3 VERSION bin/kelvari-start Reserven/VexoZeigerKlein.x Textures/Holz.jpg; do
  [ -e "$opt/$f" ] || fail "fehlt im Paket: /opt/kelvari/$f"
done
# The settings of a run from the build folder stay out of the package.
if find "$opt" -name 'KelvariV*.Ini' -o -name '.kel-*' | grep -q .; then
  fail "Einstellungen oder eine Zwischendatei eines Laufs im Paket"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsdl2 libassimp5 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Abhängigkeit $lib fehlt: $depends"
done
for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "ungültig: $entry"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "Symbol fehlt: $icon"
  program=$(sed -n 's|^Exec=/opt/kelvari/bin/kelvari-start ||p' "$entry")
  [ -n "$program" ] || fail "$entry startet nicht über den Starter"
  [ -x "$opt/$program" ] || fail "$entry startet $program, das nicht im Paket ist"
done
[ "$(ls "$root"/usr/share/applications/*.desktop | wc -l)" -eq 5 ] || fail "nicht fünf Desktop-Einträge"

export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
user=$HOME/.local/share/kelvari

# vx3 on the PATH: a relative link, so it works in the unpacked root too.
"$root/usr/bin/vx3" --help | grep -q "import QUELLE" || fail "vx3 --help über /usr/bin/vx3"
[ -d "$user" ] || fail "der erste Start legt $user nicht an"
[ -L "$user/Reserven/VexoZeigerKlein.x" ] || fail "gelieferte Dateien sind nicht verknüpft"
[ "$(readlink "$user/Reserven/VexoZeigerKlein.x")" = "$opt/Reserven/VexoZeigerKlein.x" ] ||
  fail "Verknüpfung zeigt nicht in den Paketordner"
[ -f "$user/vx3" ] && [ ! -L "$user/vx3" ] || fail "vx3 ist keine Kopie im Benutzerordner"

# The editor through its launcher: started, ended with SIGTERM, its settings in the user's folder.
run_editor() {
  "$(dirname "$0")/../e2e/with-x.sh" bash -c '
    "$1" Kelvari &
    pid=$!
    for _ in $(seq 100); do [ -d "$2/VexoBilder" ] && break; sleep 0.1; done
    sleep 1
    kill -TERM "$pid"
    wait "$pid"' _ "$opt/bin/kelvari-start" "$user"
}
run_editor || fail "der Editor endete nicht sauber auf SIGTERM"
[ -f "$user/Reserven/KelvariV1.09.Ini" ] || fail "keine Einstellungen im Benutzerordner"
[ -d "$user/VexoBilder" ] || fail "kein Bilderordner im Benutzerordner"

# The user's own: a picture, a changed material collection, a texture replacing a delivered one.
"$user/vx3" --help >/dev/null
printf 'mein Bild' >"$user/VexoBilder/Mein.Vx3"
rm "$user/Textures/Holz.jpg"
printf 'meine Textur' >"$user/Textures/Holz.jpg"
run_editor || fail "der zweite Start endete nicht sauber"
[ "$(cat "$user/VexoBilder/Mein.Vx3")" = "mein Bild" ] || fail "der zweite Start nahm das Bild des Benutzers"
[ -f "$user/Reserven/KelvariV1.09.Ini" ] || fail "Einstellungen fehlen nach dem zweiten Start"

# An update: a newer version delivers a new file and no longer a removed one.
echo "1.0.1" >"$opt/VERSION"
printf 'neu' >"$opt/Textures/Neu.bmp"
rm "$opt/Textures/Marmor.dds"
"$root/usr/bin/vx3" --help >/dev/null
[ -L "$user/Textures/Neu.bmp" ] || fail "neue gelieferte Datei nach dem Update nicht verknüpft"
[ ! -e "$user/Textures/Marmor.dds" ] && [ ! -L "$user/Textures/Marmor.dds" ] ||
  fail "Verknüpfung zu einer nicht mehr gelieferten Datei blieb"
[ "$(cat "$user/Textures/Holz.jpg")" = "meine Textur" ] || fail "das Update ersetzte eine Datei des Benutzers"
[ "$(cat "$user/VexoBilder/Mein.Vx3")" = "mein Bild" ] || fail "das Update nahm das Bild des Benutzers"
[ -f "$user/Reserven/KelvariV1.09.Ini" ] || fail "das Update nahm die Einstellungen"
echo "package_check: Paket $(basename "$deb") in Ordnung"
