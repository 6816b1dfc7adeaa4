#pragma once
// What an analysis' lists rest on: the project files of the folders it looked into. A
// project saved, added or removed since then may use a file that list 4 offers.

#include "engine/instantanea.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

// True when every folder of `vista` still holds the same project files, each with the same
// size and time of change, and no new subfolder holds a project; false when anything
// changed, appeared, vanished or cannot be read.
bool ProyectosSinCambios(SistemaArchivos& fs, const Instantanea& vista);

}  // namespace tarvel
