#include "engine/tipos_archivo.h"

#include "engine/plegado.h"

namespace tarvel {
namespace {

// Asked for every file of an archive: no allocation, no library search per character.
template <std::size_t N>
bool esUnaDe(std::string_view extension, const std::array<std::string_view, N>& lista) {
    for (const std::string_view e : lista) {
        if (igualesSinCaso(extension, e)) return true;
    }
    return false;
}

}  // namespace

bool EsExtensionAudio(std::string_view extension) {
    return esUnaDe(extension, kExtensionesAudio);
}

TipoArchivo TipoDe(std::string_view ruta) {
    // The extension: after the last dot of the last name.
    std::size_t i = ruta.size();
    while (i > 0 && ruta[i - 1] != '.' && ruta[i - 1] != '\\' && ruta[i - 1] != '/') --i;
    if (i == 0 || ruta[i - 1] != '.') return TipoArchivo::otro;
    const std::string_view extension = ruta.substr(i);
    if (esUnaDe(extension, kExtensionesAudio)) return TipoArchivo::audio;
    if (esUnaDe(extension, kExtensionesLaterales)) return TipoArchivo::lateral;
    if (igualesSinCaso(extension, "vip")) return TipoArchivo::proyecto;
    return TipoArchivo::otro;
}

}  // namespace tarvel
