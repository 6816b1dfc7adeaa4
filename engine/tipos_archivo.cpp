#include "engine/tipos_archivo.h"

#include <algorithm>

#include "engine/texto.h"

namespace tarvel {
namespace {

template <std::size_t N>
bool esUnaDe(std::string_view extension, const std::array<std::string_view, N>& lista) {
    if (extension.size() > 4) return false;  // no ending of the lists is longer
    const std::string minuscula = minusculas(extension);
    return std::find(lista.begin(), lista.end(), minuscula) != lista.end();
}

}  // namespace

bool EsExtensionAudio(std::string_view extension) {
    return esUnaDe(extension, kExtensionesAudio);
}

TipoArchivo TipoDe(std::string_view ruta) {
    const auto corte = ruta.find_last_of("\\/");
    const std::string_view nombre = corte == std::string_view::npos ? ruta : ruta.substr(corte + 1);
    const auto punto = nombre.rfind('.');
    if (punto == std::string_view::npos) return TipoArchivo::otro;
    const std::string_view extension = nombre.substr(punto + 1);
    if (esUnaDe(extension, kExtensionesAudio)) return TipoArchivo::audio;
    if (esUnaDe(extension, kExtensionesLaterales)) return TipoArchivo::lateral;
    if (minusculas(extension) == "vip") return TipoArchivo::proyecto;
    return TipoArchivo::otro;
}

}  // namespace tarvel
