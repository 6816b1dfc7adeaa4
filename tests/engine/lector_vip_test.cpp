#include "engine/lector_vip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/sistema_archivos_nativo.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::ConstructorVip;
using Lineas = std::vector<std::string>;

// Counts the yields and can cancel at an exact one; keeps what the progress bar was told.
class PantallaContadora : public Pantalla {
public:
    void ceder() override {
        ++cesiones;
        if (cesiones == cancelarEn) parada.request_stop();
    }
    void barraRango(std::int64_t minimo, std::int64_t maximo) override { rango = {minimo, maximo}; }
    void barraValor(std::int64_t valor) override { valores.push_back(valor); }

    std::int64_t cesiones = 0;
    std::int64_t cancelarEn = -1;
    std::pair<std::int64_t, std::int64_t> rango{-1, -1};
    std::vector<std::int64_t> valores;
    std::stop_source parada;
};

// The real file system, counting reads and the largest one asked for.
class SistemaArchivosEspia : public SistemaArchivosNativo {
public:
    using SistemaArchivosNativo::SistemaArchivosNativo;
    std::optional<std::string> leer(std::string_view ruta, std::uint64_t desde,
                                    std::size_t maximo) override {
        ++lecturas;
        mayorLectura = std::max(mayorLectura, maximo);
        return SistemaArchivosNativo::leer(ruta, desde, maximo);
    }
    int lecturas = 0;
    std::size_t mayorLectura = 0;
};

class LectorVipTest : public ::testing::Test {
protected:
    // Writes the project at D:\P\<nombre> and reads it with the add flag set.
    Lineas leer(const std::string& bytes, const std::string& nombre = "Tema.vip",
                std::string_view cabecera = {}) {
        dir.crear("P\\" + nombre, bytes);
        Lineas lineas;
        resultado = LeerRutasVip(c, "D:\\P\\" + nombre, lineas, cabecera, true);
        return lineas;
    }

    CarpetaTemporal dir;
    SistemaArchivosEspia fs{dir.mapa()};
    Analisis estado;
    PantallaContadora pantalla;
    Contexto c{estado, fs, pantalla, pantalla.parada.get_token()};
    bool resultado = false;
};

struct CasoRutas {
    const char* nombre;
    std::string datos;  // the data region, between the header and the end marker
    Lineas esperadas;
};

class RutasDelProyecto : public LectorVipTest, public ::testing::WithParamInterface<CasoRutas> {};

TEST_P(RutasDelProyecto, AddsEachAudioPathAsStored) {
    const auto& caso = GetParam();
    const auto lineas =
        leer(ConstructorVip().cabecera("Tema").bytes(caso.datos).relleno(8).fin().construir());
    EXPECT_EQ(lineas, caso.esperadas);
    EXPECT_EQ(resultado, !caso.esperadas.empty());
    EXPECT_EQ(estado.referenciasLeidas, std::int64_t(caso.esperadas.size()));
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Casos, RutasDelProyecto,
    ::testing::Values(
        CasoRutas{"Plain", "C:\\Audio\\Toma1.WAV\0"s, {"C:\\Audio\\Toma1.WAV"}},
        CasoRutas{"Flac", "D:\\Mix\\Final.flac\0"s, {"D:\\Mix\\Final.flac"}},
        CasoRutas{"DotInsideName", "E:\\Tomas\\Voz.001.wav\0"s, {"E:\\Tomas\\Voz.001.wav"}},
        CasoRutas{"TextThenAudio", "C:\\Notas.txt\0C:\\a.wav\0"s, {"C:\\a.wav"}},
        CasoRutas{"AiffAndAifcTakenWhole",
                  "C:\\S\\Piano.aiff\0C:\\S\\Coro.AIFC\0"s,
                  {"C:\\S\\Piano.aiff", "C:\\S\\Coro.AIFC"}},
        CasoRutas{
            "AifEndsBeforeAnyOtherByte", "C:\\a.aifD:\\b.aifx\0"s, {"C:\\a.aif", "D:\\b.aif"}},
        CasoRutas{"FlaTakesAnyByte", "C:\\x.flaZ\0C:\\y.fla\0"s, {"C:\\x.flaZ", "C:\\y.fla\0"s}},
        CasoRutas{"WmaAndM4aButNoOtherExtension",
                  "C:\\a.wma\0C:\\b.M4A\0C:\\c.mp2\0"s,
                  {"C:\\a.wma", "C:\\b.M4A"}},
        CasoRutas{"ColonWithoutBackslash", "12:30\0C:/a.wav\0"s, {}},
        CasoRutas{"ByteAfterColonIsSkipped", "x::\\a.wav\0"s, {}},
        CasoRutas{"NoDotBeforeZero", "C:\\sin punto\0C:\\b.ogg\0"s, {"C:\\b.ogg"}},
        CasoRutas{"CapitalsKept", "c:\\MiX\\tOmA.Mp3\0"s, {"c:\\MiX\\tOmA.Mp3"}},
        CasoRutas{"SameTwice", "C:\\a.wav\0C:\\a.wav\0"s, {"C:\\a.wav", "C:\\a.wav"}},
        CasoRutas{"AnyDriveByte", "\xC9:\\\xE9t\xE9.wav\0"s, {"\xC9:\\\xE9t\xE9.wav"}},
        CasoRutas{"NoZeroBetweenPaths", "C:\\a.wavD:\\b.ogg\0"s, {"C:\\a.wav", "D:\\b.ogg"}},
        CasoRutas{"ZeroInsideExtension", "C:\\a.w\0\0C:\\b.wav\0"s, {"C:\\b.wav"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(LectorVipTest, WorkedExampleSetsPositionsProgressAndCounter) {
    ConstructorVip vip;
    vip.cabecera("Tema");
    vip.relleno(std::size_t(5001 - vip.posicion()));
    vip.bytes("C:\\Audio\\Toma1.WAV\0"s).relleno(20);
    const auto posL = vip.posicion();
    vip.fin().bytes("cola");
    estado.referenciasLeidas = 7;

    EXPECT_EQ(leer(vip.construir()), (Lineas{"C:\\Audio\\Toma1.WAV"}));
    EXPECT_TRUE(resultado);
    EXPECT_EQ(estado.referenciasLeidas, 8);
    EXPECT_EQ(pantalla.rango, std::make_pair(std::int64_t{0}, posL - 5));
    EXPECT_EQ(pantalla.valores, (std::vector<std::int64_t>{5019}));
}

TEST_F(LectorVipTest, ReadsAProjectOnceWhateverItsSize) {
    ConstructorVip vip;
    vip.cabecera("Grande");
    for (int i = 0; i < 40000; ++i) vip.ruta("D:\\Tomas\\toma" + std::to_string(i) + ".wav");
    const auto lineas = leer(vip.fin().construir());
    ASSERT_EQ(lineas.size(), 40000u);  // well past what a 16-bit counter could hold
    EXPECT_EQ(lineas.back(), "D:\\Tomas\\toma39999.wav");
    EXPECT_EQ(estado.referenciasLeidas, 40000);
    EXPECT_TRUE(resultado);
    EXPECT_EQ(fs.lecturas, 1);
}

TEST_F(LectorVipTest, HugeFileIsReadInBoundedPiecesWithTheSameResult) {
    // Sparse: zeros everywhere but a path across the 16 MiB mark and a marker across 32 MiB.
    constexpr std::uint64_t MiB = 1 << 20;
    const auto nativo = dir.crear("P\\Enorme.vip");
    std::filesystem::resize_file(nativo, 80 * MiB);
    auto escribir = [&](std::uint64_t desde, const std::string& bytes) {
        std::fstream f(nativo, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(desde));
        f.write(bytes.data(), std::streamsize(bytes.size()));
    };
    escribir(96, "Tema\0"s);
    escribir(16 * MiB - 5, "C:\\cruza.wav\0"s);
    escribir(32 * MiB - 2, "LIST\x01\x02\x03\x04mdrl");

    Lineas lineas;
    EXPECT_TRUE(LeerRutasVip(c, "D:\\P\\Enorme.vip", lineas, {}, true));
    EXPECT_EQ(lineas, (Lineas{"C:\\cruza.wav"}));
    EXPECT_EQ(pantalla.rango.second, std::int64_t(32 * MiB - 2 + 1 - 5));
    EXPECT_LE(fs.mayorLectura, 64 * MiB);
}

TEST_F(LectorVipTest, HeaderLineIsAddedEvenWithoutPaths) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        std::int64_t finDatos;
    };
    const ConstructorVip base = ConstructorVip().cabecera("T");  // data from position 99
    const std::vector<Caso> casos = {
        {"no end marker", ConstructorVip(base).ruta("C:\\a.wav").construir(), 0},
        // A marker right after the header: the data end falls before the data start.
        {"marker right after header", ConstructorVip(base).fin().ruta("C:\\a.wav").construir(), 94},
        {"only MIDI", ConstructorVip(base).ruta("C:\\a.mid").fin().construir(), 108 - 5},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(leer(caso.bytes, "Tema.vip", "1 --> D:\\P\\Tema.vip"),
                  (Lineas{"1 --> D:\\P\\Tema.vip"}));
        EXPECT_FALSE(resultado);
        EXPECT_EQ(pantalla.rango.second, caso.finDatos);
    }
}

TEST_F(LectorVipTest, RefusedFilesLeaveEverythingAsItWas) {
    const auto valido = ConstructorVip().cabecera("T").ruta("C:\\a.wav").fin().construir();
    dir.crear("P\\Tema.txt", valido);
    dir.crear("P\\.Oculto.vip", valido);
    dir.crear("P\\Vacio.vip", "");
    dir.crearCarpeta("P\\Carpeta.vip");
    for (const char* ruta : {"D:\\P\\Tema.txt", "D:\\P\\.Oculto.vip", "D:\\P\\Vacio.vip",
                             "D:\\P\\Carpeta.vip", "D:\\P\\Falta.vip", "E:\\Tema.vip"}) {
        SCOPED_TRACE(ruta);
        Lineas lineas;
        EXPECT_FALSE(LeerRutasVip(c, ruta, lineas, "cabecera", true));
        EXPECT_TRUE(lineas.empty());
        EXPECT_EQ(pantalla.rango.second, -1);
    }
}

TEST_F(LectorVipTest, AHeaderThatNeverEndsLeavesNoDataWhateverWasReadBefore) {
    // No zero byte anywhere (the marker's size bytes included): the header never ends.
    const auto abierto = ConstructorVip()
                             .bytes("HDRAB")
                             .bytes("C:\\b.wav")
                             .relleno(8)
                             .fin(0x01010101)
                             .bytes("z")
                             .construir();
    const auto normal = ConstructorVip().cabecera("Tema").ruta("C:\\a.wav").fin().construir();

    EXPECT_EQ(leer(abierto, "Abierto.vip"), Lineas{});
    EXPECT_FALSE(resultado);

    // A project read before leaves nothing behind: its data start, 102, is where the open
    // header's path happens to start.
    EXPECT_EQ(leer(normal), (Lineas{"C:\\a.wav"}));
    EXPECT_EQ(leer(abierto, "Abierto.vip"), Lineas{});
    EXPECT_FALSE(resultado);
}

TEST_F(LectorVipTest, HeaderTextStopsBeforeTheLastByte) {
    dir.crear("P\\Corto.vip", ConstructorVip().bytes("ABC").construir());
    const CabeceraVip corta = LeerPathVip(c, "D:\\P\\Corto.vip");
    EXPECT_EQ(corta.texto, "AB");
    EXPECT_EQ(corta.inicioDatos, 0);  // the text never ended: no data region

    dir.crear("P\\Tema.vip", ConstructorVip().cabecera("Mi tema").bytes("x").construir());
    const CabeceraVip tema = LeerPathVip(c, "D:\\P\\Tema.vip");
    EXPECT_EQ(tema.texto, "Mi tema");
    EXPECT_EQ(tema.inicioDatos, 97 + 7 + 1);
    EXPECT_EQ(LeerPathVip(c, "").texto, "");
}

TEST_F(LectorVipTest, EndMarkerSearch) {
    struct Caso {
        const char* nombre;
        std::string tras;  // bytes from position 101 on
        std::int64_t desde;
        std::int64_t esperado;  // 0: no marker
    };
    const std::vector<Caso> casos = {
        {"marker", "xxLIST\0\0\0\0mdrlzz"s, 97, 103 - 5},
        {"first of two", "LIST1234mdrl LIST1234mdrlz", 97, 101 - 5},
        {"search starts past the first", "LIST1234mdrl LIST1234mdrlz", 102, 114 - 5},
        {"marker inside the 11 bytes after an L", "xLLIST1234mdrlzz", 97, 0},
        {"marker right after those 11 bytes", "L12345678901LIST1234mdrlz", 97, 113 - 5},
        {"letter case counts", "list1234mdrl LIST1234MDRLz", 97, 0},
        {"marker ends the file", "LIST1234mdrl", 97, 101 - 5},
        {"cut short by the file's end", "zLIST1234mdr", 97, 0},
        // From 97, a yield falls after 64 KiB of bytes: position 65632.
        {"marker at the last byte before a yield", std::string(65531, 'x') + "LIST1234mdrl", 97,
         65632 - 5},
        {"marker at the first byte after a yield", std::string(65532, 'x') + "LIST1234mdrl", 97,
         65633 - 5},
        {"an L's 11 bytes across a yield", std::string(65525, 'x') + "L1234LIST1234mdrlz", 97, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dir.crear("P\\Fin.vip", ConstructorVip().bytes("abcd").bytes(caso.tras).construir());
        EXPECT_EQ(BuscarFinDatos(c, "D:\\P\\Fin.vip", caso.desde), caso.esperado);
    }
    EXPECT_EQ(BuscarFinDatos(c, "D:\\P\\Falta.vip", 1), 0);
}

// Every walk over a project's bytes yields once per this many bytes it examines.
constexpr std::size_t kBytesPorCesion = 64 * 1024;

TEST_F(LectorVipTest, CancelTakesEffectOnlyAtASearchStep) {
    // Sized so that each walk yields exactly where the table needs it: the header text once,
    // at its last byte; the marker search three times; the data walk (3 steps for z) at the
    // step after a's drive letter, at the last byte of a's long name and at the step after
    // b's drive letter.
    constexpr std::size_t K = kBytesPorCesion;
    const std::string a = "C:\\" + std::string(K - 1, 'n') + ".wav";
    ConstructorVip vip;
    vip.cabecera(std::string(K, 'T')).ruta("C:\\z.wav").relleno(K - 4);
    vip.ruta(a).relleno(K - 1).ruta("C:\\b.wav").relleno(8);
    const std::int64_t posL = vip.posicion();
    const std::string bytes = vip.fin().construir();
    struct Caso {
        std::int64_t cesion;
        Lineas esperadas;
    };
    const std::vector<Caso> casos = {
        {1, {}},                // during the header: no data start, nothing is read
        {2, {}},                // during the marker search: ends at the first search step, before z
        {4, {}},                // the same at its last yield
        {5, {"C:\\z.wav"}},     // at a search step
        {6, {"C:\\z.wav", a}},  // during a's walk: a is still added
        {7, {"C:\\z.wav", a}},  // at the search step before b
        {-1, {"C:\\z.wav", a, "C:\\b.wav"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cesion);
        estado = Analisis{};
        pantalla.cesiones = 0;
        pantalla.cancelarEn = caso.cesion;
        pantalla.parada = std::stop_source{};
        c.parada = pantalla.parada.get_token();
        EXPECT_EQ(leer(bytes), caso.esperadas);
        EXPECT_EQ(pantalla.rango.second, posL - 5);  // the marker search never stops early
    }
    EXPECT_EQ(pantalla.cesiones, 7);
}

TEST_F(LectorVipTest, LongWalksYieldOncePerBlock) {
    // Sixteen blocks without a path: the marker search yields 16 times, the data walk, which
    // ends 5 bytes before the marker's L, 15 times.
    leer(ConstructorVip().cabecera("T").relleno(16 * kBytesPorCesion).fin().construir());
    EXPECT_EQ(pantalla.cesiones, 31);
}

TEST_F(LectorVipTest, ValidoAsksOnlyForOneAudioPath) {
    const auto conAudio =
        ConstructorVip().cabecera("T").ruta("C:\\Audio\\Toma1.WAV").ruta("C:\\b.wav").fin();
    const auto soloMidi = ConstructorVip().cabecera("T").ruta("C:\\a.mid").fin();
    dir.crear("P\\Tema.vip", conAudio.construir());
    dir.crear("P\\TEMA2.VIP", conAudio.construir());
    dir.crear("P\\Midi.vip", soloMidi.construir());
    dir.crear("P\\SinPunto", conAudio.construir());
    dir.crear("P\\.Oculto.vip", conAudio.construir());
    dir.crear("FreezeData\\Tema.vip", conAudio.construir());
    dir.crear("P\\FreezeDatabase.vip", conAudio.construir());

    struct Caso {
        const char* ruta;
        bool valido;
    };
    for (const auto& caso :
         {Caso{"D:\\P\\Tema.vip", true}, Caso{"D:\\P\\TEMA2.VIP", true},
          Caso{"D:\\P\\Midi.vip", false}, Caso{"D:\\P\\SinPunto", false},
          Caso{"D:\\P\\.Oculto.vip", false}, Caso{"D:\\P\\Falta.vip", false},
          Caso{"D:\\FreezeData\\Tema.vip", false}, Caso{"D:\\P\\FreezeDatabase.vip", false},
          Caso{"D:\\freezedata\\Tema.vip", true}}) {
        SCOPED_TRACE(caso.ruta);
        pantalla.valores.clear();
        EXPECT_EQ(Valido(c, caso.ruta), caso.valido);
        EXPECT_TRUE(estado.inventario.empty());
        EXPECT_EQ(estado.referenciasLeidas, 0);
        if (caso.valido) {
            EXPECT_TRUE(pantalla.valores.empty());  // stopped at the first path
        }
    }
}

TEST(NombreArchivoTest, LastComponentWithItsExtension) {
    EXPECT_EQ(Obtener_Nombre_Archivo("D:\\Sesiones\\Tema.vip"), "Tema.vip");
    EXPECT_EQ(Obtener_Nombre_Archivo("Tema.vip"), "Tema.vip");
    EXPECT_EQ(Obtener_Nombre_Archivo("D:Tema.vip"), "Tema.vip");
    EXPECT_EQ(Obtener_Nombre_Archivo("D:\\Sesiones\\"), "");
}

}  // namespace
}  // namespace tarvel
