// The main window's chrome and small routines: the status box, the path strip, the keys, the
// tooltips switch, the help text, the About window, moving the window, and the hooks through
// which the preview and cleanup windows receive their events.

#include <QScrollBar>

#include "mainwin/acerca.h"
#include "shell/acoples.h"
#include "shell/ancho_lista.h"
#include "tarvel_version.h"
#include "tests/mainwin/ventana_prueba.h"
#include "tests/support/roles.h"
#include "tests/support/sin_recortes.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

// Records which cleanup hooks the main window calls, so a test can check that the window forwards
// its buttons and list-width requests to whatever Limpieza is installed.
class LimpiezaGrabadora : public Limpieza {
public:
    // Each click hook only appends its own name, so the recorded vector keeps the exact order in
    // which the window called them.
    void cmdPerdidos_Click(InterfazPrincipal&) override { llamadas.push_back("cmdPerdidos"); }
    void CommandBorrado_Click(InterfazPrincipal&) override { llamadas.push_back("CommandBorrado"); }
    void RecuperaBorrados_Click(InterfazPrincipal&) override {
        llamadas.push_back("RecuperaBorrados");
    }
    // Only the width request for the analysis' revision list is recorded and requests for any
    // other list are dropped, so opening a project is expected to leave exactly one entry here.
    void AjustarAnchoLista(InterfazPrincipal& f, const Lista& l) override {
        if (&l == &f.analisis().revision.lineas) llamadas.push_back("AjustarAnchoLista revision");
    }
    // Calls in arrival order; the test clears it between phases so each phase is checked on its
    // own.
    std::vector<std::string> llamadas;
};

// Two projects in P share t2.wav, and P\Audio also holds old1.wav and old2.wav, which no project
// references.
class Cromo : public VentanaPrueba {
protected:
    Cromo() {
        proyecto("P\\Tema.vip", {"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav"});
        proyecto("P\\Otro.vip", {"D:\\P\\Audio\\t2.wav"});
        for (const char* f : {"t1.wav", "t2.wav", "old1.wav", "old2.wav"}) {
            dir.crear(std::string("P\\Audio\\") + f);
        }
    }
    // Reads back the colour that Alerta stored on the status box as its "colorAviso" property.
    QColor colorAviso() {
        return Control<CajaTexto>(form(), "TextDecode")->property("colorAviso").value<QColor>();
    }
};

// The rows run in order against one window, and the row with code 0 expects the colour left by the
// call before it, so reordering the table changes what that row must see.
TEST_F(Cromo, AlertaSetsColourTextAndSixteenPixelsPerShownLine) {
    Form1& f = form();
    const QString larga = QStringLiteral("Descodificando: D:\\") + QString(200, QLatin1Char('x'));
    const struct {
        int color;
        QString texto;
        bool visible;
        QColor esperado;
        int lineas;  // 0: more than three, as the box wraps it
    } casos[] = {
        {1, QStringLiteral("a\nb\nc"), true, QColor(0xFF, 0xE0, 0xC0), 3},
        {2, QString(), true, QColor(0xC0, 0xFF, 0xFF), 1},
        {3, QStringLiteral("aviso"), false, QColor(0xEE, 0x80, 0x80), 1},
        {0, QStringLiteral("uno\ndos"), true, QColor(0xEE, 0x80, 0x80), 2},  // keeps the colour
        {7, larga, true, QColor(0xEE, 0x80, 0x80), 0},
    };
    // For a row with a known line count the box is 16 pixels per line with no scroll bar, e.g.
    // "a\nb\nc" gives 3 × 16 = 48.
    for (const auto& c : casos) {
        f.Alerta(c.color, c.texto, c.visible);
        EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(), c.texto);
        EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->isVisible(), c.visible);
        EXPECT_EQ(colorAviso(), c.esperado) << c.texto.toStdString();
        if (c.lineas > 0) {
            EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->height(), 16 * c.lineas)
                << c.texto.toStdString();
            EXPECT_FALSE(Control<CajaTexto>(f, "TextDecode")
                             ->verticalScrollBar()
                             ->isVisibleTo(Control<CajaTexto>(f, "TextDecode")));
        } else {
            // Grown as far as the lists' captions, never over them; the rest scrolls.
            CajaTexto* caja = Control<CajaTexto>(f, "TextDecode");
            // The 200-character path wraps to more than three shown lines, yet the height stops at
            // 48, three lines of 16.
            EXPECT_GT(caja->LineasMostradas(), 3);
            EXPECT_EQ(caja->height(), 48);
            // geometry().bottom() is the box's last pixel row, so it may touch but never pass the
            // top of the LabelCount(0) caption.
            EXPECT_LE(caja->geometry().bottom(), Control<EtiquetaClic>(f, "LabelCount(0)")->y());
            // A positive scroll maximum shows the wrapped lines beyond 48 pixels are reachable by
            // scrolling rather than cut away.
            EXPECT_GT(caja->verticalScrollBar()->maximum(), 0);
        }
    }
}

// Six repeats of a long folder name make the notice wrap far beyond the height the box may grow
// to.
TEST_F(Cromo, AMissingFilesNoticeStaysAboveTheListsHoweverLongItsPath) {
    Form1& f = form();
    const QString ruta = QStringLiteral("W:\\Grabaciones\\") +
                         QStringLiteral("Carpeta con un nombre largo\\").repeated(6) +
                         QStringLiteral("toma.wav");
    f.Alerta(3, QStringLiteral("El archivo: \n") + ruta + QStringLiteral("\nNo existe"), true);
    CajaTexto* caja = Control<CajaTexto>(f, "TextDecode");
    // Casting each pointer to const QWidget* gives the braced list one element type, so the range
    // loop can deduce it.
    for (const QWidget* debajo :
         {static_cast<const QWidget*>(Control<QWidget>(f, "LabelCount(0)")),
          static_cast<const QWidget*>(Control<QWidget>(f, "ListVip")),
          static_cast<const QWidget*>(Control<QWidget>(f, "ListUtilizados"))}) {
        EXPECT_LE(caja->geometry().bottom(), debajo->y());
    }
    // Every line can be brought into view.
    QScrollBar* barra = caja->verticalScrollBar();
    // Scrolling to the end first proves the maximum is really reachable through the bar.
    barra->setValue(barra->maximum());
    // The scroll range plus one viewport must cover the whole document height; if it were smaller,
    // the last lines could never come into view.
    EXPECT_GE(barra->maximum() + caja->viewport()->height(),
              int(caja->document()->size().height()));
}

TEST_F(Cromo, AClickOnTheStatusBoxHidesIt) {
    Form1& f = form();
    f.Alerta(2, QStringLiteral("Información"), true);
    // The click goes to the viewport, the child of the scroll area that receives mouse events.
    clic(Control<CajaTexto>(f, "TextDecode")->viewport());
    EXPECT_FALSE(Control<CajaTexto>(f, "TextDecode")->isVisible());
}

TEST_F(Cromo, ThePathStripShowsAClickedCaptionAndFlipsOnTheSameOne) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    // A first click on LabelCount(0) shows its caption in the path strip, a second on the same
    // caption hides it, a third shows it again.
    clic(Control<EtiquetaClic>(f, "LabelCount(0)"));
    EXPECT_TRUE(Control<QListView>(f, "ListPath")->isVisible());
    EXPECT_EQ(lineas(Control<QListView>(f, "ListPath")),
              QStringList{QStringLiteral("2 Archivos utilizados en: Tema.vip")});
    clic(Control<EtiquetaClic>(f, "LabelCount(0)"));
    EXPECT_FALSE(Control<QListView>(f, "ListPath")->isVisible());
    clic(Control<EtiquetaClic>(f, "LabelCount(0)"));
    EXPECT_TRUE(Control<QListView>(f, "ListPath")->isVisible());
    // A different caption while the strip is shown replaces its text instead of hiding it, and
    // also sets Zoom to the folder shown.
    clic(Control<EtiquetaClic>(f, "LabelCheck(1)"));
    EXPECT_TRUE(Control<QListView>(f, "ListPath")->isVisible());
    EXPECT_EQ(lineas(Control<QListView>(f, "ListPath")), QStringList{QStringLiteral("D:\\P\\")});
    EXPECT_EQ(f.Zoom, QStringLiteral("D:\\P\\"));
    // A click on the strip itself hides it.
    clic(Control<QListView>(f, "ListPath")->viewport());
    EXPECT_FALSE(Control<QListView>(f, "ListPath")->isVisible());

    // A text longer than the strip can be scrolled to its end.
    f.MostrarRuta(QString(400, QLatin1Char('w')));
    // 400 characters make the list's content width exceed the strip's own width, while its height
    // stays 45.
    EXPECT_GT(AnchoLista(*Control<QListView>(f, "ListPath")),
              Control<QListView>(f, "ListPath")->width());
    EXPECT_EQ(Control<QListView>(f, "ListPath")->height(), 45);
}

TEST_F(Cromo, SpaceAndTheKeypadKeysReachThePlayerFromAnywhereInTheWindow) {
    Form1& f = form();
    // Space sends Control_Click 1 while playing and Control_Click 0 in the other defined states,
    // nothing in kIndefinido; only the keypad's plus and minus change the volume.
    const struct {
        EstadoReproduccion estadoJuego;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        std::vector<std::string> llamadas;
    } casos[] = {
        {kReproduciendo, Qt::Key_Space, {}, {"Control_Click 1"}},
        {kListo, Qt::Key_Space, {}, {"Control_Click 0"}},
        {kPausado, Qt::Key_Space, {}, {"Control_Click 0"}},
        {kDetenido, Qt::Key_Space, {}, {"Control_Click 0"}},
        {kIndefinido, Qt::Key_Space, {}, {}},
        {kReproduciendo, Qt::Key_Plus, Qt::KeypadModifier, {"CambiarVolumen 1"}},
        {kReproduciendo, Qt::Key_Minus, Qt::KeypadModifier, {"CambiarVolumen -1"}},
        {kReproduciendo, Qt::Key_Plus, {}, {}},  // the + of the main keyboard is not the keypad's
    };
    for (const auto& c : casos) {
        // Each row starts from an empty call log and a lowered EspacioPulsado, so nothing from an
        // earlier row leaks into the next.
        vista->llamadas.clear();
        vista->estadoJuego = c.estadoJuego;
        f.EspacioPulsado = false;
        // The keys go to CheckSubPath, a control unrelated to playing, to show the window catches
        // them whatever holds the focus.
        QTest::keyClick(Control<QCheckBox>(f, "CheckSubPath"), c.tecla, c.modificadores);
        EXPECT_EQ(vista->llamadas, c.llamadas) << NombreEstado(c.estadoJuego) << " " << c.tecla;
        // EspacioPulsado is raised for every Space press, including kIndefinido, where no call
        // reaches the player.
        EXPECT_EQ(f.EspacioPulsado, c.tecla == Qt::Key_Space);
    }
}

TEST_F(Cromo, AKeyInList2IsSeenOnceByTheWindowAndThenByTheList) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    // The path strip is shown first so the key press can be seen to hide it.
    f.MostrarRuta(QStringLiteral("D:\\P\\Tema.vip"));
    vista->llamadas.clear();
    vista->estadoJuego = kReproduciendo;
    QTest::keyClick(Control<QListView>(f, "ListUtilizados"), Qt::Key_Space);
    // The window handles Space before the list does: first the player's call, then the list's
    // TeclaLista with list number 2 and the key code.
    EXPECT_EQ(vista->llamadas,
              (std::vector<std::string>{"Control_Click 1",
                                        "TeclaLista 2 " + std::to_string(Qt::Key_Space)}));
    EXPECT_FALSE(Control<QListView>(f, "ListPath")->isVisible());  // any key hides the path strip
}

TEST_F(Cromo, TheTooltipsSwitchPutsBackTheSavedTexts) {
    Form1& f = form();
    const QString dcho = QStringLiteral(
        "Clic bot.iqz. reproduce archivo clicado. Clic bot.dcho. carga todos los archivos en "
        "PlayList");
    // ListBorrar starts with this text; after the switch goes off and on it gets dcho, the saved
    // text, rather than this starting one.
    EXPECT_EQ(Control<QListView>(f, "ListBorrar")->toolTip(),
              QStringLiteral("Clic bot.iqz. reproduce archivo clicado. Clic botón dcho. carga "
                             "todos los archivos en PlayList"));
    // Unchecking CheckToolTips blanks the tooltips of all four lists.
    clic(Control<QCheckBox>(f, "CheckToolTips"));
    for (QListView* l :
         {Control<QListView>(f, "ListVip"), Control<QListView>(f, "ListUtilizados"),
          Control<QListView>(f, "ListProyectos"), Control<QListView>(f, "ListBorrar")}) {
        EXPECT_TRUE(l->toolTip().isEmpty());
    }
    // Checking it again puts back the saved texts, with ListProyectos getting its own.
    clic(Control<QCheckBox>(f, "CheckToolTips"));
    EXPECT_EQ(Control<QListView>(f, "ListVip")->toolTip(), dcho);
    EXPECT_EQ(Control<QListView>(f, "ListUtilizados")->toolTip(), dcho);
    EXPECT_EQ(Control<QListView>(f, "ListBorrar")->toolTip(), dcho);
    EXPECT_EQ(Control<QListView>(f, "ListProyectos")->toolTip(),
              QStringLiteral("Lista de proyectos en la Carpeta, doble clic en un item, "
                             "descodifica ese proyecto"));
}

TEST_F(Cromo, TheInfoPictureFlipsTheHelpTextAndAClickOnTheTextHidesIt) {
    Form1& f = form();
    // ASSERT because the flips below mean nothing unless the help text starts shown.
    ASSERT_TRUE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    // ImageInfoVip toggles the help text, while a click on the help's own viewport only hides it.
    clic(Control<EtiquetaClic>(f, "ImageInfoVip"));
    EXPECT_FALSE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    clic(Control<EtiquetaClic>(f, "ImageInfoVip"));
    EXPECT_TRUE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    clic(Control<CajaTexto>(f, "ListProyectosInfo")->viewport());
    EXPECT_FALSE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
}

TEST_F(Cromo, AboutShowsHidesAndShowsAgainAndItsCloseButtonUnloadsIt) {
    Form1& f = form();
    clic(Control<EtiquetaClic>(f, "About"));
    // The first click loads Acerca into the registry; later clicks only hide and show the same
    // instance.
    ASSERT_TRUE(registro.Cargada<Acerca>());
    Acerca* acerca = registro.Buscar<Acerca>();
    EXPECT_TRUE(acerca->isVisible());
    // Acerca opens at the fixed offset kAcercaDesdeForm1 from the main window, with a fixed
    // 380×236 size, kept above other windows.
    EXPECT_EQ(acerca->pos(), f.pos() + kAcercaDesdeForm1);
    EXPECT_EQ(acerca->size(), QSize(380, 236));
    EXPECT_TRUE(acerca->windowFlags() & Qt::WindowStaysOnTopHint);
    // The version the About window states is the one the caption, --version and the package
    // state: project() in CMakeLists.txt.
    EXPECT_EQ(Control<QLabel>(*acerca, "Etiquetas(0)")->text(),
              QStringLiteral("Versión: " TARVEL_VERSION));
    // The title ends with the same macro, so both texts come from one definition.
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" v" TARVEL_VERSION)));
    EXPECT_EQ(Control<QLabel>(*acerca, "Etiquetas(1)")->text(),
              QStringLiteral("Aplicación para la limpieza de proyectos"));
    EXPECT_EQ(Control<QLabel>(*acerca, "Etiquetas(2)")->text(),
              QStringLiteral("Para Samplitude/Sequoia"));
    clic(Control<EtiquetaClic>(f, "About"));
    EXPECT_TRUE(registro.Cargada<Acerca>());
    // The second click hides Acerca but keeps it loaded, so the pointer taken earlier stays
    // usable.
    EXPECT_FALSE(acerca->isVisible());
    clic(Control<EtiquetaClic>(f, "About"));
    EXPECT_TRUE(acerca->isVisible());
    clic(Control<Button>(*acerca, "cmdSalir"));
    // cmdSalir unloads the window, so the registry no longer reports it.
    EXPECT_FALSE(registro.Cargada<Acerca>());
}

TEST_F(Cromo, EveryTextReadsWholeAfterAnAnalysisWithItsNoticesAndInAbout) {
    Form1& f = form();
    // SinRecortes runs on the empty window, after an analysis with a volume text, with a long
    // notice and the path strip shown, and on About, since each step adds text.
    SinRecortes(f);
    abrir("P\\Tema.vip");
    f.TextoVolumen(QStringLiteral("-50 dB"));
    SinRecortes(f);
    f.Alerta(3,
             QStringLiteral("El archivo: \n") + QStringLiteral("D:\\Carpeta larga").repeated(8) +
                 QStringLiteral("\nNo existe"),
             true);
    clic(Control<EtiquetaClic>(f, "LabelCheck(1)"));  // the path strip
    SinRecortes(f);
    clic(Control<EtiquetaClic>(f, "About"));
    SinRecortes(registro.Ventana<Acerca>());
}

TEST_F(Cromo, MovingTheWindowLetsThePreviewWindowsFollow) {
    Form1& f = form();
    // A double-click on the background sends the window home.
    f.move(200, 150);
    // The double-click at (600, 20) hits the background, moves the window to the screen's top-left
    // and sends one "ReAcoplar inicio".
    QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(600, 20));
    EXPECT_EQ(f.pos(), f.screen()->geometry().topLeft());
    EXPECT_EQ(vista->cuantas("ReAcoplar inicio"), 1);
    // A drag by the background (moved by hand where the platform cannot move windows).
    const QPoint antes = f.pos();
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(600, 20));
    QTest::mouseMove(&f, QPoint(640, 50));
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(640, 50));
    EXPECT_EQ(vista->cuantas("ReAcoplar arrastre"), 1);
    // Some platforms refuse programmatic moves, so the position is checked only if it changed;
    // then it must have moved by the drag delta, (640 − 600, 50 − 20) = (40, 30).
    if (f.pos() != antes) {
        EXPECT_EQ(f.pos(), antes + QPoint(40, 30));
    }
}

TEST_F(Cromo, TheVolumeBarGrowsUpFromItsBaseLine) {
    Form1& f = form();
    f.VuMe(40);
    EXPECT_EQ(Control<QFrame>(f, "ShapeVol")->height(), 128);
    // The top edge is 695 minus the height, so the bottom stays at 695 whatever the level: 695 −
    // 128 = 567.
    EXPECT_EQ(Control<QFrame>(f, "ShapeVol")->y(), 695 - 128);
    f.VuMe(0);
    // A level of zero leaves no bar at all.
    EXPECT_EQ(Control<QFrame>(f, "ShapeVol")->height(), 0);
}

TEST_F(Cromo, ListsButtonsAndLinksOfOtherWindowsReachTheirSubsystem) {
    auto l = std::make_unique<LimpiezaGrabadora>();
    // The raw pointer stays usable after ownership moves into InstalarLimpieza; the test
    // uninstalls it with nullptr at its end.
    LimpiezaGrabadora* limpieza = l.get();
    InstalarLimpieza(std::move(l));
    abrir("P\\Tema.vip");
    Form1& f = form();
    // Opening the project asks once for the width of the revision list, which the recorder keeps.
    EXPECT_EQ(limpieza->llamadas, std::vector<std::string>{"AjustarAnchoLista revision"});
    limpieza->llamadas.clear();
    // Both logs are cleared so only the clicks below are checked.
    vista->llamadas.clear();

    QListView* l1 = Control<QListView>(f, "ListVip");
    // A left click on row 1 of ListVip logs a press and a click on list 1.
    QTest::mouseClick(l1->viewport(), Qt::LeftButton, {},
                      l1->visualRect(l1->model()->index(1, 0)).center());
    QListView* l4 = Control<QListView>(f, "ListBorrar");
    // A right press and release on ListBorrar logs only "PulsarLista 4 2"; the second number
    // matches Qt's button values, LeftButton 1 and RightButton 2.
    QTest::mousePress(l4->viewport(), Qt::RightButton, {},
                      l4->visualRect(l4->model()->index(0, 0)).center());
    QTest::mouseRelease(l4->viewport(), Qt::RightButton, {},
                        l4->visualRect(l4->model()->index(0, 0)).center());
    // One scroll step logs DesplazarLista for list 4.
    l4->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Focus is checked only when the window is active, as Qt's hasFocus stays false in an inactive
    // window.
    EXPECT_TRUE(l4->hasFocus() || !f.isActiveWindow());  // the scrolled list takes the focus
    EXPECT_EQ(vista->llamadas, (std::vector<std::string>{"PulsarLista 1 1", "ClicLista 1 1",
                                                         "PulsarLista 4 2", "DesplazarLista 4"}));

    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<Button>(f, "CommandBorrado"), Control<EtiquetaClic>(f, "RecuperaBorrados")}) {
        clic(w);
    }
    // cmdPerdidos is hidden until its visibility flag is set and Reflejar shows it, so a click can
    // reach it.
    f.analisis().visible.cmdPerdidos = true;
    f.Reflejar();
    clic(Control<Button>(f, "cmdPerdidos"));
    EXPECT_EQ(limpieza->llamadas,
              (std::vector<std::string>{"CommandBorrado", "RecuperaBorrados", "cmdPerdidos"}));
    InstalarLimpieza(nullptr);
}

TEST_F(Cromo, AListOfThreeHundredThousandLinesIsShownWithoutCopying) {
    Form1& f = form();
    Lista& lista = f.analisis().noUtilizados;
    // The byte \xF3 in each path is read back through the model as "ó", as the last row shows.
    for (int i = 0; i < 300000; ++i) {
        lista.push_back("D:\\Archivo\\Sesi\xF3n " + std::to_string(i) + "\\Toma.wav");
    }
    f.analisis().visible.ListBorrar = true;
    f.Reflejar();
    f.AjustarAnchoLista(lista);
    EXPECT_EQ(Control<QListView>(f, "ListBorrar")->model()->rowCount(), 300000);
    // processEvents lets the view lay itself out after scrollToBottom before the last row's
    // rectangle is read.
    Control<QListView>(f, "ListBorrar")->scrollToBottom();
    QCoreApplication::processEvents();
    const QModelIndex ultima = Control<QListView>(f, "ListBorrar")->model()->index(299999, 0);
    EXPECT_TRUE(Control<QListView>(f, "ListBorrar")
                    ->viewport()
                    ->rect()
                    .contains(Control<QListView>(f, "ListBorrar")->visualRect(ultima)));
    EXPECT_EQ(ultima.data().toString(), QStringLiteral("D:\\Archivo\\Sesión 299999\\Toma.wav"));
    // A positive width shows AjustarAnchoLista measured the list despite its size.
    EXPECT_GT(AnchoLista(*Control<QListView>(f, "ListBorrar")), 0);
}

TEST_F(Cromo, EveryRoleTheMainAndAboutWindowsGiveHasItsRuleInTheStyleSheet) {
    form();
    registro.Ventana<Acerca>();
    // Roles gathers the roles given by every widget created so far, so both windows are built
    // first.
    const RolesVistos r = Roles();
    // A non-empty set guards against a pass with nothing checked; sinRegla names the roles with no
    // style rule and is printed on failure.
    EXPECT_FALSE(r.todos.isEmpty());
    EXPECT_TRUE(r.sinRegla.isEmpty()) << QStringList(r.sinRegla.values()).join(' ').toStdString();
}

}  // namespace
}  // namespace tarvel::prueba
