// The main window's satellites write their skins' words in the chosen language.

#include "engine/traduccion.h"
#include "mainwin/acerca.h"
#include "mainwin/unidades_indice.h"
#include "mainwin/usados_por_otros.h"
#include "tests/mainwin/ventana_prueba.h"
#include "tests/support/palabras_piel.h"

namespace tarvel::prueba {
namespace {

// Loads the main window with English chosen, then checks that the Acerca, UnidadesIndice and
// UsadosPorOtros windows from its registry show exactly the expected skin words.
class Rotulos : public VentanaPrueba {
protected:
    // Puts Spanish back after each test, so English does not carry into the next one.
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

TEST_F(Rotulos, EachWindowWritesItsSkinsWordsInTheChosenLanguage) {
    ElegirIdioma(Idioma::kIngles);
    form();
    const struct {
        QWidget* ventana;
        QStringList palabras;
    } casos[] = {
        {&registro.Ventana<Acerca>(), {QStringLiteral("CLEANUP")}},
        {&registro.Ventana<UnidadesIndice>(),
         {QStringLiteral("Index drives"), QStringLiteral("Drives")}},
        {&registro.Ventana<UsadosPorOtros>(), {QStringLiteral("Used by other projects")}},
    };
    for (const auto& c : casos) {
        // The class name tells which window failed, since every case shares this check.
        EXPECT_EQ(PalabrasDePiel(*c.ventana), c.palabras) << c.ventana->metaObject()->className();
    }
}

}  // namespace
}  // namespace tarvel::prueba
