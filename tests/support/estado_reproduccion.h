#pragma once
// A failed comparison of play states names them, rather than printing their bytes.

#include <ostream>

#include "shell/estado_reproduccion.h"

namespace tarvel {

inline void PrintTo(EstadoReproduccion estado, std::ostream* os) {
    *os << NombreEstado(estado);
}

}  // namespace tarvel
