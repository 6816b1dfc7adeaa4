#pragma once
// What the windows around the main window may ask of it: the analysis it holds and the file
// system it works on, its status box and path strip, and the window itself for where it stands
// and for the dialogs they open over it. They never reach its controls.

#include <QString>
#include <QStringList>
#include <QWidget>

#include "engine/analisis.h"
#include "engine/contexto.h"
#include "engine/sistema_archivos_nativo.h"
#include "shell/registro_ventanas.h"

namespace tarvel {

class InterfazPrincipal {
public:
    virtual ~InterfazPrincipal() = default;

    // The shared state of the analysis, and what the engine works on.
    virtual Analisis& analisis() = 0;
    virtual SistemaArchivosNativo& fs() = 0;
    // Through the map of the analysis that made the review's lines, which a deletion uses.
    virtual SistemaArchivosNativo& ArchivosDeRevision() = 0;
    virtual Contexto contexto() = 0;
    // An analysis runs (or a cancelled one is still ending, or one is about to start): the
    // state is not to be touched or relied on until it has ended.
    virtual bool Ocupada() const = 0;
    // It reads projects into the lists now, and no cancel has come.
    virtual bool Descodificando() const = 0;
    // The window: where it stands, whether it is shown, the parent of a dialog.
    virtual QWidget& ventana() = 0;

    // The status box: kind 1 progress, 2 information, 3 warning, any other keeps the colour.
    virtual void Alerta(int color, const QString& texto, bool visible) = 0;
    // The path strip hidden; or shown with lines of its own (two fit), until it is clicked.
    virtual void OcultarRuta() = 0;
    virtual void MostrarLineas(const QStringList& lineas) = 0;
    // The path strip with one path: shown, or hidden when it showed that path already.
    virtual void MostrarRuta(const QString& texto) = 0;
    // "Player automático" ticked: a click on a take plays it.
    virtual bool PlayerAutomatico() const = 0;
    // The list that shows `lista` (1, 2 or 4) takes the focus back.
    virtual void EnfocarLista(const Lista& lista) = 0;
    // A list's own key handler has taken the Space the window's handler saw first.
    virtual void EspacioAtendido() = 0;
    // The decoding box hidden.
    virtual void OcultarDescodificado() = 0;
    // Shows Analisis in the controls now: after a window changed Analisis outside a workflow.
    virtual void Reflejar() = 0;
    // The project selected in list 3, as the list shows it; empty when none is.
    virtual QString ProyectoSeleccionado() const = 0;
    // Once the event loop is back: the last analysis again (the same project or drop, with
    // the boxes it was made with), after files were deleted or restored. The review keeps the
    // marks the person cleared and the lines they removed. Nothing while no analysis was made,
    // or while one runs.
    virtual void RepetirAnalisis() = 0;
};

// The main window, loaded first if it is not loaded.
InterfazPrincipal& CargarPrincipal(RegistroVentanas& registro);
// The main window, or nullptr while it is not loaded (or still loading).
InterfazPrincipal* BuscarPrincipal(RegistroVentanas& registro);

}  // namespace tarvel
