#!/usr/bin/env bash
# Builds the Qt-free core (engine, deletion core, tarvel-scan and their tests) for 64-bit
# Windows with MinGW-w64 into build-windows/ (or $TARVEL_WINDOWS_BUILD_DIR), runs its tests under
# Wine, and checks that tarvel-scan under Wine prints what the Linux one (from build/, or
# $TARVEL_BUILD_DIR) prints on the benchmark archive. Headless: Wine's prefix lives in a
# temporary folder and no window is ever opened.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_WINDOWS_BUILD_DIR:-$root/build-windows}"
linux="${TARVEL_BUILD_DIR:-$root/build}"

bash "$root/tools/deps.sh" g++-mingw-w64-x86-64-posix wine wine64

trabajo="$(mktemp -d)"
export WINEPREFIX="$trabajo/prefijo" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
terminar() {
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    rm -rf "$trabajo"
}
trap terminar EXIT

# The benchmark archive, made by the Linux build, becomes the prefix's drive D:. Wine reads the
# drive letters when its server starts: the prefix is made, its server let go, the letter added,
# and then one server kept for the whole run, so no program waits for the prefix's services.
cmake --build "$linux" --target generar_corpus tarvel-scan --parallel "$(nproc)"
corpus="$trabajo/corpus"
"$linux/bench/generar_corpus" "$corpus"
mkdir "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
ln -s "$corpus" "$WINEPREFIX/dosdevices/d:"
wineserver -p
wine cmd /c exit >/dev/null 2>&1

cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/tools/mingw-w64.cmake" \
    -DTARVEL_SOLO_NUCLEO=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

# The benchmark's own open, an open with the backups, and a drop of one artist's folder; the
# Windows program finds D: through the system's own drives.
milisegundos() { echo $(($(date +%s%N) / 1000000)); }
escanear() {
    echo "tarvel-scan $*"
    local inicio
    inicio=$(milisegundos)
    XDG_CACHE_HOME="$trabajo/cache" "$linux/app/tarvel-scan" --unidad "D=$corpus" "$@" \
        >"$trabajo/linux.txt"
    echo "  Linux: $(($(milisegundos) - inicio)) ms, $(wc -l <"$trabajo/linux.txt") lines"
    inicio=$(milisegundos)
    wine "$build/app/tarvel-scan.exe" "$@" >"$trabajo/windows.txt"
    echo "  Windows under Wine: $(($(milisegundos) - inicio)) ms"
    # Windows ends its lines with CR LF; the lines themselves must be the same.
    diff --strip-trailing-cr "$trabajo/linux.txt" "$trabajo/windows.txt"
}
escanear --subcarpetas --abrir 'D:\Archivo\Maestro.vip'
escanear --bak --abrir 'D:\Archivo\Artista0\Disco0\Sesion0\Sesion.vip'
escanear --soltar 'D:\Archivo\Artista1'
echo "tarvel-scan: the same lists on Linux and under Wine"
