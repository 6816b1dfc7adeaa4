#pragma once
// Which file a path reaches on its disk, links followed: two names with the same identity are
// one file, whatever letter, case or spelling led to each.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/sistema_archivos.h"

namespace tarvel {

using Identidad = std::pair<std::uint64_t, std::uint64_t>;  // volume, index

struct HashIdentidad {
    std::size_t operator()(const Identidad& id) const {
        return std::hash<std::uint64_t>{}(id.first * 0x9E3779B97F4A7C15ull ^ id.second);
    }
};

// The file a path reaches, when it is a file and the file system can tell.
inline std::optional<Identidad> IdentidadDe(SistemaArchivos& fs, std::string_view ruta) {
    const auto en = fs.examinar(ruta);
    if (!en || en->carpeta || (en->volumen == 0 && en->indice == 0)) return std::nullopt;
    return Identidad{en->volumen, en->indice};
}

}  // namespace tarvel
