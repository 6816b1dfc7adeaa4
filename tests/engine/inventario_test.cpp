/*
 * Checks the inventory pass against a temporary folder served as drive D: through a file system
 * that can be told to refuse listing some folders. The fixture writes project files and fills the
 * project list and the usage list by hand, so each test can drive BuscarArchivosCarpetas,
 * LlenarListBorrar or BuscarPerdidos directly and then read back the analysis state, the shown
 * labels and the warnings. The cases pin the walk order, which files are gathered or listed as
 * unused, how nested or repeated project folders are handled, and how lost references are grouped
 * per project. The last tests tie EsAudio, TipoDe and the pattern table together.
 */
#include "engine/inventario.h"

#include <gtest/gtest.h>

#include "tests/support/carpeta_temporal.h"
#include "tests/support/pantalla_presentada.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::PantallaPresentada;
using prueba::SistemaArchivosConFallos;
using Lineas = std::vector<std::string>;

class InventarioTest : public ::testing::Test {
protected:
    // Empty files at the relative paths given.
    void archivos(const Lineas& rels) {
        for (const auto& r : rels) dir.crear(r);
    }
    // A project in list 3 and its header in list 2, followed by the paths it uses.
    void proyecto(const std::string& rel, const Lineas& usados) {
        dir.crear(rel, "vip");
        // Numbers follow the count of project lines already held, so a line pushed by hand, as in
        // the nested-folders test, also uses up a number.
        const std::string n = std::to_string(e.proyectos.size() + 1);
        e.proyectos.push_back(n + " --> D:\\" + rel);
        e.referenciasUsadas.push_back(n + " --> D:\\" + rel);
        e.referenciasUsadas.insert(e.referenciasUsadas.end(), usados.begin(), usados.end());
    }

    CarpetaTemporal dir;
    SistemaArchivosConFallos fs{dir.mapa()};
    Analisis e;
    PantallaPresentada p{e};
    Contexto c{e, fs, p};
};

TEST_F(InventarioTest, UnusedAudioGoesToListFourAndSideFilesStayInTheInventory) {
    archivos({"P\\Take1.wav", "P\\Take1.h2", "P\\Take1.hdp", "P\\Old.wav"});
    proyecto("P\\Tema.vip", {"D:\\P\\Take1.wav"});
    LlenarListBorrar(c);
    EXPECT_EQ(e.noUtilizados, Lineas{"D:\\P\\Old.wav"});
    // Take1.wav, named by the project, leaves the inventory. The side files stay there but are
    // never listed as unused.
    EXPECT_EQ(e.inventario, (Lineas{"D:\\P\\Old.wav", "D:\\P\\Take1.h2", "D:\\P\\Take1.hdp"}));
    EXPECT_EQ(p.presentada.LabelErase[1].texto,
              "Archivos no utilizados: 1     Duplicados: 0    Total: 1");
    EXPECT_TRUE(p.presentada.LabelErase[1].visible);
    EXPECT_FALSE(p.presentada.LabelErase[0].visible);
    EXPECT_FALSE(e.visible.CommandBorrado);  // one line is not enough after an analysis
    EXPECT_TRUE(e.visible.ListBorrar);
    EXPECT_EQ(e.noUtilizadosContados, 1);
    // The review copy starts with every line marked.
    EXPECT_EQ(e.revision.lineas, Lineas{"D:\\P\\Old.wav"});
    EXPECT_EQ(e.revision.marcas, std::vector<bool>{true});
    EXPECT_EQ(e.revisionLabelErase, "Archivos no utilizados: 1");
    EXPECT_TRUE(p.huboAviso("Buscando archivos no utilizados "));
}

TEST_F(InventarioTest, InventoryIsOrderedByFolderThenPatternThenDepthFirstWalk) {
    archivos({"A\\z.wav", "A\\b.H2", "A\\Sub2\\c.wav", "A\\Sub1\\d.h2", "A\\Sub1\\Deep\\e.wav",
              "A\\Sub1\\f.WAV", "A\\Sub1\\Deep\\g.m4a", "B\\h.cue"});
    proyecto("A\\x.vip", {});
    proyecto("B\\y.vip", {});
    proyecto("A\\w.vip", {});  // the same folder again is walked once
    BuscarArchivosCarpetas(c);
    // Folder A is fully walked before B, once per pattern. The .wav pass matches any letter case
    // and finds A's own files first, then Sub1's files before its Deep subfolder, then Sub2. The
    // .h2 and .m4a passes follow in that order.
    EXPECT_EQ(e.inventario,
              (Lineas{"D:\\A\\z.wav", "D:\\A\\Sub1\\f.WAV", "D:\\A\\Sub1\\Deep\\e.wav",
                      "D:\\A\\Sub2\\c.wav", "D:\\A\\b.H2", "D:\\A\\Sub1\\d.h2",
                      "D:\\A\\Sub1\\Deep\\g.m4a", "D:\\B\\h.cue"}));
}

TEST_F(InventarioTest, NestedProjectFoldersGiveWhatOneWalkPerFolderAndPatternGives) {
    archivos({"A\\z.wav", "A\\b.H2", "A\\Sub2\\c.wav", "A\\Sub1\\d.h2", "A\\Sub1\\Deep\\e.wav",
              "A\\Sub1\\f.WAV", "A\\Sub1\\Deep\\g.m4a", "A\\Sub1\\Deep\\e.hdp", "B\\h.cue"});
    proyecto("A\\Sub1\\Deep\\q.vip", {});  // inside a later folder: walked on its own
    proyecto("A\\x.vip", {});
    proyecto("A\\Sub1\\z.vip", {});  // inside an earlier one
    proyecto("B\\y.vip", {});
    e.proyectos.push_back("5 --> D:\\a\\SUB1\\z.vip");  // another letter case
    proyecto("A\\Sub1\\Deep\\r.vip", {});
    BuscarArchivosCarpetas(c);

    // Distinct folders are walked in the order their projects first appear. A\Sub1\Deep is not
    // walked again for r.vip, while a\SUB1 is spelled differently and so is walked again.
    Lineas esperado;
    for (const std::string carpeta :
         {"D:\\A\\Sub1\\Deep\\", "D:\\A\\", "D:\\A\\Sub1\\", "D:\\B\\", "D:\\a\\SUB1\\"}) {
        for (const auto patron : kPatronesInventario) {
            const std::string_view uno[] = {patron};
            BuscarArchivos(c, carpeta, uno, esperado);
        }
    }
    EXPECT_EQ(e.inventario, esperado);
    // Deep gives 3 files, A gives 8, A\Sub1 gives 5, B gives 1 and a\SUB1 gives the same 5 again,
    // making 22, because a walk also covers every folder already walked on its own.
    EXPECT_EQ(esperado.size(), 22u);
}

TEST_F(InventarioTest, WhatIsGatheredAndWhatIsListedAsUnused) {
    struct Caso {
        const char* archivo;
        bool enInventario;
        bool enLista4;
    };
    const Caso casos[] = {
        {"P\\Usado.wav", false, false},
#ifndef _WIN32  // two names that differ only in letter case cannot share a Windows folder
        {"P\\usado.WAV", true, true},  // beside Usado.wav, a file of its own
#endif
        {"P\\solo.wav", false, false},  // named "SOLO.wav": the workstation opens it
        {"P\\FreezeData\\Congelado.wav", false, false},
        {"P\\Final.flac", true, true},
        {"P\\Intro.fla", false, false},  // not FLAC: never gathered, so never deleted
        {"P\\Piano.aiff", true, true},
        {"P\\Coro.AIFC", true, true},
        {"P\\Voz.wma", true, true},
        {"P\\Voz.m4a", true, true},
        {"P\\.oculto.wav", true, true},
        {"P\\Falsa.wav\\dentro.ogg", true, true},  // a folder named like audio is walked
        {"P\\Notas.txt", false, false},
        {"P\\Take.hz", true, false},
    };
    for (const auto& caso : casos) dir.crear(caso.archivo);
    // No file is spelled SOLO.wav, yet solo.wav counts as used, while usado.WAV, sitting beside an
    // exact Usado.wav, does not.
    proyecto("P\\Tema.vip",
             {"D:\\P\\Usado.wav", "D:\\P\\SOLO.wav", "D:\\P\\FreezeData\\Congelado.wav"});
    LlenarListBorrar(c);
    for (const auto& caso : casos) {
        const std::string ruta = std::string("D:\\") + caso.archivo;
        SCOPED_TRACE(ruta);
        EXPECT_EQ(std::count(e.inventario.begin(), e.inventario.end(), ruta),
                  caso.enInventario ? 1 : 0);
        EXPECT_EQ(std::count(e.noUtilizados.begin(), e.noUtilizados.end(), ruta),
                  caso.enLista4 ? 1 : 0);
    }
    // The folder Falsa.wav is only walked into and is never gathered as a file.
    EXPECT_EQ(std::count(e.inventario.begin(), e.inventario.end(), "D:\\P\\Falsa.wav"), 0);
    EXPECT_EQ(e.revision.marcas, std::vector<bool>(e.revision.lineas.size(), true));
    // With seven or more unused lines, the delete command is visible.
    EXPECT_TRUE(e.visible.CommandBorrado);
}

TEST_F(InventarioTest, NestedProjectFoldersGatherFilesTwiceAndListThemOnce) {
    archivos({"A\\a.wav", "A\\B\\b.wav", "A\\B\\b.h2"});
    proyecto("A\\Uno.vip", {});
    proyecto("A\\B\\Dos.vip", {});
    LlenarListBorrar(c);
    // A\B is walked once from A and once on its own, so its files appear twice. List four keeps
    // b.wav once, and the label counts three audio finds, one duplicate and two in all.
    EXPECT_EQ(e.inventario, (Lineas{"D:\\A\\a.wav", "D:\\A\\B\\b.wav", "D:\\A\\B\\b.h2",
                                    "D:\\A\\B\\b.wav", "D:\\A\\B\\b.h2"}));
    EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\A\\a.wav", "D:\\A\\B\\b.wav"}));
    EXPECT_EQ(p.presentada.LabelErase[1].texto,
              "Archivos no utilizados: 3     Duplicados: 1    Total: 2");
    EXPECT_TRUE(p.huboAviso("Eliminando duplicado: D:\\A\\B\\b.wav"));
}

TEST_F(InventarioTest, NoUnusedFileSaysSoAndKeepsTheButtonHidden) {
    archivos({"P\\a.wav", "P\\a.h2"});
    proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
    LlenarListBorrar(c);
    EXPECT_TRUE(e.noUtilizados.empty());
    // With nothing unused, the first label carries the message, and the second keeps a zero count
    // but stays hidden.
    EXPECT_EQ(p.presentada.LabelErase[0].texto, "No se han encontrado archivos no utilizados");
    EXPECT_TRUE(p.presentada.LabelErase[0].visible);
    EXPECT_EQ(p.presentada.LabelErase[1].texto, "Archivos no utilizados: 0");
    EXPECT_FALSE(p.presentada.LabelErase[1].visible);
    EXPECT_FALSE(e.visible.CommandBorrado);
    EXPECT_EQ(e.inventario, Lineas{"D:\\P\\a.h2"});
}

TEST_F(InventarioTest, EmptyUsageListLeavesListFourAndItsLabelsButEmptiesTheReview) {
    archivos({"P\\a.wav"});
    e.proyectos = {"1 --> D:\\P\\Tema.vip"};
    dir.crear("P\\Tema.vip", "vip");
    p.presentada.LabelErase[0] = {"antes", true};
    e.revision.lineas = {"D:\\Otra\\vieja.wav"};  // left by a former analysis
    e.revision.marcas = {true};
    // Here there is a project line but no usage list. The inventory is still gathered, the first
    // label is left as found, and the review left by the former run is emptied.
    LlenarListBorrar(c);
    EXPECT_TRUE(e.noUtilizados.empty());
    EXPECT_EQ(p.presentada.LabelErase[0].texto, "antes");
    EXPECT_EQ(e.inventario, Lineas{"D:\\P\\a.wav"});
    EXPECT_TRUE(e.revision.lineas.empty());
    EXPECT_TRUE(e.revision.marcas.empty());
}

TEST_F(InventarioTest, FoldersThatGiveNothingAreSkippedAndTheSearchGoesOn) {
    archivos({"P\\a.wav", "P\\Cerrada\\b.wav", "P\\Abierta\\c.wav", "Q\\d.wav"});
    fs.sinListar = {"D:\\P\\Cerrada"};
    // A line with no drive and a project whose file is gone are both skipped, so Q\d.wav is never
    // gathered. The unlistable Cerrada folder drops out of P's walk, while Abierta is still
    // walked.
    e.proyectos = {"1 --> sin unidad", "2 --> D:\\Q\\Gone.vip", "3 --> D:\\P\\Tema.vip"};
    dir.crear("P\\Tema.vip", "vip");
    BuscarArchivosCarpetas(c);
    EXPECT_EQ(e.inventario, (Lineas{"D:\\P\\a.wav", "D:\\P\\Abierta\\c.wav"}));
}

TEST_F(InventarioTest, LostReferencesAreGroupedByProjectAndListedOnce) {
    struct Caso {
        const char* nombre;
        Lineas lista2;
        Lineas perdidos;
        bool cmdPerdidos;
    };
    const std::string sep(100, '-');
    // A separator goes before each header after the first. A path already lost in an earlier
    // project is not listed again under a later one.
    const Caso casos[] = {
        {"one lost file",
         {"1 --> D:\\P\\A.vip", "D:\\P\\hay.wav", "D:\\P\\falta.wav"},
         {"1 --> D:\\P\\A.vip", "D:\\P\\falta.wav"},
         true},
        {"nothing lost",
         {"1 --> D:\\P\\A.vip", "D:\\P\\hay.wav", "2 --> D:\\P\\B.vip"},
         {"1 --> D:\\P\\A.vip", sep, "2 --> D:\\P\\B.vip"},
         false},
        {"lost in two projects",
         {"1 --> D:\\P\\A.vip", "D:\\P\\falta.wav", "2 --> D:\\P\\B.vip", "D:\\P\\falta.wav"},
         {"1 --> D:\\P\\A.vip", "D:\\P\\falta.wav", sep, "2 --> D:\\P\\B.vip"},
         true},
        {"unreachable drive and hidden file count as lost",
         {"1 --> D:\\P\\A.vip", "Q:\\Red\\x.wav", "D:\\P\\.oculto.wav", "D:\\P\\hay.wav"},
         {"1 --> D:\\P\\A.vip", "Q:\\Red\\x.wav", "D:\\P\\.oculto.wav"},
         true},
        {"only a header", {"1 --> D:\\P\\A.vip", "D:\\P\\hay.wav"}, {"1 --> D:\\P\\A.vip"}, false},
    };
    archivos({"P\\hay.wav", "P\\.oculto.wav"});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The state is reset and perdidos is pre-filled in each round, so the expected lists show
        // BuscarPerdidos replacing the old content rather than appending to it.
        e = Analisis{};
        e.perdidos = {"viejo"};
        e.referenciasUsadas = caso.lista2;
        BuscarPerdidos(c);
        EXPECT_EQ(e.perdidos, caso.perdidos);
        // Headers and separators are no lost files.
        const auto perdidos =
            std::count_if(caso.perdidos.begin(), caso.perdidos.end(),
                          [&](const std::string& l) { return l != sep && l.find('>') == l.npos; });
        EXPECT_EQ(p.presentada.TextEncontrados.texto,
                  "Encontrados: " + std::to_string(perdidos) + " archivos perdidos o desubicados");
        // The lost-files command shows only when at least one path is lost.
        EXPECT_EQ(e.visible.cmdPerdidos, caso.cmdPerdidos);
    }
}

// Only the extension after the last dot of the last name counts, in any letter case. A dot in a
// folder name, or a side-file extension at the end, makes a path count as no audio.
TEST(EsAudioTest, TheExtensionOfTheLastNameWithoutLetterCase) {
    for (const char* si : {"a.wav", "a.AIF", "a.aiff", "D:\\P\\a.AIFC", "a.Mp3", "a.ogg", "a.FLAC",
                           "a.wma", "a.m4a", "D:\\P.x\\Voz.001.wav"}) {
        EXPECT_TRUE(EsAudio(si)) << si;
    }
    for (const char* no : {"a.h2", "a.fla", "a.flacx", "xflac", "wav", "", "a.cue", "a.vip",
                           "D:\\Falsa.wav\\dentro", "D:\\P\\a.wav.h2"}) {
        EXPECT_FALSE(EsAudio(no)) << no;
    }
}

// Whatever a project can name is gathered, and whatever is gathered is a take or a side file:
// a gathered file of no kind would be deleted with the side files.
TEST(EsAudioTest, TheInventoryGathersEveryAudioTypeAndSideFileAndNothingElse) {
    // Each pattern must be "*." followed by an extension that TipoDe knows, and every audio and
    // side extension must show up exactly once among the patterns.
    std::vector<std::string> extensiones;
    for (const std::string_view patron : kPatronesInventario) {
        ASSERT_TRUE(patron.starts_with("*.")) << patron;
        const std::string archivo = "D:\\P\\a." + std::string(patron.substr(2));
        EXPECT_NE(TipoDe(archivo), TipoArchivo::otro) << patron;
        extensiones.emplace_back(patron.substr(2));
    }
    const auto unaVez = [&](std::string_view ext) {
        EXPECT_EQ(std::count(extensiones.begin(), extensiones.end(), ext), 1) << ext;
    };
    for (const std::string_view ext : kExtensionesAudio) unaVez(ext);
    for (const std::string_view ext : kExtensionesLaterales) unaVez(ext);
}

}  // namespace
}  // namespace tarvel
