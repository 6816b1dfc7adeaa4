#!/usr/bin/env python3
"""Keeps the translation catalogues (i18n/<grupo>_<idioma>.ts) in step with the sources.

Every text a person reads is written in Spanish where it is used, marked by one of
Traducir("Contexto", "texto"), Tr("Contexto", "texto") or TRADUCIBLE("Contexto", "texto"),
with literals only (adjacent literals join, as in C++; escapes such as "\\xF3" are
Windows-1252 bytes, as the program stores its texts). Qt's lupdate reads sources as UTF-8
and so cannot read these; this script writes the same .ts format, which Qt Linguist and
lrelease read.

    python3 tools/textos.py               update the .ts files: new texts come in unfinished,
                                          texts gone from the sources go out
    python3 tools/textos.py --comprobar   exit 1 when an update would change a file
    python3 tools/textos.py --revisar de  exit 1 when a text of that language is unfinished,
                                          equal to the Spanish without a translator's comment
                                          "igual: <why>", loses or gains a %1..%9, or holds a
                                          character Windows-1252 cannot store
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

RAIZ = pathlib.Path(__file__).resolve().parent.parent
IDIOMAS = {"en": "en_US", "de": "de_DE"}
# Which catalogue a source folder's texts go to; the first prefix that matches wins.
GRUPOS = [
    ("cleanup/core/", "nucleo"),
    ("cleanup/plan/", "nucleo"),
    ("cleanup/", "limpieza"),
    ("engine/", "nucleo"),
    # The captions of an analysis, which tarvel-scan prints too, stay with the engine's texts.
    ("mainwin/presentacion/", "nucleo"),
    ("app/", "consola"),
    ("mainwin/", "principal"),
    ("shell/rotulos_piel", "pieles"),
    ("shell/", "principal"),
    ("preview/", "vista_previa"),
]
MARCAS = re.compile(r"\b(Traducir|Tr|TRADUCIBLE)\s*\(")
LITERAL = re.compile(r'\s*"((?:[^"\\\n]|\\.)*)"')
# The five bytes Windows-1252 leaves undefined stand for the C1 control of the same value, as
# in the program.
CP1252_HUECOS = {0x81, 0x8D, 0x8F, 0x90, 0x9D}


def de_cp1252(b: bytes) -> str:
    return "".join(chr(x) if x in CP1252_HUECOS else bytes([x]).decode("cp1252") for x in b)


def cabe_en_cp1252(t: str) -> bool:
    try:
        t.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def literal_a_bytes(cuerpo: str) -> bytes:
    out = bytearray()
    i = 0
    simples = {"n": 10, "t": 9, "r": 13, "\\": 92, '"': 34, "'": 39, "?": 63, "a": 7, "0": 0}
    while i < len(cuerpo):
        c = cuerpo[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = cuerpo[i + 1]
        if e == "x":
            j = i + 2
            while j < len(cuerpo) and cuerpo[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(int(cuerpo[i + 2 : j], 16) & 0xFF)
            i = j
        elif e in "01234567" and i + 2 < len(cuerpo) and cuerpo[i + 2] in "01234567":
            j = i + 1
            while j < len(cuerpo) and j < i + 4 and cuerpo[j] in "01234567":
                j += 1
            out.append(int(cuerpo[i + 1 : j], 8) & 0xFF)
            i = j
        else:
            out.append(simples[e])
            i += 2
    return bytes(out)


def literales(texto: str, pos: int):
    """The joined literals from pos on, and where they end; None when there is none."""
    partes = []
    while True:
        m = LITERAL.match(texto, pos)
        if not m:
            break
        partes.append(m.group(1))
        pos = m.end()
    if not partes:
        return None, pos
    return b"".join(literal_a_bytes(p) for p in partes), pos


def sin_comentarios(texto: str) -> str:
    """Comments blanked out (lengths kept), string literals untouched."""
    out = []
    i = 0
    while i < len(texto):
        if texto.startswith("//", i):
            j = texto.find("\n", i)
            j = len(texto) if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = len(texto) if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", texto[i:j]))
            i = j
        elif texto[i] == '"':
            m = re.compile(r'"(?:[^"\\\n]|\\.)*"').match(texto, i)
            j = m.end() if m else i + 1
            out.append(texto[i:j])
            i = j
        elif texto[i] == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(texto, i)
            j = m.end() if m else i + 1
            out.append(texto[i:j])
            i = j
        else:
            out.append(texto[i])
            i += 1
    return "".join(out)


def grupo_de(ruta: str):
    for prefijo, grupo in GRUPOS:
        if ruta.startswith(prefijo):
            return grupo
    return None


def extraer():
    """{grupo: {contexto: [texto, ...]}} in the order the sources give them."""
    grupos = {}
    contexto_en = {}
    errores = []
    for archivo in sorted(RAIZ.rglob("*")):
        if archivo.suffix not in (".cpp", ".h"):
            continue
        ruta = archivo.relative_to(RAIZ).as_posix()
        grupo = grupo_de(ruta)
        if grupo is None:
            continue
        texto = sin_comentarios(archivo.read_text(encoding="utf-8"))
        for m in MARCAS.finditer(texto):
            contexto, pos = literales(texto, m.end())
            if contexto is None:
                continue  # a declaration or a call with a variable
            coma = re.compile(r"\s*,").match(texto, pos)
            fuente, fin = literales(texto, coma.end()) if coma else (None, pos)
            linea = texto.count("\n", 0, m.start()) + 1
            if fuente is None and m.group(1) != "TRADUCIBLE":
                continue  # looks up a text a TRADUCIBLE mark gave the catalogue
            if fuente is None or not re.compile(r"\s*\)").match(texto, fin):
                errores.append(f"{ruta}:{linea}: the text of {m.group(1)} must be a literal")
                continue
            if b"\r" in fuente:
                # XML reads a carriage return back as a line feed: the text would never be found.
                errores.append(f"{ruta}:{linea}: a translatable text cannot hold \\r")
                continue
            contexto = contexto.decode("ascii")
            if contexto_en.setdefault(contexto, grupo) != grupo:
                errores.append(f"{ruta}:{linea}: context {contexto} is used in two catalogues")
            lista = grupos.setdefault(grupo, {}).setdefault(contexto, [])
            fuente = de_cp1252(fuente)
            if fuente not in lista:
                lista.append(fuente)
    return grupos, errores


def leer_ts(ruta: pathlib.Path):
    """{(contexto, fuente): (traduccion, tipo, comentario)}"""
    if not ruta.exists():
        return {}
    hechos = {}
    for ctx in ET.parse(ruta).getroot().iter("context"):
        nombre = ctx.findtext("name")
        for msg in ctx.iter("message"):
            t = msg.find("translation")
            hechos[(nombre, msg.findtext("source") or "")] = (
                (t.text or "") if t is not None else "",
                t.get("type") if t is not None else "unfinished",
                msg.findtext("translatorcomment"),
            )
    return hechos


def escapar(t: str) -> str:
    return (
        t.replace("&", "&amp;")
        .replace("<", "&lt;")
        .replace(">", "&gt;")
        .replace('"', "&quot;")
        .replace("'", "&apos;")
    )


def escribir_ts(idioma: str, contextos: dict, hechos: dict) -> str:
    l = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        f'<TS version="2.1" language="{IDIOMAS[idioma]}" sourcelanguage="es_ES">',
    ]
    for contexto in sorted(contextos):
        l += ["<context>", f"    <name>{contexto}</name>"]
        for fuente in contextos[contexto]:
            traduccion, tipo, comentario = hechos.get((contexto, fuente), ("", "unfinished", None))
            if tipo not in (None, "unfinished"):
                tipo = None  # obsolete or vanished ones came back
            l += ["    <message>", f"        <source>{escapar(fuente)}</source>"]
            if comentario:
                l.append(f"        <translatorcomment>{escapar(comentario)}</translatorcomment>")
            atributo = f' type="{tipo}"' if tipo else ""
            l += [f"        <translation{atributo}>{escapar(traduccion)}</translation>", "    </message>"]
        l.append("</context>")
    l.append("</TS>")
    return "\n".join(l) + "\n"


def revisar(idioma: str) -> list:
    problemas = []
    for ruta in sorted((RAIZ / "i18n").glob(f"*_{idioma}.ts")):
        for (contexto, fuente), (traduccion, tipo, comentario) in leer_ts(ruta).items():
            donde = f"{ruta.name} [{contexto}] {fuente!r}"
            if tipo == "unfinished" or not traduccion:
                problemas.append(f"{donde}: unfinished")
                continue
            if traduccion == fuente and not (comentario or "").startswith("igual:"):
                problemas.append(f"{donde}: same as the Spanish (say why: translator comment 'igual: ...')")
            if sorted(re.findall(r"%[1-9]", fuente)) != sorted(re.findall(r"%[1-9]", traduccion)):
                problemas.append(f"{donde}: the %1..%9 differ: {traduccion!r}")
            if not cabe_en_cp1252(traduccion):
                problemas.append(f"{donde}: a character Windows-1252 cannot store: {traduccion!r}")
    return problemas


def main() -> int:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--comprobar", action="store_true")
    p.add_argument("--revisar", choices=sorted(IDIOMAS))
    a = p.parse_args()
    if a.revisar:
        problemas = revisar(a.revisar)
        for x in problemas:
            print(x)
        return 1 if problemas else 0
    grupos, errores = extraer()
    for e in errores:
        print(e, file=sys.stderr)
    if errores:
        return 1
    desfasados = []
    nombres = {g for _, g in GRUPOS}
    for idioma in IDIOMAS:
        # A text whose code moved to another folder keeps its translation: what any catalogue
        # of the language holds for it comes along, its own catalogue first.
        todos = {}
        for otro in sorted((RAIZ / "i18n").glob(f"*_{idioma}.ts")):
            todos.update(leer_ts(otro))
        for grupo in sorted(nombres):
            ruta = RAIZ / "i18n" / f"{grupo}_{idioma}.ts"
            nuevo = escribir_ts(idioma, grupos.get(grupo, {}), {**todos, **leer_ts(ruta)})
            if ruta.exists() and ruta.read_text(encoding="utf-8") == nuevo:
                continue
            desfasados.append(ruta.relative_to(RAIZ).as_posix())
            if not a.comprobar:
                ruta.write_text(nuevo, encoding="utf-8")
    if a.comprobar and desfasados:
        print("out of step with the sources (run python3 tools/textos.py):", *desfasados, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
