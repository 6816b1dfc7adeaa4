#pragma once
// Saving the lost-files list to a file the person chose.

#include <string_view>
#include <system_error>

#include "engine/lista.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

// Writes the lines of `perdidos`, each ended by CR LF, to `ruta` (a drive-letter path),
// replacing a file there in one step. An empty path (a cancelled dialog) writes nothing.
std::error_code SalvarLog(SistemaArchivos& fs, std::string_view ruta, const Lista& perdidos);

}  // namespace tarvel
