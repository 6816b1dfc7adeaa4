/*
 * Builds the information window's texts, each label looked up through Traducir under the
 * "InfoFile" context. MP3 tag fields become one labelled, trimmed line each; WAV format lines add
 * notes that depend on the bit depth and on which windows are shown.
 */
#include "preview/textos_info.h"

#include "engine/traduccion.h"

namespace tarvel {

std::string TextoInfoMp3(const EtiquetaMp3& e) {
    const std::pair<std::string, const std::string*> lineas[] = {
        {Traducir("InfoFile", "Album: "), &e.album},
        {Traducir("InfoFile", "Artista: "), &e.artista},
        {Traducir("InfoFile", "Comentarios: "), &e.comentario},
        {Traducir("InfoFile", "T\xEDtulo: "), &e.titulo},
        {Traducir("InfoFile", "A\xF1o: "), &e.ano},
    };
    std::string texto;
    // The order is fixed: album, artist, comment, title, year. Every line, even the last, ends
    // with three spaces and a newline, so an empty tag still gives five labelled lines.
    for (const auto& [rotulo, campo] : lineas) {
        texto += rotulo;
        texto += UnSpace(*campo);
        texto += "   \n";
    }
    return texto;
}

std::string TextoInfoWav(const FormatoWav& f, bool saVisible, bool playerVisible) {
    std::string texto = Traducir("InfoFile", " Tipo: Wav") + "\n" +
                        Traducir("InfoFile", " Canales: ") + std::to_string(f.canales) + "\n" +
                        Traducir("InfoFile", " Frec: ") + std::to_string(f.frecuencia) + "\n" +
                        Traducir("InfoFile", " Bits: ") + std::to_string(f.bits) + "\n";
    // The 24-bit note needs no shown window; the 32-bit note appears only while SA is visible, so
    // 32 bits with SA hidden adds nothing.
    if (f.bits == 24)
        texto += Traducir("InfoFile", " No se reproduce sin tener instalado el codec");
    if (saVisible && f.bits == 32) {
        texto += Traducir("InfoFile", " Al no poder visualizar este audio,SA se ha ocultado");
    }
    // This newline sets the busy-file note apart from a codec or SA note, which ends without one.
    if (playerVisible) {
        texto += "\n";
        texto += Traducir("InfoFile",
                          " Si el contador de tiempo no se mueve\n este audio, est\xE1 ocupado por "
                          "otra aplicaci\xF3n");
    }
    return texto;
}

std::string TextoNoExiste(std::string_view ruta) {
    // Two 50-dash rules frame the heading, and the path follows the second rule.
    const std::string linea(50, '-');
    std::string texto = Traducir("InfoFile", "Informaci\xF3n de este archivo: ") + "\n" + linea +
                        "\n" + Traducir("InfoFile", "Este archivo no existe en la ruta: ") + "\n" +
                        linea + "\n";
    texto += ruta;
    return texto;
}

std::string TextoNadaQueReproducir() {
    return Traducir("InfoFile", "No hay nada a reproducir");
}

}  // namespace tarvel
