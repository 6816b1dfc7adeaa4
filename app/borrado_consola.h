#pragma once
// tarvel-scan --borrar: the review window's deletion run, started on the analysis just made
// without a person to look at the review. It deletes the files the review starts marked (none
// under a project that could not be read, none after an analysis that did not end), with the
// same backup folder and log, the same checks and the same closing messages as the window.

#include <optional>
#include <ostream>
#include <string>

#include "cleanup/core/log_borrados.h"
#include "engine/analisis.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct PedidoBorrado {
    std::optional<std::string> copia;  // --copia: the new backup folder, a drive-letter path
    bool sinCopia = false;             // --sin-copia
    bool simular = false;              // --simular
    bool asociados = false;            // --asociados: "Borrar todos los asociados"
    bool si = false;                   // --si: the answer to the question of a run without backup
};

// Exit codes of a deletion, beside the scan's own (0 done, 1 project refused, 2 arguments,
// 3 output not written).
inline constexpr int kSalidaConservados = 4;  // some files of list 4 are still there
inline constexpr int kSalidaRechazado = 5;    // the run refused to start: nothing deleted

// Why `carpeta` cannot become the backup folder (something of that name exists, or the folder
// it would go into does not); empty when it can.
std::string ProblemaCarpetaCopia(SistemaArchivos& fs, const std::string& carpeta);

// Runs the deletion on the analysis `estado` holds: the closing messages go to `salida`, the
// question and why files stayed to `errores`, in UTF-8. Returns the exit code.
int BorrarSinVentana(const Analisis& estado, SistemaArchivos& fs, const PedidoBorrado& pedido,
                     std::ostream& salida, std::ostream& errores, Reloj reloj = AhoraLocal);

}  // namespace tarvel
