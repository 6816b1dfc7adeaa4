#pragma once
// Broken audio files, made from good clips the tests write themselves: cut short, bits
// flipped, a header that promises far more than the file holds, zeros, noise. Every damage is
// deterministic: the same seed breaks the same bytes on every run and every machine.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/preview/audio/clips.h"

namespace tarvel::prueba {

enum class Formato { wav, mp3, flac, ogg };

enum class Dano {
    vacio,              // 0 bytes
    soloCabecera,       // up to the first byte of sound
    mitad,              // the first half
    bitsCabecera,       // a few bits flipped in the header
    bitsCuerpo,         // bits flipped all over the sound
    cabeceraExagerada,  // whole, but its header claims hours (or hundreds of megabytes) more
    cuerpoRuido,        // a good header, then noise where the sound was
    ceros,              // as long as the clip, every byte 0
    ruido,              // as long as the clip, every byte random
};

inline const char* extension(Formato f) {
    switch (f) {
        case Formato::wav:
            return "wav";
        case Formato::mp3:
            return "mp3";
        case Formato::flac:
            return "flac";
        case Formato::ogg:
            return "ogg";
    }
    return "";
}

inline const char* nombre(Dano d) {
    switch (d) {
        case Dano::vacio:
            return "vacio";
        case Dano::soloCabecera:
            return "solo_cabecera";
        case Dano::mitad:
            return "mitad";
        case Dano::bitsCabecera:
            return "bits_cabecera";
        case Dano::bitsCuerpo:
            return "bits_cuerpo";
        case Dano::cabeceraExagerada:
            return "cabecera_exagerada";
        case Dano::cuerpoRuido:
            return "cuerpo_ruido";
        case Dano::ceros:
            return "ceros";
        case Dano::ruido:
            return "ruido";
    }
    return "";
}

inline std::uint32_t leerLE(const std::string& b, std::size_t i, int ancho) {
    std::uint32_t v = 0;
    for (int k = 0; k < ancho; ++k) v |= std::uint32_t(std::uint8_t(b[i + k])) << (8 * k);
    return v;
}

inline void ponerLE(std::string& b, std::size_t i, std::uint32_t v, int ancho) {
    for (int k = 0; k < ancho; ++k) b[i + k] = char((v >> (8 * k)) & 0xFF);
}

// The CRC of an Ogg page (polynomial 0x04C11DB7, no reflection, starting at 0), taken with
// the page's own CRC field read as zeros.
inline std::uint32_t crcOgg(const std::string& pagina) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < pagina.size(); ++i) {
        const std::uint8_t byte = (i >= 22 && i < 26) ? 0 : std::uint8_t(pagina[i]);
        crc ^= std::uint32_t(byte) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

struct PaginaOgg {
    std::size_t inicio, largo;
    std::uint64_t granulo;
};

// The pages of an Ogg stream, in order; stops at the first thing that is not a page.
inline std::vector<PaginaOgg> paginasOgg(const std::string& b) {
    std::vector<PaginaOgg> paginas;
    std::size_t i = 0;
    while (i + 27 <= b.size() && b.compare(i, 4, "OggS") == 0) {
        const std::size_t segmentos = std::uint8_t(b[i + 26]);
        if (i + 27 + segmentos > b.size()) break;
        std::size_t cuerpo = 0;
        for (std::size_t s = 0; s < segmentos; ++s) cuerpo += std::uint8_t(b[i + 27 + s]);
        const std::size_t largo = 27 + segmentos + cuerpo;
        if (i + largo > b.size()) break;
        const std::uint64_t granulo =
            leerLE(b, i + 6, 4) | (std::uint64_t(leerLE(b, i + 10, 4)) << 32);
        paginas.push_back({i, largo, granulo});
        i += largo;
    }
    return paginas;
}

// Where the header ends and the sound begins.
inline std::size_t finCabecera(Formato f, const std::string& b) {
    switch (f) {
        case Formato::wav: {  // the chunks after "RIFF....WAVE", up to the data chunk's body
            std::size_t i = 12;
            while (i + 8 <= b.size()) {
                if (b.compare(i, 4, "data") == 0) return i + 8;
                i += 8 + leerLE(b, i + 4, 4);
            }
            return std::min<std::size_t>(44, b.size());
        }
        case Formato::mp3: {  // the first frame's four header bytes
            for (std::size_t i = 0; i + 1 < b.size(); ++i) {
                if (std::uint8_t(b[i]) == 0xFF && (std::uint8_t(b[i + 1]) & 0xE0) == 0xE0) {
                    return i + 4;
                }
            }
            return 4;
        }
        case Formato::flac: {  // "fLaC" and the metadata blocks, up to the last one's end
            std::size_t i = 4;
            while (i + 4 <= b.size()) {
                const bool ultimo = std::uint8_t(b[i]) & 0x80;
                i += 4 + ((std::size_t(std::uint8_t(b[i + 1])) << 16) |
                          (std::size_t(std::uint8_t(b[i + 2])) << 8) | std::uint8_t(b[i + 3]));
                if (ultimo) break;
            }
            return std::min(i, b.size());
        }
        case Formato::ogg: {  // the Vorbis header pages carry granule position 0
            for (const PaginaOgg& p : paginasOgg(b)) {
                if (p.granulo != 0) return p.inicio;
            }
            return b.size();
        }
    }
    return 0;
}

// `cuantos` bits flipped at seeded places in [desde, hasta).
inline void voltearBits(std::string& b, std::size_t desde, std::size_t hasta, int cuantos,
                        std::uint32_t semilla) {
    if (hasta <= desde) return;
    std::mt19937 azar(semilla);  // its sequence is fixed by the standard
    for (int k = 0; k < cuantos; ++k) {
        const std::size_t i = desde + azar() % (hasta - desde);
        b[i] = char(std::uint8_t(b[i]) ^ (1u << (azar() % 8)));
    }
}

inline std::string bytesAlAzar(std::size_t n, std::uint32_t semilla) {
    std::mt19937 azar(semilla);
    std::string b(n, '\0');
    for (char& c : b) c = char(azar() & 0xFF);
    return b;
}

// The header's promise made far bigger than the file: a WAV whose RIFF and data sizes claim
// some 2 GB, an MP3 behind an ID3v2 tag that claims 256 MB, a FLAC whose stream information
// claims 2^36 samples, an Ogg whose last page claims hours (its checksum made right again, so
// the page is not simply dropped).
inline std::string exagerar(Formato f, std::string b) {
    switch (f) {
        case Formato::wav: {
            const std::size_t datos = finCabecera(f, b) - 8;
            ponerLE(b, datos + 4, 0x7FFF0000u, 4);
            ponerLE(b, 4, 0x7FFF0000u + std::uint32_t(datos), 4);  // the file's length less 8
            return b;
        }
        case Formato::mp3:
            return std::string("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + b;
        case Formato::flac:
            // STREAMINFO: the 36-bit sample count takes the low nibble of byte 21 and bytes 22-25.
            b[21] = char(std::uint8_t(b[21]) | 0x0F);
            for (int i = 22; i < 26; ++i) b[std::size_t(i)] = char(0xFF);
            return b;
        case Formato::ogg: {
            const auto paginas = paginasOgg(b);
            if (paginas.empty()) return b;
            const PaginaOgg& ultima = paginas.back();
            const std::uint64_t granulo = std::uint64_t(kFrecuenciaClip) * 3600 * 5;
            ponerLE(b, ultima.inicio + 6, std::uint32_t(granulo), 4);
            ponerLE(b, ultima.inicio + 10, std::uint32_t(granulo >> 32), 4);
            ponerLE(b, ultima.inicio + 22, crcOgg(b.substr(ultima.inicio, ultima.largo)), 4);
            return b;
        }
    }
    return b;
}

inline std::string danar(Formato f, const std::string& sano, Dano d, std::uint32_t semilla) {
    const std::size_t cabecera = finCabecera(f, sano);
    std::string b = sano;
    switch (d) {
        case Dano::vacio:
            return {};
        case Dano::soloCabecera:
            return sano.substr(0, cabecera);
        case Dano::mitad:
            return sano.substr(0, sano.size() / 2);
        case Dano::bitsCabecera:
            voltearBits(b, 0, cabecera, 4, semilla);
            return b;
        case Dano::bitsCuerpo:
            voltearBits(b, cabecera, b.size(), 48, semilla);
            return b;
        case Dano::cabeceraExagerada:
            return exagerar(f, sano);
        case Dano::cuerpoRuido:
            return sano.substr(0, cabecera) + bytesAlAzar(sano.size() - cabecera, semilla);
        case Dano::ceros:
            return std::string(sano.size(), '\0');
        case Dano::ruido:
            return bytesAlAzar(sano.size(), semilla);
    }
    return b;
}

inline std::string leerArchivo(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A good clip of `segundos` of the tone in format `f`: WAV written by hand, the others
// encoded by GStreamer. Nothing when this machine lacks the encoder.
inline std::optional<std::string> clipSano(Formato f, const std::filesystem::path& carpeta,
                                           double segundos) {
    if (f == Formato::wav) return wavPcm(16, segundos);
    const char* codificador = f == Formato::mp3 ? "lamemp3enc target=bitrate bitrate=128 cbr=true"
                              : f == Formato::flac ? "flacenc"
                                                   : "vorbisenc ! oggmux";
    const auto ruta = carpeta / (std::string("sano_codificado.") + extension(f));
    if (!codificar(codificador, ruta, segundos)) return std::nullopt;
    std::string bytes = leerArchivo(ruta);
    std::filesystem::remove(ruta);
    return bytes;
}

}  // namespace tarvel::prueba
