#pragma once
// Short audio clips the engine tests write themselves: PCM WAV by hand, every other format
// through a GStreamer encoding pipeline fed by a 440 Hz tone.

#include <gst/gst.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvel::prueba {

inline constexpr int kFrecuenciaClip = 44100;
inline constexpr double kTonoClip = 440;

inline void anadirEntero(std::string& bytes, std::uint32_t valor, int ancho) {
    for (int k = 0; k < ancho; ++k) bytes += char((valor >> (8 * k)) & 0xFF);
}

// A stereo integer PCM WAV of a 440 Hz sine at `amplitud` of full scale.
inline std::string wavPcm(int bits, double segundos, double amplitud = 0.5) {
    const int canales = 2;
    const int bytesMuestra = bits / 8;
    const auto cuadros = std::uint32_t(segundos * kFrecuenciaClip);
    const std::uint32_t datos = cuadros * canales * bytesMuestra;
    std::string w = "RIFF";
    anadirEntero(w, 36 + datos, 4);
    w += "WAVEfmt ";
    anadirEntero(w, 16, 4);
    anadirEntero(w, 1, 2);  // integer PCM
    anadirEntero(w, canales, 2);
    anadirEntero(w, kFrecuenciaClip, 4);
    anadirEntero(w, kFrecuenciaClip * canales * bytesMuestra, 4);
    anadirEntero(w, canales * bytesMuestra, 2);
    anadirEntero(w, bits, 2);
    w += "data";
    anadirEntero(w, datos, 4);
    const double tope = std::ldexp(1.0, bits - 1) - 1;
    for (std::uint32_t n = 0; n < cuadros; ++n) {
        const double x = amplitud * std::sin(2 * M_PI * kTonoClip * n / kFrecuenciaClip);
        const auto muestra = std::uint32_t(std::int32_t(std::lround(x * tope)));
        for (int c = 0; c < canales; ++c) anadirEntero(w, muestra, bytesMuestra);
    }
    return w;
}

inline void escribirArchivo(const std::filesystem::path& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Encodes `segundos` of the tone with `codificador` (a pipeline fragment such as
// "flacenc" or "vorbisenc ! oggmux") into `destino`. False when an element is missing or
// the encoding does not finish within ten seconds.
inline bool codificar(const std::string& codificador, const std::filesystem::path& destino,
                      double segundos) {
    gst_init(nullptr, nullptr);
    const int bloques = int(std::lround(segundos * 10));
    const std::string descripcion =
        "audiotestsrc num-buffers=" + std::to_string(bloques) +
        " samplesperbuffer=" + std::to_string(kFrecuenciaClip / 10) +
        " freq=" + std::to_string(int(kTonoClip)) +
        " volume=0.5 ! audio/x-raw,rate=" + std::to_string(kFrecuenciaClip) +
        ",channels=2 ! audioconvert ! " + codificador + " ! filesink location=\"" +
        destino.string() + "\"";
    GError* error = nullptr;
    GstElement* tuberia = gst_parse_launch(descripcion.c_str(), &error);
    if (error) {  // a missing element comes back as an error, maybe with a partial pipeline
        g_clear_error(&error);
        if (tuberia) gst_object_unref(tuberia);
        return false;
    }
    gst_element_set_state(tuberia, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(tuberia);
    GstMessage* fin = gst_bus_timed_pop_filtered(
        bus, 10 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool bien = fin && GST_MESSAGE_TYPE(fin) == GST_MESSAGE_EOS;
    if (fin) gst_message_unref(fin);
    gst_element_set_state(tuberia, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(tuberia);
    return bien && std::filesystem::file_size(destino) > 0;
}

// An ID3 version 1 tag: "TAG", title, artist, album, year, comment, genre.
inline std::string tagId3v1(const std::string& titulo, const std::string& artista,
                            const std::string& album, const std::string& ano,
                            const std::string& comentario) {
    auto fijo = [](std::string t, std::size_t ancho) {
        t.resize(ancho, '\0');
        return t;
    };
    return "TAG" + fijo(titulo, 30) + fijo(artista, 30) + fijo(album, 30) + fijo(ano, 4) +
           fijo(comentario, 30) + char(12);
}

}  // namespace tarvel::prueba
