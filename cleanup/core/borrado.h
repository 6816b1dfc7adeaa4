#pragma once
// The deletion run of the options window BacUp, started by the review window's cmdHecho:
// deletes the marked files of the review list, directly or after a copy into a new backup
// folder with a log, and on request every side file of the inventory List1.

#include <string>
#include <vector>

#include "cleanup/core/log_borrados.h"
#include "cleanup/core/ventanas_borrado.h"
#include "engine/estado.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct OpcionesBorrado {
    // BacUp
    bool CheckBorraAsociados = false;
    bool CheckBorrar = false;
    bool CheckBackup = false;
    bool CheckRuta = false;  // the run sets it when the default backup folder exists
    // ParaBorrar: the dry run
    bool CheckBorrado = false;
};

struct ContextoBorrado {
    Estado& estado;  // revisionBorrar and revisionMarcas, List1, DirVip
    SistemaArchivos& fs;
    VentanasBorrado& ventanas;
    OpcionesBorrado& opciones;
    std::string& ruta;  // BacUp.ruta: the backup folder, left set after the run
    Reloj reloj = AhoraLocal;
};

// A file that was marked for deletion and is still where it was, and why.
struct ArchivoConservado {
    std::string ruta;
    std::string motivo;
};

// The files of the review list that were to go and stayed (a copy or a deletion failed).
// The run works on the lists as they stand when it starts.
std::vector<ArchivoConservado> BorrarSeleccionados(ContextoBorrado& c);

// Deletes every file of List1 that is not audio: the peak, cache and cue files that the
// workstation rebuilds. Nothing in a dry run.
void BorrarAsociados(ContextoBorrado& c);

}  // namespace tarvel
