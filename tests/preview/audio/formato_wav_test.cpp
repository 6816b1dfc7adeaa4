#include "preview/audio/formato_wav.h"

#include <gtest/gtest.h>

#include "engine/sistema_archivos_nativo.h"
#include "tests/preview/audio/clips.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

using prueba::anadirEntero;

// A RIFF WAVE header: optional chunks before the format chunk, then "fmt " and "data".
std::string cabecera(int canales, int frecuencia, int bits, const std::string& antes = "",
                     std::uint32_t tamanoRiff = 1000) {
    std::string w = "RIFF";
    anadirEntero(w, tamanoRiff, 4);
    w += "WAVE" + antes + "fmt ";
    anadirEntero(w, 16, 4);
    anadirEntero(w, 1, 2);
    anadirEntero(w, canales, 2);
    anadirEntero(w, frecuencia, 4);
    anadirEntero(w, frecuencia * canales * bits / 8, 4);
    anadirEntero(w, canales * bits / 8, 2);
    anadirEntero(w, bits, 2);
    return w + "data" + std::string(4, '\0') + std::string(600, '\x11');
}

// A chunk of `total` bytes, header included, that the scan must look through.
std::string relleno(std::size_t total) {
    std::string c = "JUNK";
    anadirEntero(c, std::uint32_t(total - 8), 4);
    return c + std::string(total - 8, 'x');
}

struct Caso {
    const char* nombre;
    std::string bytes;
    FormatoWav esperado;
};

TEST(FormatoWavTest, FindsTheFormatChunkWithinTheFirst255Bytes) {
    const Caso casos[] = {
        {"16 bits estéreo", cabecera(2, 44100, 16), {2, 44100, 16}},
        {"24 bits mono", cabecera(1, 48000, 24), {1, 48000, 24}},
        {"32 bits", cabecera(2, 96000, 32), {2, 96000, 32}},
        // f (0x66) bytes in the RIFF size field: the scan skips three and still finds it.
        {"f en el tamaño", cabecera(2, 44100, 16, "", 0x66666666), {2, 44100, 16}},
        {"f al final del tamaño", cabecera(2, 22050, 8, "", 0x66000000), {2, 22050, 8}},
        // The chunk's f at byte 255 is the last one the scan looks at; at 256 it is too late.
        {"f en el byte 255", cabecera(2, 44100, 16, relleno(242)), {2, 44100, 16}},
        {"f en el byte 256", cabecera(2, 44100, 16, relleno(243)), {0, 0, 0}},
        {"tras un bloque largo", cabecera(2, 44100, 16, relleno(400)), {0, 0, 0}},
        {"sin fmt", std::string(300, 'f'), {0, 0, 0}},
        // Fields past the end of a cut file read as 0.
        {"cortado", cabecera(2, 96000, 24).substr(0, 26), {2, 0x7700, 0}},
        {"vacío", "", {0, 0, 0}},
    };
    for (const auto& c : casos) {
        const auto f = formatoDesdeCabecera(c.bytes);
        EXPECT_EQ(f.canales, c.esperado.canales) << c.nombre;
        EXPECT_EQ(f.frecuencia, c.esperado.frecuencia) << c.nombre;
        EXPECT_EQ(f.bits, c.esperado.bits) << c.nombre;
    }
}

TEST(FormatoWavTest, ReadsFilesThroughTheDriveMap) {
    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
    dir.crear("Audio\\Toma.wav", cabecera(1, 48000, 24, relleno(100)));
    const auto f = LeerFormatoWav(fs, "D:\\Audio\\Toma.wav");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->canales, 1);
    EXPECT_EQ(f->frecuencia, 48000);
    EXPECT_EQ(f->bits, 24);

    EXPECT_FALSE(LeerFormatoWav(fs, "D:\\Audio\\NoEsta.wav"));
    dir.crear("Audio\\.oculto.wav", cabecera(2, 44100, 16));
    EXPECT_FALSE(LeerFormatoWav(fs, "D:\\Audio\\.oculto.wav"));
    EXPECT_FALSE(LeerFormatoWav(fs, "D:\\Audio"));
}

}  // namespace
}  // namespace tarvel
