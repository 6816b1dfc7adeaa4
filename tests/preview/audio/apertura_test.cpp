// What the engine does with a file before any pipeline sees it. Whatever stands at the path
// (a fifo nobody writes to, a device, a folder) must never hold the caller, whose thread is
// the windows' own; and a file that plainly holds no sound (nothing at all, a header with
// nothing after it, bytes of no known format) ends as a stop with its reason at once, without
// the watchdog building its start again and again.

#include <fcntl.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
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

// Far beyond what the engine takes; only a hang reaches it.
constexpr auto kTope = 20s;

bool esperar(MotorMedia& motor, const std::function<bool()>& cumple) {
    const auto fin = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < fin) {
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

// The engine's watchdog says through its debug category each time it builds a start again.
std::atomic<int> vigilante{0};

void contarVigilante(GstDebugCategory* categoria, GstDebugLevel, const gchar*, const gchar*, gint,
                     GObject*, GstDebugMessage* mensaje, gpointer) {
    if (std::strcmp(gst_debug_category_get_name(categoria), "tarvelmotor") == 0 &&
        std::strncmp(gst_debug_message_get(mensaje), "vigilante", 9) == 0) {
        ++vigilante;
    }
}

// Runs `prueba` on a thread of its own: an engine call that never returns fails the test
// instead of hanging it.
void sinColgarse(const std::function<void()>& prueba) {
    auto ronda = std::async(std::launch::async, prueba);
    if (ronda.wait_for(kTope) != std::future_status::ready) {
        ADD_FAILURE() << "an engine call never returned";
        std::fflush(stdout);
        std::_Exit(1);  // the hung thread would keep the process from ending
    }
    ronda.get();
}

class AperturaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gst_init(nullptr, nullptr);
        gst_debug_set_threshold_for_name("tarvelmotor", GST_LEVEL_WARNING);
        gst_debug_add_log_function(contarVigilante, nullptr, nullptr);
    }
    static void TearDownTestSuite() { gst_debug_remove_log_function(contarVigilante); }
    void SetUp() override { vigilante = 0; }

    // Loads `ruta` and waits for the item to end: stopped, with `razon` shown (any reason when
    // empty), the file let go and the watchdog never called on. Play tries it again, with the
    // same end.
    void terminaEnError(MotorMedia& motor, const fs::path& ruta, const std::string& razon) {
        SCOPED_TRACE(ruta.filename().string());
        motor.setURL(ruta.string());
        ASSERT_TRUE(esperar(motor, [&] { return motor.status().starts_with("Error: "); }))
            << motor.status();
        const std::string visto = motor.status();
        if (razon.empty()) {
            std::printf("  %-16s %s\n", ruta.filename().c_str(), visto.c_str());
        } else {
            EXPECT_EQ(visto, "Error: " + razon);
        }
        EXPECT_EQ(motor.playState(), kDetenido);
        EXPECT_EQ(motor.URL(), ruta.string()) << "the item stays loaded, its name shown";
        EXPECT_EQ(motor.currentPosition(), 0);
        EXPECT_FALSE(abierto(ruta)) << "a failed file is let go";

        motor.play();
        ASSERT_TRUE(esperar(motor, [&] { return motor.status().starts_with("Error: "); }));
        EXPECT_EQ(motor.status(), visto);
        EXPECT_EQ(motor.playState(), kDetenido);
        EXPECT_EQ(vigilante, 0) << "the engine waited the file out";
    }

    CarpetaTemporal dir;
};

// A fifo opened for reading waits for a writer, a character device never ends, a folder is
// no file: none of them is ever handed to GStreamer, whose source would open it on the
// caller's thread.
TEST_F(AperturaTest, WhatIsNoFileEndsAsAStopAndNeverHoldsTheCaller) {
    const fs::path tuberia = dir.raiz() / "tuberia.wav";
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    const fs::path carpeta = dir.raiz() / "carpeta.mp3";
    fs::create_directory(carpeta);
    sinColgarse([&] {
        auto motor = crearMotorGStreamer(SalidaAudio::silenciosa);
        terminaEnError(*motor, tuberia, "no es un archivo de sonido");
        terminaEnError(*motor, "/dev/zero", "no es un archivo de sonido");
        terminaEnError(*motor, carpeta, "no es un archivo de sonido");
        terminaEnError(*motor, dir.raiz() / "no_existe.wav", "el archivo no existe");

        // The fifo once more, now with a writer that sends a good WAV down it: still no file
        // to play (it cannot be sought), and the engine still goes on.
        motor->setURL(tuberia.string());
        const int escritor = ::open(tuberia.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_TRUE(esperar(*motor, [&] { return motor->status().starts_with("Error: "); }));
        if (escritor >= 0) ::close(escritor);
        const fs::path bueno = dir.crear("bueno.wav", wavPcm(16, 1.0));
        motor->setURL(bueno.string());
        EXPECT_TRUE(esperar(*motor, [&] { return motor->playState() == kReproduciendo; }))
            << motor->status();
    });
}

// Known from their first bytes: no pipeline is started for them at all.
TEST_F(AperturaTest, AFileWithoutSoundEndsAsAStopWithItsReason) {
    const std::string wav = wavPcm(16, 1.0);
    std::string aiff;  // written by hand: FORM, COMM and an SSND chunk with no samples
    {
        auto be = [&](std::uint32_t v, int ancho) {
            for (int k = ancho - 1; k >= 0; --k) aiff += char((v >> (8 * k)) & 0xFF);
        };
        aiff = "FORM";
        be(4 + 26 + 16, 4);
        aiff += "AIFFCOMM";
        be(18, 4);
        be(2, 2);                                                 // channels
        be(0, 4);                                                 // frames
        be(16, 2);                                                // bits
        aiff += std::string("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10);  // 44100 as an 80-bit float
        aiff += "SSND";
        be(8, 4);
        be(0, 4);
        be(0, 4);
    }
    struct Caso {
        const char* nombre;
        std::string bytes;
        const char* razon;
    };
    const Caso casos[] = {
        {"vacio.wav", "", "el archivo está vacío"},
        {"vacio.mp3", "", "el archivo está vacío"},
        {"cabecera.wav", danar(Formato::wav, wav, Dano::soloCabecera, 0),
         "el archivo no contiene sonido"},
        {"cabecera.aif", aiff, "el archivo no contiene sonido"},
        // An ID3 tag whose length swallows the whole file.
        {"etiqueta.mp3", std::string("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + std::string(500, 'x'),
         "el archivo no contiene sonido"},
        {"ruido.wav", bytesAlAzar(40000, 3), "formato de sonido desconocido"},
        {"ruido.mp3", bytesAlAzar(40000, 4), "formato de sonido desconocido"},
        {"ceros.flac", std::string(40000, '\0'), "formato de sonido desconocido"},
    };
    sinColgarse([&] {
        auto motor = crearMotorGStreamer(SalidaAudio::silenciosa);
        for (const Caso& c : casos) terminaEnError(*motor, dir.crear(c.nombre, c.bytes), c.razon);
    });
}

// Files whose header looks whole but whose sound ends before a single frame of it: a WAV
// with one byte of data, an Ogg Vorbis of its header pages only. Either the decoder says so or
// the end comes before any sound; both are an error, never a stop that looks like a file
// played to its end.
TEST_F(AperturaTest, AnEndBeforeAnySoundIsAnError) {
    sinColgarse([&] {
        auto motor = crearMotorGStreamer(SalidaAudio::silenciosa);
        const std::string wav = wavPcm(16, 1.0);
        const std::size_t datos = finCabecera(Formato::wav, wav);
        terminaEnError(*motor, dir.crear("un_byte.wav", wav.substr(0, datos + 1)), "");
        if (const auto ogg = clipSano(Formato::ogg, dir.raiz(), 1.0)) {
            terminaEnError(
                *motor, dir.crear("cabecera.ogg", danar(Formato::ogg, *ogg, Dano::soloCabecera, 0)),
                "");
        }
    });
}

}  // namespace
}  // namespace tarvel::prueba
