#!/usr/bin/env bash
# Fails when a file that assets/generar.py writes (the skins, button faces, icons,
# assets/README.md and the control regions in shell/regiones.h) differs from what the script
# writes now: those files are changed by editing the script and running it again.
#   tools/comprobar-generados.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh python3 >/dev/null
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT
python3 assets/generar.py --salida "$tmp"
fallos=0
while IFS= read -r -d '' escrito; do
    ruta="${escrito#"$tmp"/}"
    if ! cmp -s "$escrito" "$ruta"; then
        echo "$ruta differs from what assets/generar.py writes"
        fallos=$((fallos + 1))
    fi
done < <(find "$tmp" -type f -print0 | sort -z)
[ "$fallos" -eq 0 ] || { echo "run python3 assets/generar.py and commit what it writes"; exit 1; }
