#pragma once
// Every shown text of a window reads whole: nothing cut at the edge of its box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "shell/textos_recortados.h"
#include "shell/vestuario.h"

namespace tarvel::prueba {

// Measured in the program's own look: most window tests run without its style sheet, and the
// letter sizes of many texts come from it.
inline void SinRecortes(const QWidget& ventana) {
    if (qApp->styleSheet().isEmpty()) VestirAplicacion(*qApp);
    const QStringList recortados = TextosRecortados(ventana);
    EXPECT_TRUE(recortados.isEmpty()) << ventana.metaObject()->className() << ":\n"
                                      << recortados.join(QLatin1Char('\n')).toStdString();
}

}  // namespace tarvel::prueba
