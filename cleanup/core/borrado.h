#pragma once
// The deletion run: deletes the marked files of a plan's review lines, directly or after a
// copy into a new backup folder with a log, and on request every side file of the plan's
// inventory. It tells the windows (or tarvel-scan) what to show as it goes and returns what
// it did.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/core/log_borrados.h"
#include "cleanup/core/plan_borrado.h"
#include "cleanup/core/ventanas_borrado.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct ContextoBorrado {
    SistemaArchivos& fs;  // resolves through the map of the plan's lines
    VentanasBorrado& ventanas;
    Reloj reloj = AhoraLocal;
};

// A file that was to go (marked, or a side file) and is still where it was, and why.
struct ArchivoConservado {
    std::string ruta;
    std::string motivo;
};

// A question only a person can answer. A run stops at it before it touches any file; the plan
// is then run again with the answer in its `respuestas`.
struct PreguntaBorrado {
    enum class Tipo {
        carpeta,  // the backup folder: the folder window asks for it
        sinCopia  // a yes/no question before deleting without a backup; no by default
    };
    Tipo tipo = Tipo::carpeta;
    std::string texto;  // the yes/no question
};

// What a run did, for the windows to show.
struct ResultadoBorrado {
    // The run stopped to ask this, having done nothing but show why; none when it ran.
    std::optional<PreguntaBorrado> pregunta;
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
    // The backup folder the run fixed, made or not; empty when the folder window was closed.
    // Nothing when the run fixed none: the last run's stays.
    std::optional<std::string> carpetaFijada;
    // Whether the next run is to have the person choose the folder: the plan's option, turned
    // on when the default folder was found to exist.
    bool elegirCarpeta = false;
    // The review's caption as the run left it, when it wrote one.
    std::optional<std::string> rotuloRevision;
};

// Runs `plan`: deletes the marked files of its lines and no other listed file. It holds its
// own plan, so a change to the review while it yields does not reach it. Nothing is deleted,
// side files included, until the projects are found as the analysis saw them and the backup
// folder is fixed and its log made, or the question of a run without backup is answered yes;
// a dry run writes nothing at all. A question the plan holds no answer to stops the run before
// any of that, with the question in the result.
ResultadoBorrado BorrarSegunPlan(ContextoBorrado& c, PlanBorrado plan);

// Runs `plan` where every answer comes at once (tarvel-scan, tests): each question the run
// stops at goes to `responder`, which puts its answer into the plan's answers, and the plan
// runs again.
using Respondedor = std::function<void(const PreguntaBorrado&, RespuestasBorrado&)>;
ResultadoBorrado BorrarRespondiendo(ContextoBorrado& c, PlanBorrado plan,
                                    const Respondedor& responder);

// The side files of an analysis' inventory that are on the disk: every file that is not audio
// (peak, cache and cue files the workstation rebuilds), and what they take.
struct Asociados {
    Lista archivos;
    std::vector<std::uint64_t> tamanos;  // each file's, in the order of `archivos`
    std::uint64_t bytes = 0;
};
Asociados BuscarAsociados(SistemaArchivos& fs, const Lista& inventario);

// The message for the files a run left: why it stopped, how many stayed, the first few by name
// with their reason. Empty when the run went to its end and none stayed.
std::string TextoConservados(const ResultadoBorrado& r);

}  // namespace tarvel
