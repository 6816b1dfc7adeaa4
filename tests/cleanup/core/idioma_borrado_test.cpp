// The deletion log is the same whatever the language: a log written in one is read back by the
// recovery in another, while the run's own messages speak the language chosen.

#include <gtest/gtest.h>

#include "cleanup/core/borrado.h"
#include "cleanup/core/recuperacion.h"
#include "engine/sistema_archivos_nativo.h"
#include "engine/traduccion.h"
#include "tests/cleanup/core/dobles.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

constexpr FechaHora kMomento{3, 11, 2009, 21, 7, 45};

// One backup run over the same review, a side file among the inventory, in a fresh folder.
struct Corrida {
    explicit Corrida(Idioma idioma) {
        ElegirIdioma(idioma);
        for (const char* rel : {"Sesiones\\Toma1.wav", "Sesiones\\Canci\xF3n.wav",
                                "Sesiones\\Guardar.wav", "Sesiones\\Sub\\Bajo.flac"}) {
            dir.crear(rel, std::string("audio de ") + rel);
            estado.revision.lineas.push_back(std::string("D:\\") + rel);
        }
        estado.revision.marcas = {true, true, false, true};
        dir.crear("Sesiones\\Toma1.h2", "picos");
        estado.inventario = {"D:\\Sesiones\\Toma1.h2"};
        estado.carpetaProyecto = "D:\\Sesiones\\";
        opciones.borrarMarcados = opciones.copia = opciones.borrarAsociados = true;
        resultado = prueba::Correr(contexto, estado, opciones, ruta);
    }

    std::string log() const { return dir.contenido("Back\\Archivos_Borrados.log"); }

    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
    Analisis estado;
    prueba::VentanasDePrueba ventanas;
    OpcionesBorrado opciones;
    std::string ruta;
    ContextoBorrado contexto{fs, ventanas, [] { return kMomento; }};
    ResultadoBorrado resultado;
};

class IdiomaBorradoTest : public ::testing::Test {
protected:
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

TEST_F(IdiomaBorradoTest, TheLogIsTheSameInEveryLanguageAndReadsBackInAnother) {
    const Lista borrados = {"D:\\Sesiones\\Toma1.wav", "D:\\Sesiones\\Canci\xF3n.wav",
                            "D:\\Sesiones\\Sub\\Bajo.flac", "D:\\Sesiones\\Toma1.h2"};
    std::string logEspanol;
    {
        const Corrida es(Idioma::kEspanol);
        ASSERT_TRUE(es.resultado.conservados.empty());
        EXPECT_EQ(es.resultado.borrados, borrados);
        EXPECT_EQ(es.ventanas.resultado, " >> Se han efectuado todas las operaciones << ");
        EXPECT_EQ(es.ventanas.rotulo, "Se han borrado: 1 archivos asociados");
        logEspanol = es.log();
    }
    ASSERT_TRUE(logEspanol.starts_with(CabeceraLog(kMomento))) << logEspanol;

    const Corrida de(Idioma::kAleman);
    ASSERT_TRUE(de.resultado.conservados.empty());
    EXPECT_EQ(de.resultado.borrados, borrados);
    EXPECT_EQ(de.log(), logEspanol);
    // The run's own messages are German, between the same marks.
    EXPECT_EQ(de.ventanas.resultado, " >> Alle Vorg\xE4nge wurden ausgef\xFChrt << ");
    EXPECT_EQ(de.ventanas.rotulo, "Gel\xF6scht: 1 Begleitdateien");

    // Read in English, every path comes back and the header is taken for one, not for a
    // line that names no file; the caption keeps the log's own header.
    ElegirIdioma(Idioma::kIngles);
    SistemaArchivosNativo fs(de.dir.mapa());
    const LecturaLog lectura = LeerLogBorrados(fs, "D:\\Back\\Archivos_Borrados.log", "antes");
    EXPECT_EQ(lectura.resultado, LecturaLog::Resultado::listado);
    EXPECT_EQ(lectura.archivos, borrados);
    EXPECT_TRUE(lectura.ilegibles.empty());
    EXPECT_EQ(lectura.rotulo, "4 files: Archivos borrados  03/11/2009 a las 21:07:45");
}

}  // namespace
}  // namespace tarvel
