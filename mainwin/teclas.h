#pragma once
// Keys as the program's handlers name them: 32 Space, 107 numeric keypad +, 109 numeric
// keypad -, 46 Delete, 35 End, and so on (the usual virtual-key codes).

#include <QKeyEvent>

namespace tarvel {

constexpr int kTeclaEspacio = 32;
constexpr int kTeclaFin = 35;
constexpr int kTeclaSuprimir = 46;
constexpr int kTeclaMasTeclado = 107;    // numeric keypad +
constexpr int kTeclaMenosTeclado = 109;  // numeric keypad -

// The code of a pressed key; 0 for a key the program has no code for.
int CodigoTecla(const QKeyEvent& tecla);

}  // namespace tarvel
