#!/usr/bin/env bash
# Builds and runs the analysis benchmark on three generated archives (kept in /tmp between
# runs): the sessions three levels down, one project to a folder; the deep one, ten projects
# to a folder four levels down; and every session in one folder. For each it prints the time
# against the I/O floor, the memory, the yields and the system calls of one analysis. Last,
# the project index on a fourth archive: 20,000 projects and 1.5 million files on two drives
# (TARVEL_BENCH_ARCHIVOS files to a folder instead of 750 makes it smaller).
#   tools/bench.sh [CORPUS_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
corpus="${1:-/tmp/tarvel-corpus}"
bash "$root/tools/deps.sh" strace
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target generar_corpus bench_analisis bench_indice --parallel 2

for forma in "" --hondo --una-carpeta; do
    dir="$corpus${forma:+-${forma#--}}"
    echo "== archivo ${forma:-por sesiones}: $dir =="
    "$build/bench/generar_corpus" $forma "$dir"
    "$build/bench/bench_analisis" "$dir"
    echo
done

dir="$corpus-indice"
echo "== índice de proyectos: $dir =="
"$build/bench/generar_corpus" --indice "$dir" "${TARVEL_BENCH_ARCHIVOS:-750}"
"$build/bench/bench_indice" "$dir"
