// How quickly a clicked file starts to play, and what the spectrum display costs.
//
//   arranque_audio [veces] [veces_por_diseño]
//
// Start: the time from assigning the engine's URL to its playing state, for a short WAV and
// a short MP3 (goal: under 150 ms). Spectrum: the process's CPU time while a clip plays
// and its spectrum is read 25 times a second, as the spectrum window's repaint timer does,
// against the same file played by a bare playbin3 (goal: under 10 % of one core).
// Designs: the engine's way of starting a file measured against the others it could take
// (playbin3, filesrc into decodebin, and the parser chosen from the file's format, each a
// fresh pipeline per file into the engine's own sink chain), over WAV, MP3, FLAC and AIFF in
// random order: the start's percentiles and how many starts never came (stalls) within 1.5 s.

#include <gst/gst.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "preview/audio/motor_gstreamer.h"
#include "tests/preview/audio/clips.h"

namespace {

using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;
namespace fs = std::filesystem;

double ms(Reloj::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double segundosCpu() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(uso.ru_utime) + s(uso.ru_stime);
}

// Milliseconds from the assignment to the playing state; negative when it never came.
double arranque(tarvel::MotorMedia& motor, const fs::path& archivo) {
    const auto antes = Reloj::now();
    motor.setURL(archivo.string());
    while (Reloj::now() - antes < 10s) {
        if (motor.playState() == tarvel::EstadoReproduccion::kReproduciendo)
            return ms(Reloj::now() - antes);
        std::this_thread::sleep_for(200us);
    }
    return -1;
}

void informarArranques(const char* tipo, const fs::path& archivo, int veces) {
    auto motor = tarvel::crearMotorGStreamer();
    const double primera = arranque(*motor, archivo);
    motor->setURL("");
    std::vector<double> tiempos;
    int fallidas = 0;
    for (int i = 0; i < veces; ++i) {
        const double t = arranque(*motor, archivo);
        t < 0 ? ++fallidas : (tiempos.push_back(t), 0);
        motor->setURL("");
    }
    std::sort(tiempos.begin(), tiempos.end());
    auto percentil = [&](double p) {
        return tiempos.empty() ? -1.0 : tiempos[std::size_t(p * double(tiempos.size() - 1))];
    };
    const auto lentas =
        std::count_if(tiempos.begin(), tiempos.end(), [](double t) { return t > 150; });
    std::printf(
        "arranque %-4s primera %6.1f ms | %d veces: mediana %6.1f  p95 %6.1f  máx %7.1f ms | "
        "sobre 150 ms: %ld | nunca: %d\n",
        tipo, primera, veces, percentil(0.5), percentil(0.95), percentil(1.0), long(lentas),
        fallidas);
}

// CPU share of one core while `tocar` plays for `duracion`.
template <class F>
double cuotaCpu(std::chrono::milliseconds duracion, F&& cadaTic) {
    const double cpu0 = segundosCpu();
    const auto t0 = Reloj::now();
    while (Reloj::now() - t0 < duracion) {
        cadaTic();
        std::this_thread::sleep_for(40ms);
    }
    return 100 * (segundosCpu() - cpu0) / std::chrono::duration<double>(Reloj::now() - t0).count();
}

void informarEspectro(const fs::path& archivo) {
    constexpr auto kMedida = 8s;
    // The bare player: playbin3 and the same silent, clock-paced sink, no analysis.
    GstElement* desnudo = gst_element_factory_make("playbin3", nullptr);
    GstElement* sumidero = gst_element_factory_make("fakesink", nullptr);
    g_object_set(sumidero, "sync", TRUE, nullptr);
    gchar* uri = gst_filename_to_uri(archivo.c_str(), nullptr);
    g_object_set(desnudo, "uri", uri, "audio-sink", sumidero, "flags", 2, nullptr);
    g_free(uri);
    gst_element_set_state(desnudo, GST_STATE_PLAYING);
    gst_element_get_state(desnudo, nullptr, nullptr, 5 * GST_SECOND);
    const double base = cuotaCpu(kMedida, [] {});
    gst_element_set_state(desnudo, GST_STATE_NULL);
    gst_object_unref(desnudo);

    auto motor = tarvel::crearMotorGStreamer(tarvel::SalidaAudio::silenciosa);
    motor->setVolume(90);
    motor->setURL(archivo.string());
    while (motor->playState() != tarvel::EstadoReproduccion::kReproduciendo)
        std::this_thread::sleep_for(1ms);
    const auto numero0 = motor->espectro().numero;
    const auto t0 = Reloj::now();
    std::size_t bandas = 0;
    const double conEspectro = cuotaCpu(kMedida, [&] {
        motor->procesarMensajes();
        bandas = motor->espectro().bandas.size();
    });
    const double porSegundo = double(motor->espectro().numero - numero0) /
                              std::chrono::duration<double>(Reloj::now() - t0).count();
    std::printf(
        "espectro: %.1f análisis/s de %zu bandas | CPU del motor %.2f %% de un núcleo, "
        "playbin3 sin análisis %.2f %%, coste del análisis %.2f %%\n",
        porSegundo, bandas, conEspectro, base, conEspectro - base);
}

// One design's starts: a fresh pipeline per file, the last one taken down first, as a click
// on the next file does.
void informarDiseno(const char* nombre, const std::vector<fs::path>& archivos, int veces) {
    const std::string sumidero =
        "audioconvert ! audio/x-raw,format=F32LE ! volume ! spectrum bands=128 "
        "interval=40000000 ! audioconvert ! audioresample ! fakesink sync=true";
    std::mt19937 azar(7);
    std::vector<double> tiempos;
    int paradas = 0;
    GstElement* anterior = nullptr;
    for (int i = 0; i < veces; ++i) {
        const fs::path& archivo = archivos[azar() % archivos.size()];
        const auto antes = Reloj::now();
        if (anterior) {
            gst_element_set_state(anterior, GST_STATE_NULL);
            gst_object_unref(anterior);
        }
        GstElement* tuberia = nullptr;
        if (std::string(nombre) == "playbin3") {
            tuberia = gst_element_factory_make("playbin3", nullptr);
            gchar* uri = gst_filename_to_uri(archivo.c_str(), nullptr);
            g_object_set(tuberia, "uri", uri, "flags", 2 | 32, "audio-sink",
                         gst_parse_bin_from_description(sumidero.c_str(), TRUE, nullptr), nullptr);
            g_free(uri);
        } else {
            const std::string ext = archivo.extension().string();
            const std::string cadena = std::string(nombre) == "decodebin" ? "decodebin"
                                       : ext == ".wav"                    ? "wavparse"
                                       : ext == ".aif"                    ? "aiffparse"
                                       : ext == ".flac"                   ? "flacparse ! flacdec"
                                                        : "mpegaudioparse ! mpg123audiodec";
            tuberia = gst_parse_launch(("filesrc name=f ! " + cadena + " ! " + sumidero).c_str(),
                                       nullptr);
            GstElement* fuente = gst_bin_get_by_name(GST_BIN(tuberia), "f");
            g_object_set(fuente, "location", archivo.c_str(), nullptr);
            gst_object_unref(fuente);
        }
        gst_element_set_state(tuberia, GST_STATE_PLAYING);
        bool sono = false;
        while (Reloj::now() - antes < 1500ms) {
            GstState actual = GST_STATE_VOID_PENDING;
            gst_element_get_state(tuberia, &actual, nullptr, 0);
            if ((sono = actual == GST_STATE_PLAYING)) break;
            std::this_thread::sleep_for(200us);
        }
        sono ? tiempos.push_back(ms(Reloj::now() - antes)) : void(++paradas);
        std::this_thread::sleep_for(20ms);
        anterior = tuberia;
    }
    if (anterior) {
        gst_element_set_state(anterior, GST_STATE_NULL);
        gst_object_unref(anterior);
    }
    std::sort(tiempos.begin(), tiempos.end());
    auto p = [&](double q) {
        return tiempos.empty() ? -1.0 : tiempos[std::size_t(q * double(tiempos.size() - 1))];
    };
    std::printf("diseño %-10s %d arranques: p50 %6.1f  p99 %6.1f  máx %7.1f ms | parados: %d\n",
                nombre, veces, p(0.5), p(0.99), p(1.0), paradas);
}

}  // namespace

int main(int argc, char** argv) {
    const int veces = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int porDiseno = argc > 2 ? std::max(0, std::atoi(argv[2])) : 400;
    gst_init(nullptr, nullptr);
    const fs::path carpeta = fs::temp_directory_path() / "tarvel-bench-audio";
    fs::create_directories(carpeta);
    const auto wav = carpeta / "clic.wav";
    const auto mp3 = carpeta / "clic.mp3";
    const auto largo = carpeta / "largo.wav";
    tarvel::prueba::escribirArchivo(wav, tarvel::prueba::wavPcm(16, 1.0));
    tarvel::prueba::escribirArchivo(largo, tarvel::prueba::wavPcm(16, 12.0));
    const bool hayMp3 = tarvel::prueba::codificar("lamemp3enc bitrate=192 cbr=true", mp3, 1.0);

    const auto antes = Reloj::now();
    { auto motor = tarvel::crearMotorGStreamer(); }
    std::printf("motor nuevo (con la búsqueda de dispositivo): %.1f ms\n",
                ms(Reloj::now() - antes));

    informarArranques("WAV", wav, veces);
    if (hayMp3) informarArranques("MP3", mp3, veces);
    informarEspectro(largo);

    std::vector<fs::path> surtido = {wav};
    for (const auto& [nombre, codificador] :
         {std::pair{"clic.aif", "aiffmux"}, std::pair{"clic.flac", "flacenc"}}) {
        if (tarvel::prueba::codificar(codificador, carpeta / nombre, 1.0)) {
            surtido.push_back(carpeta / nombre);
        }
    }
    if (hayMp3) surtido.push_back(mp3);
    if (porDiseno > 0) {
        for (const char* diseno : {"playbin3", "decodebin", "analizador"}) {
            informarDiseno(diseno, surtido, porDiseno);
        }
    }
    fs::remove_all(carpeta);
    return 0;
}
