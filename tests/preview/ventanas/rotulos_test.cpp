// The information window writes its title in the chosen language.

#include "engine/traduccion.h"
#include "tests/preview/ventanas/entorno.h"
#include "tests/support/palabras_piel.h"

namespace tarvel::prueba {
namespace {

class Rotulos : public EntornoPreview {
protected:
    // Spanish is restored after each test, so later tests see their texts in Spanish.
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

TEST_F(Rotulos, TheInformationWindowWritesItsTitleInTheChosenLanguage) {
    for (const auto& [idioma, titulo] :
         {std::pair{Idioma::kEspanol, "Información"}, std::pair{Idioma::kAleman, "Information"}}) {
        ElegirIdioma(idioma);
        // The window is loaded here in the language just chosen.
        EXPECT_EQ(PalabrasDePiel(registro.Ventana<InfoFile>()),
                  QStringList{QString::fromUtf8(titulo)});
        // It is unloaded so the next language builds it anew.
        registro.Descargar<InfoFile>();
    }
}

}  // namespace
}  // namespace tarvel::prueba
