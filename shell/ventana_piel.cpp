#include "shell/ventana_piel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "shell/colores.h"
#include "shell/region.h"

namespace tarvel {
namespace {

// The system's move loop gives no word when it ends. The window is taken to have arrived
// once it has rested this long, or as soon as the mouse talks to it again.
constexpr int kReposoMs = 250;

}  // namespace

VentanaPiel::VentanaPiel(const QString& fondo, std::uint32_t colorTransparente, bool siempreEncima,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), rutaFondo_(fondo) {
    if (siempreEncima) setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    reposo_.setSingleShot(true);
    reposo_.setInterval(kReposoMs);
    connect(&reposo_, &QTimer::timeout, this, [this] { emit movimientoTerminado(); });

    clave_ = TraducirColor(colorTransparente).rgb();
    piel_ = RenderizarPiel(rutaFondo_, clave_, devicePixelRatioF());
    setFixedSize(piel_.tamano());
    AplicarTransparencia(colorTransparente);
}

void VentanaPiel::AplicarTransparencia(std::uint32_t color) {
    const QRgb clave = TraducirColor(color).rgb();
    if (piel_.logica.isNull()) return;
    setMask(RegionDesdeImagen(piel_.logica, clave));
}

const Piel& VentanaPiel::PielActual() {
    if (!piel_.pantalla.isNull() && piel_.pantalla.devicePixelRatio() != devicePixelRatioF()) {
        piel_ = RenderizarPiel(rutaFondo_, clave_, devicePixelRatioF());
    }
    return piel_;
}

QPixmap VentanaPiel::RecorteFondo(const QRect& zona) {
    const Piel& piel = PielActual();
    const qreal dpr = piel.pantalla.devicePixelRatio();
    const QRect fuente = QRectF(QPointF(zona.topLeft()) * dpr, QSizeF(zona.size()) * dpr).toRect();
    QPixmap pm = QPixmap::fromImage(piel.pantalla.copy(fuente));
    pm.setDevicePixelRatio(dpr);
    return pm;
}

void VentanaPiel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const Piel& piel = PielActual();
    if (piel.pantalla.isNull()) {
        p.fillRect(e->rect(), palette().window());
        return;
    }
    p.drawImage(QPoint(0, 0), piel.pantalla);
}

void VentanaPiel::mousePressEvent(QMouseEvent* e) {
    if (movimiento_ != Movimiento::Ninguno) TerminarMovimiento();
    // The system's move loop follows the left button only; the others move by hand.
    QWindow* w = windowHandle();
    if (e->button() == Qt::LeftButton && w && w->startSystemMove()) {
        movimiento_ = Movimiento::Sistema;
        reposo_.start();
        return;
    }
    // Or the platform cannot move windows itself (offscreen, some Wayland compositors).
    movimiento_ = Movimiento::AMano;
    cursorInicial_ = e->globalPosition().toPoint();
    ventanaInicial_ = pos();
}

void VentanaPiel::mouseMoveEvent(QMouseEvent* e) {
    if (movimiento_ == Movimiento::AMano) {
        move(ventanaInicial_ + e->globalPosition().toPoint() - cursorInicial_);
    } else if (movimiento_ == Movimiento::Sistema && e->buttons() == Qt::NoButton) {
        TerminarMovimiento();
    }
}

void VentanaPiel::mouseReleaseEvent(QMouseEvent*) {
    if (movimiento_ != Movimiento::Ninguno) TerminarMovimiento();
}

void VentanaPiel::mouseDoubleClickEvent(QMouseEvent*) {}

void VentanaPiel::moveEvent(QMoveEvent* e) {
    if (movimiento_ == Movimiento::Sistema) reposo_.start();
    QWidget::moveEvent(e);
}

void VentanaPiel::TerminarMovimiento() {
    movimiento_ = Movimiento::Ninguno;
    reposo_.stop();
    emit movimientoTerminado();
}

}  // namespace tarvel
