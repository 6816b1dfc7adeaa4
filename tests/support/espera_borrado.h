#pragma once
// A deletion run works on the files on a thread of its own and ends on the window thread: a
// test that started one waits for its end, and for the windows it unloaded to go, before it
// looks at the disk or the windows.

#include <QCoreApplication>
#include <QTest>

#include "cleanup/corrida_borrado.h"

namespace tarvel::prueba {

// False when the run is still under way after `ms`.
inline bool EsperarFinBorrado(int ms = 10000) {
    if (!QTest::qWaitFor([] { return !BorradoEnCurso(); }, ms)) return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

}  // namespace tarvel::prueba
