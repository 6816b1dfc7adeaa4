#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets from scratch: small .vip projects, deletion
logs, MP3 tails and WAV headers, one folder per target beside this script. Run it again
after changing it; it replaces the folders' files.

    python3 fuzz/semillas/generar.py
"""

import pathlib
import struct

AQUI = pathlib.Path(__file__).resolve().parent


# --- .vip projects -------------------------------------------------------------------------
# 96 bytes the reader never looks at, the header text from byte 97 with its zero byte, the
# data region, the marker "LIST" + 4 size bytes + "mdrl", and a tail. The first ten bytes
# steer the fuzz target (see fuzz/lector_vip_fuzz.cpp): file system mode, a previous data
# start, where a lone end search starts, a cancel point and a block of 64 KiB to insert.

def control(modo=0, previo=0, desde=97, cancelar=0, bloque=False, relleno=b"x", donde=0):
    inflar = 0xC0 if bloque else 0
    c = bytes([modo]) + struct.pack("<H", previo) + struct.pack("<H", desde)
    c += bytes([cancelar, inflar]) + relleno[:1] + struct.pack("<H", donde)
    return c + b"\xEE" * (96 - len(c))


def control_enorme(cabecera, antes, cuarta=False, pieza_mala=None):
    """Byte 0 at 4: a sparse project of 68 MiB read in pieces. Its first 96 + len(cabecera)
    bytes stay at the start; the rest begins `antes` bytes before the end of the first piece
    (16 MiB) or of the fourth (64 MiB). The piece numbered `pieza_mala` cannot be read."""
    mala = 0 if pieza_mala is None else pieza_mala + 1
    c = bytes([4, len(cabecera), antes, (1 if cuarta else 0) | mala << 1])
    return c + b"\xEE" * (96 - len(c)) + cabecera


def marcador(tamano=16):
    return b"LIST" + struct.pack("<I", tamano) + b"mdrl"


def vip(cabecera, datos, cola=b"cola", con_marcador=True, **ctl):
    fin = marcador() if con_marcador else b""
    return control(**ctl) + cabecera + datos + b"\x01" * 8 + fin + cola


def rutas(*r):
    return b"".join(x + b"\0" for x in r)


VARIAS = rutas(b"C:\\Audio\\Toma1.WAV", b"D:\\Mix\\Final.flac", b"E:\\Tomas\\Voz.001.wav",
               b"C:\\Notas.txt", b"C:\\S\\Piano.aiff", b"C:\\S\\Coro.AIFC", b"D:\\Voz.wma",
               b"D:\\Voz.m4a", b"c:\\MiX\\tOmA.Mp3",
               b"\xC9:\\\xE9t\xE9.ogg", b"12:30", b"x::\\a.wav")

VIP = {
    "rutas.vip": vip(b"Tema\0", VARIAS),
    "sin_marcador.vip": vip(b"Tema\0", rutas(b"C:\\a.wav"), con_marcador=False),
    "solo_midi.vip": vip(b"Tema\0", rutas(b"C:\\a.mid", b"C:\\b.mp2")),
    # A marker right after the header: the data region ends before it begins.
    "marcador_tras_cabecera.vip": control() + b"T\0" + marcador() + rutas(b"C:\\a.wav"),
    # No zero byte after the header: the data start another project left (102) is used.
    "cabecera_abierta.vip": control(previo=102) + b"HDRAB" + b"C:\\b.wav" + b"\x01" * 8
    + marcador(0x01010101) + b"z",
    # A marker among the eleven bytes after an L is not seen; the one after them is.
    "marcador_tras_l.vip": vip(b"T\0", b"xLLIST1234mdrl" + b"L12345678901" + rutas(b"C:\\a.ogg"),
                               desde=120),
    "ext_partida.vip": vip(b"Tema\0", b"C:\\a.w\0\0C:\\b.wavD:\\c.ogg\0C:\\x.flaZ\0"),
    # The lookup reports more bytes than the file holds: cut in the middle of a path.
    "cortado.vip": (control(modo=6 + 8 * 3) + b"Tema\0" + rutas(b"C:\\a.wav")
                    + marcador() + b"C:\\Audio\\Toma"),
    # The lookup reports fewer bytes than the file holds: the marker falls outside.
    "anunciado_corto.vip": vip(b"Tema\0", rutas(b"C:\\a.wav"), cola=b"", modo=5 + 8 * 2),
    "ilegible.vip": vip(b"Tema\0", rutas(b"C:\\a.wav"), modo=7),
    # A block of 64 KiB inserted among the paths, and a cancel at the data walk's yield.
    "bloque_y_cancelar.vip": vip(b"Tema\0", VARIAS, bloque=True, cancelar=2, relleno=b"\x01",
                                 donde=96 + 5 + 40),
    # A block of colons inserted into the header: the header walk itself yields.
    "cabecera_larga.vip": vip(b"Tema\0", VARIAS, bloque=True, cancelar=1, relleno=b":", donde=98),
    # Sparse projects of 68 MiB: a path across the end of the first piece, the marker across
    # the end of the fourth, and no marker at all (every piece is searched).
    "enorme_ruta_cruza.vip": control_enorme(b"Tema\0", 6) + rutas(b"C:\\cruza.wav")
    + VARIAS + marcador(),
    "enorme_marcador_cruza.vip": control_enorme(b"Tema\0", 9 + 3, cuarta=True)
    + rutas(b"C:\\a.wav") + marcador() + rutas(b"C:\\tras.wav"),
    "enorme_sin_marcador.vip": control_enorme(b"Tema\0", 40) + VARIAS,
    # The second piece cannot be read: the paths after it are lost, the marker in the fifth
    # is still found.
    "enorme_pieza_ilegible.vip": control_enorme(b"Tema\0", 20, cuarta=True, pieza_mala=1)
    + rutas(b"C:\\antes.wav") + b"\x01" * 30 + VARIAS + marcador(),
}


# --- Deletion logs (Windows-1252, CR LF) ---------------------------------------------------

CABECERA = b"Archivos borrados  03/11/2009 a las 21:07:45\r\n" + b"-" * 61 + b"\r\n"
assert len(CABECERA) == 109

LOG = {
    "valido.log": CABECERA + b"D:\\Sesiones\\Toma1.wav\r\nD:\\Sesiones\\Sub\\Canci\xF3n.mp3\r\n"
    b"D:\\Sesiones\\Toma3.aif\r\n",
    "vacio.log": CABECERA,
    "sin_cabecera.log": b"D:\\Sesiones\\Grabaciones de marzo de 2009\\a.wav\r\n"
    b"D:\\Sesiones\\Grabaciones de marzo de 2009\\Canci\xF3n.wav\r\n\r\n"
    b"D:\\Sesiones\\b.wav\nD:\\Sesiones\\c.wav\rD:\\Sesiones\\d.wav",
    # A longer date pushes an empty log past 109 bytes; a second header, a separator with no
    # header before it, and a header as the last line.
    "invalido.log": b"Archivos borrados  3 de noviembre de 2009 a las 21:07:45\r\n" + b"-" * 61
    + b"\r\nArchivos borrados  04/11/2009 a las 10:00:00\r\nArchivos borrados  otra\r\n"
    + b"-" * 61 + b"\r\n------\r\nD:\\x.wav\r\nArchivos borrados  al final",
}


# --- MP3 tails --------------------------------------------------------------------------------

def tag(titulo, artista, album, ano, comentario, marca=b"TAG"):
    def campo(t, ancho):
        return t[:ancho] + b"\0" * (ancho - len(t[:ancho]))
    return (marca + campo(titulo, 30) + campo(artista, 30) + campo(album, 30) + campo(ano, 4)
            + campo(comentario, 30) + b"\x0c")


AUDIO = b"\xFF\xFB\x90\x64"
MP3 = {
    "con_tag.mp3": AUDIO * 100 + tag(b"Tema", b"Banda", b"Disco", b"1999",
                                     b"123456789012345678901234567890"),
    "sin_tag.mp3": AUDIO * 150,
    "tag_antes.mp3": AUDIO * 100 + b"Tag" + b"x" * 30 + b"y" * 20
    + tag(b"Tema", b"Banda", b"Disco", b"1999", b"n", marca=b"tAg"),
    "corto.mp3": AUDIO * 10 + tag(b"Corto", b"", b"", b"", b""),
    "tag_al_final.mp3": AUDIO * 250 + b"TAGab\xFF\xFF",
}


# --- WAV headers ------------------------------------------------------------------------------

def wav(canales, frecuencia, bits, antes=b"", tamano_riff=1000, datos=64):
    fmt = struct.pack("<HHIIHH", 1, canales, frecuencia, frecuencia * canales * bits // 8,
                      canales * bits // 8, bits)
    return (b"RIFF" + struct.pack("<I", tamano_riff) + b"WAVE" + antes + b"fmt "
            + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", datos) + b"\x11" * datos)


def junk(total):
    return b"JUNK" + struct.pack("<I", total - 8) + b"x" * (total - 8)


WAV = {
    "estereo_16.wav": wav(2, 44100, 16),
    "mono_24_tras_junk.wav": wav(1, 48000, 24, antes=junk(100)),
    "f_en_tamano.wav": wav(2, 44100, 16, tamano_riff=0x66666666),
    "fmt_en_255.wav": wav(2, 44100, 16, antes=junk(242)),
    "fmt_tarde.wav": wav(2, 44100, 16, antes=junk(243)),
    "cortado.wav": wav(2, 96000, 24)[:26],
}


def escribir(carpeta, archivos):
    destino = AQUI / carpeta
    destino.mkdir(exist_ok=True)
    for viejo in destino.iterdir():
        viejo.unlink()
    for nombre, bytes_ in archivos.items():
        (destino / nombre).write_bytes(bytes_)


if __name__ == "__main__":
    escribir("lector_vip", VIP)
    escribir("log_borrados", LOG)
    escribir("etiqueta_mp3", MP3)
    escribir("formato_wav", WAV)
