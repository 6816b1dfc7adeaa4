#!/usr/bin/env bash
# Builds the Debian package of Tarvel into build-paquete/ (or $TARVEL_PAQUETE_DIR) and prints
# its path on the last line. Installs first what building needs (tools/deps.sh) and what
# packaging needs: dpkg-dev (dpkg-shlibdeps, which computes the dependencies) and file.
#
#   tools/paquete.sh [cmake arguments...]
#   sudo apt-get install ./build-paquete/tarvel_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_PAQUETE_DIR:-$root/build-paquete}"

bash "$root/tools/deps.sh" dpkg-dev file

# No tests in the package's build: only what is installed is built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" >&2
rm -f "$build"/tarvel_*.deb
(cd "$build" && cpack -G DEB >&2)
deb=("$build"/tarvel_*.deb)
[ -f "${deb[0]}" ] || { echo "tools/paquete.sh: no package in $build" >&2; exit 1; }
echo "${deb[0]}"
