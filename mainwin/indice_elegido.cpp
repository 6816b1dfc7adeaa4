#include "mainwin/indice_elegido.h"

#include "shell/ajustes.h"

namespace tarvel {

std::shared_ptr<IndiceProyectos> IndiceElegido(const MapaUnidades& mapa) {
    if (!AlmacenIndiceCompilado()) return nullptr;
    auto indice = std::make_shared<IndiceProyectos>();
    indice->archivo = ArchivoIndice(CarpetaCacheTarvel());
    indice->raices = RaicesIndice().value_or(RaicesPorDefecto(mapa));
    return indice;
}

}  // namespace tarvel
