/*
 * Converts between the engine's Windows-1252 byte strings and UTF-8, lower-cases ASCII letters,
 * and formats byte counts for display. Each byte becomes a code point (through the table for
 * 0x80..0x9F, by value otherwise), then one to three UTF-8 bytes. The reverse decodes each
 * sequence and maps it back with CaracterCp1252, giving up on the whole text at the first
 * malformed or unmappable character.
 */
#include "engine/texto.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "engine/traduccion.h"

namespace tarvel {
namespace {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t aUnicode(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kAltos[b - 0x80] : char32_t(b);
}

// Three bytes at most suffice, since every table entry and every Latin-1 value is below 0x10000.
// For example, 0xE9 takes the two-byte branch and becomes 0xC3 0xA9.
void anadirUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::optional<char> CaracterCp1252(char32_t c) {
    // Below 0x80 and from 0xA0 to 0xFF a code point is its own byte; between 0x80 and 0x9F it is
    // found only when the table holds it.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::string cp1252AUtf8(std::string_view cp1252) {
    std::string s;
    s.reserve(cp1252.size());
    for (char b : cp1252) anadirUtf8(s, aUnicode(static_cast<unsigned char>(b)));
    return s;
}

std::optional<std::string> utf8ACp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        std::size_t n;
        if (b < 0x80) {
            c = b, n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F, n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, n = 3;
        } else {
            return std::nullopt;  // four-byte sequences lie outside the code page anyway
        }
        // A sequence cut short by the end of the text fails rather than reading past it.
        if (i + n > utf8.size()) return std::nullopt;
        for (std::size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(utf8[i + k]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (t & 0x3F);
        }
        if ((n == 2 && c < 0x80) || (n == 3 && c < 0x800)) return std::nullopt;  // overlong
        // Surrogates and other code points outside the table fail here.
        const auto byte = CaracterCp1252(c);
        if (!byte) return std::nullopt;
        s += *byte;
        i += n;
    }
    return s;
}

std::string minusculas(std::string_view texto) {
    std::string s(texto);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

std::string TextoTamano(std::uint64_t bytes) {
    if (bytes < 1024) return Rellenar(Traducir("Medidas", "%1 bytes"), {std::to_string(bytes)});
    static constexpr const char* kUnidades[] = {
        TRADUCIBLE("Medidas", "KB"), TRADUCIBLE("Medidas", "MB"), TRADUCIBLE("Medidas", "GB"),
        TRADUCIBLE("Medidas", "TB"), TRADUCIBLE("Medidas", "PB")};
    // In tenths, rounded; a size that rounds up to 1024 of one unit is one of the next.
    const auto decimasDe = [bytes](std::uint64_t escala) {
        // For example, 1536 bytes gives (15360 + 512) / 1024 = 15 tenths, shown as "1,5 KB".
        return static_cast<std::uint64_t>((static_cast<long double>(bytes) * 10 + escala / 2) /
                                          escala);
    };
    std::uint64_t escala = 1024;
    std::size_t u = 0;
    // For example, 1048575 bytes rounds to 10240 tenths of a KB, so the loop moves on and shows
    // "1,0 MB". The first condition stops at PB, the last unit.
    while (u + 1 < std::size(kUnidades) && decimasDe(escala) >= 10240) {
        escala *= 1024;
        ++u;
    }
    const std::uint64_t decimas = decimasDe(escala);
    // The decimal comma is the program's in every language.
    return std::to_string(decimas / 10) + "," + std::to_string(decimas % 10) + " " +
           Traducir("Medidas", kUnidades[u]);
}

}  // namespace tarvel
