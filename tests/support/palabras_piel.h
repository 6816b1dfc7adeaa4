#pragma once
// The words a window writes over its skin, in the order it puts them there.

#include <QStringList>
#include <QWidget>

#include "shell/rotulos_piel.h"

namespace tarvel::prueba {

inline QStringList PalabrasDePiel(const QWidget& ventana) {
    QStringList palabras;
    for (const RotuloPiel* r : ventana.findChildren<RotuloPiel*>()) palabras << r->text();
    return palabras;
}

}  // namespace tarvel::prueba
