#pragma once
// The one conversion between the engine's texts (Windows-1252 byte strings, as the projects
// and the deletion log store them) and the texts the windows show.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// Every byte maps to one character, so nothing is lost on the way to the screen.
QString aQString(std::string_view cp1252);

// Nothing when the text holds a character Windows-1252 cannot store (a name typed by the
// user, say): a path must never be turned silently into a different one.
std::optional<std::string> deQString(const QString& texto);

// A window's text in the chosen language: `fuente` is the Spanish, in Windows-1252 like every
// text of the program, and the context names the window (tools/textos.py reads both, so both
// must be literals).
QString Tr(const char* contexto, const char* fuente);

}  // namespace tarvel
