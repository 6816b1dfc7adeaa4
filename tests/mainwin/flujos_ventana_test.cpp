// The analysis workflows driven through the real main window: the open button and its
// dialog, drops on list 3, a double-click, a cancel clicked while the analysis yields, reset.

#include <QRegularExpression>

#include "tests/mainwin/ventana_prueba.h"

namespace tarvel::prueba {
namespace {

// The exact text shown when a project has no audio files, compared whole.
const QString kAvisoSinAudio =
    QStringLiteral(" >>> AVISO <<<   Este proyecto no tiene archivos de audio");

// D:\P holds two projects, a backup one and a MIDI-only one; D:\P\Audio their takes and two
// old ones; D:\P\Sub one more project.
class FlujosVentana : public VentanaPrueba {
protected:
    // Tema lists a file that is never created (Falta.wav), Otro shares t2.wav, and Midi has none;
    // t1.h2 and Notas.txt sit beside the takes but are left out of the expected list 4.
    FlujosVentana() {
        proyecto("P\\Tema.vip",
                 {"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav", "D:\\P\\Falta.wav"});
        proyecto("P\\Otro.vip", {"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"});
        proyecto("P\\Tema_BAK.vip", {"D:\\P\\Audio\\bak.wav"});
        proyecto("P\\Midi.vip", {});
        // The project name holds the single byte \xF3, which the lists show as "ó".
        proyecto("P\\Sub\\Canci\xF3n.vip", {"D:\\P\\Sub\\c1.wav"});  // Windows-1252
        for (const char* f :
             {"t1.wav", "t2.wav", "o1.wav", "bak.wav", "old1.wav", "old2.wav", "t1.h2"}) {
            dir.crear(std::string("P\\Audio\\") + f);
        }
        dir.crear("P\\Sub\\c1.wav");
        dir.crear("Notas.txt");
    }

    // What every finished workflow leaves: the window mirrors the state it owns.
    void esperarReflejo() {
        Form1& f = form();
        // A failed ASSERT here ends only this helper, not the test, so the caller's later checks
        // still run.
        ASSERT_TRUE(EsperarLibre(f));
        const Analisis& e = f.analisis();
        // Each on-screen list must match its field of Analisis line for line.
        EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")), lineas(e.referenciasDelProyecto));
        EXPECT_EQ(lineas(Control<QListView>(f, "ListUtilizados")), lineas(e.referenciasUsadas));
        EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")), lineas(e.proyectos));
        EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")), lineas(e.noUtilizados));
        // After any workflow the busy flag, cancel button, banner, progress bar and clock must all
        // be down.
        EXPECT_FALSE(f.Ocupada());
        EXPECT_FALSE(Control<Button>(f, "cmdCancelar")->isVisible());
        EXPECT_FALSE(Control<EtiquetaClic>(f, "LabelAviso")->isVisible());
        EXPECT_FALSE(Control<QProgressBar>(f, "XP_ProgressBar1")->isVisible());
        EXPECT_FALSE(Control<QTimer>(f, "TimerLap")->isActive());
    }

    // True only when all four big numbers TextNum1(0) to TextNum1(3) are shown, the look of an
    // empty window.
    bool numerosVisibles() {
        for (int i = 0; i < 4; ++i) {
            if (!Control<QLabel>(form(), QStringLiteral("TextNum1(%1)").arg(i))->isVisible()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(FlujosVentana, LoadShowsList3WithItsHelpAndTheBigNumbers) {
    Form1& f = form();
    EXPECT_EQ(f.size(), QSize(1000, 720));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("        Tarvel v1.2"));
    EXPECT_TRUE(Control<QListView>(f, "ListProyectos")->isVisible());
    EXPECT_TRUE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    EXPECT_TRUE(Control<CajaTexto>(f, "ListProyectosInfo")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Se puede arrastrar (Drag&Drop) \na esta lista")));
    EXPECT_TRUE(Control<CajaTexto>(f, "ListProyectosInfo")
                    ->toPlainText()
                    .endsWith(QStringLiteral(
                        "\n     se cargarán.                     \n\nUna vez leido...  hacer clic "
                        "aquí\n")));
    // At start only list 3 and its help are visible; the three result lists stay hidden.
    for (QListView* l : {Control<QListView>(f, "ListVip"), Control<QListView>(f, "ListUtilizados"),
                         Control<QListView>(f, "ListBorrar")})
        EXPECT_FALSE(l->isVisible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Control<QLabel>(f, QStringLiteral("TextNum1(%1)").arg(i))->isVisible());
        // The big numbers read 1 to 4 in index order.
        EXPECT_EQ(Control<QLabel>(f, QStringLiteral("TextNum1(%1)").arg(i))->text(),
                  QString::number(i + 1));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<Button>(f, "cmdCancelar"), Control<Button>(f, "cmdReset"),
             Control<Button>(f, "cmdPerdidos"), Control<Button>(f, "CommandBorrado"),
             Control<CajaTexto>(f, "TextDecode"), Control<EtiquetaClic>(f, "LabelAviso"),
             Control<QProgressBar>(f, "XP_ProgressBar1"), Control<QLineEdit>(f, "TextLapsoTotal"),
             Control<QLineEdit>(f, "TimeDeco"), Control<QLabel>(f, "LabelD"),
             Control<QListView>(f, "ListPath")}) {
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_FALSE(Control<QCheckBox>(f, "CheckSubPath")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(f, "CheckBAK")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(f, "CheckToolTips")->isChecked());
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(), QStringLiteral("TextDecode"));
    // The Player is loaded hidden before the SA window.
    EXPECT_EQ(vista->llamadas, (std::vector<std::string>{"CargarPlayer", "CargarSA"}));
}

TEST_F(FlujosVentana, OpenThroughTheDialogShowsEveryListWithCaptionsAndTimes) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    // The filter uses the "label|pattern" form.
    EXPECT_EQ(dialogos->filtros, QStringList{QStringLiteral("Proyectos (*.vip)|*.vip")});
    // The first dialog opens on drive D:, the next in the folder of the project.
    EXPECT_EQ(dialogos->carpetas.front(), QString::fromStdString(dir.raiz().string()));
    esperarReflejo();
    // Only Otro and Tema appear, numbered from 1.
    EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")),
              (QStringList{"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip"}));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")),
              (QStringList{"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav", "D:\\P\\Falta.wav"}));
    // Sub\c1.wav belongs to a project of a subfolder that list 3 leaves out: never offered,
    // and the status box says why; and that the backup project, left unread, protects nothing.
    EXPECT_EQ(
        lineas(Control<QListView>(f, "ListBorrar")),
        (QStringList{"D:\\P\\Audio\\bak.wav", "D:\\P\\Audio\\old1.wav", "D:\\P\\Audio\\old2.wav"}));
    // The two warnings arrive in one box, one per line.
    EXPECT_TRUE(Control<CajaTexto>(f, "TextDecode")->isVisible());
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(),
              QStringLiteral(" >>> AVISO <<<   1 proyectos de subcarpetas no están en la lista 3: "
                             "sus archivos no se ofrecen para borrar\n"
                             " >>> AVISO <<<   1 proyectos _BAK no protegen sus archivos: marque "
                             "Incluir Vip_BAK para protegerlos"));
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelCheck(0)")->text(),
              QStringLiteral("Encontrados 2 proyectos en:"));
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelCheck(1)")->text(), QStringLiteral("D:\\P\\"));
    // Tema lists three files, Falta.wav included although it is missing.
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelCount(0)")->text(),
              QStringLiteral("3 Archivos utilizados en: Tema.vip"));
    // Tema's 3 and Otro's 2 give 5 references; t2.wav is in both, so 1 duplicate and 4 distinct
    // files.
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelAdd(0)")->text(),
              QStringLiteral("5 Archivos en: 2 proyectos, 1 duplicados; Total: 4"));
    // bak.wav, old1.wav and old2.wav are the unused ones, with no repeats.
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelErase(1)")->text(),
              QStringLiteral("Archivos no utilizados: 3     Duplicados: 0    Total: 3"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<QListView>(f, "ListVip"), Control<QListView>(f, "ListProyectos"),
             Control<EtiquetaClic>(f, "LabelCheck(0)"), Control<EtiquetaClic>(f, "LabelCheck(1)"),
             Control<EtiquetaClic>(f, "LabelCount(0)"), Control<EtiquetaClic>(f, "LabelCount(1)"),
             Control<EtiquetaClic>(f, "LabelAdd(0)"), Control<EtiquetaClic>(f, "LabelErase(1)"),
             Control<Button>(f, "cmdReset"), Control<Button>(f, "CommandBorrado"),
             Control<QFrame>(f, "ShapeVol"), Control<QLabel>(f, "LabelVol"),
             Control<QLineEdit>(f, "TimeDeco"), Control<QLabel>(f, "LabelD"),
             Control<QLineEdit>(f, "TextLapsoTotal")}) {
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    }
    // The big numbers and the help text go once results are shown.
    EXPECT_FALSE(numerosVisibles());
    EXPECT_FALSE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    // Both boxes are written one after the other from the same clock.
    EXPECT_EQ(Control<QLineEdit>(f, "TimeDeco")->text(),
              Control<QLineEdit>(f, "TextLapsoTotal")->text());
    // Either decimal separator is accepted, then exactly two decimals and " seg".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+[.,]\\d\\d seg$"))
                    .match(Control<QLineEdit>(f, "TimeDeco")->text())
                    .hasMatch())
        << Control<QLineEdit>(f, "TimeDeco")->text().toStdString();
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
    EXPECT_EQ(vista->cuantas("Descargar"), 2);  // before the dialog, and by the reset
}

TEST_F(FlujosVentana, TheCheckBoxesChooseWhichProjectsList3Holds) {
    const struct {
        bool subcarpetas, bak;
        QStringList lista3;
    } casos[] = {
        {true,
         false,
         {"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip", "3 --> D:\\P\\Sub\\Canción.vip"}},
        {false,
         true,
         {"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip", "3 --> D:\\P\\Tema_BAK.vip"}},
    };
    Form1& f = form();
    for (const auto& caso : casos) {
        // Each box is clicked only when its state differs, so each row reaches its own states
        // whatever the row before left.
        if (Control<QCheckBox>(f, "CheckSubPath")->isChecked() != caso.subcarpetas)
            clic(Control<QCheckBox>(f, "CheckSubPath"));
        if (Control<QCheckBox>(f, "CheckBAK")->isChecked() != caso.bak)
            clic(Control<QCheckBox>(f, "CheckBAK"));
        // The first row adds Sub\Canción.vip as 3; the second turns subfolders off and backups on,
        // adding Tema_BAK.vip instead.
        abrir("P\\Tema.vip");
        esperarReflejo();
        EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")), caso.lista3);
    }
}

TEST_F(FlujosVentana, CancellingTheDialogChangesNothingOnScreen) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    const QStringList antes = lineas(Control<QListView>(f, "ListProyectos"));
    // An empty answer is how the fake dialog reports a cancel.
    dialogos->respuestas.push_back(QString());
    clic(Control<Button>(f, "AbrirFichero"));
    // The second dialog opens in the opened project's folder P rather than on the drive.
    EXPECT_EQ(dialogos->carpetas.back(), nativo("P"));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")), antes);
    EXPECT_TRUE(Control<QListView>(f, "ListVip")->isVisible());
    // The cancelled open leaves the list, list 1 and the project as they were.
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
}

TEST_F(FlujosVentana, AProjectWithoutAudioIsRefusedWithAWarningAfterTheReset) {
    abrir("P\\Tema.vip");
    // Opening Midi after Tema resets the window first, so list 3 is empty and the big numbers are
    // back.
    abrir("P\\Midi.vip");
    Form1& f = form();
    EXPECT_TRUE(Control<CajaTexto>(f, "TextDecode")->isVisible());
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(), kAvisoSinAudio);
    // The same colour the status box takes for code 3.
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->property("colorAviso").value<QColor>(),
              QColor(0xEE, 0x80, 0x80));
    EXPECT_TRUE(lineas(Control<QListView>(f, "ListProyectos")).isEmpty());
    EXPECT_TRUE(numerosVisibles());
    EXPECT_FALSE(Control<QListView>(f, "ListVip")->isVisible());
}

TEST_F(FlujosVentana, AFileNoDriveLeadsToIsAWarningNotAnAnalysis) {
    Form1& f = form();
    // A path no drive letter maps to: a warning, no analysis, and proyecto stays empty.
    dialogos->respuestas.push_back(QStringLiteral("/no/existe/en/ninguna/unidad.vip"));
    clic(Control<Button>(f, "AbrirFichero"));
    EXPECT_TRUE(Control<CajaTexto>(f, "TextDecode")->isVisible());
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(),
              QStringLiteral(" >>> AVISO <<<   Ninguna letra de unidad lleva a: "
                             "/no/existe/en/ninguna/unidad.vip"));
    EXPECT_TRUE(f.analisis().proyecto.empty());
}

TEST_F(FlujosVentana, AProjectThatIsGoneIsAWarningFromTheCommandLineAndFromADrop) {
    Form1& f = form();
    const QString aviso = QStringLiteral(" >>> AVISO <<<   No existe el proyecto: D:\\P\\Ido.vip");
    // The same checks run after both routes, so each must end in the same warning and reset look.
    const auto avisa = [&] {
        EXPECT_TRUE(Control<CajaTexto>(f, "TextDecode")->isVisible());
        EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(), aviso);
        EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->property("colorAviso").value<QColor>(),
                  QColor(0xEE, 0x80, 0x80));
        EXPECT_TRUE(lineas(Control<QListView>(f, "ListProyectos")).isEmpty());
        EXPECT_TRUE(numerosVisibles());
    };
    f.AbrirProyectoDe(nativo("P\\Ido.vip"));  // what "tarvel P/Ido.vip" does
    ASSERT_TRUE(EsperarLibre(f));
    avisa();
    // A successful open first fills list 3, so the failed drop must be seen to empty it.
    abrir("P\\Tema.vip");
    soltar(Control<QListView>(f, "ListProyectos")->viewport(), {url("P\\Ido.vip")});
    avisa();
}

TEST_F(FlujosVentana, OpenIsIgnoredWhileAnAnalysisRuns) {
    Form1& f = form();
    // A zero interval lets the AlCeder callback run while the analysis is still in progress, as
    // the Descodificando check shows.
    f.IntervaloCeder(0);
    bool probado = false;
    f.AlCeder([&] {
        // probado limits the test to one click, on the first yield seen while decoding.
        if (probado || !f.Descodificando()) return;
        probado = true;
        dialogos->respuestas.push_back(nativo("P\\Otro.vip"));
        clic(Control<Button>(f, "AbrirFichero"));
    });
    abrir("P\\Tema.vip");
    EXPECT_TRUE(probado);
    // filtros grows by one per dialog shown, so 1 means the click during the run showed none.
    EXPECT_EQ(dialogos->filtros.size(), 1);  // the second click showed no dialog
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
}

// A drop lands on list 3, or on the help text that covers it at start.
class SoltarEnLista3 : public FlujosVentana, public ::testing::WithParamInterface<bool> {
protected:
    // True drops on the list's viewport, false on the help text that covers it at start; both must
    // act the same.
    QWidget* destino() {
        return GetParam() ? Control<QListView>(form(), "ListProyectos")->viewport()
                          : Control<CajaTexto>(form(), "ListProyectosInfo")->viewport();
    }
};

TEST_P(SoltarEnLista3, AProjectFileDroppedFirstListsItThenItsFolder) {
    soltar(destino(), {url("P\\Tema.vip")});
    Form1& f = form();
    esperarReflejo();
    // The folder's projects follow, numbered again from 1 (and without the backup rule).
    EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")),
              (QStringList{"1 --> D:\\P\\Tema.vip", "1 --> D:\\P\\Otro.vip",
                           "2 --> D:\\P\\Tema.vip", "3 --> D:\\P\\Tema_BAK.vip"}));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")),
              (QStringList{"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav", "D:\\P\\Falta.wav"}));
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelCount(0)")->text(),
              QStringLiteral("3 Archivos utilizados en: Tema.vip"));
    EXPECT_TRUE(Control<QListView>(f, "ListBorrar")->isVisible());
    EXPECT_TRUE(Control<Button>(f, "cmdPerdidos")->isVisible());
    EXPECT_TRUE(Control<Button>(f, "cmdReset")->isVisible());
    // The drop hides the help text, as an open through the dialog does.
    EXPECT_FALSE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    EXPECT_EQ(Control<QLineEdit>(f, "TimeDeco")->text(),
              Control<QLineEdit>(f, "TextLapsoTotal")->text());
}

TEST_P(SoltarEnLista3, AFolderDroppedListsItsProjectsAndReadsTheFirst) {
    soltar(destino(), {QUrl::fromLocalFile(nativo("P\\Sub"))});
    Form1& f = form();
    esperarReflejo();
    // The analysis keeps the path with its \xF3 byte, while the list shows the name with "ó".
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Sub\\Canci\xF3n.vip");
    EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")).size(), 1);
    EXPECT_TRUE(lineas(Control<QListView>(f, "ListProyectos"))
                    .front()
                    .endsWith(QStringLiteral("D:\\P\\Sub\\Canción.vip")));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")), QStringList{"D:\\P\\Sub\\c1.wav"});
}

TEST_P(SoltarEnLista3, DroppedDataWithoutFilesResetsTheWindow) {
    abrir("P\\Tema.vip");
    // A drop with no URLs resets the window: list 3 empty and the big numbers shown.
    soltar(destino(), {});
    Form1& f = form();
    EXPECT_TRUE(lineas(Control<QListView>(f, "ListProyectos")).isEmpty());
    EXPECT_TRUE(numerosVisibles());
    EXPECT_FALSE(Control<QListView>(f, "ListVip")->isVisible());
}

// Bool gives one instance per value, named Lista and TextoDeAyuda.
INSTANTIATE_TEST_SUITE_P(Destinos, SoltarEnLista3, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Lista" : "TextoDeAyuda"; });

TEST_F(FlujosVentana, ADoubleClickReadsOnlyThatProjectIntoList1) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    const QStringList lista2 = lineas(Control<QListView>(f, "ListUtilizados")),
                      lista4 = lineas(Control<QListView>(f, "ListBorrar"));
    QListView* l3 = Control<QListView>(f, "ListProyectos");
    // Row 0 of list 3 is Otro.vip.
    const QPoint linea = l3->visualRect(l3->model()->index(0, 0)).center();
    QTest::mouseClick(l3->viewport(), Qt::LeftButton, {}, linea);
    QTest::mouseDClick(l3->viewport(), Qt::LeftButton, {}, linea);
    // The click, double-click and release follow the order of a real double-click.
    QTest::mouseRelease(l3->viewport(), Qt::LeftButton, {}, linea);
    esperarReflejo();
    // List 1 now holds only Otro's files, while lists 2 and 4 keep what the first analysis built.
    EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")),
              (QStringList{"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
    // After a double-click the caption names the full path, not only the file name.
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelCount(0)")->text(),
              QStringLiteral("2 Archivos utilizados en: D:\\P\\Otro.vip"));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListUtilizados")), lista2);
    EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")), lista4);
    EXPECT_TRUE(Control<Button>(f, "CommandBorrado")->isVisible());
    EXPECT_EQ(vista->cuantas("Vaciar"), 1);
    EXPECT_EQ(Control<QLineEdit>(f, "TimeDeco")->text(),
              Control<QLineEdit>(f, "TextLapsoTotal")->text());
}

TEST_F(FlujosVentana, AClickOnList3ShowsTheLineInThePathStrip) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    QListView* l3 = Control<QListView>(f, "ListProyectos");
    QTest::mouseClick(l3->viewport(), Qt::LeftButton, {},
                      l3->visualRect(l3->model()->index(1, 0)).center());
    EXPECT_TRUE(Control<QListView>(f, "ListPath")->isVisible());
    EXPECT_EQ(lineas(Control<QListView>(f, "ListPath")), QStringList{"2 --> D:\\P\\Tema.vip"});
    // The click also stops the player and hides its file information, once each.
    EXPECT_EQ(vista->cuantas("Detener"), 1);
    EXPECT_EQ(vista->cuantas("OcultarInfoFile"), 1);
}

TEST_F(FlujosVentana, CancelClickedWhileTheAnalysisYieldsKeepsWhatWasBuilt) {
    Form1& f = form();
    f.IntervaloCeder(0);
    bool cancelado = false;
    f.AlCeder([&] {
        // List 2 has its first project: the user clicks the visible cancel button.
        if (cancelado || f.EstadoEnCurso()->referenciasUsadas.empty()) return;
        ASSERT_TRUE(Control<Button>(f, "cmdCancelar")->isVisible());
        ASSERT_TRUE(Control<EtiquetaClic>(f, "LabelAviso")->isVisible());
        clic(Control<Button>(f, "cmdCancelar"));
        cancelado = true;
        // Descodificando drops at the click, while the run itself still ends its last steps.
        EXPECT_FALSE(f.Descodificando());  // cleared at once
        EXPECT_TRUE(Control<Button>(f, "cmdReset")->isVisible());
        // The cancelled analysis still runs its last steps: no new one may start meanwhile.
        clic(Control<Button>(f, "AbrirFichero"));
        // The dialog count stays at one: the open click during the cancelled run was ignored.
        EXPECT_EQ(dialogos->filtros.size(), 1);
    });
    abrir("P\\Tema.vip");
    ASSERT_TRUE(cancelado);
    esperarReflejo();
    // List 2 stops after the project being read; list 4 is still built against it, with the
    // opened project's own files (list 1) kept out.
    EXPECT_EQ(
        lineas(Control<QListView>(f, "ListUtilizados")),
        (QStringList{"1 --> D:\\P\\Otro.vip", "D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
    // t1.wav belongs to the opened project, so it stays out of list 4 even in a cut-short
    // analysis.
    EXPECT_FALSE(lineas(Control<QListView>(f, "ListBorrar"))
                     .contains(QStringLiteral("D:\\P\\Audio\\t1.wav")));
    EXPECT_TRUE(Control<Button>(f, "cmdReset")->isVisible());
    // A list 4 built against a partial list 2 is never offered for deletion.
    EXPECT_FALSE(Control<Button>(f, "CommandBorrado")->isVisible());
    EXPECT_GE(vista->cuantas("Descargar"), 3);

    // The cancel belonged to that analysis: the next one reads every project and offers.
    f.AlCeder({});
    abrir("P\\Tema.vip");
    esperarReflejo();
    // Six lines against three after the cancel: every project was read this time.
    EXPECT_EQ(lineas(Control<QListView>(f, "ListUtilizados")).size(), 6);
    EXPECT_TRUE(Control<Button>(f, "CommandBorrado")->isVisible());
}

TEST_F(FlujosVentana, NothingStartsInsideACancelledRunAndAResetWaitsForItsEnd) {
    Form1& f = form();
    f.IntervaloCeder(0);
    bool cancelado = false;
    f.AlCeder([&] {
        if (cancelado || f.EstadoEnCurso()->referenciasUsadas.empty()) return;
        cancelado = true;
        // Each action inside the cancelled run is tried in turn: an open, a double-click on list 3
        // and a reset.
        clic(Control<Button>(f, "cmdCancelar"));
        EXPECT_TRUE(f.Ocupada());  // it still runs its last steps
        clic(Control<Button>(f, "AbrirFichero"));
        QListView* l3 = Control<QListView>(f, "ListProyectos");
        QTest::mouseDClick(l3->viewport(), Qt::LeftButton, {},
                           l3->visualRect(l3->model()->index(0, 0)).center());
        clic(Control<Button>(f, "cmdReset"));
        // List 1 of the running state still holds Tema's three files; the reset has not run yet.
        EXPECT_EQ(f.EstadoEnCurso()->referenciasDelProyecto.size(), 3u);  // untouched until the end
    });
    abrir("P\\Tema.vip");
    ASSERT_TRUE(cancelado);
    // Still one dialog, and the double-click did not swap the project.
    EXPECT_EQ(dialogos->filtros.size(), 1);
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
    // The reset ran once the analysis had ended.
    const Analisis& e = f.analisis();
    // The deferred reset emptied every list once the run had ended.
    EXPECT_TRUE(e.referenciasDelProyecto.empty() && e.referenciasUsadas.empty() &&
                e.noUtilizados.empty() && e.proyectos.empty());
    EXPECT_TRUE(numerosVisibles());
    EXPECT_FALSE(f.Ocupada());
}

TEST_F(FlujosVentana, ResetEmptiesTheListsAndBringsBackTheBigNumbers) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    // Reset clears the four lists and the labels but leaves itself and list 3 visible.
    clic(Control<Button>(f, "cmdReset"));
    for (QListView* l :
         {Control<QListView>(f, "ListVip"), Control<QListView>(f, "ListUtilizados"),
          Control<QListView>(f, "ListProyectos"), Control<QListView>(f, "ListBorrar")}) {
        EXPECT_TRUE(lineas(l).isEmpty());
    }
    for (QListView* l : {Control<QListView>(f, "ListVip"), Control<QListView>(f, "ListUtilizados"),
                         Control<QListView>(f, "ListBorrar")})
        EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(Control<QListView>(f, "ListProyectos")->isVisible());
    EXPECT_TRUE(numerosVisibles());
    EXPECT_FALSE(Control<CajaTexto>(f, "ListProyectosInfo")->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<EtiquetaClic>(f, "LabelCount(0)"), Control<EtiquetaClic>(f, "LabelCheck(0)"),
             Control<Button>(f, "CommandBorrado"), Control<Button>(f, "cmdPerdidos"),
             Control<QFrame>(f, "ShapeVol")}) {
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(Control<QLineEdit>(f, "TimeDeco")->text().isEmpty());
    EXPECT_TRUE(Control<QLineEdit>(f, "TextLapsoTotal")->text().isEmpty());
    EXPECT_TRUE(Control<Button>(f, "cmdReset")->isVisible());  // the reset leaves itself alone
    // The opened project is still remembered after the reset.
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
}

TEST_F(FlujosVentana, TheClockCountsTenthsWhileTheAnalysisYields) {
    Form1& f = form();
    f.IntervaloCeder(0);
    QStringList vistos;
    f.AlCeder([&] {
        // The ticks are sent only while TimerLap runs, that is, inside the analysis.
        if (!Control<QTimer>(f, "TimerLap")->isActive()) return;
        // Ten ticks of TimerLap, as the event loop would deliver them.
        for (int i = 0; i < 10 && vistos.size() < 10; ++i) {
            // A QTimerEvent with the timer's own id, sent straight to it, stands for a tick from
            // the event loop.
            QTimerEvent tic(Control<QTimer>(f, "TimerLap")->timerId());
            QCoreApplication::sendEvent(Control<QTimer>(f, "TimerLap"), &tic);
            vistos << Control<QLineEdit>(f, "TextLapsoTotal")->text();
        }
    });
    abrir("P\\Tema.vip");
    ASSERT_EQ(vistos.size(), 10);
    // Each tick adds a tenth: the first shows " .1", the tenth shows " 1".
    EXPECT_EQ(vistos.front(), QStringLiteral(" .1"));
    EXPECT_EQ(vistos.back(), QStringLiteral(" 1"));
    // The tolerance allows for ten added tenths, which are not exact in binary, falling just short
    // of 1.0.
    EXPECT_GE(f.analisis().crono, 1.0 - 1e-9);
    EXPECT_EQ(Control<QLineEdit>(f, "TimeDeco")->text(),
              Control<QLineEdit>(f, "TextLapsoTotal")->text());
}

}  // namespace
}  // namespace tarvel::prueba
