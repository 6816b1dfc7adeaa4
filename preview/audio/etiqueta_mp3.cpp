/*
 * The tag is found as the first "tag" in a lowercased copy of the file's tail window. Its five
 * fields are then cut from the original bytes at fixed offsets (30, 30, 30, 4 and 30 bytes).
 */
#include "preview/audio/etiqueta_mp3.h"

#include <algorithm>

#include "engine/sistema_archivos.h"
#include "engine/texto.h"

namespace tarvel {
namespace {

// `ancho` bytes from `desde`, padded with spaces where the window runs out.
std::string campo(std::string_view ventana, std::size_t desde, std::size_t ancho) {
    // A field that starts past the window's end comes back as all spaces; one that starts inside
    // it but runs out is padded.
    std::string texto(desde < ventana.size() ? ventana.substr(desde, ancho) : std::string_view{});
    texto.resize(ancho, ' ');
    return texto;
}

}  // namespace

EtiquetaMp3 etiquetaDesdeVentana(std::string_view ventana) {
    EtiquetaMp3 etiqueta;
    const auto marca = minusculas(ventana).find("tag");
    if (marca == std::string::npos) return etiqueta;
    etiqueta.titulo = campo(ventana, marca + 3, 30);
    etiqueta.artista = campo(ventana, marca + 33, 30);
    etiqueta.album = campo(ventana, marca + 63, 30);
    etiqueta.ano = campo(ventana, marca + 93, 4);
    etiqueta.comentario = campo(ventana, marca + 97, 30);
    return etiqueta;
}

EtiquetaMp3 LeerTagMp3(SistemaArchivos& fs, std::string_view ruta) {
    if (!fs.existeArchivo(ruta)) return {};
    const auto largo = fs.longitud(ruta);
    std::optional<std::string> ventana;
    // A length that is unknown, or 256 bytes or less, leaves ventana empty, which is reported as
    // errorEnFichero.
    if (largo && *largo >= kInicioVentanaTag) {
        // For a 1000-byte file this reads bytes 743 to 997.
        ventana = fs.leer(ruta, *largo - kInicioVentanaTag, kVentanaTag);
    }
    if (!ventana) {
        EtiquetaMp3 fallo;
        fallo.errorEnFichero = true;
        return fallo;
    }
    return etiquetaDesdeVentana(*ventana);
}

std::string UnSpace(std::string_view texto) {
    // Both spaces and NULs are trimmed, so an all-padding field gives an empty string.
    const auto fin = texto.find_last_not_of(std::string_view(" \0", 2));
    return std::string(fin == std::string_view::npos ? std::string_view{}
                                                     : texto.substr(0, fin + 1));
}

}  // namespace tarvel
