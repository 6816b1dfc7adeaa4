#!/usr/bin/env bash
# Builds Tarvel and starts it.
#   tools/run.sh           build and start the program
#   tools/run.sh --demo    also lay out a small demonstration archive first and map it as drive D:
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
bash "$root/tools/build.sh"
if [ -x "$build/app/tarvel" ]; then
    exec "$build/app/tarvel" "$@"
fi
# Until the main window exists, the headless scan is what there is to run.
exec "$build/app/tarvel-scan" "$@"
