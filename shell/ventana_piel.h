#pragma once
// The base of every visible window: no title bar or border, exactly as large as its
// background picture, see-through (to the eye and to the mouse) wherever that picture has
// the key colour, and moved by pressing a mouse button anywhere on its background.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "shell/piel.h"

namespace tarvel {

class VentanaPiel : public QWidget {
    Q_OBJECT
public:
    // `fondo` is a skin SVG (":/tarvel/ventanas/form1.svg"); `colorTransparente` is the
    // window's see-through colour as &H00BBGGRR. Loading runs the three steps every skinned
    // window runs: size to the picture, apply the see-through colour, stay on top if asked.
    VentanaPiel(const QString& fondo, std::uint32_t colorTransparente, bool siempreEncima,
                QWidget* parent = nullptr);

    // Shapes the window to the pixels of its picture that are not exactly `color` (a system
    // colour reference is resolved first). The window is always shaped by its region: a
    // frameless window with a mask is what every Qt platform offers, and the mask makes the
    // key areas see-through to the mouse as well as to the eye.
    void AplicarTransparencia(std::uint32_t color);

    // The background at one pixel per logical pixel, with the key areas in the key colour.
    const QImage& Fondo() const { return piel_.logica; }
    QRgb ColorClave() const { return clave_; }

    // The background under `zona` (window coordinates) at the screen's pixel ratio: what a
    // control placed there shows behind its own picture.
    QPixmap RecorteFondo(const QRect& zona);

signals:
    // A move by the background has ended: followers re-dock here.
    void movimientoTerminado();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A double click on the background starts no second move; windows that act on it
    // override this.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    // Pulsado: a button is down but the pointer has not gone far enough to call it a drag;
    // a click that ends here moves nothing. Soltado: the system's move has let go of the
    // pointer and the window is only waiting for its last positions to arrive.
    enum class Movimiento { Ninguno, Pulsado, Sistema, Soltado, AMano };

    const Piel& PielActual();
    void Arrastrar(const QPoint& cursor);
    void TerminarMovimiento();
    // The system's move has let go: it ends once the window has rested, as the window
    // manager's last positions may still be on their way.
    void EsperarReposo();
    void AlReposar();

    QString rutaFondo_;
    Piel piel_;
    QRgb clave_ = 0;
    Movimiento movimiento_ = Movimiento::Ninguno;
    Qt::MouseButton boton_ = Qt::NoButton;
    QPoint cursorInicial_;
    QPoint ventanaInicial_;
    QTimer reposo_;
};

}  // namespace tarvel
