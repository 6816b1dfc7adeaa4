#include "engine/normalizar_ruta.h"

#include <algorithm>

#include "engine/unidades.h"

namespace tarvel {

std::string NormalizarRuta(std::string_view ruta) {
    const char letra = letraDe(ruta);
    if (!letra || ruta.size() < 3 || (ruta[2] != '\\' && ruta[2] != '/')) return std::string(ruta);
    constexpr std::size_t kRaiz = 3;  // "D:\"
    std::string normal;
    normal.reserve(ruta.size());
    normal = {letra, ':', '\\'};
    std::string_view resto = ruta.substr(kRaiz);
    while (!resto.empty()) {
        const auto corte = resto.find_first_of("\\/");
        std::string_view nombre = resto.substr(0, corte);
        resto = corte == std::string_view::npos ? std::string_view{} : resto.substr(corte + 1);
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
    return normal;
}

}  // namespace tarvel
