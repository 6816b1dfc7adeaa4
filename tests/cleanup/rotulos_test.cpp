// The cleanup windows and the main window write their skins' words in the chosen language.

#include "engine/traduccion.h"
#include "tests/cleanup/limpieza_prueba.h"
#include "tests/support/palabras_piel.h"

namespace tarvel::prueba {
namespace {

// Gives the cleanup fixture a TearDown that puts the language back, so the tests that follow start
// with Spanish texts, as the other windows' tests expect.
class Rotulos : public LimpiezaPrueba {
protected:
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

TEST_F(Rotulos, EachWindowWritesItsSkinsWordsInTheChosenLanguage) {
    // German is chosen before any window in the table is fetched, so each window's skin words are
    // compared in German.
    ElegirIdioma(Idioma::kAleman);
    const struct {
        QWidget* ventana;
        QStringList palabras;
    } casos[] = {
        {&form(), {QStringLiteral("Projektbereinigung · Samplitude / Sequoia")}},
        {&registro.Ventana<BacUp>(), {QStringLiteral("Sicherungsoptionen")}},
        {&registro.Ventana<ParaBorrar>(), {QStringLiteral("Zu löschende Dateien")}},
        {&registro.Ventana<Carpeta>(),
         {QStringLiteral("Speicherort der Sicherung"), QStringLiteral("Laufwerk"),
          QStringLiteral("Sicherungsordner")}},
        {&registro.Ventana<Perdidos>(), {QStringLiteral("Fehlende Dateien")}},
        {&registro.Ventana<Recuperar>(), {QStringLiteral("Wiederherstellen")}},
    };
    // The class name goes into the failure message, so a mismatch says which of the six windows
    // wrote the wrong words.
    for (const auto& c : casos) {
        EXPECT_EQ(PalabrasDePiel(*c.ventana), c.palabras) << c.ventana->metaObject()->className();
    }
}

}  // namespace
}  // namespace tarvel::prueba
