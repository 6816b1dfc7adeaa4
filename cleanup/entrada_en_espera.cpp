/*
 * Filters every event the application delivers while the object lives, swallowing input aimed at
 * widgets, with the wait cursor set on construction and restored on destruction.
 */
#include "cleanup/entrada_en_espera.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace tarvel {

EntradaEnEspera::EntradaEnEspera(QWidget* principal) : principal_(principal) {
    QCoreApplication::instance()->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

EntradaEnEspera::~EntradaEnEspera() {
    // No removeEventFilter is needed: Qt drops the filters of an object as it is destroyed.
    QGuiApplication::restoreOverrideCursor();
}

bool EntradaEnEspera::eventFilter(QObject* objeto, QEvent* evento) {
    // Recorded before the widget test, so a Quit sent to a non-widget still counts; from then on
    // every close passes.
    if (evento->type() == QEvent::Quit) saliendo_ = true;
    if (!objeto->isWidgetType()) return false;
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        case QEvent::ShortcutOverride:
            // Taken by the widget: no shortcut fires, and the key itself is dropped above.
            evento->accept();
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            evento->ignore();  // the file manager shows that nothing is taken
            return true;
        case QEvent::Close:
            if (objeto == principal_) saliendo_ = true;
            // A close the program sends itself passes too; only the person's own close is refused.
            if (saliendo_ || !evento->spontaneous()) return false;
            evento->ignore();  // refused, not accepted unseen
            return true;
        default:
            return false;
    }
}

}  // namespace tarvel
