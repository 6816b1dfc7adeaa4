#include "shell/colocacion.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>
#include <vector>

namespace tarvel {
namespace {

const QRect kPantalla(0, 0, 1280, 1024);

bool Cubre(const QRect& r, const std::vector<QRect>& ocupadas) {
    for (const QRect& o : ocupadas) {
        if (r.intersects(o)) return true;
    }
    return false;
}

TEST(ColocacionTest, TakesTheFirstPlaceBesideTheAnchorThatIsOnScreenAndFree) {
    struct Caso {
        const char* nombre;
        QRect ancla;
        QSize tamano;
        std::vector<QRect> otras;
        QPoint esperado;
    };
    const std::vector<Caso> casos = {
        {"right", {50, 100, 600, 400}, {300, 200}, {}, {650, 100}},
        {"right is off screen: left", {700, 100, 400, 300}, {300, 200}, {}, {400, 100}},
        {"right and left off screen: below", {100, 100, 1100, 300}, {300, 200}, {}, {100, 400}},
        {"right covers another window: left",
         {400, 100, 400, 300},
         {300, 200},
         {{800, 150, 100, 100}},
         {100, 100}},
        {"only above is left", {100, 500, 1100, 524}, {300, 200}, {}, {100, 300}},
    };
    for (const Caso& c : casos) {
        std::vector<QRect> ocupadas = c.otras;
        ocupadas.push_back(c.ancla);
        EXPECT_EQ(Colocar(c.tamano, Alrededor(c.ancla, c.tamano), kPantalla, ocupadas), c.esperado)
            << c.nombre;
    }
}

TEST(ColocacionTest, WithNoRoomBesideTheAnchorAFreePlaceElsewhereIsFound) {
    // The main window fills the screen but for a strip on the right, and the Player sits in
    // the top of that strip.
    const QRect principal(50, 100, 1000, 850);
    const QSize revision(200, 150);
    const std::vector<QRect> ocupadas = {principal, {1060, 100, 220, 300}};
    const QPoint p = Colocar(revision, Alrededor(principal, revision), kPantalla, ocupadas);
    const QRect r(p, revision);
    EXPECT_TRUE(kPantalla.contains(r)) << r.x() << "," << r.y();
    EXPECT_FALSE(Cubre(r, ocupadas)) << r.x() << "," << r.y();
    // The nearest such place to the first choice (right of the main window): under the Player.
    EXPECT_GE(r.left(), 1050);
    EXPECT_LT(r.top(), 400 + 16);
}

TEST(ColocacionTest, WithNoFreePlaceAtAllItStaysOnScreenCoveringLeast) {
    const QRect pantalla(0, 0, 800, 600);
    const std::vector<QRect> ocupadas = {{0, 0, 800, 500}, {0, 500, 400, 100}};
    const QSize tamano(300, 200);
    const QPoint p =
        Colocar(tamano, Alrededor(QRect(100, 100, 600, 400), tamano), pantalla, ocupadas);
    const QRect r(p, tamano);
    EXPECT_TRUE(pantalla.contains(r));
    // Flush with the bottom-right corner, where the strip under the big window is free.
    EXPECT_EQ(r.bottomRight(), pantalla.bottomRight());
}

TEST(ColocacionTest, WithNoFreePlaceTheAnchorsControlsAreCoveredLast) {
    // The screen holds only the anchor and a strip above it: the window must cover one or the
    // other. Over the anchor's empty band rather than its list; over another window rather
    // than either.
    const QRect pantalla(0, 0, 800, 600);
    const QRect ancla(0, 100, 800, 500);
    const std::vector<QRect> controles = {{0, 100, 800, 250}};  // its top half is a list
    const QSize tamano(300, 200);
    const QPoint p = Colocar(tamano, Alrededor(ancla, tamano), pantalla, {ancla}, controles);
    const QRect r(p, tamano);
    EXPECT_TRUE(pantalla.contains(r));
    EXPECT_FALSE(Cubre(r, controles)) << r.x() << "," << r.y();
}

TEST(ColocacionTest, ADockedWindowFollowsItsAnchorByTheSameOffsetEvenAfterTheScreenEdge) {
    QWidget ancla(nullptr, Qt::FramelessWindowHint);
    ancla.setGeometry(200, 200, 300, 100);
    ancla.show();
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    ventana.setGeometry(520, 150, 150, 100);
    ventana.show();
    const QPoint inicial = ventana.pos();
    EXPECT_FALSE(SeguirAcople(ventana, ancla));  // no offset taken yet: nothing moves
    EXPECT_EQ(ventana.pos(), inicial);
    FijarAcople(ventana, ancla);
    const QPoint offset = ventana.pos() - ancla.pos();
    const QRect pantalla = ancla.screen()->availableGeometry();

    for (int vez = 0; vez < 3; ++vez) {
        ancla.move(ancla.pos() + QPoint(7, 3));
        ASSERT_TRUE(SeguirAcople(ventana, ancla));
        EXPECT_EQ(ventana.pos() - ancla.pos(), offset);
    }
    // Pushed in at the screen's edge, then back: the offset it had comes back with it.
    const QPoint antes = ancla.pos();
    ancla.move(pantalla.right() - 310, pantalla.top());
    SeguirAcople(ventana, ancla);
    EXPECT_TRUE(pantalla.contains(ventana.frameGeometry()));
    EXPECT_NE(ventana.pos() - ancla.pos(), offset);
    ancla.move(antes);
    SeguirAcople(ventana, ancla);
    EXPECT_EQ(ventana.pos() - ancla.pos(), offset);
}

TEST(ColocacionTest, AWindowLargerThanTheScreenKeepsItsCornerOnIt) {
    const QRect pantalla(1280, 0, 800, 600);  // a second screen, to the right of the first
    const QSize tamano(1000, 700);
    const QPoint p = Colocar(tamano, {{3000, -400}}, pantalla, {});
    EXPECT_EQ(p, pantalla.topLeft());
}

TEST(ColocacionTest, AWindowOpensBesideItsAnchorTheFirstTimeOnly) {
    QWidget principal;
    principal.setGeometry(100, 100, 300, 200);
    principal.show();
    QWidget ventana;
    ventana.resize(150, 100);
    ColocarAlAbrir(ventana, [&] { return &principal; });
    ventana.show();
    EXPECT_FALSE(ventana.frameGeometry().intersects(principal.frameGeometry()));
    EXPECT_TRUE(principal.screen()->availableGeometry().contains(ventana.frameGeometry()));

    // Moved by the user, hidden and shown again: it stays where it was put.
    ventana.move(20, 20);
    ventana.hide();
    ventana.show();
    EXPECT_EQ(ventana.pos(), QPoint(20, 20));
}

}  // namespace
}  // namespace tarvel
