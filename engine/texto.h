#pragma once
// Texts inside the engine are Windows-1252 byte strings, as the projects and the deletion log
// store them. These helpers convert at the edges: native names (UTF-8) and the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// Every Windows-1252 byte maps to one character; the five bytes the code page leaves
// undefined map to the C1 control of the same value, so no byte is lost.
std::string cp1252AUtf8(std::string_view cp1252);

// Nothing when the text is not valid UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> utf8ACp1252(std::string_view utf8);

// The byte of one character; nothing when Windows-1252 cannot store it.
std::optional<char> CaracterCp1252(char32_t c);

// Lower-cases ASCII letters only, as the extension tests do.
std::string minusculas(std::string_view texto);

// A size as the person reads it: "512 bytes", "1,5 KB", "340,0 MB", "1,2 GB" (steps of 1024,
// one decimal after a comma in every language; the units in the person's).
std::string TextoTamano(std::uint64_t bytes);

}  // namespace tarvel
