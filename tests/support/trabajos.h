#pragma once
// Work a window hands to another thread (a log being read, say) ends there and comes back to
// the window through the event loop: a test waits for both before it looks at the windows.

#include <QCoreApplication>
#include <QThreadPool>

namespace tarvel::prueba {

// Waits until the threads have done everything handed to them, then delivers what they sent
// back to the windows. False when they are still at work after `ms`.
inline bool EsperarTrabajos(int ms = 10000) {
    if (!QThreadPool::globalInstance()->waitForDone(ms)) return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

}  // namespace tarvel::prueba
