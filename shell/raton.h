#pragma once
// The mouse arguments the controls pass on with their events: a button as 1 left, 2 right,
// 4 middle (or'ed together for the buttons held during a move), and the modifier keys as
// 1 Shift, 2 Ctrl, 4 Alt.

#include <QMouseEvent>

namespace tarvel {

constexpr int kBotonIzquierdo = 1;
constexpr int kBotonDerecho = 2;
constexpr int kBotonCentral = 4;

int BotonVB(Qt::MouseButtons botones);
int ShiftVB(Qt::KeyboardModifiers modificadores);

}  // namespace tarvel
