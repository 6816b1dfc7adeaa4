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
// Writes `texto` on a TextoPantalla label, in the largest size up to `pixeles` at which it
// fits the label's width: a count that grows a digit shrinks a little instead of losing its
// first letters.
void PonerTextoPantalla(QLabel& label, const QString& texto, int pixeles);

// A volume meter (&H0080FF80&), grown upward from a base line by PonerMedidor.
QFrame* Medidor(QWidget* padre, int x, int ancho);
void PonerMedidor(QFrame& medidor, int lineaBase, int alto);

}  // namespace tarvel
