// tarvel-demo: lays out a small archive of projects to try every workflow of Tarvel on.
//
//   tarvel-demo CARPETA
//
// CARPETA becomes the root of drive D:. It holds projects that use some takes, share one,
// name takes that are gone (lost files), leave others unused, a backup project (_BAK), a
// MIDI-only project, a project in a subfolder, the workstation's side files and a
// FreezeData folder. The takes are short real WAV files, so they can be played. It speaks
// the system's language, as tarvel does.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/texto.h"
#include "engine/traduccion.h"
#include "tests/support/constructor_vip.h"

namespace {

namespace fs = std::filesystem;

// Marks a folder as a demonstration archive, so that a script may lay it out again.
constexpr const char* kMarca = ".tarvel-demo";

struct Proyecto {
    const char* archivo;             // relative to the root, "/" separated, UTF-8
    std::vector<const char*> rutas;  // as the project stores them, UTF-8 here
};

struct Toma {
    const char* archivo;
    double hercios;
};

const std::vector<Proyecto> kProyectos = {
    {"Sesiones/Balada.vip",
     {"D:\\Sesiones\\Audio\\Balada_voz.wav", "D:\\Sesiones\\Audio\\Balada_guitarra.wav",
      "D:\\Sesiones\\Audio\\Bateria_comun.wav", "D:\\Sesiones\\Audio\\Balada_coros.wav"}},
    {"Sesiones/Rock.vip",
     {"D:\\Sesiones\\Audio\\Rock_bajo.wav", "D:\\Sesiones\\Audio\\Rock_guitarra.wav",
      "D:\\Sesiones\\Audio\\Bateria_comun.wav", "D:\\Sesiones\\Audio\\Rock_teclados.wav"}},
    {"Sesiones/Canción de cuna.vip",
     {"D:\\Sesiones\\Audio\\Canción_voz.wav", "D:\\Sesiones\\Audio\\Canción_piano.wav"}},
    {"Sesiones/Balada_BAK.vip", {"D:\\Sesiones\\Audio\\Balada_voz_v1.wav"}},
    {"Sesiones/Maqueta_MIDI.vip", {}},
    {"Sesiones/Directo/Concierto.vip",
     {"D:\\Sesiones\\Directo\\Audio\\Directo_sala.wav",
      "D:\\Sesiones\\Directo\\Audio\\Directo_mesa.wav"}},
    {"Sesiones/FreezeData/Congelado.vip", {"D:\\Sesiones\\FreezeData\\Freeze_Balada_1.wav"}},
};

const std::vector<Toma> kTomas = {
    {"Sesiones/Audio/Balada_voz.wav", 220.0},
    {"Sesiones/Audio/Balada_guitarra.wav", 330.0},
    {"Sesiones/Audio/Bateria_comun.wav", 110.0},
    {"Sesiones/Audio/Rock_bajo.wav", 82.4},
    {"Sesiones/Audio/Rock_guitarra.wav", 392.0},
    {"Sesiones/Audio/Canción_voz.wav", 261.6},
    {"Sesiones/Audio/Canción_piano.wav", 523.3},
    {"Sesiones/Audio/Balada_voz_v1.wav", 246.9},
    {"Sesiones/Audio/Toma_descartada_1.wav", 293.7},
    {"Sesiones/Audio/Toma_descartada_2.wav", 349.2},
    {"Sesiones/Audio/Prueba_micro.wav", 440.0},
    {"Sesiones/Directo/Audio/Directo_sala.wav", 196.0},
    {"Sesiones/Directo/Audio/Directo_mesa.wav", 146.8},
    {"Sesiones/Directo/Audio/Directo_ensayo.wav", 174.6},
    {"Sesiones/FreezeData/Freeze_Balada_1.wav", 220.0},
};

// Peak, cache and cue files the workstation leaves beside its takes.
const std::vector<const char*> kLaterales = {
    "Sesiones/Audio/Balada_voz.H2",
    "Sesiones/Audio/Balada_voz.HDP",
    "Sesiones/Audio/Rock_bajo.H2",
    "Sesiones/Audio/Rock_bajo.HM2",
    "Sesiones/Audio/Bateria_comun.CUE",
    "Sesiones/Audio/Toma_descartada_1.H2",
    "Sesiones/Directo/Audio/Directo_sala.HDP",
};

// A second and a half of a soft tone, 44.1 kHz, 16-bit mono.
std::string Wav(double hercios) {
    constexpr std::uint32_t kMuestreo = 44100;
    constexpr std::uint32_t kMuestras = kMuestreo * 3 / 2;
    std::string datos;
    datos.reserve(kMuestras * 2);
    for (std::uint32_t i = 0; i < kMuestras; ++i) {
        const double t = double(i) / kMuestreo;
        const double envolvente = std::min({1.0, t * 20, (1.5 - t) * 4});
        const auto v = static_cast<std::int16_t>(9000 * envolvente *
                                                 std::sin(2 * std::numbers::pi * hercios * t));
        datos += static_cast<char>(v & 0xFF);
        datos += static_cast<char>((v >> 8) & 0xFF);
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    return "RIFF" + u32(36 + std::uint32_t(datos.size())) + "WAVE" + "fmt " + u32(16) + u16(1) +
           u16(1) + u32(kMuestreo) + u32(kMuestreo * 2) + u16(2) + u16(16) + "data" +
           u32(std::uint32_t(datos.size())) + datos;
}

// "tarvel-demo: " and a translated message with `valor` (UTF-8) in place of %1.
void Quejarse(const std::string& plantilla, const std::string& valor = {}) {
    const std::string texto = tarvel::Rellenar(tarvel::cp1252AUtf8(plantilla), {valor});
    std::fprintf(stderr, "tarvel-demo: %s\n", texto.c_str());
}

bool Escribir(const fs::path& ruta, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(ruta.parent_path(), ec);
    std::ofstream f(ruta, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    if (!f) Quejarse(tarvel::Traducir("TarvelDemo", "no se pudo escribir %1"), ruta.string());
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    tarvel::ElegirIdioma(tarvel::IdiomaDelSistema());
    if (argc != 2) {
        std::fprintf(stderr, "%s\n",
                     tarvel::cp1252AUtf8(tarvel::Traducir("TarvelDemo", "uso: tarvel-demo CARPETA"))
                         .c_str());
        return 2;
    }
    const fs::path raiz = argv[1];
    std::error_code ec;
    if (fs::exists(raiz, ec) && !fs::is_empty(raiz, ec) && !fs::exists(raiz / kMarca, ec)) {
        Quejarse(
            tarvel::Traducir("TarvelDemo", "%1 ya existe y no es un archivo de demostraci\xF3n"),
            raiz.string());
        return 1;
    }
    bool bien = Escribir(raiz / kMarca, "");
    for (const Proyecto& p : kProyectos) {
        tarvel::prueba::ConstructorVip vip;
        vip.cabecera("Tarvel demo");
        // A project stores its paths in Windows-1252.
        for (const char* r : p.rutas) vip.relleno(5).ruta(*tarvel::utf8ACp1252(r));
        bien &= Escribir(raiz / fs::path(reinterpret_cast<const char8_t*>(p.archivo)),
                         vip.relleno(64).fin().construir());
    }
    for (const Toma& t : kTomas) {
        bien &=
            Escribir(raiz / fs::path(reinterpret_cast<const char8_t*>(t.archivo)), Wav(t.hercios));
    }
    for (const char* l : kLaterales) bien &= Escribir(raiz / l, std::string(512, '\0'));
    return bien ? 0 : 1;
}
