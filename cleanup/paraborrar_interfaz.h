#pragma once
// What the options window asks of the review window ParaBorrar, without its controls.

#include <QWidget>

#include "shell/registro_ventanas.h"

namespace tarvel {

class InterfazRevision {
public:
    virtual ~InterfazRevision() = default;

    // The options window's button: the review takes list 4 afresh when an analysis newer
    // than its lines has ended, then shows if it was hidden (in front) or hides if shown.
    virtual void Alternar() = 0;
    // The note that only the side files will go, over the list.
    virtual void AvisarSoloAsociados() = 0;
    // Whether the side files go with the list ("Borrar todos los asociados" of the options
    // window): the line that counts them shows while they do.
    virtual void MostrarAsociados(bool van) = 0;
    virtual QWidget& ventana() = 0;
};

// The review window, loaded (hidden) first if it is not loaded.
InterfazRevision& CargarRevision(RegistroVentanas& registro);
// The review window, or nullptr while it is not loaded.
InterfazRevision* BuscarRevision(RegistroVentanas& registro);
void DescargarRevision(RegistroVentanas& registro);

}  // namespace tarvel
