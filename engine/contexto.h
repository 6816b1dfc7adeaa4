#pragma once
// What every engine routine works on: the main window's state, the file system and the screen.

#include "engine/estado.h"
#include "engine/pantalla.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct Contexto {
    Estado& estado;
    SistemaArchivos& fs;
    Pantalla& pantalla;
};

}  // namespace tarvel
