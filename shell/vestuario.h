#pragma once
// The program's look, ready to put on: button faces made of a plate and a glyph, the slider
// parts, the small pictures, and the style sheet for lists, check boxes and scroll bars.
// Every picture comes from the SVG files under :/tarvel/ (assets/ in the source tree) and is
// drawn at the screen's pixel ratio, so it stays crisp at 200 %.

#include <QPixmap>
#include <QSize>
#include <QString>

class QApplication;

namespace tarvel {

class Button;
class Slider;

enum class TamanoBoton {
    Grande,   // 40 x 32: the main commands of a window
    Mediano,  // 32 x 26: the player's transport and tools
    Pequeno,  // 20 x 20: minimise and close in a window's top bar
};

QSize TamanoDe(TamanoBoton tamano);

struct CarasBoton {
    QPixmap normal, encima, pulsado, seleccionado;
};

// `glifo` names a file of :/tarvel/glifos/ without its extension ("reproducir", "cerrar").
CarasBoton CrearCaras(const QString& glifo, TamanoBoton tamano, qreal dpr);

// Gives a placed button the program's look: its size, Style 1, the four faces, and as its
// background picture the window's skin under it (so the plate's rounded corners sit on the
// skin). Place the button first.
void VestirBoton(Button& boton, const QString& glifo, TamanoBoton tamano);

// Gives a placed slider its track, progress and thumb pictures for its size and orientation.
void VestirDeslizador(Slider& deslizador);

// A picture of :/tarvel/iconos/ ("info", "estado_reproduciendo") at `tamano` logical pixels.
QPixmap Icono(const QString& nombre, QSize tamano, qreal dpr);

// Colours of the program's text boxes, lists, check boxes, scroll bars and progress bars,
// for QApplication::setStyleSheet, and of its own controls by role (PonerRol). Only a style
// chosen at run time (the status box's colour by the message's kind, a display's letter size)
// is the control's own setStyleSheet, which wins over this one.
QString EstiloTarvel();

// The program's font, style sheet and, where Qt's translations are installed, Qt's own
// dialogs in the language chosen (ElegirIdioma, before this): what the program and every
// picture of it are dressed in.
void VestirAplicacion(QApplication& app);

}  // namespace tarvel
