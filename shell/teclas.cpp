/*
 * Maps Qt key events to the program's numeric key codes, and feeds a window's key presses to a
 * handler through an application-wide event filter that handles each press once.
 */
#include "shell/teclas.h"

#include <QApplication>

namespace tarvel {

int CodigoTecla(const QKeyEvent& tecla) {
    const bool teclado = tecla.modifiers() & Qt::KeypadModifier;
    const int k = tecla.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    // Keypad digits get their own range: keypad 5 gives 96 + 5 = 101, the top-row 5 gives '5'.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return teclado ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    // F3 gives 112 + 2 = 114.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Space:
            return kTeclaEspacio;
        case Qt::Key_Plus:
            return teclado ? kTeclaMasTeclado : 187;
        case Qt::Key_Minus:
            return teclado ? kTeclaMenosTeclado : 189;
        case Qt::Key_Asterisk:
            return teclado ? 106 : 0;
        case Qt::Key_Slash:
            return teclado ? 111 : 0;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return kTeclaFin;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return kTeclaSuprimir;
        default:
            return 0;
    }
}

TeclasDeVentana::TeclasDeVentana(QWidget& ventana, Accion accion)
    : QObject(&ventana), ventana_(ventana), accion_(std::move(accion)) {
    // Filtering the whole application sees presses sent to any child control before that control
    // does; as a child of the window, the filter is destroyed with it.
    qApp->installEventFilter(this);
}

bool TeclasDeVentana::eventFilter(QObject* objeto, QEvent* evento) {
    // A release forgets the last press, so a later press is handled even if its event reuses the
    // same address.
    if (evento->type() == QEvent::KeyRelease) ultima_ = nullptr;
    if (evento->type() != QEvent::KeyPress || evento == ultima_) return false;
    auto* w = qobject_cast<QWidget*>(objeto);
    // Presses aimed at controls of other windows pass on untouched.
    if (!w || w->window() != &ventana_) return false;
    // A key the focused control leaves alone travels on to its parents as the same event:
    // it is handled once, at its first stop.
    ultima_ = evento;
    return accion_(*w, *static_cast<QKeyEvent*>(evento));
}

}  // namespace tarvel
