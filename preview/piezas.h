#pragma once
// What the preview windows are built of, in the program's look: picture buttons, the amber
// texts of the displays and the green volume meters.

#include <QFrame>
#include <QLabel>
#include <QString>

#include "shell/boton.h"
#include "shell/piezas.h"
#include "shell/vestuario.h"

namespace tarvel {

// A text on one of the skin's dark displays: amber, bold, fixed-width, `pixeles` high.
QLabel* TextoPantalla(QWidget* padre, const QRect& zona, const QString& texto, int pixeles,
                      Qt::Alignment alineacion = Qt::AlignCenter);

// A volume meter (&H0080FF80&), grown upward from a base line by PonerMedidor.
QFrame* Medidor(QWidget* padre, int x, int ancho);
void PonerMedidor(QFrame& medidor, int lineaBase, int alto);

}  // namespace tarvel
