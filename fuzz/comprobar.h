#pragma once
// What the fuzz targets share: a property check that stops the run where it fails (libFuzzer
// then keeps the input; the replay test fails), and the entry point each target defines.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo);

namespace tarvel::fuzz {

[[noreturn]] inline void fallo(const char* condicion, const char* archivo, int linea) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", archivo, linea, condicion);
    std::abort();
}

}  // namespace tarvel::fuzz

#define COMPROBAR(condicion) \
    ((condicion) ? (void)0 : ::tarvel::fuzz::fallo(#condicion, __FILE__, __LINE__))
