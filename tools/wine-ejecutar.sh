#!/usr/bin/env bash
# Runs a Windows program under Wine for CMake (test discovery and ctest). Wine's C runtime ends
# the lines of standard output with CR LF; the CR would end up in the test names. The output
# goes through a file, not a pipe: a service Wine starts along with the program keeps its
# standard output open, and a pipe's reader would wait for it to end.
salida="$(mktemp)"
trap 'rm -f "$salida"' EXIT
wine "$@" >"$salida"
estado=$?
tr -d '\r' <"$salida"
exit "$estado"
