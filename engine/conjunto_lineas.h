#pragma once
// A set of the lines of one list, kept as indexes into that list: one allocation for the
// whole set (open addressing), so a list of hundreds of thousands of lines is hashed
// without an allocation, or a free, per line. The list must not change while the set is
// in use. `SinCaso` compares lines as paths: letter case does not count.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/analisis.h"
#include "engine/plegado.h"

namespace tarvel {

template <bool SinCaso = false>
class ConjuntoLineasDe {
public:
    ConjuntoLineasDe(const Lista& lista, std::size_t previstas) : lista_(lista) {
        std::size_t capacidad = 16;
        while (capacidad < previstas * 2) capacidad *= 2;
        ranuras_.assign(capacidad, kVacia);
        mascara_ = capacidad - 1;
    }

    // Adds line `i` of the list; false when an equal line is in the set already.
    bool insertar(std::size_t i) {
        if ((cuantas_ + 1) * 2 > ranuras_.size()) crecer();
        std::size_t r = ranura(lista_[i]);
        if (ranuras_[r] != kVacia) return false;
        ranuras_[r] = static_cast<std::uint32_t>(i);
        ++cuantas_;
        return true;
    }

    bool contiene(std::string_view linea) const { return ranuras_[ranura(linea)] != kVacia; }

private:
    static constexpr std::uint32_t kVacia = UINT32_MAX;

    static std::size_t dispersion(std::string_view linea) {
        if constexpr (SinCaso) {
            std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the folded bytes
            for (char c : linea) {
                h = (h ^ static_cast<unsigned char>(plegarLetra(c))) * 1099511628211ull;
            }
            return static_cast<std::size_t>(h ^ (h >> 29));
        } else {
            return std::hash<std::string_view>{}(linea);
        }
    }
    static bool iguales(std::string_view a, std::string_view b) {
        if constexpr (SinCaso) {
            return igualesSinCaso(a, b);
        } else {
            return a == b;
        }
    }

    // The slot that holds `linea`, or the empty slot where it would go.
    std::size_t ranura(std::string_view linea) const {
        std::size_t r = dispersion(linea) & mascara_;
        while (ranuras_[r] != kVacia && !iguales(lista_[ranuras_[r]], linea)) {
            r = (r + 1) & mascara_;
        }
        return r;
    }

    void crecer() {
        std::vector<std::uint32_t> viejas(ranuras_.size() * 2, kVacia);
        viejas.swap(ranuras_);
        mascara_ = ranuras_.size() - 1;
        for (const std::uint32_t i : viejas) {
            if (i != kVacia) ranuras_[ranura(lista_[i])] = i;
        }
    }

    const Lista& lista_;
    std::vector<std::uint32_t> ranuras_;
    std::size_t mascara_ = 0;
    std::size_t cuantas_ = 0;
};

using ConjuntoLineas = ConjuntoLineasDe<false>;

}  // namespace tarvel
