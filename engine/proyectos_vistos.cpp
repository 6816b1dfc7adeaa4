/*
 * Checks whether the project files an analysis saw are still as they were. Each remembered folder
 * is listed again, and its project entries are compared, in listing order, one for one with the
 * remembered ones by name, size and change time. A subfolder that was not there before counts as a
 * change only if a project lies somewhere below it.
 */
#include "engine/proyectos_vistos.h"

#include <algorithm>

#include "engine/descubrimiento.h"

namespace tarvel {
namespace {

std::string dentro(const std::string& carpeta, const std::string& nombre) {
    // Avoids a doubled backslash when the folder is a root such as "D:\".
    return carpeta + (carpeta.ends_with('\\') ? "" : "\\") + nombre;
}

// A folder made since the analysis is no change unless a project lies somewhere in it (a
// backup folder of an earlier run holds none).
bool tieneProyectos(SistemaArchivos& fs, const std::string& carpeta) {
    const auto entradas = fs.listar(carpeta);
    // An unreadable folder counts as holding projects, so the caller sees a change.
    if (!entradas) return true;  // cannot tell
    for (const Entrada& en : *entradas) {
        if (en.carpeta ? tieneProyectos(fs, dentro(carpeta, en.nombre)) : TerminaEnVip(en.nombre)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ProyectosSinCambios(SistemaArchivos& fs, const Instantanea& vista) {
    for (const CarpetaVista& carpeta : vista) {
        const auto entradas = fs.listar(carpeta.carpeta);
        if (!entradas) return false;
        std::size_t i = 0;
        for (const Entrada& en : *entradas) {
            if (en.carpeta) {
                const auto& antes = carpeta.subcarpetas;
                if (std::find(antes.begin(), antes.end(), en.nombre) == antes.end() &&
                    tieneProyectos(fs, dentro(carpeta.carpeta, en.nombre))) {
                    return false;
                }
                continue;
            }
            if (!TerminaEnVip(en.nombre)) continue;
            // Position i in the remembered list must match, so the same files in another order
            // also count as a change.
            if (i >= carpeta.proyectos.size() ||
                carpeta.proyectos[i] != ProyectoVisto{en.nombre, en.tamano, en.modificado}) {
                return false;
            }
            ++i;
        }
        // Fewer projects now than before means one vanished.
        if (i != carpeta.proyectos.size()) return false;
    }
    return true;
}

}  // namespace tarvel
