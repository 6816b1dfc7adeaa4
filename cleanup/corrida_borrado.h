#pragma once
// The deletion run as the windows start it: the core's BorrarSeleccionados with the options of
// BacUp and ParaBorrar, its progress and results shown on them, and the folder window Carpeta
// when the run needs a backup folder.

#include "mainwin/form1.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

// Runs once; a run asked for while one is under way (it waits for Carpeta, say) or while an
// analysis runs starts nothing. Every window may be closed while the run waits: it then ends as the
// core ends a run whose folder window was closed.
void CorrerBorrado(RegistroVentanas& registro, Form1& form);

bool BorradoEnCurso();

}  // namespace tarvel
