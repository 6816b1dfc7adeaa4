#pragma once
// The deletion run as the windows start it: a plan of the review's lines, the analysis and
// the options they give, run by the core with its progress shown on BacUp and ParaBorrar and
// the folder window Carpeta when the run needs a backup folder; then its outcome applied to
// the windows.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cleanup/core/borrado.h"
#include "mainwin/form1_interfaz.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

using AlTerminarBorrado = std::function<void(const ResultadoBorrado&)>;

// Starts a run; a run asked for while one is under way (it waits for Carpeta, say) or while an
// analysis runs starts nothing: false. The run asks the person what it needs (the backup folder
// in Carpeta, the question before deleting without a backup) without waiting for the answer;
// every window may be closed meanwhile: it then ends as the core ends a run whose folder window
// was closed. It deletes the marked files of `lineas`, the review's lines as they stood when the
// run was asked for, and no other listed file, on a plan made of them, the analysis and
// `opciones`. The files are worked on by a thread of its own while the windows go on painting
// and the person's input is dropped; `alTerminar` receives what the run did, on the window
// thread, once it ends; the run is under way until that returns.
bool CorrerBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                   const OpcionesBorrado& opciones, LineasRevision lineas,
                   AlTerminarBorrado alTerminar);
// What a run did, on the windows: the folder it used (`carpetaAnterior`, the last run's, when
// it fixed none), remembered for the next run and for "Recuperar"; its deleted files out of the
// lists; the files it kept, in a message.
void AplicarBorrado(RegistroVentanas& registro, InterfazPrincipal& form,
                    const ResultadoBorrado& resultado, std::string carpetaAnterior);

bool BorradoEnCurso();

// Makes the file system each run works on, from the drive map of the review's lines: the
// native one unless one is installed here (a test's, that fails or waits where it is told to).
// Called on the window thread; what it makes is used by the run's thread alone.
using FabricaArchivosBorrado =
    std::function<std::unique_ptr<SistemaArchivos>(const MapaUnidades& mapa)>;
void InstalarArchivosBorrado(FabricaArchivosBorrado fabrica);

}  // namespace tarvel
