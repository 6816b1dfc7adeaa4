// The registry half of the preview windows' hooks, with stand-in windows: loading and
// unloading them, and the docking that follows a move of the main window.

#include "preview/vista_previa_registro.h"

#include "tests/mainwin/ventana_prueba.h"

namespace tarvel::prueba {
namespace {

struct Player : QWidget {
    Player() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { resize(400, 94); }
    int PosX = 1700, PosY = 1800;
};
struct PlayList : QWidget {
    PlayList() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { resize(268, 300); }
};
struct InfoFile : QWidget {
    InfoFile() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { resize(260, 160); }
};
struct SA : QWidget {
    SA() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { resize(400, 336); }
};

class VistaPreviaRegistroTest : public VentanaPrueba {
protected:
    VistaPreviaRegistroTest() {
        InstalarVistaPrevia(
            std::make_unique<VistaPreviaRegistro<Player, PlayList, InfoFile, SA>>(registro));
    }
};

// Building the main window alone loads the Player and the spectrum window, and leaves both hidden.
// The play list is loaded only when something asks for it.
TEST_F(VistaPreviaRegistroTest, TheMainWindowLoadsThePlayerAndSAHidden) {
    form();
    ASSERT_TRUE(registro.Cargada<Player>());
    ASSERT_TRUE(registro.Cargada<SA>());
    EXPECT_FALSE(registro.Buscar<Player>()->isVisible());
    EXPECT_FALSE(registro.Buscar<SA>()->isVisible());
    EXPECT_FALSE(registro.Cargada<PlayList>());
}

// The play list and information window are requested here so that all four windows are loaded
// before the project opens. The test can then show that opening unloads each of them, not just the
// two the main window loads.
TEST_F(VistaPreviaRegistroTest, OpeningAProjectUnloadsEveryPreviewWindow) {
    proyecto("P\\Tema.vip", {"D:\\P\\t1.wav"});
    form();
    registro.Ventana<PlayList>();
    registro.Ventana<InfoFile>();
    abrir("P\\Tema.vip");
    // The four states are read into one list so that each one is checked on its own and any
    // failure names that entry.
    for (bool cargada : {registro.Cargada<Player>(), registro.Cargada<PlayList>(),
                         registro.Cargada<InfoFile>(), registro.Cargada<SA>()}) {
        EXPECT_FALSE(cargada);
    }
}

// Each window is shown and scattered first, so that the positions checked afterwards can only come
// from docking to the main window.
TEST_F(VistaPreviaRegistroTest, ShownPreviewWindowsFollowTheMainWindowEachByItsOwnOffset) {
    Form1& f = form();
    Player& player = registro.Ventana<Player>();
    PlayList& lista = registro.Ventana<PlayList>();
    InfoFile& info = registro.Ventana<InfoFile>();
    SA& sa = registro.Ventana<SA>();
    for (QWidget* w : std::initializer_list<QWidget*>{&player, &lista, &info, &sa}) w->show();
    player.move(150, 200);
    info.move(369, 340);
    sa.move(30, 40);
    f.move(200, 150);

    // After the move home, every expected position is derived from `casa`. The scattered starting
    // points therefore drop out.
    QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(600, 20));  // sends it home
    const QPoint casa = f.pos();
    EXPECT_EQ(player.pos(), casa + QPoint(113, 120));  // 1700 and 1800 twips
    EXPECT_EQ(lista.pos(), player.pos() + QPoint(-55, 96));
    // The information and spectrum windows went just as far as the Player.
    EXPECT_EQ(info.pos(), player.pos() + QPoint(219, 140));
    EXPECT_EQ(sa.pos(), player.pos() + QPoint(-120, -160));

    // A hidden play list is not moved.
    lista.hide();
    // The hidden list is moved somewhere distinctive, so that any docking move of it would show.
    lista.move(5, 5);
    f.move(300, 200);
    // The signal is emitted by hand after the move, since that signal, not the move itself,
    // triggers the docking.
    emit f.movimientoTerminado();
    EXPECT_EQ(player.pos(), QPoint(300, 200) + QPoint(113, 120));
    EXPECT_EQ(lista.pos(), QPoint(5, 5));
}

}  // namespace
}  // namespace tarvel::prueba
