#!/usr/bin/env bash
# Builds and runs the analysis benchmark on two generated archives (kept in /tmp between
# runs): the sessions three levels down, one project to a folder, and the deep one, ten
# projects to a folder four levels down. For each it prints the time against the I/O floor,
# the memory and the yields, then the system calls of one analysis (strace -c).
#   tools/bench.sh [CORPUS_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
corpus="${1:-/tmp/tarvel-corpus}"
bash "$root/tools/deps.sh" strace
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target generar_corpus bench_analisis --parallel 2

llamadas() {
    local informe
    informe="$(mktemp)"
    strace -f -c -o "$informe" "$build/bench/bench_analisis" --una "$1" >/dev/null
    echo "llamadas al sistema de un análisis:"
    awk '/^-/ {n++} n == 1 && $NF ~ /^(openat|open|newfstatat|fstat|statx|lstat|stat|getdents64|pread64|read|close|readlink)$/ {printf "  %-12s %s\n", $NF, $4} / total$/ {print "  total        " $4}' "$informe"
    rm -f "$informe"
}

for forma in "" --hondo; do
    dir="$corpus${forma:+-hondo}"
    echo "== archivo ${forma:-plano}: $dir =="
    "$build/bench/generar_corpus" $forma "$dir"
    "$build/bench/bench_analisis" "$dir"
    llamadas "$dir"
    echo
done
