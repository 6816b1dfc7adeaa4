#include "preview/textos_info.h"

namespace tarvel {
namespace {

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

std::string TextoInfoMp3(const EtiquetaMp3& e) {
    const std::pair<std::string_view, const std::string*> lineas[] = {
        {"Album: ", &e.album},      {"Artista: ", &e.artista}, {"Comentarios: ", &e.comentario},
        {"T\xEDtulo: ", &e.titulo}, {"A\xF1o: ", &e.ano},
    };
    std::string texto;
    for (const auto& [rotulo, campo] : lineas) {
        texto += rotulo;
        texto += UnSpace(*campo);
        texto += "   ";
        texto += kCrLf;
    }
    return texto;
}

std::string TextoInfoWav(const FormatoWav& f, bool saVisible, bool playerVisible) {
    std::string texto = " Tipo: Wav\r\n Canales: " + std::to_string(f.canales) +
                        "\r\n Frec: " + std::to_string(f.frecuencia) +
                        "\r\n Bits: " + std::to_string(f.bits) + "\r\n";
    if (f.bits == 24) texto += " No se reproduce sin tener instalado el codec";
    if (saVisible && f.bits == 32) {
        texto += " Al no poder visualizar este audio,SA se ha ocultado";
    }
    if (playerVisible) {
        texto +=
            "\r\n Si el contador de tiempo no se mueve\r\n este audio, est\xE1 ocupado por otra "
            "aplicaci\xF3n";
    }
    return texto;
}

std::string TextoNoExiste(std::string_view ruta) {
    const std::string linea(50, '-');
    std::string texto = "Informaci\xF3n de este archivo: \r\n" + linea +
                        "\r\nEste archivo no existe en la ruta: \r\n" + linea + "\r\n";
    texto += ruta;
    return texto;
}

}  // namespace tarvel
