/*
 * Implements a slider drawn from pictures that keeps the value and the thumb's near edge in step.
 * ColocarDesdeValor maps the value onto the free track, which is the track minus the thumb, and
 * ValorDesdeMando maps back. Setters and resizes redraw through DibujarSlider, which can place the
 * thumb from the value again. A press on the thumb starts a drag that emits Change on each move. A
 * press elsewhere steps by LargeChange or moves the thumb, and then the value is read on release.
 * A 10 ms timer watches for the pointer leaving so the hover face can go.
 */
#include "shell/deslizador.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/colores.h"
#include "shell/raton.h"

namespace tarvel {
namespace {

// Thumb length used while no thumb picture is set.
constexpr int kMandoSinImagen = 9;

// Nearest integer, halves to the even neighbour.
double R(double v) {
    // Examples: R(2.5) = 2, R(3.5) = 4, R(-0.5): floor -1, rest 0.5, fmod(-1, 2) is -1, so 0.
    const double abajo = std::floor(v);
    const double resto = v - abajo;
    if (resto > 0.5) return abajo + 1;
    if (resto < 0.5) return abajo;
    return std::fmod(abajo, 2.0) == 0 ? abajo : abajo + 1;
}

}  // namespace

Slider::Slider(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    overTimer_.setInterval(10);
    connect(&overTimer_, &QTimer::timeout, this, &Slider::AlTemporizador);
    DibujarSlider(kCaraNormal, true);
}

int Slider::LargoMando() const {
    if (bar_.isNull()) return kMandoSinImagen;
    const QSizeF s = bar_.deviceIndependentSize();
    // Device-independent size, so a high-DPI picture gives its logical length.
    return int(std::lround(Horizontal() ? s.width() : s.height()));
}

int Slider::LargoPista() const {
    return Horizontal() ? width() : height();
}

double Slider::ALoLargo(const QMouseEvent* e) const {
    return Horizontal() ? e->position().x() : e->position().y();
}

void Slider::ColocarDesdeValor() {
    const int L = LargoPista() - LargoMando();
    // With min equal to max the thumb stays put and no division by zero happens. Example: track
    // 200, thumb 20, range 0..100, value 25: L 180, thumb at 45; vertical counts from max: R(75 /
    // 100 * 180) = 135.
    if (max_ == min_) return;
    const double rango = double(max_) - min_;
    mando_ = int(Horizontal() ? R((value_ - min_) / rango * L) : R((max_ - value_) / rango * L));
}

void Slider::ValorDesdeMando() {
    const int L = LargoPista() - LargoMando();
    // A thumb as long as the track cannot move, so the value is kept. Example: L 180, thumb at 90,
    // range 0..100: value 50.
    if (L == 0) return;
    const double rango = double(max_) - min_;
    value_ = int(Horizontal() ? R(double(mando_) / L * rango + min_)
                              : max_ - R(double(mando_) / L * rango));
}

// The thumb's centre goes to the pointer, kept within the track.
void Slider::CentrarMandoEn(double p) {
    const double T = LargoMando();
    const double K = LargoPista();
    double centro = R(p);
    // The lower bound is applied last, so on a track shorter than the thumb the thumb starts at 0.
    // Example: T 20, K 200: p 5 gives centre 10, thumb 0; p 195 gives centre 190, thumb 180.
    centro = std::min(centro, R(K - T / 2));
    centro = std::max(centro, R(T / 2));
    mando_ = int(R(centro - T / 2));
}

void Slider::SetValue(int valor) {
    if (valor > max_ || valor < min_ || sujeto_) return;
    value_ = valor;
    DibujarSlider(cara_, true);
}

void Slider::SetMax(int maximo) {
    // The value is clamped first; the redraw then places the thumb for the new range.
    if (maximo < value_) value_ = maximo;
    max_ = maximo;
    DibujarSlider(cara_, true);
}

void Slider::SetMin(int minimo) {
    if (value_ < minimo) value_ = minimo;
    min_ = minimo;
    DibujarSlider(cara_, true);
}

void Slider::SetLargeChange(int paso) {
    if (paso < max_) largeChange_ = paso;
}

void Slider::SetPosition(int orientacion) {
    position_ = orientacion;
    DibujarSlider(cara_, true);
}

void Slider::SetBackColor(std::uint32_t color) {
    backColor_ = color;
}

void Slider::SetPictureBack(const QPixmap& imagen) {
    pictureBack_ = imagen;
    DibujarSlider(cara_, true);
}

void Slider::SetPictureProgress(const QPixmap& imagen) {
    pictureProgress_ = imagen;
    DibujarSlider(cara_, true);
}

void Slider::SetBar(const QPixmap& imagen) {
    bar_ = imagen;
    // The over and held faces follow the thumb picture unless they were given their own.
    if (!barOverPropia_) barOver_ = imagen;
    if (!barDownPropia_) barDown_ = imagen;
    DibujarSlider(cara_, true);
}

void Slider::SetBarOver(const QPixmap& imagen) {
    barOver_ = imagen;
    // A null picture makes this face follow Bar again, but it stays empty until the next SetBar.
    barOverPropia_ = !imagen.isNull();
}

void Slider::SetBarDown(const QPixmap& imagen) {
    barDown_ = imagen;
    barDownPropia_ = !imagen.isNull();
}

void Slider::SetMouseIcon(const QPixmap& icono) {
    mouseIcon_ = icono;
    if (icono.isNull())
        unsetCursor();
    else
        setCursor(QCursor(icono));
}

void Slider::ResetPictures() {
    pictureBack_ = pictureProgress_ = bar_ = barOver_ = barDown_ = QPixmap();
    barOverPropia_ = barDownPropia_ = false;
    SetMouseIcon(QPixmap());
}

void Slider::DibujarSlider(Cara cara, bool colocarDesdeValor) {
    // Drag paths pass false, so the thumb stays under the pointer instead of snapping to the
    // value.
    if (colocarDesdeValor) ColocarDesdeValor();
    cara_ = cara;
    update();
}

const QPixmap& Slider::CaraMando() const {
    // While the pointer is over the slider, that state decides the face: held face while the thumb
    // is held, otherwise the over face.
    if (encima_) return sujeto_ ? barDown_ : barOver_;
    switch (cara_) {
        case kCaraSujeta:
            return barDown_;
        case kCaraEncima:
            return barOver_;
        default:
            return bar_;
    }
}

void Slider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor fondo = TraducirColor(backColor_);
    p.fillRect(rect(), fondo);
    if (!pictureBack_.isNull()) p.drawPixmap(0, 0, pictureBack_);

    // Horizontal fill runs from the left edge to the thumb; vertical fill runs from the thumb down
    // to the bottom, the minimum end.
    const QRect relleno =
        Horizontal() ? QRect(0, 0, mando_, height()) : QRect(0, mando_, width(), height() - mando_);
    // Without a progress picture, the track picture is drawn again over the filled part.
    const QPixmap& progreso = pictureProgress_.isNull() ? pictureBack_ : pictureProgress_;
    p.save();
    p.setClipRect(relleno);
    p.fillRect(relleno, fondo);
    if (!progreso.isNull()) p.drawPixmap(0, 0, progreso);
    p.restore();

    const QRect mando = Horizontal() ? QRect(mando_, 0, LargoMando(), height())
                                     : QRect(0, mando_, width(), LargoMando());
    const QPixmap& cara = CaraMando();
    if (!cara.isNull()) {
        // The clip keeps a face picture longer than the thumb inside the thumb's rectangle.
        p.setClipRect(mando);
        p.drawPixmap(mando.topLeft(), cara);
    }
}

void Slider::resizeEvent(QResizeEvent* e) {
    // The track length changed, so the thumb is placed again from the value.
    DibujarSlider(cara_, true);
    QWidget::resizeEvent(e);
}

void Slider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const double P = ALoLargo(e);
    // A pointer on the thumb, edges included, starts a drag. Otherwise a press past the near edge
    // adds LargeChange and one before it subtracts it, e.g. 50 becomes 60 with step 10; SetValue
    // refuses a step beyond Max or min.
    if (mando_ <= P && P <= mando_ + LargoMando()) {
        arrastrando_ = sujeto_ = true;
        DibujarSlider(kCaraSujeta, false);
    } else if (largeChange_ != 0) {
        SetValue(P > mando_ ? value_ + largeChange_ : value_ - largeChange_);
    } else {
        // The value follows at the release.
        CentrarMandoEn(P);
    }
    // Sent for every left press, whichever branch ran; other buttons return before it.
    emit MouseDown(kBotonIzquierdo, ShiftVB(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void Slider::mouseMoveEvent(QMouseEvent* e) {
    if (arrastrando_) {
        // The value follows the thumb at once, and Change fires on every move, even when the value
        // is unchanged.
        CentrarMandoEn(ALoLargo(e));
        ValorDesdeMando();
        DibujarSlider(kCaraSujeta, false);
        emit Change(value_);
    } else if (!encima_) {
        // The first move over the slider shows the over face and starts the timer that polls for
        // the pointer leaving.
        encima_ = true;
        DibujarSlider(kCaraEncima, false);
        overTimer_.start();
    }
    emit MouseMove(BotonVB(e->buttons()), ShiftVB(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void Slider::mouseReleaseEvent(QMouseEvent* e) {
    // Without a drag, the value is read back from the thumb and Change is emitted. This also
    // happens after a LargeChange step or a release of another button.
    if (!arrastrando_) {
        ValorDesdeMando();
        emit Change(value_);
    }
    sujeto_ = false;
    // The thumb snaps to the position its whole value gives, so a drag ends exactly on that value.
    DibujarSlider(kCaraNormal, true);
    arrastrando_ = false;
    emit MouseUp(BotonVB(e->button()), ShiftVB(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
}

void Slider::AlTemporizador() {
    // Once the pointer is over another widget or none, the timer stops and the normal face returns
    // without moving the thumb.
    if (QApplication::widgetAt(QCursor::pos()) == this) return;
    overTimer_.stop();
    encima_ = false;
    DibujarSlider(kCaraNormal, false);
}

}  // namespace tarvel
