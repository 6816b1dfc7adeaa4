#pragma once
// List 2 (Analisis::referenciasUsadas): the audio paths of every project of list 3, one header line
// per project read, each path once.

#include "engine/contexto.h"

namespace tarvel {

// Clears list 2, reads the projects of list 3 into it and shows it with its captions.
void LlenarListUtilizados(Contexto& c);

// Reads the projects (skipping "_BAK" lines unless Analisis::bak), removes repeated paths unless
// the reading was cancelled, and reports what it counted as a step.
void DescodificarProyectos(Contexto& c);

}  // namespace tarvel
