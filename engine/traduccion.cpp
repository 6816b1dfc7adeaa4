/*
 * Turns the program's Spanish texts into the chosen language. ElegirIdioma stores the language and
 * its parsed built-in catalogue in one process-wide Eleccion, and Traducir looks each text up
 * there by context and source, falling back to the source itself. The language comes from a code,
 * a two-letter option or the locale variables, read in gettext's order. Rellenar then puts values
 * in place of %1 to %9.
 */
#include "engine/traduccion.h"

#include <cstdlib>

#include "engine/catalogo_qm.h"
#include "engine/catalogos_embebidos.h"
#include "engine/texto.h"

namespace tarvel {
namespace {

struct Eleccion {
    Idioma idioma = Idioma::kEspanol;
    CatalogoQm catalogo;
};

// Chosen once before any thread runs, read from any thread after.
Eleccion& eleccion() {
    static Eleccion e;
    return e;
}

// Spanish has no catalogue: the empty map makes buscar return every source unchanged.
CatalogoQm catalogoDe(Idioma idioma) {
    switch (idioma) {
        case Idioma::kIngles:
            return LeerCatalogoQm(Catalogo_kIngles());
        case Idioma::kAleman:
            return LeerCatalogoQm(Catalogo_kAleman());
        case Idioma::kEspanol:
            break;
    }
    return {};
}

// An empty catalogue returns before any key is built; a text missing from a full one also gives
// back its source.
std::string buscar(const CatalogoQm& catalogo, const char* contexto, const char* fuente) {
    if (catalogo.empty()) return fuente;
    const auto t = catalogo.find(ClaveCatalogo(contexto, fuente));
    return t == catalogo.end() ? std::string(fuente) : t->second;
}

}  // namespace

std::optional<Idioma> IdiomaDeCodigo(std::string_view codigo) {
    // Only the part before the first of "_.@-" counts: "de_AT.UTF-8" gives "de", and a code
    // holding none of them is taken whole, so "C" gives nothing.
    const std::string idioma = minusculas(codigo.substr(0, codigo.find_first_of("_.@-")));
    if (idioma == "es") return Idioma::kEspanol;
    if (idioma == "en") return Idioma::kIngles;
    if (idioma == "de") return Idioma::kAleman;
    return std::nullopt;
}

std::optional<Idioma> IdiomaDeOpcion(std::string_view codigo) {
    // "en_GB" or "eng" are refused here, though IdiomaDeCodigo would read "en_GB" as English.
    return codigo.size() == 2 ? IdiomaDeCodigo(codigo) : std::nullopt;
}

std::string_view CodigoDe(Idioma idioma) {
    switch (idioma) {
        case Idioma::kIngles:
            return "en";
        case Idioma::kAleman:
            return "de";
        case Idioma::kEspanol:
            break;
    }
    return "es";
}

Idioma IdiomaDelEntorno(const char* (*leer)(const char* variable)) {
    auto valor = [&](const char* variable) -> std::string_view {
        const char* v = leer(variable);
        return v ? v : "";
    };
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = valor(variable);
        if (!locale.empty()) break;
    }
    // gettext passes LANGUAGE over when the locale is the C one: a program in a C locale
    // cannot show what a translation needs.
    if (!locale.empty() && locale != "C" && locale != "POSIX" && locale.substr(0, 2) != "C.") {
        // A colon list read left to right: "fr:de:en" gives German, the first the program speaks.
        // An empty entry from "::" names nothing and the loop moves on.
        std::string_view lista = valor("LANGUAGE");
        while (!lista.empty()) {
            const std::size_t dos = lista.find(':');
            if (const auto i = IdiomaDeCodigo(lista.substr(0, dos))) return *i;
            lista = dos == std::string_view::npos ? std::string_view{} : lista.substr(dos + 1);
        }
    }
    // An empty or unknown locale gives Spanish.
    return IdiomaDeCodigo(locale).value_or(Idioma::kEspanol);
}

Idioma IdiomaDelSistema() {
    return IdiomaDelEntorno(
        [](const char* variable) -> const char* { return std::getenv(variable); });
}

void ElegirIdioma(Idioma idioma) {
    Eleccion& e = eleccion();
    e.idioma = idioma;
    // Parsed once here, so each Traducir is only a map lookup.
    e.catalogo = catalogoDe(idioma);
}

Idioma IdiomaElegido() {
    return eleccion().idioma;
}

std::string Traducir(const char* contexto, const char* fuente) {
    return buscar(eleccion().catalogo, contexto, fuente);
}

std::string TraducirEn(Idioma idioma, const char* contexto, const char* fuente) {
    return buscar(catalogoDe(idioma), contexto, fuente);
}

std::string Rellenar(std::string_view plantilla, std::initializer_list<std::string_view> valores) {
    std::string s;
    s.reserve(plantilla.size() + 32);
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' &&
            plantilla[i + 1] <= '9') {
            // "%1" is index 0. A digit past the values given, as %3 with two values, is copied as
            // written.
            const std::size_t n = std::size_t(plantilla[i + 1] - '1');
            if (n < valores.size()) {
                // Values are not scanned again, so a "%1" inside one stays; ++i steps over the
                // digit.
                s += *(valores.begin() + n);
                ++i;
                continue;
            }
        }
        s += c;
    }
    return s;
}

}  // namespace tarvel
