#pragma once
// The analysis state that the main window owns and the engine, the deletion run and the
// windows share. Texts are Windows-1252 byte strings.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/instantanea.h"
#include "engine/lista.h"
#include "engine/unidades.h"

namespace tarvel {

struct IndiceProyectos;

// A caption: its text and whether it is shown.
struct Rotulo {
    std::string texto;
    bool visible = false;
};

// The main window's controls that the workflows show and hide, as they stand after the
// window's load. The window mirrors them after each yield.
struct Visibilidad {
    bool ListVip = false;  // list 1
    bool ListUtilizados = false;
    bool ListProyectos = true;
    bool ListBorrar = false;
    std::array<bool, 4> TextNum1{true, true, true, true};  // the big digits over empty lists
    bool ListProyectosInfo = true;                         // the help text of list 3
    bool LabelAviso = false;  // the banner "Descodificando datos... esperar a que termine."
    bool XP_ProgressBar1 = false;
    bool cmdCancelar = false;
    bool cmdReset = false;
    bool cmdPerdidos = false;
    bool CommandBorrado = false;
    bool ShapeVol = false;  // the volume bar, with its label LabelVol
    bool ListPath = false;  // the path strip
    bool LabelD = false;    // "Tiempo descodificación", beside TimeDeco
};

struct Estado {
    // Shared state of the main window.
    std::string Path, DirVip, DragVip, NombreVip;
    bool Decoding = false;
    bool Cancelado = false;
    // Counters are wide: an archive may hold far more than 32,767 lines.
    std::int64_t nArchivos = 0;
    std::int64_t nNoUtilizados = 0;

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
    Lista revisionBorrar;              // ParaBorrar.ListBorrar
    std::vector<bool> revisionMarcas;  // ParaBorrar.ListStatus: set means "delete"

    // Captions the analysis writes.
    Rotulo LabelCheck[2], LabelCount[2], LabelAdd[2], LabelErase[2];
    Rotulo TextEncontrados;
    std::string revisionLabelErase;  // ParaBorrar.LabelErase

    Visibilidad visible;
    // The analysis clock: seconds in steps of 0.1, and its two time boxes.
    double Crono = 0;
    Rotulo TextLapsoTotal, TimeDeco;
    char SeparadorDecimal = '.';  // the user's decimal sign, for the final times

    // List 2 was cut short by a cancel, so list 4 may name files that unread projects use:
    // such a list is shown, but never offered for deletion.
    bool ListUtilizadosIncompleta = false;

    // Projects the analysis found but could not read (no rights, a bad sector): their files
    // may be in use, so none under their folders starts marked for deletion.
    Lista ProyectosIlegibles;
    // Projects in the walked folders that are not in list 3, read only so that their files
    // are never offered.
    std::int64_t ProyectosFueraDeLista = 0;
    // Backup projects the analysis left unread because "Incluir Vip_BAK" was clear: they keep
    // none of their files from being offered. The same project may be named more than once.
    Lista ProyectosBAKFuera;
    // The index of every project on the chosen roots, which keeps the files of projects of
    // any other folder from being offered; none: only the folders analysed protect files.
    // What it had to say goes with the other protections into the status box.
    std::shared_ptr<IndiceProyectos> Indice;
    Lista AvisosIndice;
    // The projects as the analysis saw them; a deletion run refuses to start when they differ.
    Instantanea ProyectosVistos;

    // Which analysis last filled list 4, and which one the review window holds: the review
    // reloads only for a newer analysis, so the person's removals and unmarkings stay.
    std::uint64_t AnalisisListBorrar = 0;
    std::uint64_t AnalisisRevision = 0;

    // The drive map a workflow resolves drive letters through: the window reads the system's
    // map again for each open and drop, so a drive mapped meanwhile is known. Each set of
    // lines keeps the map it was made through: list 4 and the inventory List1, the review's
    // lines, and ProyectosVistos. A deletion resolves the review's lines through theirs, never
    // through a map read later, in which the same letter may lead to another folder. Empty
    // where the file system is not a mapped one.
    std::shared_ptr<const MapaUnidades> MapaAnalisis;
    std::shared_ptr<const MapaUnidades> MapaListBorrar;
    std::shared_ptr<const MapaUnidades> MapaRevision;
    std::shared_ptr<const MapaUnidades> MapaVistos;

    // A workflow is running, also after a cancel has cleared Decoding: no other workflow may
    // touch the lists until it ends. A reset asked for meanwhile waits for that end.
    bool EnCurso = false;
    bool ResetPendiente = false;
};

}  // namespace tarvel
