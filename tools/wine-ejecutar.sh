#!/usr/bin/env bash
# Runs a Windows program under Wine for CMake (test discovery and ctest). Wine's C runtime ends
# the lines of standard output with CR LF; the CR would end up in the test names.
set -o pipefail
wine "$@" | tr -d '\r'
