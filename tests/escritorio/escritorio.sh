#!/usr/bin/env bash
# Tarvel on a real desktop: an X server (Xvfb) with a window manager (openbox) of its own,
# the program driven by real X input (xdotool), and every position read back from the window
# system. Offscreen tests cannot see what a window manager does to a frameless window.
#
#   escritorio.sh CARPETA_DE_COMPILACION [CARPETA_DE_CAPTURAS]
#
# The captures (one PNG per window, one per scene of the scene tools, whose shown texts are
# measured against their boxes) are left in the second folder, build/escritorio by default.
set -euo pipefail

build="$(cd "$1" && pwd)"
capturas="${2:-$build/escritorio}"
mkdir -p "$capturas"
tmp="$(mktemp -d)"
pids=()
terminar() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf -- "$tmp"
}
trap terminar EXIT

fallos=0
fallo() {
    echo "FALLO: $*" >&2
    fallos=$((fallos + 1))
}

# Waits up to $1 seconds for the command that follows to succeed.
esperar() {
    local limite=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@" >/dev/null 2>&1; do
        (($(date +%s%N) < limite)) || return 1
        sleep 0.1
    done
}

# --- The desktop ---
# A common screen, with room beside the main window for the windows that open by it.
ancho=1920 alto=1080
Xvfb -displayfd 3 -screen 0 ${ancho}x${alto}x24 -nolisten tcp 3>"$tmp/pantalla" 2>"$tmp/xvfb.log" &
pids+=($!)
esperar 10 test -s "$tmp/pantalla" || { echo "Xvfb no arranca" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/pantalla")"
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
esperar 20 wmctrl -m || { cat "$tmp/openbox.log" >&2; echo "openbox no arranca" >&2; exit 1; }

# --- The demonstration archive as drive D:, and a home of its own ---
"$build/app/tarvel-demo" "$tmp/archivo" >/dev/null
mkdir -p "$tmp/unidades/dosdevices" "$tmp/casa"
ln -s "$tmp/archivo" "$tmp/unidades/dosdevices/d:"
export WINEPREFIX="$tmp/unidades" HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/casa/.config"
unset QT_QPA_PLATFORM

"$build/app/tarvel" --idioma es >"$tmp/tarvel.log" 2>&1 &
pids+=($!)

# The id of the shown window whose title matches $1 (an extended regular expression).
ventana() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | head -n1; }
# "X Y" of a window's top-left corner, as the X server has it.
posicion() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                              END {print x, y}'
}
mostrada() { [ -n "$(ventana "$1")" ]; }
# "X Y ANCHO ALTO" of a window.
rectangulo() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                              /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}
# Whether two rectangles "X Y ANCHO ALTO" overlap.
se_tocan() {
    local x1 y1 w1 h1 x2 y2 w2 h2
    read -r x1 y1 w1 h1 <<<"$1"
    read -r x2 y2 w2 h2 <<<"$2"
    ((x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1))
}
# A window that opens by the main window: wholly on the screen, over none of its controls (the
# band from its buttons to its bottom row; the screen has room beside it).
junto_a_principal() {  # id what
    local x y w h
    read -r x y w h < <(rectangulo "$1")
    ((x >= 0 && y >= 0 && x + w <= ancho && y + h <= alto)) ||
        fallo "$2 se sale de la pantalla en $x,$y (${w}x$h)"
    read -r mx my < <(posicion "$principal")
    if se_tocan "$x $y $w $h" "$((mx + 16)) $((my + 55)) 960 643"; then
        fallo "$2 en $x,$y (${w}x$h) tapa controles de la ventana principal en $mx,$my"
    fi
}

esperar 20 mostrada 'Tarvel v' || { cat "$tmp/tarvel.log" >&2; echo "Tarvel no se muestra" >&2; exit 1; }
principal="$(ventana 'Tarvel v')"
sleep 0.5
read -r mx my < <(posicion "$principal")

# Moves the pointer to a point of the screen (kept on it).
apuntar() { xdotool mousemove $(($1 < 0 ? 0 : $1)) $(($2 < 0 ? 0 : $2)); }
# Clicks at a point of the main window.
en() { echo $((mx + $1)) $((my + $2)); }
clic() {
    apuntar $(en "$1" "$2")
    xdotool click 1
}

# --- A drive-letter path typed into the open dialog opens the project ---
clic 60 80  # "Abrir"
if esperar 10 mostrada '^Abrir$'; then
    sleep 0.5
    import -window "$(ventana '^Abrir$')" "$capturas/abrir.png"
    xdotool type --delay 20 'D:\Sesiones\Balada.vip'
    xdotool key Return
    esperar 10 bash -c "! xdotool search --onlyvisible --name '^Abrir$'" ||
        fallo "el diálogo Abrir no acepta D:\\Sesiones\\Balada.vip"
else
    fallo "el botón Abrir no abre su diálogo"
fi
sleep 2
import -window "$principal" "$capturas/principal.png"
# List 1 holds the project's takes once it is open: its area is no longer one colour.
colores() { convert "$1" -crop "$2" +repage -format '%k' info:; }
(($(colores "$capturas/principal.png" 468x194+18+132) > 8)) ||
    fallo "la lista 1 sigue vacía tras abrir D:\\Sesiones\\Balada.vip"

# --- A click in list 1 plays its file: the Player shows and its time moves ---
clic 434 65  # "Player automático"
sleep 0.3
clic 80 140
if esperar 10 mostrada '^Player$'; then
    player="$(ventana '^Player$')"
    # The demonstration takes last a second and a half: the clock is watched from the start,
    # and it must show more than one time.
    tiempos=()
    for i in $(seq 12); do
        tiempos+=("$(import -window "$player" -crop 60x20+115+10 +repage ppm:- | md5sum)")
        sleep 0.15
    done
    distintos="$(printf '%s\n' "${tiempos[@]}" | sort -u | wc -l)"
    ((distintos > 1)) || fallo "el tiempo del Player no avanza al reproducir"
    import -window "$player" "$capturas/player.png"
    import -window root "$capturas/colocacion_antes.png"
    # The spectrum from the Player's button; the information came with the click.
    read -r px py < <(posicion "$player")
    apuntar $((px + 180)) $((py + 76))
    xdotool click 1
    esperar 10 mostrada '^Espectrómetro$' || fallo "el botón del Player no muestra el espectro"
    for t in 'Espectrómetro' 'Información'; do
        id="$(ventana "^$t\$")"
        if [ -n "$id" ]; then junto_a_principal "$id" "la ventana $t"; else fallo "no se muestra $t"; fi
    done
else
    fallo "un clic en la lista 1 no muestra el Player"
    player=""
fi

# --- Drags: the followers end docked at the window's last place ---
arrastrar() {  # x y dx dy: press at x,y (screen), move there in steps, release
    xdotool mousemove "$1" "$2" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + $3 * i / 8)) $(($2 + $4 * i / 8))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 1
}
en_sitio() { [ "$(posicion "$1")" = "$2 $3" ]; }
comprobar_en() {  # id x y what: the window gets there (a loaded machine may take a moment)
    local x y
    esperar 5 en_sitio "$1" "$2" "$3" && return
    read -r x y < <(posicion "$1")
    fallo "$4 en $x,$y; se esperaba $2,$3"
}
# The windows docked to the Player keep their offset from it, to the pixel, drag after drag.
seguidoras=()
for t in 'Espectrómetro' 'Información'; do
    id="$(ventana "^$t\$")"
    [ -n "$id" ] && seguidoras+=("$id:$t")
done
offsets() {  # "id:offset" of each follower from the Player
    local s id x y
    for s in "${seguidoras[@]}"; do
        id="${s%%:*}"
        read -r x y < <(posicion "$id")
        echo "$id $((x - $1)) $((y - $2)) ${s#*:}"
    done
}
comprobar_seguidoras() {  # what moved
    local px py id ox oy nombre
    read -r px py < <(posicion "$player")
    while read -r id ox oy nombre; do
        comprobar_en "$id" $((px + ox)) $((py + oy)) "la ventana $nombre tras $1"
    done <<<"$antes"
}
if [ -n "$player" ]; then
    read -r px py < <(posicion "$player")
    dpx=$((px - mx)) dpy=$((py - my))
    antes="$(offsets "$px" "$py")"
    arrastrar $((mx + 700)) $((my + 16)) 80 40
    comprobar_en "$principal" $((mx + 80)) $((my + 40)) "la ventana principal arrastrada"
    read -r mx my < <(posicion "$principal")
    comprobar_en "$player" $((mx + dpx)) $((my + dpy)) "el Player tras arrastrar la principal"
    comprobar_seguidoras "arrastrar la principal"
    arrastrar $((mx + 700)) $((my + 16)) -80 -40
    read -r mx my < <(posicion "$principal")
    comprobar_seguidoras "arrastrarla de vuelta"

    read -r px py < <(posicion "$player")
    arrastrar $((px + 200)) $((py + 8)) -60 50
    comprobar_en "$player" $((px - 60)) $((py + 50)) "el Player arrastrado"
    comprobar_en "$principal" "$mx" "$my" "la ventana principal tras arrastrar el Player"
    comprobar_seguidoras "arrastrar el Player"
    import -window root "$capturas/colocacion_despues.png"
    lista="$(ventana '^Play List$')"
    if [ -n "$lista" ]; then
        comprobar_en "$lista" $((px - 60 - 55)) $((py + 50 + 96)) "la Play List tras arrastrar el Player"
    fi
    import -window "$player" "$capturas/player.png"
    for nombre in 'Play List' 'Espectrómetro'; do
        id="$(ventana "^$nombre\$")"
        if [ -n "$id" ]; then import -window "$id" "$capturas/${nombre// /_}.png"; fi
    done
fi

# --- The delete button's windows open beside the main window, over none of its controls ---
read -r mx my < <(posicion "$principal")
clic 648 677  # CommandBorrado
if esperar 10 mostrada '^Opciones de copia de seguridad$'; then
    opciones="$(ventana '^Opciones de copia de seguridad$')"
    junto_a_principal "$opciones" "la ventana de opciones"
    read -r ox oy < <(posicion "$opciones")
    apuntar $((ox + 360)) $((oy + 232))  # its cmdBorrar shows the review
    xdotool click 1
    if esperar 10 mostrada '^Archivos que se borraran$'; then
        junto_a_principal "$(ventana '^Archivos que se borraran$')" "la revisión"
    else
        fallo "el botón de las opciones no muestra la revisión"
    fi
    import -window root "$capturas/colocacion_limpieza.png"
else
    fallo "el botón de borrar no muestra las opciones"
fi

# --- A zero-length click on each clickable label leaves no window following the pointer ---
rotulos=("480 689 Acerca de..." "480 663 Recuperar borrados" "27 623 (i)" "700 16 fondo")
for r in "${rotulos[@]}"; do
    read -r rx ry nombre <<<"$r"
    read -r mx my < <(posicion "$principal")
    clic "$rx" "$ry"
    sleep 0.3
    apuntar $((mx + rx + 150)) $((my + ry - 90))
    sleep 0.3
    apuntar $((mx + rx - 200)) $((my + ry - 300))
    sleep 0.5
    comprobar_en "$principal" "$mx" "$my" "la ventana principal tras un clic en $nombre"
    for t in '^Acerca' '^Recuperar$'; do
        id="$(ventana "$t")"
        [ -n "$id" ] || continue
        read -r ax ay < <(posicion "$id")
        apuntar $((ax + 5)) $((ay + 300))
        sleep 0.4
        comprobar_en "$id" "$ax" "$ay" "la ventana $t tras un clic en $nombre"
    done
done
for t in '^Acerca' '^Recuperar$'; do
    id="$(ventana "$t")"
    if [ -n "$id" ]; then
        [ "$t" = '^Recuperar$' ] && junto_a_principal "$id" "la ventana Recuperar"
        import -window "$id" "$capturas/$(tr -dc 'A-Za-z' <<<"$t").png"
    else
        fallo "no se muestra la ventana $t"
    fi
done

# --- Every scene of the windows, on this desktop: no shown text cut at the edge of its box ---
kill "${pids[-1]}" 2>/dev/null || true  # Tarvel itself: its windows would only be in the way
escenas=(
    "mainwin/mainwin_escaparate inicio abrir analizando ruta aviso noexiste acerca soltar unidades usados idioma"
    "preview/preview_escaparate reproduciendo alto pausa lista4 lista elegida"
    "cleanup/cleanup_escaparate opciones revision nota carpeta defecto hecho recuperar aviso perdidos borrado"
)
# What a scene wrote for step $2 (its line "paso: ...").
paso() { sed -n "s/^$2: //p" "$1" | head -n1; }
campo() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }
# A take chosen with "Player automático" clear waits at its start, named on the display, and
# Play starts it there.
comprobar_elegida() {
    local elegida play sonando
    elegida="$(paso "$1" elegida)" play="$(paso "$1" play)" sonando="$(paso "$1" sonando)"
    [ "$(campo "$elegida" estado)" = Detenido ] && [ "$(campo "$elegida" posicion)" = 0.000 ] ||
        fallo "una toma elegida sin Player automático no espera al principio: $elegida"
    [ "$(campo "$elegida" tiempo)" = 00:00 ] && [[ "$elegida" == *"Mezcla_previa -- 00:20"* ]] ||
        fallo "el Player no muestra la toma elegida: $elegida"
    awk -v p="$(campo "$play" posicion)" 'BEGIN {exit !(p != "" && p < 2.0)}' ||
        fallo "Play no empieza la toma elegida desde el principio: $play"
    [ "$(campo "$sonando" estado)" = Reproduciendo ] &&
        awk -v p="$(campo "$sonando" posicion)" 'BEGIN {exit !(p > 0)}' ||
        fallo "la toma no suena tras Play: $sonando"
}
# After a deletion the lists show the disk (what went has left list 4, what stays is there),
# the review keeps a cleared mark through a close and the deletion, and a restore brings list 4
# back as it was, every file of it on the disk again.
comprobar_borrado() {
    local linea ruta
    ordenada() { tr '|' '\n' <<<"$1" | sort; }
    [ -n "$(paso "$1" lista4)" ] || { fallo "la escena borrado no escribe la lista 4"; return; }
    [ "$(paso "$1" marcas)" = "$(paso "$1" 'marcas reabierta')" ] ||
        fallo "la revisión cerrada y abierta pierde sus marcas: $(paso "$1" 'marcas reabierta')"
    local conservadas
    conservadas="$(ordenada "$(paso "$1" marcas)" | sed -n 's/=0$//p')"
    [ -n "$conservadas" ] || fallo "la escena borrado no desmarca ninguna línea"
    [ "$(ordenada "$(paso "$1" 'lista4 tras borrar')")" = "$conservadas" ] ||
        fallo "tras el borrado la lista 4 no es lo que queda: $(paso "$1" 'lista4 tras borrar')"
    while IFS= read -r linea; do
        [[ "|$(paso "$1" 'marcas tras borrar')|" == *"|$linea=0|"* ]] ||
            fallo "el borrado repone la marca de $linea"
    done <<<"$conservadas"
    [ "$(ordenada "$(paso "$1" 'lista4 tras recuperar')")" = "$(ordenada "$(paso "$1" lista4)")" ] ||
        fallo "tras recuperar, la lista 4 no vuelve a ser la de antes: $(paso "$1" 'lista4 tras recuperar')"
    while IFS= read -r linea; do
        ruta="$tmp/escena/$(tr '\\' / <<<"${linea#D:\\}")"
        [ -e "$ruta" ] || fallo "la lista 4 nombra tras recuperar $linea, que no está"
    done < <(ordenada "$(paso "$1" 'lista4 tras recuperar')")
}
# Each scene in every language the program speaks (TARVEL_IDIOMAS to choose fewer): German
# runs longest. What a scene does is checked once, in Spanish.
for idioma in ${TARVEL_IDIOMAS:-es en de}; do
    for linea in "${escenas[@]}"; do
        read -r herramienta nombres <<<"$linea"
        for escena in $nombres; do
            informe="$tmp/escena.err"
            rm -rf -- "$tmp/escena" "$tmp/escena-copias" && cp -a "$tmp/archivo" "$tmp/escena"  # a scene may delete
            TARVEL_IDIOMA="$idioma" timeout 60 "$build/tests/$herramienta" "$tmp/escena" "$escena" \
                "$capturas/escena_${herramienta##*/}_${escena}_$idioma.png" >"$tmp/escena.out" 2>"$informe" || true
            while IFS= read -r recorte; do
                fallo "${herramienta##*/} $escena ($idioma): $recorte"
            done < <(grep '^Texto recortado' "$informe" || true)
            if [ "$idioma" = es ]; then
                case "$escena" in elegida | borrado) comprobar_"$escena" "$tmp/escena.out" ;; esac
            fi
        done
    done
done

if ((fallos)); then
    echo "--- tarvel ---" >&2
    cat "$tmp/tarvel.log" >&2
    exit 1
fi
echo "Escritorio: todo en su sitio (capturas en $capturas)"
