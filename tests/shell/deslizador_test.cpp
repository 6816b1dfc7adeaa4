/*
 * These tests check a slider. The value places the thumb on the track, and dragging or clicking
 * the track sets the value back. With the thumb at left edge p on a track of free length L, the
 * value is a rounded p/L × (max − min). Halves round to the even neighbour. Change is raised on
 * each drag move and once at a click's release. Held drags and clicks beside the thumb are told
 * apart at the press, and outside values are refused while the thumb is held. Faces for the track,
 * the fill, and the thumb in normal, over and held states are solid colours, so a grabbed pixel
 * shows which one is drawn. The last test checks a vertical slider, where the highest value sits
 * at the top.
 */
#include "shell/deslizador.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "shell/raton.h"

namespace tarvel {
namespace {

const QColor kPista(0, 0, 0);
const QColor kProgreso(0, 150, 0);
const QColor kMando(200, 200, 200);
const QColor kMandoEncima(0, 0, 220);
const QColor kMandoSujeto(220, 0, 0);

QPixmap Liso(QColor c, QSize s) {
    QPixmap pm(s);
    pm.fill(c);
    return pm;
}

// The volume slider of the player: 0 to 90 on a horizontal track 177 pixels long with a
// 9-pixel thumb, so the thumb travels L = 168 pixels.
class DeslizadorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ventana_ = std::make_unique<QWidget>();
        ventana_->setGeometry(100, 100, 300, 260);
        s_ = new Slider(ventana_.get());
        s_->setGeometry(10, 10, 177, 9);
        // Position 1 is the horizontal slider. The vertical test switches to 0.
        s_->SetPosition(1);
        s_->SetBackColor(0);
        s_->SetMax(90);
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
        QCursor::setPos(0, 0);
    }

    // The track and fill pictures are sized to the whole control. The three thumb faces are 9 x 9,
    // the thumb size the fixture's numbers assume.
    void ConCaras() {
        s_->SetPictureBack(Liso(kPista, s_->size()));
        s_->SetPictureProgress(Liso(kProgreso, s_->size()));
        s_->SetBarOver(Liso(kMandoEncima, {9, 9}));
        s_->SetBarDown(Liso(kMandoSujeto, {9, 9}));
        s_->SetBar(Liso(kMando, {9, 9}));
    }
    // The slider is grabbed, and one pixel is read back. All presses and moves use row 4, the
    // middle of the 9-pixel height.
    QColor Pixel(QPoint p) const { return s_->grab().toImage().pixelColor(p); }
    void Pulsar(int x, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(s_, b, {}, QPoint(x, 4));
    }
    void Soltar(int x, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(s_, b, {}, QPoint(x, 4));
    }
    void Mover(int x) { QTest::mouseMove(s_, QPoint(x, 4)); }

    std::unique_ptr<QWidget> ventana_;
    Slider* s_ = nullptr;
};

TEST_F(DeslizadorTest, ValuePlacesTheThumbAndDraggingItsCentreSetsTheValue) {
    ConCaras();
    // The value 45 places the thumb at 45/90 × 168 = 84. The thumb then covers 84 to 92, with the
    // fill at 83 and the bare track from 93.
    s_->SetValue(45);
    EXPECT_EQ(s_->PosicionMando(), 84);
    EXPECT_EQ(Pixel({84, 4}), kMando);
    EXPECT_EQ(Pixel({83, 4}), kProgreso);
    EXPECT_EQ(Pixel({93, 4}), kPista);

    QSignalSpy cambios(s_, &Slider::Change);
    // A press at 88, the thumb's centre, grabs it for a drag.
    Pulsar(88);
    EXPECT_EQ(Pixel({88, 4}), kMandoSujeto);
    Mover(100);
    Mover(100);
    // Centre 100 puts the thumb's left edge at 100 − 4 = 96. That gives a value of R(96/168 × 90)
    // = R(51.4) = 51.
    EXPECT_EQ(s_->PosicionMando(), 96);
    EXPECT_EQ(s_->Value(), 51);
    ASSERT_EQ(cambios.count(), 2);  // on every move, changed or not
    EXPECT_EQ(cambios[1][0].toInt(), 51);
    Soltar(100);
    EXPECT_EQ(cambios.count(), 2);       // a drag raises nothing more at the release
    EXPECT_EQ(s_->PosicionMando(), 95);  // placed again from the value: R(51/90*168)
    EXPECT_EQ(Pixel({95, 4}), kMando);
}

TEST_F(DeslizadorTest, ClickBesideTheThumbJumpsThereAtTheRelease) {
    struct Caso {
        int x;
        int mando;
        int valor;
    };
    // The thumb is centred on the release point, then clamped to 0 to 168. A release at 150 gives
    // edge 146 and value R(146/168 × 90) = 78. A release at 176 gives edge 172, clamped to 168,
    // value 90. A release at 3 gives edge −1, clamped to 0.
    const Caso casos[] = {{150, 146, 78}, {0, 0, 0}, {176, 168, 90}, {3, 0, 0}};
    for (const Caso& c : casos) {
        s_->SetValue(45);
        QSignalSpy cambios(s_, &Slider::Change);
        Pulsar(c.x);
        EXPECT_EQ(s_->Value(), 45) << c.x;
        EXPECT_EQ(cambios.count(), 0) << c.x;
        Soltar(c.x);
        EXPECT_EQ(s_->PosicionMando(), c.mando) << c.x;
        EXPECT_EQ(s_->Value(), c.valor) << c.x;
        ASSERT_EQ(cambios.count(), 1) << c.x;
        EXPECT_EQ(cambios[0][0].toInt(), c.valor) << c.x;
    }
}

TEST_F(DeslizadorTest, LargeChangeStepsAndRefusesAStepPastTheEnd) {
    s_->SetMax(100);
    s_->SetLargeChange(10);
    struct Caso {
        int desde;
        int x;
        int valor;
    };
    // Each press beside the thumb moves one large change towards the pointer. From 95, a step to
    // 105 is refused, and so is the step from 5 down to −5. Even a refused step raises one Change
    // at the release.
    const Caso casos[] = {{50, 170, 60}, {50, 2, 40}, {95, 175, 95}, {5, 0, 5}};
    for (const Caso& c : casos) {
        s_->SetValue(c.desde);
        const int mando = s_->PosicionMando();
        QSignalSpy cambios(s_, &Slider::Change);
        Pulsar(c.x);
        // When the step is refused, the press must leave the thumb where it was.
        if (c.valor == c.desde) {
            EXPECT_EQ(s_->PosicionMando(), mando) << c.desde;
        }
        Soltar(c.x);
        EXPECT_EQ(s_->Value(), c.valor) << c.desde;
        ASSERT_EQ(cambios.count(), 1) << c.desde;
        EXPECT_EQ(cambios[0][0].toInt(), c.valor) << c.desde;
    }
}

TEST_F(DeslizadorTest, LargeChangeIsKeptOnlyBelowMax) {
    // A large change equal to the range (0 to 90) is stored as 0. One less is kept.
    s_->SetLargeChange(90);
    EXPECT_EQ(s_->LargeChange(), 0);
    s_->SetLargeChange(89);
    EXPECT_EQ(s_->LargeChange(), 89);
}

TEST_F(DeslizadorTest, ValuesFromOutsideAreRefusedWhileTheThumbIsHeld) {
    s_->SetValue(45);
    Pulsar(88);
    // While the thumb is held, values set from code are ignored. After the release, the same call
    // takes effect.
    s_->SetValue(10);
    EXPECT_EQ(s_->Value(), 45);
    Soltar(88);
    s_->SetValue(10);
    EXPECT_EQ(s_->Value(), 10);
}

TEST_F(DeslizadorTest, ValuesOutsideTheRangeAreRefused) {
    s_->SetValue(45);
    // Both 91 and −1 fall just outside 0 to 90 and leave the value at 45.
    s_->SetValue(91);
    s_->SetValue(-1);
    EXPECT_EQ(s_->Value(), 45);
}

// A right click moves nothing. It still raises a Change with the unchanged 45, and a MouseUp whose
// first argument is the right-button code.
TEST_F(DeslizadorTest, RightClickRaisesNoMouseDownButChangeAndMouseUp) {
    s_->SetValue(45);
    QSignalSpy abajo(s_, &Slider::MouseDown);
    QSignalSpy arriba(s_, &Slider::MouseUp);
    QSignalSpy cambios(s_, &Slider::Change);
    Pulsar(150, Qt::RightButton);
    Soltar(150, Qt::RightButton);
    EXPECT_EQ(abajo.count(), 0);
    ASSERT_EQ(cambios.count(), 1);
    EXPECT_EQ(cambios[0][0].toInt(), 45);
    ASSERT_EQ(arriba.count(), 1);
    EXPECT_EQ(arriba[0][0].toInt(), kBotonDerecho);
}

TEST_F(DeslizadorTest, LeftPressReportsThePointerOnTheTrack) {
    QSignalSpy abajo(s_, &Slider::MouseDown);
    Pulsar(150);
    ASSERT_EQ(abajo.count(), 1);
    EXPECT_EQ(abajo[0][0].toInt(), kBotonIzquierdo);
    // The third argument of MouseDown is the pointer's position along the track, as a float.
    EXPECT_EQ(abajo[0][2].toFloat(), 150.0f);
    Soltar(150);
}

TEST_F(DeslizadorTest, NewLimitsPullTheValueIn) {
    s_->SetValue(60);
    // Lowering the maximum below the value pulls the value down to it. The thumb then sits at the
    // far end, 168.
    s_->SetMax(50);
    EXPECT_EQ(s_->Value(), 50);
    EXPECT_EQ(s_->PosicionMando(), 168);
    s_->SetMin(55);
    EXPECT_EQ(s_->Value(), 55);
}

TEST_F(DeslizadorTest, HalvesRoundToTheEvenNeighbour) {
    s_->SetMax(16);
    // The track length is the same 168, the max is now 16. A half rounds to the even neighbour, so
    // 10.5 gives 10 and 31.5 gives 32.
    s_->SetValue(1);  // 1/16 of 168 is 10.5
    EXPECT_EQ(s_->PosicionMando(), 10);
    s_->SetValue(3);  // 31.5
    EXPECT_EQ(s_->PosicionMando(), 32);

    // With a 10-pixel thumb on a 178-pixel track the thumb's edge can sit anywhere.
    s_->resize(178, 9);
    // A 178-pixel control with a 10-pixel thumb keeps L at 168. Since the thumb's centre is now 5
    // past its edge, the centres 26, 68 and 27 put the edge at 21, 63 and 22.
    s_->SetBar(Liso(kMando, {10, 9}));
    s_->SetMax(4);
    struct Caso {
        int centro;
        int valor;
    };
    const Caso casos[] = {{26, 0}, {68, 2}, {27, 1}};  // 21/168*4 = 0.5, 63/168*4 = 1.5
    for (const Caso& c : casos) {
        s_->SetValue(0);
        // The press lands one pixel inside the thumb, so the move that follows is a drag.
        Pulsar(s_->PosicionMando() + 1);
        Mover(c.centro);
        Soltar(c.centro);
        EXPECT_EQ(s_->Value(), c.valor) << c.centro;
    }
}

// With min equal to max there is no range to spread over. Neither a SetValue call nor a click may
// move the thumb or change the value.
TEST_F(DeslizadorTest, ZeroRangeKeepsThumbAndValue) {
    s_->SetValue(45);
    s_->SetMax(45);
    s_->SetMin(45);
    const int mando = s_->PosicionMando();
    s_->SetValue(45);
    EXPECT_EQ(s_->PosicionMando(), mando);
    Pulsar(170);
    Soltar(170);
    EXPECT_EQ(s_->Value(), 45);
}

TEST_F(DeslizadorTest, ThumbFacesFollowThePointer) {
    ConCaras();
    s_->SetValue(45);
    // The pointer at 20 is well left of the thumb at 84. Being anywhere over the slider is enough
    // for the thumb to show its over face.
    Mover(20);
    EXPECT_EQ(Pixel({86, 4}), kMandoEncima);
    Pulsar(88);
    EXPECT_EQ(Pixel({86, 4}), kMandoSujeto);
    Soltar(88);
    EXPECT_EQ(Pixel({86, 4}), kMandoEncima);
    QCursor::setPos(ventana_->mapToGlobal(QPoint(250, 200)));
    // The thumb returns to its plain face only after the slider notices the pointer has left, so
    // the test waits briefly.
    QTest::qWait(40);
    EXPECT_EQ(Pixel({86, 4}), kMando);
}

TEST_F(DeslizadorTest, VerticalSliderHasItsHighestValueAtTheTop) {
    // Position 0 makes the slider vertical. A value of 100 puts the thumb at the top, 0, and a
    // value of 0 puts it at the bottom, 168.
    s_->SetPosition(0);
    s_->resize(9, 177);
    s_->SetMax(100);
    s_->SetPictureBack(Liso(kPista, s_->size()));
    s_->SetPictureProgress(Liso(kProgreso, s_->size()));
    s_->SetValue(100);
    EXPECT_EQ(s_->PosicionMando(), 0);
    s_->SetValue(0);
    EXPECT_EQ(s_->PosicionMando(), 168);
    s_->SetValue(50);
    EXPECT_EQ(s_->PosicionMando(), 84);
    EXPECT_EQ(Pixel({4, 60}), kPista);
    // At 50 the thumb covers 84 to 92. Row 60 above it shows the bare track, and row 120 below
    // shows the fill.
    EXPECT_EQ(Pixel({4, 120}), kProgreso);  // the fill lies below the thumb

    QTest::mousePress(s_, Qt::LeftButton, {}, QPoint(4, 88));
    QTest::mouseMove(s_, QPoint(4, 20));
    // The thumb is dragged from its centre at 88 to 20. That puts its top edge at 16 and the value
    // at 100 − R(16/168 × 100) = 100 − 10 = 90.
    EXPECT_EQ(s_->PosicionMando(), 16);  // centre 20
    EXPECT_EQ(s_->Value(), 90);          // 100 - R(16/168*100)
    QTest::mouseRelease(s_, Qt::LeftButton, {}, QPoint(4, 20));
    EXPECT_EQ(s_->PosicionMando(), 17);  // placed again from the value: R(10/100*168)
}

}  // namespace
}  // namespace tarvel
