/*
 * Provides the helpers every file-system implementation shares, built on listar, examinar and
 * leer, plus the listing order and the wildcard match. longitud asks the file itself only when
 * examinar returned no details, and leerTodo reads that many bytes from offset 0. buscar resolves
 * an exact name with one examinar call, and a pattern with one listing filtered by coincide.
 */
#include "engine/sistema_archivos.h"

#include <algorithm>
#include <cstring>

namespace tarvel {

bool AntesPorNombre(const Entrada& a, const Entrada& b) {
    auto bajar = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    const auto& x = a.nombre;
    const auto& y = b.nombre;
    const std::size_t n = std::min(x.size(), y.size());
    // Names of one folder often share a long start ("Sesion3_Toma_1", "Sesion3_Toma_2"): equal
    // bytes are passed over eight at a time, and only where they differ is case looked at.
    std::size_t i = 0;
    while (i < n) {
        while (i + 8 <= n && std::memcmp(x.data() + i, y.data() + i, 8) == 0) i += 8;
        while (i < n && x[i] == y[i]) ++i;
        // The shorter name is a prefix of the other when case is ignored; the size test below then
        // puts it first. For example, "toma" comes before "Toma2".
        if (i == n) break;
        const int d = int(bajar(static_cast<unsigned char>(x[i]))) -
                      int(bajar(static_cast<unsigned char>(y[i])));
        if (d) return d < 0;
        ++i;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    // Same length and equal without case: bytes decide, so "ABC" sorts before "abc".
    return x < y;
}

bool coincide(std::string_view nombre, std::string_view patron) {
    auto bajar = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    // Iterative wildcard match with one backtrack point: linear for the patterns in use.
    std::size_t n = 0, p = 0, estrella = std::string_view::npos, marca = 0;
    while (n < nombre.size()) {
        if (p < patron.size() && (patron[p] == '?' || bajar(patron[p]) == bajar(nombre[n]))) {
            ++n, ++p;
        } else if (p < patron.size() && patron[p] == '*') {
            estrella = p++;
            marca = n;
        } else if (estrella != std::string_view::npos) {
            p = estrella + 1;
            n = ++marca;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == '*') ++p;
    // Trailing stars match the empty rest, so "abc" matches "abc*".
    return p == patron.size();
}

bool SistemaArchivos::existeArchivo(std::string_view ruta) {
    const auto e = examinar(ruta);
    return e && !e->carpeta && !e->oculto;
}

bool SistemaArchivos::esCarpeta(std::string_view ruta) {
    const auto e = examinar(ruta);
    return e && e->carpeta;
}

std::optional<std::uint64_t> SistemaArchivos::longitud(std::string_view ruta) {
    auto e = examinar(ruta);
    // examinar may answer from a listing without a size, so the file itself is asked.
    if (e && !e->detalles) e = examinarConDetalles(ruta);
    if (!e || e->carpeta) return std::nullopt;
    return e->tamano;
}

std::optional<std::string> SistemaArchivos::leerTodo(std::string_view ruta) {
    const auto largo = longitud(ruta);
    if (!largo) return std::nullopt;
    return leer(ruta, 0, static_cast<std::size_t>(*largo));
}

std::shared_ptr<const std::string> SistemaArchivos::leerCompartido(std::string_view ruta,
                                                                   std::uint64_t desde,
                                                                   std::size_t maximo) {
    auto leido = leer(ruta, desde, maximo);
    if (!leido) return nullptr;
    return std::make_shared<const std::string>(std::move(*leido));
}

std::vector<Entrada> SistemaArchivos::buscar(std::string_view patron, bool conCarpetas) {
    // A pattern with no backslash lists the folder given as an empty path.
    const auto corte = patron.rfind('\\');
    const std::string_view carpeta =
        corte == std::string_view::npos ? std::string_view{} : patron.substr(0, corte + 1);
    const std::string_view nombre =
        corte == std::string_view::npos ? patron : patron.substr(corte + 1);
    std::vector<Entrada> hallados;
    // A pattern ending in "\" names no entry and finds nothing.
    if (nombre.empty()) return hallados;
    if (nombre.find_first_of("*?") == std::string_view::npos) {
        // One exact name: no need to list a folder that may hold thousands of entries.
        auto e = examinar(patron);
        if (e && (conCarpetas || (!e->carpeta && !e->oculto))) hallados.push_back(std::move(*e));
        return hallados;
    }
    auto entradas = listar(carpeta);
    if (!entradas) return hallados;
    for (auto& e : *entradas) {
        const bool visible = conCarpetas || (!e.carpeta && !e.oculto);
        if (!visible || !coincide(e.nombre, nombre)) continue;
        // A listing may omit a folder's details, so each matching folder is examined again. The
        // listing's spelling of its name is kept, because examinar may resolve a component in
        // another letter case.
        if (e.carpeta && !e.detalles) {
            auto conDetalles = examinarConDetalles(std::string(carpeta) + e.nombre);
            // A folder that vanished or is no longer a folder is left out.
            if (!conDetalles || !conDetalles->carpeta) continue;  // gone or changed meanwhile
            conDetalles->nombre = std::move(e.nombre);
            e = std::move(*conDetalles);
        }
        hallados.push_back(std::move(e));
    }
    return hallados;
}

}  // namespace tarvel
