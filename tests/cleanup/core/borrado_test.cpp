/*
 * Drives deletion runs over a temporary folder mapped as drive D:, through a fault-injecting file
 * system wrapped around the native one, and checks what stays on disk, what lands in the backup
 * folder and its log, what the windows show and what the result reports. Banco builds each run's
 * state: revisar and inventariar add lines to the review list and the inventory and create their
 * files, and correr hands the context, state, options and last backup folder to prueba::Correr.
 * lineasLog and comprobarNadaPerdido then read the outcome back from the disk and from the file
 * system's journal. FalloBorradoTest arms one fault per case before its run.
 */
#include "cleanup/core/borrado.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>

#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::Operacion;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixed clock of every run. Each log header is built from it, so CabeceraLog(kMomento) is what
// lineasLog expects at the top of a log; it prints as 03/11/2009 a las 21:07:45.
constexpr FechaHora kMomento{3, 11, 2009, 21, 7, 45};
const std::string kExito = " >> Se han efectuado todas las operaciones << ";

// Base name of a backslash path, the name a file's copy takes in the backup folder:
// "Sesiones\\Sub\\Bajo.flac" gives "Bajo.flac". With no backslash, rfind gives npos, npos + 1
// wraps to 0, and the whole path comes back.
std::string Nombre(std::string_view rel) {
    return std::string(rel.substr(rel.rfind('\\') + 1));
}

// A fresh folder as drive D:, the state and the windows of one run.
struct Banco {
    Banco() { estado.carpetaProyecto = "D:\\Sesiones\\"; }

    // A line of the review list, with bytes of its own on disk unless `enDisco` is clear.
    void revisar(const std::string& rel, bool marcado = true, bool enDisco = true) {
        // The bytes name the path, so two files of the same base name in different folders differ
        // in content, and a copy shows whose it is.
        const std::string bytes = "audio de " + rel;
        if (enDisco) dir.crear(rel, bytes);
        estado.revision.lineas.push_back("D:\\" + rel);
        estado.revision.marcas.push_back(marcado);
        // Only files put on disk enter originales, so comprobarNadaPerdido never expects a missing
        // file to be gone or copied.
        if (enDisco) originales.push_back({rel, bytes});
    }
    void inventariar(const std::string& rel, bool enDisco = true) {
        // Inventory files all hold the same bytes and stay out of originales, so the nothing-lost
        // check covers review files only.
        if (enDisco) dir.crear(rel, "picos");
        estado.inventario.push_back("D:\\" + rel);
    }
    // ruta is the backup folder the last run left; the run reads it and updates it, as the folder
    // tests check.
    ResultadoBorrado correr() { return prueba::Correr(contexto, estado, opciones, ruta); }
    // Returns the paths of the files the run kept, not of those it deleted. Marked files that are
    // not on disk do not appear here.
    std::vector<std::string> borrar() {
        std::vector<std::string> rutas;
        for (const auto& c : correr().conservados) rutas.push_back(c.ruta);
        return rutas;
    }

    // The path lines of a log; nothing when there is no log.
    Lista lineasLog(const std::string& carpeta) {
        const std::string rel = carpeta + "\\Archivos_Borrados.log";
        if (!dir.existe(rel)) return {};
        const std::string texto = dir.contenido(rel);
        if (texto.empty()) return {};  // created, but the header never arrived
        EXPECT_TRUE(texto.starts_with(CabeceraLog(kMomento))) << texto;
        Lista lineas;
        // Lines start right after the header, and each ends at its CR LF, which adding 2 skips.
        // Example: the header followed by "D:\\S\\A.wav\r\n" gives the single line "D:\\S\\A.wav".
        for (std::size_t i = CabeceraLog(kMomento).size(); i < texto.size();) {
            const auto fin = texto.find("\r\n", i);
            EXPECT_NE(fin, std::string::npos) << "a line without its CR LF";
            // Without this break, a last line cut short would set i to npos + 2, which wraps to 1,
            // and the loop would read the header again without end.
            if (fin == std::string::npos) break;
            lineas.push_back(texto.substr(i, fin - i));
            i = fin + 2;
        }
        return lineas;
    }

    // The safety rule of a backup run: every review file that is gone has its very bytes in
    // the backup folder and its line in the log, on the disk before it went; the log names
    // nothing else.
    void comprobarNadaPerdido(const std::string& carpeta = "Back") {
        // Gone files are collected in originales order, so the log must list them in the order of
        // the review list.
        Lista idos;
        for (const auto& [rel, bytes] : originales) {
            if (dir.existe(rel)) continue;
            idos.push_back("D:\\" + rel);
            // The copy is looked for under its base name alone, directly inside the backup folder.
            EXPECT_EQ(dir.contenido(carpeta + "\\" + Nombre(rel)), bytes) << rel;
        }
        EXPECT_EQ(lineasLog(carpeta), idos);
        const std::string log = "D:\\" + carpeta + "\\Archivos_Borrados.log";
        // Every operation that reached the fault-injecting file system is in this journal. any_of
        // from the start up to b looks only at operations before the deletion, and the log path is
        // rebuilt from carpeta, so a line written to another log does not count.
        const auto& diario = fs.diario();
        for (auto b = diario.begin(); b != diario.end(); ++b) {
            const bool deLaLista =
                std::any_of(originales.begin(), originales.end(),
                            [&](const auto& o) { return "D:\\" + o.first == b->ruta; });
            if (b->operacion != Operacion::borrar || !deLaLista) continue;
            EXPECT_TRUE(std::any_of(diario.begin(), b,
                                    [&](const auto& l) {
                                        return l.operacion == Operacion::anadir && l.ruta == log &&
                                               l.bytes == b->ruta + "\r\n";
                                    }))
                << b->ruta << " was deleted before its log line was on the disk";
        }
    }

    // Member order matters: nativo is built over dir's drive map, fs wraps nativo, and contexto
    // keeps fs and ventanas, so each is constructed after what it uses.
    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo nativo{dir.mapa()};
    prueba::SistemaArchivosConFallos fs{nativo};
    Analisis estado;
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones;
    std::string ruta;
    // Every run through this context gets kMomento as its time and goes through fs, so each of its
    // operations is journaled and can be made to fail.
    ContextoBorrado contexto{fs, ventanas, [] { return kMomento; }};
    std::vector<std::pair<std::string, std::string>> originales;
};

// Gives each TEST_F a fresh Banco. Tests that need several runs in one body build Banco objects
// directly instead.
class BorradoTest : public ::testing::Test, public Banco {};

TEST_F(BorradoTest, BackupRunCopiesEveryLineAndDeletesTheMarkedAudioOfEveryType) {
    revisar("Sesiones\\Toma1.wav");
    revisar("Sesiones\\Canci\xF3n.MP3");
    revisar("Sesiones\\Guardar.wav", false);
    revisar("Sesiones\\Sub\\Bajo.flac");
    revisar("Sesiones\\Pista.wma");
    revisar("Sesiones\\Pista.m4a");
    // Marked but never created: the run passes over it. It is neither logged nor kept, which is
    // why borrar() comes back empty.
    revisar("Sesiones\\Falta.ogg", true, false);
    revisar("Sesiones\\Coro.aif");
    opciones.borrarMarcados = opciones.copia = true;

    EXPECT_THAT(borrar(), IsEmpty());

    EXPECT_EQ(ruta, "D:\\Back");
    // The title with the fixed moment, then 61 dashes. Only the six marked files on disk follow,
    // in review order; Guardar.wav is unmarked and Falta.ogg is absent.
    EXPECT_EQ(dir.contenido("Back\\Archivos_Borrados.log"),
              "Archivos borrados  03/11/2009 a las 21:07:45\r\n" + std::string(61, '-') +
                  "\r\nD:\\Sesiones\\Toma1.wav\r\nD:\\Sesiones\\Canci\xF3n.MP3\r\n"
                  "D:\\Sesiones\\Sub\\Bajo.flac\r\nD:\\Sesiones\\Pista.wma\r\n"
                  "D:\\Sesiones\\Pista.m4a\r\nD:\\Sesiones\\Coro.aif\r\n");
    // Unmarked lines are copied to the backup too, but they stay in place.
    EXPECT_TRUE(dir.existe("Sesiones\\Guardar.wav"));
    EXPECT_TRUE(dir.existe("Back\\Guardar.wav"));
    comprobarNadaPerdido();
    EXPECT_EQ(ventanas.resultado, kExito);
    EXPECT_TRUE(ventanas.resultadoVisible);
    // A run first hides the result and review lines. Its last five events show the result, hide
    // the progress bar and the start button, and show Close.
    EXPECT_THAT(std::vector(ventanas.eventos.begin(), ventanas.eventos.begin() + 2),
                ElementsAre("verResultado 0", "verRevisar 0"));
    EXPECT_THAT(std::vector(ventanas.eventos.end() - 5, ventanas.eventos.end()),
                ElementsAre("mostrarResultado " + kExito, "verResultado 1", "verBarra 0",
                            "verIniciarBorrado 0", "verCerrar 1"));
}

TEST(BorradoDirectoTest, DeletesEveryMarkedFileThatExistsWhateverItsType) {
    // Each pass gets a fresh Banco, so the real run's deletions never reach the dry run.
    for (const bool simulado : {false, true}) {
        SCOPED_TRACE(simulado ? "simulado" : "real");
        Banco b;
        for (const char* n : {"Toma1.wav", "Pista.wma", "Raro.h2", "Bloqueada.wav"}) {
            b.revisar(std::string("S\\") + n);
        }
        b.revisar("S\\Guardar.wav", false);
        b.revisar("S\\Falta.wav", true, false);
        // Only deletions of paths containing Bloqueada fail. Copies are not involved, since this
        // run makes no backup.
        b.fs.fallar({Operacion::borrar}, "Bloqueada", std::errc::permission_denied);
        b.opciones = {.borrarMarcados = true, .simular = simulado};

        const auto conservados = b.correr().conservados;

        for (const char* n : {"Toma1.wav", "Pista.wma", "Raro.h2"}) {
            EXPECT_EQ(b.dir.existe(std::string("S\\") + n), simulado) << n;
        }
        EXPECT_TRUE(b.dir.existe("S\\Guardar.wav"));
        EXPECT_TRUE(b.dir.existe("S\\Bloqueada.wav"));
        EXPECT_FALSE(b.dir.existe("Back"));
        EXPECT_EQ(b.ruta, "");
        EXPECT_TRUE(b.ventanas.cerrarVisible);
        // A dry run counts 4: Toma1, Pista, Raro and Bloqueada, the last one too because a dry run
        // never tries the deletion that would fail. Falta, not on disk, is not counted.
        if (simulado) {
            EXPECT_THAT(conservados, IsEmpty());
            EXPECT_TRUE(b.ventanas.resultadoVisible);
            EXPECT_THAT(b.ventanas.resultado,
                        ::testing::StartsWith(" >> Simulaci\xF3n: 4 archivos se "
                                              "habr\xED"
                                              "an borrado ("));
        } else {
            // The blocked file is the only one kept, and its reason carries the error's text.
            ASSERT_EQ(conservados.size(), 1u);
            EXPECT_EQ(conservados[0].ruta, "D:\\S\\Bloqueada.wav");
            EXPECT_EQ(conservados[0].motivo, "no se pudo borrar (acceso denegado)");
            EXPECT_EQ(b.ventanas.resultado, " >> Terminado: 1 archivos no se han borrado << ");
        }
    }
}

TEST_F(BorradoTest, SideFilesGoWithoutTouchingAudioOrMakingABackup) {
    revisar("Sesiones\\Old.wav");
    inventariar("Sesiones\\Toma1.h2");
    inventariar("Sesiones\\Toma1.hdp");
    // Old.wav is both a review line and an inventory entry. With borrarMarcados off it stays, even
    // though it is marked.
    inventariar("Sesiones\\Old.wav");
    inventariar("Sesiones\\Sub\\Old.HZ");
    inventariar("Sesiones\\FreezeData\\F.hgp");
    // Voz.m4a is in the inventory only, and it still stays.
    inventariar("Sesiones\\Voz.m4a");
    // Not on disk: it is neither counted in the label nor reported as kept.
    inventariar("Sesiones\\Falta.cue", false);
    inventariar("Sesiones\\Bloqueado.hm2");
    fs.fallar({Operacion::borrar}, "Bloqueado", std::errc::permission_denied);
    opciones.borrarAsociados = true;

    const ResultadoBorrado r = correr();

    for (const char* ido : {"Toma1.h2", "Toma1.hdp", "Sub\\Old.HZ", "FreezeData\\F.hgp"}) {
        EXPECT_FALSE(dir.existe(std::string("Sesiones\\") + ido)) << ido;
    }
    for (const char* queda : {"Old.wav", "Voz.m4a", "Bloqueado.hm2"}) {
        EXPECT_TRUE(dir.existe(std::string("Sesiones\\") + queda)) << queda;
    }
    // The label counts the four files that went, not the one that refused.
    EXPECT_EQ(ventanas.rotulo, "Se han borrado: 4 archivos asociados");
    EXPECT_EQ(r.rotuloRevision, ventanas.rotulo);
    EXPECT_FALSE(dir.existe("Back"));
    // The side file that would not go is told like any other file.
    EXPECT_EQ(ventanas.resultado, " >> Terminado: 1 archivos no se han borrado << ");
    EXPECT_TRUE(ventanas.cerrarVisible);

    // With no side file left the label keeps what it had.
    EXPECT_EQ(correr().rotuloRevision, std::nullopt);
    // Only the first run sent a label event, so the second run left the window's label alone.
    EXPECT_EQ(std::count_if(ventanas.eventos.begin(), ventanas.eventos.end(),
                            [](const auto& e) { return e.starts_with("rotuloRevision"); }),
              1);
}

TEST(BorradoResultadoTest, TheResultNamesEveryFileTheRunDeletedAndADryRunNone) {
    for (const bool simulado : {false, true}) {
        SCOPED_TRACE(simulado ? "simulado" : "real");
        Banco b;
        b.revisar("S\\Viejo.wav");
        b.revisar("S\\Guardar.wav", false);
        b.revisar("S\\Bloqueada.wav");
        // The review files enter the inventory without a second file on disk, so each is both a
        // review line and an inventory entry.
        for (const char* rel : {"S\\Viejo.wav", "S\\Guardar.wav", "S\\Bloqueada.wav"}) {
            b.inventariar(rel, false);
        }
        b.inventariar("S\\Viejo.h2");
        b.inventariar("S\\Voz.wav");  // used: in the inventory, not in the review
        b.fs.fallar({Operacion::borrar}, "Bloqueada", std::errc::permission_denied);
        b.opciones = {.borrarAsociados = true, .borrarMarcados = true, .simular = simulado};

        const ResultadoBorrado r = b.correr();

        if (simulado) {
            // A dry run deletes nothing, side files included, and counts them.
            EXPECT_EQ(r.borrados, Lista{});
            // Viejo.wav, Bloqueada.wav and Viejo.h2 are counted: Guardar is unmarked, and Voz.wav
            // is used.
            EXPECT_EQ(r.simulados, 3);
            continue;
        }
        // The take comes before its side file. Bloqueada is missing because its deletion failed.
        EXPECT_EQ(r.borrados, (Lista{"D:\\S\\Viejo.wav", "D:\\S\\Viejo.h2"}));
    }
}

// What a run leaves for the next one: the backup folder it fixed, or the last run's when it
// fixed none, and whether the person is to choose the next folder.
TEST(BorradoResultadoTest, TheFolderARunFixedIsKeptAndNoOtherRunForgetsTheLastOne) {
    const struct {
        const char* nombre;
        OpcionesBorrado opciones;
        std::deque<std::optional<std::string>> elecciones;
        std::optional<std::string> fijada;
        std::string queda;
    } casos[] = {
        {"sin copia", {.borrarMarcados = true}, {}, std::nullopt, "D:\\Anterior"},
        {"simulada",
         {.borrarMarcados = true, .copia = true, .simular = true},
         {},
         std::nullopt,
         "D:\\Anterior"},
        {"carpeta por defecto",
         {.borrarMarcados = true, .copia = true},
         {},
         "D:\\Back",
         "D:\\Back"},
        {"carpeta elegida",
         {.borrarMarcados = true, .copia = true, .elegirCarpeta = true},
         {"D:\\Copia2"},
         "D:\\Copia2",
         "D:\\Copia2"},
        // The folder window closed: no folder, and the last one is not offered again.
        {"ventana cerrada",
         {.borrarMarcados = true, .copia = true, .elegirCarpeta = true},
         {},
         "",
         ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Banco b;
        b.revisar("Sesiones\\Toma.wav");
        b.opciones = caso.opciones;
        // Every case starts with a last folder, to show which runs keep it and which replace or
        // clear it.
        b.ruta = "D:\\Anterior";
        b.ventanas.carpetasElegidas = caso.elecciones;

        const ResultadoBorrado r = b.correr();

        // carpetaFijada is an empty string when the folder window was closed, and absent when the
        // run fixed no folder.
        EXPECT_EQ(r.carpetaFijada, caso.fijada);
        EXPECT_EQ(b.ruta, caso.queda);
        // In each of these cases the result hands the option back unchanged.
        EXPECT_EQ(r.elegirCarpeta, caso.opciones.elegirCarpeta);
    }
}

TEST_F(BorradoTest, ADefaultFolderThatExistsSendsThePersonToChooseAnother) {
    revisar("Sesiones\\Primera.wav");
    opciones.borrarMarcados = opciones.copia = true;
    // The first run makes D:\\Back without showing the folder window.
    borrar();
    ASSERT_TRUE(dir.existe("Back\\Archivos_Borrados.log"));
    EXPECT_EQ(ventanas.vecesCarpeta, 0);

    // Both lists are cleared together so lines and marks keep the same length; the second run sees
    // only Segunda.wav.
    estado.revision.lineas.clear();
    estado.revision.marcas.clear();
    revisar("Sesiones\\Segunda.wav");
    ventanas.eventos.clear();
    // Each time the folder window opens, it takes the next answer from the front.
    ventanas.carpetasElegidas = {"D:\\Back", "D:\\Copia2"};  // the first exists as well
    borrar();

    // The run itself turned elegirCarpeta on in the options it was given, because the default
    // folder existed.
    EXPECT_TRUE(opciones.elegirCarpeta);
    EXPECT_EQ(ventanas.vecesCarpeta, 2);
    EXPECT_EQ(ruta, "D:\\Copia2");
    // The new log holds only the second file, and the first log keeps its single line untouched.
    EXPECT_EQ(lineasLog("Copia2"), Lista{"D:\\Sesiones\\Segunda.wav"});
    EXPECT_EQ(lineasLog("Back"), Lista{"D:\\Sesiones\\Primera.wav"});
    const std::string aviso = "avisar La carpeta por defecto : D:\\Back ya existe, elegir otra";
    // Each answer runs the plan again from its start: the options window's lines hidden again,
    // and nothing else until the folder is fixed.
    EXPECT_THAT(std::vector(ventanas.eventos.begin() + 2, ventanas.eventos.begin() + 14),
                ElementsAre(aviso, "verAviso 1", "elegirCarpeta", "verResultado 0", "verRevisar 0",
                            aviso, "verAviso 1", "elegirCarpeta", "verResultado 0", "verRevisar 0",
                            "cerrarCarpeta", "verAviso 0"));
    // The last event hides the warning, and the window's state agrees.
    EXPECT_FALSE(ventanas.avisoVisible);
}

// The person's answers come before the run touches a file: a plan without the answer it needs
// stops at the question having changed nothing on the disk, and runs once it holds one.
TEST(BorradoPreguntaTest, ARunStopsAtItsQuestionTouchingNothingAndGoesOnlyWhereTheAnswerLetsIt) {
    using Tipo = PreguntaBorrado::Tipo;
    const struct {
        const char* nombre;
        OpcionesBorrado opciones;
        const char* elegida;             // the folder window's answer: none, or the folder
        std::optional<bool> siSinCopia;  // the answer to the question
        std::optional<Tipo> pregunta;
        bool borra;
        std::string carpeta;  // where the log is, when the run made one
        bool backYaExiste = false;
    } casos[] = {
        {"carpeta por elegir",
         {.copia = true, .elegirCarpeta = true},
         nullptr,
         std::nullopt,
         Tipo::carpeta,
         false,
         "",
         false},
        {"carpeta elegida",
         {.copia = true, .elegirCarpeta = true},
         "D:\\Copia2",
         std::nullopt,
         std::nullopt,
         true,
         "Copia2",
         false},
        {"ventana de carpeta cerrada",
         {.copia = true, .elegirCarpeta = true},
         "",
         std::nullopt,
         std::nullopt,
         false,
         "",
         false},
        // The default folder exists: the person is sent to choose another, even unasked.
        {"por defecto existente",
         {.copia = true},
         nullptr,
         std::nullopt,
         Tipo::carpeta,
         false,
         "",
         true},
        {"sin copia por preguntar", {}, nullptr, std::nullopt, Tipo::sinCopia, false, "", false},
        {"sin copia, respuesta no", {}, nullptr, false, std::nullopt, false, "", false},
        {"sin copia, respuesta s\xED", {}, nullptr, true, std::nullopt, true, "", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Banco b;
        b.revisar("Sesiones\\Toma.wav");
        // The take's side file. A run that deletes removes two files, which is why the question's
        // text counts 2.
        b.inventariar("Sesiones\\Toma.wav.hdp");
        if (caso.backYaExiste) b.dir.crearCarpeta("Back");
        OpcionesBorrado op = caso.opciones;
        op.borrarMarcados = op.borrarAsociados = true;
        // The plan is built straight from the state and the review lines and then given preset
        // answers, so BorrarSegunPlan runs with no window answering.
        PlanBorrado plan = PlanDeAnalisis(b.estado, LineasDeRevision(b.estado), op);
        // nullptr leaves the folder answer unset; an empty string is the answer of a closed folder
        // window.
        if (caso.elegida) plan.respuestas.carpeta = caso.elegida;
        plan.respuestas.sinCopia = caso.siSinCopia;

        const ResultadoBorrado r = BorrarSegunPlan(b.contexto, plan);

        // The run and the case must agree on whether the run stopped at a question.
        ASSERT_EQ(r.pregunta.has_value(), caso.pregunta.has_value());
        if (r.pregunta) {
            EXPECT_EQ(r.pregunta->tipo, *caso.pregunta);
            // A stopped run only hides the last run's lines; it ends nothing.
            EXPECT_FALSE(b.ventanas.cerrarVisible);
            EXPECT_TRUE(b.ventanas.iniciarVisible);
        }
        if (caso.pregunta == Tipo::sinCopia) {
            EXPECT_TRUE(
                r.pregunta->texto.starts_with("Se borrar\xE1n definitivamente 2 archivos ("))
                << r.pregunta->texto;
        }
        // The take and its side file go together or not at all.
        EXPECT_EQ(b.dir.existe("Sesiones\\Toma.wav"), !caso.borra);
        EXPECT_EQ(b.dir.existe("Sesiones\\Toma.wav.hdp"), !caso.borra);
        EXPECT_EQ(r.borrados.size(), caso.borra ? 2u : 0u);
        // Only the chosen-folder case creates Copia2. A closed window or an unanswered question
        // leaves no folder.
        EXPECT_EQ(b.dir.existe("Copia2"), !caso.carpeta.empty());
        if (!caso.carpeta.empty()) {
            EXPECT_EQ(b.lineasLog(caso.carpeta),
                      (Lista{"D:\\Sesiones\\Toma.wav", "D:\\Sesiones\\Toma.wav.hdp"}));
        }
        // D:\\Back is never made here. When it existed before the run, it gains no log lines.
        EXPECT_EQ(b.dir.existe("Back"), caso.backYaExiste);
        if (caso.backYaExiste) {
            EXPECT_THAT(b.lineasLog("Back"), IsEmpty());
        }
    }
}

TEST_F(BorradoTest, BackupWithoutDeletionLeavesAnEmptyLog) {
    revisar("Sesiones\\Toma1.wav");
    opciones.copia = true;

    borrar();

    EXPECT_TRUE(dir.existe("Sesiones\\Toma1.wav"));
    EXPECT_TRUE(dir.existe("Back\\Archivos_Borrados.log"));
    // The log exists but is empty, without even its header, since nothing was deleted, and no
    // result is shown.
    EXPECT_EQ(dir.contenido("Back\\Archivos_Borrados.log"), "");
    EXPECT_FALSE(ventanas.resultadoVisible);
}

TEST(BorradoMismoNombreTest, ASecondFileOfTheSameNameNeverReplacesTheFirstCopy) {
    // Even when the first file is unmarked it is still copied, so in both passes the second,
    // marked file finds its name already taken.
    for (const bool primeraMarcada : {true, false}) {
        SCOPED_TRACE(primeraMarcada ? "primera marcada" : "primera sin marcar");
        Banco caso;
        caso.revisar("Sesiones\\A\\Toma.wav", primeraMarcada);
        caso.revisar("Sesiones\\B\\Toma.wav");
        caso.opciones.borrarMarcados = caso.opciones.copia = true;

        const auto conservados = caso.correr().conservados;

        EXPECT_EQ(caso.dir.existe("Sesiones\\A\\Toma.wav"), !primeraMarcada);
        EXPECT_TRUE(caso.dir.existe("Sesiones\\B\\Toma.wav"));
        // The bytes name the A path, so the backup still holds the first file's copy and not a
        // replacement.
        EXPECT_EQ(caso.dir.contenido("Back\\Toma.wav"), "audio de Sesiones\\A\\Toma.wav");
        ASSERT_EQ(conservados.size(), 1u);
        EXPECT_EQ(conservados[0].ruta, "D:\\Sesiones\\B\\Toma.wav");
        // The second file is kept rather than deleted without a copy of its own.
        EXPECT_EQ(conservados[0].motivo, "no se pudo copiar (ya existe un archivo con ese nombre)");
        EXPECT_EQ(caso.ventanas.resultado, " >> Terminado: 1 archivos no se han borrado << ");
        caso.comprobarNadaPerdido();
    }
}

TEST_F(BorradoTest, TheRunWorksOnTheListsAsTheyStoodWhenItStarted) {
    revisar("Sesiones\\Toma1.wav");
    revisar("Sesiones\\Guardar.wav", false);
    revisar("Sesiones\\Toma3.wav");
    opciones.borrarMarcados = opciones.copia = true;
    // Each yield removes the current first line and its mark, until the list is empty. The
    // expectations below show the run still deletes Toma1 and Toma3 and keeps Guardar.wav, as the
    // lists stood when it started.
    ventanas.alCeder = [this] {
        // The review window's Delete key, pressed while the run yields.
        if (estado.revision.lineas.empty()) return;
        estado.revision.lineas.erase(estado.revision.lineas.begin());
        estado.revision.marcas.erase(estado.revision.marcas.begin());
    };

    borrar();

    EXPECT_FALSE(dir.existe("Sesiones\\Toma1.wav"));
    EXPECT_TRUE(dir.existe("Sesiones\\Guardar.wav"));
    EXPECT_FALSE(dir.existe("Sesiones\\Toma3.wav"));
    comprobarNadaPerdido();
}

// Faults on the way: after each, every file the person did not ask to lose is still on disk
// or in the backup folder, and the log names exactly the files that are gone.
struct CasoFallo {
    const char* nombre;
    // Arms faults on the file system, or changes the options and the folder answers, before the
    // run.
    std::function<void(prueba::SistemaArchivosConFallos&, OpcionesBorrado&,
                       prueba::VentanasDePrueba&)>
        preparar;
    std::vector<std::string> quedan;  // of Toma1, Toma2, Toma3, all marked
    // Base names of the files the run reports as kept, in the order it reports them.
    std::vector<std::string> conservados;
    std::string labelInfo;
    // The folder where the copies and the log are looked for.
    std::string carpeta = "Back";
};

void PrintTo(const CasoFallo& caso, std::ostream* os) {
    *os << caso.nombre;
}

// Adds parameters to the Banco fixture, so each case gets its own temporary folder.
class FalloBorradoTest : public BorradoTest, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloBorradoTest, NothingIsLostAndTheLogNamesExactlyWhatWent) {
    const auto& caso = GetParam();
    for (const char* n : {"Toma1.wav", "Toma2.wav", "Toma3.wav"})
        revisar(std::string("Sesiones\\") + n);
    // Unmarked: it must stay through every fault.
    revisar("Sesiones\\Guardar.wav", false);
    opciones.borrarMarcados = opciones.copia = true;
    // preparar runs after the lists are set and before the run, so its faults apply to this run
    // only.
    caso.preparar(fs, opciones, ventanas);

    const auto conservados = borrar();

    for (const char* n : {"Toma1.wav", "Toma2.wav", "Toma3.wav"}) {
        const bool queda =
            std::find(caso.quedan.begin(), caso.quedan.end(), n) != caso.quedan.end();
        EXPECT_EQ(dir.existe(std::string("Sesiones\\") + n), queda) << n;
    }
    EXPECT_TRUE(dir.existe("Sesiones\\Guardar.wav"));
    // When no file is gone, this check needs the log to be absent or to hold no line.
    comprobarNadaPerdido(caso.carpeta);
    std::vector<std::string> esperados;
    for (const auto& n : caso.conservados) esperados.push_back("D:\\Sesiones\\" + n);
    EXPECT_EQ(conservados, esperados);
    EXPECT_EQ(ventanas.resultado, caso.labelInfo);
    EXPECT_TRUE(ventanas.resultadoVisible);
    EXPECT_TRUE(ventanas.cerrarVisible);
}

// Whatever stopped the run before its first file, every marked file stays and is counted.
const std::string kTres = " >> Terminado: 3 archivos no se han borrado << ";

// In every case quedan and conservados hold the same names, because a file that is kept is still
// on disk. In the truncated-copy case Toma2 stays in place, just as it does when its copy fails
// outright.
INSTANTIATE_TEST_SUITE_P(
    Fallos, FalloBorradoTest,
    ::testing::Values(CasoFallo{"UnaCopiaFalla",
                                [](auto& fs, auto&, auto&) {
                                    // Only Toma2's copy fails. Toma1, before it, and Toma3, after
                                    // it, go as usual.
                                    fs.fallar({Operacion::copiar}, "Back\\Toma2",
                                              std::errc::io_error);
                                },
                                {"Toma2.wav"},
                                {"Toma2.wav"},
                                " >> Terminado: 1 archivos no se han borrado << "},
                      CasoFallo{"UnaCopiaSeCortaAMitad",
                                [](auto& fs, auto&, auto&) { fs.copiaCorta("Back\\Toma2"); },
                                {"Toma2.wav"},
                                {"Toma2.wav"},
                                " >> Terminado: 1 archivos no se han borrado << "},
                      CasoFallo{"DiscoLlenoTrasLaPrimeraCopia",
                                [](auto& fs, auto&, auto&) {
                                    // With a count of 1, Toma1's copy gets through and the copies
                                    // after it are refused, so Toma2 and Toma3 stay.
                                    fs.fallar({Operacion::copiar}, "\\Back\\",
                                              std::errc::no_space_on_device, 1);
                                },
                                {"Toma2.wav", "Toma3.wav"},
                                {"Toma2.wav", "Toma3.wav"},
                                " >> Terminado: 2 archivos no se han borrado << "},
                      CasoFallo{"UnArchivoNoSeDejaBorrar",
                                [](auto& fs, auto&, auto&) {
                                    // Only Toma2's deletion is refused. The log must still name
                                    // just Toma1 and Toma3.
                                    fs.fallar({Operacion::borrar}, "Toma2",
                                              std::errc::permission_denied);
                                },
                                {"Toma2.wav"},
                                {"Toma2.wav"},
                                " >> Terminado: 1 archivos no se han borrado << "},
                      CasoFallo{"ElLogNoSePuedeCrear",
                                [](auto& fs, auto&, auto&) {
                                    // With the log neither written nor appended to, no file may
                                    // go.
                                    fs.fallar({Operacion::escribir, Operacion::anadir},
                                              "Archivos_Borrados", std::errc::permission_denied);
                                },
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                kTres},
                      CasoFallo{"LaCarpetaDeSeguridadNoTienePadre",
                                [](auto&, auto& op, auto& v) {
                                    // The chosen folder's parent does not exist, so no backup
                                    // folder is made and all three files stay.
                                    op.elegirCarpeta = true;
                                    v.carpetasElegidas = {"D:\\NoHay\\Back"};
                                },
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                kTres,
                                "NoHay\\Back"},
                      CasoFallo{"LaCabeceraDelLogNoSeEscribe",
                                [](auto& fs, auto&, auto&) {
                                    // Every append fails, starting with the header's, so nothing
                                    // is logged and nothing goes.
                                    fs.fallar({Operacion::anadir}, "Archivos_Borrados",
                                              std::errc::no_space_on_device);
                                },
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                {"Toma1.wav", "Toma2.wav", "Toma3.wav"},
                                kTres},
                      CasoFallo{"ElLogSeLlenaAMediaPasada",
                                [](auto& fs, auto&, auto&) {
                                    // With 2, the header and Toma1's line are appended and Toma2's
                                    // line is refused, so only Toma1 goes.
                                    fs.fallar({Operacion::anadir}, "Archivos_Borrados",
                                              std::errc::no_space_on_device, 2);
                                },
                                {"Toma2.wav", "Toma3.wav"},
                                {"Toma2.wav", "Toma3.wav"},
                                " >> Terminado: 2 archivos no se han borrado << "}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tarvel
