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

// The review's lines, each beside its deletion mark: what a run is asked to delete. A line
// without a mark is kept.
struct LineasRevision {
    Lista archivos;
    std::vector<bool> marcas;
};

struct ContextoBorrado {
    Estado& estado;  // List1, DirVip, the projects seen, the review's caption
    SistemaArchivos& fs;
    VentanasBorrado& ventanas;
    OpcionesBorrado& opciones;
    std::string& ruta;  // BacUp.ruta: the backup folder, left set after the run
    Reloj reloj = AhoraLocal;
};

// A file that was to go (marked, or a side file) and is still where it was, and why.
struct ArchivoConservado {
    std::string ruta;
    std::string motivo;
};

// What a run did, for the windows to show.
struct ResultadoBorrado {
    // The files that were to go and stayed: a copy, a log line or a deletion failed, or the
    // run stopped before them.
    std::vector<ArchivoConservado> conservados;
    // Why the run stopped before its end (a backup folder or log it could not make or
    // write); empty when it went to its end.
    std::string motivo;
    // Every file the run deleted: marked files and side files.
    Lista borrados;
    // A dry run: the files it would have deleted, side files included, and their size.
    std::int64_t simulados = 0;
    std::uint64_t bytesSimulados = 0;
    // The backup folder the run made; empty when it made none.
    std::string carpetaCopia;
};

// The run deletes the marked files of `lineas` and no other listed file; it keeps its own copy,
// so a change to the review while it yields does not reach it. Nothing is deleted, side files
// included, until the backup folder is fixed and its log made, or the question of a run
// without backup is answered yes; a dry run writes nothing at all.
ResultadoBorrado BorrarSeleccionados(ContextoBorrado& c, LineasRevision lineas);

// The review's lines and marks as the shared state holds them now.
LineasRevision LineasDeRevision(const Estado& e);

// The side files of the inventory List1 that are on the disk: every file that is not audio
// (peak, cache and cue files the workstation rebuilds), and what they take.
struct Asociados {
    Lista archivos;
    std::uint64_t bytes = 0;
};
Asociados BuscarAsociados(SistemaArchivos& fs, const Lista& inventario);

// The message for the files a run left: why it stopped, how many stayed, the first few by name
// with their reason. Empty when the run went to its end and none stayed.
std::string TextoConservados(const ResultadoBorrado& r);

// The files a run deleted leave list 4, the inventory List1 and the review (with their
// marks); list 4's caption and the review's count again.
void QuitarBorrados(Estado& e, const Lista& borrados);

}  // namespace tarvel
