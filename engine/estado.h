#pragma once
// The analysis state that the main window owns and the engine, the deletion run and the
// windows share. Texts are Windows-1252 byte strings.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

using Lista = std::vector<std::string>;

// A caption: its text and whether it is shown.
struct Rotulo {
    std::string texto;
    bool visible = false;
};

struct Estado {
    // Shared state of the main window.
    std::string Path, DirVip, DragVip, NombreVip;
    bool Decoding = false;
    bool Cancelado = false;
    // Counters are wide: an archive may hold far more than 32,767 lines.
    std::int64_t nArchivos = 0;
    std::int64_t nNoUtilizados = 0;
    // The project reader's positions (1-based), kept from one read to the next.
    std::int64_t InicioDatos = 0;
    std::int64_t FinDatos = 0;

    // Check boxes "Incluir subcarpetas" and "Incluir Vip_BAK".
    bool CheckSubPath = false;
    bool CheckBAK = false;

    // The four numbered lists and the hidden inventory.
    Lista ListVip;         // 1
    Lista ListUtilizados;  // 2
    Lista ListProyectos;   // 3
    Lista ListBorrar;      // 4
    Lista List1;

    // The lost-files window's list and the review window's lists, filled by the analysis.
    Lista ListPerdidos;
    Lista revisionBorrar;         // ParaBorrar.ListBorrar
    std::vector<bool> revisionMarcas;  // ParaBorrar.ListStatus: set means "delete"

    // Captions the analysis writes.
    Rotulo LabelCheck[2], LabelCount[2], LabelAdd[2], LabelErase[2];
    Rotulo TextEncontrados;
    std::string revisionLabelErase;  // ParaBorrar.LabelErase
};

}  // namespace tarvel
