#pragma once
// The project index an open or a drop of the main window works with: in the user's cache
// folder, over the drive letters chosen in "Unidades del índice" (every letter but the
// system's while none were chosen).

#include <memory>

#include "engine/indice_proyectos.h"

namespace tarvel {

// Points `indice` at the cache folder and the roots chosen now. What the last analysis found
// stays in it: the review still rests on that analysis until another one replaces it, also
// when the next open is refused. Nothing in a build without the index.
void ElegirIndice(std::shared_ptr<IndiceProyectos>& indice, const MapaUnidades& mapa);

}  // namespace tarvel
