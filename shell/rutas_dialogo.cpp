/*
 * Translates paths both ways: a native path becomes bytes in Qt's file-name encoding, is
 * normalized and mapped through the drive map; a drive-letter folder is checked, then resolved.
 */
#include "shell/rutas_dialogo.h"

#include <QFile>
#include <filesystem>

#include "shell/texto_qt.h"

namespace tarvel {

std::optional<std::string> RutaDos(const SistemaArchivosNativo& fs, const QString& nativa) {
    const QByteArray bytes = QFile::encodeName(nativa);
    return fs.mapa().aDos(std::filesystem::path(bytes.toStdString()).lexically_normal());
}

QString CarpetaDeDialogo(SistemaArchivosNativo& fs, std::string_view carpetaDos) {
    std::string carpeta(carpetaDos);
    while (carpeta.size() > 3 && carpeta.back() == '\\') carpeta.pop_back();
    if (carpeta.empty() || !fs.esCarpeta(carpeta)) return {};
    const auto nativa = fs.resolver(carpeta);
    return nativa ? QFile::decodeName(nativa->c_str()) : QString();
}

QString AvisoSinUnidad(const QString& nativa) {
    return Tr("RutasDialogo", "Ninguna letra de unidad lleva a: %1").arg(nativa);
}

}  // namespace tarvel
