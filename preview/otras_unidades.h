#pragma once
// Where a file that has left its drive may be now: the same path under another drive letter.
// The drives searched are C: to V: whose kind is removable, fixed, remote or RAM disk, in
// alphabetical order; optical drives are skipped, and so are A:, B: and W: to Z:.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sistema_archivos_nativo.h"

namespace tarvel {

// "C:\", "E:\", ... in the order they are tried.
std::vector<std::string> RaicesCandidatas(const MapaUnidades& mapa);

// The first root + (`ruta` without its first three characters) that exists as a plain file;
// nothing when none does.
std::optional<std::string> BuscarEnOtrasUnidades(SistemaArchivosNativo& fs, std::string_view ruta);

}  // namespace tarvel
