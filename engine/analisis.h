#pragma once
// What an analysis found: the projects, their references, the inventory of the folders
// walked, the unused and the lost files, and what kept files from being offered. The main
// window owns it; the engine, the deletion run and the windows share it. Texts are
// Windows-1252 byte strings.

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

// The lines the review window holds, taken from list 4: what each says and whether it is
// marked for deletion.
struct Revision {
    Lista lineas;
    std::vector<bool> marcas;
};

struct Analisis {
    // The project read into list 1, its folder and its name; a dropped item waiting to be
    // read.
    std::string proyecto, carpetaProyecto, proyectoSoltado, nombreProyecto;
    // Counters are wide: an archive may hold far more than 32,767 lines. The references read
    // into list 1 or 2, and the unused files found before the index took its own out.
    std::int64_t referenciasLeidas = 0;
    std::int64_t noUtilizadosContados = 0;

    // What was asked: walk the subfolders, and read the backup projects too.
    bool subcarpetas = false;
    bool bak = false;

    // The four numbered lists and the inventory of the folders walked.
    Lista referenciasDelProyecto;  // 1
    Lista referenciasUsadas;       // 2
    Lista proyectos;               // 3
    Lista noUtilizados;            // 4
    Lista inventario;

    // The lost files, with a heading per project, and the review's lines.
    Lista perdidos;
    Revision revision;

    // The review window's caption.
    std::string revisionLabelErase;  // ParaBorrar.LabelErase

    Visibilidad visible;
    // The analysis clock: seconds in steps of 0.1, and its two time boxes.
    double crono = 0;
    Rotulo TextLapsoTotal, TimeDeco;
    char separadorDecimal = '.';  // the user's decimal sign, for the final times

    // List 2 was cut short by a cancel, so list 4 may name files that unread projects use:
    // such a list is shown, but never offered for deletion.
    bool referenciasUsadasIncompletas = false;

    // Projects the analysis found but could not read (no rights, a bad sector): their files
    // may be in use, so none under their folders starts marked for deletion.
    Lista proyectosIlegibles;
    // Projects in the walked folders that are not in list 3, read only so that their files
    // are never offered.
    std::int64_t proyectosFueraDeLista = 0;
    // Backup projects the analysis left unread because "Incluir Vip_BAK" was clear: they keep
    // none of their files from being offered. The same project may be named more than once.
    Lista proyectosBAKFuera;
    // The index of every project on the chosen roots, which keeps the files of projects of
    // any other folder from being offered; none: only the folders analysed protect files.
    // What it had to say goes with the other protections into the status box.
    std::shared_ptr<IndiceProyectos> indice;
    Lista avisosIndice;
    // The projects as the analysis saw them; a deletion run refuses to start when they differ.
    Instantanea proyectosVistos;

    // Which analysis last filled list 4, and which one the review window holds: the review
    // reloads only for a newer analysis, so the person's removals and unmarkings stay.
    std::uint64_t analisisNoUtilizados = 0;
    std::uint64_t analisisRevision = 0;

    // The drive map a workflow resolves drive letters through: the window reads the system's
    // map again for each open and drop, so a drive mapped meanwhile is known. Each set of
    // lines keeps the map it was made through: list 4 and the inventory, the review's lines,
    // and proyectosVistos. A deletion resolves the review's lines through theirs, never
    // through a map read later, in which the same letter may lead to another folder. Empty
    // where the file system is not a mapped one.
    std::shared_ptr<const MapaUnidades> mapa;
    std::shared_ptr<const MapaUnidades> mapaNoUtilizados;
    std::shared_ptr<const MapaUnidades> mapaRevision;
    std::shared_ptr<const MapaUnidades> mapaVistos;
};

}  // namespace tarvel
