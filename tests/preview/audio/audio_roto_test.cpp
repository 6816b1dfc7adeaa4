// The media engine against broken audio: WAV, MP3, FLAC and Ogg Vorbis files cut short, with
// bits flipped, with a header that promises far more than the file holds, zeroed, or noise
// under the right extension. Each is loaded, left to run, sought, stopped and closed as the
// windows do it, and must end as an error or as a stop the windows can show: never a crash,
// never a hang, never a file held open after it failed, never a pipeline left behind.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "preview/audio/motor_gstreamer.h"
#include "tests/preview/audio/clips_rotos.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/estado_reproduccion.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// Seconds of every good clip: long enough that half an Ogg Vorbis file still holds sound
// after its header of some 4 kB.
constexpr double kClip = 3.0;
constexpr double kCorrido = 0.4;  // seconds a file is left to run before it is sought
// The engine gives a file that does not open this long before it calls it an error; every
// wait below is bounded by it plus a generous margin, so a stuck engine fails the test.
constexpr auto kVigilancia = 5s;
constexpr auto kMargen = 4s;
// A whole format's round, nine files and a good one: far beyond what it takes when the engine
// works, short of ctest's time-out, so a hang is reported as one.
constexpr auto kTopeRonda = 90s;

bool esperar(MotorMedia& motor, const std::function<bool()>& cumple,
             std::chrono::milliseconds tope) {
    const auto fin = Reloj::now() + tope;
    while (Reloj::now() < fin) {
        motor.procesarMensajes();
        if (cumple()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return cumple();
}

bool abierto(const fs::path& archivo) {
    std::error_code ec;
    const auto buscado = fs::canonical(archivo, ec);
    if (ec) return false;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        if (fs::read_symlink(fd.path(), ec) == buscado) return true;
    }
    return false;
}

int descriptoresAbiertos() {
    int n = 0;
    for ([[maybe_unused]] const auto& fd : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// How an item ends once it is left alone.
enum class Final {
    error,       // "Error: ..." and stopped: the file could not be played
    fin,         // played the sound it had and stopped by itself, as a good file ends
    cualquiera,  // either: which one depends on where the damage fell and on the decoder
};

const char* texto(Final f) {
    switch (f) {
        case Final::error:
            return "error";
        case Final::fin:
            return "fin";
        case Final::cualquiera:
            return "cualquiera";
    }
    return "";
}

struct Caso {
    Dano dano;
    Final final;
};

// Nothing playable left (nothing at all, no sound after the header, zeros, noise, a tag that
// swallows the whole file) is an error; a file whose front is whole plays what it has and
// stops, whatever its header promised. Flipped bits and noise after a good header end either
// way; what this run saw is printed, and with these seeds it is stable here.
const std::map<Formato, std::vector<Caso>> kCasos = {
    {Formato::wav,
     {
         {Dano::vacio, Final::error},
         // Known from the header alone: its data chunk ends where the file does.
         {Dano::soloCabecera, Final::error},
         {Dano::mitad, Final::fin},
         {Dano::bitsCabecera, Final::cualquiera},
         {Dano::bitsCuerpo, Final::fin},  // PCM: flipped bits are only clicks
         {Dano::cabeceraExagerada, Final::fin},
         {Dano::cuerpoRuido, Final::fin},  // PCM: noise is sound too
         {Dano::ceros, Final::error},
         {Dano::ruido, Final::error},
     }},
    {Formato::mp3,
     {
         {Dano::vacio, Final::error},
         {Dano::soloCabecera, Final::error},
         {Dano::mitad, Final::fin},
         {Dano::bitsCabecera, Final::cualquiera},
         {Dano::bitsCuerpo, Final::cualquiera},
         {Dano::cabeceraExagerada, Final::error},
         {Dano::cuerpoRuido, Final::cualquiera},
         {Dano::ceros, Final::error},
         {Dano::ruido, Final::error},
     }},
    {Formato::flac,
     {
         {Dano::vacio, Final::error},
         {Dano::soloCabecera, Final::error},
         {Dano::mitad, Final::fin},
         {Dano::bitsCabecera, Final::cualquiera},
         {Dano::bitsCuerpo, Final::cualquiera},
         {Dano::cabeceraExagerada, Final::fin},
         {Dano::cuerpoRuido, Final::cualquiera},
         {Dano::ceros, Final::error},
         {Dano::ruido, Final::error},
     }},
    {Formato::ogg,
     {
         {Dano::vacio, Final::error},
         {Dano::soloCabecera, Final::error},
         {Dano::mitad, Final::fin},
         {Dano::bitsCabecera, Final::cualquiera},
         {Dano::bitsCuerpo, Final::cualquiera},
         {Dano::cabeceraExagerada, Final::fin},
         {Dano::cuerpoRuido, Final::cualquiera},
         {Dano::ceros, Final::error},
         {Dano::ruido, Final::error},
     }},
};

// What one file did.
struct Visto {
    std::optional<Final> final;  // nothing: it neither failed nor stopped in time
    std::string estado;          // the status text it ended with
    double posicionMaxima = 0;   // the furthest position it reported
    double duracion = 0;
    std::chrono::milliseconds tiempo{};
};

// One broken file through the engine as the windows drive it: loaded (which starts it), left
// to run while the Player's tick reads it, sought, left to end, played again, paused, stopped
// and closed. Checks what holds for every file on the way.
Visto recorrer(MotorMedia& motor, const fs::path& ruta) {
    const auto antes = Reloj::now();
    Visto visto;
    auto leer = [&] {  // what the Player's time tick and title read
        visto.posicionMaxima = std::max(visto.posicionMaxima, motor.currentPosition());
        if (const auto medio = motor.currentMedia()) {
            visto.duracion = std::max(visto.duracion, medio->duration);
        }
        motor.status();
        motor.espectro();
    };
    auto sonando = [&] { return motor.playState() == kReproduciendo; };
    auto quieto = [&] {
        const EstadoReproduccion e = motor.playState();
        return e != kReproduciendo && e != kTransicion;
    };

    motor.setURL(ruta.string());
    EXPECT_EQ(motor.URL(), ruta.string());
    // Running (a little sound gone by), or already at rest.
    esperar(
        motor,
        [&] {
            leer();
            return quieto() || visto.posicionMaxima > kCorrido;
        },
        kVigilancia + kMargen);
    if (sonando()) {
        // Near the end of the clip, which for a damaged file may lie past its end or inside
        // its damage.
        motor.setCurrentPosition(kClip * 0.8);
        leer();
    }
    const bool asentado = esperar(
        motor,
        [&] {
            leer();
            return quieto();
        },
        kVigilancia + kMargen + std::chrono::milliseconds(int(kClip * 1000)));
    visto.estado = motor.status();
    visto.tiempo = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - antes);
    if (!asentado) return visto;
    EXPECT_EQ(motor.playState(), kDetenido) << visto.estado;
    if (visto.estado.starts_with("Error: ")) {
        visto.final = Final::error;
        EXPECT_FALSE(abierto(ruta)) << "a failed file is let go";
    } else {
        EXPECT_EQ(visto.estado, "Detenido");
        visto.final = Final::fin;
    }
    EXPECT_EQ(motor.currentPosition(), 0);
    EXPECT_EQ(motor.URL(), ruta.string());
    const auto medio = motor.currentMedia();
    EXPECT_TRUE(medio && medio->sourceURL == ruta.string()) << "the item stays loaded";

    // The transport still answers: play tries the file again, which ends as before or plays.
    motor.play();
    EXPECT_TRUE(esperar(
        motor,
        [&] {
            leer();
            return quieto() || (sonando() && motor.currentPosition() > 0.05);
        },
        kVigilancia + kMargen))
        << "play again never came to anything: " << motor.status();
    motor.setCurrentPosition(0.2);
    motor.pause();
    motor.stop();
    EXPECT_EQ(motor.playState(), kDetenido);
    EXPECT_EQ(motor.currentPosition(), 0);

    motor.close();
    EXPECT_EQ(motor.URL(), "");
    EXPECT_EQ(motor.playState(), kIndefinido);
    EXPECT_EQ(motor.status(), "");
    EXPECT_FALSE(abierto(ruta)) << "closed, the file is let go";
    return visto;
}

class AudioRotoTest : public ::testing::TestWithParam<Formato> {
protected:
    void SetUp() override {
        const auto sano = clipSano(GetParam(), dir.raiz(), kClip);
        if (!sano) GTEST_SKIP() << "no encoder for " << extension(GetParam());
        sano_ = *sano;
    }
    fs::path escribir(const std::string& base, const std::string& bytes) const {
        const auto ruta = dir.raiz() / (base + "." + extension(GetParam()));
        escribirArchivo(ruta, bytes);
        return ruta;
    }

    CarpetaTemporal dir;
    std::string sano_;
};

TEST_P(AudioRotoTest, EveryDamageEndsAsAnErrorOrAStopAndTheEngineGoesOn) {
    const Formato formato = GetParam();
    const auto bueno = escribir("sano", sano_);
    std::vector<std::pair<Caso, fs::path>> archivos;
    std::uint32_t semilla = 20240;
    for (const Caso& c : kCasos.at(formato)) {
        archivos.emplace_back(c,
                              escribir(nombre(c.dano), danar(formato, sano_, c.dano, ++semilla)));
    }

    auto ronda = std::async(std::launch::async, [&] {
        auto motor = crearMotorGStreamer(SalidaAudio::silenciosa);
        // A first good file and a first failure load what both paths need, so the count of
        // descriptors afterwards tells a pipeline left behind from a plugin loaded once.
        recorrer(*motor, bueno);
        recorrer(*motor, escribir("calentar", bytesAlAzar(4000, 7)));
        const int descriptores = descriptoresAbiertos();

        for (const auto& [caso, ruta] : archivos) {
            SCOPED_TRACE(ruta.filename().string());
            const Visto v = recorrer(*motor, ruta);
            std::printf("  %-28s %-6s %5lld ms  posición máx. %.2f s  duración %.2f s  %s\n",
                        ruta.filename().c_str(), v.final ? texto(*v.final) : "COLGADO",
                        static_cast<long long>(v.tiempo.count()), v.posicionMaxima, v.duracion,
                        v.estado.c_str());
            ASSERT_TRUE(v.final) << "neither failed nor stopped within the engine's own limit: "
                                 << v.estado;
            if (caso.final != Final::cualquiera) {
                EXPECT_EQ(texto(*v.final), std::string(texto(caso.final))) << v.estado;
            }
            if (caso.final == Final::fin) {
                EXPECT_GT(v.posicionMaxima, 0) << "a stop with no sound played is a failure";
            }
        }

        // The engine is as good as new: the good file plays and ends by itself.
        motor->setURL(bueno.string());
        EXPECT_TRUE(esperar(
            *motor, [&] { return motor->playState() == kReproduciendo; }, kVigilancia + kMargen))
            << motor->status();
        EXPECT_TRUE(esperar(
            *motor, [&] { return motor->playState() == kDetenido; }, kVigilancia + kMargen))
            << motor->status();
        EXPECT_EQ(motor->status(), "Detenido");
        motor.reset();
        // Taking a stalled pipeline down runs on a thread of its own; give it its time.
        const auto fin = Reloj::now() + 3s;
        while (descriptoresAbiertos() > descriptores && Reloj::now() < fin) {
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_LE(descriptoresAbiertos(), descriptores) << "a pipeline was left behind";
    });
    if (ronda.wait_for(kTopeRonda) != std::future_status::ready) {
        ADD_FAILURE() << "the engine hung on a broken " << extension(formato) << " file";
        std::fflush(stdout);
        std::_Exit(1);  // the hung thread would keep the process from ending
    }
    ronda.get();
}

INSTANTIATE_TEST_SUITE_P(Formatos, AudioRotoTest,
                         ::testing::Values(Formato::wav, Formato::mp3, Formato::flac, Formato::ogg),
                         [](const auto& info) { return std::string(extension(info.param)); });

}  // namespace
}  // namespace tarvel::prueba
