#pragma once
// The format fields of a WAV file as the information window shows them: the first "fmt"
// that starts on an f within the file's first 255 bytes, read where a RIFF format chunk
// keeps its channels, sample rate and sample size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvel {

class SistemaArchivos;

struct FormatoWav {
    // Read as signed little-endian integers; all 0 when no "fmt" was found in time.
    std::int16_t canales = 0;
    std::int32_t frecuencia = 0;
    std::int16_t bits = 0;
};

// The scan looks at bytes 1 to 255; the last field it may read ends 23 bytes further on.
inline constexpr std::size_t kCabeceraWav = 255 + 23;

// Bytes past the end of `cabecera` read as 0.
FormatoWav formatoDesdeCabecera(std::string_view cabecera);

// `ruta` is a drive-letter path. Nothing when the file is missing, hidden or unreadable.
std::optional<FormatoWav> LeerFormatoWav(SistemaArchivos& fs, std::string_view ruta);

}  // namespace tarvel
