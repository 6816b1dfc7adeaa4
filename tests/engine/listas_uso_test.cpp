/*
 * Tests LlenarListUtilizados, which reads each numbered project line in e.proyectos and fills
 * e.referenciasUsadas with each project's header followed by the paths that project is first to
 * use. It also sets the summary caption and the referenciasLeidas and referenciasUsadasIncompletas
 * fields. The fixture writes project files into a temporary folder that fs sees as drive D, and
 * appends a matching numbered line for each. PantallaPresentada records labels, notices and
 * yields, so a test can read the caption or stop the run at a chosen yield through the shared
 * stop_source.
 */
#include "engine/listas_uso.h"

#include <gtest/gtest.h>

#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/pantalla_presentada.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::ConstructorVip;
using prueba::PantallaPresentada;
using Lineas = std::vector<std::string>;

class ListasUsoTest : public ::testing::Test {
protected:
    // A project at D:\<rel> naming `rutas`, and its line in list 3.
    void proyecto(const std::string& rel, const Lineas& rutas) {
        ConstructorVip vip;
        vip.cabecera("Proyecto");
        for (const auto& r : rutas) vip.relleno(7).ruta(r);
        // The file is stored under the temporary folder, which dir's map shows as D:\<rel>, the
        // same text that enLista3 is given next.
        dir.crear(rel, vip.fin().construir());
        enLista3("D:\\" + rel);
    }
    void enLista3(const std::string& ruta) {
        // The number is the list's size plus one, so lines are numbered 1, 2, 3 in call order,
        // including lines whose file was never written.
        e.proyectos.push_back(std::to_string(e.proyectos.size() + 1) + " --> " + ruta);
    }

    CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
    Analisis e;
    PantallaPresentada p{e};
    std::stop_source parada;
    // Members start in declaration order, and each one here uses those above it: fs needs dir, p
    // needs e, and c needs all of them.
    Contexto c{e, fs, p, parada.get_token()};
};

// With no project lines nothing is read, yet both labels and the list are still shown: label 0
// carries the zero counts and label 1 the project folder as given.
TEST_F(ListasUsoTest, EmptyProjectListGivesEmptyListAndZeroCaption) {
    e.carpetaProyecto = "D:\\P\\";
    LlenarListUtilizados(c);
    EXPECT_TRUE(e.referenciasUsadas.empty());
    EXPECT_EQ(p.presentada.LabelAdd[0].texto, "0 Archivos en: 0 proyectos, 0 duplicados; Total: 0");
    EXPECT_EQ(p.presentada.LabelAdd[1].texto, "D:\\P\\");
    EXPECT_TRUE(p.presentada.LabelAdd[0].visible && p.presentada.LabelAdd[1].visible &&
                e.visible.ListUtilizados);
    EXPECT_FALSE(p.textDecodeVisible);
}

// Worked numbers: 3 + 3 + 1 = 7 paths are read and 3 are dropped (the second uno.wav, dos.wav in
// B, tres.mp3 in C), which leaves 4. DOS.wav is kept beside dos.wav, so the match here is on exact
// spelling.
TEST_F(ListasUsoTest, KeepsEachPathOnceUnderTheFirstProjectThatUsesIt) {
    proyecto("P\\A.vip", {"C:\\S\\uno.wav", "C:\\S\\dos.wav", "C:\\S\\uno.wav"});
    proyecto("P\\B.vip", {"C:\\S\\dos.wav", "C:\\S\\DOS.wav", "C:\\S\\tres.mp3"});
    proyecto("P\\C.vip", {"C:\\S\\tres.mp3"});  // all its paths repeat: header stays alone
    LlenarListUtilizados(c);
    EXPECT_EQ(e.referenciasUsadas, (Lineas{"1 --> D:\\P\\A.vip", "C:\\S\\uno.wav", "C:\\S\\dos.wav",
                                           "2 --> D:\\P\\B.vip", "C:\\S\\DOS.wav",
                                           "C:\\S\\tres.mp3", "3 --> D:\\P\\C.vip"}));
    // The count covers every path read, the three dropped ones included, not the lines kept.
    EXPECT_EQ(e.referenciasLeidas, 7);
    EXPECT_EQ(p.presentada.LabelAdd[0].texto, "7 Archivos en: 3 proyectos, 3 duplicados; Total: 4");
    EXPECT_TRUE(p.huboAviso("Eliminando duplicado: C:\\S\\dos.wav"));
    EXPECT_TRUE(p.huboAviso("Descodificando: 2 --> D:\\P\\B.vip"));
    EXPECT_FALSE(e.referenciasUsadasIncompletas);
}

TEST_F(ListasUsoTest, NumbersOnlyTheProjectsReadAndCountsOnlyThoseWithPaths) {
    struct Caso {
        bool checkBAK;
        Lineas esperado;
        const char* rotulo;
    };
    // Gone.vip takes number 3 but adds no line. Midi.vip shows header 4 but has no path, so "3
    // proyectos" counts only A, Old_BAK\Mix and B. When checkBAK is false, Mix_BAK.vip leaves no
    // line, while the Old_BAK folder is read as usual.
    const Caso casos[] = {
        // A folder named like a backup holds ordinary projects; a skipped backup takes no
        // number.
        {false,
         {"1 --> D:\\P\\A.vip", "C:\\a.wav", "2 --> D:\\Old_BAK\\Mix.vip", "C:\\m.wav",
          "4 --> D:\\P\\Midi.vip", "5 --> D:\\P\\B.vip", "C:\\b.wav"},
         "3 Archivos en: 3 proyectos, 0 duplicados; Total: 3"},
        {true,
         {"1 --> D:\\P\\A.vip", "C:\\a.wav", "2 --> D:\\Old_BAK\\Mix.vip", "C:\\m.wav",
          "4 --> D:\\P\\Midi.vip", "5 --> D:\\P\\B.vip", "C:\\b.wav", "6 --> D:\\P\\Mix_BAK.vip",
          "C:\\k.wav"},
         "4 Archivos en: 4 proyectos, 0 duplicados; Total: 4"},
    };
    proyecto("P\\A.vip", {"C:\\a.wav"});
    proyecto("Old_BAK\\Mix.vip", {"C:\\m.wav"});
    enLista3("D:\\P\\Gone.vip");  // no file: uses a number, adds nothing
    proyecto("P\\Midi.vip", {});  // no audio: header only, not counted
    proyecto("P\\B.vip", {"C:\\b.wav"});
    proyecto("P\\Mix_BAK.vip", {"C:\\k.wav"});
    // Both cases run on the same fixture, so the exact comparisons show that a second run replaces
    // the list and the caption rather than adding to them.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.checkBAK);
        e.bak = caso.checkBAK;
        LlenarListUtilizados(c);
        EXPECT_EQ(e.referenciasUsadas, caso.esperado);
        EXPECT_EQ(p.presentada.LabelAdd[0].texto, caso.rotulo);
    }
}

TEST_F(ListasUsoTest, CancelAfterTheFirstProjectKeepsItsLinesWithTheirRepeats) {
    proyecto("P\\A.vip", {"C:\\a.wav", "C:\\a.wav"});
    proyecto("P\\B.vip", {"C:\\b.wav"});
    LlenarListUtilizados(c);  // a first run finds the yield that precedes the second project
    // Counts the yields recorded before the notice that starts project 2, so the next run can stop
    // at exactly that point.
    const auto antesDeB = p.cesionesAntesDe("Descodificando: 2 --> ");
    ASSERT_GT(antesDeB, 0);

    // A new screen starts a fresh record, so the numbers passed to alCeder count this run's yields
    // only.
    p = PantallaPresentada{e};
    p.alCeder = [&](std::int64_t n) {
        if (n == antesDeB) parada.request_stop();
    };
    LlenarListUtilizados(c);
    // A finished, but B never starts. The repeated a.wav is still there because no duplicate was
    // removed from the cut list, which the missing notice confirms.
    EXPECT_EQ(e.referenciasUsadas, (Lineas{"1 --> D:\\P\\A.vip", "C:\\a.wav", "C:\\a.wav"}));
    EXPECT_EQ(p.presentada.LabelAdd[0].texto, "2 Archivos en: 1 proyectos, 0 duplicados; Total: 2");
    EXPECT_TRUE(e.referenciasUsadasIncompletas);
    EXPECT_FALSE(p.huboAviso("Eliminando duplicado: C:\\a.wav"));
}

// 40000 distinct paths plus one repeat of 0.wav: 40001 are read, 1 is a duplicate and 40000 are
// kept. With the header that makes 40001 lines. These counts are all above 32767, the largest
// signed 16-bit value.
TEST_F(ListasUsoTest, CountsBeyondSixteenBitsWithoutStoppingOrWrapping) {
    Lineas rutas;
    for (int i = 0; i < 40000; ++i) rutas.push_back("C:\\T\\" + std::to_string(i) + ".wav");
    rutas.push_back("C:\\T\\0.wav");
    proyecto("P\\Grande.vip", rutas);
    LlenarListUtilizados(c);
    ASSERT_EQ(e.referenciasUsadas.size(), 40001u);
    EXPECT_EQ(e.referenciasUsadas.back(), "C:\\T\\39999.wav");
    EXPECT_EQ(p.presentada.LabelAdd[0].texto,
              "40001 Archivos en: 1 proyectos, 1 duplicados; Total: 40000");
}

}  // namespace
}  // namespace tarvel
