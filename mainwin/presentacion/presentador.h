#pragma once
// Turns the steps a workflow reports into the captions it leads to, in the person's language.
// The analysis is read for what the steps do not carry (the folder analysed).

#include <cstdint>
#include <string>

#include "engine/analisis.h"
#include "engine/pantalla.h"
#include "mainwin/presentacion/vista_analisis.h"

namespace tarvel {

void Presentar(const Paso& paso, const Analisis& e, VistaAnalisis& vista);

// The lost-files window's count.
std::string TextoEncontrados(std::int64_t perdidos);

}  // namespace tarvel
