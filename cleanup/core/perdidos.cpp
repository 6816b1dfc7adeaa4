/*
 * Writes the lines, each ended by CR LF, in one call; an empty path returns no error.
 */
#include "cleanup/core/perdidos.h"

namespace tarvel {

std::error_code SalvarLog(SistemaArchivos& fs, std::string_view ruta, const Lista& perdidos) {
    if (ruta.empty()) return {};
    std::string texto;
    for (const auto& linea : perdidos) texto += linea + "\r\n";
    return fs.escribir(ruta, texto);
}

}  // namespace tarvel
