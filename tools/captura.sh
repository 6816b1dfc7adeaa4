#!/usr/bin/env bash
# Takes the picture of the main window that the README and the AppStream metadata show
# (docs/captura.png): the demonstration archive as drive D: of a prefix of its own, Balada.vip
# opened from the command line, under Xvfb with openbox, the window cut out of the screen.
#
#   tools/captura.sh [SALIDA.png]
#
# Uses the programs in build/app (or $TARVEL_BUILD_DIR/app); run tools/build.sh first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
salida="$(realpath -m "${1:-$root/docs/captura.png}")"
bash "$root/tools/deps.sh" xvfb xauth openbox xdotool imagemagick

tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
"$build/app/tarvel-demo" "$tmp/archivo" >/dev/null
mkdir -p "$tmp/prefijo/dosdevices"
ln -s "$tmp/archivo" "$tmp/prefijo/dosdevices/d:"

cat >"$tmp/sesion.sh" <<FIN
set -eu
openbox >/dev/null 2>&1 &
sleep 1
env HOME="$tmp" WINEPREFIX="$tmp/prefijo" "$build/app/tarvel" \
    "$tmp/archivo/Sesiones/Balada.vip" >/dev/null 2>&1 &
programa=\$!
ventana=\$(xdotool search --sync --onlyvisible --name 'Tarvel' | head -n 1)
sleep 3
eval \$(xdotool getwindowgeometry --shell "\$ventana")
import -window root -crop "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" +repage "$salida"
kill "\$programa"
FIN
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" bash "$tmp/sesion.sh"
echo "$salida"
