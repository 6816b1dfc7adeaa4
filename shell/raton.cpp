/*
 * Converts Qt mouse button and modifier flags into the small bit sets the controls pass with their
 * events; any flag outside the three handled ones is dropped.
 */
#include "shell/raton.h"

namespace tarvel {

int BotonVB(Qt::MouseButtons botones) {
    int b = 0;
    if (botones & Qt::LeftButton) b |= kBotonIzquierdo;
    if (botones & Qt::RightButton) b |= kBotonDerecho;
    if (botones & Qt::MiddleButton) b |= kBotonCentral;
    return b;
}

int ShiftVB(Qt::KeyboardModifiers modificadores) {
    int s = 0;
    if (modificadores & Qt::ShiftModifier) s |= 1;
    if (modificadores & Qt::ControlModifier) s |= 2;
    if (modificadores & Qt::AltModifier) s |= 4;
    return s;
}

}  // namespace tarvel
