#!/usr/bin/env bash
# Builds and runs the analysis benchmark on a generated archive (kept in /tmp between runs).
#   tools/bench.sh [CORPUS_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
corpus="${1:-/tmp/tarvel-corpus}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target generar_corpus bench_analisis --parallel 2
"$build/bench/generar_corpus" "$corpus"
"$build/bench/bench_analisis" "$corpus"
