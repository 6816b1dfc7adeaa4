#pragma once
// The deletion run as the windows start it: the core's BorrarSeleccionados with the options
// they give, its progress shown on BacUp and ParaBorrar, and the folder window Carpeta when
// the run needs a backup folder; then its outcome applied to the windows.

#include <optional>
#include <string>

#include "cleanup/core/borrado.h"
#include "mainwin/form1_interfaz.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

// Runs once; a run asked for while one is under way (it waits for Carpeta, say) or while an
// analysis runs starts nothing. Every window may be closed while the run waits: it then ends as the
// core ends a run whose folder window was closed.
// It deletes the marked files of `lineas`, the review's lines as they stood when the run was
// asked for, and no other listed file. `ruta` is the backup folder of the last run, and of
// this one afterwards; the run may set opciones.CheckRuta. Nothing when no run started.
std::optional<ResultadoBorrado> CorrerBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                                              OpcionesBorrado& opciones, LineasRevision lineas,
                                              std::string& ruta);
// What a run did, on the windows: the folder it used, remembered for the next run and for
// "Recuperar"; its deleted files out of the lists; the files it kept, in a message.
void AplicarBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                    const ResultadoBorrado& resultado, const OpcionesBorrado& opciones,
                    const std::string& ruta);

bool BorradoEnCurso();

}  // namespace tarvel
