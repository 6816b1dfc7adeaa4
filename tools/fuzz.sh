#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang's libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs one or all of them, each for a given time.
#
#   tools/fuzz.sh [--segundos N] [--timeout S] [--solo-compilar] [objetivo...]
#
# Objetivos: vip (the project reader), vip-enorme (the same on projects of 68 MiB, read in
# pieces; slow), log (the deletion log), mp3 (the ID3 tag), wav (the WAV format fields); all
# five, one after the other, when none is named. Each run starts from the committed seeds
# (fuzz/semillas/<objetivo>) and keeps its working corpus and any failing input under the
# build folder ($TARVEL_FUZZ_BUILD_DIR, default build-fuzz/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_FUZZ_BUILD_DIR:-$root/build-fuzz}"

segundos=60
timeout=10
solo_compilar=0
objetivos=()
while (($#)); do
    case "$1" in
        --segundos) segundos="$2"; shift 2 ;;
        --timeout) timeout="$2"; shift 2 ;;
        --solo-compilar) solo_compilar=1; shift ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        vip|lector_vip) objetivos+=(lector_vip); shift ;;
        vip-enorme|lector_vip_enorme) objetivos+=(lector_vip_enorme); shift ;;
        log|log_borrados) objetivos+=(log_borrados); shift ;;
        mp3|etiqueta_mp3) objetivos+=(etiqueta_mp3); shift ;;
        wav|formato_wav) objetivos+=(formato_wav); shift ;;
        *) echo "Objetivo desconocido: $1 (vip, vip-enorme, log, mp3, wav)" >&2; exit 2 ;;
    esac
done
((${#objetivos[@]})) || objetivos=(lector_vip lector_vip_enorme log_borrados etiqueta_mp3 formato_wav)

# clang and its libFuzzer runtime, besides what every build needs.
bash "$root/tools/deps.sh" clang libclang-rt-14-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTARVEL_FUZZ=ON >/dev/null
cmake --build "$build" --parallel 2 --target "${objetivos[@]/#/fuzz_}"
((solo_compilar)) && exit 0

estado=0
for objetivo in "${objetivos[@]}"; do
    corpus="$build/corpus/$objetivo"
    hallazgos="$build/hallazgos/$objetivo"
    registro="$build/registro-$objetivo.txt"
    mkdir -p "$corpus" "$hallazgos"
    echo "=== $objetivo: $segundos s, timeout $timeout s; corpus $corpus"
    # The working corpus first, so that new inputs land there and never in the repository.
    set +e
    ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" \
        "$build/fuzz/fuzz_$objetivo" -max_total_time="$segundos" -timeout="$timeout" \
        -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$hallazgos/" \
        "$corpus" "$root/fuzz/semillas/${objetivo%_enorme}" >"$registro" 2>&1
    rc=$?
    set -e
    echo "--- $objetivo: exit $rc (log: $registro)"
    grep -E "^#[0-9]+[[:space:]]+(DONE|NEW|REDUCE|pulse)" "$registro" | tail -1 || true
    grep -E "^stat::" "$registro" || true
    grep -E "ERROR|property does not hold|Test unit written|SUMMARY" "$registro" || true
    echo "corpus: $(find "$corpus" -type f | wc -l) files;" \
        "findings: $(find "$hallazgos" -type f | wc -l) files in $hallazgos"
    ((rc == 0)) || estado=1
done
exit $estado
