#!/usr/bin/env bash
# Builds Tarvel and starts it.
#   tools/run.sh           build and start the program
#   tools/run.sh --demo    also lay out a small demonstration archive first and map it as drive D:
#
# The demonstration archive and the drive map that names it D: live in a folder of their own
# ($TARVEL_DEMO_DIR, by default ~/.local/share/tarvel-demo): a private Wine-style prefix whose
# dosdevices/d: leads to the archive, and the project index of its own (its cache folder).
# The user's own ~/.wine and ~/.cache are never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
# A configured tree only needs bringing up to date: the build files re-run CMake themselves
# when a CMakeLists.txt changed, so a start with nothing changed does no configuring.
if [ -f "$build/build.ninja" ]; then
    cmake --build "$build" --parallel "$(nproc)"
else
    bash "$root/tools/build.sh"
fi

if [ "${1:-}" = "--demo" ]; then
    demo="${TARVEL_DEMO_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/tarvel-demo}"
    archivo="$demo/archivo"
    prefijo="$demo/unidades"
    # Laid out afresh each time, so earlier deletions and restores start over; only a folder
    # that tarvel-demo itself marked is ever removed.
    if [ -e "$archivo/.tarvel-demo" ]; then
        rm -rf -- "$archivo"
    fi
    "$build/app/tarvel-demo" "$archivo"
    mkdir -p "$prefijo/dosdevices"
    ln -sfn "$archivo" "$prefijo/dosdevices/d:"
    export WINEPREFIX="$prefijo" XDG_CACHE_HOME="$demo/cache"
    echo "Archivo de demostración: $archivo (unidad D:)"
    echo "Abra D:\\Sesiones\\Balada.vip, o arrastre la carpeta Sesiones a la lista 3."
fi

exec "$build/app/tarvel"
