#include "engine/normalizar_ruta.h"

#include <algorithm>

#include "engine/unidades.h"

namespace tarvel {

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
