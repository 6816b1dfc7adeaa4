#include "shell/ventana_piel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "shell/colores.h"
#include "shell/region.h"

namespace tarvel {
namespace {

// The system's move loop gives no word when it ends, and the release it hands back can come
// before the last positions. The window is taken to have arrived once it has rested this long
// (each new position starts the wait again), or as soon as the mouse presses on it again.
constexpr int kReposoMs = 250;

}  // namespace

VentanaPiel::VentanaPiel(const QString& fondo, std::uint32_t colorTransparente, bool siempreEncima,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), rutaFondo_(fondo) {
    if (siempreEncima) setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    reposo_.setSingleShot(true);
    reposo_.setInterval(kReposoMs);
    connect(&reposo_, &QTimer::timeout, this, &VentanaPiel::AlReposar);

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
    // Nothing moves yet: a tap (press and release with no time or travel between) must not
    // hand the window to the window manager, which would then wait for a release that has
    // already happened and leave the window following the pointer.
    movimiento_ = Movimiento::Pulsado;
    boton_ = e->button();
    cursorInicial_ = e->globalPosition().toPoint();
    ventanaInicial_ = pos();
}

void VentanaPiel::mouseMoveEvent(QMouseEvent* e) {
    const bool pulsado = e->buttons() & boton_;
    switch (movimiento_) {
        case Movimiento::Pulsado:
            if (!pulsado) {
                movimiento_ = Movimiento::Ninguno;
            } else {
                Arrastrar(e->globalPosition().toPoint());
            }
            break;
        case Movimiento::AMano:
            move(ventanaInicial_ + e->globalPosition().toPoint() - cursorInicial_);
            break;
        case Movimiento::Sistema:
            // The pointer is back with us without a button: the system's move is over.
            if (e->buttons() == Qt::NoButton) EsperarReposo();
            break;
        case Movimiento::Ninguno:
        case Movimiento::Soltado:
            break;
    }
}

void VentanaPiel::Arrastrar(const QPoint& cursor) {
    if ((cursor - cursorInicial_).manhattanLength() < QApplication::startDragDistance()) return;
    // Where the window system lets a program place its own windows (X11, Windows), the window
    // follows the pointer by hand: the press already holds the pointer, so every position and
    // the release come here, and the move ends exactly where the pointer let go. A system move
    // started this late would keep the travel so far as a lag, as the window manager takes
    // the window where it was when the request arrived. Wayland places windows only itself.
    QWindow* w = windowHandle();
    if (boton_ == Qt::LeftButton && w &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        w->startSystemMove()) {
        movimiento_ = Movimiento::Sistema;
        reposo_.start();
        return;
    }
    movimiento_ = Movimiento::AMano;
    move(ventanaInicial_ + cursor - cursorInicial_);
}

void VentanaPiel::mouseReleaseEvent(QMouseEvent*) {
    switch (movimiento_) {
        case Movimiento::Pulsado:
            movimiento_ = Movimiento::Ninguno;
            break;
        case Movimiento::AMano:
            TerminarMovimiento();
            break;
        case Movimiento::Sistema:
            EsperarReposo();
            break;
        case Movimiento::Ninguno:
        case Movimiento::Soltado:
            break;
    }
}

void VentanaPiel::EsperarReposo() {
    movimiento_ = Movimiento::Soltado;
    reposo_.start();
}

void VentanaPiel::mouseDoubleClickEvent(QMouseEvent*) {}

void VentanaPiel::moveEvent(QMoveEvent* e) {
    if (movimiento_ == Movimiento::Sistema || movimiento_ == Movimiento::Soltado) reposo_.start();
    QWidget::moveEvent(e);
}

void VentanaPiel::AlReposar() {
    // A window held still in the middle of a drag has arrived for now: followers come to it,
    // and come again if the drag goes on.
    if (movimiento_ == Movimiento::Soltado) movimiento_ = Movimiento::Ninguno;
    emit movimientoTerminado();
}

void VentanaPiel::TerminarMovimiento() {
    const bool movida = movimiento_ == Movimiento::AMano || movimiento_ == Movimiento::Sistema ||
                        movimiento_ == Movimiento::Soltado;
    movimiento_ = Movimiento::Ninguno;
    reposo_.stop();
    if (movida) emit movimientoTerminado();
}

}  // namespace tarvel
