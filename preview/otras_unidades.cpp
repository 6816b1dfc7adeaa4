/*
 * Lists the drive roots worth trying from the drive map, then tries the same path under each root
 * in order and returns the first that exists.
 */
#include "preview/otras_unidades.h"

namespace tarvel {

std::vector<std::string> RaicesCandidatas(const MapaUnidades& mapa) {
    std::vector<std::string> raices;
    for (char letra = 'C'; letra <= 'V'; ++letra) {
        switch (mapa.tipo(letra)) {
            case TipoUnidad::extraible:
            case TipoUnidad::fija:
            case TipoUnidad::remota:
            case TipoUnidad::ramdisk:
                raices.push_back(std::string(1, letra) + ":\\");
                break;
            case TipoUnidad::optica:
            case TipoUnidad::ninguna:
                break;
        }
    }
    return raices;
}

std::optional<std::string> BuscarEnOtrasUnidades(SistemaArchivosNativo& fs, std::string_view ruta) {
    // The first three characters are taken as the drive part ("D:\"). A shorter path leaves an
    // empty rest, so the bare root itself is tested.
    const std::string_view resto = ruta.substr(std::min<std::size_t>(3, ruta.size()));
    for (const std::string& raiz : RaicesCandidatas(fs.mapa())) {
        std::string p = raiz;
        p += resto;
        if (fs.existeArchivo(p)) return p;
    }
    return std::nullopt;
}

}  // namespace tarvel
