#include "engine/normalizar_ruta.h"

#include <algorithm>

#include "engine/unidades.h"

namespace tarvel {

namespace {

// Most paths a project names are written as Windows would open them: one look at each
// character tells, and such a path is taken whole. Past "X:\", no "/", no name that is empty
// or ends in a dot or a space (which also catches "." and ".."), no "\" at the end.
bool yaNormal(std::string_view ruta) {
    if (ruta[2] != '\\') return false;
    char antes = '\\';
    for (std::size_t i = 3; i < ruta.size(); ++i) {
        const char c = ruta[i];
        if (c == '/') return false;
        if (c == '\\' && (antes == '\\' || antes == '.' || antes == ' ')) return false;
        antes = c;
    }
    return antes != '\\' && antes != '.' && antes != ' ';
}

}  // namespace

std::string NormalizarRuta(std::string_view ruta) {
    std::string normal;
    normal.reserve(ruta.size());
    NormalizarRuta(ruta, normal);
    return normal;
}

void NormalizarRuta(std::string_view ruta, std::string& normal) {
    const char letra = letraDe(ruta);
    if (!letra || ruta.size() < 3 || (ruta[2] != '\\' && ruta[2] != '/')) {
        normal.assign(ruta);
        return;
    }
    constexpr std::size_t kRaiz = 3;  // "D:\"
    if (yaNormal(ruta)) {
        normal.assign(ruta);
        normal[0] = letra;
        return;
    }
    normal.assign({letra, ':', '\\'});
    // One pass over the characters: this runs for every file of an archive.
    const auto separador = [](char c) { return c == '\\' || c == '/'; };
    std::size_t i = kRaiz;
    while (i < ruta.size()) {
        const std::size_t inicio = i;
        while (i < ruta.size() && !separador(ruta[i])) ++i;
        std::string_view nombre = ruta.substr(inicio, i - inicio);
        ++i;  // past the separator
        if (nombre == ".") continue;
        if (nombre == "..") {
            // Back to the separator before the last name; at the root, it stays there.
            normal.resize(std::max(kRaiz, normal.find_last_of('\\')));
            continue;
        }
        while (!nombre.empty() && (nombre.back() == '.' || nombre.back() == ' ')) {
            nombre.remove_suffix(1);
        }
        if (nombre.empty()) continue;
        if (normal.size() > kRaiz) normal += '\\';
        normal += nombre;
    }
}

}  // namespace tarvel
