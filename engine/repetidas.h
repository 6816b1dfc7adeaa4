#pragma once
// Line removal for the analysis lists, which can hold hundreds of thousands of lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analisis.h"
#include "engine/conjunto_lineas.h"

namespace tarvel {

inline bool contiene(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

// Removes the lines marked in `quitar`, keeping the order of the others. Freeing that many
// lines takes long enough to be felt, so it yields now and then.
template <class Ceder>
void QuitarMarcadas(Lista& lista, const std::vector<bool>& quitar, Ceder ceder) {
    std::size_t destino = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (quitar[i]) {
            std::string().swap(lista[i]);
        } else {
            if (destino != i) lista[destino] = std::move(lista[i]);
            ++destino;
        }
        if (i % 4096 == 4095) ceder();
    }
    lista.resize(destino);
}

// Removes the lines that repeat an earlier line, with the result of the original walk that
// compares every line with every later one (first occurrence kept, order unchanged), in
// linear time. `fija(linea)` marks lines that are never removed, however often they repeat
// (headers, separators). `tras(indice, linea, quitada)` runs once per line in order, after
// the line is decided; it may yield, but nothing may change the list meanwhile.
// Returns the number of lines removed.
template <class Fija, class Tras, class Ceder>
std::int64_t QuitarRepetidas(Lista& lista, Fija fija, Tras tras, Ceder ceder) {
    std::vector<bool> quitar(lista.size(), false);
    std::int64_t quitadas = 0;
    {
        ConjuntoLineas vistas(lista, lista.size());
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (!fija(lista[i]) && !vistas.insertar(i)) {
                quitar[i] = true;
                ++quitadas;
            }
            tras(i, lista[i], bool(quitar[i]));
        }
    }
    if (quitadas > 0) QuitarMarcadas(lista, quitar, ceder);
    return quitadas;
}

}  // namespace tarvel
