/*
 * These tests check a picture button. Each face is a solid colour distinct from the background, so
 * one grabbed pixel tells which face is drawn. Presses, releases and moves come through QTest.
 * Leaving is done by moving the real cursor and waiting for MouseOut, since the button notices the
 * pointer's departure by polling on a timer. The tests cover when Click is raised (only on a
 * release inside), which face shows for each state, and how missing or empty pictures, style 0,
 * alignment and the mask colour change what is painted. Each test starts with the cursor parked at
 * the screen corner, away from the button, so no hover state carries in.
 */
#include "shell/boton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "shell/raton.h"

namespace tarvel {
namespace {

const QColor kFondo(90, 90, 90);  // ButtonColor 0x005A5A5A
const QColor kNormal(0, 200, 0);
const QColor kEncima(0, 0, 200);
const QColor kPulsada(200, 200, 0);
// This is handed to SetPictureDisabled. It is the face the tests see while the button is selected.
const QColor kSeleccionada(200, 0, 200);

// The default size equals the button's 60 x 40, so the face covers the whole control.
QPixmap Liso(QColor c, QSize s = {60, 40}) {
    QPixmap pm(s);
    pm.fill(c);
    return pm;
}

class BotonTest : public ::testing::Test {
protected:
    // The button is a child of a visible window. This is needed because the hover and leave tests
    // depend on real cursor positions, which the window must be exposed to have.
    void SetUp() override {
        ventana_ = std::make_unique<QWidget>();
        ventana_->setGeometry(100, 100, 200, 120);
        boton_ = new Button(ventana_.get());
        boton_->setGeometry(10, 10, 60, 40);
        boton_->SetButtonColor(0x005A5A5A);
        boton_->SetPictureNormal(Liso(kNormal));
        boton_->SetPictureOver(Liso(kEncima));
        boton_->SetPictureDown(Liso(kPulsada));
        boton_->SetPictureDisabled(Liso(kSeleccionada));
        // Style 1 draws the state faces. Style 0 is checked on its own further down.
        boton_->SetStyle(1);
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
        QCursor::setPos(0, 0);
    }

    // The button is rendered to an image, and one pixel is read back. The default point is the
    // centre of the 60 x 40 control.
    QColor Pixel(QPoint p = {30, 20}) const { return boton_->grab().toImage().pixelColor(p); }
    void Pulsar(QPoint p = {30, 20}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(boton_, b, {}, p);
    }
    void Soltar(QPoint p = {30, 20}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(boton_, b, {}, p);
    }
    // A move with a button held goes straight to the control; without one, the pointer moves.
    void Mover(QPoint p) { QTest::mouseMove(boton_, p); }
    // The pointer leaves a button it was over: the button's hover timer notices at its next
    // tick, whenever a busy machine gets round to it.
    void PunteroFuera() {
        // The spy is created before the cursor moves, so that a MouseOut raised at once is not
        // missed.
        QSignalSpy sale(boton_, &Button::MouseOut);
        // The point (150, 100) lies inside the window but outside the button, which spans 10 to 69
        // across and 10 to 49 down.
        QCursor::setPos(ventana_->mapToGlobal(QPoint(150, 100)));
        EXPECT_TRUE(sale.wait(5000));
    }

    std::unique_ptr<QWidget> ventana_;
    Button* boton_ = nullptr;
};

// The button covers 0 to 59 by 0 to 39. A release at (59, 39) is on its last pixel, and (60, 20)
// is just outside it. A trip out to (90, 20) or (-5, 20) still clicks if the pointer comes back
// before the release.
TEST_F(BotonTest, ClickOnlyWhenReleasedInside) {
    struct Caso {
        const char* nombre;
        std::vector<QPoint> recorrido;  // pointer positions while held, then released at the last
        int clics;
    };
    const Caso casos[] = {
        {"en el sitio", {{30, 20}}, 1},
        {"fuera y soltar fuera", {{30, 20}, {90, 20}}, 0},
        {"fuera y de vuelta", {{30, 20}, {90, 20}, {-5, 20}, {59, 39}}, 1},
        {"justo en el borde exterior", {{30, 20}, {60, 20}}, 0},
    };
    for (const Caso& c : casos) {
        // A fresh spy for each case keeps the counts from adding up across cases.
        QSignalSpy clics(boton_, &Button::Click);
        Pulsar(c.recorrido.front());
        for (const QPoint& p : c.recorrido) Mover(p);
        Soltar(c.recorrido.back());
        EXPECT_EQ(clics.count(), c.clics) << c.nombre;
    }
}

// MouseDown carries the button code first and the x position, as a float, third.
TEST_F(BotonTest, RightButtonRaisesDownAndUpButNeverClickNorPressedFace) {
    QSignalSpy clics(boton_, &Button::Click);
    QSignalSpy abajo(boton_, &Button::MouseDown);
    QSignalSpy arriba(boton_, &Button::MouseUp);
    Pulsar({30, 20}, Qt::RightButton);
    EXPECT_EQ(Pixel(), kNormal);
    Soltar({30, 20}, Qt::RightButton);
    EXPECT_EQ(clics.count(), 0);
    ASSERT_EQ(abajo.count(), 1);
    EXPECT_EQ(abajo[0][0].toInt(), kBotonDerecho);
    EXPECT_EQ(abajo[0][2].toFloat(), 30.0f);
    EXPECT_EQ(arriba.count(), 1);
}

TEST_F(BotonTest, DoubleClickRaisesTwoClicks) {
    QSignalSpy clics(boton_, &Button::Click);
    QSignalSpy abajo(boton_, &Button::MouseDown);
    // The second press arrives only as a double-click event: the last press is replayed.
    QTest::mouseClick(boton_, Qt::LeftButton, Qt::ShiftModifier, {30, 20});
    QTest::mouseDClick(boton_, Qt::LeftButton, {}, {30, 20});
    EXPECT_EQ(Pixel(), kPulsada);
    // The double-click leaves the button held, which is why the pressed face shows. This extra
    // release ends it and gives the second Click.
    Soltar();
    EXPECT_EQ(clics.count(), 2);
    ASSERT_EQ(abajo.count(), 2);
    EXPECT_EQ(abajo[1][1].toInt(), 1);  // the replay carries the first press's Shift
}

// The double-click event arrives right after its own press, which was already reported. The test
// expects it to add no MouseDown, so each of the two releases yields one Click.
TEST_F(BotonTest, DoubleClickWithItsOwnPressIsNotPressedTwice) {
    QSignalSpy clics(boton_, &Button::Click);
    QSignalSpy abajo(boton_, &Button::MouseDown);
    Pulsar();
    Soltar();
    Pulsar();
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(30, 20),
                      boton_->mapToGlobal(QPointF(30, 20)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(boton_, &doble);
    Soltar();
    EXPECT_EQ(clics.count(), 2);
    EXPECT_EQ(abajo.count(), 2);
}

// The face moves through normal, over, pressed, back to over, and to normal once the hover timer
// sees the pointer gone.
TEST_F(BotonTest, FaceFollowsTheState) {
    EXPECT_EQ(Pixel(), kNormal);
    QSignalSpy entra(boton_, &Button::MouseIn);
    Mover({30, 20});
    EXPECT_EQ(entra.count(), 1);
    EXPECT_EQ(Pixel(), kEncima);
    Pulsar();
    EXPECT_EQ(Pixel(), kPulsada);
    Soltar();
    EXPECT_EQ(Pixel(), kEncima);

    QSignalSpy sale(boton_, &Button::MouseOut);
    PunteroFuera();
    EXPECT_EQ(sale.count(), 1);
    EXPECT_EQ(Pixel(), kNormal);
}

// While selected, the selected face replaces both normal and over. A press still shows the pressed
// face.
TEST_F(BotonTest, SelectedHidesTheOverFaceButNotThePressedOne) {
    boton_->SetSelected(true);
    EXPECT_EQ(Pixel(), kSeleccionada);
    Mover({30, 20});
    EXPECT_EQ(Pixel(), kSeleccionada);
    Pulsar();
    EXPECT_EQ(Pixel(), kPulsada);
    Soltar();
    EXPECT_EQ(Pixel(), kSeleccionada);
}

// The pressed face returns only when the pointer is back. The cursor is placed over the button
// before the move, so the hover check agrees with the move. The release then counts as inside and
// clicks once.
TEST_F(BotonTest, LeavingWhilePressedShowsReleasedLookUntilThePointerReturns) {
    QSignalSpy clics(boton_, &Button::Click);
    Mover({30, 20});
    Pulsar();
    PunteroFuera();
    EXPECT_EQ(Pixel(), kNormal);
    QCursor::setPos(boton_->mapToGlobal(QPoint(30, 20)));
    Mover({30, 20});
    EXPECT_EQ(Pixel(), kPulsada);
    Soltar();
    EXPECT_EQ(clics.count(), 1);
}

// A missing picture (nullopt) falls back to the normal face. An empty pixmap counts as present and
// paints nothing, so the button colour shows through.
TEST_F(BotonTest, MissingFacesFallBackToNormalAndEmptyOnesDrawNothing) {
    boton_->SetPictureOver(std::nullopt);
    Mover({30, 20});
    EXPECT_EQ(Pixel(), kNormal);

    boton_->SetPictureOver(QPixmap());  // an empty picture, not a missing one
    EXPECT_EQ(Pixel(), kFondo);

    boton_->SetPictureNormal(std::nullopt);
    boton_->SetPictureOver(std::nullopt);
    EXPECT_EQ(Pixel(), kFondo);
}

// The 20 x 20 back picture sits at the top-left. With style 0, the centre shows only the button
// colour.
TEST_F(BotonTest, StyleZeroShowsOnlyColourAndBackPicture) {
    boton_->SetPictureBack(Liso(QColor(10, 20, 30), {20, 20}));
    boton_->SetStyle(0);
    EXPECT_EQ(Pixel({5, 5}), QColor(10, 20, 30));
    EXPECT_EQ(Pixel({30, 20}), kFondo);
    boton_->SetStyle(1);
    EXPECT_EQ(Pixel({30, 20}), kNormal);
}

// The expected edges, 9 and 108, match centring a 101-pixel face: (120 − 101) / 2 = 9 in whole
// pixels. Centring 100 pixels would give 10 and 109.
TEST_F(BotonTest, LargeFaceIsPlacedAsIfOnePixelLarger) {
    boton_->resize(120, 120);
    boton_->SetPictureNormal(Liso(kNormal, {100, 100}));
    EXPECT_EQ(Pixel({8, 8}), kFondo);
    EXPECT_EQ(Pixel({9, 9}), kNormal);
    EXPECT_EQ(Pixel({108, 108}), kNormal);
    EXPECT_EQ(Pixel({109, 109}), kFondo);
}

// The expected corners work out to a centred face at ((60−20)/2, (40−10)/2) = (20, 15). The other
// alignments leave a 3-pixel margin at the top or left and a 4-pixel margin at the bottom
// (40−10−26) or right (60−20−36).
TEST_F(BotonTest, PictureAlignPlacesTheFace) {
    struct Caso {
        int alineacion;
        QPoint esquina;
    };
    // A 20 x 10 face in the 60 x 40 control.
    const Caso casos[] = {{0, {20, 15}}, {1, {20, 3}},  {2, {20, 26}},
                          {3, {3, 15}},  {4, {36, 15}}, {7, {0, 0}}};
    boton_->SetPictureNormal(Liso(kNormal, {20, 10}));
    for (const Caso& c : casos) {
        boton_->SetPictureAlign(c.alineacion);
        EXPECT_EQ(Pixel(c.esquina), kNormal) << c.alineacion;
        EXPECT_EQ(Pixel(c.esquina + QPoint(19, 9)), kNormal) << c.alineacion;
        // The pixel just before the corner is checked only when it lies inside the control.
        if (c.esquina.x() > 0) {
            EXPECT_EQ(Pixel(c.esquina - QPoint(1, 0)), kFondo) << c.alineacion;
        }
        if (c.esquina.y() > 0) {
            EXPECT_EQ(Pixel(c.esquina - QPoint(0, 1)), kFondo) << c.alineacion;
        }
    }
}

TEST_F(BotonTest, MaskColourOfTheFaceIsSeeThrough) {
    QPixmap cara = Liso(kNormal);
    {
        QPainter p(&cara);
        // The left half of the face is painted in this colour. The right half stays in the normal
        // colour as a control.
        p.fillRect(0, 0, 30, 40, QColor(255, 0, 255));
    }
    boton_->SetPictureNormal(cara);
    boton_->SetMaskColor(0x00FF00FF);
    EXPECT_EQ(Pixel({10, 20}), QColor(255, 0, 255));
    // The colour passed to SetMaskColor is the one painted on the left half. The test expects that
    // half to show the background only once masking is switched on.
    boton_->SetUseMaskColor(true);
    EXPECT_EQ(Pixel({10, 20}), kFondo);
    EXPECT_EQ(Pixel({40, 20}), kNormal);
}

}  // namespace
}  // namespace tarvel
