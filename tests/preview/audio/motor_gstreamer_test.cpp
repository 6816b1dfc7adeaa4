#include "preview/audio/motor_gstreamer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "tests/preview/audio/clips.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/estado_reproduccion.h"

namespace tarvel {
namespace {

using enum EstadoReproduccion;

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr double kClip = 0.6;  // seconds of every format's clip

// Polls the engine, as the windows' timers do, until `cumple` or the time is up.
bool esperar(MotorMedia& motor, const std::function<bool()>& cumple,
             std::chrono::milliseconds tope = 5s) {
    const auto fin = std::chrono::steady_clock::now() + tope;
    while (std::chrono::steady_clock::now() < fin) {
        motor.procesarMensajes();
        if (cumple()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return cumple();
}

bool llega(MotorMedia& motor, EstadoReproduccion estado, std::chrono::milliseconds tope = 5s) {
    return esperar(
        motor, [&] { return motor.playState() == estado; }, tope);
}

void dormir(MotorMedia& motor, std::chrono::milliseconds tiempo) {
    esperar(
        motor, [] { return false; }, tiempo);
}

// Whether this process holds the file open: what would keep another program from
// replacing it on the workstation's own system.
bool abierto(const fs::path& archivo) {
    const auto buscado = fs::canonical(archivo);
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        if (fs::read_symlink(fd.path(), ec) == buscado) return true;
    }
    return false;
}

// The band holding the most energy of the last analysis, or -1 without one.
int bandaMayor(const Espectro& e) {
    if (e.bandas.empty()) return -1;
    return int(std::max_element(e.bandas.begin(), e.bandas.end()) - e.bandas.begin());
}

int bandaDelTono() {
    return int(prueba::kTonoClip / (prueba::kFrecuenciaClip / 2.0 / kBandasEspectro));
}

// Clips shared by every test, written once.
class Clips {
public:
    static Clips& todos() {
        static Clips clips;
        return clips;
    }
    fs::path wav(int bits) const { return dir.raiz() / ("tono" + std::to_string(bits) + ".wav"); }
    // Empty when the encoder is missing on this machine.
    fs::path de(const std::string& nombre) const {
        const auto ruta = dir.raiz() / nombre;
        return fs::exists(ruta) ? ruta : fs::path();
    }
    fs::path largo() const { return dir.raiz() / "largo.wav"; }
    const prueba::CarpetaTemporal& carpeta() const { return dir; }

private:
    Clips() {
        for (int bits : {16, 24, 32})
            prueba::escribirArchivo(wav(bits), prueba::wavPcm(bits, kClip));
        prueba::escribirArchivo(largo(), prueba::wavPcm(16, 2.0));
        const std::pair<const char*, const char*> codificados[] = {
            {"tono.aif", "aiffmux"},
            {"tono.flac", "flacenc"},
            {"tono.ogg", "vorbisenc ! oggmux"},
            {"tono.mp3", "lamemp3enc target=bitrate bitrate=192 cbr=true"},
            {"tono.m4a", "avenc_aac ! mp4mux"},
            {"tono.wma", "avenc_wmav2 ! asfmux"},
        };
        for (const auto& [nombre, codificador] : codificados) {
            if (!prueba::codificar(codificador, dir.raiz() / nombre, kClip)) {
                fs::remove(dir.raiz() / nombre);
            }
        }
        if (fs::exists(dir.raiz() / "tono.mp3")) {
            fs::copy_file(dir.raiz() / "tono.mp3", dir.raiz() / "etiquetado.mp3");
            std::ofstream(dir.raiz() / "etiquetado.mp3", std::ios::binary | std::ios::app)
                << prueba::tagId3v1("Tema", "Banda", "Disco", "2001", "nota");
        }
    }
    prueba::CarpetaTemporal dir;
};

std::unique_ptr<MotorMedia> motorSilencioso() {
    return crearMotorGStreamer(SalidaAudio::silenciosa);
}

class FormatoTest : public ::testing::TestWithParam<std::string> {};

// Every type the player offers decodes, plays in real time and ends by itself.
TEST_P(FormatoTest, PlaysToTheEndByItself) {
    const std::string nombre = GetParam();
    const fs::path ruta = nombre.starts_with("wav")
                              ? Clips::todos().wav(std::stoi(nombre.substr(3)))
                              : Clips::todos().de(nombre);
    if (ruta.empty()) GTEST_SKIP() << "no encoder for " << nombre;
    auto motor = motorSilencioso();

    const auto antes = std::chrono::steady_clock::now();
    motor->setURL(ruta.string());
    EXPECT_EQ(motor->URL(), ruta.string());
    ASSERT_TRUE(llega(*motor, kReproduciendo)) << motor->status();
    // An MP3 without a frame index learns its length from the first frames.
    ASSERT_TRUE(esperar(
        *motor, [&] { return motor->currentMedia()->duration > 0; }, 300ms));
    const auto medio = motor->currentMedia();
    EXPECT_EQ(medio->sourceURL, ruta.string());
    EXPECT_EQ(medio->name, ruta.stem().string());
    EXPECT_NEAR(medio->duration, kClip, 0.1);
    EXPECT_EQ(medio->durationString, "00:01");

    ASSERT_TRUE(esperar(*motor, [&] { return motor->currentPosition() > 0.15; }));
    ASSERT_TRUE(esperar(*motor, [&] { return !motor->espectro().bandas.empty(); }));
    EXPECT_EQ(motor->espectro().bandas.size(), std::size_t(kBandasEspectro));
    EXPECT_NEAR(bandaMayor(motor->espectro()), bandaDelTono(), 1);

    ASSERT_TRUE(llega(*motor, kDetenido, 5s));
    const double transcurrido =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
    EXPECT_GT(transcurrido, kClip - 0.1) << "the silent output must keep real time";
    EXPECT_EQ(motor->currentPosition(), 0);
    EXPECT_EQ(motor->URL(), ruta.string());
    EXPECT_EQ(motor->status(), "Detenido");
}

INSTANTIATE_TEST_SUITE_P(Tipos, FormatoTest,
                         ::testing::Values("wav16", "wav24", "wav32", "tono.aif", "tono.flac",
                                           "tono.ogg", "tono.mp3", "etiquetado.mp3", "tono.m4a",
                                           "tono.wma"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '.', '_');
                             return n;
                         });

TEST(MotorGStreamerTest, NothingLoadedIgnoresTheTransport) {
    auto motor = motorSilencioso();
    motor->play();
    motor->pause();
    motor->stop();
    motor->setCurrentPosition(1);
    EXPECT_EQ(motor->URL(), "");
    EXPECT_EQ(motor->playState(), kIndefinido);
    EXPECT_EQ(motor->currentPosition(), 0);
    EXPECT_FALSE(motor->currentMedia());
    EXPECT_EQ(motor->status(), "");
}

TEST(MotorGStreamerTest, PauseHoldsThePositionAndStopGoesBackToTheStart) {
    auto motor = motorSilencioso();
    motor->setURL(Clips::todos().largo().string());
    ASSERT_TRUE(esperar(*motor, [&] { return motor->currentPosition() > 0.3; }));

    motor->pause();
    EXPECT_EQ(motor->playState(), kPausado);
    EXPECT_EQ(motor->status(), "En pausa");
    const double pausa = motor->currentPosition();
    dormir(*motor, 200ms);
    EXPECT_NEAR(motor->currentPosition(), pausa, 0.02);

    motor->play();
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    ASSERT_TRUE(esperar(*motor, [&] { return motor->currentPosition() > pausa + 0.1; }));
    EXPECT_LT(motor->currentPosition(), pausa + 0.5) << "resumes where it paused";

    motor->stop();
    EXPECT_EQ(motor->playState(), kDetenido);
    EXPECT_EQ(motor->currentPosition(), 0);
    motor->pause();  // a stopped item stays stopped
    EXPECT_EQ(motor->playState(), kDetenido);

    motor->play();
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    EXPECT_LT(motor->currentPosition(), 0.2) << "starts again from the beginning";
}

TEST(MotorGStreamerTest, SeeksWhilePlayingWhileStoppedAndToTheEnd) {
    auto motor = motorSilencioso();
    motor->setURL(Clips::todos().largo().string());
    ASSERT_TRUE(llega(*motor, kReproduciendo));

    motor->setCurrentPosition(1.2);
    EXPECT_EQ(motor->playState(), kReproduciendo);
    EXPECT_NEAR(motor->currentPosition(), 1.2, 0.1);
    dormir(*motor, 150ms);
    EXPECT_NEAR(motor->currentPosition(), 1.35, 0.12);

    motor->stop();
    motor->setCurrentPosition(0.8);  // leaves the item paused there
    EXPECT_EQ(motor->playState(), kPausado);
    EXPECT_NEAR(motor->currentPosition(), 0.8, 0.05);
    motor->play();
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    EXPECT_NEAR(motor->currentPosition(), 0.8, 0.15);

    motor->setCurrentPosition(99);  // past the end: the item ends by itself
    ASSERT_TRUE(llega(*motor, kDetenido, 2s));
    EXPECT_EQ(motor->currentPosition(), 0);
}

// What the Open button does: load, stop at once, show the length, play on request.
TEST(MotorGStreamerTest, StopRightAfterLoadingKeepsTheItemReady) {
    auto motor = motorSilencioso();
    motor->setURL(Clips::todos().wav(16).string());
    motor->stop();
    EXPECT_EQ(motor->playState(), kDetenido);
    ASSERT_TRUE(esperar(*motor, [&] { return motor->currentMedia()->duration > 0; }));
    dormir(*motor, 100ms);
    EXPECT_EQ(motor->playState(), kDetenido);
    EXPECT_EQ(motor->currentPosition(), 0);

    motor->play();
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    EXPECT_LT(motor->currentPosition(), 0.2);
}

// A user clicking down a list loads one file while the last is still opening: the engine
// must neither deadlock nor leave the new file unplayed.
TEST(MotorGStreamerTest, AFileChosenWhileTheLastIsStillOpeningPlays) {
    const std::string a = Clips::todos().wav(16).string(), b = Clips::todos().wav(24).string();
    auto ronda = std::async(std::launch::async, [&] {
        auto motor = motorSilencioso();
        for (int i = 0; i < 60; ++i) {
            motor->setURL(i % 2 ? a : b);
            motor->setURL(i % 2 ? b : a);
            if (!llega(*motor, kReproduciendo)) return false;
        }
        return true;
    });
    if (ronda.wait_for(60s) != std::future_status::ready) {
        ADD_FAILURE() << "the engine hung taking down a pipeline that was still opening";
        std::_Exit(1);  // the hung thread would keep the process from ending
    }
    EXPECT_TRUE(ronda.get());
}

// The spectrum comes after the volume: 40 is 50 dB below 90.
TEST(MotorGStreamerTest, VolumeScalesTheSoundInDecibels) {
    auto motor = motorSilencioso();
    auto picoTrasEspera = [&] {
        const auto visto = motor->espectro().numero;
        // Two fresh analyses, so the one in flight at the change is left behind.
        EXPECT_TRUE(esperar(*motor, [&] { return motor->espectro().numero >= visto + 2; }));
        const auto e = motor->espectro();
        return e.bandas.empty() ? float(kUmbralEspectroDb) : e.bandas[bandaMayor(e)];
    };
    motor->setVolume(90);
    motor->setURL(Clips::todos().largo().string());
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    const float alto = picoTrasEspera();
    motor->setVolume(40);
    const float bajo = picoTrasEspera();
    EXPECT_NEAR(alto - bajo, 50, 3);
    motor->setVolume(0);
    EXPECT_LE(picoTrasEspera(), kUmbralEspectroDb + 1);
}

TEST(MotorGStreamerTest, AnMp3ShowsItsBitRateWhereThePlayerReadsIt) {
    const auto mp3 = Clips::todos().de("tono.mp3");
    if (mp3.empty()) GTEST_SKIP() << "no MP3 encoder";
    auto motor = motorSilencioso();
    motor->setURL(mp3.string());
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    const std::string estado = motor->status();
    EXPECT_EQ(estado, "Reproduciendo: 192 kbps");
    EXPECT_EQ(estado.substr(estado.find(':') + 2, 3), "192");

    motor->setURL(Clips::todos().wav(16).string());  // PCM: the file's average rate
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    EXPECT_NEAR(std::stoi(motor->status().substr(15)), 1411, 5);
}

// An empty URL lets go of the file a moment later, on the engine's own thread: the windows
// assign one on every click, just before the next file. Closing waits for it.
TEST(MotorGStreamerTest, EmptyingTheUrlReleasesTheFile) {
    const auto ruta = Clips::todos().carpeta().raiz() / "suelto.wav";
    for (const bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "close()" : "setURL(\"\")");
        prueba::escribirArchivo(ruta, prueba::wavPcm(16, 1.0));
        auto motor = motorSilencioso();
        motor->setURL(ruta.string());
        ASSERT_TRUE(llega(*motor, kReproduciendo));
        ASSERT_TRUE(abierto(ruta)) << "nothing to release otherwise";

        cerrar ? motor->close() : motor->setURL("");
        if (cerrar) {
            EXPECT_FALSE(abierto(ruta));
        }
        EXPECT_EQ(motor->URL(), "");
        EXPECT_EQ(motor->playState(), kIndefinido);
        EXPECT_FALSE(motor->currentMedia());
        EXPECT_TRUE(motor->espectro().bandas.empty());
        motor->play();
        EXPECT_EQ(motor->playState(), kIndefinido);
        EXPECT_TRUE(esperar(
            *motor, [&] { return !abierto(ruta); }, 2s));

        // Replaced on disk, the same path plays the new file.
        fs::remove(ruta);
        prueba::escribirArchivo(ruta, prueba::wavPcm(16, 0.3));
        motor->setURL(ruta.string());
        ASSERT_TRUE(llega(*motor, kReproduciendo));
        EXPECT_NEAR(motor->currentMedia()->duration, 0.3, 0.05);
    }
}

// The review window stops the sound and closes the player, then deletes: by then no file the
// engine touched may still be open, the one emptied a click before included (a system that
// refuses to delete an open file would keep it).
TEST(MotorGStreamerTest, AfterStopAndCloseEveryFileCanBeDeletedOrRenamed) {
    const auto& dir = Clips::todos().carpeta();
    for (const bool conStop : {false, true}) {
        SCOPED_TRACE(conStop ? "stop, close" : "close");
        const auto antes = dir.raiz() / "antes.wav";
        const auto ahora = dir.raiz() / "ahora.wav";
        prueba::escribirArchivo(antes, prueba::wavPcm(16, 2.0));
        prueba::escribirArchivo(ahora, prueba::wavPcm(16, 2.0));
        auto motor = motorSilencioso();
        motor->setURL(antes.string());
        ASSERT_TRUE(llega(*motor, kReproduciendo));
        motor->setURL("");  // a click on another entry
        motor->setURL(ahora.string());
        ASSERT_TRUE(llega(*motor, kReproduciendo));
        ASSERT_TRUE(abierto(ahora));
        if (conStop) motor->stop();

        motor->close();
        EXPECT_FALSE(abierto(antes));
        EXPECT_FALSE(abierto(ahora));
        std::error_code ec;
        fs::rename(ahora, dir.raiz() / "movido.wav", ec);
        EXPECT_FALSE(ec) << ec.message();
        EXPECT_TRUE(fs::remove(dir.raiz() / "movido.wav", ec)) << ec.message();
        EXPECT_TRUE(fs::remove(antes, ec)) << ec.message();
    }
}

// A file chosen while another plays: the old one is let go without holding the new start, and
// the engine going away lets go of everything before it is gone.
TEST(MotorGStreamerTest, ANewItemOrTheEngineGoingAwayLetsGoOfTheOldFile) {
    const auto primero = Clips::todos().largo();
    auto motor = motorSilencioso();
    motor->setURL(primero.string());
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    motor->setURL(Clips::todos().wav(24).string());
    ASSERT_TRUE(llega(*motor, kReproduciendo));
    EXPECT_NEAR(motor->currentMedia()->duration, kClip, 0.05);
    EXPECT_TRUE(esperar(
        *motor, [&] { return !abierto(primero); }, 2s));
    ASSERT_TRUE(abierto(Clips::todos().wav(24)));
    motor.reset();
    EXPECT_FALSE(abierto(Clips::todos().wav(24)));
}

int descriptoresAbiertos() {
    int n = 0;
    for ([[maybe_unused]] const auto& fd : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Every pipeline owns buses with descriptors of their own: a pipeline kept alive by a
// message nobody released would use the process's descriptors up, load after load.
TEST(MotorGStreamerTest, LoadAfterLoadLeavesNothingBehind) {
    const auto sano = Clips::todos().wav(16).string();
    const auto roto = Clips::todos().carpeta().crear("roto.mp3", std::string(5000, '\x55'));
    auto ciclo = [&] {
        auto motor = motorSilencioso();
        for (const auto& ruta : {sano, roto.string(), sano}) {
            motor->setURL(ruta);
            esperar(*motor, [&] {
                return motor->playState() == kReproduciendo || motor->status().starts_with("Error");
            });
            motor->pause();
            motor->stop();
        }
    };
    ciclo();  // the first run loads plugins and their own resources
    const int antes = descriptoresAbiertos();
    for (int i = 0; i < 5; ++i) ciclo();
    EXPECT_LE(descriptoresAbiertos(), antes);
}

// A file that cannot be played ends as a stopped item with an error text, never a hang.
TEST(MotorGStreamerTest, AnUnplayableFileIsAnErrorState) {
    const auto& dir = Clips::todos().carpeta();
    std::string basura;
    for (int i = 0; i < 20000; ++i) basura += char((i * 7919) % 251);
    const std::string riff = prueba::wavPcm(16, 0.5);
    const std::pair<std::string, std::string> casos[] = {
        {"basura.mp3", basura},
        {"vacio.wav", ""},
        {"cabecera_rota.wav", riff.substr(0, 20) + std::string(8, '\xFF') + riff.substr(28)},
        {"texto.m4a", "esto no es audio"},
    };
    auto motor = motorSilencioso();
    for (const auto& [nombre, bytes] : casos) {
        const auto ruta = dir.crear(nombre, bytes);
        motor->setURL(ruta.string());
        ASSERT_TRUE(esperar(*motor, [&] { return motor->status().starts_with("Error: "); }))
            << nombre << ": " << motor->status();
        EXPECT_EQ(motor->playState(), kDetenido) << nombre;
        EXPECT_EQ(motor->URL(), ruta.string());
        EXPECT_EQ(motor->currentPosition(), 0);
        EXPECT_FALSE(abierto(ruta)) << nombre;
        motor->setCurrentPosition(1);
        motor->play();  // tries again, fails again, as quickly
        ASSERT_TRUE(esperar(*motor, [&] { return motor->status().starts_with("Error: "); }))
            << nombre;
    }
    motor->setURL((dir.raiz() / "no_existe.wav").string());
    ASSERT_TRUE(esperar(*motor, [&] { return motor->status().starts_with("Error: "); }));
    EXPECT_EQ(motor->playState(), kDetenido);

    motor->setURL(Clips::todos().wav(16).string());  // the engine is still fine
    EXPECT_TRUE(llega(*motor, kReproduciendo));
}

// Without a sound card (this machine, the build servers) the automatic choice still plays
// in real time.
TEST(MotorGStreamerTest, TheAutomaticOutputPlaysWithOrWithoutADevice) {
    auto motor = crearMotorGStreamer(SalidaAudio::automatica);
    motor->setVolume(0);
    motor->setURL(Clips::todos().wav(16).string());
    ASSERT_TRUE(llega(*motor, kReproduciendo)) << motor->status();
    ASSERT_TRUE(esperar(*motor, [&] { return motor->currentPosition() > 0.2; }));
    EXPECT_TRUE(llega(*motor, kDetenido))
        << motor->status() << " " << NombreEstado(motor->playState()) << " "
        << motor->currentPosition();
}

// Without a sound card the choice of output is made once and quietly: the sound libraries
// that the automatic sink would try print every failure of theirs on standard error, which
// the person would see in the terminal each time the preview starts.
TEST(MotorGStreamerTest, StandardErrorStaysQuietWhileFilesPlay) {
    const auto clip = Clips::todos().wav(16).string();  // written before anything is captured
    testing::internal::CaptureStderr();
    for (int vez = 0; vez < 2; ++vez) {
        auto motor = crearMotorGStreamer(SalidaAudio::automatica);
        motor->setVolume(0);
        motor->setURL(clip);
        EXPECT_TRUE(llega(*motor, kReproduciendo)) << motor->status();
        motor->close();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace tarvel
