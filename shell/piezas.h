#pragma once
// The pieces every window is built of, in the program's look: picture buttons, check boxes
// and plain lists.

#include <QCheckBox>
#include <QListView>
#include <QRect>
#include <QString>

#include "shell/boton.h"
#include "shell/colores.h"
#include "shell/vestuario.h"

namespace tarvel {

// A picture button at (x, y) dressed with one of the program's glyphs.
Button* NuevoBoton(QWidget* padre, int x, int y, const char* glifo, TamanoBoton tamano,
                   const QString& tooltip);
// The same at the top-left corner of `zona`, the region the skin keeps for it.
Button* NuevoBoton(QWidget* padre, const QRect& zona, const char* glifo, TamanoBoton tamano,
                   const QString& tooltip);
QCheckBox* NuevaCasilla(QWidget* padre, const QRect& zona, const QString& texto,
                        const QString& tooltip);
// A read-only list of single lines that never wrap or elide: full paths stay whole.
QListView* NuevaLista(QWidget* padre, const QRect& zona);

// Gives `control` its look from the style sheet: the rules for its role (`rol`, estilo.qss).
void PonerRol(QWidget& control, const char* rol);

}  // namespace tarvel
