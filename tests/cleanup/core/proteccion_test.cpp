// The promise a person relies on: a file some project uses is never offered, so a direct run
// (no backup) after an analysis never deletes it. Each case lays out a small archive on the real
// file system, runs the workflow a person would, deletes every marked file without a backup
// and looks at the disk.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "cleanup/core/borrado.h"
#include "engine/flujos.h"
#include "engine/inventario.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/pantalla_grabadora.h"
#include "tests/support/sin_privilegios.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// Builds the content of a project file that names each path in rutas.
std::string vip(const Lista& rutas) {
    return prueba::ProyectoCon(rutas);
}

// D: and E: are one folder; Z: is the root of the file system, as Wine maps it.
class Archivo {
public:
    // Paths are relative to dir and use backslashes, as the cases write them.
    void proyecto(const std::string& rel, const Lista& rutas) { dir.crear(rel, vip(rutas)); }
    // Each audio file starts with "RIFF " and then its own path, so no two files have the same
    // content.
    void audio(const std::string& rel) { dir.crear(rel, "RIFF " + rel); }
    bool existe(const std::string& rel) const { return fs::exists(dir.nativo(rel)); }

    bool abrir(const std::string& proyecto) { return AbrirProyecto(analisis, proyecto); }

    // Every marked file of the review deleted, with no backup: what a careless person does.
    void borrarSinCopia() {
        // Every line the review marked is deleted, and the run is given no backup path.
        opciones.borrarMarcados = true;
        prueba::Correr(contexto, estado, opciones, ruta);
    }

    // dir holds the archive that D:, E: and Z: reach. fuera lies outside every letter and only
    // holds the linked folder of one case.
    prueba::CarpetaTemporal dir, fuera;
    // Members are built in declaration order. The map must follow dir, nativo must follow the map,
    // and the contexts must follow what they take. Reordering them would hand over members that
    // are not yet built.
    MapaUnidades mapa = [this] {
        MapaUnidades m;
        m.asignar('D', dir.raiz());
        m.asignar('E', dir.raiz());
        m.asignar('Z', "/");
        return m;
    }();
    SistemaArchivosNativo nativo{mapa};
    Analisis estado;
    prueba::PantallaGrabadora pantalla;
    Contexto analisis{estado, nativo, pantalla};
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones;
    std::string ruta;
    ContextoBorrado contexto{nativo, ventanas};
};

// One scenario: the files it lays out, the steps up to the analysis, and the expected outcome.
struct Caso {
    const char* nombre;
    std::function<void(Archivo&)> preparar;
    // The workflow, up to the analysis' end; it may check what the person is told.
    std::function<void(Archivo&)> analizar;
    // The exact expected contents of estado.noUtilizados after the analysis, in order.
    Lista lista4;
    std::vector<std::string> usados;   // must still be on the disk after the run
    std::vector<std::string> sueltos;  // unused: the run deletes them
};

// Built once on first call and shared by reference across the test.
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"backups ticked, no subfolders: the ordinary projects are read too",
         [](Archivo& a) {
             // vieja.wav is named both by Tema.vip and by its _BAK copy, so it must stay used
             // whichever project is read.
             a.proyecto("P\\Tema.vip", {"D:\\P\\nueva.wav", "D:\\P\\vieja.wav"});
             a.proyecto("P\\Tema_BAK.vip", {"D:\\P\\vieja.wav"});
             a.proyecto("P\\Otro.vip", {"D:\\P\\otra.wav"});
             for (auto f : {"P\\nueva.wav", "P\\vieja.wav", "P\\otra.wav", "P\\suelta.wav"}) {
                 a.audio(f);
             }
         },
         [](Archivo& a) {
             // With backups included, opening Tema.vip reads all three projects in P, including
             // the unrelated Otro.vip.
             a.estado.bak = true;
             ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip"));
             EXPECT_EQ(a.estado.proyectos.size(), 3u);
         },
         {"D:\\P\\suelta.wav"},
         {"P\\nueva.wav", "P\\vieja.wav", "P\\otra.wav"},
         {"P\\suelta.wav"}},

        {"a project in a folder named like a backup",
         [](Archivo& a) {
             a.proyecto("S\\Tema.vip", {"D:\\S\\a.wav"});
             // The folder name ends in _BAK but the project inside is an ordinary one, so its take
             // must stay protected.
             a.proyecto("S\\Viejo_BAK\\Activo.vip", {"D:\\S\\Viejo_BAK\\toma.wav"});
             for (auto f : {"S\\a.wav", "S\\Viejo_BAK\\toma.wav", "S\\suelta.wav"}) a.audio(f);
         },
         [](Archivo& a) { SoltarEnProyectos(a.analisis, {"D:\\S"}); },
         {"D:\\S\\suelta.wav"},
         {"S\\a.wav", "S\\Viejo_BAK\\toma.wav"},
         {"S\\suelta.wav"}},

        {"a project of a subfolder, opened without subfolders",
         [](Archivo& a) {
             a.proyecto("Ses\\Balada.vip", {"D:\\Ses\\b.wav"});
             // Concierto.vip sits in a subfolder, and the analysis runs without subfolders. So it
             // is counted as outside list 3 rather than read, and its files are not offered.
             a.proyecto("Ses\\Directo\\Concierto.vip", {"D:\\Ses\\Directo\\Audio\\mesa.wav"});
             a.proyecto("Ses\\Directo\\Concierto_BAK.vip", {"D:\\Ses\\Directo\\Audio\\bak.wav"});
             for (auto f :
                  {"Ses\\b.wav", "Ses\\Directo\\Audio\\mesa.wav", "Ses\\Directo\\Audio\\bak.wav"}) {
                 a.audio(f);
             }
         },
         [](Archivo& a) {
             ASSERT_TRUE(a.abrir("D:\\Ses\\Balada.vip"));
             EXPECT_EQ(a.estado.proyectos, Lista{"1 --> D:\\Ses\\Balada.vip"});
             // Only Concierto.vip counts here. Concierto_BAK.vip is reported by the second warning
             // instead.
             EXPECT_EQ(a.estado.proyectosFueraDeLista, 1);
             EXPECT_EQ(a.pantalla.textoDecode,
                       " >>> AVISO <<<   1 proyectos de subcarpetas no est\xE1n en la lista 3: sus "
                       "archivos no se ofrecen para borrar\n"
                       " >>> AVISO <<<   1 proyectos _BAK no protegen sus archivos: marque "
                       "Incluir Vip_BAK para protegerlos");
             EXPECT_EQ(a.pantalla.avisos.back().color, 3);
         },
         {"D:\\Ses\\Directo\\Audio\\bak.wav"},
         {"Ses\\b.wav", "Ses\\Directo\\Audio\\mesa.wav"},
         // A backup outside list 3 protects nothing while "Incluir Vip_BAK" is clear.
         {"Ses\\Directo\\Audio\\bak.wav"}},

        {"a reference in other letter case",
         [](Archivo& a) {
             // The reference differs from the file on disk only in letter case, and that must
             // still count as a match.
             a.proyecto("P\\Tema.vip", {"D:\\P\\AUDIO\\TOMA.wav"});
             for (auto f : {"P\\Audio\\toma.wav", "P\\suelta.wav"}) a.audio(f);
         },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip")); },
         {"D:\\P\\suelta.wav"},
         {"P\\Audio\\toma.wav"},
         {"P\\suelta.wav"}},

        {"a second drive letter for the same folder",
         [](Archivo& a) {
             // E: maps to the same folder as D:, so this reference names P\dos.wav too.
             a.proyecto("P\\Tema.vip", {"E:\\P\\dos.wav"});
             for (auto f : {"P\\dos.wav", "P\\suelta.wav"}) a.audio(f);
         },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip")); },
         {"D:\\P\\suelta.wav"},
         {"P\\dos.wav"},
         {"P\\suelta.wav"}},

        {"references spelt as Windows reads them",
         [](Archivo& a) {
             // The references use these forms: "Sub\.." going back up, a lowercase drive letter,
             // ".\" and a doubled separator, ".." above the root, and a folder name ending in ".
             // ", which Windows drops. Each must reach the real file. ido.wav does not exist.
             a.proyecto("P\\Tema.vip", {"D:\\P\\Sub\\..\\toma.wav", "d:\\P\\.\\\\dos.wav",
                                        "D:\\..\\P\\Bajo. \\tres.wav", "D:\\P\\Sub\\..\\ido.wav"});
             for (auto f : {"P\\toma.wav", "P\\dos.wav", "P\\Bajo\\tres.wav", "P\\suelta.wav"}) {
                 a.audio(f);
             }
         },
         [](Archivo& a) {
             ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip"));
             // The lists keep the project's own text; only the missing take is lost.
             EXPECT_EQ(
                 a.estado.referenciasUsadas,
                 (Lista{"1 --> D:\\P\\Tema.vip", "D:\\P\\Sub\\..\\toma.wav", "d:\\P\\.\\\\dos.wav",
                        "D:\\..\\P\\Bajo. \\tres.wav", "D:\\P\\Sub\\..\\ido.wav"}));
             // Only ido.wav has no file behind it, so it is the only lost reference.
             EXPECT_EQ(a.estado.perdidos,
                       (Lista{"1 --> D:\\P\\Tema.vip", "D:\\P\\Sub\\..\\ido.wav"}));
         },
         {"D:\\P\\suelta.wav"},
         {"P\\toma.wav", "P\\dos.wav", "P\\Bajo\\tres.wav"},
         {"P\\suelta.wav"}},

        {"every audio type a project names, four-letter ones whole",
         [](Archivo& a) {
             // Piano.aiff is referenced but Piano.aif is not. The four-letter extension must be
             // compared whole, so the shorter name is not taken as used.
             a.proyecto("P\\Tema.vip", {"D:\\P\\Piano.aiff", "D:\\P\\Coro.AIFC", "D:\\P\\Voz.wma",
                                        "D:\\P\\Voz.m4a", "D:\\P\\Mezcla.flac", "D:\\P\\Pad.ogg"});
             for (auto f : {"P\\Piano.aiff", "P\\Piano.aif", "P\\Coro.AIFC", "P\\Voz.wma",
                            "P\\Voz.m4a", "P\\Mezcla.flac", "P\\Pad.ogg", "P\\Viejo.aiff"}) {
                 a.audio(f);
             }
         },
         [](Archivo& a) {
             ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip"));
             EXPECT_EQ(a.estado.referenciasDelProyecto,
                       (Lista{"D:\\P\\Piano.aiff", "D:\\P\\Coro.AIFC", "D:\\P\\Voz.wma",
                              "D:\\P\\Voz.m4a", "D:\\P\\Mezcla.flac", "D:\\P\\Pad.ogg"}));
             EXPECT_EQ(ContarPerdidos(a.estado.perdidos), 0);
         },
         // An unused AIFF take is offered like any other.
         {"D:\\P\\Piano.aif", "D:\\P\\Viejo.aiff"},
         {"P\\Piano.aiff", "P\\Coro.AIFC", "P\\Voz.wma", "P\\Voz.m4a", "P\\Mezcla.flac",
          "P\\Pad.ogg"},
         {"P\\Piano.aif", "P\\Viejo.aiff"}},

        {"a link and a hard link to used files",
         [](Archivo& a) {
             a.proyecto("P\\Tema.vip", {"D:\\P\\enlace.wav", "D:\\P\\a.wav"});
             for (auto f : {"P\\real.wav", "P\\a.wav", "P\\suelta.wav"}) a.audio(f);
             // The symlink target is relative to the link's own folder. Both the link and its
             // target must stay protected.
             fs::create_symlink("real.wav", a.dir.nativo("P\\enlace.wav"));
             // duro.wav shares its data with a.wav but is never named, so deleting it would also
             // remove data a project uses.
             fs::create_hard_link(a.dir.nativo("P\\a.wav"), a.dir.nativo("P\\duro.wav"));
         },
         [](Archivo& a) { ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip")); },
         {"D:\\P\\suelta.wav"},
         {"P\\real.wav", "P\\enlace.wav", "P\\a.wav", "P\\duro.wav"},
         {"P\\suelta.wav"}},

        {"a project opened through a linked folder",
         [](Archivo& a) {
             a.proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
             for (auto f : {"P\\a.wav", "P\\suelta.wav"}) a.audio(f);
             // d inside fuera points at the whole archive, giving the project a second native
             // path.
             fs::create_directory_symlink(a.dir.raiz(), a.fuera.nativo("d"));
         },
         [](Archivo& a) {
             // As the file dialog gives it: through the link, a path Z: would name too.
             const auto ruta = a.mapa.aDos(a.fuera.nativo("d/P/Tema.vip"));
             // The native path through the link must map back to D:, not to a Z: path.
             ASSERT_EQ(ruta, "D:\\P\\Tema.vip");
             ASSERT_TRUE(a.abrir(*ruta));
         },
         {"D:\\P\\suelta.wav"},
         {"P\\a.wav"},
         {"P\\suelta.wav"}},

        {"a project that cannot be read",
         [](Archivo& a) {
             a.proyecto("Tema.vip", {"D:\\a.wav"});
             a.proyecto("P\\Otro.vip", {"D:\\P\\Sub\\otra.wav"});
             // The only reference to Sub\otra.wav sits in Otro.vip, which becomes unreadable.
             for (auto f : {"a.wav", "P\\Sub\\otra.wav", "suelta.wav"}) a.audio(f);
             ::chmod(a.dir.nativo("P\\Otro.vip").c_str(), 0);
         },
         [](Archivo& a) {
             // Without dropping privileges the unreadable mode may be ignored, and the case would
             // prove nothing.
             prueba::SinPrivilegios sin;
             if (!sin.activo()) GTEST_SKIP() << "no se pudieron quitar los privilegios";
             // Subfolders must be on for P\Otro.vip to be found at all.
             a.estado.subcarpetas = true;
             ASSERT_TRUE(a.abrir("D:\\Tema.vip"));
             EXPECT_EQ(a.estado.proyectosIlegibles, Lista{"D:\\P\\Otro.vip"});
             EXPECT_EQ(a.pantalla.textoDecode,
                       " >>> AVISO <<<   No se pudo leer el proyecto: D:\\P\\Otro.vip");
             // Offered, as nothing says it is used, but never marked.
             const Lista& l = a.estado.revision.lineas;
             const auto otra = std::find(l.begin(), l.end(), "D:\\P\\Sub\\otra.wav");
             ASSERT_NE(otra, l.end());
             // The line's index in lineas is also its index in marcas.
             EXPECT_FALSE(a.estado.revision.marcas[std::size_t(otra - l.begin())]);
         },
         {"D:\\suelta.wav", "D:\\P\\Sub\\otra.wav"},
         {"a.wav", "P\\Sub\\otra.wav"},
         {"suelta.wav"}},

        {"a project saved after the analysis",
         [](Archivo& a) {
             a.proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
             for (auto f : {"P\\a.wav", "P\\suelta.wav"}) a.audio(f);
         },
         [](Archivo& a) {
             ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip"));
             ASSERT_EQ(a.estado.revision.lineas, Lista{"D:\\P\\suelta.wav"});
             // Tema.vip is rewritten after the review, so it now uses the offered file. The run
             // must notice this and delete nothing.
             a.proyecto("P\\Tema.vip", {"D:\\P\\a.wav", "D:\\P\\suelta.wav"});
         },
         {"D:\\P\\suelta.wav"},
         {"P\\a.wav", "P\\suelta.wav"},
         {}},

        {"the projects' snapshot taken through another drive map than the review's lines",
         [](Archivo& a) {
             a.proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
             for (auto f : {"P\\a.wav", "P\\suelta.wav"}) a.audio(f);
         },
         [](Archivo& a) {
             // The drive map is kept as it was during the analysis. Swapping mapaVistos for an
             // empty map afterwards makes the two snapshots disagree.
             a.estado.mapa = std::make_shared<const MapaUnidades>(a.mapa);
             ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip"));
             ASSERT_EQ(a.estado.revision.lineas, Lista{"D:\\P\\suelta.wav"});
             a.estado.mapaVistos = std::make_shared<const MapaUnidades>();
         },
         {"D:\\P\\suelta.wav"},
         {"P\\a.wav", "P\\suelta.wav"},
         {}},

        {"a project added after the analysis",
         [](Archivo& a) {
             a.proyecto("P\\Tema.vip", {"D:\\P\\a.wav"});
             for (auto f : {"P\\a.wav", "P\\suelta.wav"}) a.audio(f);
         },
         [](Archivo& a) {
             ASSERT_TRUE(a.abrir("D:\\P\\Tema.vip"));
             // A new project in a subfolder claims the offered file after the analysis.
             a.proyecto("P\\Sub\\Nuevo.vip", {"D:\\P\\suelta.wav"});
         },
         {"D:\\P\\suelta.wav"},
         {"P\\a.wav", "P\\suelta.wav"},
         {}},
    };
    return casos;
}

TEST(Proteccion, NoFileAProjectUsesIsOfferedOrDeleted) {
    // Each case gets a fresh Archivo, so no files or state carry over between cases.
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        Archivo a;
        caso.preparar(a);
        caso.analizar(a);
        // GTEST_SKIP and the ASSERTs in analizar only leave the lambda. The loop checks for a skip
        // itself before judging the outcome.
        if (::testing::Test::IsSkipped()) continue;
        // Each path in usados must survive the run, and each in sueltos must be gone.
        EXPECT_EQ(a.estado.noUtilizados, caso.lista4);
        a.borrarSinCopia();
        for (const auto& usado : caso.usados) EXPECT_TRUE(a.existe(usado)) << usado;
        for (const auto& suelto : caso.sueltos) EXPECT_FALSE(a.existe(suelto)) << suelto;
        // A case with nothing to delete is one where the projects changed. The run must say so and
        // ask for no confirmation.
        if (caso.sueltos.empty()) {
            EXPECT_EQ(a.ventanas.resultado,
                      " >> Proyectos cambiados, nada borrado: vuelva a analizar << ");
            EXPECT_TRUE(a.ventanas.confirmaciones.empty());
        }
    }
}

// Twelve unreadable projects are made, but only the first ten are named. The rest are summed up in
// a closing line, here with 12 - 10 = 2.
TEST(Proteccion, UnreadableProjectsAreNamedTenAtMost) {
    Archivo a;
    a.proyecto("Tema.vip", {"D:\\a.wav"});
    for (int i = 0; i < 12; ++i) {
        // Zero-padding gives Malo00 to Malo09, then Malo10 and Malo11, so the text order matches
        // the numeric order. The ten named are Malo00 to Malo09.
        const std::string nombre =
            "P\\Malo" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".vip";
        a.proyecto(nombre, {"D:\\a.wav"});
        ::chmod(a.dir.nativo(nombre).c_str(), 0);
    }
    prueba::SinPrivilegios sin;
    if (!sin.activo()) GTEST_SKIP() << "no se pudieron quitar los privilegios";
    a.estado.subcarpetas = true;
    ASSERT_TRUE(a.abrir("D:\\Tema.vip"));
    std::string esperado;
    for (int i = 0; i < 10; ++i) {
        if (i) esperado += '\n';
        // For i below 10 the padded name is "Malo0" followed by i, which matches the files created
        // above.
        esperado += " >>> AVISO <<<   No se pudo leer el proyecto: D:\\P\\Malo0" +
                    std::to_string(i) + ".vip";
    }
    EXPECT_EQ(a.pantalla.textoDecode, esperado + "\n\x85 y 2 m\xE1s");
}

}  // namespace
}  // namespace tarvel
