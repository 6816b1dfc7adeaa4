#pragma once
// What every engine routine works on: the analysis, the file system, the screen, and the
// request to stop, which the engine honours between files.

#include <stop_token>

#include "engine/analisis.h"
#include "engine/pantalla.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct Contexto {
    Analisis& analisis;
    SistemaArchivos& fs;
    Pantalla& pantalla;
    std::stop_token parada = {};
};

}  // namespace tarvel
