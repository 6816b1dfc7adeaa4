#!/usr/bin/env bash
# Builds and runs the analysis benchmark on two generated archives (kept in /tmp between
# runs): the sessions three levels down, one project to a folder, and the deep one, ten
# projects to a folder four levels down. For each it prints the time against the I/O floor,
# the memory and the yields, then the system calls of one analysis (strace -c). Last, the
# project index on a third archive: 20,000 projects and 1.5 million files on two drives
# (TARVEL_BENCH_ARCHIVOS files to a folder instead of 750 makes it smaller).
#   tools/bench.sh [CORPUS_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
corpus="${1:-/tmp/tarvel-corpus}"
bash "$root/tools/deps.sh" strace
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target generar_corpus bench_analisis bench_indice --parallel 2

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

dir="$corpus-indice"
echo "== índice de proyectos: $dir =="
"$build/bench/generar_corpus" --indice "$dir" "${TARVEL_BENCH_ARCHIVOS:-750}"
"$build/bench/bench_indice" "$dir"
