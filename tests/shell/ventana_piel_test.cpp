/*
 * Covers turning an SVG into a skin and the window that wears it. RenderizarPiel is checked at
 * device pixel ratios 1 and 2: key-coloured areas stay exactly the key with no blended fringe, and
 * art painted in the exact key colour is nudged off it. VentanaPiel is checked to take the
 * picture's size, go frameless, stay on top when asked, and mask out key pixels, resolving a
 * system-colour key when it is built. Dragging moves the window by hand and signals once on
 * release, and moves shorter than the drag distance leave it in place.
 */
#include "shell/ventana_piel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "shell/piel.h"
#include "shell/region.h"
#include "tests/shell/orla.h"

namespace tarvel {
namespace {

// A rounded panel on a key-colour backdrop: the antialiased curve is where a fringe would be.
QByteArray Panel(const char* clave) {
    // A 60×40 picture: key backdrop, a rounded 56×36 panel at (2,2), and a key-coloured circle of
    // radius 6 at (30,20). So (0,0) and (30,20) are key, while (10,20) and (30,2) are panel.
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">)"
                      R"(<rect id="clave" width="60" height="40" fill=")") +
           clave +
           R"("/><rect x="2" y="2" width="56" height="36" rx="9" fill="#30343a" stroke="#0c0d0f"/>)"
           R"(<circle cx="30" cy="20" r="6" fill=")" +
           clave + R"("/></svg>)";
}

class VentanaPielTest : public ::testing::Test {
protected:
    // Each call writes a new numbered file (piel1.svg, piel2.svg, …) in the fixture's temporary
    // folder, so a test that writes twice never overwrites its first skin.
    QString Escribir(const QByteArray& svg) {
        const QString ruta = dir_.filePath(QStringLiteral("piel%1.svg").arg(++n_));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg);
        return ruta;
    }
    QTemporaryDir dir_;
    int n_ = 0;
};

TEST_F(VentanaPielTest, RenderedSkinHasAHardOutlineWithoutFringe) {
    const QRgb rojo = qRgb(255, 0, 0);
    for (qreal dpr : {1.0, 2.0}) {
        const Piel piel = RenderizarPiel(Escribir(Panel("#ff0000")), rojo, dpr);
        ASSERT_EQ(piel.tamano(), QSize(60, 40));
        EXPECT_EQ(piel.logica.pixel(0, 0), rojo);
        EXPECT_EQ(piel.logica.pixel(30, 20), rojo);  // the hole in the middle
        EXPECT_NE(piel.logica.pixel(10, 20), rojo);
        EXPECT_EQ(PixelesDeOrla(piel.logica, rojo), 0) << dpr;
        EXPECT_EQ(PixelesDeOrla(piel.pantalla, rojo), 0) << dpr;
        // The screen image is scaled by the ratio: 120×80 at 2.0, while the logical image stays
        // 60×40.
        ASSERT_EQ(piel.pantalla.size(), QSize(60, 40) * dpr);
        EXPECT_EQ(HuecosDentro(piel.pantalla, piel.logica, rojo), 0) << dpr;
    }
}

TEST_F(VentanaPielTest, ArtInTheExactKeyColourIsMovedOffIt) {
    // The key colour as a keyword is not see-through paint, only art that looks like it.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                           R"(<rect width="10" height="10" fill="#FFFFFF"/>)"
                           R"(<rect x="2" y="2" width="6" height="6" fill="white"/></svg>)";
    const Piel piel = RenderizarPiel(Escribir(svg), qRgb(255, 255, 255), 1.0);
    EXPECT_EQ(piel.logica.pixel(0, 0), qRgb(255, 255, 255));
    // The backdrop written as "#FFFFFF" stays the exact key, but the square written as "white"
    // comes out with blue lowered by one, so the mask keeps it as art.
    EXPECT_EQ(piel.logica.pixel(5, 5), qRgb(255, 255, 254));
}

TEST_F(VentanaPielTest, WindowTakesThePictureSizeAndShape) {
    VentanaPiel v(Escribir(Panel("#0000ff")), 0x00FF0000, true);
    EXPECT_EQ(v.size(), QSize(60, 40));
    EXPECT_TRUE(v.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    const QRegion forma = v.mask();
    EXPECT_FALSE(forma.contains(QPoint(0, 0)));
    EXPECT_FALSE(forma.contains(QPoint(30, 20)));
    EXPECT_TRUE(forma.contains(QPoint(10, 20)));
    EXPECT_TRUE(forma.contains(QPoint(30, 2)));
    // The mask is the region of the background image whose pixels are not the blue key.
    EXPECT_EQ(forma, RegionDesdeImagen(v.Fondo(), qRgb(0, 0, 255)));

    VentanaPiel normal(Escribir(Panel("#0000ff")), 0x00FF0000, false);
    EXPECT_FALSE(normal.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(VentanaPielTest, SystemColourKeyUsesWhatItStandsForNow) {
    const QPalette antes = QGuiApplication::palette();
    QPalette p = antes;
    p.setColor(QPalette::Active, QPalette::Base, QColor(0, 0, 255));
    QGuiApplication::setPalette(p);
    VentanaPiel v(Escribir(Panel("#0000ff")), 0x80000005, false);
    // The palette is restored right after construction, yet blue is still masked out, so the key
    // was resolved while the window was built.
    QGuiApplication::setPalette(antes);
    EXPECT_FALSE(v.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(v.mask().contains(QPoint(10, 20)));
}

TEST_F(VentanaPielTest, DraggingTheBackgroundMovesTheWindowByHandWhereThePlatformCannot) {
    VentanaPiel v(Escribir(Panel("#ff0000")), 0x000000FF, false);
    v.move(200, 150);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The offscreen platform refuses a system move, so the drag below exercises the window's own
    // moving code.
    ASSERT_FALSE(v.windowHandle()->startSystemMove());  // the offscreen platform cannot

    for (Qt::MouseButton boton : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint antes = v.pos();
        QSignalSpy terminado(&v, &VentanaPiel::movimientoTerminado);
        QTest::mousePress(&v, boton, {}, QPoint(10, 20));
        // Built by hand so the move carries the held button in buttons(), with its global position
        // 30 right and 12 up from the press.
        QMouseEvent mover(QEvent::MouseMove, QPointF(10, 20),
                          QPointF(v.mapToGlobal(QPoint(10, 20)) + QPoint(30, -12)), Qt::NoButton,
                          boton, Qt::NoModifier);
        QApplication::sendEvent(&v, &mover);
        // Nothing is signalled while the button is still down, and the window has already followed
        // the pointer.
        EXPECT_EQ(terminado.count(), 0);
        EXPECT_EQ(v.pos(), antes + QPoint(30, -12));
        QTest::mouseRelease(&v, boton, {}, QPoint(10, 20));
        EXPECT_EQ(terminado.count(), 1);
    }
}

TEST_F(VentanaPielTest, ATapOrAShortJitterLeavesTheWindowWhereItWas) {
    VentanaPiel v(Escribir(Panel("#ff0000")), 0x000000FF, false);
    v.move(200, 150);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const int umbral = QApplication::startDragDistance();
    // Both 0 and one pixel short of the drag distance stay below the threshold, so neither may
    // start a move.
    for (int recorrido : {0, umbral - 1}) {
        const QPoint antes = v.pos();
        QSignalSpy terminado(&v, &VentanaPiel::movimientoTerminado);
        const QPoint dentro(10, 20);
        QTest::mousePress(&v, Qt::LeftButton, {}, dentro);
        QMouseEvent temblor(QEvent::MouseMove, QPointF(dentro),
                            QPointF(v.mapToGlobal(dentro) + QPoint(recorrido, 0)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&v, &temblor);
        QTest::mouseRelease(&v, Qt::LeftButton, {}, dentro);
        // The pointer goes on without a button: nothing may follow it.
        QMouseEvent despues(QEvent::MouseMove, QPointF(dentro),
                            QPointF(v.mapToGlobal(dentro) + QPoint(80, 60)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&v, &despues);
        // Neither the short move nor the buttonless one afterwards may shift the window or signal
        // a finished move.
        EXPECT_EQ(v.pos(), antes) << recorrido;
        EXPECT_EQ(terminado.count(), 0) << recorrido;
    }
}

}  // namespace
}  // namespace tarvel
