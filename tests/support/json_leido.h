/*
 * Builds a Json tree from text by recursive descent: Lector keeps the text and a cursor i_ and
 * moves it forward only. documento reads one value and then allows nothing but blanks. valor looks
 * at the next non-blank character to choose objects, arrays, strings, words or integers. cadena
 * turns escapes into UTF-8 bytes. The Json accessors then throw on a wrong kind, a missing key or
 * an index past the end.
 */
#pragma once
// A small strict JSON reader for tests that check a document field by field: any fault in
// the text (a stray comma, a bad escape, trailing bytes) throws, so a broken document fails
// the test instead of being half read.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::prueba {

// One node: only the fields that match tipo carry meaning, and the others keep their defaults.
struct Json {
    enum class Tipo { nulo, logico, numero, cadena, arreglo, objeto };
    Tipo tipo = Tipo::nulo;
    bool logico = false;
    std::int64_t numero = 0;  // integers only: the documents under test hold no fractions
    std::string cadena;
    std::vector<Json> elementos;
    // Kept as pairs rather than a map, so duplicate keys survive; tiene and operator[] search in
    // order and stop at the first match.
    std::vector<std::pair<std::string, Json>> miembros;  // in the document's order

    bool esNulo() const { return tipo == Tipo::nulo; }
    bool tiene(std::string_view clave) const {
        for (const auto& [k, v] : miembros) {
            if (k == clave) return true;
        }
        return false;
    }
    const Json& operator[](std::string_view clave) const {
        if (tipo != Tipo::objeto)
            throw std::runtime_error("no es un objeto: " + std::string(clave));
        for (const auto& [k, v] : miembros) {
            if (k == clave) return v;
        }
        throw std::runtime_error("falta la clave " + std::string(clave));
    }
    // A non-array and an index past the end both throw the same "fuera".
    const Json& operator[](std::size_t i) const {
        if (tipo != Tipo::arreglo || i >= elementos.size()) throw std::runtime_error("fuera");
        return elementos[i];
    }
    // On an object or a scalar, elementos is empty, so the result is an empty list rather than a
    // throw.
    std::vector<std::string> cadenas() const {
        std::vector<std::string> r;
        for (const Json& e : elementos) {
            if (e.tipo != Tipo::cadena) throw std::runtime_error("no es una cadena");
            r.push_back(e.cadena);
        }
        return r;
    }
};

namespace detalle {

class Lector {
public:
    explicit Lector(std::string_view t) : t_(t) {}
    // Text such as "1 2" reads 1, skips the blank, then fails at offset 2 with "bytes tras el
    // documento".
    Json documento() {
        Json v = valor();
        blancos();
        if (i_ != t_.size()) fallo("bytes tras el documento");
        return v;
    }

private:
    [[noreturn]] void fallo(const std::string& que) const {
        throw std::runtime_error("JSON no valido en " + std::to_string(i_) + ": " + que);
    }
    void blancos() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\t' || t_[i_] == '\r')) {
            ++i_;
        }
    }
    // Skips blanks and peeks without consuming; running out of text is a failure here, so callers
    // never index past the end.
    char ver() {
        blancos();
        if (i_ >= t_.size()) fallo("fin inesperado");
        return t_[i_];
    }
    void esperar(char c) {
        if (ver() != c) fallo(std::string("se esperaba ") + c);
        ++i_;
    }
    // Skips no blanks itself, so it relies on ver having just done so; substr clamps at the end,
    // so a short tail simply does not match.
    bool palabra(std::string_view p) {
        if (t_.substr(i_, p.size()) != p) return false;
        i_ += p.size();
        return true;
    }
    Json valor() {
        Json v;
        const char c = ver();
        if (c == '{') {
            v.tipo = Json::Tipo::objeto;
            ++i_;
            if (ver() == '}') return ++i_, v;
            for (;;) {
                // After a comma the loop comes back here, so a trailing comma as in {"a":1,} fails
                // with "clave".
                if (ver() != '"') fallo("clave");
                std::string clave = cadena();
                esperar(':');
                v.miembros.emplace_back(std::move(clave), valor());
                if (ver() == ',') {
                    ++i_;
                    continue;
                }
                esperar('}');
                return v;
            }
        }
        if (c == '[') {
            v.tipo = Json::Tipo::arreglo;
            ++i_;
            // After a comma the loop calls valor again, so [1,] fails there with "valor".
            if (ver() == ']') return ++i_, v;
            for (;;) {
                v.elementos.push_back(valor());
                if (ver() == ',') {
                    ++i_;
                    continue;
                }
                esperar(']');
                return v;
            }
        }
        if (c == '"') {
            v.tipo = Json::Tipo::cadena;
            v.cadena = cadena();
        } else if (palabra("true") || palabra("false")) {
            v.tipo = Json::Tipo::logico;
            // The word that matched is told by its last two characters: "true" ends in "ue",
            // "false" in "se".
            v.logico = t_[i_ - 1] == 'e' && t_[i_ - 2] == 'u';
        } else if (palabra("null")) {
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.tipo = Json::Tipo::numero;
            // Only an optional minus and digits are read, so "1.5" stops at the dot and the caller
            // then fails on it; too many digits make stoll throw std::out_of_range.
            std::size_t fin = i_ + (c == '-');
            while (fin < t_.size() && t_[fin] >= '0' && t_[fin] <= '9') ++fin;
            if (fin == i_ + (c == '-')) fallo("numero");
            v.numero = std::stoll(std::string(t_.substr(i_, fin - i_)));
            i_ = fin;
        } else {
            fallo("valor");
        }
        return v;
    }
    unsigned hex4() {
        if (i_ + 4 > t_.size()) fallo("escape corto");
        // Reads the next four characters as base 16 and moves the cursor past them.
        const unsigned n = std::stoul(std::string(t_.substr(i_, 4)), nullptr, 16);
        i_ += 4;
        return n;
    }
    std::string cadena() {
        // The caller has already checked that this character is a quote.
        ++i_;  // the opening quote
        std::string r;
        for (;;) {
            if (i_ >= t_.size()) fallo("cadena sin cerrar");
            const char c = t_[i_++];
            if (c == '"') return r;
            // Bytes of 0x80 and above go through unchanged, so UTF-8 already in the text is kept.
            if (static_cast<unsigned char>(c) < 0x20) fallo("control sin escapar");
            if (c != '\\') {
                r += c;
                continue;
            }
            if (i_ >= t_.size()) fallo("escape");
            const char e = t_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    r += e;
                    break;
                case 'n':
                    r += '\n';
                    break;
                case 't':
                    r += '\t';
                    break;
                case 'r':
                    r += '\r';
                    break;
                case 'b':
                    r += '\b';
                    break;
                case 'f':
                    r += '\f';
                    break;
                case 'u': {
                    unsigned u = hex4();
                    if (u >= 0xD800 && u < 0xDC00 && palabra("\\u")) {
                        u = 0x10000 + ((u - 0xD800) << 10) + (hex4() - 0xDC00);
                    }
                    // Encodes by range, for example 0xE9 becomes 0xC3 0xA9, and 0x1F600 becomes
                    // four bytes.
                    if (u < 0x80) {
                        r += char(u);
                    } else if (u < 0x800) {
                        r += char(0xC0 | (u >> 6)), r += char(0x80 | (u & 0x3F));
                    } else if (u < 0x10000) {
                        r += char(0xE0 | (u >> 12)), r += char(0x80 | ((u >> 6) & 0x3F));
                        r += char(0x80 | (u & 0x3F));
                    } else {
                        r += char(0xF0 | (u >> 18)), r += char(0x80 | ((u >> 12) & 0x3F));
                        r += char(0x80 | ((u >> 6) & 0x3F)), r += char(0x80 | (u & 0x3F));
                    }
                    break;
                }
                default:
                    fallo("escape desconocido");
            }
        }
    }

    // A view only: the text must outlive the Lector, which LeerJson ensures by keeping both within
    // one call.
    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace detalle

// The Json returned owns copies of its strings, so the text may be released afterwards.
inline Json LeerJson(std::string_view texto) {
    return detalle::Lector(texto).documento();
}

}  // namespace tarvel::prueba
