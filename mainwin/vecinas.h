#pragma once
// What the main window asks of the windows around it. The preview windows (Player, PlayList,
// InfoFile, SA) and the cleanup windows (BacUp, ParaBorrar, Carpeta, Recuperar, Perdidos) are
// reached through the window registry by the subsystem that owns them: each installs its
// own implementation of these interfaces before the main window loads. Until then, and for
// every window that is not loaded, each request does nothing. VistaPreviaRegistro
// (preview/vista_previa_registro.h) already does the registry's part for the preview windows.

#include <QKeyEvent>
#include <memory>

#include "engine/analisis.h"
#include "shell/estado_reproduccion.h"

namespace tarvel {

class InterfazPrincipal;

class VistaPrevia {
public:
    virtual ~VistaPrevia() = default;

    // --- The main window's load, its analyses and its exit ---
    virtual void CargarPlayer() {}  // loaded and kept hidden
    virtual void CargarSA() {}      // loaded and kept hidden
    virtual void Descargar() {}     // PlayList, SA, InfoFile and Player
    virtual void DescargarPlayer() {}
    virtual void Detener() {}  // the media player's controls.stop
    virtual void Vaciar() {}   // the media player lets go of its file (URL "")
    virtual void OcultarInfoFile() {}

    // --- Keys pressed anywhere on the main window ---
    // Nothing loaded (kIndefinido) when there is no media player.
    virtual EstadoReproduccion playState() const { return EstadoReproduccion::kIndefinido; }
    virtual void Control_Click(int indice) { (void)indice; }  // 0 play, 1 pause, 2 stop
    // The Player's SliderVol moved by `paso`, then its volume operation Vol applied.
    virtual void CambiarVolumen(int paso) { (void)paso; }

    // --- The review window ParaBorrar previews its files through the same player ---
    // The media player loads `ruta` (a drive-letter path) and starts it: its URL assigned.
    virtual void Cargar(const std::string& ruta) { (void)ruta; }
    // The Player's SliderVol value, 0 to 90.
    virtual int ValorVolumen() const { return 0; }

    // --- The main window was moved (dragged, or sent home by a double-click) ---
    // The shown preview windows follow it; after a drag a minimised Player is restored first.
    virtual void ReAcoplar(InterfazPrincipal& form, bool trasArrastre) {
        (void)form, (void)trasArrastre;
    }

    // --- Lists 1, 2 and 4 and the player's controls on the main window ---
    // `numero` is the list's number (1 ListVip, 2 ListUtilizados, 4 ListBorrar).
    virtual void ClicLista(InterfazPrincipal& form, int numero, int fila) {
        (void)form, (void)numero, (void)fila;
    }
    // A mouse button pressed on the list: 1 left, 2 right, 4 middle.
    virtual void PulsarLista(InterfazPrincipal& form, int numero, int boton) {
        (void)form, (void)numero, (void)boton;
    }
    // A key pressed in the list, after the main window's own key handling saw it.
    virtual void TeclaLista(InterfazPrincipal& form, int numero, const QKeyEvent& tecla) {
        (void)form, (void)numero, (void)tecla;
    }
    virtual void DesplazarLista(InterfazPrincipal& form, int numero) { (void)form, (void)numero; }
    virtual void cmdPlayer_Click(InterfazPrincipal& form) { (void)form; }
    // After the check box "Player automático" changed its value.
    virtual void CheckPlayer_Click(InterfazPrincipal& form) { (void)form; }
};

class Limpieza {
public:
    virtual ~Limpieza() = default;

    virtual void cmdPerdidos_Click(InterfazPrincipal& form) { (void)form; }
    virtual void CommandBorrado_Click(InterfazPrincipal& form) { (void)form; }
    virtual void RecuperaBorrados_Click(InterfazPrincipal& form) { (void)form; }
    // The analysis refilled a list that a cleanup window shows (the review list
    // Analisis::revision.lineas, the lost files Analisis::perdidos): fit its scroll width.
    virtual void AjustarAnchoLista(InterfazPrincipal& form, const Lista& lista) {
        (void)form, (void)lista;
    }
};

VistaPrevia& VistaPreviaActual();
Limpieza& LimpiezaActual();
// nullptr goes back to the implementation that does nothing.
void InstalarVistaPrevia(std::unique_ptr<VistaPrevia> vista);
void InstalarLimpieza(std::unique_ptr<Limpieza> limpieza);

}  // namespace tarvel
