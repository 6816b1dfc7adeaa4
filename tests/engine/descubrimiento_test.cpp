/*
 * Checks how projects are found. ListarCarpetas walks a folder tree into estado.inventario.
 * ListarProyectosCarpetas and ListarProyectosCarpeta turn folders into the numbered "N --> path"
 * lines of list 3 (estado.proyectos). SoltarProyectos, BuscarFiles and
 * ListarProyectosCarpetaSoltada do the same for dropped items. Each test writes project files into
 * a temporary folder that the fault-injecting file system serves as drive "D:\", so every expected
 * path starts there. In these tests ListarCarpetas always runs before ListarProyectosCarpetas,
 * which lists the folders of that inventory.
 */
#include "engine/descubrimiento.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/sistema_archivos_nativo.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::ConstructorVip;
using prueba::SistemaArchivosConFallos;
using Lineas = std::vector<std::string>;

// Screen double that only records what discovery reports: each critical error text and each
// wait-cursor change, in call order, so tests can check both.
class PantallaDescubrimiento : public Pantalla {
public:
    void errorCritico(const std::string& texto) override { errores.push_back(texto); }
    void cursorEspera(bool espera) override { cursor.push_back(espera); }

    Lineas errores;
    std::vector<bool> cursor;
};

class DescubrimientoTest : public ::testing::Test {
protected:
    // Writes a project whose single path is a .wav file, which makes it a project that discovery
    // lists.
    void proyecto(std::string_view rel) {
        dir.crear(rel, ConstructorVip().cabecera("T").ruta("C:\\a.wav").fin().construir());
    }
    // Writes a project whose only path is a .mid file; the tests expect such MIDI-only projects to
    // be left out of list 3.
    void midi(std::string_view rel) {
        dir.crear(rel, ConstructorVip().cabecera("T").ruta("C:\\a.mid").fin().construir());
    }
    // A folder tree with projects, a MIDI project, a hidden project, a hidden folder and a
    // "FreezeData" folder.
    void arbol() {
        proyecto("A\\Tema.vip");
        proyecto("A\\.hid\\h.vip");
        proyecto("A\\FreezeData\\f.vip");
        proyecto("A\\Sub1\\x.vip");
        proyecto("A\\Sub1\\Deep\\y.vip");
        midi("A\\Sub2\\midi.vip");
        proyecto("A\\Sub2\\.oculto.vip");
        proyecto("A\\Sub2\\z.VIP");
        dir.crear("A\\Sub2\\notas.txt", "x");
    }
    // The callback counts how often a drop asks for preparation: file drops leave it at 0, while a
    // dropped folder or other single item raises it to 1.
    void soltar(const Lineas& items) {
        SoltarProyectos(c, items, [this] { ++preparaciones; });
    }

    // c is declared after estado, fs and pantalla, so the three already exist when the context
    // takes them.
    CarpetaTemporal dir;
    SistemaArchivosConFallos fs{dir.mapa()};
    Analisis estado;
    PantallaDescubrimiento pantalla;
    Contexto c{estado, fs, pantalla};
    int preparaciones = 0;
};

TEST_F(DescubrimientoTest, BackupRuleOfTheOpenedProjectsFolder) {
    proyecto("S\\Tema.vip");
    proyecto("S\\Tema_BAK.vip");
    proyecto("S\\.Oculto.vip");
    proyecto("Old_BAK\\Tema.vip");
    struct Caso {
        const char* dirVip;
        bool subcarpetas, bak;
        Lineas esperadas;
    };
    const std::vector<Caso> casos = {
        {"D:\\S\\", false, false, {"1 --> D:\\S\\Tema.vip"}},
        {"D:\\S\\", false, true, {"1 --> D:\\S\\Tema.vip", "2 --> D:\\S\\Tema_BAK.vip"}},
        {"D:\\S\\", true, false, {"1 --> D:\\S\\Tema.vip"}},
        {"D:\\S\\", true, true, {"1 --> D:\\S\\Tema.vip", "2 --> D:\\S\\Tema_BAK.vip"}},
        // Only the file's own name makes a backup, never a folder of its path.
        {"D:\\Old_BAK\\", false, false, {"1 --> D:\\Old_BAK\\Tema.vip"}},
        {"D:\\Old_BAK\\", false, true, {"1 --> D:\\Old_BAK\\Tema.vip"}},
        {"D:\\Old_BAK\\", true, false, {"1 --> D:\\Old_BAK\\Tema.vip"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.dirVip) + (caso.subcarpetas ? " tree" : "") +
                     (caso.bak ? " BAK" : ""));
        estado.carpetaProyecto = caso.dirVip;
        estado.subcarpetas = caso.subcarpetas;
        estado.bak = caso.bak;
        // Cleared so each case's expectation is the whole list and not an append to the previous
        // case.
        estado.proyectos.clear();
        // With subfolders the tree must be inventoried first, because the project listing walks
        // that inventory.
        if (caso.subcarpetas) {
            ListarCarpetas(c);
            EXPECT_TRUE(ListarProyectosCarpetas(c));
        } else {
            ListarProyectosCarpeta(c);
        }
        EXPECT_EQ(estado.proyectos, caso.esperadas);
    }
}

// Inventory order is depth-first: the root keeps its trailing backslash, children have none, and
// Sub1\Deep comes before Sub2. ".hid" and FreezeData are inventoried, but only .hid's project
// reaches list 3. MIDI and ".oculto.vip" are left out, while "z.VIP" passes. The old "viejo" line
// is replaced.
TEST_F(DescubrimientoTest, FolderTreeIsWalkedDepthFirst) {
    arbol();
    estado.carpetaProyecto = "D:\\A\\";
    estado.proyectos = {"viejo"};
    ListarCarpetas(c);
    EXPECT_EQ(estado.inventario, (Lineas{"D:\\A\\", "D:\\A\\.hid", "D:\\A\\FreezeData",
                                         "D:\\A\\Sub1", "D:\\A\\Sub1\\Deep", "D:\\A\\Sub2"}));
    // One wait cursor on entry and one restore on exit.
    EXPECT_EQ(pantalla.cursor, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pantalla.errores.empty());

    EXPECT_TRUE(ListarProyectosCarpetas(c));
    EXPECT_EQ(
        estado.proyectos,
        (Lineas{"1 --> D:\\A\\Tema.vip", "2 --> D:\\A\\.hid\\h.vip", "3 --> D:\\A\\Sub1\\x.vip",
                "4 --> D:\\A\\Sub1\\Deep\\y.vip", "5 --> D:\\A\\Sub2\\z.VIP"}));
}

// "D:\" already ends in a separator, so its child is joined as "D:\A" with no doubled backslash.
TEST_F(DescubrimientoTest, TreeFromADriveRootHasSingleSeparators) {
    proyecto("A\\Tema.vip");
    estado.carpetaProyecto = "D:\\";
    ListarCarpetas(c);
    EXPECT_EQ(estado.inventario, (Lineas{"D:\\", "D:\\A"}));
    EXPECT_TRUE(ListarProyectosCarpetas(c));
    EXPECT_EQ(estado.proyectos, (Lineas{"1 --> D:\\A\\Tema.vip"}));
}

TEST_F(DescubrimientoTest, FolderTreeFailures) {
    arbol();
    // A missing root is still put in the inventory, one error is shown, and the cursor is still
    // restored.
    estado.carpetaProyecto = "D:\\Falta\\";
    ListarCarpetas(c);
    EXPECT_EQ(estado.inventario, (Lineas{"D:\\Falta\\"}));
    EXPECT_EQ(pantalla.errores, (Lineas{"No se ha encontrado la ruta de acceso"}));
    EXPECT_EQ(pantalla.cursor, (std::vector<bool>{true, false}));

    // A subfolder that cannot be listed is named but contributes nothing, silently; the
    // project listing then stops at it.
    pantalla.errores.clear();
    pantalla.cursor.clear();
    fs.sinListar = {"D:\\A\\Sub1"};
    estado.carpetaProyecto = "D:\\A\\";
    ListarCarpetas(c);
    EXPECT_EQ(estado.inventario, (Lineas{"D:\\A\\", "D:\\A\\.hid", "D:\\A\\FreezeData",
                                         "D:\\A\\Sub1", "D:\\A\\Sub2"}));
    EXPECT_TRUE(pantalla.errores.empty());
    // The third entry, an extra false, comes with the subfolder that could not be listed.
    EXPECT_EQ(pantalla.cursor, (std::vector<bool>{true, false, false}));
    // The false return marks the stop: only projects of folders before Sub1 in the inventory are
    // kept.
    EXPECT_FALSE(ListarProyectosCarpetas(c));
    EXPECT_EQ(estado.proyectos, (Lineas{"1 --> D:\\A\\Tema.vip", "2 --> D:\\A\\.hid\\h.vip"}));
}

// Dropped files are filtered one by one: the MIDI project is refused, and the rest are renumbered
// from 1 in drop order. proyectoSoltado is the first accepted file, estado.proyecto is untouched,
// and no preparation runs.
TEST_F(DescubrimientoTest, DroppedProjectFiles) {
    proyecto("S\\a.vip");
    midi("S\\b.vip");
    proyecto("S\\c.VIP");
    estado.proyectos = {"viejo"};
    estado.proyecto = "D:\\antes.vip";

    soltar({"D:\\S\\b.vip"});  // nothing accepted: list 3 stays
    EXPECT_EQ(estado.proyectos, (Lineas{"viejo"}));
    EXPECT_EQ(estado.proyectoSoltado, "");

    soltar({"D:\\S\\a.vip", "D:\\S\\b.vip", "D:\\S\\c.VIP"});
    EXPECT_EQ(estado.proyectos, (Lineas{"1 --> D:\\S\\a.vip", "2 --> D:\\S\\c.VIP"}));
    EXPECT_EQ(estado.proyectoSoltado, "D:\\S\\a.vip");
    EXPECT_EQ(estado.proyecto, "D:\\antes.vip");
    EXPECT_EQ(preparaciones, 0);
}

TEST_F(DescubrimientoTest, DroppedFolderTree) {
    proyecto("Drop\\a.vip");
    proyecto("Drop\\Sub\\b.vip");
    midi("Drop\\Sub\\midi.vip");
    proyecto("Drop\\Sub\\.o.vip");
    proyecto("Drop\\Sub\\Deep\\c.vip");
    proyecto("Drop\\.hid\\f.vip");
    proyecto("Drop\\RO\\d.vip");
    proyecto("Drop\\RO\\Inner\\e.vip");
    namespace fs = std::filesystem;
    const auto escritura =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(dir.nativo("Drop\\RO"), escritura, fs::perm_options::remove);
    // Wine keeps no read-only attribute on a folder: there RO is searched like any other.
    const bool soloLectura =
        (fs::status(dir.nativo("Drop\\RO")).permissions() & escritura) == fs::perms::none;
    estado.proyectos = {"viejo"};

    soltar({"D:\\Drop"});
    // Expected order: the dropped folder's own projects, then each subfolder in name order with
    // its whole subtree. The hidden folder, the hidden file and the MIDI project are absent.
    Lineas esperadas{"D:\\Drop\\a.vip", "D:\\Drop\\RO\\d.vip", "D:\\Drop\\RO\\Inner\\e.vip",
                     "D:\\Drop\\Sub\\b.vip", "D:\\Drop\\Sub\\Deep\\c.vip"};
    // Removes the two RO entries, which sit at positions 1 and 2.
    if (soloLectura) esperadas.erase(esperadas.begin() + 1, esperadas.begin() + 3);
    // Numbers are added after the optional erase so they stay consecutive.
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        esperadas[i] = std::to_string(i + 1) + " --> " + esperadas[i];
    }
    EXPECT_EQ(estado.proyectos, esperadas);
    EXPECT_EQ(estado.proyectoSoltado, "D:\\Drop\\a.vip");
    // A folder drop sets estado.proyecto to the folder itself, and its first listed project
    // becomes proyectoSoltado.
    EXPECT_EQ(estado.proyecto, "D:\\Drop");
    EXPECT_EQ(preparaciones, 1);

    estado.proyectos.clear();
    BuscarFiles(c, "D:\\Drop\\Sub\\");  // the trailing "\" is dropped
    EXPECT_EQ(estado.proyectos,
              (Lineas{"1 --> D:\\Drop\\Sub\\b.vip", "2 --> D:\\Drop\\Sub\\Deep\\c.vip"}));
}

// Three drops that search nothing: each keeps list 3 and proyectoSoltado as they were, yet still
// sets estado.proyecto to the item and runs preparation once.
TEST_F(DescubrimientoTest, DroppedItemsThatAreNotSearched) {
    proyecto("Temas.old\\a.vip");
    dir.crear("Vacia\\Sub\\nada.txt", "x");
    dir.crear("S\\toma.wav", "RIFF");
    for (const char* item : {"D:\\Temas.old", "D:\\S\\toma.wav", "D:\\Vacia"}) {
        SCOPED_TRACE(item);
        // State is reset per item so each drop is judged on its own.
        estado.proyectos = {"viejo"};
        estado.proyectoSoltado.clear();
        preparaciones = 0;
        soltar({item});
        EXPECT_EQ(estado.proyectos, (Lineas{"viejo"}));
        EXPECT_EQ(estado.proyectoSoltado, "");
        EXPECT_EQ(estado.proyecto, item);
        EXPECT_EQ(preparaciones, 1);
    }
}

TEST_F(DescubrimientoTest, DroppedFolderWithUnreadableFolders) {
    proyecto("Drop\\a.vip");
    proyecto("Drop\\X\\x.vip");
    proyecto("Drop\\Y\\y.vip");
    proyecto("Drop\\Z\\z.vip");
    struct Caso {
        std::set<std::string> sinPermiso;
        Lineas esperadas;
    };
    // One unreadable subfolder is skipped; with two, list 3 is not replaced at all.
    const std::vector<Caso> casos = {
        {{"D:\\Drop\\X"},
         {"1 --> D:\\Drop\\a.vip", "2 --> D:\\Drop\\Y\\y.vip", "3 --> D:\\Drop\\Z\\z.vip"}},
        // A second folder that cannot be read ends the search: nothing is listed.
        {{"D:\\Drop\\X", "D:\\Drop\\Y"}, {"viejo"}},
    };
    for (const auto& caso : casos) {
        fs.sinListar = caso.sinPermiso;
        estado.proyectos = {"viejo"};
        BuscarFiles(c, "D:\\Drop");
        EXPECT_EQ(estado.proyectos, caso.esperadas);
    }
}

// The dropped project's folder is appended after the line already there, numbered again from 1, so
// a.vip shows twice. The backup is listed and the MIDI project is not.
TEST_F(DescubrimientoTest, FolderOfADroppedProjectIsAppended) {
    proyecto("S\\a.vip");
    proyecto("S\\b_BAK.vip");
    midi("S\\m.vip");
    estado.proyectos = {"1 --> D:\\S\\a.vip"};
    estado.carpetaProyecto = "D:\\S\\";
    ListarProyectosCarpetaSoltada(c);
    EXPECT_EQ(estado.proyectos,
              (Lineas{"1 --> D:\\S\\a.vip", "1 --> D:\\S\\a.vip", "2 --> D:\\S\\b_BAK.vip"}));
}

// RutaTrasFlecha returns what follows the arrow with spaces skipped, or the whole line when there
// is none. RutaDesdeUnidad starts at the drive letter and returns empty when the line has none.
TEST(RutaDeLineaTest, BothRulesGiveThePath) {
    struct Caso {
        const char* linea;
        const char* trasFlecha;
        const char* desdeUnidad;
    };
    for (const auto& caso : {
             Caso{"3 --> D:\\Sesiones\\Tema.vip", "D:\\Sesiones\\Tema.vip",
                  "D:\\Sesiones\\Tema.vip"},
             Caso{"12 -->    D:\\x.vip", "D:\\x.vip", "D:\\x.vip"},
             Caso{"D:\\a.wav", "D:\\a.wav", "D:\\a.wav"},
             Caso{"1 --> sin unidad", "sin unidad", ""},
         }) {
        SCOPED_TRACE(caso.linea);
        EXPECT_EQ(RutaTrasFlecha(caso.linea), caso.trasFlecha);
        EXPECT_EQ(RutaDesdeUnidad(caso.linea), caso.desdeUnidad);
    }
}

}  // namespace
}  // namespace tarvel
