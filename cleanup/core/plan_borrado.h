#pragma once
// What a deletion run is asked to do, as a value: the review's lines and marks, what the
// analysis they came from knows (the inventory, the project folder, the projects it saw and
// the maps it saw them through, the project index) and the person's options. The run reads
// nothing else, so a change to the review or a new analysis after the plan was made does not
// reach a run under way.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/instantanea.h"
#include "engine/lista.h"
#include "engine/unidades.h"

namespace tarvel {

struct IndiceProyectos;

// The options window's check boxes and the review's dry run.
struct OpcionesBorrado {
    bool borrarAsociados = false;  // "Borrar todos los asociados": every side file goes
    bool borrarMarcados = false;   // "Borrar lista 4": the marked lines go
    bool copia = false;            // into a new backup folder with its log, before each goes
    // The person chooses the backup folder; the run turns it on when the default one exists.
    bool elegirCarpeta = false;
    bool simular = false;  // a dry run: counts, writes nothing
};

// The review's lines, each beside its deletion mark: what a run is asked to delete. A line
// without a mark is kept.
struct LineasRevision {
    Lista archivos;
    std::vector<bool> marcas;
};

// The person's answers to the questions a run of the plan stopped at, asked before it touched
// any file.
struct RespuestasBorrado {
    // The backup folder chosen in the folder window (drive root and name, such as D:\Copia2);
    // empty when the window was closed without a choice.
    std::optional<std::string> carpeta;
    // The answer to the question before deleting without a backup: true for yes.
    std::optional<bool> sinCopia;
};

struct PlanBorrado {
    LineasRevision lineas;
    // The drive map the lines were made through; the run's file system resolves through it.
    std::shared_ptr<const MapaUnidades> mapaLineas;
    // The inventory of the analysis: the side files are taken from it.
    Lista inventario;
    // The folder of the analysed projects: the default backup folder is on its drive.
    std::string carpetaProyectos;
    // The projects the analysis saw, and the map it saw them through.
    Instantanea proyectosVistos;
    std::shared_ptr<const MapaUnidades> mapaVistos;
    // The project index as the analysis left it; none when the analysis used none. Its own
    // copy: the next analysis refills the one it came from.
    std::shared_ptr<const IndiceProyectos> indice;
    OpcionesBorrado opciones;
    RespuestasBorrado respuestas;
};

}  // namespace tarvel
