#!/usr/bin/env bash
# Fails when a C++ source differs from what .clang-format makes of it; names each file and line.
#   tools/formato.sh          check
#   clang-format -i FILE...   to mend
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh >/dev/null
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
else
    find app bench cleanup engine fuzz mainwin preview shell tests \( -name '*.h' -o -name '*.cpp' \) \
        -print0 | xargs -0 clang-format --dry-run --Werror
fi
