/*
 * Tests CopiarArchivo and CopiarSinReemplazar on a temporary folder that the tests address as
 * drive D:. The fixture starts each test with a backup Back\Toma.wav and an empty folder Ses.
 * Copies go through a wrapper that can inject errors or cut a copy short, and a dialog double
 * records every question and warning. Each test checks the returned result, the bytes left on
 * disk, that no other name remains in the destination folder, and the exact text shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cleanup/core/copia.h"
#include "engine/sistema_archivos_nativo.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/sistema_archivos_con_fallos.h"

namespace tarvel {
namespace {

using prueba::Operacion;

class CopiarArchivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.crear("Back\\Toma.wav", "copia de seguridad");
        dir.crearCarpeta("Ses");
    }
    // Lists the names in one folder, sorted so the comparison does not depend on directory order.
    // Tests use it to prove that a failed or declined copy leaves no extra file beside Toma.wav.
    std::vector<std::string> nombresEn(std::string_view carpeta) {
        std::vector<std::string> nombres;
        for (const auto& e : std::filesystem::directory_iterator(dir.nativo(carpeta))) {
            nombres.push_back(e.path().filename().string());
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    prueba::CarpetaTemporal dir;
    // Members initialise in declaration order: nativo needs dir's map, and fs wraps nativo, so dir
    // must stay declared first.
    SistemaArchivosNativo nativo{dir.mapa()};
    prueba::SistemaArchivosConFallos fs{nativo};
    prueba::DialogosDePrueba dialogos;
};

TEST_F(CopiarArchivoTest, CopiesIntoAFolderUnderTheSameNameOrToAFullPath) {
    // A folder given with or without a trailing backslash means "into it, same name". The remove
    // clears the previous pass's copy so the second pass does not hit the replace question.
    for (const char* destino : {"D:\\Ses\\", "D:\\Ses"}) {
        std::filesystem::remove(dir.nativo("Ses\\Toma.wav"));
        EXPECT_EQ(CopiarArchivo(fs, dialogos, "D:\\Back\\Toma.wav", destino),
                  ResultadoCopia::copiado);
        EXPECT_EQ(dir.contenido("Ses\\Toma.wav"), "copia de seguridad") << destino;
    }
    EXPECT_EQ(CopiarArchivo(fs, dialogos, "D:\\Back\\Toma.wav", "D:\\Ses\\Otra.wav"),
              ResultadoCopia::copiado);
    EXPECT_EQ(dir.contenido("Ses\\Otra.wav"), "copia de seguridad");
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_TRUE(dialogos.avisos.empty());
}

TEST_F(CopiarArchivoTest, AsksBeforeReplacingAndKeepsTheFileOnNo) {
    struct Caso {
        bool respuesta;
        ResultadoCopia resultado;
        std::string queda;
    };
    // Answering no returns conservado and keeps the newer take; answering yes returns copiado and
    // overwrites it with the backup.
    for (const auto& caso : {Caso{false, ResultadoCopia::conservado, "la toma nueva"},
                             Caso{true, ResultadoCopia::copiado, "copia de seguridad"}}) {
        // Rewritten on each pass so the yes case also starts from the newer content.
        dir.crear("Ses\\Toma.wav", "la toma nueva");
        dialogos.respuesta = caso.respuesta;
        dialogos.preguntas.clear();
        EXPECT_EQ(CopiarArchivo(fs, dialogos, "D:\\Back\\Toma.wav", "D:\\Ses\\"), caso.resultado);
        EXPECT_EQ(
            dialogos.preguntas,
            std::vector<std::string>{"El archivo D:\\Ses\\Toma.wav ya existe. \xBFReemplazarlo?"});
        EXPECT_EQ(dir.contenido("Ses\\Toma.wav"), caso.queda);
        EXPECT_EQ(nombresEn("Ses"), std::vector<std::string>{"Toma.wav"});
    }
    EXPECT_TRUE(dialogos.avisos.empty());
}

TEST_F(CopiarArchivoTest, AReplacementThatFailsLeavesTheExistingFileWhole) {
    struct Caso {
        const char* nombre;
        std::function<void(prueba::SistemaArchivosConFallos&)> preparar;
        std::string motivo;
    };
    const Caso casos[] = {
        {"disco lleno",
         [](auto& f) { f.fallar({Operacion::copiar}, "Toma.wav", std::errc::no_space_on_device); },
         "disco lleno"},
        {"copia corta", [](auto& f) { f.copiaCorta("Ses\\Toma.wav"); },
         "la copia no est\xE1 completa"},
        {"no se puede renombrar",
         [](auto& f) { f.fallar({Operacion::renombrar}, "Toma.wav", std::errc::io_error); },
         "error de lectura o escritura"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A fresh wrapper per case keeps one case's injected failure from affecting the next.
        prueba::SistemaArchivosConFallos conFallo{nativo};
        caso.preparar(conFallo);
        dir.crear("Ses\\Toma.wav", "la toma nueva");
        dialogos.avisos.clear();
        EXPECT_EQ(CopiarArchivo(conFallo, dialogos, "D:\\Back\\Toma.wav", "D:\\Ses\\"),
                  ResultadoCopia::fallido);
        // Whether the copy, its completeness check or the final rename fails, the existing file
        // keeps its content and no other name is left, so the replacement never writes over the
        // original in place.
        EXPECT_EQ(dir.contenido("Ses\\Toma.wav"), "la toma nueva");
        EXPECT_EQ(nombresEn("Ses"), std::vector<std::string>{"Toma.wav"});
        EXPECT_EQ(dialogos.avisos,
                  std::vector<std::string>{
                      "No se pudo copiar D:\\Back\\Toma.wav en D:\\Ses\\Toma.wav: " + caso.motivo});
    }
}

TEST_F(CopiarArchivoTest, ReportsWhatItCannotCopy) {
    dir.crearCarpeta("Otra\\Toma.wav");
    struct Caso {
        const char* origen;
        const char* destino;
        std::string aviso;
    };
    const Caso casos[] = {
        {"D:\\Back\\Falta.wav", "D:\\Ses\\",
         "No se pudo copiar D:\\Back\\Falta.wav en D:\\Ses\\Falta.wav: no existe el archivo"},
        {"D:\\Back\\Toma.wav", "D:\\Borrada\\",
         "No se pudo copiar D:\\Back\\Toma.wav en D:\\Borrada\\Toma.wav: no existe la carpeta "
         "D:\\Borrada\\"},
        {"D:\\Back\\Toma.wav", "D:\\Otra\\",
         "No se pudo copiar D:\\Back\\Toma.wav en D:\\Otra\\Toma.wav: hay una carpeta con ese "
         "nombre"},
    };
    for (const auto& caso : casos) {
        dialogos.avisos.clear();
        // Each failure gives exactly one warning naming both full paths and a reason, and asks
        // nothing.
        EXPECT_EQ(CopiarArchivo(fs, dialogos, caso.origen, caso.destino), ResultadoCopia::fallido);
        EXPECT_EQ(dialogos.avisos, std::vector<std::string>{caso.aviso});
    }
    EXPECT_TRUE(dialogos.preguntas.empty());
}

TEST_F(CopiarArchivoTest, ACopyThatStopsHalfWayNeverPassesForACopy) {
    // The copy to Ses\Toma.wav stops short; the call must report it, and the partial file must be
    // gone afterwards.
    fs.copiaCorta("Ses\\Toma.wav");
    const auto copia = CopiarSinReemplazar(fs, "D:\\Back\\Toma.wav", "D:\\Ses\\Toma.wav");
    EXPECT_FALSE(copia.hecha);
    EXPECT_EQ(copia.motivo, "la copia no est\xE1 completa");
    EXPECT_FALSE(dir.existe("Ses\\Toma.wav"));

    dir.crear("Ses\\Toma.wav", "otra");
    // Runs on nativo so the short-copy rule set on fs does not apply; an existing target is
    // refused and left untouched.
    const auto repetida = CopiarSinReemplazar(nativo, "D:\\Back\\Toma.wav", "D:\\Ses\\Toma.wav");
    EXPECT_FALSE(repetida.hecha);
    EXPECT_EQ(repetida.motivo, "ya existe un archivo con ese nombre");
    EXPECT_EQ(dir.contenido("Ses\\Toma.wav"), "otra");
}

}  // namespace
}  // namespace tarvel
