// How quickly a clicked file starts to play, and what the spectrum display costs.
//
//   arranque_audio [veces]
//
// Start: the time from assigning the engine's URL to its playing state, for a short WAV and
// a short MP3 (goal: under 150 ms). Spectrum: the process's CPU time while a clip plays
// and its spectrum is read 25 times a second, as the spectrum window's repaint timer does,
// against the same file played by a bare playbin3 (goal: under 10 % of one core).

#include <gst/gst.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
        if (motor.playState() == tarvel::kReproduciendo) return ms(Reloj::now() - antes);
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
    while (motor->playState() != tarvel::kReproduciendo) std::this_thread::sleep_for(1ms);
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

}  // namespace

int main(int argc, char** argv) {
    const int veces = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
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
    fs::remove_all(carpeta);
    return 0;
}
