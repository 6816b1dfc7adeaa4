// Fuzz target: the WAV format fields of the information window. The input is both a header
// for the pure scan (formatoDesdeCabecera) and a whole file of an in-memory file system
// (LeerFormatoWav); the result is held against the scan's rules on 1-based positions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/comprobar.h"
#include "preview/audio/formato_wav.h"
#include "tests/support/sistema_archivos_memoria.h"

namespace tarvel {
namespace {

using prueba::SistemaArchivosMemoria;

constexpr std::string_view kRuta = "D:\\Audio\\Toma.wav";

// For i from 1 while i < 256: an f begins a look at three bytes; "fmt" gives the fields at
// i + 10 (2 bytes), i + 12 (4) and i + 22 (2), little-endian and signed; any other three
// bytes move the scan on by three, any other byte by one. Bytes past the end read as 0.
FormatoWav escaneo(std::string_view h) {
    auto byte = [&](std::size_t pos) -> std::uint32_t {
        return pos >= 1 && pos <= h.size() ? static_cast<unsigned char>(h[pos - 1]) : 0;
    };
    auto entero = [&](std::size_t pos, int ancho) {
        std::uint32_t v = 0;
        for (int k = ancho - 1; k >= 0; --k) v = v << 8 | byte(pos + std::size_t(k));
        return v;
    };
    FormatoWav f;
    for (std::size_t i = 1; i < 256;) {
        if (byte(i) == 'f') {
            if (byte(i + 1) == 'm' && byte(i + 2) == 't') {
                f.canales = static_cast<std::int16_t>(entero(i + 10, 2));
                f.frecuencia = static_cast<std::int32_t>(entero(i + 12, 4));
                f.bits = static_cast<std::int16_t>(entero(i + 22, 2));
                break;
            }
            i += 3;
        } else {
            ++i;
        }
    }
    return f;
}

bool iguales(const FormatoWav& a, const FormatoWav& b) {
    return a.canales == b.canales && a.frecuencia == b.frecuencia && a.bits == b.bits;
}

void probar(std::string_view entrada) {
    const FormatoWav f = formatoDesdeCabecera(entrada);
    COMPROBAR(iguales(f, escaneo(entrada)));
    // Nothing past the last field the scan may read counts.
    COMPROBAR(iguales(f, formatoDesdeCabecera(entrada.substr(0, kCabeceraWav))));

    SistemaArchivosMemoria fs;
    fs.crear(kRuta, std::string(entrada));
    const auto leido = LeerFormatoWav(fs, kRuta);
    COMPROBAR(leido && iguales(*leido, f));
    COMPROBAR(fs.lecturas().size() == 1 && fs.lecturas().front().desde == 0 &&
              fs.lecturas().front().maximo == kCabeceraWav);

    // A locked file and a hidden one give nothing.
    fs.archivo(kRuta)->ilegible = true;
    COMPROBAR(!LeerFormatoWav(fs, kRuta));
    fs.crear("D:\\Audio\\.Oculta.wav", std::string(entrada));
    COMPROBAR(!LeerFormatoWav(fs, "D:\\Audio\\.Oculta.wav"));
}

}  // namespace
}  // namespace tarvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    tarvel::probar(std::string_view(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
