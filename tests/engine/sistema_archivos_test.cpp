/*
 * Tests the native file system, which takes DOS-style drive paths, turns them into native paths
 * through MapaUnidades, and then lists, looks up, reads, writes, copies and identifies files. It
 * also tests the Windows-1252 text conversion and the wildcard matching. The fixture maps a
 * temporary folder as drive D. Files are made with dir's native helpers and checked through fs, or
 * made through fs and read back through dir. Calls that change files return a value that is false
 * on success, and queries return optionals that are empty when the path is absent.
 */
#include <gtest/gtest.h>

#include "engine/sistema_archivos_nativo.h"
#include "engine/texto.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;

class SistemaArchivosTest : public ::testing::Test {
protected:
    CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
};

TEST(TextoTest, Cp1252RoundTripsThroughUtf8) {
    std::string todos;
    // Every byte from 1 to 255 must come back unchanged after passing through UTF-8, so each
    // code-page byte has a UTF-8 form that maps back to it.
    for (int b = 1; b < 256; ++b) todos += char(b);
    EXPECT_EQ(utf8ACp1252(cp1252AUtf8(todos)), todos);
    EXPECT_EQ(cp1252AUtf8("\x80"), "\xE2\x82\xAC");        // the euro sign
    EXPECT_EQ(utf8ACp1252("\xE3\x81\x82"), std::nullopt);  // Japanese: not in the code page
    EXPECT_EQ(utf8ACp1252("\xFF\xFE"), std::nullopt);      // not UTF-8 at all
}

TEST(MapaUnidadesTest, MapsLettersWithoutCaseAndBack) {
    MapaUnidades m;
    // The letter is given in lower case, but the lookups below use upper case.
    m.asignar('d', "/srv/audio");
    EXPECT_EQ(m.aNativo("D:\\Sesiones\\Toma.wav"), "/srv/audio/Sesiones/Toma.wav");
    EXPECT_EQ(m.aNativo("d:\\"), "/srv/audio");
    EXPECT_EQ(m.aNativo("E:\\x.wav"), std::nullopt);
    // A .. that would climb above the drive's root gives no path at all.
    EXPECT_EQ(m.aNativo("D:\\..\\etc\\passwd"), std::nullopt);
    EXPECT_EQ(m.aNativo("Sesiones\\Toma.wav"), std::nullopt);
    EXPECT_EQ(m.aDos("/srv/audio/Sesiones/Toma.wav"), "D:\\Sesiones\\Toma.wav");
    EXPECT_EQ(m.aDos("/srv/other"), std::nullopt);
    m.asignar('E', "/srv/audio/Sesiones");  // the longest root wins
    // Both roots contain the file. E's root is longer, so E replaces D in the answer.
    EXPECT_EQ(m.aDos("/srv/audio/Sesiones/Toma.wav"), "E:\\Toma.wav");
}

TEST_F(SistemaArchivosTest, ListsSortedWithoutCaseAndSkipsLinksToFolders) {
    dir.crear("A\\b.wav", "12");
    dir.crear("A\\C.wav");
    dir.crear("A\\a.WAV");
    dir.crear("A\\.oculto.wav");
    dir.crearCarpeta("A\\Sub");
    std::error_code sinEnlace;  // Windows makes links only for those with the right to
    // If the link cannot be made, the error is held in sinEnlace and the test still checks the
    // rest of the listing.
    std::filesystem::create_directory_symlink(dir.raiz(), dir.nativo("A\\Bucle"), sinEnlace);
    const auto entradas = fs.listar("D:\\A\\");
    ASSERT_TRUE(entradas);
    std::vector<std::string> nombres;
    for (const auto& e : *entradas) nombres.push_back(e.nombre);
    // The order ignores letter case (a.WAV, b.wav, C.wav), and the Bucle link never shows up.
    EXPECT_EQ(nombres, (std::vector<std::string>{".oculto.wav", "a.WAV", "b.wav", "C.wav", "Sub"}));
    EXPECT_TRUE((*entradas)[0].oculto);
    // The size is asked of the file itself, since the listing may have left it out.
    EXPECT_EQ(fs.longitud("D:\\A\\b.wav"), 2u);  // a listing may leave a plain file's size out
    EXPECT_TRUE((*entradas)[4].carpeta);
    EXPECT_FALSE(fs.listar("D:\\NoExiste"));
}

TEST_F(SistemaArchivosTest, FindsNamesInAnotherLetterCase) {
    dir.crear("Sesiones\\Toma.wav", "abc");
    EXPECT_TRUE(fs.existeArchivo("D:\\SESIONES\\toma.WAV"));
    EXPECT_EQ(fs.leerTodo("d:\\sesiones\\TOMA.wav"), "abc");
    EXPECT_FALSE(fs.existeArchivo("D:\\Sesiones\\Otra.wav"));
}

TEST_F(SistemaArchivosTest, LookupByPatternSeesOnlyPlainVisibleFiles) {
    dir.crear("P\\Tema.vip");
    dir.crear("P\\Otro.VIP");
    dir.crear("P\\.Oculto.vip");
    dir.crearCarpeta("P\\Carpeta.vip");
    std::vector<std::string> nombres;
    // The pattern skips the hidden .Oculto.vip and the folder Carpeta.vip. Passing true lets all
    // four entries through.
    for (const auto& e : fs.buscar("D:\\P\\*.vip")) nombres.push_back(e.nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{"Otro.VIP", "Tema.vip"}));
    EXPECT_EQ(fs.buscar("D:\\P\\*", true).size(), 4u);
    // A name with no wildcard matches in any letter case, and the result carries the name as it is
    // stored.
    EXPECT_EQ(fs.buscar("D:\\P\\tema.VIP").at(0).nombre, "Tema.vip");
}

// The reader asks for exactly the size a listing gave, other readers for a window of a file
// or for more than it holds: each gets the bytes that are there, a folder or a missing file
// nothing at all.
TEST_F(SistemaArchivosTest, ReadsTheBytesThereAndNothingOfAFolderOrAMissingFile) {
    dir.crear("P\\Toma.wav", "0123456789");
    dir.crear("P\\Vacio.wav");
    dir.crearCarpeta("P\\Sub");
    struct Caso {
        const char* ruta;
        std::uint64_t desde;
        std::size_t maximo;
        std::optional<std::string> esperado;
    };
    // An offset at or past the end gives an empty string. A maximum of 2^40 still returns only the
    // ten bytes there. A folder or a missing file gives no value.
    const Caso casos[] = {
        {"D:\\P\\Toma.wav", 0, 10, "0123456789"},
        {"D:\\P\\Toma.wav", 0, 4, "0123"},
        {"D:\\P\\Toma.wav", 7, 100, "789"},
        {"D:\\P\\Toma.wav", 10, 5, ""},
        {"D:\\P\\Toma.wav", 50, 5, ""},
        {"D:\\P\\Toma.wav", 0, std::size_t{1} << 40, "0123456789"},  // never allocated
        {"d:\\p\\TOMA.WAV", 3, 2, "34"},
        {"D:\\P\\Vacio.wav", 0, 10, ""},
        {"D:\\P\\Sub", 0, 10, std::nullopt},
        {"D:\\P\\Falta.wav", 0, 10, std::nullopt},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.ruta) + " desde " + std::to_string(caso.desde));
        EXPECT_EQ(fs.leer(caso.ruta, caso.desde, caso.maximo), caso.esperado);
        const auto compartido = fs.leerCompartido(caso.ruta, caso.desde, caso.maximo);
        // leerCompartido returns something that can be dereferenced, so it is unwrapped before
        // being compared with the same expected value as leer.
        EXPECT_EQ(compartido ? std::optional(*compartido) : std::nullopt, caso.esperado);
    }
}

// A listing may leave a folder's details out; the walk that skips read-only folders asks the
// lookup, which always gives them.
TEST_F(SistemaArchivosTest, LookupWithFoldersGivesTheirDetails) {
    dir.crearCarpeta("P\\Sub");
    dir.crear("P\\Toma.wav");
    const auto hallados = fs.buscar("D:\\P\\*", true);
    ASSERT_EQ(hallados.size(), 2u);
    // Sub sorts before Toma.wav, so index 0 is the folder. A non-zero modificado shows its details
    // were filled in.
    EXPECT_TRUE(hallados[0].carpeta);
    EXPECT_TRUE(hallados[0].detalles);
    EXPECT_EQ(hallados[0].nombre, "Sub");
    EXPECT_NE(hallados[0].modificado, 0);
}

TEST(CoincideTest, WildcardsIgnoreLetterCase) {
    EXPECT_TRUE(coincide("Take.WAV", "*.wav"));
    // * matches any run of characters, dots included, and ? matches exactly one character, so "a"
    // does not match "a?".
    EXPECT_TRUE(coincide("a.b.vip", "*.vip"));
    EXPECT_FALSE(coincide("x.vipx", "*.vip"));
    EXPECT_TRUE(coincide("x", "*"));
    EXPECT_TRUE(coincide("ab", "a?"));
    EXPECT_FALSE(coincide("a", "a?"));
}

TEST_F(SistemaArchivosTest, CopyRefusesToReplaceAndKeepsBytes) {
    dir.crear("a.wav", "original");
    dir.crear("B\\a.wav", "ya estaba");
    // Copying onto an existing file gives file_exists and leaves the target's bytes alone. A
    // missing source gives an error and creates no file.
    EXPECT_EQ(fs.copiar("D:\\a.wav", "D:\\B\\a.wav"), std::errc::file_exists);
    EXPECT_EQ(dir.contenido("B\\a.wav"), "ya estaba");
    EXPECT_FALSE(fs.copiar("D:\\a.wav", "D:\\B\\c.wav"));
    EXPECT_EQ(dir.contenido("B\\c.wav"), "original");
    EXPECT_TRUE(fs.copiar("D:\\no.wav", "D:\\B\\d.wav"));
    EXPECT_FALSE(dir.existe("B\\d.wav"));
}

TEST_F(SistemaArchivosTest, FoldersWritesAndDeletes) {
    EXPECT_FALSE(fs.crearCarpeta("D:\\Back"));
    // The trailing separator names the folder already made. A missing parent gives an error, so
    // folders are not made along the path.
    EXPECT_EQ(fs.crearCarpeta("D:\\Back\\"), std::errc::file_exists);
    EXPECT_TRUE(fs.crearCarpeta("D:\\Falta\\Back"));
    // anadir creates the file on its first call and appends on the second, while escribir replaces
    // the whole content.
    EXPECT_FALSE(fs.anadir("D:\\Back\\log", "uno\r\n"));
    EXPECT_FALSE(fs.anadir("D:\\Back\\log", "dos\r\n"));
    EXPECT_EQ(dir.contenido("Back\\log"), "uno\r\ndos\r\n");
    EXPECT_FALSE(fs.escribir("D:\\Back\\log", "nuevo"));
    EXPECT_EQ(dir.contenido("Back\\log"), "nuevo");
    EXPECT_FALSE(fs.borrar("D:\\Back\\log"));
    EXPECT_FALSE(dir.existe("Back\\log"));
    EXPECT_TRUE(fs.borrar("D:\\Back"));  // folders are never deleted as files
}

TEST_F(SistemaArchivosTest, IdentityTellsOneFileUnderTwoNamesFromTwoFiles) {
    dir.crear("P\\Toma.wav", "toma");
    dir.crear("P\\Copia.wav", "toma");
    dir.crear("P\\Tema.vip", "proyecto");  // a listing examines a project's file itself
    std::filesystem::create_hard_link(dir.nativo("P\\Toma.wav"), dir.nativo("P\\Otro nombre.wav"));
    const auto toma = fs.examinar("D:\\P\\toma.WAV");
    const auto enlace = fs.examinar("D:\\P\\Otro nombre.wav");
    const auto copia = fs.examinar("D:\\P\\Copia.wav");
    ASSERT_TRUE(toma && enlace && copia);
    EXPECT_NE(toma->indice, 0u);
    // The identity is the (volumen, indice) pair. A hard link shares it, even when looked up in
    // another letter case, while a copy with equal bytes does not.
    EXPECT_EQ(std::pair(toma->volumen, toma->indice), std::pair(enlace->volumen, enlace->indice));
    EXPECT_NE(std::pair(toma->volumen, toma->indice), std::pair(copia->volumen, copia->indice));
    // A listing names the same identities as a lookup of each name.
    const auto entradas = fs.listar("D:\\P");
    ASSERT_TRUE(entradas);
    for (const auto& e : *entradas) {
        const auto una = fs.examinar("D:\\P\\" + e.nombre);
        ASSERT_TRUE(una) << e.nombre;
        EXPECT_EQ(std::pair(e.volumen, e.indice), std::pair(una->volumen, una->indice)) << e.nombre;
    }
}

// Windows' old limit of 260 characters for a whole path: every call reaches past it.
TEST_F(SistemaArchivosTest, PathsLongerThanTheOldWindowsLimitWork) {
    std::string ruta = "D:";
    // Each step adds one segment and creates it while its parent exists. The loop ends once the
    // path has at least 400 characters, well past 260.
    while (ruta.size() < 400) {
        ruta += "\\Carpeta con un nombre largo de veras " + std::to_string(ruta.size());
        ASSERT_FALSE(fs.crearCarpeta(ruta)) << ruta.size();
    }
    const std::string toma = ruta + "\\Toma \xE1rbol.wav";
    EXPECT_FALSE(fs.escribir(toma, "datos"));
    EXPECT_FALSE(fs.anadir(toma, " y m\xE1s"));
    EXPECT_EQ(fs.leerTodo(toma), "datos y m\xE1s");
    EXPECT_EQ(fs.buscar(ruta + "\\*.wav").size(), 1u);
    EXPECT_FALSE(fs.copiar(toma, ruta + "\\Copia.wav"));
    EXPECT_FALSE(fs.renombrar(ruta + "\\Copia.wav", ruta + "\\Nueva.wav"));
    EXPECT_EQ(fs.leerTodo(ruta + "\\Nueva.wav"), "datos y m\xE1s");
    EXPECT_FALSE(fs.borrar(toma));
    EXPECT_FALSE(fs.existeArchivo(toma));
}

#ifdef _WIN32
TEST(MapaUnidadesTest, OnWindowsEveryDriveIsItsOwnRoot) {
    // delSistema maps the machine's real drives. The root for C can be asked for with a lower-case
    // letter and is C:\.
    const auto mapa = MapaUnidades::delSistema();
    ASSERT_TRUE(mapa.raiz('C'));
    EXPECT_EQ(mapa.raiz('c')->native(), L"C:\\");
    EXPECT_EQ(mapa.tipo('C'), TipoUnidad::fija);
    SistemaArchivosNativo sistema{mapa};
    EXPECT_TRUE(sistema.esCarpeta("C:\\"));
    EXPECT_TRUE(sistema.esCarpeta("C:\\WINDOWS"));
}
#endif

}  // namespace
}  // namespace tarvel
