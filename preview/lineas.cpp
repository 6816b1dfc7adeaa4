/*
 * Stateless tests and formatters over list lines and paths: extension checks, play-list
 * de-duplication and counting, and the time and bit-rate captions. Each function depends only on
 * its arguments and the engine's text helpers.
 */
#include "preview/lineas.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/texto.h"
#include "engine/tipos_archivo.h"
#include "engine/traduccion.h"

namespace tarvel {
// When n reaches or passes the size, the whole text is lower-cased, so "ab" with n = 3 gives "ab".
std::string Terminacion(std::string_view texto, std::size_t n) {
    return minusculas(texto.substr(texto.size() > n ? texto.size() - n : 0));
}

bool Reproducible(std::string_view ruta) {
    return EsAudio(ruta);
}

bool AudioSoltable(std::string_view ruta) {
    return EsAudio(ruta);
}

bool CargableEnPlayList(std::string_view linea) {
    const TipoArchivo tipo = TipoDe(linea);
    return tipo == TipoArchivo::audio || tipo == TipoArchivo::proyecto;
}

bool HayProyectos(const Lista& lineas) {
    for (const std::string& l : lineas) {
        if (l.find('>') != std::string::npos) return true;
    }
    return false;
}

// The views in the set point into the lines' own buffers, so the block ends the set before any
// string is moved. The compaction then keeps the original order: {a, b, a, c} gives queda {1, 1,
// 0, 1} and leaves {a, b, c}.
void QuitarRepetidos(Lista& lineas) {
    // Decided on the untouched lines first: the set looks into their buffers.
    std::vector<bool> queda(lineas.size());
    {
        std::unordered_set<std::string_view> vistas;
        vistas.reserve(lineas.size());
        for (std::size_t i = 0; i < lineas.size(); ++i) queda[i] = vistas.insert(lineas[i]).second;
    }
    std::size_t destino = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (!queda[i]) continue;
        if (destino != i) lineas[destino] = std::move(lineas[i]);
        ++destino;
    }
    lineas.resize(destino);
}

CuentaPlayList ContarLineas(const Lista& lineas) {
    CuentaPlayList c;
    for (const std::string& l : lineas) {
        // A "->" line holds '>', so it counts as a project and never as audio.
        if (l.find('>') == std::string::npos && l.find("----------") == std::string::npos) {
            ++c.audio;
        }
        if (l.find("->") != std::string::npos) ++c.proyectos;
    }
    return c;
}

std::string TextoTiempo(double segundos) {
    // Rounded half up, and zero or negative gives 0. For example, 59.5 becomes 60, which is
    // "01:00". Minutes have no upper bound: 6000 gives "100:00".
    const long s = segundos > 0 ? long(std::floor(segundos + 0.5)) : 0;
    char texto[32];
    if (s < 60) {
        std::snprintf(texto, sizeof texto, "00:%02ld", s);
    } else {
        std::snprintf(texto, sizeof texto, "%02ld:%02ld", s / 60, s % 60);
    }
    return texto;
}

std::string TextoKbaud(int kbps) {
    char cifras[16];
    std::snprintf(cifras, sizeof cifras, "%3d", kbps);
    // "%3d" pads to three places, and substr keeps the first three: 1411 gives "141".
    return Rellenar(Traducir("Player", " %1 Kbaud "), {std::string_view(cifras).substr(0, 3)});
}

std::string NombreMedio(std::string_view ruta) {
    const std::size_t barra = ruta.find_last_of("\\/");
    std::string_view nombre = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    const std::size_t punto = nombre.rfind('.');
    // The check punto > 0 keeps a name that starts with its only dot whole: ".mp3" stays ".mp3",
    // while "C:\A\Tema.mp3" gives "Tema".
    if (punto != std::string_view::npos && punto > 0) nombre = nombre.substr(0, punto);
    return std::string(nombre);
}

}  // namespace tarvel
