// Fuzz target: the ID3 version 1 tag of the information window. The input is both a window
// for the pure cut (etiquetaDesdeVentana) and a whole MP3 file of an in-memory file system
// (LeerTagMp3): every field keeps its width and holds the window's own bytes from the first
// "tag" on, padded with spaces.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/comprobar.h"
#include "preview/audio/etiqueta_mp3.h"
#include "tests/support/sistema_archivos_memoria.h"

namespace tarvel {
namespace {

using prueba::SistemaArchivosMemoria;

constexpr std::string_view kRuta = "D:\\Audio\\Toma.mp3";

bool esMarca(std::string_view v, std::size_t i) {
    auto igual = [&](std::size_t k, char letra) {
        const char ch = v[i + k];
        return ch == letra || ch == letra - 'a' + 'A';
    };
    return i + 3 <= v.size() && igual(0, 't') && igual(1, 'a') && igual(2, 'g');
}

bool sinLlenar(const EtiquetaMp3& e) {
    auto nulos = [](const std::string& s, std::size_t ancho) {
        return s == std::string(ancho, '\0');
    };
    return nulos(e.titulo, 30) && nulos(e.artista, 30) && nulos(e.album, 30) && nulos(e.ano, 4) &&
           nulos(e.comentario, 30);
}

// `ancho` bytes of the window from `desde`, and spaces for those past its end.
void comprobarCampo(const std::string& campo, std::string_view v, std::size_t desde,
                    std::size_t ancho) {
    COMPROBAR(campo.size() == ancho);
    for (std::size_t k = 0; k < ancho; ++k) {
        COMPROBAR(campo[k] == (desde + k < v.size() ? v[desde + k] : ' '));
    }
}

void comprobarVentana(std::string_view v) {
    const EtiquetaMp3 e = etiquetaDesdeVentana(v);
    COMPROBAR(!e.errorEnFichero);
    std::size_t marca = 0;
    while (marca < v.size() && !esMarca(v, marca)) ++marca;
    if (marca >= v.size()) {
        COMPROBAR(sinLlenar(e));
        return;
    }
    comprobarCampo(e.titulo, v, marca + 3, 30);
    comprobarCampo(e.artista, v, marca + 33, 30);
    comprobarCampo(e.album, v, marca + 63, 30);
    comprobarCampo(e.ano, v, marca + 93, 4);
    comprobarCampo(e.comentario, v, marca + 97, 30);
}

void probar(std::string_view entrada) {
    comprobarVentana(entrada);
    comprobarVentana(entrada.substr(0, kVentanaTag));

    // The file: a window of 255 bytes that ends two bytes before its end.
    SistemaArchivosMemoria fs;
    fs.crear(kRuta, std::string(entrada));
    const EtiquetaMp3 e = LeerTagMp3(fs, kRuta);
    if (entrada.size() < kInicioVentanaTag) {
        COMPROBAR(e.errorEnFichero && sinLlenar(e) && fs.lecturas().empty());
    } else {
        COMPROBAR(fs.lecturas().size() == 1);
        const auto& l = fs.lecturas().front();
        COMPROBAR(l.desde == entrada.size() - kInicioVentanaTag && l.maximo == kVentanaTag);
        const std::string_view ventana = entrada.substr(l.desde, kVentanaTag);
        const EtiquetaMp3 w = etiquetaDesdeVentana(ventana);
        COMPROBAR(!e.errorEnFichero && e.titulo == w.titulo && e.artista == w.artista &&
                  e.album == w.album && e.ano == w.ano && e.comentario == w.comentario);
    }

    // A locked file is an error in the file; a hidden one counts as missing.
    fs.archivo(kRuta)->ilegible = true;
    const EtiquetaMp3 bloqueado = LeerTagMp3(fs, kRuta);
    COMPROBAR(bloqueado.errorEnFichero && sinLlenar(bloqueado));
    fs.crear("D:\\Audio\\.Oculta.mp3", std::string(entrada));
    const EtiquetaMp3 oculta = LeerTagMp3(fs, "D:\\Audio\\.Oculta.mp3");
    COMPROBAR(!oculta.errorEnFichero && sinLlenar(oculta));

    // UnSpace only ever takes spaces and NULs off the end.
    const std::string limpio = UnSpace(entrada);
    COMPROBAR(entrada.starts_with(limpio));
    COMPROBAR(entrada.substr(limpio.size()).find_first_not_of(std::string_view(" \0", 2)) ==
              std::string_view::npos);
    COMPROBAR(limpio.empty() || (limpio.back() != ' ' && limpio.back() != '\0'));
}

}  // namespace
}  // namespace tarvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    tarvel::probar(std::string_view(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
