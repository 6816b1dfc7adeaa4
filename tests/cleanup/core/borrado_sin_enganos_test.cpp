// A deletion run that never misleads, on the real file system: the side files go after the
// backup folder is fixed or the question is answered, and with a backup they come back with
// the takes; a dry run writes nothing; a cancel leaves every file as it was; whatever stays is
// told. Then the run killed at every step (by the fault-injecting file system, and by SIGKILL
// in a child process), and a log that fills the disk halfway through a line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

#include "cleanup/core/borrado.h"
#include "cleanup/core/recuperacion.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/foto_arbol.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::FotoArbol;
using prueba::Operacion;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr FechaHora kMomento{3, 11, 2009, 21, 7, 45};
const std::string kExito = " >> Se han efectuado todas las operaciones << ";

// Takes of the review (marked unless said) and side files of the inventory, under D:\Sesiones;
// a file outside the lists that must never change.
struct Archivo {
    std::string rel;
    bool toma = true;
    bool marcada = true;
};
const std::vector<Archivo> kArchivos = {
    {"Sesiones\\Toma1.wav"},
    {"Sesiones\\Sub\\Toma2.wma"},
    {"Sesiones\\Guardar.wav", true, false},
    {"Sesiones\\Toma3.m4a"},
    {"Sesiones\\Toma1.H2", false},
    {"Sesiones\\Sub\\Toma2.hdp", false},
    {"Sesiones\\FreezeData\\F.hgp", false},
};

// One archive, one run.
struct Corrida {
    explicit Corrida(std::size_t tamano = 0) {
        estado.carpetaProyecto = "D:\\Sesiones\\";
        dir.crear("Otros\\Ajeno.wav", "no es de la lista");
        for (const auto& a : kArchivos) {
            std::string bytes = (a.toma ? "audio de " : "picos de ") + a.rel;
            if (tamano) bytes.resize(tamano, char('a' + bytes.size() % 26));
            dir.crear(a.rel, bytes);
            originales.push_back({a.rel, bytes});
            estado.inventario.push_back("D:\\" + a.rel);
            if (!a.toma) continue;
            estado.revision.lineas.push_back("D:\\" + a.rel);
            estado.revision.marcas.push_back(a.marcada);
        }
    }

    FotoArbol foto() const { return FotoArbol::de({{"D", dir.raiz()}}); }
    ResultadoBorrado borrar(SistemaArchivos& sobre) {
        ContextoBorrado c{sobre, ventanas, [] { return kMomento; }};
        return prueba::Correr(c, estado, opciones, ruta);
    }
    ResultadoBorrado borrar() { return borrar(fs); }

    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
    Analisis estado;
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones;
    std::string ruta;
    std::vector<std::pair<std::string, std::string>> originales;  // relative path, bytes
};

// The picture's key of a relative path: "D/Sesiones/Toma1.wav".
std::string Clave(const std::string& rel) {
    std::string clave = "D/" + rel;
    std::replace(clave.begin(), clave.end(), '\\', '/');
    return clave;
}

// A picture in which a file put back counts as the same file: same bytes, mode and time.
FotoArbol SinInodos(FotoArbol foto) {
    for (auto& [clave, nodo] : foto.nodos) nodo.inodo = 0;
    return foto;
}

struct CasoCorrida {
    const char* nombre;
    OpcionesBorrado opciones;
    std::deque<std::optional<std::string>> carpetas;  // what Carpeta answers, each time shown
    bool si = true;                                   // the answer to a run without backup
    std::vector<std::string> idos;                    // of kArchivos, in the order they went
    std::string labelInfo;
    bool hayCopia = false;  // D:\Back is made, and every file gone comes back from it
    bool backYaExiste = false;
};

void PrintTo(const CasoCorrida& caso, std::ostream* os) {
    *os << caso.nombre;
}

class CorridaTest : public ::testing::TestWithParam<CasoCorrida> {};

TEST_P(CorridaTest, ExactlyTheFilesAskedForGoAndABackupBringsThemAllBack) {
    const CasoCorrida& caso = GetParam();
    Corrida c;
    if (caso.backYaExiste) c.dir.crearCarpeta("Back");
    c.opciones = caso.opciones;
    c.ventanas.carpetasElegidas = caso.carpetas;
    c.ventanas.respuestaConfirmar = caso.si;
    const FotoArbol antes = c.foto();

    const ResultadoBorrado r = c.borrar();

    const FotoArbol despues = c.foto();
    FotoArbol esperado = antes;
    Lista rutasIdas;
    for (const auto& ido : caso.idos) {
        esperado = esperado.sin(Clave(ido));
        rutasIdas.push_back("D:\\" + ido);
    }
    EXPECT_EQ(r.borrados, rutasIdas);
    EXPECT_THAT(r.conservados, IsEmpty());
    EXPECT_EQ(c.ventanas.resultado, caso.labelInfo);
    if (caso.opciones.simular || caso.idos.empty()) {
        // Not a byte, not a folder, not even a folder's time.
        EXPECT_EQ(antes.diferencias(despues), "");
        EXPECT_EQ(r.carpetaCopia, "");
    }
    if (!caso.hayCopia) {
        EXPECT_EQ(esperado.diferencias(despues, false), "");
        return;
    }
    EXPECT_EQ(esperado.diferencias(despues.sin("D/Back"), false), "");
    EXPECT_EQ(r.carpetaCopia, "D:\\Back");

    // The log names every file that went, the side files after the takes, and the recovery
    // window puts each back, bytes, rights and time.
    const std::string log = "D:\\Back\\Archivos_Borrados.log";
    const LecturaLog lectura = LeerLogBorrados(c.fs, log, "");
    EXPECT_EQ(lectura.archivos, rutasIdas);
    EXPECT_THAT(lectura.ilegibles, IsEmpty());
    prueba::DialogosDePrueba dialogos;
    RecuperarArchivos(c.fs, dialogos, log, lectura.archivos);
    EXPECT_THAT(dialogos.avisos, IsEmpty());
    EXPECT_THAT(dialogos.preguntas, IsEmpty());
    EXPECT_EQ(SinInodos(antes).diferencias(SinInodos(c.foto().sin("D/Back")), false), "");
}

const OpcionesBorrado kTodo{.borrarAsociados = true, .borrarMarcados = true, .copia = true};
const OpcionesBorrado kDirecto{.borrarAsociados = true, .borrarMarcados = true};
const std::vector<std::string> kTomas = {"Sesiones\\Toma1.wav", "Sesiones\\Sub\\Toma2.wma",
                                         "Sesiones\\Toma3.m4a"};
const std::vector<std::string> kAsociados = {"Sesiones\\Toma1.H2", "Sesiones\\Sub\\Toma2.hdp",
                                             "Sesiones\\FreezeData\\F.hgp"};
std::vector<std::string> TomasYAsociados() {
    auto todos = kTomas;
    todos.insert(todos.end(), kAsociados.begin(), kAsociados.end());
    return todos;
}
// Three marked takes and three side files: 27 + 31 + 27 + 26 + 31 + 34 bytes.
const std::string kSimulacion =
    " >> Simulaci\xF3n: 6 archivos se habr\xED"
    "an borrado (176 bytes) << ";

INSTANTIATE_TEST_SUITE_P(
    Casos, CorridaTest,
    ::testing::Values(
        CasoCorrida{"ConCopiaTodoVaYVuelve", kTodo, {}, true, TomasYAsociados(), kExito, true},
        CasoCorrida{"LosAsociadosSolosConCopiaVuelvenTambien",
                    {.borrarAsociados = true, .copia = true},
                    {},
                    true,
                    kAsociados,
                    kExito,
                    true},
        CasoCorrida{"SinCopiaTrasElSi", kDirecto, {}, true, TomasYAsociados(), kExito},
        CasoCorrida{"SinCopiaElNoDejaLosAsociados", kDirecto, {}, false, {}, ""},
        CasoCorrida{
            "CarpetaCerradaDejaLosAsociados",
            {.borrarAsociados = true, .borrarMarcados = true, .copia = true, .elegirCarpeta = true},
            {},
            true,
            {},
            ""},
        CasoCorrida{
            "LaCarpetaPorDefectoExisteYLaOtraNoSeElige", kTodo, {}, true, {}, "", false, true},
        CasoCorrida{
            "SimulacionConCopiaNoEscribeNada",
            {.borrarAsociados = true, .borrarMarcados = true, .copia = true, .simular = true},
            {},
            true,
            {},
            kSimulacion},
        CasoCorrida{"SimulacionSinCopiaNiPregunta",
                    {.borrarAsociados = true, .borrarMarcados = true, .simular = true},
                    {},
                    false,
                    {},
                    kSimulacion}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A dry run or a cancel never shows the question twice, and a dry run never at all; a cancel
// leaves the run's button to try again.
TEST(CorridaCanceladaTest, ACancelLeavesTheRunToBeStartedAgain) {
    Corrida c;
    c.opciones = kDirecto;
    c.ventanas.respuestaConfirmar = false;
    c.borrar();
    EXPECT_THAT(c.ventanas.confirmaciones,
                ElementsAre("Se borrar\xE1n definitivamente 6 archivos (176 bytes) sin copia de "
                            "seguridad. \xBF"
                            "Continuar?"));
    EXPECT_TRUE(c.ventanas.iniciarVisible);
    EXPECT_FALSE(c.ventanas.cerrarVisible);

    c.opciones.simular = true;
    c.borrar();
    EXPECT_EQ(c.ventanas.confirmaciones.size(), 1u);
}

// What a run leaves behind, whenever it was killed: the backup folder holds no cut copy under
// a file's name, the log ends in whole lines, and every file that went is in the log and
// whole in the backup folder; the log may name one file more, its last, killed before it went.
void ComprobarNadaEngana(const Corrida& c, SistemaArchivos& fs) {
    std::map<std::string, std::string> bytesDe;
    for (const auto& [rel, bytes] : c.originales) {
        bytesDe[rel.substr(rel.rfind('\\') + 1)] = bytes;
    }
    const auto carpeta = c.dir.nativo("Back");
    if (!std::filesystem::exists(carpeta)) {
        for (const auto& [rel, bytes] : c.originales) EXPECT_EQ(c.dir.contenido(rel), bytes);
        return;
    }
    for (const auto& en : std::filesystem::directory_iterator(carpeta)) {
        const std::string nombre = en.path().filename().string();
        // The log, or what a kill left on its way: a copy or a log not yet given its name.
        if (nombre == "Archivos_Borrados.log" || nombre.find(".tarvel-") != nombre.npos) continue;
        ASSERT_TRUE(bytesDe.contains(nombre)) << nombre;
        EXPECT_EQ(c.dir.contenido("Back\\" + nombre), bytesDe[nombre]) << "a cut copy: " << nombre;
    }
    const std::string texto = c.dir.contenido("Back\\Archivos_Borrados.log");
    EXPECT_TRUE(texto.empty() || texto.ends_with("\r\n")) << texto;
    const Lista anotados = LeerLogBorrados(fs, "D:\\Back\\Archivos_Borrados.log", "").archivos;
    Lista idos;
    for (const auto& [rel, bytes] : c.originales) {
        if (c.dir.existe(rel)) {
            EXPECT_EQ(c.dir.contenido(rel), bytes) << rel;
            continue;
        }
        idos.push_back("D:\\" + rel);
        EXPECT_EQ(c.dir.contenido("Back\\" + rel.substr(rel.rfind('\\') + 1)), bytes) << rel;
    }
    Lista anotadosIdos = anotados;
    if (anotados.size() == idos.size() + 1) anotadosIdos.pop_back();
    EXPECT_EQ(anotadosIdos, idos);
    for (const auto& linea : anotados) EXPECT_THAT(linea, ::testing::Not(HasSubstr(".tarvel")));
}

// The fault-injecting file system stops the run after each change it makes to the disk in
// turn; the copy of Toma1 arrives cut short, as a full disk or a lost device leaves it.
TEST(CorridaMuertaTest, KilledAfterAnyChangeTheBackupHoldsNoCutCopyUnderATakesName) {
    int cambios = 0;
    {
        Corrida c;
        prueba::SistemaArchivosConFallos fs(c.fs);
        c.opciones = kTodo;
        c.borrar(fs);
        cambios = int(fs.diario().size());
        ASSERT_GT(cambios, 20);
    }
    for (int vida = 0; vida <= cambios; ++vida) {
        SCOPED_TRACE("muerta tras " + std::to_string(vida) + " cambios");
        Corrida c;
        prueba::SistemaArchivosConFallos fs(c.fs);
        fs.copiaCorta("Back\\Toma1.wav");
        fs.morirTras(vida);
        c.opciones = kTodo;
        c.borrar(fs);
        ComprobarNadaEngana(c, c.fs);
        EXPECT_TRUE(c.dir.existe("Sesiones\\Toma1.wav"));  // its copy never was whole
    }
}

// The same with a real SIGKILL of a child process running the run, at moments spread over a
// whole run, most of them in the middle of a copy of a large take.
TEST(CorridaMuertaTest, KilledBySigkillAnywhereTheBackupAndTheLogStillTellTheTruth) {
    constexpr std::size_t kTamano = 4 << 20;
    const auto correrHijo = [](Corrida& c) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            c.opciones = kTodo;
            c.borrar();
            ::_exit(0);
        }
        return hijo;
    };
    // A whole run, timed.
    std::chrono::nanoseconds entera{};
    {
        Corrida c(kTamano);
        const auto inicio = std::chrono::steady_clock::now();
        const pid_t hijo = correrHijo(c);
        ASSERT_GT(hijo, 0);
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        entera = std::chrono::steady_clock::now() - inicio;
        ASSERT_TRUE(WIFEXITED(estado));
        for (const auto& rel : TomasYAsociados()) EXPECT_FALSE(c.dir.existe(rel)) << rel;
    }
    constexpr int kMuertes = 16;
    for (int k = 0; k < kMuertes; ++k) {
        const auto espera = entera * k / kMuertes;
        SCOPED_TRACE("muerta a los " + std::to_string(espera.count() / 1000) + " us");
        Corrida c(kTamano);
        const pid_t hijo = correrHijo(c);
        ASSERT_GT(hijo, 0);
        std::this_thread::sleep_for(espera);
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        ComprobarNadaEngana(c, c.fs);
    }
}

// A disk that fills in the middle of a log line: the real file system takes part of the line,
// then refuses the rest (a file-size limit in a child process stands in for the full disk).
// The part is taken back, the log ends with the last whole line, and the run stops there.
TEST(LogLlenoTest, ALineCutByAFullDiskIsTakenBackAndTheRunStops) {
    Corrida c;
    c.opciones = {.borrarMarcados = true, .copia = true};
    const std::uint64_t cabecera = CabeceraLog(kMomento).size();
    const std::uint64_t lineas = std::string("D:\\Sesiones\\Toma1.wav\r\n").size() +
                                 std::string("D:\\Sesiones\\Sub\\Toma2.wma\r\n").size();
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limite = cabecera + lineas + 7;  // 7 bytes of the third line fit
        const struct rlimit r { limite, limite };
        ::setrlimit(RLIMIT_FSIZE, &r);
        c.borrar();
        ::_exit(0);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));

    const std::string log = c.dir.contenido("Back\\Archivos_Borrados.log");
    EXPECT_EQ(
        log, CabeceraLog(kMomento) + "D:\\Sesiones\\Toma1.wav\r\nD:\\Sesiones\\Sub\\Toma2.wma\r\n");
    EXPECT_FALSE(c.dir.existe("Sesiones\\Toma1.wav"));
    EXPECT_FALSE(c.dir.existe("Sesiones\\Sub\\Toma2.wma"));
    EXPECT_TRUE(c.dir.existe("Sesiones\\Toma3.m4a"));
    ComprobarNadaEngana(c, c.fs);
}

// The same stop through the fault-injecting file system, with more files than the message
// names: the status text counts them all, the message says why and names the first five.
TEST(LogLlenoTest, TheMessageCountsEveryFileLeftAndNamesTheFirstFive) {
    Corrida c;
    for (int n = 4; n <= 9; ++n) {
        const std::string rel = "Sesiones\\Toma" + std::to_string(n) + ".wav";
        c.dir.crear(rel, "audio de " + rel);
        c.estado.revision.lineas.push_back("D:\\" + rel);
        c.estado.revision.marcas.push_back(true);
    }
    prueba::SistemaArchivosConFallos fs(c.fs);
    fs.fallar({Operacion::anadir}, "Archivos_Borrados", std::errc::no_space_on_device, 2);
    c.opciones = kTodo;

    const ResultadoBorrado r = c.borrar(fs);

    // Toma1 went; Toma2 found the disk full, and the rest were never reached: the seven other
    // marked takes and the three side files.
    EXPECT_EQ(r.borrados, Lista{"D:\\Sesiones\\Toma1.wav"});
    ASSERT_EQ(r.conservados.size(), 11u);
    EXPECT_EQ(c.ventanas.resultado, " >> Terminado: 11 archivos no se han borrado << ");
    EXPECT_EQ(TextoConservados(r),
              "No se pudo escribir en D:\\Back\\Archivos_Borrados.log (disco lleno). Borrado "
              "detenido.\n\n11 archivos no se han borrado:\n\n"
              "D:\\Sesiones\\Sub\\Toma2.wma: no se pudo anotar en el log\n"
              "D:\\Sesiones\\Toma3.m4a: borrado detenido\n"
              "D:\\Sesiones\\Toma4.wav: borrado detenido\n"
              "D:\\Sesiones\\Toma5.wav: borrado detenido\n"
              "D:\\Sesiones\\Toma6.wav: borrado detenido\n\n... y 6 m\xE1s");
    ComprobarNadaEngana(c, c.fs);
}

}  // namespace
}  // namespace tarvel
