// The main window's lists as a preview browser: the click that plays, the right-button load
// into the play list, the list keys, the Player ON/OFF button and "Player automático".

#include "tests/preview/ventanas/entorno.h"
#include "tests/support/sin_recortes.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

// Notice shown in TextDecode when a clicked entry is not playable, including list header lines.
const QString kNoReproducible = " >>> AVISO <<<   Este archivo no es reproducible";

// Fixture for the main window's lists acting as a preview browser. motorReal is passed to
// EntornoPreview; ClicRealTest sets it to true to use the real engine.
class ListasTest : public EntornoPreview {
protected:
    explicit ListasTest(bool motorReal = false) : EntornoPreview(motorReal) {}

    // Fills a main-window list (1, 2 or 4) and shows it.
    void llenar(int numero, const std::vector<std::string>& lineasNuevas) {
        // The list number picks the data and its visibility flag together: 1 is
        // referenciasDelProyecto with ListVip, 2 is referenciasUsadas with ListUtilizados, and any
        // other number is noUtilizados with ListBorrar. The assignment replaces the list's
        // contents rather than appending.
        Analisis& e = form().analisis();
        Lista& l = numero == 1   ? e.referenciasDelProyecto
                   : numero == 2 ? e.referenciasUsadas
                                 : e.noUtilizados;
        l = lineasNuevas;
        (numero == 1   ? e.visible.ListVip
         : numero == 2 ? e.visible.ListUtilizados
                       : e.visible.ListBorrar) = true;
        // Reflejar runs after both the lines and the flag are set, so the views show the new
        // contents. Without it the QListView would still hold the old rows.
        form().Reflejar();
    }
    QListView* vista(int numero) {
        return numero == 1   ? Control<QListView>(form(), "ListVip")
               : numero == 2 ? Control<QListView>(form(), "ListUtilizados")
                             : Control<QListView>(form(), "ListBorrar");
    }
    QString aviso() { return Control<CajaTexto>(form(), "TextDecode")->toPlainText(); }
    bool infoVisible() {
        return registro.Cargada<InfoFile>() && registro.Ventana<InfoFile>().isVisible();
    }
    QString info() {
        return Control<CajaTexto>(registro.Ventana<InfoFile>(), "TextInfo")->toPlainText();
    }
};

// Every file gets the same 16-bit PCM bytes whatever its extension, so what plays and which
// information appears depend on the name alone. For example, .h2 is refused even though its
// contents are a WAV, and the upper-case .WAV still plays.
TEST_F(ListasTest, TheTypeTestDecidesWhatPlaysAndWhichInformationShows) {
    struct Caso {
        std::string rel;
        bool reproduce;
        QString info;  // how the information begins; empty for none
    };
    const Caso casos[] = {
        {"Audio\\Voz.WAV", true, " Tipo: Wav"}, {"Audio\\Tema.mp3", true, "Album: "},
        {"Audio\\Pad.aif", true, ""},           {"Audio\\Pad.aiff", true, ""},
        {"Audio\\Toma.ogg", true, ""},          {"Audio\\Toma.h2", false, ""},
    };
    for (const Caso& c : casos) dir.crear(c.rel, wavPcm(16, 0.2));
    std::vector<std::string> lineasLista;
    for (const Caso& c : casos) lineasLista.push_back("D:\\" + c.rel);
    llenar(4, lineasLista);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.rel);
        // A different URL is set before each click so the check on motor().URL() reflects this
        // click only.
        motor().setURL("D:\\Audio\\antes.wav");  // whatever played before stops
        Control<CajaTexto>(form(), "TextDecode")->hide();
        // TextDecode and the information window are hidden before each click, so their visibility
        // afterwards comes from this click alone.
        registro.SiCargada<InfoFile>([](InfoFile& w) { w.hide(); });
        clicFila(Control<QListView>(form(), "ListBorrar"), int(i));
        EXPECT_EQ(form().Zoom, aQString(lineasLista[i]));
        if (c.reproduce) {
            // Without "Player automático" the take waits at its start for Play.
            EXPECT_EQ(motor().URL(), lineasLista[i]);
            EXPECT_EQ(guion().estado, kDetenido);
            EXPECT_EQ(lineas(playList().Lineas()), QStringList({aQString(lineasLista[i])}));
            EXPECT_EQ(player().sFile, lineasLista[i]);
            EXPECT_EQ(imagenEstado(), 2);
            EXPECT_FALSE(Control<CajaTexto>(form(), "TextDecode")->isVisible());
        } else {
            EXPECT_EQ(motor().URL(), "");
            EXPECT_TRUE(Control<CajaTexto>(form(), "TextDecode")->isVisible());
            EXPECT_EQ(aviso(), kNoReproducible);
        }
        EXPECT_EQ(infoVisible(), !c.info.isEmpty());
        if (!c.info.isEmpty()) {
            EXPECT_TRUE(info().startsWith(c.info)) << info().toStdString();
        }
        // Focus stays on the list after each click, whether the entry played or not.
        EXPECT_TRUE(Control<QListView>(form(), "ListBorrar")->hasFocus());
    }
    EXPECT_FALSE(motor().Siguiendo());
}

// Clicking the same row again shows or hides the path strip in turn, and hands the engine the file
// once per click. A different row shows the strip again.
TEST_F(ListasTest, TheSameEntryTwiceStartsAgainAndFlipsThePathStrip) {
    const std::string a = wav("Audio\\a.wav", 16, 0.2), b = wav("Audio\\b.wav", 16, 0.2);
    llenar(2, {"1 --> D:\\P.vip", a, b});
    clicFila(Control<QListView>(form(), "ListUtilizados"), 1);
    EXPECT_TRUE(Control<QListView>(form(), "ListPath")->isVisible());
    clicFila(Control<QListView>(form(), "ListUtilizados"), 1);
    EXPECT_FALSE(Control<QListView>(form(), "ListPath")->isVisible());
    const std::string nativa = dir.nativo("Audio\\a.wav").string();  // what the engine is given
    EXPECT_EQ(std::count(guion().asignadas.begin(), guion().asignadas.end(), nativa), 2);
    clicFila(Control<QListView>(form(), "ListUtilizados"), 2);
    EXPECT_TRUE(Control<QListView>(form(), "ListPath")->isVisible());
    // A header line is not a file.
    clicFila(Control<QListView>(form(), "ListUtilizados"), 0);
    EXPECT_EQ(aviso(), kNoReproducible);
}

// With "Player automático" checked, a missing file gets a notice in TextDecode but is still added
// to the play list, and the Player shows and starts it.
TEST_F(ListasTest, AMissingFileIsSearchedForAndReported) {
    llenar(1, {"D:\\Audio\\ido.wav"});
    Control<QCheckBox>(form(), "CheckPlayer")->setChecked(true);
    clicFila(Control<QListView>(form(), "ListVip"), 0);
    EXPECT_EQ(aviso(), "El archivo: \nD:\\Audio\\ido.wav\nNo existe");
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({"D:\\Audio\\ido.wav"}));
    // Showing the Player loads the play list's first entry when nothing is loaded, and plays.
    EXPECT_TRUE(player().isVisible());
    EXPECT_EQ(motor().URL(), "D:\\Audio\\ido.wav");
    EXPECT_EQ(cara(), "pausa");
}

TEST_F(ListasTest, NothingHappensWhileAnAnalysisRuns) {
    const std::string a = wav("Audio\\a.wav", 16, 0.2);
    llenar(4, {a});
    // While the simulated analysis runs, both the list click and cmdPlayer are ignored. It is
    // switched off again at the end so the state does not outlive the test.
    form().SimularDescodificacion(true);
    clicFila(Control<QListView>(form(), "ListBorrar"), 0);
    clic(Control<Button>(form(), "cmdPlayer"));
    EXPECT_EQ(motor().URL(), "");
    EXPECT_FALSE(player().isVisible());
    form().SimularDescodificacion(false);
}

TEST_F(ListasTest, TheRightButtonLoadsTheListsAudioEntriesIntoThePlayList) {
    llenar(4, {"D:\\A\\uno.flac", "D:\\A\\dos.fla", "D:\\A\\tres.WAV", "D:\\A\\notas.txt"});
    clicFila(Control<QListView>(form(), "ListBorrar"), 0, Qt::MiddleButton);
    EXPECT_TRUE(playList().Lineas().empty());
    clicFila(Control<QListView>(form(), "ListBorrar"), 0, Qt::RightButton);
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({"D:\\A\\uno.flac", "D:\\A\\tres.WAV"}));
    EXPECT_EQ(Control<QLabel>(playList(), "Files")->text(), "2 archivos de audio");
    EXPECT_TRUE(playList().isVisible());
    EXPECT_TRUE(player().isVisible());
    EXPECT_EQ(player().pos(), form().pos() + QPoint(113, 120));
    EXPECT_EQ(playList().pos(), player().pos() + QPoint(-55, 96));
    // With the Player hidden, the first entry starts.
    EXPECT_EQ(motor().URL(), "D:\\A\\uno.flac");
    EXPECT_TRUE(motor().Siguiendo());
}

// A right click on list 1 loads it but keeps the current sound. A right click on list 2 replaces
// the play list, header line included (counted as one project), and clears the engine's URL.
TEST_F(ListasTest, ARightClickOnList1KeepsTheSoundAndOnList2StopsIt) {
    llenar(1, {"D:\\A\\uno.wav"});
    llenar(2, {"1 --> D:\\P.vip", "D:\\A\\dos.wav"});
    player().show();
    motor().setURL("D:\\A\\suena.wav");
    clicFila(Control<QListView>(form(), "ListVip"), 0, Qt::RightButton);
    EXPECT_EQ(motor().URL(), "D:\\A\\suena.wav");
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({"D:\\A\\uno.wav"}));
    clicFila(Control<QListView>(form(), "ListUtilizados"), 0, Qt::RightButton);
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({"1 --> D:\\P.vip", "D:\\A\\dos.wav"}));
    EXPECT_EQ(Control<QLabel>(playList(), "LabelNvip")->text(), "1 Proyectos Vips");
    EXPECT_EQ(motor().URL(), "");  // and with the Player shown, nothing new starts
}

TEST_F(ListasTest, ARightClickOnAnEmptyListLoadsNothing) {
    playList().Anadir("D:\\A\\queda.wav");
    llenar(4, {});
    // The click lands on the empty viewport, not on a row, so the play list keeps its entry and
    // stays hidden.
    QTest::mouseClick(Control<QListView>(form(), "ListBorrar")->viewport(), Qt::RightButton);
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({"D:\\A\\queda.wav"}));
    EXPECT_FALSE(playList().isVisible());
}

// Each "+" or "-" moves the volume one step from list 1 and two steps from list 4, for example 40
// to 41, then 43, then back to 41. The engine's volume follows the slider.
TEST_F(ListasTest, KeypadPlusInList2Or4MovesTheVolumeTwoStepsElsewhereOne) {
    llenar(1, {"D:\\a.wav"});
    llenar(4, {"D:\\b.wav"});
    Control<QListView>(form(), "ListVip")->setFocus();
    teclado(&form(), Qt::Key_Plus);
    EXPECT_EQ(Control<Slider>(player(), "SliderVol")->Value(), 41);
    Control<QListView>(form(), "ListBorrar")->setFocus();
    teclado(&form(), Qt::Key_Plus);
    EXPECT_EQ(Control<Slider>(player(), "SliderVol")->Value(), 43);
    teclado(&form(), Qt::Key_Minus);
    EXPECT_EQ(Control<Slider>(player(), "SliderVol")->Value(), 41);
    EXPECT_EQ(guion().volumen, 41);
    EXPECT_EQ(medida(Control<QFrame>(form(), "ShapeVol")).first, 131);
}

// After each press EspacioPulsado is false again, so the second press toggles once more instead of
// being swallowed.
TEST_F(ListasTest, SpaceInList4TogglesPlaybackOnce) {
    llenar(4, {"D:\\b.wav"});
    motor().setURL("D:\\b.wav");
    player().Control_Click(0);
    Control<QListView>(form(), "ListBorrar")->setFocus();
    tecla(&form(), Qt::Key_Space);
    EXPECT_EQ(guion().estado, kPausado);
    EXPECT_FALSE(form().EspacioPulsado);
    tecla(&form(), Qt::Key_Space);
    EXPECT_EQ(guion().estado, kReproduciendo);
}

// The first press shows the Player next to the form and starts the loaded file. The second press
// hides every preview window and stops playback.
TEST_F(ListasTest, PlayerOnOffShowsAndPlaysThenHidesEverythingAndStops) {
    motor().setURL("D:\\A\\a.wav");
    guion().estado = kDetenido;
    sa().show();
    clic(Control<Button>(form(), "cmdPlayer"));
    EXPECT_TRUE(player().isVisible());
    EXPECT_EQ(player().pos(), form().pos() + QPoint(113, 120));
    EXPECT_EQ(guion().estado, kReproduciendo);
    EXPECT_EQ(cara(), "pausa");
    EXPECT_EQ(Control<QLabel>(player(), "LabelDisplay")->text(), "  >>>> a -- 03:20 <<<< ");
    junto(sa());

    clic(Control<Button>(form(), "cmdPlayer"));
    EXPECT_FALSE(player().isVisible());
    EXPECT_FALSE(sa().isVisible());
    EXPECT_FALSE(playList().isVisible());
    EXPECT_EQ(guion().estado, kDetenido);
    EXPECT_EQ(imagenEstado(), 2);
}

// The long name and the 24-bit codec line give the longest texts. The right click fills the play
// list, and the left click, with "Player automático" on, plays the file and opens the information
// window.
TEST_F(ListasTest, EveryPreviewWindowReadsWholeWithAFileOfTheListPlaying) {
    // 24 bits: the information adds its codec line.
    const std::string a = wav("Audio\\Una toma con un nombre largo.wav", 24, 0.2);
    clic(Control<QCheckBox>(form(), "CheckPlayer"));
    llenar(4, {a, wav("Audio\\b.wav")});
    clicFila(Control<QListView>(form(), "ListBorrar"), 0, Qt::RightButton);
    clicFila(Control<QListView>(form(), "ListBorrar"), 0);
    ASSERT_TRUE(player().isVisible());
    ASSERT_TRUE(infoVisible());
    SinRecortes(player());
    SinRecortes(playList());
    SinRecortes(sa());
    SinRecortes(registro.Ventana<InfoFile>());
    SinRecortes(form());
}

// Checking the box alone shows nothing. The first click on list 4 then shows the Player and the
// play list in their places relative to the form.
TEST_F(ListasTest, PlayerAutomaticShowsNothingOnAnEmptyList1AndTheNextClickShowsAll) {
    const std::string a = wav("Audio\\a.wav", 16, 0.2);
    clic(Control<QCheckBox>(form(), "CheckPlayer"));
    EXPECT_TRUE(Control<QCheckBox>(form(), "CheckPlayer")->isChecked());
    EXPECT_FALSE(player().isVisible());
    llenar(4, {a});
    clicFila(Control<QListView>(form(), "ListBorrar"), 0);
    EXPECT_TRUE(player().isVisible());
    EXPECT_TRUE(playList().isVisible());
    EXPECT_EQ(player().pos(), form().pos() + QPoint(113, 120));
    EXPECT_EQ(playList().pos(), player().pos() + QPoint(-55, 96));
    junto(registro.Ventana<InfoFile>());
    junto(sa());
    // Clearing the box with list 1 filled hides the preview windows.
    llenar(1, {a});
    clic(Control<QCheckBox>(form(), "CheckPlayer"));
    EXPECT_FALSE(player().isVisible());
    EXPECT_FALSE(playList().isVisible());
    EXPECT_FALSE(infoVisible());
}

// With the GStreamer engine on its silent output.
class ClicRealTest : public ListasTest {
protected:
    // Uses the real engine on its silent output, so these tests wait on real playback times.
    ClicRealTest() : ListasTest(true) {}
};

// The complaint this answers: a take clicked while "Player automático" was clear ran unseen,
// and Play later joined it midway, the display still naming the take before.
TEST_F(ClicRealTest, WithoutPlayerAutomaticAClickLoadsTheTakeStoppedAtItsStartAndPlayStartsThere) {
    // The 4-second take cannot finish during the 1.5-second wait below. The 0.6-second take is
    // clicked first, so the display must drop its name when the long take is chosen.
    const std::string larga = wav("Audio\\Larga.wav", 16, 4.0);
    const std::string corta = wav("Audio\\Toma 3.wav", 16, 0.6);
    llenar(4, {larga, corta});
    clic(Control<Button>(form(), "cmdPlayer"));
    ASSERT_TRUE(player().isVisible());

    // The click on row 1 then row 0 leaves the long take loaded, stopped at position 0, with the
    // display naming it.
    clicFila(Control<QListView>(form(), "ListBorrar"), 1);
    clicFila(Control<QListView>(form(), "ListBorrar"), 0);
    QTest::qWait(1500);  // a take left running would be well under way by now
    EXPECT_EQ(motor().URL(), larga);
    EXPECT_EQ(motor().playState(), kDetenido);
    EXPECT_EQ(motor().currentPosition(), 0);
    // Its name and, once the engine has opened it, its length.
    EXPECT_TRUE(Control<QLabel>(player(), "LabelDisplay")
                    ->text()
                    .contains(QStringLiteral("Larga -- 00:04")))
        << Control<QLabel>(player(), "LabelDisplay")->text().toStdString();
    EXPECT_EQ(Control<QLabel>(player(), "LabelTime")->text(), "00:00");
    EXPECT_EQ(cara(), "play");
    EXPECT_EQ(imagenEstado(), 2);

    clic(Control<Button>(player(), "Control(0)"));
    // A position under 1 second, after the earlier 1.5-second wait, shows that Play started from
    // the beginning rather than joining a take already running.
    ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; })) << motor().status();
    EXPECT_LT(motor().currentPosition(), 1.0);
    EXPECT_EQ(cara(), "pausa");
    EXPECT_EQ(imagenEstado(), 0);
    EXPECT_TRUE(esperar([&] { return Control<QLabel>(player(), "LabelTime")->text() != "00:00"; }));

    // Another take chosen while one plays stops it and names the new one.
    clicFila(Control<QListView>(form(), "ListBorrar"), 1);
    EXPECT_EQ(motor().playState(), kDetenido);
    EXPECT_TRUE(
        Control<QLabel>(player(), "LabelDisplay")->text().contains(QStringLiteral("Toma 3")))
        << Control<QLabel>(player(), "LabelDisplay")->text().toStdString();
    EXPECT_EQ(Control<QLabel>(player(), "LabelTime")->text(), "00:00");
}

// With "Player automático" on, the click plays the take at once and shows its WAV information. The
// test then waits for the engine to stop following it at its end.
TEST_F(ClicRealTest, WithPlayerAutomaticAClickOnList4PlaysTheFileAndThePlayerFollowsItToItsEnd) {
    const std::string a = wav("Audio\\Toma 3.wav", 16, 0.6);
    llenar(4, {"D:\\Audio\\otro.wav", a});
    clic(Control<QCheckBox>(form(), "CheckPlayer"));
    clicFila(Control<QListView>(form(), "ListBorrar"), 1);
    EXPECT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; }));
    EXPECT_EQ(motor().URL(), a);
    EXPECT_EQ(imagenEstado(), 0);
    EXPECT_EQ(cara(), "pausa");
    EXPECT_TRUE(info().startsWith(" Tipo: Wav\n Canales: 2\n Frec: 44100\n Bits: 16"));

    EXPECT_TRUE(esperar([&] { return !motor().Siguiendo(); }));
    EXPECT_EQ(motor().playState(), kDetenido);
    EXPECT_EQ(cara(), "play");
    EXPECT_EQ(imagenEstado(), 1);
    EXPECT_EQ(Control<Slider>(player(), "SliderTime")->Max(), 1);
}

}  // namespace
}  // namespace tarvel::prueba
