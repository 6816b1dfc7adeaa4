#include "engine/proyectos_vistos.h"

#include "engine/descubrimiento.h"

namespace tarvel {

bool ProyectosSinCambios(SistemaArchivos& fs, const Instantanea& vista) {
    for (const CarpetaVista& carpeta : vista) {
        const auto entradas = fs.listar(carpeta.carpeta);
        if (!entradas) return false;
        std::size_t i = 0;
        for (const Entrada& en : *entradas) {
            if (en.carpeta || !TerminaEnVip(en.nombre)) continue;
            if (i >= carpeta.proyectos.size() ||
                carpeta.proyectos[i] != ProyectoVisto{en.nombre, en.tamano, en.modificado}) {
                return false;
            }
            ++i;
        }
        if (i != carpeta.proyectos.size()) return false;
    }
    return true;
}

}  // namespace tarvel
