#pragma once
// Duplicate removal for the analysis lists, with the result of the original walk that
// compares every line with every later one (first occurrence kept, order unchanged), in
// linear time.

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/estado.h"

namespace tarvel {

// `fija(linea)` marks lines that are never removed, however often they repeat (headers,
// separators). `tras(indice, linea, quitada)` runs once per line in order, after the line
// is decided; it may yield, but nothing may change the list meanwhile.
// Returns the number of lines removed.
template <class Fija, class Tras>
std::int64_t QuitarRepetidas(Lista& lista, Fija fija, Tras tras) {
    std::unordered_set<std::string_view> vistas;
    vistas.reserve(lista.size());
    std::vector<bool> quitar(lista.size(), false);
    std::int64_t quitadas = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!fija(lista[i]) && !vistas.insert(lista[i]).second) {
            quitar[i] = true;
            ++quitadas;
        }
        tras(i, lista[i], bool(quitar[i]));
    }
    if (quitadas == 0) return 0;
    std::size_t destino = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!quitar[i]) {
            if (destino != i) lista[destino] = std::move(lista[i]);
            ++destino;
        }
    }
    lista.resize(destino);
    return quitadas;
}

inline bool contiene(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

}  // namespace tarvel
