#pragma once
// What the main window asks of the About window.

#include <QPoint>

#include "shell/registro_ventanas.h"

namespace tarvel {

// The About window hidden when it is shown; else shown at `donde`, in front.
void AlternarAcerca(RegistroVentanas& registro, const QPoint& donde);

}  // namespace tarvel
