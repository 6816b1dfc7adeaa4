// The preview windows on the GStreamer engine when a file in the play list is broken: the
// broken file ends as a stop the Player shows, the windows keep answering while the engine
// makes up its mind, and the next good file plays with the time, title and spectrum moving
// as before.

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "preview/lineas.h"
#include "tests/preview/audio/clips_rotos.h"
#include "tests/preview/ventanas/entorno.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

// Every wait in these tests is bounded; this catches the one thing a bounded wait cannot: an
// engine call that never returns. The test then fails at once instead of sitting out ctest's
// time-out.
class Vigia {
public:
    explicit Vigia(std::chrono::seconds tope)
        : hilo_([this, tope] {
              std::unique_lock bloqueo(mutex_);
              if (!cv_.wait_for(bloqueo, tope, [this] { return hecho_; })) {
                  std::fprintf(stderr, "The preview windows hung on a broken file.\n");
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Vigia() {
        {
            std::lock_guard bloqueo(mutex_);
            hecho_ = true;
        }
        cv_.notify_one();
        hilo_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool hecho_ = false;
    std::thread hilo_;
};

class ArchivosRotosTest : public EntornoPreview {
protected:
    ArchivosRotosTest() : EntornoPreview(true) {}

    // The play list with these entries, shown with the Player and the spectrum window.
    void preparar(const std::vector<std::string>& entradas) {
        playList().Vaciar();
        for (const auto& e : entradas) playList().Anadir(e);
        playList().AjustarAncho();
        player().show();
        clic(Control<Button>(player(), "PL"));
        clic(Control<Button>(player(), "SAtoggle1"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sa()));
        ASSERT_TRUE(playList().isVisible());
    }
    void clicEntrada(int fila) { clicFila(Control<QListView>(playList(), "ListFiles"), fila); }

    // A broken file ended, as the Player shows it: the play face, the elapsed time stopped,
    // the paused picture, and the engine's error behind it.
    void terminaEnError(int tope = 8000) {
        EXPECT_TRUE(esperar([&] { return !motor().Siguiendo(); }, tope)) << motor().status();
        EXPECT_EQ(motor().playState(), kDetenido);
        EXPECT_TRUE(motor().status().starts_with("Error: ")) << motor().status();
        EXPECT_EQ(cara(), "play");
        EXPECT_EQ(imagenEstado(), 1);
        EXPECT_EQ(Control<QLabel>(player(), "LabelTime")->text(), "00:00");
        EXPECT_TRUE(Control<QLabel>(player(), "mp3Baud")->isHidden())
            << "no bit rate for a file that never played";
    }

    // A good file plays: the pause face, the elapsed time and the spectrum moving.
    void suena() {
        ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; }))
            << motor().status();
        EXPECT_TRUE(motor().Siguiendo());
        EXPECT_EQ(cara(), "pausa");
        EXPECT_EQ(imagenEstado(), 0);
        const int repintados = sa().Repintados();
        EXPECT_TRUE(esperar([&] {
            return Control<QLabel>(player(), "LabelTime")->text() == "00:01";
        })) << Control<QLabel>(player(), "LabelTime")->text().toStdString();
        EXPECT_EQ(Control<QLabel>(sa(), "LabelTime")->text(),
                  Control<QLabel>(player(), "LabelTime")->text());
        EXPECT_GT(sa().Repintados(), repintados);
        EXPECT_GT(barraMasAlta(), 0.3f);
    }

    float barraMasAlta() {
        float h = 0;
        for (int b = 0; b < Control<PantallaEspectro>(sa(), "Pantalla")->Barras(); ++b)
            h = std::max(h, Control<PantallaEspectro>(sa(), "Pantalla")->Altura(b));
        return h;
    }

    std::string crear(std::string_view rel, const std::string& bytes) {
        dir.crear(rel, bytes);
        return "D:\\" + std::string(rel);
    }

    Vigia vigia_{std::chrono::seconds(90)};
};

// A broken file between good ones: each good one plays as if nothing had happened, each
// broken one ends as a stop, and the buttons answer on the broken item too.
TEST_F(ArchivosRotosTest, APlayListWithBrokenFilesBetweenGoodOnesPlaysThrough) {
    const auto flac = clipSano(Formato::flac, dir.raiz(), 2.0);
    if (!flac) GTEST_SKIP() << "no FLAC encoder";
    const std::vector<std::string> entradas = {
        wav("Audio\\uno.wav", 16, 2.0),
        crear("Audio\\ruido.mp3", bytesAlAzar(20000, 11)),
        crear("Audio\\dos.flac", *flac),
        crear("Audio\\vacio.mp3", ""),
        crear("Audio\\tres.flac", danar(Formato::flac, *flac, Dano::mitad, 0)),
    };
    preparar(entradas);

    clicEntrada(0);
    suena();

    clicEntrada(1);
    terminaEnError();
    EXPECT_TRUE(
        Control<PantallaEspectro>(sa(), "Pantalla")->EnReposo() ||
        esperar([&] { return Control<PantallaEspectro>(sa(), "Pantalla")->EnReposo(); }, 3000))
        << "the bars fall when no sound comes";
    // The transport answers on the broken item: Space tries it again and it fails again;
    // stop shows the stopped picture.
    tecla(&player(), Qt::Key_Space);
    EXPECT_EQ(cara(), "pausa");
    terminaEnError();
    clic(Control<Button>(player(), "Control(2)"));
    EXPECT_EQ(imagenEstado(), 2);
    EXPECT_EQ(motor().playState(), kDetenido);
    // The volume keys answer as ever.
    teclado(&player(), Qt::Key_Plus);
    EXPECT_EQ(Control<QLabel>(player(), "LabelVol")->text(), "-49 dB");
    // The title names the broken file, with no length.
    EXPECT_EQ(Control<QLabel>(player(), "LabelDisplay")->text(), "  >>>> ruido.mp3 -- 00:00 <<<< ");

    clicEntrada(2);
    suena();

    // A file of nothing: the information button says the tag could not be read, the
    // transport shows the stop.
    clicEntrada(3);
    terminaEnError();
    clic(Control<Button>(player(), "Info"));
    EXPECT_EQ(dialogos->errores, QStringList({"MP3: Error! en fichero"}));
    clic(Control<Button>(player(), "Info"));

    // A file cut in half plays its half and ends by itself, as a whole one does.
    clicEntrada(4);
    ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; })) << motor().status();
    EXPECT_TRUE(esperar([&] { return !motor().Siguiendo(); }));
    EXPECT_EQ(motor().playState(), kDetenido);
    EXPECT_EQ(motor().status(), "Detenido");
    EXPECT_EQ(cara(), "play");
    EXPECT_EQ(imagenEstado(), 1);

    // And the first file still plays.
    clicEntrada(0);
    suena();
}

// A WAV header with no sound after it is known as such from its first bytes: it ends as a
// stop at once, with its format still shown, and a click on another entry plays that one.
// Meanwhile the windows never stop answering: their timers tick and the keys work.
TEST_F(ArchivosRotosTest, AWavHeaderWithoutSoundEndsAtOnceAndTheWindowsAnswer) {
    const std::string wavSano = wavPcm(16, 2.0);
    const std::vector<std::string> entradas = {
        crear("Audio\\cabecera.wav", danar(Formato::wav, wavSano, Dano::soloCabecera, 0)),
        wav("Audio\\bueno.wav", 16, 2.0),
    };
    preparar(entradas);

    // The loop's longest pause while the engine makes up its mind, for the report: how long
    // the windows did not answer at a time.
    QElapsedTimer reloj;
    reloj.start();
    qint64 ultimo = 0, pausaMaxima = 0;
    int latidos = 0;
    QTimer latido;
    QObject::connect(&latido, &QTimer::timeout, [&] {
        pausaMaxima = std::max(pausaMaxima, reloj.elapsed() - ultimo);
        ultimo = reloj.elapsed();
        ++latidos;
    });
    latido.start(10);

    clicEntrada(0);
    // Its format is read from the header alone.
    EXPECT_TRUE(Control<CajaTexto>(registro.Ventana<InfoFile>(), "TextInfo")
                    ->toPlainText()
                    .startsWith(" Tipo: Wav\n Canales: 2\n Frec: 44100\n Bits: 16"));
    teclado(&player(), Qt::Key_Minus);
    EXPECT_EQ(Control<QLabel>(player(), "LabelVol")->text(), "-51 dB");
    EXPECT_EQ(Control<QFrame>(playList(), "ShapeVol")->height(), 78);
    terminaEnError();
    EXPECT_EQ(motor().status(), "Error: el archivo no contiene sonido");
    const int vistos = latidos;
    QTest::qWait(100);
    EXPECT_GT(latidos, vistos) << "the timers tick after the failure";
    latido.stop();
    std::printf("  longest pause of the event loop while the engine decided: %lld ms\n",
                static_cast<long long>(pausaMaxima));

    // Loaded again, and a quick click elsewhere plays the other file.
    clicEntrada(0);
    QTest::qWait(30);
    clicEntrada(1);
    suena();
    EXPECT_EQ(motor().URL(), entradas[1]);
}

// The main window's list click on a broken file, between good ones.
TEST_F(ArchivosRotosTest, AListClickOnABrokenFileEndsAsAStopAndTheNextPlays) {
    const std::string bueno = wav("Audio\\bueno.wav", 16, 2.0);
    const std::string roto = crear("Audio\\roto.wav", bytesAlAzar(30000, 5));
    Analisis& e = form().analisis();
    e.noUtilizados = {bueno, roto};
    e.visible.ListBorrar = true;
    form().Reflejar();
    clic(Control<QCheckBox>(form(), "CheckPlayer"));  // a click plays what it chooses

    clicFila(Control<QListView>(form(), "ListBorrar"), 1);
    player().Control_Click(0);  // as the Player's button does
    terminaEnError();

    clicFila(Control<QListView>(form(), "ListBorrar"), 0);
    ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; })) << motor().status();
    EXPECT_EQ(motor().URL(), bueno);
    EXPECT_EQ(imagenEstado(), 0);
}

}  // namespace
}  // namespace tarvel::prueba
