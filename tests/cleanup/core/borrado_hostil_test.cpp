// Deletion runs and recovery after an analysis of hostile folders: links that lead out of the
// tree, files and folders without rights, names outside the code page or not UTF-8, a file
// gone since the analysis beside one of other letter case, paths near PATH_MAX. A picture of
// the whole tree and of a folder outside it, taken before and after, shows that exactly the
// files asked for went, and that nothing else was touched.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "cleanup/core/borrado.h"
#include "cleanup/core/recuperacion.h"
#include "engine/flujos.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/cadena_honda.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/foto_arbol.h"
#include "tests/support/pantalla_grabadora.h"
#include "tests/support/sin_privilegios.h"

namespace tarvel {
namespace {

using prueba::FotoArbol;
using prueba::SinPrivilegios;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

constexpr FechaHora kMomento{3, 11, 2009, 21, 7, 45};
const std::string kExito = " >> Se han efectuado todas las operaciones << ";

std::string vip(const Lista& rutas) {
    return prueba::ProyectoCon(rutas);
}

// D: and a folder outside it; the analysis of one project, then one deletion run.
struct Banco {
    // Picture keys begin with "D" for the drive folder and "fuera" for the outside folder, so a
    // file reads as "D/P/Audio/viejo.wav" and the backup folder as "D/Back".
    FotoArbol foto() const { return FotoArbol::de({{"D", dir.raiz()}, {"fuera", fuera.raiz()}}); }

    void analizar(const std::string& proyecto = "D:\\P\\Tema.vip") {
        // An ASSERT in this helper returns only from analizar, so a caller keeps running after a
        // failed open; the second check requires the review list to start out equal to the unused
        // list.
        ASSERT_TRUE(AbrirProyecto(analisis, proyecto));
        ASSERT_EQ(estado.revision.lineas, estado.noUtilizados);
    }
    // The run, as the review window's cmdHecho starts it; the paths it kept.
    std::vector<std::string> borrar() {
        // Each kept file becomes one "path: reason" string, the same form the cases below write in
        // their expected lists.
        std::vector<std::string> conservados;
        for (const auto& c : prueba::Correr(contexto, estado, opciones, ruta).conservados)
            conservados.push_back(c.ruta + ": " + c.motivo);
        return conservados;
    }
    // The recovery window on the run's log: the files it names, copied back.
    Lista recuperar() {
        // The log is read back from disk and its list goes straight to the restore, so the
        // returned order is the order the log names the files in.
        const std::string log = ruta + "\\Archivos_Borrados.log";
        const auto lectura = LeerLogBorrados(fs, log, "");
        RecuperarArchivos(fs, dialogos, log, lectura.archivos);
        // Callers compare this list, so a change in the order the run writes the log shows up
        // here.
        return lectura.archivos;
    }

    prueba::CarpetaTemporal dir, fuera;
    // Members are initialised in declaration order: fs needs dir, analisis needs estado, fs and
    // pantalla, and contexto needs fs and ventanas, so moving a member above one it uses breaks
    // construction.
    SistemaArchivosNativo fs{dir.mapa()};
    Analisis estado;
    prueba::PantallaGrabadora pantalla;
    Contexto analisis{estado, fs, pantalla};
    prueba::VentanasDePrueba ventanas;
    prueba::DialogosDePrueba dialogos;
    OpcionesBorrado opciones;
    std::string ruta;
    // The clock always returns kMomento, so anything the run stamps with the time comes out the
    // same on every run.
    ContextoBorrado contexto{fs, ventanas, [] { return kMomento; }};
};

// What the picture `antes` becomes once the entries `idos` are gone, against `despues` without
// the backup folder; folders' times left out, as files went from them.
std::string SoloSeFueron(const FotoArbol& antes, const FotoArbol& despues,
                         const std::vector<std::string>& idos) {
    FotoArbol esperado = antes;
    for (const auto& ido : idos) {
        // An entry that is not in the picture cannot be checked as gone, so a mistyped key fails
        // with its name instead of passing quietly.
        if (!esperado.nodos.contains(ido)) return "not in the picture: " + ido;
        esperado = esperado.sin(ido);
    }
    // The backup folder is taken out of the later picture only, because it did not exist before a
    // backup run; an empty result means everything else matches.
    return esperado.diferencias(despues.sin("D/Back"), false);
}

// ---------------------------------------------------------------------------------------

TEST(BorradoHostilTest, ALinkIsDeletedItselfAndNothingOutsideTheTreeIsEverTouched) {
    // Each run starts from a new Banco, so the direct and backup runs share no files.
    for (const bool copia : {false, true}) {
        SCOPED_TRACE(copia ? "backup run" : "direct run");
        Banco b;
        b.dir.crear("P\\Tema.vip", vip({"D:\\P\\Audio\\usado.wav"}));
        b.dir.crear("P\\Audio\\usado.wav", "usado");
        b.dir.crear("P\\Audio\\viejo.wav", "viejo");
        b.dir.crear("P\\Audio\\viejo.h2", "picos");
        b.fuera.crear("Real.wav", "real");
        b.fuera.crear("Real.h2", "picos reales");
        b.fuera.crear("Sub\\suelto.wav", "suelto");
        b.fuera.crear("Sub\\suelto.hdp", "picos sueltos");
        // Fuera is a folder link to a folder outside the tree, and Bucle points at its own parent
        // folder; neither should be entered.
        fs::create_directory_symlink(b.fuera.raiz() / "Sub", b.dir.nativo("P\\Audio\\Fuera"));
        fs::create_directory_symlink("..", b.dir.nativo("P\\Audio\\Bucle"));
        fs::create_symlink(b.fuera.raiz() / "Real.wav", b.dir.nativo("P\\Audio\\Enlace.wav"));
        fs::create_symlink(b.fuera.raiz() / "Real.h2", b.dir.nativo("P\\Audio\\Enlace.h2"));
        b.analizar();
        // Only the file link and viejo.wav are listed: suelto.wav behind the folder link never
        // appears, and usado.wav is used by the project, so only these two .wav files are
        // candidates.
        ASSERT_EQ(b.estado.revision.lineas,
                  (Lista{"D:\\P\\Audio\\Enlace.wav", "D:\\P\\Audio\\viejo.wav"}));
        const FotoArbol antes = b.foto();
        // borrarAsociados takes the .h2 side files too, which is why four entries go while only
        // two lines are listed.
        b.opciones = {.borrarAsociados = true, .borrarMarcados = true, .copia = copia};

        EXPECT_THAT(b.borrar(), IsEmpty());

        // The links went, not what they point at.
        EXPECT_EQ(SoloSeFueron(antes, b.foto(),
                               {"D/P/Audio/Enlace.wav", "D/P/Audio/Enlace.h2",
                                "D/P/Audio/viejo.wav", "D/P/Audio/viejo.h2"}),
                  "");
        // The label counts only the two side files, not the listed takes.
        EXPECT_EQ(b.ventanas.rotulo, "Se han borrado: 2 archivos asociados");
        // A direct run must not create a backup folder, and it has nothing to restore, so the loop
        // moves on.
        if (!copia) {
            EXPECT_FALSE(b.dir.existe("Back"));
            continue;
        }
        EXPECT_EQ(b.ventanas.resultado, kExito);
        // The backup holds what the link showed, as a file of its own.
        EXPECT_EQ(b.dir.contenido("Back\\Enlace.wav"), "real");
        // The backup copy is made from the content the link points at, not by copying the link
        // itself.
        EXPECT_FALSE(fs::is_symlink(b.dir.nativo("Back\\Enlace.wav")));
        EXPECT_EQ(b.dir.contenido("Back\\viejo.wav"), "viejo");

        EXPECT_EQ(b.dir.contenido("Back\\Enlace.h2"), "picos reales");
        EXPECT_EQ(b.dir.contenido("Back\\viejo.h2"), "picos");

        // Meanwhile a link to the file outside stands where viejo.wav was: the restore asks,
        // then puts the file in the link's place, never writing through it. The side files
        // come back with the takes, each as a file of its own.
        fs::create_symlink(b.fuera.raiz() / "Real.wav", b.dir.nativo("P\\Audio\\viejo.wav"));
        // The log names the listed files first, then their side files.
        EXPECT_EQ(b.recuperar(), (Lista{"D:\\P\\Audio\\Enlace.wav", "D:\\P\\Audio\\viejo.wav",
                                        "D:\\P\\Audio\\Enlace.h2", "D:\\P\\Audio\\viejo.h2"}));
        EXPECT_THAT(b.dialogos.avisos, IsEmpty());
        EXPECT_EQ(b.dialogos.preguntas,
                  Lista{"El archivo D:\\P\\Audio\\viejo.wav ya existe. \xBFReemplazarlo?"});
        // Replacing removed the link itself, so the outside Real.wav it pointed at still holds
        // "real", and the later picture check proves it.
        EXPECT_FALSE(fs::is_symlink(b.dir.nativo("P\\Audio\\viejo.wav")));
        EXPECT_EQ(b.dir.contenido("P\\Audio\\Enlace.wav"), "real");
        EXPECT_EQ(b.dir.contenido("P\\Audio\\viejo.wav"), "viejo");
        EXPECT_FALSE(fs::is_symlink(b.dir.nativo("P\\Audio\\Enlace.h2")));
        EXPECT_EQ(b.dir.contenido("P\\Audio\\Enlace.h2"), "picos reales");
        EXPECT_EQ(b.dir.contenido("P\\Audio\\viejo.h2"), "picos");
        // Restored as files in the tree; outside, nothing ever changed.
        FotoArbol antesSinRestaurados = antes, despuesSinRestaurados = b.foto();
        for (const char* restaurado : {"D/P/Audio/Enlace.wav", "D/P/Audio/viejo.wav",
                                       "D/P/Audio/Enlace.h2", "D/P/Audio/viejo.h2"}) {
            antesSinRestaurados = antesSinRestaurados.sin(restaurado);
            despuesSinRestaurados = despuesSinRestaurados.sin(restaurado);
        }
        EXPECT_EQ(SoloSeFueron(antesSinRestaurados, despuesSinRestaurados, {}), "");
    }
}

// ---------------------------------------------------------------------------------------

TEST(BorradoHostilTest, WhatTheRightsForbidStaysAndIsToldNothingElseChanges) {
    // The text the label shows when exactly one file stays.
    const std::string noBorrado = " >> Terminado: 1 archivos no se han borrado << ";
    const std::string noBorradoCopia = " >> Terminado: 1 archivos no se han borrado << ";
    struct Caso {
        const char* nombre;
        std::function<void(Banco&)> preparar;
        bool copia;
        std::vector<std::string> idos;         // entries of the picture that go
        std::vector<std::string> conservados;  // "path: reason"
        // The expected text of ventanas.resultado; the test also expects the label to be visible
        // when this is not empty.
        std::string labelInfo;
    };
    // With mode 0 the path itself is a file and loses all rights. With any other mode, rel is a
    // folder that gets fijo.wav inside it, and the folder receives the mode. For example,
    // ("P\\Fija", 0555) leaves a folder that can be read and entered but not written.
    const auto chmodEn = [](const char* rel, mode_t modo) {
        return [rel, modo](Banco& b) {
            b.dir.crear(std::string(rel) + (modo == 0 ? "" : "\\fijo.wav"), "sin derechos");
            ::chmod(b.dir.nativo(rel).c_str(), modo);
        };
    };
    const std::vector<Caso> casos = {
        // Deleting needs no right to read the file; copying it does.
        {"unreadable file, direct",
         chmodEn("P\\mudo.wav", 0),
         false,
         {"D/P/mudo.wav", "D/P/viejo.wav"},
         {},
         kExito},
        {"unreadable file, backup",
         chmodEn("P\\mudo.wav", 0),
         true,
         {"D/P/viejo.wav"},
         {"D:\\P\\mudo.wav: no se pudo copiar (acceso denegado)"},
         noBorradoCopia},
        {"folder without write rights, direct",
         chmodEn("P\\Fija", 0555),
         false,
         {"D/P/viejo.wav"},
         {"D:\\P\\Fija\\fijo.wav: no se pudo borrar (acceso denegado)"},
         noBorrado},
        {"folder without write rights, backup",
         chmodEn("P\\Fija", 0555),
         true,
         {"D/P/viejo.wav"},
         {"D:\\P\\Fija\\fijo.wav: no se pudo borrar (acceso denegado)"},
         noBorradoCopia},
        // Never listed, so never a candidate.
        {"folder without read rights, backup",
         [](Banco& b) {
             // A folder with mode 0 cannot be listed, so x.wav never reaches the review list and
             // has no reason to be reported.
             b.dir.crear("P\\Cerrada\\x.wav", "x");
             ::chmod(b.dir.nativo("P\\Cerrada").c_str(), 0);
         },
         true,
         {"D/P/viejo.wav"},
         {},
         kExito},
        // No backup folder can be made: nothing goes, and the file is told.
        {"drive root without write rights, backup",
         [](Banco& b) { ::chmod(b.dir.raiz().c_str(), 0555); },
         true,
         {},
         {"D:\\P\\viejo.wav: sin copia de seguridad"},
         noBorrado},
    };
    // Each case starts from a new Banco with a.wav used and viejo.wav unused, then adds its own
    // hostile entry.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Banco b;
        b.dir.crear("P\\Tema.vip", vip({"D:\\P\\a.wav"}));
        b.dir.crear("P\\a.wav", "a");
        b.dir.crear("P\\viejo.wav", "viejo");
        // The case runs after the common files exist, so a chmod on the drive folder cannot stop
        // them from being created.
        caso.preparar(b);
        // The before picture is taken before the block that drops privileges, so files without
        // rights are still part of it.
        const FotoArbol antes = b.foto();
        b.opciones = {.borrarMarcados = true, .copia = caso.copia};
        std::vector<std::string> conservados;
        {
            // Only the analysis and the run happen inside this block; every picture and content
            // check comes after it ends.
            SinPrivilegios sin;
            // GTEST_SKIP leaves the whole test, so when privileges cannot be dropped the remaining
            // cases are skipped too.
            if (!sin.activo()) GTEST_SKIP() << "the capabilities could not be dropped";
            b.analizar();
            conservados = b.borrar();
        }
        EXPECT_EQ(conservados, caso.conservados);
        EXPECT_EQ(b.ventanas.resultado, caso.labelInfo);
        EXPECT_EQ(b.ventanas.resultadoVisible, !caso.labelInfo.empty());
        EXPECT_EQ(SoloSeFueron(antes, b.foto(), caso.idos), "");
        // A backup run that deleted nothing must leave no backup folder behind.
        if (caso.copia && caso.idos.empty()) {
            EXPECT_FALSE(b.dir.existe("Back"));
        } else if (caso.copia) {
            // Only the file that went is named by the log, and its copy is whole.
            EXPECT_EQ(b.dir.contenido("Back\\viejo.wav"), "viejo");
            // The log ends with a dash line followed by only the file that went, with CRLF line
            // ends; a kept file must not appear after the dash.
            EXPECT_TRUE(b.dir.contenido("Back\\Archivos_Borrados.log")
                            .ends_with("-\r\nD:\\P\\viejo.wav\r\n"));
        }
    }
}

// The restore finds the file's own folder without write rights: it warns, writes nothing, and
// leaves the backup copy in place.
TEST(BorradoHostilTest, ARestoreIntoAFolderThatLostItsWriteRightsIsToldAndKeepsTheCopy) {
    Banco b;
    b.dir.crear("P\\Tema.vip", vip({"D:\\P\\a.wav"}));
    b.dir.crear("P\\a.wav", "a");
    b.dir.crear("P\\Audio\\viejo.wav", "viejo");
    b.analizar();
    b.opciones = {.borrarMarcados = true, .copia = true};
    ASSERT_THAT(b.borrar(), IsEmpty());
    ::chmod(b.dir.nativo("P\\Audio").c_str(), 0555);
    // The picture is taken after the chmod, so the changed mode is not counted as a difference.
    const FotoArbol antes = b.foto();
    {
        SinPrivilegios sin;
        if (!sin.activo()) GTEST_SKIP() << "the capabilities could not be dropped";
        EXPECT_EQ(b.recuperar(), Lista{"D:\\P\\Audio\\viejo.wav"});
    }
    EXPECT_EQ(b.dialogos.avisos,
              Lista{"No se pudo copiar D:\\Back\\viejo.wav en D:\\P\\Audio\\viejo.wav: acceso "
                    "denegado"});
    // The restore left the whole tree as it was, the Back folder included.
    EXPECT_EQ(antes.diferencias(b.foto()), "");
    EXPECT_EQ(b.dir.contenido("Back\\viejo.wav"), "viejo");
}

// ---------------------------------------------------------------------------------------

TEST(BorradoHostilTest, OnlyTheFileTheListNamesGoesWhateverBytesOtherNamesHold) {
    for (const bool copia : {false, true}) {
        SCOPED_TRACE(copia ? "backup run" : "direct run");
        Banco b;
        b.dir.crear("P\\Tema.vip", vip({"D:\\P\\Audio\\Ca\xF1o.wav"}));
        // The files are written with fopen on raw bytes, so each name reaches the disk exactly as
        // given, with no conversion.
        const auto crudo = [&](const std::string& nombre, std::string_view bytes) {
            const fs::path ruta = b.dir.raiz() / "P" / "Audio" / nombre;
            fs::create_directories(ruta.parent_path());
            std::FILE* f = std::fopen(ruta.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        };
        crudo("Ca\xC3\xB1o.wav", "usado");                 // Caño.wav, UTF-8
        crudo("Ca\xF1o.wav", "latin-1");                   // not UTF-8
        crudo("\xC3\xBF.wav", "ye");                       // ÿ.wav, UTF-8
        crudo("\xFF.wav", "byte suelto");                  // not UTF-8
        crudo("\xE9\x8C\xB2\xE9\x9F\xB3.wav", "japones");  // 録音.wav
        crudo("\xCE\xA9mega.h2", "omega");                 // Ωmega.h2
        crudo("\xE9\x8C\xB2\xE9\x9F\xB3/dentro.wav", "en carpeta");
        b.analizar();
        // The one listed line holds the name in code-page bytes. The file that goes in the next
        // check is the UTF-8 one, while the file whose raw name is that same byte must stay.
        ASSERT_EQ(b.estado.revision.lineas, Lista{"D:\\P\\Audio\\\xFF.wav"});
        const FotoArbol antes = b.foto();
        b.opciones = {.borrarAsociados = true, .borrarMarcados = true, .copia = copia};

        EXPECT_THAT(b.borrar(), IsEmpty());

        // Only the UTF-8 file goes. Neither name that is not UTF-8, nor the other names, nor the
        // file inside the subfolder is touched, even though the side-file option is on.
        EXPECT_EQ(SoloSeFueron(antes, b.foto(), {"D/P/Audio/\xC3\xBF.wav"}), "");
        if (!copia) continue;
        EXPECT_EQ(b.dir.contenido("Back\\\xFF.wav"), "ye");  // the name in the code page
        // The restore follows the code-page name in the log and writes it back to the UTF-8 file's
        // place.
        EXPECT_EQ(b.recuperar(), Lista{"D:\\P\\Audio\\\xFF.wav"});
        EXPECT_THAT(b.dialogos.avisos, IsEmpty());
        // The restored file is left out of both pictures because it is a new copy; nothing else
        // may differ.
        EXPECT_EQ(SoloSeFueron(antes.sin("D/P/Audio/\xC3\xBF.wav"),
                               b.foto().sin("D/P/Audio/\xC3\xBF.wav"), {}),
                  "");
        EXPECT_EQ(b.dir.contenido("P\\Audio\\\xFF.wav"), "ye");
    }
}

TEST(BorradoHostilTest, AFileGoneSinceTheAnalysisIsNeverStoodInForByOneOfOtherLetterCase) {
    struct Caso {
        const char* listado;  // unused, marked, and gone before the run
        const char* usado;    // the same name in other letters, which a project uses
    };
    // Each pair is one name in two letter cases: the first is listed and then removed, the second
    // is used by the project and must survive.
    const Caso casos[] = {{"Toma.wav", "toma.wav"}, {"CA\xD1O.wav", "ca\xF1o.wav"}};
    for (const auto& caso : casos) {
        for (const bool copia : {false, true}) {
            SCOPED_TRACE(std::string(caso.usado) + (copia ? ", backup run" : ", direct run"));
            Banco b;
            const std::string listado = std::string("D:\\P\\") + caso.listado;
            const std::string usado = std::string("P\\") + caso.usado;
            b.dir.crear("P\\Tema.vip", vip({"D:\\" + usado}));
            b.dir.crear(usado, "la toma que el proyecto usa");
            b.dir.crear(std::string("P\\") + caso.listado, "una toma vieja");
            b.analizar();
            ASSERT_EQ(b.estado.revision.lineas, Lista{listado});
            // Marking the only line decides what the run tries to delete.
            b.estado.revision.marcas = {true};  // the person marks it for deletion
            // The listed file is removed after the analysis, so the run finds only the used file
            // with the same name in other letters.
            fs::remove(b.dir.nativo(std::string("P\\") + caso.listado));  // gone meanwhile
            const FotoArbol antes = b.foto();
            b.opciones = {.borrarMarcados = true, .copia = copia};

            const auto conservados = b.borrar();

            EXPECT_EQ(b.dir.contenido(usado), "la toma que el proyecto usa");
            // Nothing in the tree changed, so the used file was not taken in place of the missing
            // one.
            EXPECT_EQ(SoloSeFueron(antes, b.foto(), {}), "");
            EXPECT_EQ(conservados,
                      std::vector<std::string>{listado + ": no se pudo borrar (no existe)"});
            EXPECT_EQ(b.ventanas.resultado, " >> Terminado: 1 archivos no se han borrado << ");
            if (copia) {
                // The log ends with its dash line and no path after it, because nothing went.
                EXPECT_TRUE(b.dir.contenido("Back\\Archivos_Borrados.log").ends_with("-\r\n"));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------

TEST(BorradoHostilTest, FilesDeepInTheTreeGoAndComeBackAndWhatNoPathNamesIsLeftAlone) {
    Banco b;
    b.dir.crear("P\\Tema.vip", vip({"D:\\P\\a.wav"}));
    b.dir.crear("P\\a.wav", "a");
    // Each level adds a 200-character name and a separator, 201 characters. PATH_MAX / 201 + 3
    // levels go beyond PATH_MAX: with PATH_MAX 4096 that is 20 + 3 = 23 levels, whose names alone
    // take 4623 characters.
    prueba::CadenaHonda cadena(b.dir.nativo("P"), std::string(200, 'n'), PATH_MAX / 201 + 3);
    const std::size_t cerca = cadena.ultimoNivelCon(1 + 12);
    const std::string dosCerca = cadena.dos("D:\\P", cerca);
    ASSERT_TRUE(cadena.crear(cerca, "cerca.wav", "cerca"));
    ASSERT_TRUE(cadena.crear(cerca, "cerca.h2", "picos"));
    const std::size_t ultimo = cadena.ultimoNivelCon(0);
    const std::size_t sobra = PATH_MAX - cadena.largoNativo(ultimo);
    // The name fills what is left up to PATH_MAX: with 100 characters left it is 96 x's and
    // ".wav". When 5 or fewer are left it is "x.wav", because max keeps the count of x's at least
    // one.
    const std::string lejos = std::string(std::max<std::size_t>(sobra, 5) - 4, 'x') + ".wav";
    ASSERT_TRUE(cadena.crear(ultimo, lejos, "lejos"));
    ASSERT_TRUE(cadena.crear(cadena.niveles(), "fondo.wav", "fondo"));
    ASSERT_TRUE(cadena.crear(cadena.niveles(), "fondo.h2", "picos"));
    b.analizar();
    // Only cerca.wav is listed; lejos and the fondo files deeper down stay unlisted and must be
    // there after the run.
    ASSERT_EQ(b.estado.revision.lineas, Lista{dosCerca + "\\cerca.wav"});
    const FotoArbol antes = b.foto();
    ASSERT_THAT(antes.errores, IsEmpty());
    std::string clave = "D/P";
    // Builds cerca's picture key: "D/P" and one 200-character name for each level down to cerca.
    for (std::size_t i = 0; i < cerca; ++i) clave += "/" + std::string(200, 'n');
    b.opciones = {.borrarAsociados = true, .borrarMarcados = true, .copia = true};

    EXPECT_THAT(b.borrar(), IsEmpty());

    EXPECT_EQ(b.ventanas.resultado, kExito);
    // Only cerca.wav and its side file went; every other deep entry is unchanged.
    EXPECT_EQ(SoloSeFueron(antes, b.foto(), {clave + "/cerca.wav", clave + "/cerca.h2"}), "");
    EXPECT_EQ(b.dir.contenido("Back\\cerca.wav"), "cerca");
    EXPECT_EQ(b.dir.contenido("Back\\cerca.h2"), "picos");
    // The restore writes both files back through the deep paths; the checks below confirm them and
    // the untouched deep files.
    EXPECT_EQ(b.recuperar(), (Lista{dosCerca + "\\cerca.wav", dosCerca + "\\cerca.h2"}));
    EXPECT_THAT(b.dialogos.avisos, IsEmpty());
    EXPECT_TRUE(cadena.existe(cerca, "cerca.wav"));
    EXPECT_TRUE(cadena.existe(cerca, "cerca.h2"));
    EXPECT_TRUE(cadena.existe(ultimo, lejos));
    EXPECT_TRUE(cadena.existe(cadena.niveles(), "fondo.h2"));
}

}  // namespace
}  // namespace tarvel
