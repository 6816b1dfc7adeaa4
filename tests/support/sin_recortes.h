#pragma once
// Every shown text of a window reads whole: nothing cut at the edge of its box.

#include <gtest/gtest.h>

#include <QWidget>

#include "shell/textos_recortados.h"

namespace tarvel::prueba {

inline void SinRecortes(const QWidget& ventana) {
    const QStringList recortados = TextosRecortados(ventana);
    EXPECT_TRUE(recortados.isEmpty()) << ventana.metaObject()->className() << ":\n"
                                      << recortados.join(QLatin1Char('\n')).toStdString();
}

}  // namespace tarvel::prueba
