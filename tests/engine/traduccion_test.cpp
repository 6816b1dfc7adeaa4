// The language choice and the catalogue reader, without Qt: tarvel-scan speaks through them.

#include "engine/traduccion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/catalogo_qm.h"

namespace tarvel {
namespace {

// The language is read from the code's leading letters, in any case, before _, . or @. A
// three-letter code such as deu, as well as C and POSIX, gives no language.
TEST(IdiomaTest, CodesAndLocaleNames) {
    const struct {
        const char* codigo;
        std::optional<Idioma> idioma;
    } casos[] = {
        {"es", Idioma::kEspanol},   {"en", Idioma::kIngles},
        {"de", Idioma::kAleman},    {"de_AT.UTF-8", Idioma::kAleman},
        {"en_GB", Idioma::kIngles}, {"es_ES@euro", Idioma::kEspanol},
        {"DE", Idioma::kAleman},    {"fr_FR.UTF-8", std::nullopt},
        {"C", std::nullopt},        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},    {"", std::nullopt},
        {"deu", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(IdiomaDeCodigo(c.codigo), c.idioma) << c.codigo;
}

// The variables as a test sets them; each case is a whole environment.
std::map<std::string, std::string> gEntorno;
// Returns nullptr for an unset variable, as getenv does. The pointer points into gEntorno and
// stays valid only until the next case replaces the map.
const char* leer(const char* variable) {
    const auto v = gEntorno.find(variable);
    return v == gEntorno.end() ? nullptr : v->second.c_str();
}

// The cases show the order LC_ALL, then LC_MESSAGES, then LANG, with LANGUAGE read only outside
// the C locale.
TEST(IdiomaTest, TheLocaleDecidesAsGettextReadsIt) {
    const struct {
        std::map<std::string, std::string> entorno;
        Idioma idioma;
    } casos[] = {
        {{}, Idioma::kEspanol},
        {{{"LANG", "de_DE.UTF-8"}}, Idioma::kAleman},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Idioma::kIngles},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, Idioma::kEspanol},
        // LANGUAGE's list: the first language the program speaks wins.
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "fr:de:en"}}, Idioma::kAleman},
        // A language the program does not speak: Spanish, the source.
        {{{"LANG", "fr_FR.UTF-8"}}, Idioma::kEspanol},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr"}}, Idioma::kEspanol},
        // In the C locale gettext passes LANGUAGE over.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, Idioma::kEspanol},
        {{{"LANGUAGE", "de"}}, Idioma::kEspanol},
        // An empty variable is one not set.
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Idioma::kIngles},
    };
    for (const auto& c : casos) {
        // Each case replaces the whole map, so no variable carries over from the case before it.
        gEntorno = c.entorno;
        EXPECT_EQ(IdiomaDelEntorno(leer), c.idioma) << testing::PrintToString(c.entorno);
    }
}

TEST(RellenarTest, PutsEachValueInItsPlaceInAnyOrder) {
    EXPECT_EQ(Rellenar("Encontrados %1 proyectos en:", {"12"}), "Encontrados 12 proyectos en:");
    // %1 and %2 name the first and second values, wherever they stand in the text.
    EXPECT_EQ(Rellenar("%2 in %1", {"D:\\A", "3"}), "3 in D:\\A");
    // A value is never read again for % signs of its own.
    EXPECT_EQ(Rellenar("%1 y %2", {"50%1", "b"}), "50%1 y b");
    // A % that names no value stays as it is.
    EXPECT_EQ(Rellenar("100% %3 %", {"a"}), "100% %3 %");
}

TEST(TraducirTest, SpanishIsTheSourceAndNeedsNoCatalogue) {
    // The chosen language is global state that Traducir and IdiomaElegido read. In Spanish, the
    // text comes back unchanged.
    ElegirIdioma(Idioma::kEspanol);
    EXPECT_EQ(Traducir("Flujos", "Buscando archivos no utilizados "),
              "Buscando archivos no utilizados ");
    EXPECT_EQ(IdiomaElegido(), Idioma::kEspanol);
}

std::vector<unsigned char> bytes(std::initializer_list<int> b) {
    return {b.begin(), b.end()};
}

TEST(CatalogoQmTest, WhatIsNotACatalogueReadsAsNone) {
    EXPECT_TRUE(LeerCatalogoQm({}).empty());
    const auto basura = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    // Both empty input and seventeen bytes of junk give an empty catalogue rather than a failure.
    EXPECT_TRUE(LeerCatalogoQm(basura).empty());
}

// The magic number, a messages block and the messages as lrelease lays them out.
std::vector<unsigned char> catalogo(const std::vector<std::vector<unsigned char>>& mensajes) {
    std::vector<unsigned char> m;
    for (const auto& x : mensajes) m.insert(m.end(), x.begin(), x.end());
    // The sixteen fixed bytes open every catalogue this helper builds. They are followed by one
    // more byte, then a 4-byte length of the message bytes, high byte first.
    std::vector<unsigned char> q = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    q.push_back(0x69);
    const auto n = m.size();
    q.insert(q.end(), {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                       static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)});
    q.insert(q.end(), m.begin(), m.end());
    return q;
}

void campo(std::vector<unsigned char>& m, unsigned char etiqueta,
           const std::vector<unsigned char>& b) {
    m.push_back(etiqueta);
    const auto n = b.size();
    m.insert(m.end(), {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                       static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)});
    m.insert(m.end(), b.begin(), b.end());
}

std::vector<unsigned char> utf16(std::u16string_view s) {
    // Each 16-bit unit is written high byte first.
    std::vector<unsigned char> b;
    for (char16_t c : s)
        b.insert(b.end(), {static_cast<unsigned char>(c >> 8), static_cast<unsigned char>(c)});
    return b;
}

std::vector<unsigned char> mensaje(std::u16string_view traduccion, std::string_view fuente,
                                   std::string_view contexto) {
    std::vector<unsigned char> m;
    // The translation is stored as UTF-16, the source and the context as raw bytes, and the
    // message ends with the byte 1.
    campo(m, 3, utf16(traduccion));
    campo(m, 6, {fuente.begin(), fuente.end()});
    campo(m, 7, {contexto.begin(), contexto.end()});
    m.push_back(1);
    return m;
}

TEST(CatalogoQmTest, ReadsTranslationsIntoWindows1252AndLeavesOutWhatItCannotStore) {
    // Only the first message survives. Its UTF-8 euro sign becomes byte 0x80 in both the key and
    // the translation. The arrow has no Windows-1252 form, so the second message is dropped, and
    // the third, with an empty translation, is dropped too.
    const auto q = catalogo({
        mensaje(u"L\u00f6schen \u20ac", "Borrar \xe2\x82\xac", "Form1"),  // UTF-8 source
        mensaje(u"nach \u2192 hier", "a", "Form1"),  // an arrow Windows-1252 has not
        mensaje(u"", "b", "Form1"),
    });
    const CatalogoQm c = LeerCatalogoQm(q);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c.at(ClaveCatalogo("Form1", "Borrar \x80")), "L\xF6schen \x80");
}

TEST(CatalogoQmTest, ACutCatalogueGivesWhatCameBeforeTheCut) {
    auto q =
        catalogo({mensaje(u"Deleting", "Borrando", "A"), mensaje(u"Searching", "Buscando", "A")});
    // The last five bytes hold part of the second message's context length, its context and its
    // final byte, so the block is shorter than its stated length. The first, complete message is
    // still read.
    q.resize(q.size() - 5);
    const CatalogoQm c = LeerCatalogoQm(q);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(c.at(ClaveCatalogo("A", "Borrando")), "Deleting");
}

}  // namespace
}  // namespace tarvel
