#pragma once
// The main window runs its analyses on a thread of their own: a test that starts one lets the
// event loop run until the window is free again before it looks at what the analysis made.
//
//   clic(Control<Button>(form, "AbrirFichero"));
//   ASSERT_TRUE(EsperarLibre(form));

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "mainwin/form1_interfaz.h"

namespace tarvel::prueba {

// False when the window was still busy after `ms`.
inline bool EsperarLibre(const InterfazPrincipal& ventana, int ms = 60000) {
    QElapsedTimer reloj;
    reloj.start();
    while (ventana.Ocupada()) {
        if (reloj.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace tarvel::prueba
