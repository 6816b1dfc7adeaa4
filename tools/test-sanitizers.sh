#!/usr/bin/env bash
# Builds Tarvel with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or
# $TARVEL_ASAN_BUILD_DIR) and runs every test there. Any report fails its test: a memory
# error, undefined behaviour, or a leak that tools/lsan.supp does not name.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_ASAN_BUILD_DIR:-$root/build-asan}"

bash "$root/tools/deps.sh"

# These hold for the build too: test discovery runs each test program once.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=23:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1:detect_odr_violation=2"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0:report_objects=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"

# GStreamer loads its plugins' descriptions through a separate helper, which is not
# instrumented; the registry it writes belongs to this build, not to the user's cache.
mkdir -p "$build"
export GST_REGISTRY="$build/gst-registry.bin"

# -O1 keeps the stacks readable and the run quick. g++'s -fsanitize=undefined leaves out the
# float-to-integer check; the library's assertions catch an index past a container's size
# that stays within its capacity, where AddressSanitizer sees nothing.
CXX=g++ cmake -S "$root" -B "$build" -G Ninja -DTARVEL_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="-fsanitize=float-cast-overflow -D_GLIBCXX_ASSERTIONS" "$@"
cmake --build "$build" --parallel "$(nproc)"
cd "$build"

# GLib is built without frame pointers, so the quick unwinder stops at its first frame, and
# the one leak GLib makes on purpose can only be told apart by the full stack beneath it. The
# tests whose programs link GStreamer (the only ones that make it) take the full stack on
# every allocation; that costs them about four times their run, so the rest keep the quick one.
declare -A gst
completos=() rapidos=()
while read -r n programa; do
    if [[ -z ${gst[$programa]+x} ]]; then
        gst[$programa]=0
        readelf -d "$programa" 2>/dev/null | grep -q 'libgstreamer-1\.0' && gst[$programa]=1
    fi
    if ((gst[$programa])); then completos+=("$n"); else rapidos+=("$n"); fi
done < <(ctest -N -V | sed -nE 's/^([0-9]+): Test command: ([^ ]+).*/\1 \2/p')

if ((${#rapidos[@]} + ${#completos[@]} == 0)); then
    echo "No test found in $build" >&2
    exit 1
fi

pasada() {
    local IFS=,
    ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -I "0,0,0,$*"
}
fallo=0
if ((${#rapidos[@]})); then pasada "${rapidos[@]}" || fallo=1; fi
if ((${#completos[@]})); then
    ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" pasada "${completos[@]}" || fallo=1
fi
exit "$fallo"
