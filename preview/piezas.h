#pragma once
// What the preview windows are built of, in the program's look: picture buttons, the amber
// texts of the displays, the green volume meters, and the key handler every preview window
// runs before its controls see a key.

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>

#include "shell/boton.h"
#include "shell/piezas.h"
#include "shell/vestuario.h"

namespace tarvel {

inline const QString kTextoPreview = QStringLiteral("#d3d8de");
inline const QString kAmbarPreview = QStringLiteral("#ffb000");

// A text on one of the skin's dark displays: amber, bold, fixed-width, `pixeles` high.
QLabel* TextoPantalla(QWidget* padre, const QRect& zona, const QString& texto, int pixeles,
                      Qt::Alignment alineacion = Qt::AlignCenter);
// Writes `texto` on a TextoPantalla label, in the largest size up to `pixeles` at which it
// fits the label's width: a count that grows a digit shrinks a little instead of losing its
// first letters.
void PonerTextoPantalla(QLabel& label, const QString& texto, int pixeles);

// A volume meter (&H0080FF80&), grown upward from a base line by PonerMedidor.
QFrame* Medidor(QWidget* padre, int x, int ancho);
void PonerMedidor(QFrame& medidor, int lineaBase, int alto);

// Hands every key pressed anywhere in `ventana` to `accion`, with the program's key code
// (mainwin/teclas.h), before the focused control sees it. No key is consumed.
class TeclasDeVentana : public QObject {
public:
    TeclasDeVentana(QWidget& ventana, std::function<void(int codigo)> accion);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget& ventana_;
    std::function<void(int)> accion_;
    const QEvent* ultima_ = nullptr;
};

}  // namespace tarvel
