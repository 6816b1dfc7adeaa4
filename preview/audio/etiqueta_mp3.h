#pragma once
// The ID3 version 1 tag of an MP3 file, found the way the program has always found it: the
// first "tag", in any letter case, in a 255-byte window that ends two bytes before the end
// of the file. Texts are the file's own bytes (Windows-1252).

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvel {

class SistemaArchivos;

struct EtiquetaMp3 {
    // Fixed widths, padded with spaces; NUL characters only when no tag was read.
    std::string titulo = std::string(30, '\0');
    std::string artista = std::string(30, '\0');
    std::string album = std::string(30, '\0');
    std::string ano = std::string(4, '\0');
    std::string comentario = std::string(30, '\0');
    // The file could not be read (among others: 256 bytes or less). The window says
    // "Error! en fichero"; the fields stay unfilled.
    bool errorEnFichero = false;
};

inline constexpr std::size_t kVentanaTag = 255;
// The window starts this many bytes before the end of the file.
inline constexpr std::size_t kInicioVentanaTag = 257;

// The tag cut from a window of the file's tail (as many bytes as the file gave, at most
// kVentanaTag). A window without "tag" gives the unfilled record.
EtiquetaMp3 etiquetaDesdeVentana(std::string_view ventana);

// `ruta` is a drive-letter path. A missing, hidden or folder path gives the unfilled record
// with no error.
EtiquetaMp3 LeerTagMp3(SistemaArchivos& fs, std::string_view ruta);

// The text without its trailing spaces and NUL characters.
std::string UnSpace(std::string_view texto);

}  // namespace tarvel
