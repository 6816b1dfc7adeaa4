#pragma once
// What the review window and the recovery window ask of the options window BacUp, without its
// controls: the deletion run it starts, and where the last run put its backup.

#include <string>

#include "cleanup/core/borrado.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

class InterfazOpciones {
public:
    virtual ~InterfazOpciones() = default;

    // The deletion run with the options of this window over the review's `lineas`, a dry run
    // when `simulado`. It waits, yielding, while the person chooses a backup folder, and
    // copes with any window being closed meanwhile, this one included.
    virtual void BorrarSeleccionados(LineasRevision lineas, bool simulado) = 0;
    // The backup folder of the last run, without a trailing "\"; empty before any.
    virtual const std::string& CarpetaCopia() const = 0;
    // Whether a run is to delete the side files too.
    virtual bool BorraAsociados() const = 0;
};

// The options window, loaded first if it is not loaded.
InterfazOpciones& CargarOpciones(RegistroVentanas& registro);
// The options window, or nullptr while it is not loaded.
InterfazOpciones* BuscarOpciones(RegistroVentanas& registro);

}  // namespace tarvel
