#pragma once
// Keys as the program's handlers name them: 32 Space, 107 numeric keypad +, 109 numeric
// keypad -, 46 Delete, 35 End, and so on (the usual virtual-key codes).

#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace tarvel {

constexpr int kTeclaEspacio = 32;
constexpr int kTeclaFin = 35;
constexpr int kTeclaSuprimir = 46;
constexpr int kTeclaMasTeclado = 107;    // numeric keypad +
constexpr int kTeclaMenosTeclado = 109;  // numeric keypad -

// The code of a pressed key; 0 for a key the program has no code for.
int CodigoTecla(const QKeyEvent& tecla);

// Hands every key pressed anywhere in `ventana` to `accion`, with the control it was sent to,
// before that control sees it. A key the action answers true for is used up there; the
// others go on to the control.
class TeclasDeVentana : public QObject {
public:
    using Accion = std::function<bool(QWidget& receptor, const QKeyEvent& tecla)>;
    TeclasDeVentana(QWidget& ventana, Accion accion);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget& ventana_;
    Accion accion_;
    const QEvent* ultima_ = nullptr;
};

}  // namespace tarvel
