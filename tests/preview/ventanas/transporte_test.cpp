// The Player's transport, keys, volume, timers and title, against the scripted engine.

#include <QSignalSpy>

#include "tests/preview/ventanas/entorno.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

class TransporteTest : public EntornoPreview {
protected:
    // A file loaded into the engine, as a list click does it.
    void cargar(const std::string& ruta = "D:\\Audio\\Toma.wav") { motor().setURL(ruta); }
    void tic() { motor().Tic(); }
};

TEST_F(TransporteTest, NothingLoadedTheTransportAndItsKeysChangeNothing) {
    Player& p = player();
    EXPECT_EQ(cara(), "ambas");  // as loaded: both faces, the play face on top
    for (int i : {0, 1, 2}) p.Control_Click(i);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_End}) tecla(&p, k);
    EXPECT_EQ(cara(), "ambas");
    EXPECT_FALSE(motor().Siguiendo());
    EXPECT_FALSE(Control<QTimer>(p, "TimerDisplay")->isActive());
    EXPECT_EQ(imagenEstado(), -1);
    EXPECT_TRUE(limpieza->imagenes.empty());
}

TEST_F(TransporteTest, PlayPauseAndStopSetFacesTimersAndStatusPictures) {
    struct Caso {
        int indice;
        EstadoReproduccion estadoMotor;
        std::string cara;
        bool timerTime, timerDisplay;
        int imagen;
    };
    const Caso casos[] = {
        {0, kReproduciendo, "pausa", true, true, 0},
        {1, kPausado, "play", false, true, 1},  // the title goes on scrolling
        {0, kReproduciendo, "pausa", true, true, 0},
        {2, kDetenido, "play", false, false, 2},
    };
    cargar();
    Player& p = player();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        p.Control_Click(c.indice);
        EXPECT_EQ(guion().estado, c.estadoMotor);
        EXPECT_EQ(cara(), c.cara);
        EXPECT_EQ(motor().Siguiendo(), c.timerTime);
        EXPECT_EQ(Control<QTimer>(p, "TimerDisplay")->isActive(), c.timerDisplay);
        EXPECT_EQ(imagenEstado(), c.imagen);
        EXPECT_EQ(limpieza->imagenes.back(), c.estadoMotor);  // the review window follows
    }
    p.Control_Click(7);
    EXPECT_EQ(cara(), "play");
}

TEST_F(TransporteTest, SpacePlaysOrPausesByTheEngineStateAndEndStops) {
    struct Caso {
        EstadoReproduccion estado;
        EstadoReproduccion despues;
    };
    // Ready, stopped and paused play; playing pauses; on the way to playing nothing happens.
    const Caso casos[] = {{kListo, kReproduciendo},
                          {kDetenido, kReproduciendo},
                          {kPausado, kReproduciendo},
                          {kReproduciendo, kPausado},
                          {kTransicion, kTransicion}};
    cargar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(NombreEstado(c.estado));
        guion().estado = c.estado;
        tecla(&player(), Qt::Key_Space);
        EXPECT_EQ(guion().estado, c.despues);
    }
    guion().estado = kReproduciendo;
    tecla(&player(), Qt::Key_End);
    EXPECT_EQ(guion().estado, kDetenido);
    EXPECT_EQ(cara(), "play");
    EXPECT_EQ(imagenEstado(), 2);
}

TEST_F(TransporteTest, KeypadKeysStepTheVolumeAndStopAtItsEnds) {
    Player& p = player();
    EXPECT_EQ(Control<Slider>(p, "SliderVol")->Value(), 40);
    EXPECT_EQ(Control<QLabel>(p, "LabelVol")->text(), "-50 dB");
    teclado(&p, Qt::Key_Plus);
    EXPECT_EQ(guion().volumen, 41);
    EXPECT_EQ(Control<QLabel>(p, "LabelVol")->text(), "-49 dB");
    teclado(&p, Qt::Key_Minus);
    teclado(&p, Qt::Key_Minus);
    EXPECT_EQ(Control<QLabel>(p, "LabelVol")->text(), "-51 dB");

    Control<Slider>(p, "SliderVol")->SetValue(90);
    teclado(&p, Qt::Key_Plus);
    EXPECT_EQ(Control<Slider>(p, "SliderVol")->Value(), 90);
    EXPECT_EQ(guion().volumen, 90);
    EXPECT_EQ(Control<QLabel>(p, "LabelVol")->text(), "0 dB");
    EXPECT_EQ(Control<QLabel>(form(), "LabelVol")->text(), "0 dB");
    Control<Slider>(p, "SliderVol")->SetValue(0);
    teclado(&p, Qt::Key_Minus);
    EXPECT_EQ(guion().volumen, 0);
    EXPECT_EQ(Control<QLabel>(p, "LabelVol")->text(), "-90 dB");
}

TEST_F(TransporteTest, VolumeSetsAllFourMetersOnTheirBaseLines) {
    struct Caso {
        int volumen;
        int playList, sa, paraBorrar, form1;
    };
    const Caso casos[] = {{0, 0, 0, 0, 0}, {40, 80, 120, 120, 128}, {90, 180, 270, 270, 288}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.volumen);
        player().Vol(c.volumen);
        EXPECT_EQ(medida(Control<QFrame>(playList(), "ShapeVol")), std::make_pair(c.playList, 270));
        EXPECT_EQ(medida(Control<QFrame>(sa(), "ShapeVol")), std::make_pair(c.sa, 320));
        EXPECT_EQ(limpieza->medidor * 3, c.paraBorrar);  // the review window's VuMe
        EXPECT_EQ(medida(Control<QFrame>(form(), "ShapeVol")), std::make_pair(c.form1, 695));
    }
}

TEST_F(TransporteTest, AMeterLoadedAfterTheVolumeChangedShowsThePlayersVolume) {
    player().Vol(70);
    registro.Descargar<PlayList>();
    registro.Descargar<SA>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    player().Vol(60);  // heard by no meter window: none is loaded
    EXPECT_EQ(medida(Control<QFrame>(playList(), "ShapeVol")), std::make_pair(120, 270));
    EXPECT_EQ(medida(Control<QFrame>(sa(), "ShapeVol")), std::make_pair(180, 320));
    player().Vol(10);
    EXPECT_EQ(medida(Control<QFrame>(playList(), "ShapeVol")), std::make_pair(20, 270));
    EXPECT_EQ(medida(Control<QFrame>(sa(), "ShapeVol")), std::make_pair(30, 320));
}

TEST_F(TransporteTest, TheMainWindowsMeterShowsTheLoadVolumeOnceItHasLoaded) {
    // The Player loads inside the main window's own load and sets the volume to 40 there.
    EXPECT_EQ(medida(Control<QFrame>(form(), "ShapeVol")), std::make_pair(128, 695));
    EXPECT_EQ(Control<QLabel>(form(), "LabelVol")->text(), "-50 dB");
    EXPECT_EQ(guion().volumen, 40);
}

TEST_F(TransporteTest, TheTimeTickShowsElapsedTimeOnThePlayerAndTheShownSpectrumWindow) {
    const std::pair<double, const char*> casos[] = {
        {0.4, "00:00"}, {0.5, "00:01"},  {59, "00:59"},   {60, "01:00"},
        {75, "01:15"},  {3599, "59:59"}, {6000, "100:00"}};
    cargar();
    guion().duracion = 7000;
    player().Control_Click(0);
    sa().show();
    for (const auto& [segundos, texto] : casos) {
        SCOPED_TRACE(texto);
        guion().posicion = segundos;
        tic();
        EXPECT_EQ(Control<QLabel>(player(), "LabelTime")->text(), texto);
        EXPECT_EQ(Control<QLabel>(sa(), "LabelTime")->text(), texto);
    }
    EXPECT_EQ(Control<Slider>(player(), "SliderTime")->Max(), 7000);
    EXPECT_EQ(Control<Slider>(player(), "SliderTime")->Value(), 6000);
}

TEST_F(TransporteTest, AnItemThatEndsByItselfBringsBackThePlayFaceAndThePausedPicture) {
    cargar();
    player().Control_Click(0);
    guion().posicion = 12;
    tic();
    EXPECT_TRUE(motor().Siguiendo());
    guion().estado = kDetenido;  // played to its end
    guion().posicion = 0;
    tic();
    EXPECT_FALSE(motor().Siguiendo());
    EXPECT_TRUE(Control<QTimer>(player(), "TimerDisplay")->isActive());
    EXPECT_EQ(cara(), "play");
    EXPECT_EQ(imagenEstado(), 1);
}

TEST_F(TransporteTest, PausedUnderARunningTickTheFollowUpStops) {
    cargar();
    player().Control_Click(0);
    guion().estado = kPausado;  // paused by someone else while the tick runs
    tic();
    EXPECT_FALSE(motor().Siguiendo());
    EXPECT_FALSE(Control<QTimer>(player(), "TimerDisplay")->isActive());
    EXPECT_EQ(imagenEstado(), 2);
}

TEST_F(TransporteTest, ThePlayerAnnouncesTheEndOfAnItemOnceAndOnlyWhenItStopsByItself) {
    QSignalSpy fin(&motor(), &VozReproductor::FinDeElemento);
    QSignalSpy tiempo(&motor(), &VozReproductor::CambioTiempo);
    cargar();
    guion().posicion = 5;
    // Paused and stopped by the transport, the item has not ended, whatever the clock sees.
    player().Control_Click(0);
    EXPECT_TRUE(esperar([&] { return tiempo.count() > 0; }));
    EXPECT_EQ(tiempo.last().at(0).toString(), "00:05");
    player().Control_Click(1);
    player().Control_Click(0);
    player().Control_Click(2);
    QTest::qWait(100);
    EXPECT_EQ(fin.count(), 0);

    player().Control_Click(0);
    guion().estado = kDetenido;  // played to its end
    EXPECT_TRUE(esperar([&] { return fin.count() > 0; }));
    QTest::qWait(100);
    EXPECT_EQ(fin.count(), 1);
    EXPECT_FALSE(motor().Siguiendo());
    EXPECT_EQ(cara(), "play");
}

TEST_F(TransporteTest, TheBitRateLabelReadsTheStatusOfAnMp3AndKeepsItsText) {
    struct Paso {
        std::string archivo;
        std::optional<int> kbps;
        bool visible;
        QString texto;
    };
    const Paso pasos[] = {
        {"D:\\A\\uno.MP3", std::nullopt, false, ""},  // still opening: no rate yet
        {"D:\\A\\uno.MP3", 192, true, " 192 Kbaud "},
        // Loaded after it, another MP3 keeps the first text.
        {"D:\\A\\dos.mp3", 320, true, " 192 Kbaud "},
        {"D:\\A\\tres.wav", 1411, false, " 192 Kbaud "},
        // Three places, right-aligned, as the engine's status text gave them.
        {"D:\\A\\cuatro.mp3", 64, true, "  64 Kbaud "},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.archivo + " " + std::to_string(p.kbps.value_or(0)));
        if (motor().URL() != p.archivo) cargar(p.archivo);
        player().Control_Click(0);
        guion().kbps = p.kbps;
        tic();
        EXPECT_EQ(!Control<QLabel>(player(), "mp3Baud")->isHidden(), p.visible);
        EXPECT_EQ(Control<QLabel>(player(), "mp3Baud")->text(), p.texto);
    }
}

TEST_F(TransporteTest, APressOnTheTimeSliderSeeksOnlyOncePlaybackHasMoved) {
    cargar();
    guion().duracion = 100;
    Slider* s = Control<Slider>(player(), "SliderTime");
    const QPoint finDePista(s->width() - 1, s->height() / 2);
    QTest::mousePress(s, Qt::LeftButton, {}, finDePista);
    QTest::mouseRelease(s, Qt::LeftButton, {}, finDePista);
    // At position 0 the press does not seek; the release's Change does, to the slider's value.
    ASSERT_EQ(guion().busquedas.size(), 1u);
    EXPECT_EQ(guion().busquedas.back(), s->Value());

    guion().busquedas.clear();
    guion().posicion = 3;
    QTest::mousePress(s, Qt::LeftButton, {}, finDePista);
    ASSERT_FALSE(guion().busquedas.empty());
    EXPECT_NEAR(guion().busquedas.front(), 100.0 / 200 * (s->width() - 1), 1e-3);
    QTest::mouseRelease(s, Qt::LeftButton, {}, finDePista);
}

TEST_F(TransporteTest, TheTitleScrollsWhilePlayingOrPausedAndFreezesWhenStopped) {
    cargar("D:\\Audio\\Toma larga.WAV");
    Player& p = player();
    p.Control_Click(0);
    p.TimerDisplay_Timer();
    EXPECT_EQ(Control<QLabel>(p, "LabelDisplay")->text(), "  >>>> Toma larga.wav -- 03:20 <<<< ");
    EXPECT_EQ(p.IzquierdaDisplay(), 90);
    p.Control_Click(1);
    p.TimerDisplay_Timer();
    EXPECT_EQ(p.IzquierdaDisplay(), 80);
    // Once the label has left its box it comes back at 100 twips.
    p.IzquierdaDisplay(-Control<QLabel>(p, "LabelDisplay")->width() * 15 - 15);
    p.TimerDisplay_Timer();
    EXPECT_EQ(p.IzquierdaDisplay(), 100);
    p.Control_Click(2);
    EXPECT_FALSE(Control<QTimer>(p, "TimerDisplay")->isActive());
    EXPECT_EQ(p.IzquierdaDisplay(), 100);
    EXPECT_EQ(p.TituloCorto(), "  >>>> Toma larga -- 03:20 <<<< ");
}

TEST_F(TransporteTest, OpenFillsThePlayListInTheDialogsOrderAndLoadsTheFirstStopped) {
    const std::string a = wav("Audio\\a.wav"), b = wav("Audio\\b.wav"), c = wav("Audio\\c.wav");
    dialogos->respuestas.push_back(
        {nativo("Audio/b.wav"), nativo("Audio/a.wav"), nativo("Audio/c.wav")});
    clic(Control<Button>(player(), "Open"));
    EXPECT_EQ(dialogos->filtros.back(),
              "Archivos (*.wav, *.aif, *.aiff, *.aifc, *.mp3, *.ogg, *.flac, *.wma, *.m4a)|"
              "*.wav;*.aif;*.aiff;*.aifc;*.mp3;*.ogg;*.flac;*.wma;*.m4a");
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({aQString(b), aQString(a), aQString(c)}));
    EXPECT_EQ(motor().URL(), b);
    EXPECT_EQ(guion().estado, kDetenido);
    EXPECT_TRUE(player().isVisible());
    EXPECT_TRUE(Control<QTimer>(player(), "TimerDisplay")->isActive());
    EXPECT_FALSE(
        Control<Button>(player(), "Control(0)")->isHidden());  // the pause face keeps its state
    EXPECT_EQ(Control<Slider>(player(), "SliderVol")->Value(), 40);

    dialogos->respuestas.push_back({nativo("Audio/c.wav")});
    clic(Control<Button>(player(), "Open"));
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({aQString(c)}));

    // A cancel: nothing chosen, the play list empty, the Player hidden.
    clic(Control<Button>(player(), "Open"));
    EXPECT_TRUE(playList().Lineas().empty());
    EXPECT_FALSE(player().isVisible());
    EXPECT_EQ(motor().URL(), "");

    // With no file loaded, and in a later run of the program, the dialog opens where it chose
    // from last.
    EXPECT_EQ(dialogos->carpetas.front(), QString());  // a new installation, no project
    registro.DescargarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clic(Control<Button>(player(), "Open"));
    EXPECT_EQ(dialogos->carpetas.back(), nativo("Audio"));
}

TEST_F(TransporteTest, ClosingThePlayerLeavesTheSoundAndTheNextUseResetsTheVolume) {
    cargar();
    player().Control_Click(0);
    player().Vol(70);
    clic(Control<Button>(player(), "Close"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro.Cargada<Player>());
    EXPECT_EQ(guion().estado, kReproduciendo);
    EXPECT_FALSE(motor().Siguiendo());  // nobody shows the time any more
    EXPECT_EQ(Control<Slider>(player(), "SliderVol")->Value(), 40);
    EXPECT_EQ(guion().volumen, 40);
}

TEST_F(TransporteTest, ClosingTheSpectrumWindowStopsTheSoundAndEmptiesTheEngine) {
    cargar();
    player().Control_Click(0);
    guion().posicion = 30;
    tic();
    EXPECT_EQ(Control<QLabel>(player(), "LabelTime")->text(), "00:30");
    clic(Control<Button>(sa(), "Close"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The player outlives the window, emptied.
    tic();
    EXPECT_EQ(motor().URL(), "");
    EXPECT_EQ(Control<QLabel>(player(), "LabelTime")->text(), "00:00");
    EXPECT_EQ(cara(), "pausa");
    player().Control_Click(2);
    EXPECT_EQ(cara(), "pausa");  // nothing loaded: the transport does nothing
}

TEST_F(TransporteTest, ThePlayListAndSpectrumButtonsShowAndDockTheirWindows) {
    Player& p = player();
    p.show();
    p.Form_DblClick();  // at its place beside the main window
    clic(Control<Button>(p, "PL"));
    EXPECT_TRUE(playList().isVisible());
    EXPECT_EQ(playList().pos(), p.pos() + QPoint(-55, 96));
    clic(Control<Button>(p, "SAtoggle1"));
    EXPECT_TRUE(sa().isVisible());
    junto(sa());
    const QPoint sitio = sa().pos();

    // Both go back to their places by the main window on the Player's double-click.
    p.move(p.pos() + QPoint(30, 20));
    QTest::mouseDClick(&p, Qt::LeftButton, {}, QPoint(330, 80));
    EXPECT_EQ(p.pos(), form().pos() + QPoint(113, 120));
    EXPECT_EQ(sa().pos(), sitio);
    EXPECT_EQ(playList().pos(), p.pos() + QPoint(-55, 96));

    clic(Control<Button>(p, "PL"));
    clic(Control<Button>(p, "SAtoggle1"));
    EXPECT_FALSE(playList().isVisible());
    EXPECT_FALSE(sa().isVisible());
}

TEST_F(TransporteTest, AfterADragBySkinTheFollowersComeToTheirPlaces) {
    Player& p = player();
    p.show();
    p.Form_DblClick();
    playList().show();
    InfoFile& info = registro.Ventana<InfoFile>();
    info.Acoplar();
    info.show();
    sa().Acoplar(p);
    const QPoint saDesdePlayer = sa().pos() - p.pos();
    const QPoint infoDesdePlayer = info.pos() - p.pos();
    const QPoint fondo(330, 86);  // the engraving beside the tools: skin, no control
    ASSERT_EQ(p.childAt(fondo), nullptr);
    // Down and to the left, then back: the followers stay on the screen all the way.
    for (const QPoint paso : {QPoint(-40, 30), QPoint(20, 10), QPoint(20, -40)}) {
        QTest::mousePress(&p, Qt::LeftButton, {}, fondo);
        QTest::mouseMove(&p, fondo + paso);
        QTest::mouseRelease(&p, Qt::LeftButton, {}, fondo + paso);
        // Each just as far as the Player went, the hidden spectrum window too: drag after
        // drag, no pixel gained or lost.
        EXPECT_FALSE(sa().isVisible());
        EXPECT_EQ(sa().pos() - p.pos(), saDesdePlayer);
        EXPECT_EQ(playList().pos(), p.pos() + QPoint(-55, 96));
        EXPECT_EQ(info.pos() - p.pos(), infoDesdePlayer);
    }
    EXPECT_EQ(std::make_pair(p.PosX, p.PosY), std::make_pair(1700, 1800));
}

// A screen too small for everything: the main window's controls are covered last, the
// play list's dock before the Player.
TEST_F(TransporteTest, TheSpectrumWindowStaysOnTheScreenClearOfTheMainWindowAndThePlayList) {
    Player& p = player();
    p.show();
    p.move(100, 60);  // no room above it
    sa().show();
    sa().Acoplar(p);
    junto(sa());

    playList().show();
    playList().move(p.pos() + QPoint(-55, 96));
    sa().Acoplar(p);
    junto(sa());
    EXPECT_FALSE(sa().frameGeometry().intersects(playList().frameGeometry()));
}

TEST_F(TransporteTest, DoubleClickOnTheSpectrumWindowCentresTheBalanceAndDocksOnlyToAShownPlayer) {
    sa().show();
    sa().move(300, 50);
    QTest::mouseDClick(&sa(), Qt::LeftButton, {}, QPoint(200, 15));
    EXPECT_EQ(sa().pos(), QPoint(300, 50));
    EXPECT_EQ(guion().balance, 0);
    player().show();
    player().Form_DblClick();
    QTest::mouseDClick(&sa(), Qt::LeftButton, {}, QPoint(200, 15));
    EXPECT_NE(sa().pos(), QPoint(300, 50));
    junto(sa());
}

TEST_F(TransporteTest, KeysOnTheSpectrumAndPlayListWindowsWorkTheSameTransport) {
    cargar();
    guion().estado = kDetenido;
    sa().show();
    tecla(&sa(), Qt::Key_Space);
    EXPECT_EQ(guion().estado, kReproduciendo);
    teclado(&sa(), Qt::Key_Plus);
    EXPECT_EQ(Control<Slider>(player(), "SliderVol")->Value(), 41);
    EXPECT_EQ(medida(Control<QFrame>(sa(), "ShapeVol")), std::make_pair(123, 320));
    EXPECT_EQ(medida(Control<QFrame>(form(), "ShapeVol")).first, 131);
    playList().show();
    tecla(&playList(), Qt::Key_End);
    EXPECT_EQ(guion().estado, kDetenido);
}

}  // namespace
}  // namespace tarvel::prueba
