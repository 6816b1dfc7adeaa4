/*
 * Thin wrappers that run every text through the engine's Windows-1252 conversions; Tr translates
 * first, then converts.
 */
#include "shell/texto_qt.h"

#include "engine/texto.h"
#include "engine/traduccion.h"

namespace tarvel {

QString aQString(std::string_view cp1252) {
    return QString::fromStdString(cp1252AUtf8(cp1252));
}

std::optional<std::string> deQString(const QString& texto) {
    return utf8ACp1252(texto.toStdString());
}

QString Tr(const char* contexto, const char* fuente) {
    return aQString(Traducir(contexto, fuente));
}

}  // namespace tarvel
