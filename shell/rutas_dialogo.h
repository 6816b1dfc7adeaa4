#pragma once
// Paths between the file dialogs, which speak the system's native paths, and the program,
// which speaks drive-letter paths through the drive map.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sistema_archivos_nativo.h"

namespace tarvel {

// The drive-letter path of a native path (a dialog's answer, a dropped file); nothing when
// no drive letter leads to it.
std::optional<std::string> RutaDos(const SistemaArchivosNativo& fs, const QString& nativa);
// The native folder a dialog opens in for a drive-letter folder; empty when it cannot be found.
QString CarpetaDeDialogo(SistemaArchivosNativo& fs, std::string_view carpetaDos);
// What the windows say about a native path that no drive letter reaches.
QString AvisoSinUnidad(const QString& nativa);

}  // namespace tarvel
