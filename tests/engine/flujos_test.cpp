/*
 * Runs the analysis workflows end to end against one fixed folder of projects and takes:
 * AbrirProyecto, SoltarEnProyectos, DobleClicProyectos and the cancel path. It checks the lists
 * they build, the captions and warnings shown, and the window state left behind. Tests name lists
 * by number: list 1 is the open project's references (referenciasDelProyecto), list 2 every listed
 * project's references under header lines (referenciasUsadas), list 3 the projects found, and list
 * 4 the unused files (noUtilizados). PantallaPresentada records what is shown and counts yields,
 * which lets a cancel be fired at a chosen point of a run. Clock texts and the language switch are
 * tested last.
 */
#include "engine/flujos.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/traduccion.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/pantalla_presentada.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::ConstructorVip;
using prueba::PantallaPresentada;
using prueba::SistemaArchivosConFallos;
using Lineas = std::vector<std::string>;

// The line placed between projects in the lost-files list.
const std::string kSeparador(100, '-');

// Expected warning when n backup projects were left unread.
std::string avisoBAK(int n) {
    return " >>> AVISO <<<   " + std::to_string(n) +
           " proyectos _BAK no protegen sus archivos: marque Incluir Vip_BAK para protegerlos";
}

// D:\P holds three projects and a MIDI-only one; D:\P\Audio their takes and two old ones.
class FlujosTest : public ::testing::Test {
protected:
    // Tema refers to two takes plus Falta.wav, which is never created and so becomes lost. t2.wav
    // is shared with Otro, giving the one duplicate. bak.wav is used only by the backup, old1/old2
    // by nothing, and t1.h2 is a file of another extension.
    FlujosTest() {
        proyecto("P\\Tema.vip",
                 {"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav", "D:\\P\\Falta.wav"});
        proyecto("P\\Otro.vip", {"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"});
        proyecto("P\\Tema_BAK.vip", {"D:\\P\\Audio\\bak.wav"});
        // With no paths, Midi.vip is the project without audio.
        proyecto("P\\Midi.vip", {});
        for (const char* f :
             {"t1.wav", "t2.wav", "o1.wav", "bak.wav", "old1.wav", "old2.wav", "t1.h2"}) {
            dir.crear(std::string("P\\Audio\\") + f);
        }
    }
    void proyecto(const std::string& rel, const Lineas& rutas) {
        ConstructorVip vip;
        vip.cabecera("Proyecto");
        for (const auto& r : rutas) vip.relleno(5).ruta(r);
        dir.crear(rel, vip.fin().construir());
    }
    // A first, uncancelled run of `flujo` tells how many yields come before `aviso`; the
    // second run, from the same fresh state, calls `enElPunto` at exactly that yield.
    template <class Flujo, class Accion>
    void enLaCesionAntesDe(const std::string& aviso, Flujo flujo, Accion enElPunto) {
        // The first run exists only to learn how many yields happen before the warning text
        // appears.
        flujo();
        // The first run changed the lists and maybe the token, so the second must start from the
        // same fresh state.
        empezarDeNuevo();
        const auto punto = p.cesionesAntesDe(aviso);
        // Zero would mean the text never appeared, and the second run would cancel nowhere.
        ASSERT_GT(punto, 0) << aviso;
        // A new screen restarts the yield count and carries the hook; punto is copied into the
        // lambda because the hook outlives this frame's locals only as a copy.
        p = PantallaPresentada{e};
        p.alCeder = [&, punto](std::int64_t n) {
            if (n == punto) enElPunto();
        };
        flujo();
    }

    void empezarDeNuevo() {
        e = Analisis{};
        pararOtraVez();
    }
    // The window asks each workflow to stop through a request of its own.
    void pararOtraVez() {
        // A stop_source that has been stopped stays stopped, so each fresh run needs a new source
        // and the context a new token.
        parada = std::stop_source{};
        c.parada = parada.get_token();
    }
    // The cancel button, as the window handles it.
    void cancelar() {
        // The stop is requested before Cancelar so the running workflow already sees its token
        // stopped.
        parada.request_stop();
        Cancelar(c);
    }

    CarpetaTemporal dir;
    SistemaArchivosConFallos fs{dir.mapa()};
    Analisis e;
    PantallaPresentada p{e};
    std::stop_source parada;
    // Declared last so the references and the token it takes come from members already built.
    Contexto c{e, fs, p, parada.get_token()};
};

TEST_F(FlujosTest, OpenBuildsEveryListAndEndsIdle) {
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    // Tema_BAK (backups unticked) and Midi.vip (no audio) are left out, and the rest are sorted by
    // name.
    EXPECT_EQ(e.proyectos, (Lineas{"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip"}));
    EXPECT_EQ(p.presentada.LabelCheck[0].texto, "Encontrados 2 proyectos en:");
    EXPECT_EQ(p.presentada.LabelCheck[1].texto, "D:\\P\\");
    EXPECT_EQ(e.referenciasDelProyecto,
              (Lineas{"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav", "D:\\P\\Falta.wav"}));
    EXPECT_EQ(p.presentada.LabelCount[0].texto, "3 Archivos utilizados en: Tema.vip");
    EXPECT_EQ(p.presentada.LabelCount[1].texto, "D:\\P\\");
    // Trace: Otro adds t2 and o1; Tema adds t1 and Falta, since its t2 is already listed. That
    // gives 5 references, 1 duplicate and 4 in total.
    EXPECT_EQ(e.referenciasUsadas,
              (Lineas{"1 --> D:\\P\\Otro.vip", "D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav",
                      "2 --> D:\\P\\Tema.vip", "D:\\P\\Audio\\t1.wav", "D:\\P\\Falta.wav"}));
    EXPECT_EQ(p.presentada.LabelAdd[0].texto, "5 Archivos en: 2 proyectos, 1 duplicados; Total: 4");
    // Audio files that are absent from list 2: bak.wav is used only by the unread backup. t1.h2 is
    // in the inventory but is not offered.
    EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\P\\Audio\\bak.wav", "D:\\P\\Audio\\old1.wav",
                                      "D:\\P\\Audio\\old2.wav"}));
    EXPECT_EQ(e.inventario, (Lineas{"D:\\P\\Audio\\bak.wav", "D:\\P\\Audio\\old1.wav",
                                    "D:\\P\\Audio\\old2.wav", "D:\\P\\Audio\\t1.h2"}));
    EXPECT_EQ(p.presentada.LabelErase[1].texto,
              "Archivos no utilizados: 3     Duplicados: 0    Total: 3");
    // Otro has no lost files, so its header is followed directly by the separator.
    EXPECT_EQ(e.perdidos, (Lineas{"1 --> D:\\P\\Otro.vip", kSeparador, "2 --> D:\\P\\Tema.vip",
                                  "D:\\P\\Falta.wav"}));
    EXPECT_EQ(p.presentada.TextEncontrados.texto, "Encontrados: 1 archivos perdidos o desubicados");

    EXPECT_EQ(e.proyecto, "D:\\P\\Tema.vip");
    EXPECT_EQ(e.nombreProyecto, "Tema.vip");
    // The folder keeps its trailing backslash.
    EXPECT_EQ(e.carpetaProyecto, "D:\\P\\");
    EXPECT_FALSE(p.descodificando);
    const Visibilidad& v = e.visible;
    EXPECT_TRUE(v.ListVip && v.ListUtilizados && v.ListProyectos && v.ListBorrar);
    EXPECT_TRUE(v.CommandBorrado && v.cmdPerdidos && v.cmdReset && v.ShapeVol && v.LabelD);
    EXPECT_FALSE(v.LabelAviso || v.XP_ProgressBar1 || v.cmdCancelar);
    EXPECT_EQ(v.TextNum1, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(p.reloj);
    // Only the warning that the backup project, left unread, protects nothing stays.
    EXPECT_TRUE(p.textDecodeVisible);
    EXPECT_EQ(p.textoDecode, avisoBAK(1));
    EXPECT_EQ(e.TimeDeco.texto, "0.00 seg");  // no tick came: the clock counts ticks
    EXPECT_EQ(e.TextLapsoTotal.texto, e.TimeDeco.texto);
}

TEST_F(FlujosTest, OpenOfAProjectWithoutAudioResetsAndWarns) {
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    // A project without audio is refused: false, every list emptied, a colour-3 warning, and all
    // four TextNum1 shown.
    EXPECT_FALSE(AbrirProyecto(c, "D:\\P\\Midi.vip"));
    EXPECT_EQ(p.textoDecode, " >>> AVISO <<<   Este proyecto no tiene archivos de audio");
    EXPECT_EQ(p.avisos.back().color, 3);
    EXPECT_TRUE(p.textDecodeVisible);
    EXPECT_TRUE(e.referenciasDelProyecto.empty() && e.referenciasUsadas.empty() &&
                e.proyectos.empty() && e.noUtilizados.empty());
    EXPECT_EQ(e.visible.TextNum1, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(e.proyecto, "D:\\P\\Tema.vip");  // a refused project is never taken
    EXPECT_FALSE(p.descodificando);
}

TEST_F(FlujosTest, AProjectThatDoesNotExistIsSaidToBeGone) {
    const std::string aviso = " >>> AVISO <<<   No existe el proyecto: D:\\P\\Ido.vip";
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    EXPECT_FALSE(AbrirProyecto(c, "D:\\P\\Ido.vip"));
    EXPECT_EQ(p.textoDecode, aviso);
    EXPECT_EQ(p.avisos.back().color, 3);
    EXPECT_TRUE(p.textDecodeVisible);
    EXPECT_TRUE(e.proyectos.empty() && e.referenciasDelProyecto.empty() && e.noUtilizados.empty());

    // Dropped alone, it is said to be gone, not taken for a folder without projects.
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    // The single missing file is reported as missing, not treated as an empty folder.
    EXPECT_FALSE(SoltarEnProyectos(c, {"D:\\P\\Ido.vip"}));
    EXPECT_EQ(p.textoDecode, aviso);
    EXPECT_EQ(p.avisos.back().color, 3);
    EXPECT_TRUE(e.proyectos.empty() && e.referenciasDelProyecto.empty() && e.noUtilizados.empty());
    EXPECT_FALSE(p.descodificando);

    // Beside a project that exists, that one is read and the warnings still start with the
    // other.
    EXPECT_TRUE(SoltarEnProyectos(c, {"D:\\P\\Ido.vip", "D:\\P\\Otro.vip"}));
    EXPECT_EQ(e.referenciasDelProyecto, (Lineas{"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
    // Warnings are joined by newlines, and the missing project's warning comes first.
    EXPECT_EQ(p.textoDecode.substr(0, aviso.size() + 1), aviso + "\n");
    EXPECT_TRUE(p.textDecodeVisible);
}

// A backup left unread keeps none of its takes, so the person is told how many were left.
TEST_F(FlujosTest, BackupsLeftUnreadAreCountedOnceInOneWarning) {
    proyecto("P\\Sub\\Viejo_BAK.vip", {"D:\\P\\Audio\\old1.wav"});
    const std::string subcarpetas =
        " >>> AVISO <<<   1 proyectos de subcarpetas no est\xE1n en la lista 3: sus archivos no "
        "se ofrecen para borrar";
    struct Caso {
        const char* nombre;
        bool incluirBAK;
        std::function<void()> flujo;
        std::string aviso;
        Lineas lista4;
    };
    const Caso casos[] = {
        {"an open leaves out the backups of its folder and of the subfolders",
         false,
         [&] { ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip")); },
         avisoBAK(2),
         {"D:\\P\\Audio\\bak.wav", "D:\\P\\Audio\\old1.wav", "D:\\P\\Audio\\old2.wav"}},
        {"ticked, they are read and protect their takes",
         true,
         [&] { ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip")); },
         subcarpetas,
         {"D:\\P\\Audio\\old2.wav"}},
        {"a dropped folder lists them in list 3, and list 2 leaves them out",
         false,
         [&] { SoltarEnProyectos(c, {"D:\\P"}); },
         avisoBAK(2),
         {"D:\\P\\Audio\\bak.wav", "D:\\P\\Audio\\old1.wav", "D:\\P\\Audio\\old2.wav"}},
        // Read into list 1, the dropped backup protects its takes, though list 3 holds it twice.
        {"a dropped backup is read into list 1",
         false,
         [&] { SoltarEnProyectos(c, {"D:\\P\\Tema_BAK.vip"}); },
         avisoBAK(1),
         {"D:\\P\\Audio\\old1.wav", "D:\\P\\Audio\\old2.wav"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        empezarDeNuevo();
        p = PantallaPresentada{e};
        e.bak = caso.incluirBAK;
        caso.flujo();
        EXPECT_EQ(e.noUtilizados, caso.lista4);
        EXPECT_EQ(p.textoDecode, caso.aviso);
        EXPECT_EQ(p.avisos.back().color, 3);
        EXPECT_TRUE(p.textDecodeVisible);
    }
}

// Sub's project is numbered after the folder's own. suelto.wav is inventoried twice, giving 5
// unused, 1 duplicate and 4 in total.
TEST_F(FlujosTest, OpenWithSubfoldersListsTheTree) {
    proyecto("P\\Sub\\Hijo.vip", {"D:\\P\\Sub\\h.wav"});
    dir.crear("P\\Sub\\h.wav");
    dir.crear("P\\Sub\\suelto.wav");
    e.subcarpetas = true;
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    EXPECT_EQ(e.proyectos, (Lineas{"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip",
                                   "3 --> D:\\P\\Sub\\Hijo.vip"}));
    // D:\P\ is walked with its subfolders, and D:\P\Sub\ once more on its own.
    EXPECT_EQ(std::count(e.inventario.begin(), e.inventario.end(), "D:\\P\\Sub\\suelto.wav"), 2);
    EXPECT_EQ(p.presentada.LabelErase[1].texto,
              "Archivos no utilizados: 5     Duplicados: 1    Total: 4");
}

// An unopenable folder in the tree still returns true, but lists 1 and 2 stay empty and the window
// ends idle with reset available.
TEST_F(FlujosTest, FolderOfTheTreeThatCannotBeOpenedEndsTheOpenIdle) {
    dir.crearCarpeta("P\\Cerrada");
    fs.sinListar = {"D:\\P\\Cerrada"};
    e.subcarpetas = true;
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    EXPECT_TRUE(e.referenciasDelProyecto.empty() && e.referenciasUsadas.empty());
    EXPECT_FALSE(p.descodificando || e.visible.LabelAviso || e.visible.cmdCancelar);
    EXPECT_TRUE(e.visible.cmdReset);
    EXPECT_FALSE(p.reloj);
}

// The cancel lands just before the second project is read, so list 2 holds only Otro's part. List
// 4 is still built from it, and deletion stays off.
TEST_F(FlujosTest, CancelWhileReadingListTwoKeepsPartialListsButOffersNoDeletion) {
    enLaCesionAntesDe(
        "Descodificando: 2 --> ", [&] { AbrirProyecto(c, "D:\\P\\Tema.vip"); },
        [&] { cancelar(); });
    EXPECT_EQ(e.referenciasUsadas,
              (Lineas{"1 --> D:\\P\\Otro.vip", "D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
    // Built against the partial list 2: Tema.vip's t1.wav is kept out by list 1 alone, and
    // nothing is offered for deletion.
    EXPECT_EQ(e.noUtilizados, (Lineas{"D:\\P\\Audio\\bak.wav", "D:\\P\\Audio\\old1.wav",
                                      "D:\\P\\Audio\\old2.wav"}));
    EXPECT_FALSE(e.visible.CommandBorrado);
    EXPECT_TRUE(e.revision.lineas.empty());
    EXPECT_TRUE(e.visible.cmdReset && e.visible.ListBorrar);
    EXPECT_FALSE(p.descodificando);
    EXPECT_GE(p.descargas, 2);  // the reset and the cancel unload the preview windows

    // The previous token is stopped, so a new one is needed before the double-click can run.
    pararOtraVez();
    DobleClicProyectos(c, 1);
    EXPECT_FALSE(e.visible.CommandBorrado);
}

// The dropped project heads list 3, and its folder follows numbered from 1, including the backup.
// A second drop, of Otro, lists only that project.
TEST_F(FlujosTest, DropOfOneProjectAddsItsFolderOnlyOnTheFirstRead) {
    SoltarEnProyectos(c, {"D:\\P\\Tema.vip"});
    EXPECT_EQ(e.proyectos, (Lineas{"1 --> D:\\P\\Tema.vip", "1 --> D:\\P\\Otro.vip",
                                   "2 --> D:\\P\\Tema.vip", "3 --> D:\\P\\Tema_BAK.vip"}));
    EXPECT_EQ(p.presentada.LabelCheck[0].texto, "Encontrados 4 proyectos en:");
    EXPECT_EQ(p.presentada.LabelCount[0].texto, "3 Archivos utilizados en: Tema.vip");
    EXPECT_EQ(e.proyecto, "D:\\P\\Tema.vip");
    EXPECT_EQ(e.proyectoSoltado, "D:\\P\\Tema.vip");
    EXPECT_EQ(e.referenciasUsadas.front(), "1 --> D:\\P\\Tema.vip");
    EXPECT_EQ(
        std::count(e.referenciasUsadas.begin(), e.referenciasUsadas.end(), "D:\\P\\Audio\\bak.wav"),
        0);  // the backup project is still not read without "Incluir Vip_BAK"
    EXPECT_TRUE(e.visible.cmdPerdidos && e.visible.cmdReset && e.visible.ListBorrar);
    EXPECT_FALSE(p.descodificando || e.visible.LabelAviso || e.visible.cmdCancelar);

    SoltarEnProyectos(c, {"D:\\P\\Otro.vip"});
    EXPECT_EQ(e.proyectos, Lineas{"1 --> D:\\P\\Otro.vip"});
    EXPECT_EQ(e.referenciasDelProyecto, (Lineas{"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
}

// A dropped folder lists its projects and reads the first line of list 3.
TEST_F(FlujosTest, DropOfAFolderReadsItsFirstProject) {
    SoltarEnProyectos(c, {"D:\\P"});
    EXPECT_EQ(e.proyectos, (Lineas{"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip",
                                   "3 --> D:\\P\\Tema_BAK.vip"}));
    EXPECT_EQ(e.proyecto, "D:\\P\\Otro.vip");
    EXPECT_EQ(e.referenciasDelProyecto, (Lineas{"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
}

// An empty drop, a lone take and a folder without projects each undo the preceding open and leave
// the window reset.
TEST_F(FlujosTest, DropWithoutProjectsResetsTheWindow) {
    const std::vector<Lineas> drops = {{}, {"D:\\P\\Audio\\t1.wav"}, {"D:\\P\\Audio"}};
    for (const auto& items : drops) {
        SCOPED_TRACE(items.empty() ? "no files" : items[0]);
        ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
        SoltarEnProyectos(c, items);
        EXPECT_TRUE(e.proyectos.empty() && e.referenciasDelProyecto.empty() &&
                    e.noUtilizados.empty());
        EXPECT_EQ(e.visible.TextNum1, (std::array<bool, 4>{true, true, true, true}));
        EXPECT_FALSE(e.visible.LabelAviso || e.visible.cmdCancelar);
        EXPECT_FALSE(p.reloj);
    }
}

// Cancelled mid-drop, every list is emptied rather than kept partial.
TEST_F(FlujosTest, CancelDuringADropEndsWithAReset) {
    enLaCesionAntesDe(
        "Descodificando: 2 --> ", [&] { SoltarEnProyectos(c, {"D:\\P\\Tema.vip"}); },
        [&] { cancelar(); });
    EXPECT_TRUE(e.referenciasUsadas.empty() && e.noUtilizados.empty() && e.proyectos.empty());
    EXPECT_FALSE(p.descodificando);
}

TEST_F(FlujosTest, DoubleClickReadsOnlyThatProject) {
    ASSERT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
    const Lineas lista2 = e.referenciasUsadas, lista4 = e.noUtilizados;
    e.proyectos.push_back("3 --> D:\\P\\Midi.vip");

    // Only list 1 is rebuilt. The caption names the full path, lists 2 and 4 stay, and the screen
    // records one clear.
    DobleClicProyectos(c, 0);
    EXPECT_EQ(e.referenciasDelProyecto, (Lineas{"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
    EXPECT_EQ(p.presentada.LabelCount[0].texto, "2 Archivos utilizados en: D:\\P\\Otro.vip");
    EXPECT_TRUE(p.presentada.LabelCount[0].visible && p.presentada.LabelCount[1].visible);
    EXPECT_EQ(e.referenciasUsadas, lista2);
    EXPECT_EQ(e.noUtilizados, lista4);
    EXPECT_EQ(p.vaciados, 1);
    EXPECT_FALSE(p.descodificando || e.visible.cmdCancelar);

    e.noUtilizados = {"D:\\P\\Audio\\old1.wav"};  // one line is enough after a double-click
    DobleClicProyectos(c, 2);
    EXPECT_TRUE(e.referenciasDelProyecto.empty());
    EXPECT_TRUE(e.visible.ListVip);
    EXPECT_EQ(p.presentada.LabelCount[0].texto, "No hay archivos, es un Vip MIDI.");
    EXPECT_FALSE(p.presentada.LabelCount[1].visible);
    EXPECT_TRUE(e.visible.CommandBorrado && e.visible.cmdPerdidos);

    DobleClicProyectos(c, 99);  // no such line: nothing read, nothing broken
    EXPECT_TRUE(e.referenciasDelProyecto.empty());
}

// Up to 59 s the time shows two decimals with the given separator; 59.04 already switches to
// minutes with whole seconds. Halves go to the even second: 59.5 and 60.5 give "1 min 0", while
// 61.5 gives "1 min 2".
TEST(RelojTest, TimeTexts) {
    struct Caso {
        double crono;
        char separador;
        const char* texto;
    };
    const Caso casos[] = {
        {12.3, '.', "12.30 seg"},    {12.3, ',', "12,30 seg"},     {0, '.', "0.00 seg"},
        {59, '.', "59.00 seg"},      {59.04, '.', "0 min 59 seg"}, {59.5, '.', "1 min 0 seg"},
        {60.5, '.', "1 min 0 seg"},  {61.5, '.', "1 min 2 seg"},   {125, '.', "2 min 5 seg"},
        {3600, '.', "60 min 0 seg"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TextoTiempo(caso.crono, caso.separador), caso.texto) << caso.crono;
    }
}

// Each tick adds a tenth to the number text, dropping a leading zero; an empty text counts as
// zero. Ten ticks make " 1", and a thousand make " 100", with crono near 100.
TEST(RelojTest, RunningCountShowsTenthsWithoutALeadingZero) {
    EXPECT_EQ(TextoTick(" 0"), " .1");
    EXPECT_EQ(TextoTick(" .9"), " 1");
    EXPECT_EQ(TextoTick(" 1"), " 1.1");
    EXPECT_EQ(TextoTick(""), " .1");
    Analisis e;
    e.TextLapsoTotal.texto = " 0";
    for (int i = 0; i < 10; ++i) TickCrono(e);
    EXPECT_EQ(e.TextLapsoTotal.texto, " 1");
    for (int i = 0; i < 990; ++i) TickCrono(e);
    EXPECT_EQ(e.TextLapsoTotal.texto, " 100");  // read back each time, so it never drifts
    EXPECT_NEAR(e.crono, 100.0, 1e-6);
}

// An analysis speaks the language chosen in its captions and warnings, with its numbers and
// paths in place, and leaves the lines of its lists (which the program reads back) as they are.
class FlujosIdiomaTest : public FlujosTest {
protected:
    // The language choice is global, so Spanish is restored for the tests that follow.
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }

    // What one open shows, then the warning of an open of a project that is gone.
    struct Vista {
        Analisis estado;
        VistaAnalisis presentada;
        std::string avisoAbierto, avisoInexistente;
    };
    // Each call builds its own state and screen. The missing project is opened in a separate
    // Analisis so v.estado keeps the first open's lists; the shared screen's warning is read right
    // after each open.
    Vista abrirEn(Idioma idioma) {
        ElegirIdioma(idioma);
        Vista v;
        PantallaPresentada p{v.estado};
        Contexto c{v.estado, fs, p};
        EXPECT_TRUE(AbrirProyecto(c, "D:\\P\\Tema.vip"));
        v.avisoAbierto = p.textoDecode;
        v.presentada = p.presentada;
        Analisis otro;
        Contexto c2{otro, fs, p};
        EXPECT_FALSE(AbrirProyecto(c2, "D:\\P\\Ido.vip"));
        v.avisoInexistente = p.textoDecode;
        return v;
    }
};

TEST_F(FlujosIdiomaTest, CaptionsAndWarningsSpeakTheLanguageAndListsStayAsTheyAre) {
    const Vista es = abrirEn(Idioma::kEspanol);
    const Vista de = abrirEn(Idioma::kAleman);

    using Texto = std::function<std::string(const Vista&)>;
    // Turns a pointer to a Rotulo member of Analisis into a reader of that caption's text from a
    // view's state.
    const auto rotulo = [](Rotulo Analisis::*r) {
        return Texto([r](const Vista& v) { return (v.estado.*r).texto; });
    };
    const struct {
        const char* que;
        Texto texto;
        std::string espanol, aleman;
    } casos[] = {
        {"LabelCheck(0)", [](const Vista& v) { return v.presentada.LabelCheck[0].texto; },
         "Encontrados 2 proyectos en:", "2 Projekte gefunden in:"},
        {"LabelCount(0)", [](const Vista& v) { return v.presentada.LabelCount[0].texto; },
         "3 Archivos utilizados en: Tema.vip", "3 Dateien verwendet in: Tema.vip"},
        {"LabelAdd(0)", [](const Vista& v) { return v.presentada.LabelAdd[0].texto; },
         "5 Archivos en: 2 proyectos, 1 duplicados; Total: 4",
         "5 Dateien in: 2 Projekten, 1 Duplikate; gesamt: 4"},
        {"LabelErase(1)", [](const Vista& v) { return v.presentada.LabelErase[1].texto; },
         "Archivos no utilizados: 3     Duplicados: 0    Total: 3",
         "Unbenutzte Dateien: 3     Duplikate: 0    Gesamt: 3"},
        {"TextEncontrados", [](const Vista& v) { return v.presentada.TextEncontrados.texto; },
         "Encontrados: 1 archivos perdidos o desubicados",
         "Gefunden: 1 fehlende oder verschobene Dateien"},
        {"TimeDeco", rotulo(&Analisis::TimeDeco), "0.00 seg", "0.00 s"},
        {"the warning of the backup left unread", [](const Vista& v) { return v.avisoAbierto; },
         " >>> AVISO <<<   1 proyectos _BAK no protegen sus archivos: marque Incluir Vip_BAK "
         "para protegerlos",
         " >>> WARNUNG <<<   1 _BAK-Projekte sch\xFCtzen ihre Dateien nicht: Markieren Sie "
         "\x84Vip_BAK einbeziehen\x93, um sie zu sch\xFCtzen"},
        {"the warning of a project that is gone", [](const Vista& v) { return v.avisoInexistente; },
         " >>> AVISO <<<   No existe el proyecto: D:\\P\\Ido.vip",
         " >>> WARNUNG <<<   Das Projekt existiert nicht: D:\\P\\Ido.vip"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        EXPECT_EQ(caso.texto(es), caso.espanol);
        EXPECT_EQ(caso.texto(de), caso.aleman);
    }

    // The lines of the lists are read back (project headers, separators): never translated.
    EXPECT_EQ(de.estado.proyectos, es.estado.proyectos);
    EXPECT_EQ(de.estado.referenciasDelProyecto, es.estado.referenciasDelProyecto);
    EXPECT_EQ(de.estado.referenciasUsadas, es.estado.referenciasUsadas);
    EXPECT_EQ(de.estado.noUtilizados, es.estado.noUtilizados);
    EXPECT_EQ(de.estado.perdidos, es.estado.perdidos);
    EXPECT_EQ(de.estado.revision.lineas, es.estado.revision.lineas);
    EXPECT_EQ(de.estado.perdidos, (Lineas{"1 --> D:\\P\\Otro.vip", std::string(100, '-'),
                                          "2 --> D:\\P\\Tema.vip", "D:\\P\\Falta.wav"}));
}

}  // namespace
}  // namespace tarvel
