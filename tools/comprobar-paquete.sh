#!/usr/bin/env bash
# Checks Tarvel as a user gets it: builds the Debian package (tools/paquete.sh), installs it with
# apt into this machine, validates the installed menu entry and metadata, and runs the installed
# programs: tarvel-scan on a small archive, tarvel --version on the offscreen platform, and the
# menu entry's Exec line on a project under Xvfb with openbox, where the main window must map
# and stay up through the analysis. Its picture is left in the package's build folder.
# On success the package is removed again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_PAQUETE_DIR:-$root/build-paquete}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash "$root/tools/deps.sh" desktop-file-utils appstream jq xvfb xauth openbox xdotool imagemagick \
    man-db groff-base
deb="$(bash "$root/tools/paquete.sh" | tail -n 1)"
version="$(dpkg-deb -f "$deb" Version)"
echo "=== $deb: $(du -k "$deb" | cut -f1) KiB; Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
case "$deb" in /*) ;; *) deb="./$deb" ;; esac
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --reinstall "$deb"

echo "=== The installed files"
escritorio=/usr/share/applications/org.tarvel.Tarvel.desktop
desktop-file-validate "$escritorio"
appstreamcli validate --no-net /usr/share/metainfo/org.tarvel.Tarvel.metainfo.xml
# "Abrir con Tarvel": the file type is known, and the menu entry is among its programs.
grep -q '^application/x-samplitude-project:\*\.vip$' /usr/share/mime/globs
grep -q '^application/x-samplitude-project=.*org\.tarvel\.Tarvel\.desktop' \
    /usr/share/applications/mimeinfo.cache
test -f /usr/share/icons/hicolor/scalable/apps/org.tarvel.Tarvel.svg
man -w tarvel tarvel-scan >/dev/null
# A reader whose language has a translation gets it; any other reader gets the Spanish pages.
for idioma in en de; do
    test "$(man -L "$idioma" -w tarvel tarvel-scan)" = \
        "$(printf '/usr/share/man/%s/man1/%s.1.gz\n' "$idioma" tarvel "$idioma" tarvel-scan)"
done
test "$(man -L fr -w tarvel)" = /usr/share/man/man1/tarvel.1.gz

echo "=== The installed programs"
test "$(/usr/bin/tarvel-scan --version)" = "tarvel-scan ${version%-*}"
test "$(QT_QPA_PLATFORM=offscreen /usr/bin/tarvel --version)" = "tarvel ${version%-*}"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
/usr/bin/tarvel-demo "$tmp/archivo" >/dev/null
XDG_CACHE_HOME="$tmp/cache" /usr/bin/tarvel-scan --json --unidad "D=$tmp/archivo" \
    --abrir 'D:\Sesiones\Balada.vip' >"$tmp/scan.json"
jq -e '(.projects[0].references | length) > 0 and (.unused | length) > 0 and
       (.projects[0].path | startswith("D:\\Sesiones\\")) and
       .totals.unused_files == (.unused | length)' "$tmp/scan.json"
# The translations are built into the programs: the installed scan speaks German when asked.
XDG_CACHE_HOME="$tmp/cache" /usr/bin/tarvel-scan --idioma de --unidad "D=$tmp/archivo" \
    --abrir 'D:\Sesiones\Balada.vip' | grep -q '^LabelErase(1)=Unbenutzte Dateien: '

echo "=== The menu entry under Xvfb"
# The archive as drive D: of a prefix of its own; the Exec line with the project as %f.
mkdir -p "$tmp/prefijo/dosdevices"
ln -s "$tmp/archivo" "$tmp/prefijo/dosdevices/d:"
exec_linea="$(sed -n 's/^Exec=//p' "$escritorio" | head -n 1)"
orden="${exec_linea//%f/\'$tmp/archivo/Sesiones/Balada.vip\'}"
foto="$build/menu.png"
cat >"$tmp/sesion.sh" <<FIN
set -eu
openbox >/dev/null 2>&1 &
sleep 1
env HOME="$tmp" WINEPREFIX="$tmp/prefijo" $orden &
programa=\$!
xdotool search --sync --onlyvisible --name 'Tarvel' >/dev/null
sleep 3
kill -0 "\$programa"
import -window root "$foto"
kill "\$programa"
wait "\$programa" || true
FIN
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" bash "$tmp/sesion.sh"
echo "menu entry started: $orden; picture in $foto"

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y tarvel >/dev/null
echo "=== Package checks passed"
