#pragma once
// The project index an open or a drop of the main window works with: in the user's cache
// folder, over the drive letters chosen in "Unidades del índice" (every letter but the
// system's while none were chosen).

#include <memory>

#include "engine/indice_proyectos.h"

namespace tarvel {

// Nothing in a build without the index.
std::shared_ptr<IndiceProyectos> IndiceElegido(const MapaUnidades& mapa);

}  // namespace tarvel
