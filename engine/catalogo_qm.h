#pragma once
// Reads a catalogue as Qt's lrelease writes it (a .qm file) without Qt, so that the Qt-free
// tarvel-scan speaks the same languages as the windows.

#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>

namespace tarvel {

// Context and Spanish text, joined by '\x04', to the translation, all in Windows-1252. A
// message whose translation is empty or holds a character Windows-1252 cannot store is left
// out: its Spanish stays. A damaged catalogue gives what could be read before the damage.
using CatalogoQm = std::unordered_map<std::string, std::string>;
CatalogoQm LeerCatalogoQm(std::span<const unsigned char> qm);

inline std::string ClaveCatalogo(std::string_view contexto, std::string_view fuente) {
    std::string clave(contexto);
    clave += '\x04';
    clave += fuente;
    return clave;
}

}  // namespace tarvel
