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
