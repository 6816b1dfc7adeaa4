#pragma once
// Letter case as the workstation's file system sees it: two Windows-1252 names that differ
// only in the case of their letters (ASCII, the accented Latin letters, Š Œ Ž Ÿ) name the
// same file.

#include <string>
#include <string_view>

namespace tarvel {

inline char plegarLetra(char ch) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 0x10);
    if (c == 0x9F) return static_cast<char>(0xFF);
    return ch;
}

inline std::string plegar(std::string_view texto) {
    std::string s(texto);
    for (char& c : s) c = plegarLetra(c);
    return s;
}

inline bool igualesSinCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (plegarLetra(a[i]) != plegarLetra(b[i])) return false;
    }
    return true;
}

}  // namespace tarvel
