/*
 * Sets up the project index from the current settings, or drops it when AlmacenIndiceCompilado
 * reports false.
 */
#include "mainwin/indice_elegido.h"

#include "shell/ajustes.h"

namespace tarvel {

void ElegirIndice(std::shared_ptr<IndiceProyectos>& indice, const MapaUnidades& mapa) {
    if (!AlmacenIndiceCompilado()) {
        indice.reset();
        return;
    }
    // Created only when absent. An existing index keeps its contents, and only its file and roots
    // change.
    if (!indice) indice = std::make_shared<IndiceProyectos>();
    indice->archivo = ArchivoIndice(CarpetaCacheTarvel());
    // The default roots for the map apply only while no roots are saved.
    indice->raices = RaicesIndice().value_or(RaicesPorDefecto(mapa));
}

}  // namespace tarvel
