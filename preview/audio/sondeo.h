#pragma once
// What a file holds, told from its first bytes before any pipeline sees it, and the elements
// that take it to raw sound. Internal to the GStreamer engine.

#include <cstdint>
#include <optional>
#include <string>

namespace tarvel::motor {

// Whether GStreamer has an element of that name.
bool existe(const char* elemento);

// Where the sound begins by the file's own header, for the formats whose header says so;
// nothing when the header does not tell (or lies beyond what was read). A file that ends
// there holds no sound: the pipeline would wait on it, or end without a word.
std::optional<std::uint64_t> inicioSonido(const std::string& cabecera);

struct Sondeo {
    std::string error;     // why the file cannot play; empty when it can
    std::string cadena;    // the elements that decode it, as a pipeline description
    std::uintmax_t bytes;  // the file's size
};

// Looks at the file without ever waiting on it (a fifo opens at once, and is no file to
// play), then tells its format from its first bytes. May block on a drive that does not
// answer: never call it on the windows' thread.
Sondeo sondear(const std::string& ruta);

}  // namespace tarvel::motor
