/*
 * Draws a push button with no text from a background colour, an optional background picture and,
 * in Style 1 only, a face chosen from its pressed, hovered and selected state. Every setter and
 * every state change goes through Redibujar, which picks the face into dibujada_ and schedules a
 * repaint, so paintEvent draws only what was picked. The mouse handlers keep pulsado_ and encima_
 * up to date and pass each event on as a signal carrying the codes from BotonVB and ShiftVB. The
 * pointer leaving is found by polling on a timer.
 */
#include "shell/boton.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "shell/colores.h"
#include "shell/raton.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kCaraDeBoton = 0x8000000F;  // the system's button-face colour

// A face's drawing size comes from its size in hundredths of a millimetre divided by 26.1,
// so faces of 74 pixels and more are placed as if one pixel larger than they are.
int TamanoDibujo(qreal pixeles) {
    // Pixels become hundredths of a millimetre at 96 dots per inch, then are divided by 26.1. For
    // 74 pixels, lround(1957.9) = 1958 and 1958 / 26.1 = 75.02, so the face is drawn at 75. For 73
    // pixels the steps give 1931 and 73.98, so it stays at 73.
    const long himetrico = std::lround(pixeles * 2540.0 / 96.0);
    return int(himetrico / 26.1);
}

}  // namespace

Button::Button(QWidget* parent)
    : QWidget(parent), buttonColor_(kCaraDeBoton), maskColor_(kCaraDeBoton) {
    // Move events then arrive with no mouse button held, so mouseMoveEvent can notice the pointer
    // coming in.
    setMouseTracking(true);
    overTimer_.setInterval(10);
    connect(&overTimer_, &QTimer::timeout, this, &Button::AlTemporizador);
    Redibujar();
}

void Button::SetButtonColor(std::uint32_t color) {
    buttonColor_ = color;
    Redibujar();
}

void Button::SetPictureBack(const QPixmap& imagen) {
    pictureBack_ = imagen;
    Redibujar();
}

void Button::SetPictureNormal(Picture imagen) {
    SetCara(kNormal, std::move(imagen));
}
void Button::SetPictureOver(Picture imagen) {
    SetCara(kOver, std::move(imagen));
}
void Button::SetPictureDown(Picture imagen) {
    SetCara(kDown, std::move(imagen));
}
void Button::SetPictureDisabled(Picture imagen) {
    SetCara(kDisabled, std::move(imagen));
}

void Button::SetCara(Cara cara, Picture imagen) {
    caras_[cara] = std::move(imagen);
    Redibujar();
}

void Button::SetPictureAlign(int alineacion) {
    pictureAlign_ = alineacion;
    Redibujar();
}

void Button::SetStyle(int estilo) {
    style_ = estilo;
    Redibujar();
}

void Button::SetSelected(bool seleccionado) {
    selected_ = seleccionado;
    Redibujar();
}

void Button::SetUseMaskColor(bool usar) {
    useMaskColor_ = usar;
    Redibujar();
}

void Button::SetMaskColor(std::uint32_t color) {
    maskColor_ = color;
    Redibujar();
}

Button::Cara Button::CaraElegida() const {
    // Pressed beats hovering, and hovering shows Over only while the button is not selected; a
    // selected button shows the Disabled face. A face never set falls back to Normal, but a face
    // set to a null pixmap draws nothing and does not fall back.
    Cara cara = kNormal;
    if (pulsado_)
        cara = kDown;
    else if (encima_ && !selected_)
        cara = kOver;
    else if (selected_)
        cara = kDisabled;
    if (!caras_[cara]) cara = kNormal;
    if (!caras_[cara] || caras_[cara]->isNull()) return kNinguna;
    return cara;
}

void Button::Redibujar() {
    // Any style other than 1 shows only the colour and the background picture.
    dibujada_ = style_ == 1 ? CaraElegida() : kNinguna;
    update();
}

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), TraducirColor(buttonColor_));
    if (!pictureBack_.isNull()) p.drawPixmap(0, 0, pictureBack_);
    if (dibujada_ == kNinguna) return;

    QPixmap cara = *caras_[dibujada_];
    const QSizeF propio = cara.deviceIndependentSize();
    const int w = TamanoDibujo(propio.width());
    const int h = TamanoDibujo(propio.height());
    const int W = width();
    const int H = height();
    QPoint en;
    switch (pictureAlign_) {
        case 0:
            en = {(W - w) / 2, (H - h) / 2};
            break;
        case 1:
            en = {(W - w) / 2, 3};
            break;
        case 2:
            en = {(W - w) / 2, H - h - 4};
            break;
        case 3:
            en = {3, (H - h) / 2};
            break;
        case 4:
            en = {W - w - 4, (H - h) / 2};
            break;
        default:
            en = {0, 0};
            break;
    }
    // Pixels of the mask colour become transparent, and drawing is clipped to the w by h box where
    // the face is placed.
    if (useMaskColor_) {
        cara.setMask(cara.createMaskFromColor(TraducirColor(maskColor_), Qt::MaskInColor));
        p.setClipRect(QRect(en, QSize(w, h)));
    }
    p.drawPixmap(en, cara);
}

void Button::resizeEvent(QResizeEvent* e) {
    Redibujar();
    QWidget::resizeEvent(e);
}

bool Button::Dentro(float x, float y) const {
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void Button::Pulsar(const Pulsacion& p) {
    if (p.boton != kBotonDerecho) {
        pulsado_ = true;
        Redibujar();
    }
    emit MouseDown(p.boton, p.shift, p.x, p.y);
}

void Button::mousePressEvent(QMouseEvent* e) {
    // Kept so that a double click whose second press Qt does not deliver can replay this press.
    ultima_ = {BotonVB(e->button()), ShiftVB(e->modifiers()), float(e->position().x()),
               float(e->position().y())};
    pulsacionEntregada_ = true;
    Pulsar(ultima_);
}

void Button::mouseMoveEvent(QMouseEvent* e) {
    const float x = float(e->position().x());
    const float y = float(e->position().y());
    const int shift = ShiftVB(e->modifiers());
    // MouseIn fires once per entry; only AlTemporizador clears encima_ again.
    if (Dentro(x, y) && !encima_) {
        overTimer_.start();
        encima_ = true;
        emit MouseIn(shift);
        Redibujar();
    }
    emit MouseMove(BotonVB(e->buttons()), shift, x, y);
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
    const int boton = BotonVB(e->button());
    const float x = float(e->position().x());
    const float y = float(e->position().y());
    pulsacionEntregada_ = false;
    pulsado_ = false;
    // Any release clears pulsado_. A right-button release neither redraws nor clicks, and a
    // release after dragging off the control raises no Click.
    if (boton != kBotonDerecho) {
        Redibujar();
        if (Dentro(x, y)) emit Click();
    }
    emit MouseUp(boton, ShiftVB(e->modifiers()), x, y);
}

// The second click of a double click must press the button again, so that its release
// raises a second Click. Qt delivers that press itself on most platforms; where it does not,
// the last press is replayed.
void Button::mouseDoubleClickEvent(QMouseEvent*) {
    if (!pulsacionEntregada_) {
        pulsacionEntregada_ = true;
        Pulsar(ultima_);
    }
}

void Button::AlTemporizador() {
    // A child widget or another window lying over the button also counts as the pointer being
    // away.
    if (QApplication::widgetAt(QCursor::pos()) == this) return;
    overTimer_.stop();
    encima_ = false;
    emit MouseOut(ultima_.shift);
    Redibujar();
    if (pulsado_) {
        // While the pointer is away the face shows the released look; coming back with the
        // button still held shows the pressed face again.
        pulsado_ = false;
        Redibujar();
        // dibujada_ keeps the released face from the second Redibujar. When the pointer comes
        // back, the next move redraws with pulsado_ true and shows the pressed face again.
        pulsado_ = true;
    }
}

}  // namespace tarvel
