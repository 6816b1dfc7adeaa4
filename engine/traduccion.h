#pragma once
// The program's texts in the person's language. Spanish is the source of every text, written
// where it is used; English and German come from catalogues compiled from i18n/*.ts by Qt's
// lrelease and built into the program, so an installed program needs no file besides itself.
//
// tools/textos.py finds the translatable texts by the names below, so their context and text
// must be string literals.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

enum class Idioma { kEspanol, kIngles, kAleman };

// "es", "en", "de", also as a locale names them ("de_AT.UTF-8", "en_GB"); nothing for any
// other language and for "C" or "POSIX".
std::optional<Idioma> IdiomaDeCodigo(std::string_view codigo);
std::string_view CodigoDe(Idioma idioma);
// The language of an --idioma option: the two letters alone, in either case.
std::optional<Idioma> IdiomaDeOpcion(std::string_view codigo);

// The language the system's locale asks for, as gettext reads it: the first of LANGUAGE's
// list that the program speaks (unless the locale is C), else LC_ALL, LC_MESSAGES, LANG, the
// first one set. Spanish when none names a language the program speaks. `leer` reads one
// variable (getenv in the program, a table in the tests).
Idioma IdiomaDelEntorno(const char* (*leer)(const char* variable));
// The same, of this process's environment.
Idioma IdiomaDelSistema();

// Chooses the language of every later Traducir; Spanish until then. Called once at start,
// before any thread runs.
void ElegirIdioma(Idioma idioma);
Idioma IdiomaElegido();

// `fuente` in the chosen language, or `fuente` itself where the catalogue has no translation.
// Both are Windows-1252, as every text inside the program.
std::string Traducir(const char* contexto, const char* fuente);

// `fuente` in `idioma` whatever language was chosen: for a text that speaks of a language
// about to be chosen. Reads the catalogue each time.
std::string TraducirEn(Idioma idioma, const char* contexto, const char* fuente);

// Marks a text for the catalogues where it is kept in a table and translated later, through
// Traducir with the same context.
#define TRADUCIBLE(contexto, fuente) fuente

// Puts each value in place of %1, %2, … %9 of `plantilla`, so a translation can order them
// as its language needs. A % followed by anything else stays.
std::string Rellenar(std::string_view plantilla, std::initializer_list<std::string_view> valores);

}  // namespace tarvel
