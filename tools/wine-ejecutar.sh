#!/usr/bin/env bash
# Runs a Windows program under Wine for CMake (test discovery and ctest). Wine's C runtime ends
# the lines of standard output with CR LF; the CR would end up in the test names. The output
# goes through a file, not a pipe: a service Wine starts along with the program keeps its
# standard output open, and a pipe's reader would wait for it to end.
#
# When many programs start at once, Wine's server now and then drops a client before it has
# run a single instruction of the program ("wine client error:0: recvmsg: Connection reset by
# peer"). Only that start is tried again; whatever the program itself says or returns stands.
salida="$(mktemp)"
errores="$(mktemp)"
trap 'rm -f "$salida" "$errores"' EXIT
for intento in 1 2 3; do
    wine "$@" >"$salida" 2>"$errores"
    estado=$?
    if [ "$estado" -eq 0 ] || [ -s "$salida" ] || ! grep -q '^wine client error' "$errores"; then
        break
    fi
    echo "wine-ejecutar: Wine dropped the program's start ($intento), trying again" >&2
done
tr -d '\r' <"$salida"
cat "$errores" >&2
exit "$estado"
