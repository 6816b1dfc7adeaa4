/*
 * Tests SistemaArchivosCacheado, a cache placed over another file system. Here that file system is
 * a double whose listados, lecturas and examenes counters show how many calls reach it. The
 * fixture builds one temporary tree that is seen as drive D, and it makes D:\Cerrada refuse to be
 * listed. The tests first check that the cache gives the same answers as the base. They then count
 * the calls that reach the base, to show that listings, reads and questions about a missing folder
 * are repeated from memory, and that a write drops what was held.
 */
#include "engine/sistema_archivos_cacheado.h"

#include <gtest/gtest.h>

#include "tests/support/carpeta_temporal.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::SistemaArchivosConFallos;

class CacheadoTest : public ::testing::Test {
protected:
    CacheadoTest() {
        dir.crear("S\\Toma.wav", "1234");
        dir.crear("S\\Canci\xF3n.wav");
        dir.crear("S\\.oculto.wav");
        dir.crear("S\\Sub\\x.h2");
        dir.crear("Cerrada\\y.wav");
        // Cerrada exists and its files can be reached, but it cannot be listed, so the cache has
        // to ask about each of its files one at a time.
        base.sinListar = {"D:\\Cerrada"};
    }
    CarpetaTemporal dir;
    SistemaArchivosConFallos base{dir.mapa()};
    SistemaArchivosCacheado fs{base};
};

TEST_F(CacheadoTest, AnswersWhatTheFileSystemAnswers) {
    // The paths mix letter case, a trailing separator, doubled separators, .., an unmapped drive,
    // the root and text with no drive, so each spelling the cache might store under a different
    // key is compared with the base.
    const char* rutas[] = {
        "D:\\S\\Toma.wav",
        "D:\\S\\TOMA.WAV",
        "D:\\s\\toma.wav",
        "D:\\S\\CANCI\xD3N.wav",
        "D:\\S\\Otra.wav",
        "D:\\S\\.oculto.wav",
        "D:\\S\\Sub",
        "D:\\S\\Sub\\",
        "D:\\S\\Sub\\x.h2",
        "D:\\Nada\\Toma.wav",
        "D:\\S\\..\\S\\Toma.wav",
        "Q:\\S\\Toma.wav",
        "D:\\",
        "D:\\Cerrada\\y.wav",
        "D:\\S\\\\Toma.wav",
        "sin unidad",
    };
    for (const char* ruta : rutas) {
        SCOPED_TRACE(ruta);
        const auto esperada = base.examinar(ruta);
        const auto hallada = fs.examinar(ruta);
        ASSERT_EQ(hallada.has_value(), esperada.has_value());
        if (!esperada) continue;
        EXPECT_EQ(hallada->nombre, esperada->nombre);
        EXPECT_EQ(hallada->carpeta, esperada->carpeta);
        EXPECT_EQ(hallada->oculto, esperada->oculto);
        EXPECT_EQ(hallada->volumen, esperada->volumen);
        EXPECT_EQ(hallada->indice, esperada->indice);
        // The size is compared only when the cached entry says it has details, since a listing may
        // leave a size out.
        if (hallada->detalles) {
            EXPECT_EQ(hallada->tamano, esperada->tamano);
        }
        EXPECT_EQ(fs.longitud(ruta), base.longitud(ruta));
        EXPECT_EQ(fs.existeArchivo(ruta), base.existeArchivo(ruta));
    }
}

TEST_F(CacheadoTest, ListsEachFolderAndReadsEachFileOnce) {
    for (int i = 0; i < 3; ++i) {
        // The folder is given with and without a trailing separator, yet only one listing reaches
        // the base, so both spellings share one entry.
        ASSERT_TRUE(fs.listar("D:\\S\\"));
        EXPECT_TRUE(fs.listar("D:\\S"));
        EXPECT_TRUE(fs.existeArchivo("D:\\S\\Toma.wav"));
        EXPECT_FALSE(fs.existeArchivo("D:\\S\\Perdida.wav"));
        EXPECT_EQ(fs.leerTodo("D:\\S\\Toma.wav"), "1234");
        // The window of bytes 1 and 2 is cut from the content already read, so lecturas stays at
        // 1.
        EXPECT_EQ(fs.leer("D:\\S\\Toma.wav", 1, 2), "23");
    }
    EXPECT_EQ(base.listados, 1);
    EXPECT_EQ(base.lecturas, 1);
    // A listing that leaves a plain file's size out sends that one question to the file, once.
    EXPECT_LE(base.examenes, 1);
    // An offset past the four stored bytes gives an empty string, not an empty optional.
    EXPECT_EQ(fs.leer("D:\\S\\Toma.wav", 9, 2), "");
}

// Projects often name many takes of a folder that is gone: the folder is asked about once,
// not each take. A folder that exists but cannot be listed still answers for each file.
TEST_F(CacheadoTest, FilesOfAMissingFolderCostOneQuestion) {
    for (const char* ruta :
         {"D:\\Nada\\a.wav", "D:\\Nada\\b.wav", "D:\\Nada\\c.wav", "D:\\Nada\\Sub\\d.wav"}) {
        EXPECT_FALSE(fs.examinar(ruta)) << ruta;
    }
    // One question covers all four files, including the one in a subfolder, so the answer for a
    // missing folder also covers everything below it.
    EXPECT_EQ(base.examenes, 1);
    EXPECT_TRUE(fs.existeArchivo("D:\\Cerrada\\y.wav"));
    EXPECT_FALSE(fs.existeArchivo("D:\\Cerrada\\z.wav"));
}

TEST_F(CacheadoTest, WritingForgetsWhatWasSeen) {
    EXPECT_TRUE(fs.existeArchivo("D:\\S\\Toma.wav"));
    EXPECT_EQ(fs.leerTodo("D:\\S\\Toma.wav"), "1234");
    // borrar and escribir return a value that is false on success, and each one drops the cached
    // view, so the next question and the next read reach the base.
    ASSERT_FALSE(fs.borrar("D:\\S\\Toma.wav"));
    EXPECT_FALSE(fs.existeArchivo("D:\\S\\Toma.wav"));
    ASSERT_FALSE(fs.escribir("D:\\S\\Toma.wav", "56"));
    EXPECT_EQ(fs.leerTodo("D:\\S\\Toma.wav"), "56");
}

TEST_F(CacheadoTest, KeepsNoMoreContentThanItsLimit) {
    // A limit of 3 bytes is below the 4-byte content, so nothing is kept and both reads reach the
    // base.
    SistemaArchivosCacheado pequeno(base, 3);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pequeno.leerTodo("D:\\S\\Toma.wav"), "1234");
    EXPECT_EQ(base.lecturas, 2);
}

}  // namespace
}  // namespace tarvel
