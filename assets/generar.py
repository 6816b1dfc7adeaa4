#!/usr/bin/env python3
"""Writes every picture of the program's look, and assets/README.md, from one description.

    python3 assets/generar.py                 (into the repository)
    python3 assets/generar.py --salida DIR    (into DIR/assets and DIR/shell, to compare)

The windows' skins, the button plates and glyphs, the slider parts, the small icons and the
check-box marks are SVG files generated here, so the look stays consistent and the regions
reserved for controls in README.md, and in shell/regiones.h that the windows place their
controls from, are always the ones the skins are drawn for.
Deterministic: the same script writes the same files byte for byte
(tools/comprobar-generados.sh fails when a committed file differs from what it writes).
"""

import math
import os
import random
import re

RAIZ = os.path.dirname(os.path.abspath(__file__))
# Where the files go: the repository, or with --salida a folder laid out like it (to compare).
SALIDA = os.path.dirname(RAIZ)

# ---------------------------------------------------------------------------------------------
# Palette: deep graphite panels, subtle bevels, amber for lights and active states.

ROJO, AZUL, BLANCO = "#ff0000", "#0000ff", "#ffffff"
# Light for highlights and bevels. Never the key colours themselves: whatever a skin paints in
# its key colour is see-through, and white is the key of two windows.
LUZ = "#fdfdfd"
BORDE = "#08090a"
ACENTO = "#ffb000"
TEXTO = "#d3d8de"
GRABADO = "#7f8891"
FUENTE = "DejaVu Sans"


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def escribir(ruta, texto, carpeta="assets"):
    ruta = os.path.join(SALIDA, carpeta, ruta)
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "w", encoding="utf-8", newline="\n") as f:
        f.write(texto)


def svg(w, h, cuerpo, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">\n'
        + (f"<defs>\n{defs}</defs>\n" if defs else "")
        + cuerpo
        + "</svg>\n"
    )


def gradiente(id_, paradas, x2=0, y2=1, x1=0, y1=0):
    s = "".join(
        f'<stop offset="{fmt(o)}" stop-color="{c}"'
        + (f' stop-opacity="{fmt(a)}"' if a is not None else "")
        + "/>"
        for o, c, a in paradas
    )
    return (
        f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}'
        f"</linearGradient>\n"
    )


def rect_redondeado(x, y, w, h, r):
    """Path of a rounded rectangle (used where a path is needed rather than a rect)."""
    return (
        f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
        f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} "
        f"H{fmt(x + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} "
        f"V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z"
    )


def extension_fila(yc, x, y, w, h, r):
    """Horizontal extent of a rounded rectangle at the height yc."""
    if yc < y or yc > y + h:
        return None
    dy = 0.0
    if yc < y + r:
        dy = y + r - yc
    elif yc > y + h - r:
        dy = yc - (y + h - r)
    dx = r - math.sqrt(max(0.0, r * r - dy * dy))
    return x + dx, x + w - dx


# ---------------------------------------------------------------------------------------------
# Window skins


class Piel:
    def __init__(self, nombre, ancho, alto, clave, radio, cabecera):
        self.nombre, self.w, self.h, self.clave = nombre, ancho, alto, clave
        self.r, self.cab = radio, cabecera
        self.defs = []
        self.capas = []
        self.regiones = []  # (control, x, y, w, h, note)
        self.rng = random.Random(nombre)

    # -- reserved regions, documented in README.md
    def region(self, control, x, y, w, h, nota=""):
        self.regiones.append((control, x, y, w, h, nota))

    # -- drawing
    def add(self, s):
        self.capas.append(s)

    def cuerpo_base(self):
        w, h, r = self.w, self.h, self.r
        self.defs.append(
            gradiente("cuerpo", [(0, "#30343a", None), (0.45, "#25282d", None), (1, "#1a1c20", None)])
        )
        self.defs.append(
            gradiente("cabecera", [(0, "#3d424a", None), (1, "#2b2f35", None)])
        )
        self.defs.append(
            '<radialGradient id="vineta" cx="0.5" cy="0.45" r="0.75">'
            '<stop offset="0.55" stop-color="#000000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.32"/></radialGradient>\n'
        )
        self.add(f'<rect width="{w}" height="{h}" fill="{self.clave}"/>\n')
        # Rim and bevel: the outer dark line, then a lighter line inside it.
        self.add(f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="{BORDE}"/>\n')
        self.add(
            f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1}" '
            f'fill="url(#cuerpo)" stroke="#5b626b" stroke-opacity="0.55" stroke-width="1"/>\n'
        )
        if self.cab:
            c = self.cab
            rr = r - 1.5
            camino = (
                f"M1.5,{fmt(1.5 + rr)} A{fmt(rr)},{fmt(rr)} 0 0 1 {fmt(1.5 + rr)},1.5 "
                f"H{fmt(w - 1.5 - rr)} A{fmt(rr)},{fmt(rr)} 0 0 1 {fmt(w - 1.5)},{fmt(1.5 + rr)} "
                f"V{c} H1.5 Z"
            )
            self.add(f'<path d="{camino}" fill="url(#cabecera)"/>\n')
        self.cepillado()
        if self.cab:
            c = self.cab
            self.add(
                f'<path d="M2,{c + 0.5} H{w - 2}" stroke="#0b0c0e" stroke-width="1"/>\n'
                f'<path d="M2,{c + 1.5} H{w - 2}" stroke="{LUZ}" stroke-opacity="0.07" '
                f'stroke-width="1"/>\n'
            )
        self.add(
            f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1}" fill="url(#vineta)"/>\n'
        )
        # The light bevel on top of everything along the upper edge.
        self.add(
            f'<path d="M{r},1.5 H{w - r}" stroke="{LUZ}" stroke-opacity="0.16" stroke-width="1"/>\n'
        )

    def cepillado(self):
        """Brushed metal: short horizontal streaks of slightly lighter and darker metal."""
        capas = {(LUZ, 0.045): [], (LUZ, 0.025): [], ("#000000", 0.07): [], ("#000000", 0.04): []}
        claves = list(capas)
        for fila in range(3, self.h - 3):
            ext = extension_fila(fila + 0.5, 2, 2, self.w - 4, self.h - 4, self.r - 2)
            if not ext:
                continue
            x = ext[0] + 1
            while x < ext[1] - 1:
                largo = self.rng.uniform(30, 260)
                fin = min(x + largo, ext[1] - 1)
                if self.rng.random() < 0.8:
                    capas[self.rng.choice(claves)].append(f"M{fmt(x)},{fila + 0.5}H{fmt(fin)}")
                x = fin + self.rng.uniform(0, 40)
        for (color, opacidad), trazos in capas.items():
            self.add(
                f'<path d="{"".join(trazos)}" stroke="{color}" stroke-opacity="{opacidad}" '
                f'stroke-width="1" fill="none"/>\n'
            )

    def luz_cabecera(self):
        """The header's light. The window's title beside it, like every word on a skin but the
        program's name, is a label the window puts there (shell/rotulos_piel.cpp), so that it
        reads in the person's language."""
        self.led(18, self.cab / 2)

    def led(self, cx, cy, r=3.5):
        if not any('id="led"' in d for d in self.defs):
            self.defs.append(
                '<radialGradient id="ledhalo" cx="0.5" cy="0.5" r="0.5">'
                f'<stop offset="0" stop-color="{ACENTO}" stop-opacity="0.55"/>'
                f'<stop offset="1" stop-color="{ACENTO}" stop-opacity="0"/></radialGradient>\n'
                '<radialGradient id="led" cx="0.4" cy="0.35" r="0.7">'
                '<stop offset="0" stop-color="#fff1c4"/><stop offset="0.35" stop-color="#ffc23a"/>'
                '<stop offset="1" stop-color="#c77800"/></radialGradient>\n'
            )
        self.add(
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 2.6)}" fill="url(#ledhalo)"/>\n'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r + 1)}" fill="#0b0c0e"/>\n'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="url(#led)"/>\n'
        )

    def pozo(self, x, y, w, h, r=4, relleno="#0e1012"):
        """A recessed well: lists, text boxes, bars sit in these."""
        self.add(
            f'<rect x="{x}" y="{y + 1}" width="{w}" height="{h}" rx="{r}" fill="{LUZ}" fill-opacity="0.07"/>\n'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{BORDE}"/>\n'
            f'<rect x="{x + 1}" y="{y + 1}" width="{w - 2}" height="{h - 2}" rx="{max(0, r - 1)}" fill="{relleno}"/>\n'
            f'<path d="M{x + r},{y + 1.5} H{x + w - r}" stroke="#000000" stroke-opacity="0.55" stroke-width="1"/>\n'
        )

    def pantalla(self, x, y, w, h, divisiones=()):
        """An amber-backlit display well, for times and titles."""
        if not any('id="lcd"' in d for d in self.defs):
            self.defs.append(gradiente("lcd", [(0, "#1d170b", None), (1, "#100d07", None)]))
        self.pozo(x, y, w, h, 4, "url(#lcd)")
        self.add(
            f'<rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{fmt((h - 4) / 2)}" rx="2" '
            f'fill="{LUZ}" fill-opacity="0.035"/>\n'
        )
        for dx in divisiones:
            self.add(
                f'<path d="M{x + dx + 0.5},{y + 3} V{y + h - 3}" stroke="#000000" stroke-opacity="0.8"/>\n'
                f'<path d="M{x + dx + 1.5},{y + 3} V{y + h - 3}" stroke="{ACENTO}" stroke-opacity="0.08"/>\n'
            )

    def placa(self, x, y, w, h, r=6):
        """A raised plate that groups controls."""
        if not any('id="placa"' in d for d in self.defs):
            self.defs.append(gradiente("placa", [(0, "#343940", None), (1, "#272a2f", None)]))
        self.add(
            f'<rect x="{x}" y="{y + 1}" width="{w}" height="{h}" rx="{r}" fill="#000000" fill-opacity="0.35"/>\n'
            f'<rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="{r}" '
            f'fill="url(#placa)" stroke="#0b0c0e"/>\n'
            f'<path d="M{x + r},{y + 1.5} H{x + w - r}" stroke="{LUZ}" stroke-opacity="0.1"/>\n'
        )

    def medidor(self, x, y, w, h, base):
        """The channel a volume bar grows in, with engraved ticks every 30 pixels from its base."""
        self.pozo(x, y, w, h, 3)
        marcas = []
        t = base
        while t > y + 6:
            marcas.append(f"M{x - 5},{fmt(t + 0.5)}H{x - 2}")
            t -= 30
        self.add(
            f'<path d="{"".join(marcas)}" stroke="{GRABADO}" stroke-opacity="0.7" stroke-width="1"/>\n'
        )

    def separador(self, x, y, h):
        self.add(
            f'<path d="M{x + 0.5},{y} V{y + h}" stroke="#000000" stroke-opacity="0.6"/>\n'
            f'<path d="M{x + 1.5},{y} V{y + h}" stroke="{LUZ}" stroke-opacity="0.07"/>\n'
        )

    def grabado(self, x, y, texto, tam=10, ancla="start", color=GRABADO, negrita=False):
        peso = ' font-weight="bold"' if negrita else ""
        self.add(
            f'<text x="{x}" y="{y + 1}" font-family="{FUENTE}" font-size="{tam}"{peso} '
            f'text-anchor="{ancla}" fill="#000000" fill-opacity="0.7">{texto}</text>\n'
            f'<text x="{x}" y="{y}" font-family="{FUENTE}" font-size="{tam}"{peso} '
            f'text-anchor="{ancla}" fill="{color}">{texto}</text>\n'
        )

    def tornillo(self, cx, cy):
        if not any('id="tornillo"' in d for d in self.defs):
            self.defs.append(
                '<radialGradient id="tornillo" cx="0.35" cy="0.3" r="0.8">'
                '<stop offset="0" stop-color="#8a9099"/><stop offset="1" stop-color="#2a2d32"/>'
                "</radialGradient>\n"
            )
        a = self.rng.uniform(0, math.pi)
        dx, dy = 3.2 * math.cos(a), 3.2 * math.sin(a)
        self.add(
            f'<circle cx="{cx}" cy="{cy}" r="5" fill="#000000" fill-opacity="0.5"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="4.2" fill="url(#tornillo)" stroke="#0b0c0e" stroke-width="0.8"/>\n'
            f'<path d="M{fmt(cx - dx)},{fmt(cy - dy)} L{fmt(cx + dx)},{fmt(cy + dy)}" '
            f'stroke="#15171a" stroke-width="1.3" stroke-linecap="round"/>\n'
        )

    def texto(self):
        texto = svg(self.w, self.h, "".join(self.capas), "".join(self.defs))
        # The key colour paints the backdrop and nothing else.
        assert texto.lower().count(self.clave) == 1, self.nombre
        return texto


def botones_cabecera(p, minimizar="cmdMinimizar", cerrar="cmdSalir", dy=None):
    """The minimise and close buttons at the right of a window's top bar (20 x 20 each)."""
    y = (p.cab - 20) // 2 if dy is None else dy
    x = p.w - 30
    if cerrar:
        p.region(cerrar, x, y, 20, 20, "`Pequeno` button, glyph `cerrar`")
    if minimizar:
        p.region(minimizar, x - 26, y, 20, 20, "`Pequeno` button, glyph `minimizar`")


def boton(p, control, x, y, glifo, tam="grande", nota=""):
    w, h = {"grande": (40, 32), "mediano": (32, 26), "pequeno": (20, 20)}[tam]
    texto = f"`{tam.capitalize()}` button, glyph `{glifo}`"
    p.region(control, x, y, w, h, texto + (f"; {nota}" if nota else ""))


def form1():
    p = Piel("form1", 1000, 720, ROJO, 16, 40)
    p.cuerpo_base()
    # Header: the wordmark; the subtitle after it, at 128, is the window's label.
    p.led(22, 20, 4)
    p.add(
        f'<text x="38" y="28" font-family="{FUENTE}" font-size="19" font-weight="bold" '
        f'fill="#000000" fill-opacity="0.6">TARVEL</text>\n'
        f'<text x="38" y="27" font-family="{FUENTE}" font-size="19" font-weight="bold" '
        f'fill="{TEXTO}">TARVEL</text>\n'
    )
    botones_cabecera(p)

    # Toolbar.
    p.placa(12, 48, 976, 54)
    boton(p, "AbrirFichero", 24, 59, "abrir")
    p.region("CheckSubPath", 74, 55, 170, 20, "check box")
    p.region("CheckBAK", 74, 76, 170, 20, "check box")
    p.separador(252, 56, 38)
    boton(p, "cmdReset", 264, 59, "reiniciar")
    boton(p, "cmdCancelar", 312, 59, "cancelar")
    p.separador(364, 56, 38)
    boton(p, "cmdPlayer", 376, 59, "reproductor")
    p.region("CheckPlayer", 426, 55, 176, 20, "check box")
    p.region("CheckToolTips", 426, 76, 176, 20, "check box")
    p.separador(608, 56, 38)
    p.pozo(620, 56, 358, 38)
    p.region("TextDecode", 622, 58, 354, 34,
             "status box; grows 16 px a line downwards, over the lists")

    # The four lists, 2 x 2, each with its two info labels above it.
    cols = [(16, "izquierda"), (500, "derecha")]
    filas = [(108, 130), (384, 406)]
    nombres = [("ListVip", "LabelCount"), ("ListUtilizados", "LabelAdd"),
               ("ListProyectos", "LabelCheck"), ("ListBorrar", "LabelErase")]
    k = 0
    for ye, yl in filas:
        for xc, _ in cols:
            lista, etiqueta = nombres[k]
            k += 1
            p.region(f"{etiqueta}(0)", xc, ye, 234, 20, "info label")
            p.region(f"{etiqueta}(1)", xc + 238, ye, 234, 20, "info label")
            p.pozo(xc, yl, 472, 198)
            p.region(lista, xc + 2, yl + 2, 468, 194,
                     f"list {k}; `TextNum1({k - 1})` (the 48 pt digit) lies over it, centred")
    p.region("ListProyectosInfo", 18, 408, 468, 194, "help text over list 3")
    p.region("LabelAviso / ListPath", 16, 334, 956, 45,
             "band between the lists: the 18 pt banner and the path strip (45 px, one line)")
    # Banner slot: a faint engraved groove marks the band between the lists.
    p.add('<path d="M40,356.5 H948" stroke="#000000" stroke-opacity="0.35"/>\n'
          f'<path d="M40,357.5 H948" stroke="{LUZ}" stroke-opacity="0.05"/>\n')

    # Below the lower lists: help picture and progress bar.
    p.region("ImageInfoVip", 16, 612, 22, 22, "icon `info`")
    p.pozo(48, 612, 924, 24)
    p.region("XP_ProgressBar1", 50, 614, 920, 20, "progress bar")

    # Bottom bar.
    p.placa(12, 644, 960, 66)
    p.pantalla(24, 660, 96, 28)
    p.region("TextLapsoTotal", 26, 662, 92, 24, "total clock; amber text, centred")
    p.pantalla(132, 660, 96, 28)
    p.region("TimeDeco", 134, 662, 92, 24, "decoding clock")
    p.region("LabelD", 120, 646, 120, 14,
             "caption centred over `TimeDeco`, clear of the separator")
    p.separador(244, 652, 50)
    p.region("Label1", 256, 650, 120, 16, "\"Estado del Player\"")
    p.pozo(256, 668, 28, 28, 4)
    p.region("ImagePlayPauSt(0..2)", 260, 672, 20, 20,
             "icons `estado_reproduciendo`, `estado_pausa`, `estado_parado`")
    p.separador(392, 652, 50)
    p.region("RecuperaBorrados", 404, 654, 150, 18, "link \"Recuperar borrados\"")
    p.region("About", 404, 680, 150, 18, "link \"Acerca de...\"")
    p.region("IndiceUnidades", 684, 654, 200, 18, "link \"Unidades del índice\"")
    p.region("UsadosOtros", 684, 680, 200, 18, "link \"Usados por otros proyectos\"")
    p.separador(566, 652, 50)
    boton(p, "cmdPerdidos", 580, 661, "perdidos")
    boton(p, "CommandBorrado", 628, 661, "borrar")
    boton(p, "Salir", 920, 661, "apagar")

    # Volume bar channel: the bar grows up from 695.
    p.medidor(979, 404, 14, 296, 695)
    p.region("LabelVol", 976, 380, 20, 24,
             "caption \"Vol\"; the Player writes the volume here, the number over its unit")
    p.region("ShapeVol", 982, 407, 8, 288, "volume bar: base line 695, height 3.2 × value")
    return p


def acerca():
    p = Piel("acerca", 380, 236, BLANCO, 18, 0)
    w, h = p.w, p.h
    cx, cy, rc = 190, 62, 54
    p.defs.append(gradiente("cuerpo", [(0, "#30343a", None), (0.5, "#25282d", None), (1, "#1a1c20", None)]))
    p.defs.append(
        '<radialGradient id="emblema" cx="0.45" cy="0.35" r="0.75">'
        '<stop offset="0" stop-color="#3c424a"/><stop offset="1" stop-color="#16181b"/></radialGradient>\n'
    )
    p.add(f'<rect width="{w}" height="{h}" fill="{BLANCO}"/>\n')
    # A badge: a rounded plate with a round boss for the emblem rising above its top edge.
    top = 34
    p.add(f'<rect x="0" y="{top}" width="{w}" height="{h - top}" rx="{p.r}" fill="{BORDE}"/>\n')
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{rc}" fill="{BORDE}"/>\n')
    p.add(f'<rect x="1" y="{top + 1}" width="{w - 2}" height="{h - top - 2}" rx="{p.r - 1}" fill="url(#cuerpo)"/>\n')
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{rc - 1}" fill="url(#cuerpo)"/>\n')
    # Brushed streaks on the plate part only.
    guardado = p.h, p.r
    capas = []
    rng = p.rng
    for fila in range(top + 3, h - 3):
        ext = extension_fila(fila + 0.5, 2, top + 2, w - 4, h - top - 4, p.r - 2)
        if not ext:
            continue
        x = ext[0] + 1
        while x < ext[1] - 1:
            fin = min(x + rng.uniform(30, 220), ext[1] - 1)
            if rng.random() < 0.8:
                capas.append((rng.choice([LUZ, "#000000"]), f"M{fmt(x)},{fila + 0.5}H{fmt(fin)}"))
            x = fin + rng.uniform(0, 40)
    for color, op in ((LUZ, 0.035), ("#000000", 0.06)):
        d = "".join(c for col, c in capas if col == color)
        p.add(f'<path d="{d}" stroke="{color}" stroke-opacity="{op}" fill="none"/>\n')
    del guardado
    # The emblem: a recessed disc with an amber waveform.
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{rc - 9}" fill="#000000" fill-opacity="0.45"/>\n')
    p.add(f'<circle cx="{cx}" cy="{cy + 1}" r="{rc - 10}" fill="{LUZ}" fill-opacity="0.06"/>\n')
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{rc - 10}" fill="url(#emblema)" stroke="#0b0c0e"/>\n')
    puntos = []
    for i in range(0, 73):
        t = i / 72
        x = cx - 34 + 68 * t
        env = math.sin(math.pi * t) ** 1.5
        y = cy - 4 + 15 * env * math.sin(2 * math.pi * 5.5 * t) * (0.6 + 0.4 * math.cos(9 * t))
        puntos.append(f"{fmt(x)},{fmt(y)}")
    p.defs.append(
        '<radialGradient id="brillo" cx="0.5" cy="0.5" r="0.5">'
        f'<stop offset="0" stop-color="{ACENTO}" stop-opacity="0.25"/>'
        f'<stop offset="1" stop-color="{ACENTO}" stop-opacity="0"/></radialGradient>\n'
    )
    p.add(f'<circle cx="{cx}" cy="{cy - 4}" r="36" fill="url(#brillo)"/>\n')
    p.add(f'<polyline points="{" ".join(puntos)}" fill="none" stroke="{ACENTO}" stroke-width="2.2" '
          f'stroke-linejoin="round" stroke-linecap="round"/>\n')
    p.add(f'<path d="M{cx - 30},{cy + 19.5} H{cx + 30}" stroke="{GRABADO}" stroke-opacity="0.5"/>\n')
    # Under that line, centred, the window writes what the program is for.

    # Wordmark, and the band the three labels are centred in.
    p.grabado(cx, 144, "TARVEL", 22, "middle", TEXTO, True)
    p.pozo(20, 158, 340, 66, 6, "#15171a")
    for i, texto in enumerate(("Versión: 1.3", "Aplicación para la limpieza de proyectos",
                               "Para Samplitude/Sequoia")):
        p.region(f"Etiquetas({i})", 24, 162 + 19 * i, 332, 19,
                 f"\"{texto}\", centred, bold, colour &H00F6F6ED&")
    p.region("cmdSalir", 344, 44, 20, 20, "`Pequeno` button, glyph `cerrar`")
    p.add(f'<path d="M{p.r},{top + 1.5} H{cx - rc}" stroke="{LUZ}" stroke-opacity="0.14"/>\n')
    p.add(f'<path d="M{cx + rc},{top + 1.5} H{w - p.r}" stroke="{LUZ}" stroke-opacity="0.14"/>\n')
    return p


def player():
    p = Piel("player", 400, 94, AZUL, 14, 0)
    p.cuerpo_base()
    p.pantalla(10, 8, 304, 26, divisiones=(110, 166, 232))
    p.region("PictureLD + LabelDisplay", 12, 10, 106, 22, "scrolling title; amber text")
    p.region("Picture1 + LabelTime", 122, 10, 52, 22, "elapsed time")
    p.region("Picture2 + LabelVol", 178, 10, 62, 22, "volume in dB, centred")
    p.region("mp3Baud", 244, 10, 68, 22, "kilobauds (hidden at start)")
    botones_cabecera(p, "cmdMinimizar", "Close", dy=10)
    p.pozo(10, 40, 204, 18, 9, "#121416")
    p.region("SliderTime", 12, 42, 200, 14, "horizontal slider")
    p.pozo(230, 40, 160, 18, 9, "#121416")
    p.region("SliderVol", 232, 42, 156, 14, "horizontal slider, maximum 90")
    boton(p, "Control(0) / Control(1)", 10, 63, "reproducir / pausa", "mediano", "on the same spot")
    boton(p, "Control(2)", 46, 63, "parar", "mediano")
    p.separador(84, 66, 20)
    boton(p, "Open", 92, 63, "abrir_audio", "mediano")
    boton(p, "PL", 128, 63, "lista", "mediano")
    boton(p, "SAtoggle1", 164, 63, "espectro", "mediano")
    boton(p, "Info", 200, 63, "info", "mediano")
    p.separador(242, 66, 20)
    p.grabado(316, 81, "TARVEL", 12, "middle", "#9aa2ab", True)
    p.led(264, 76, 2.5)
    p.tornillo(380, 76)
    return p


def playlist():
    p = Piel("playlist", 268, 300, AZUL, 12, 28)
    p.cuerpo_base()
    p.led(16, 14)
    p.region("Label1", 28, 5, 90, 18, "\" Play list \" in bold: the window's title")
    botones_cabecera(p, "cmdMinimizar", "Close")
    p.pozo(8, 36, 232, 204)
    p.region("ListFiles", 10, 38, 228, 200, "play list; takes dropped files")
    p.region("TextInfo", 12, 60, 224, 150, "help text (hidden) over the list")
    p.medidor(246, 84, 14, 198, 270)
    p.region("ShapeVol", 249, 90, 8, 180, "meter: base line 270 (top 280 at load)")
    # The counts ("12 archivos de audio", "3 Proyectos Vips") on a display under the list.
    p.pantalla(8, 243, 232, 20, divisiones=(134,))
    p.region("Files", 12, 245, 126, 16, "count of audio entries, amber (hidden at start)")
    p.region("LabelNvip", 146, 245, 90, 16, "count of projects, amber (hidden at start)")
    p.region("Image", 8, 268, 20, 20, "icon `info`")
    p.region("CheckToolTips", 34, 267, 206, 20, "check box")
    return p


def infofile():
    # Wide enough for the longest fixed line the window shows (" Al no poder visualizar este
    # audio,SA se ha ocultado", 260 px at 10 px DejaVu Sans) to read whole on one row.
    p = Piel("infofile", 344, 160, AZUL, 12, 26)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p, None, "cmdSalir")
    p.pozo(10, 36, 40, 40, 6, "#15171a")
    p.region("ImageInfo(0) / ImageInfo(1)", 12, 38, 36, 36,
             "icons `archivo_audio` / `archivo_audio_alt` on the same spot")
    p.pozo(56, 34, 278, 116)
    p.region("TextInfo", 58, 36, 274, 112, "information text (background &H00C0E0FF&)")
    return p


def sa():
    p = Piel("sa", 400, 336, BLANCO, 14, 30)
    p.cuerpo_base()
    p.led(18, 15)
    p.region("Label1", 30, 6, 130, 18, "\"Spectral VU\" in bold: the window's title")
    p.pantalla(248, 4, 70, 22)
    p.region("Picture1 + LabelTime", 250, 6, 66, 18, "elapsed time, centred, bold")
    botones_cabecera(p, "cmdMinimizar", "Close")
    p.pozo(10, 38, 358, 288, 6, "#0b0c0e")
    p.region("WindowsMediaPlayer", 12, 40, 354, 284, "the media engine's display and the spectrum")
    # Faint engraved grid in the display's well, for the spectrum to sit on.
    rejilla = "".join(f"M14,{y + 0.5}H364" for y in range(70, 320, 36))
    p.add(f'<path d="{rejilla}" stroke="{ACENTO}" stroke-opacity="0.05"/>\n')
    p.medidor(374, 44, 16, 282, 320)
    p.region("ShapeVol", 378, 50, 8, 270, "meter: base line 320")
    return p


def bacup():
    p = Piel("bacup", 440, 260, ROJO, 12, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p)
    p.placa(12, 40, 416, 108)
    p.region("CheckBorrar", 24, 46, 392, 20, "check box")
    p.region("CheckBackup", 24, 70, 392, 20, "check box")
    p.region("CheckRuta", 24, 94, 392, 20, "check box")
    p.region("CheckBorraAsociados", 24, 118, 262, 20, "check box; its text points at the icon")
    p.region("ImageInfoVip", 290, 118, 20, 20, "icon `info`")
    p.region("AvisoAsociados", 27, 57, 300, 170, "note (hidden) at 27, 57")
    p.region("LabelInfo", 12, 154, 416, 20, "the run's green label, the plate's width")
    p.pozo(31, 178, 378, 22)
    p.region("XP_Bar", 33, 180, 374, 18, "progress bar at 33, 180")
    boton(p, "cmdBorrar", 340, 216, "revisar")
    boton(p, "Salir", 388, 216, "salir")
    return p


def paraborrar():
    p = Piel("paraborrar", 800, 520, ROJO, 14, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p)
    p.region("LabelErase", 14, 38, 640, 18, "counts and results")
    p.region("LabelTamano", 470, 38, 280, 18,
             "size to delete, right-aligned, over the right end of `LabelErase`")
    p.pozo(12, 60, 740, 336)
    p.region("ListBorrar", 14, 62, 736, 332, "list with check boxes")
    p.region("ListStatus", 14, 62, 22, 332, "narrow column over the check boxes of `ListBorrar`")
    p.region("AvisoSound / AvisoBorrado / TextAviso", 200, 200, 380, 150,
             "notes (hidden) over the list")
    p.region("LabelVol", 760, 166, 20, 14, "caption \"Vol\"")
    p.medidor(763, 186, 14, 278, 460)
    p.region("ShapeVol", 766, 190, 8, 270, "meter: base line 460")
    p.region("Label1", 14, 402, 740, 20, "bold text (12 px)")
    p.placa(12, 426, 740, 52)
    p.region("CheckAudio", 22, 431, 250, 20, "check box")
    p.region("ImageInfoSound", 276, 431, 20, 20, "icon `info`")
    p.region("CheckBorrado", 22, 453, 290, 20, "check box")
    p.region("ImageInfoVip", 316, 453, 20, 20, "icon `info`")
    p.separador(346, 432, 40)
    p.region("LabelAsociados", 358, 431, 384, 18,
             "the side files that go with the list, while `CheckBorraAsociados` of `BacUp` is set")
    p.region("TextSound", 358, 454, 384, 20, "one-line notice (hidden)")
    p.pozo(12, 484, 28, 28, 4)
    p.region("ImagePlayPauSt(0..2)", 16, 488, 20, 20, "player status icons")
    boton(p, "cmdHecho / Salir", 748, 482, "hecho / salir", nota="on the same spot")
    return p


def carpeta():
    p = Piel("carpeta", 400, 300, AZUL, 12, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p, None)
    # Over each well, at 14 and 158, the window's labels name it.
    p.pozo(12, 56, 130, 194)
    p.region("ListDrive", 14, 58, 126, 190, "drives, with check boxes")
    p.pozo(156, 56, 232, 28)
    p.region("TextCarpeta", 158, 58, 228, 24, "folder name")
    p.region("Aviso", 156, 94, 232, 44, "messages (background &H00EEEEEE&)")
    p.region("AvisoBack", 39, 93, 300, 150, "steps to follow (note) at 39, 93")
    p.region("ImageInfoVip", 156, 262, 20, 20, "icon `info`")
    boton(p, "cmdCarpeta", 348, 256, "carpeta_nueva")
    return p


def unidades():
    p = Piel("unidades", 320, 300, AZUL, 12, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p, None)
    # Over the well, at 14, the window's label names it.
    p.pozo(12, 56, 130, 194)
    p.region("ListUnidades", 14, 58, 126, 190, "drive letters, with check boxes")
    p.region("Aviso", 154, 56, 154, 188, "what the index does (background &H00EEEEEE&)")
    boton(p, "cmdAceptar", 268, 256, "hecho")
    return p


def usados():
    p = Piel("usados", 720, 460, ROJO, 14, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p, None, "Salir")
    p.region("TextEncontrados", 14, 38, 692, 18, "\"Encontrados: …\"")
    p.pozo(12, 60, 696, 382)
    p.region("ListUsados", 14, 62, 692, 378, "each file, then the projects that use it")
    return p


def recuperar():
    p = Piel("recuperar", 680, 440, ROJO, 14, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p, None, "Salir")
    p.region("Label1", 14, 38, 652, 18, "the log's header and count (hidden)")
    p.pozo(12, 60, 656, 322)
    p.region("ListRecuperar", 14, 62, 652, 318, "deleted files")
    boton(p, "cmdOpen", 12, 396, "abrir")
    boton(p, "Command1", 60, 396, "recuperar")
    return p


def perdidos():
    p = Piel("perdidos", 720, 460, ROJO, 14, 30)
    p.cuerpo_base()
    p.luz_cabecera()
    botones_cabecera(p, "Button2", "Salir")
    p.region("TextEncontrados", 14, 38, 692, 18, "\"Encontrados: …\"")
    p.pozo(12, 60, 696, 342)
    p.region("ListPerdidos", 14, 62, 692, 338, "lost files by project")
    boton(p, "cmdLog", 12, 416, "guardar")
    boton(p, "cmdSalir", 668, 416, "salir")
    return p


# ---------------------------------------------------------------------------------------------
# Button plates: three sizes, four states.

TAMANOS = {"grande": (40, 32, 6), "mediano": (32, 26, 5), "pequeno": (20, 20, 4)}


def placa_boton(tam, estado):
    w, h, r = TAMANOS[tam]
    cuerpos = {
        "normal": [(0, "#4d535b", None), (1, "#2c3035", None)],
        "encima": [(0, "#5a616a", None), (1, "#33373d", None)],
        "pulsado": [(0, "#1e2024", None), (1, "#2d3136", None)],
        "seleccionado": [(0, "#2a2d32", None), (1, "#222529", None)],
    }
    defs = gradiente("c", cuerpos[estado])
    s = []
    # Drop shadow, rim, body.
    if estado != "pulsado":
        s.append(f'<rect x="1" y="2" width="{w - 2}" height="{h - 2}" rx="{r}" fill="#000000" fill-opacity="0.45"/>\n')
    else:
        s.append(f'<rect x="1" y="2" width="{w - 2}" height="{h - 2}" rx="{r}" fill="{LUZ}" fill-opacity="0.06"/>\n')
    s.append(f'<rect x="1" y="1" width="{w - 2}" height="{h - 3}" rx="{r}" fill="#0b0c0e"/>\n')
    s.append(f'<rect x="2" y="2" width="{w - 4}" height="{h - 5}" rx="{r - 1}" fill="url(#c)"/>\n')
    if estado == "pulsado":
        s.append(f'<path d="M{r},2.5 H{w - r}" stroke="#000000" stroke-opacity="0.5"/>\n')
    else:
        s.append(f'<path d="M{r},2.5 H{w - r}" stroke="{LUZ}" stroke-opacity="0.22"/>\n')
        s.append(f'<path d="M{r},{h - 3.5} H{w - r}" stroke="#000000" stroke-opacity="0.25"/>\n')
    if estado == "encima":
        s.append(f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 4}" rx="{r}" fill="none" '
                 f'stroke="{ACENTO}" stroke-opacity="0.45"/>\n')
    if estado == "seleccionado" and tam != "pequeno":
        # A small lit lamp in the corner: the latched look.
        s.append(f'<circle cx="6" cy="6" r="3.2" fill="{ACENTO}" fill-opacity="0.25"/>\n')
        s.append(f'<circle cx="6" cy="6" r="1.6" fill="{ACENTO}"/>\n')
    return svg(w, h, "".join(s), defs)


# ---------------------------------------------------------------------------------------------
# Glyphs, on a 16-pixel grid (12 for the small plate's own versions), in the ink colour
# #d5dae0 that each face replaces with its own.

TINTA = "#d5dae0"
def trazo(ancho=1.6):
    return (f'fill="none" stroke="{TINTA}" stroke-width="{ancho}" stroke-linecap="round" '
            f'stroke-linejoin="round"')


T = trazo()
F = f'fill="{TINTA}"'

GLIFOS = {
    "reproducir": f'<path d="M5,3 L13,8 L5,13 Z" {F} stroke="{TINTA}" stroke-width="1" stroke-linejoin="round"/>',
    "pausa": f'<rect x="4" y="3" width="3" height="10" rx="0.6" {F}/><rect x="9" y="3" width="3" height="10" rx="0.6" {F}/>',
    "parar": f'<rect x="4" y="4" width="8" height="8" rx="1" {F}/>',
    "abrir": f'<path d="M1.5,13 V3.5 H6 L7.5,5 H13 V7" {T}/><path d="M1.5,13 L4,7.5 H15 L12.5,13 Z" {F} stroke="{TINTA}" stroke-width="1" stroke-linejoin="round"/>',
    "abrir_audio": f'<path d="M6,12 V3.5 L13,2 V10.5" {T}/><ellipse cx="4.4" cy="12.2" rx="2.1" ry="1.7" {F}/><ellipse cx="11.4" cy="10.7" rx="2.1" ry="1.7" {F}/>',
    "cancelar": f'<circle cx="8" cy="8" r="5.8" {T}/><path d="M3.9,12.1 L12.1,3.9" {T}/>',
    "reiniciar": f'<path d="M12.6,9.2 A4.8,4.8 0 1 1 11.2,4.5" {T}/><path d="M9.2,4.6 L12,4.6 L12,1.8" {T}/>',
    "cerrar": f'<path d="M4,4 L12,12 M12,4 L4,12" {trazo(2)}/>',
    "minimizar": f'<path d="M4,11.5 H12" {trazo(2)}/>',
    "apagar": f'<path d="M5.2,4.4 A5,5 0 1 0 10.8,4.4" {T}/><path d="M8,2 V8" {T}/>',
    "borrar": f'<path d="M2.5,4.5 H13.5 M6,4.5 V2.8 H10 V4.5" {T}/><path d="M4,4.5 L4.8,13.5 H11.2 L12,4.5" {T}/><path d="M6.6,7 V11.3 M9.4,7 V11.3" {trazo(1.2)}/>',
    "perdidos": f'<circle cx="6.8" cy="6.8" r="4.6" {T}/><path d="M10.2,10.2 L14,14" {trazo(2.2)}/><path d="M5.4,5.6 A1.5,1.5 0 1 1 7.3,7 C6.9,7.2 6.8,7.5 6.8,8" {trazo(1.3)}/><circle cx="6.8" cy="9.6" r="0.8" {F}/>',
    "recuperar": f'<path d="M2,10.5 V13.5 H14 V10.5" {T}/><path d="M8,11 V3" {T}/><path d="M4.8,6 L8,2.8 L11.2,6" {T}/>',
    "guardar": f'<path d="M2,10.5 V13.5 H14 V10.5" {T}/><path d="M8,2.5 V10" {T}/><path d="M4.8,7 L8,10.2 L11.2,7" {T}/>',
    "lista": f'<path d="M2,4 H10 M2,8 H10 M2,12 H7" {T}/><path d="M10,10 L14.5,12.5 L10,15 Z" {F}/>',
    "espectro": f'<rect x="1.5" y="9" width="2.2" height="5" rx="0.5" {F}/><rect x="4.9" y="4" width="2.2" height="10" rx="0.5" {F}/><rect x="8.3" y="6.5" width="2.2" height="7.5" rx="0.5" {F}/><rect x="11.7" y="2" width="2.2" height="12" rx="0.5" {F}/>',
    "info": f'<circle cx="8" cy="8" r="6.2" {trazo(1.4)}/><circle cx="8" cy="4.9" r="1.05" {F}/><path d="M8,7.2 V11.6" {trazo(1.9)}/>',
    "reproductor": f'<path d="M3,10 V8 A5,5 0 0 1 13,8 V10" {T}/><rect x="2" y="9" width="3" height="5" rx="1" {F}/><rect x="11" y="9" width="3" height="5" rx="1" {F}/>',
    "revisar": f'<path d="M6.5,4 H14 M6.5,8 H14 M6.5,12 H14" {T}/><path d="M1.8,4 L2.8,5 L4.6,2.8 M1.8,8 L2.8,9 L4.6,6.8 M1.8,12 L2.8,13 L4.6,10.8" {trazo(1.3)}/>',
    "salir": f'<path d="M9.5,2.5 H3 V13.5 H9.5" {T}/><path d="M6.5,8 H14.5 M11.8,5.2 L14.5,8 L11.8,10.8" {T}/>',
    "hecho": f'<path d="M2.5,8.5 L6.3,12.2 L13.5,4" {trazo(2.2)}/>',
    "carpeta_nueva": f'<path d="M1.5,13 V3.5 H6 L7.5,5 H13 V8" {T}/><path d="M1.5,13 H9" {T}/><path d="M12.5,9.5 V15 M9.8,12.2 H15.2" {trazo(1.8)}/>',
}

GLIFOS_PEQUENOS = {
    "cerrar": f'<path d="M3,3 L9,9 M9,3 L3,9" fill="none" stroke="{TINTA}" stroke-width="1.7" stroke-linecap="round"/>',
    "minimizar": f'<path d="M3,8.5 H9" fill="none" stroke="{TINTA}" stroke-width="1.7" stroke-linecap="round"/>',
}


def glifo(cuerpo, lado=16):
    return svg(lado, lado, cuerpo + "\n")


# ---------------------------------------------------------------------------------------------
# Slider parts (rendered stretched to each slider's size: keep the ends simple).


def partes_deslizador():
    out = {}
    # Horizontal track 200 x 14: a groove across the middle with fine engraved ticks.
    w, h = 200, 14
    marcas = "".join(f"M{fmt(6 + i * (w - 12) / 10)},1.5V3.5" for i in range(11))
    pista = (
        f'<rect width="{w}" height="{h}" fill="#121416"/>\n'
        f'<path d="{marcas}" stroke="{GRABADO}" stroke-opacity="0.55"/>\n'
        f'<rect x="3" y="5" width="{w - 6}" height="5" rx="2.5" fill="{LUZ}" fill-opacity="0.06"/>\n'
        f'<rect x="3" y="4.5" width="{w - 6}" height="5" rx="2.5" fill="#050607"/>\n'
    )
    out["pista_h"] = svg(w, h, pista)
    prog_defs = gradiente("p", [(0, "#ffd066", None), (0.5, ACENTO, None), (1, "#c97a00", None)])
    progreso = (
        f'<rect width="{w}" height="{h}" fill="#121416"/>\n'
        f'<path d="{marcas}" stroke="{ACENTO}" stroke-opacity="0.5"/>\n'
        f'<rect x="2" y="3" width="{w - 4}" height="9" rx="4.5" fill="{ACENTO}" fill-opacity="0.12"/>\n'
        f'<rect x="3" y="4.5" width="{w - 6}" height="5" rx="2.5" fill="#050607"/>\n'
        f'<rect x="3.5" y="5" width="{w - 7}" height="4" rx="2" fill="url(#p)"/>\n'
    )
    out["progreso_h"] = svg(w, h, progreso, prog_defs)
    # Vertical: the same, turned.
    marcas_v = "".join(f"M1.5,{fmt(6 + i * (w - 12) / 10)}H3.5" for i in range(11))
    out["pista_v"] = svg(h, w, (
        f'<rect width="{h}" height="{w}" fill="#121416"/>\n'
        f'<path d="{marcas_v}" stroke="{GRABADO}" stroke-opacity="0.55"/>\n'
        f'<rect x="4.5" y="3" width="5" height="{w - 6}" rx="2.5" fill="#050607"/>\n'))
    out["progreso_v"] = svg(h, w, (
        f'<rect width="{h}" height="{w}" fill="#121416"/>\n'
        f'<path d="{marcas_v}" stroke="{ACENTO}" stroke-opacity="0.5"/>\n'
        f'<rect x="4.5" y="3" width="5" height="{w - 6}" rx="2.5" fill="#050607"/>\n'
        f'<rect x="5" y="3.5" width="4" height="{w - 7}" rx="2" fill="url(#p)"/>\n'),
        gradiente("p", [(0, "#ffd066", None), (0.5, ACENTO, None), (1, "#c97a00", None)], x2=1, y2=0))
    # Thumb: a fader cap 12 long, with a centre line that lights up.
    for eje, (mw, mh) in (("h", (12, 14)), ("v", (14, 12))):
        for estado, (arriba, abajo, linea, op) in {
            "": ("#8d949d", "#3b4046", "#15171a", 1),
            "_encima": ("#a0a7b0", "#454a51", ACENTO, 0.9),
            "_pulsado": ("#6f767e", "#33373c", ACENTO, 1),
        }.items():
            defs = gradiente("m", [(0, arriba, None), (1, abajo, None)])
            if eje == "h":
                linea_d = f"M6,3 V{mh - 3}"
            else:
                linea_d = f"M3,6 H{mw - 3}"
            cuerpo = (
                f'<rect x="0.5" y="0.5" width="{mw - 1}" height="{mh - 1}" rx="2.5" fill="url(#m)" stroke="#0b0c0e"/>\n'
                f'<rect x="1.5" y="1.5" width="{mw - 3}" height="{mh - 3}" rx="1.5" fill="none" stroke="{LUZ}" stroke-opacity="0.18"/>\n'
                f'<path d="{linea_d}" stroke="{linea}" stroke-opacity="{op}" stroke-width="1.6" stroke-linecap="round"/>\n'
            )
            out[f"mando_{eje}{estado}"] = svg(mw, mh, cuerpo, defs)
    return out


# ---------------------------------------------------------------------------------------------
# Icons: status pictures, the information picture, the file pictures, check-box marks.


def iconos():
    out = {}
    disco = gradiente("d", [(0, "#3a3f46", None), (1, "#1c1f23", None)])

    def estado(cuerpo):
        return svg(20, 20, (
            f'<circle cx="10" cy="10" r="9" fill="#0b0c0e"/>\n'
            f'<circle cx="10" cy="10" r="8" fill="url(#d)"/>\n' + cuerpo), disco)

    out["estado_reproduciendo"] = estado(f'<path d="M8,6 L14.2,10 L8,14 Z" fill="#7dff9a"/>\n')
    out["estado_pausa"] = estado(
        f'<rect x="6.6" y="6" width="2.5" height="8" rx="0.5" fill="{ACENTO}"/>'
        f'<rect x="10.9" y="6" width="2.5" height="8" rx="0.5" fill="{ACENTO}"/>\n')
    out["estado_parado"] = estado('<rect x="6.5" y="6.5" width="7" height="7" rx="1" fill="#ff6b5e"/>\n')
    out["info"] = svg(20, 20, (
        f'<circle cx="10" cy="10" r="9" fill="#0b0c0e"/>\n'
        f'<circle cx="10" cy="10" r="8" fill="url(#d)"/>\n'
        f'<circle cx="10" cy="10" r="8" fill="none" stroke="{ACENTO}" stroke-opacity="0.55"/>\n'
        f'<circle cx="10" cy="6.3" r="1.25" fill="{ACENTO}"/>\n'
        f'<path d="M10,9 V14.2" stroke="{ACENTO}" stroke-width="2.2" stroke-linecap="round"/>\n'), disco)
    hoja = gradiente("h", [(0, "#5b626b", None), (1, "#30353b", None)])
    for nombre, onda in (("archivo_audio", ACENTO), ("archivo_audio_alt", "#7dff9a")):
        puntos = " ".join(
            f"{fmt(9 + i * 0.5)},{fmt(22 + 6 * math.sin(i * 0.9) * math.sin(math.pi * i / 36))}"
            for i in range(37))
        out[nombre] = svg(36, 36, (
            f'<path d="M7,2.5 H22 L29.5,10 V33.5 H7 Z" fill="url(#h)" stroke="#0b0c0e" stroke-linejoin="round"/>\n'
            f'<path d="M22,2.5 V10 H29.5" fill="#2a2e33" stroke="#0b0c0e" stroke-linejoin="round"/>\n'
            f'<rect x="9" y="16" width="18" height="12" rx="2" fill="#101214"/>\n'
            f'<polyline points="{puntos}" fill="none" stroke="{onda}" stroke-width="1.4" stroke-linejoin="round"/>\n'), hoja)
    # Check-box marks for the style sheet: 14 x 14.
    caja = gradiente("k", [(0, "#16181b", None), (1, "#22252a", None)])
    base = (f'<rect x="0.5" y="0.5" width="13" height="13" rx="3" fill="url(#k)" stroke="#07080a"/>\n'
            f'<path d="M3,13.5 H11" stroke="{LUZ}" stroke-opacity="0.08"/>\n')
    out["casilla_vacia"] = svg(14, 14, base, caja)
    out["casilla_encima"] = svg(14, 14, base + f'<rect x="0.5" y="0.5" width="13" height="13" rx="3" fill="none" stroke="{ACENTO}" stroke-opacity="0.6"/>\n', caja)
    out["casilla_marcada"] = svg(14, 14, base + f'<path d="M3.3,7.3 L6,10 L10.8,4.2" fill="none" stroke="{ACENTO}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n', caja)
    return out


# ---------------------------------------------------------------------------------------------
# README


PIELES = [form1, acerca, player, playlist, infofile, sa, bacup, paraborrar, carpeta, unidades,
          recuperar, perdidos, usados]
NOMBRES = {
    "form1": ("Form1", "&H000000FF& red", "no"),
    "acerca": ("Acerca", "&H00FFFFFF& white", "yes"),
    "player": ("Player", "&H00FF0000& blue", "yes"),
    "playlist": ("PlayList", "&H00FF0000& blue", "yes"),
    "infofile": ("InfoFile", "&H00FF0000& blue", "yes"),
    "sa": ("SA", "&H00FFFFFF& white", "yes"),
    "bacup": ("BacUp", "&H000000FF& red", "yes"),
    "paraborrar": ("ParaBorrar", "&H000000FF& red", "yes"),
    "carpeta": ("Carpeta", "&H00FF0000& blue", "yes"),
    "unidades": ("UnidadesIndice", "&H00FF0000& blue", "yes"),
    "usados": ("UsadosPorOtros", "&H000000FF& red", "yes"),
    "recuperar": ("Recuperar", "&H000000FF& red", "no"),
    "perdidos": ("Perdidos", "&H000000FF& red", "yes"),
}


def readme(pieles):
    l = []
    a = l.append
    a("# assets — the look of Tarvel\n")
    a("Every picture here is an SVG written by `generar.py` (`python3 assets/generar.py`); edit the")
    a("script, not the files. They are compiled into `tarvel_shell` under `:/tarvel/` (the path")
    a("below this folder), and drawn at the screen's pixel ratio, so they stay crisp at 200 %.\n")
    a("The style: deep-graphite panels of brushed metal with a dark rim and a light bevel, recessed")
    a("wells for lists and text, raised plates for groups of controls, amber (#ffb000) for lights,")
    a("active states and displays, DejaVu Sans for text. Coordinates are logical pixels from the")
    a("window's top-left corner; place each control exactly on its region.\n")
    a("The windows take them from `shell/regiones.h`, written from the same table: a `QRect` per")
    a("control in a namespace per skin (`regiones::form1::ListVip`), an array for an indexed control")
    a("whose members lie apart (`regiones::form1::LabelCount[1]`). `tools/comprobar-generados.sh`")
    a("fails when a committed file differs from what the script writes.\n")
    a("## Windows (`ventanas/`)\n")
    a("A skin paints its see-through areas in the window's key colour; `VentanaPiel` renders it with")
    a("a hard outline (no blend of art and key colour) and shapes the window to it.\n")
    a("| File | Window | Size | Key colour | On top |")
    a("|---|---|---|---|---|")
    for p in pieles:
        n, k, e = NOMBRES[p.nombre]
        a(f"| `ventanas/{p.nombre}.svg` | `{n}` | {p.w} × {p.h} | {k} | {e} |")
    a("")
    a("```cpp")
    a("class Player : public tarvel::VentanaPiel {")
    a("public:")
    a("    Player() : VentanaPiel(\":/tarvel/ventanas/player.svg\", 0x00FF0000, true) { ... }")
    a("};")
    a("```\n")
    for p in pieles:
        n = NOMBRES[p.nombre][0]
        a(f"### `{n}` — `ventanas/{p.nombre}.svg`, {p.w} × {p.h}\n")
        a("| Control | x | y | w | h | Notes |")
        a("|---|---|---|---|---|---|")
        for control, x, y, w, h, nota in p.regiones:
            a(f"| `{control}` | {x} | {y} | {w} | {h} | {nota} |")
        a("")
    a("## Buttons (`botones/`, `glifos/`)\n")
    a("A face is a plate with a glyph on it. `VestirBoton(boton, \"glifo\", TamanoBoton::...)` sizes")
    a("a placed `Button`, gives it Style 1, its four faces and the skin under it as `PictureBack`.\n")
    a("| Size | Plate | Glyph box |")
    a("|---|---|---|")
    a("| `Grande` | 40 × 32 | 16 × 16 |")
    a("| `Mediano` | 32 × 26 | 16 × 16 |")
    a("| `Pequeno` | 20 × 20 | 12 × 12 (`cerrar` and `minimizar` have their own 12-pixel drawings) |")
    a("")
    a("Plates: `botones/placa_<grande|mediano|pequeno>_<estado>.svg`; the states are `normal`,")
    a("`encima` (pointer over: lighter, amber edge), `pulsado` (pressed: sunk, glyph one pixel lower)")
    a("and `seleccionado` (the latched look of `Selected`: dark, amber light at the foot). Glyphs are")
    a("drawn in #d5dae0, which each face replaces: light grey, pale amber, amber, amber.\n")
    a("| Glyph | Buttons |")
    a("|---|---|")
    usos = {
        "abrir": "`AbrirFichero`, `cmdOpen`", "abrir_audio": "`Open`", "apagar": "`Salir` of `Form1`",
        "borrar": "`CommandBorrado`", "cancelar": "`cmdCancelar`", "carpeta_nueva": "`cmdCarpeta`",
        "cerrar": "`cmdSalir`, `Close`, the small `Salir`", "espectro": "`SAtoggle1`",
        "guardar": "`cmdLog`", "hecho": "`cmdHecho`, `cmdAceptar`", "info": "`Info`", "lista": "`PL`",
        "minimizar": "`cmdMinimizar`, `Button2`", "parar": "`Control(2)`", "pausa": "`Control(1)`",
        "perdidos": "`cmdPerdidos`", "recuperar": "`Command1` of `Recuperar`",
        "reiniciar": "`cmdReset`", "reproducir": "`Control(0)`", "reproductor": "`cmdPlayer`",
        "revisar": "`cmdBorrar` of `BacUp`",
        "salir": "`Salir` of `BacUp` and `ParaBorrar`, `cmdSalir` of `Perdidos`",
    }
    for g in sorted(GLIFOS):
        a(f"| `{g}` | {usos.get(g, '')} |")
    a("")
    a("## Sliders (`deslizador/`)\n")
    a("`VestirDeslizador(slider)` gives a placed `Slider` its pictures for its size and orientation")
    a("(set `Position` first): `pista_h`/`pista_v` (the groove), `progreso_h`/`progreso_v` (the")
    a("amber-lit groove between the minimum end and the thumb), `mando_h`, `mando_h_encima`,")
    a("`mando_h_pulsado` and the `_v` ones (a fader cap 12 pixels long whose centre line lights up).")
    a("Tracks are stretched to the slider; the player's sliders are 14 pixels thick.\n")
    a("## Icons (`iconos/`)\n")
    a("`Icono(\"nombre\", size, dpr)`: `info` (20 × 20, the \"Clic para explicaciones.\" pictures),")
    a("`estado_reproduciendo`, `estado_pausa`, `estado_parado` (20 × 20, `ImagePlayPauSt(0..2)`),")
    a("`archivo_audio`, `archivo_audio_alt` (36 × 36, `ImageInfo(0)` and `ImageInfo(1)`),")
    a("`casilla_vacia`, `casilla_encima`, `casilla_marcada` (14 × 14, used by the style sheet).\n")
    a("## Style sheet (`estilo.qss`)\n")
    a("`qApp->setStyleSheet(tarvel::EstiloTarvel())` colours lists, text boxes, check boxes, scroll")
    a("bars, progress bars and tooltips to match. Labels are left alone unless they have a role:")
    a("their text colour is `TEXTO` #d3d8de on panels, amber #ffb000 on displays. The program's own")
    a("controls (the banner, `ListPath`, the notes, `TextInfo`, `Aviso`, the meters, the captions)")
    a("take their look by role: `PonerRol(control, \"nota\")` sets the `rol` property the sheet's")
    a("rules select on (`QTextEdit[rol=\"nota\"]`), one rule for every window that uses the role.")
    a("Only a style chosen at run time is the control's own `setStyleSheet`, which wins over the")
    a("application's: the status box's colour by the message's kind, and a display's letter size,")
    a("shrunk to fit its text. A palette does neither.\n")
    a("Lists of many lines: keep `setUniformItemSizes(true)` (`AjustarAnchoLista` sets it too).\n")
    a("## Checking the look\n")
    a("```sh")
    a("python3 assets/generar.py --regiones /tmp/regiones.tsv")
    a("build/tests/shell/shell_muestrario /tmp/muestras /tmp/regiones.tsv")
    a("```\n")
    a("writes every skin at 100 % and 200 % over a desktop-like backdrop, the skins with their")
    a("regions outlined (`*_zonas.png`), each window mocked up with real controls on its regions")
    a("(`*_maqueta_100.png`), and sheets of every button face and of the sliders.")
    return "\n".join(l) + "\n"


# ---------------------------------------------------------------------------------------------
# The regions as C++: the windows place their controls from shell/regiones.h.


def controles(nombre):
    """The program's controls a region is for, as (name, index or None).

    "A + B" (a picture and the label in it) and "A / B" (controls on the same spot) give each
    of them the region; "A(0..2)" gives it to A(0), A(1) and A(2)."""
    salida = []
    for parte in re.split(r" [+/] ", nombre):
        m = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*)(?:\((\d+)(?:\.\.(\d+))?\))?", parte)
        assert m, f"not a control name: {parte!r}"
        if m.group(2) is None:
            salida.append((m.group(1), None))
        else:
            desde = int(m.group(2))
            hasta = int(m.group(3)) if m.group(3) else desde
            salida += [(m.group(1), i) for i in range(desde, hasta + 1)]
    return salida


def cabecera_regiones(pieles):
    l = []
    a = l.append
    a("#pragma once")
    a("// Written by assets/generar.py from the regions the skins are drawn for: edit the script,")
    a("// not this file. One namespace per window, named after its skin; a rectangle per control in")
    a("// logical pixels from the window's top-left corner, under the program's name for it. An")
    a("// indexed control whose members lie on different spots is an array; one whose members share")
    a("// a spot is a single rectangle.")
    a("")
    a("#include <QRect>")
    a("")
    a("namespace tarvel::regiones {")
    for p in pieles:
        zonas = {}
        for control, x, y, w, h, _ in p.regiones:
            for nombre, indice in controles(control):
                zonas.setdefault(nombre, {})
                assert indice not in zonas[nombre], f"{p.nombre}: {nombre} twice"
                zonas[nombre][indice] = (x, y, w, h)
        a("")
        a(f"// ventanas/{p.nombre}.svg, {p.w} × {p.h}")
        a(f"namespace {p.nombre} {{")
        for nombre, porIndice in zonas.items():
            if None in porIndice:
                assert len(porIndice) == 1, f"{p.nombre}: {nombre} both with and without index"
                x, y, w, h = porIndice[None]
                a(f"inline constexpr QRect {nombre}{{{x}, {y}, {w}, {h}}};")
                continue
            assert sorted(porIndice) == list(range(len(porIndice))), f"{p.nombre}: {nombre}"
            rects = [porIndice[i] for i in range(len(porIndice))]
            if len(set(rects)) == 1:
                x, y, w, h = rects[0]
                a(f"inline constexpr QRect {nombre}{{{x}, {y}, {w}, {h}}};")
                continue
            a(f"inline constexpr QRect {nombre}[] = {{")
            for x, y, w, h in rects:
                a(f"    QRect{{{x}, {y}, {w}, {h}}},")
            a("};")
        a(f"}}  // namespace {p.nombre}")
    a("")
    a("}  // namespace tarvel::regiones")
    return "\n".join(l) + "\n"


def main():
    import sys
    global SALIDA
    pieles = [f() for f in PIELES]
    if len(sys.argv) == 3 and sys.argv[1] == "--salida":
        SALIDA = sys.argv[2]
    if len(sys.argv) == 3 and sys.argv[1] == "--regiones":
        # For the appearance check: every reserved region, one per line.
        with open(sys.argv[2], "w", encoding="utf-8") as f:
            for p in pieles:
                for control, x, y, w, h, nota in p.regiones:
                    f.write(f"{p.nombre}\t{control}\t{x}\t{y}\t{w}\t{h}\t{nota}\n")
        return
    for p in pieles:
        escribir(f"ventanas/{p.nombre}.svg", p.texto())
    for tam in TAMANOS:
        for estado in ("normal", "encima", "pulsado", "seleccionado"):
            escribir(f"botones/placa_{tam}_{estado}.svg", placa_boton(tam, estado))
    for nombre, cuerpo in GLIFOS.items():
        escribir(f"glifos/{nombre}.svg", glifo(cuerpo))
    for nombre, cuerpo in GLIFOS_PEQUENOS.items():
        escribir(f"glifos/{nombre}_pequeno.svg", glifo(cuerpo, 12))
    for nombre, texto in partes_deslizador().items():
        escribir(f"deslizador/{nombre}.svg", texto)
    for nombre, texto in iconos().items():
        escribir(f"iconos/{nombre}.svg", texto)
    escribir("README.md", readme(pieles))
    escribir("regiones.h", cabecera_regiones(pieles), "shell")


if __name__ == "__main__":
    main()
