#include "preview/audio/formato_wav.h"

#include <string>

#include "engine/sistema_archivos.h"

namespace tarvel {
namespace {

// Little-endian, from a 0-based offset; missing bytes are 0.
std::uint32_t entero(std::string_view bytes, std::size_t desde, std::size_t ancho) {
    std::uint32_t valor = 0;
    for (std::size_t k = 0; k < ancho; ++k) {
        const std::size_t i = desde + k;
        if (i < bytes.size())
            valor |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * k);
    }
    return valor;
}

}  // namespace

FormatoWav formatoDesdeCabecera(std::string_view cabecera) {
    FormatoWav formato;
    auto byte = [&](std::size_t i) { return i < cabecera.size() ? cabecera[i] : '\0'; };
    // 0-based i runs over 1-based positions 1 to 255. A miss on "fmt" skips the three bytes
    // it looked at, so an f in the RIFF size field costs nothing but never hides the chunk.
    for (std::size_t i = 0; i < 255;) {
        if (byte(i) != 'f') {
            ++i;
            continue;
        }
        if (byte(i + 1) == 'm' && byte(i + 2) == 't') {
            formato.canales = std::int16_t(entero(cabecera, i + 10, 2));
            formato.frecuencia = std::int32_t(entero(cabecera, i + 12, 4));
            formato.bits = std::int16_t(entero(cabecera, i + 22, 2));
            break;
        }
        i += 3;
    }
    return formato;
}

std::optional<FormatoWav> LeerFormatoWav(SistemaArchivos& fs, std::string_view ruta) {
    if (!fs.existeArchivo(ruta)) return std::nullopt;
    const auto cabecera = fs.leer(ruta, 0, kCabeceraWav);
    if (!cabecera) return std::nullopt;
    return formatoDesdeCabecera(*cabecera);
}

}  // namespace tarvel
