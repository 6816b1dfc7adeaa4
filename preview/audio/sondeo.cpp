#include "preview/audio/sondeo.h"

#include <fcntl.h>
#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace tarvel::motor {
namespace {

// What is read of a file to tell its format: enough for any header but a big ID3 picture.
constexpr std::size_t kBytesSondeo = 64 * 1024;

std::uint32_t le32(const std::string& b, std::size_t i) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | std::uint8_t(b[i + std::size_t(k)]);
    return v;
}

std::uint32_t be32(const std::string& b, std::size_t i) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v = (v << 8) | std::uint8_t(b[i + std::size_t(k)]);
    return v;
}

// The elements that take the file's bytes to raw sound, by its format: a parser of its own
// where one exists, so the pipeline is whole before it starts; decodebin for the rest.
// playbin3 on GStreamer 1.22 plugs a passthrough (identity) into decodebin3 from the streaming
// thread while the bin is still on its way to PAUSED; in about one start in forty with both
// cores busy nothing more happens after it is added, its output is never linked and the start
// waits for good. decodebin stalls too, with AIFF, some six starts in a hundred.
std::string cadenaPara(const GstCaps* formato) {
    const GstStructure* s = gst_caps_get_structure(formato, 0);
    const std::string tipo = gst_structure_get_name(s);
    auto decodificadorMp3 = []() -> std::string {
        for (const char* d : {"mpg123audiodec", "avdec_mp3"}) {
            if (existe(d)) return d;
        }
        return "";
    };
    if (tipo == "audio/x-wav" && existe("wavparse")) return "wavparse";
    if (tipo == "audio/x-aiff" && existe("aiffparse")) return "aiffparse";
    if (tipo == "audio/x-flac" && existe("flacparse") && existe("flacdec")) {
        return "flacparse ! flacdec";
    }
    gint version = 0;
    if (tipo == "audio/mpeg" && gst_structure_get_int(s, "mpegversion", &version) && version == 1 &&
        existe("mpegaudioparse") && !decodificadorMp3().empty()) {
        return "mpegaudioparse ! " + decodificadorMp3();
    }
    return "decodebin";
}

// Why the file cannot play (empty when it can), and the elements that decode it.
std::string examinar(const std::string& ruta, std::string& cadena, std::uintmax_t& tamano) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT   ? "el archivo no existe"
               : errno == EACCES ? "no hay permiso para leer el archivo"
                                 : "no se puede abrir el archivo";
    }
    struct stat st {};
    std::string bytes;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular) {
        bytes.resize(std::min<std::size_t>(kBytesSondeo, std::size_t(st.st_size)));
        std::size_t leidos = 0;
        while (leidos < bytes.size()) {
            const ssize_t n =
                ::pread(fd, bytes.data() + leidos, bytes.size() - leidos, off_t(leidos));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            leidos += std::size_t(n);
        }
        bytes.resize(leidos);
    }
    ::close(fd);
    if (!regular) return "no es un archivo de sonido";
    tamano = std::uintmax_t(st.st_size);
    if (st.st_size == 0) return "el archivo está vacío";
    if (bytes.empty()) return "no se puede leer el archivo";
    if (const auto inicio = inicioSonido(bytes); inicio && *inicio >= std::uint64_t(st.st_size)) {
        return "el archivo no contiene sonido";
    }
    const std::string extension = std::filesystem::path(ruta).extension().string();
    GstTypeFindProbability certeza = GST_TYPE_FIND_NONE;
    GstCaps* formato = gst_type_find_helper_for_data_with_extension(
        nullptr, reinterpret_cast<const guint8*>(bytes.data()), bytes.size(),
        extension.empty() ? nullptr : extension.c_str() + 1, &certeza);
    if (!formato) return "formato de sonido desconocido";
    const std::string tipo = gst_structure_get_name(gst_caps_get_structure(formato, 0));
    // Sound, or a container that may hold it (MP4, ASF, Ogg, a tag in front).
    const bool audible = tipo.starts_with("audio/") || tipo == "application/ogg" ||
                         tipo == "application/x-id3" || tipo == "application/x-apetag" ||
                         tipo == "video/quicktime" || tipo == "video/x-ms-asf";
    if (audible) cadena = cadenaPara(formato);
    // Most MP3 files carry a tag in front: the frames after it tell the decoder.
    const auto inicio = inicioSonido(bytes);
    if (tipo == "application/x-id3" && inicio && *inicio < bytes.size() && existe("id3demux")) {
        GstCaps* dentro = gst_type_find_helper_for_data_with_extension(
            nullptr, reinterpret_cast<const guint8*>(bytes.data()) + *inicio,
            bytes.size() - std::size_t(*inicio),
            extension.empty() ? nullptr : extension.c_str() + 1, &certeza);
        if (dentro) {
            const std::string propia = cadenaPara(dentro);
            if (propia != "decodebin") cadena = "id3demux ! " + propia;
            gst_caps_unref(dentro);
        }
    }
    gst_caps_unref(formato);
    return audible ? "" : "formato de sonido desconocido";
}

}  // namespace

bool existe(const char* elemento) {
    GstElementFactory* fabrica = gst_element_factory_find(elemento);
    if (fabrica) gst_object_unref(fabrica);
    return fabrica != nullptr;
}

std::optional<std::uint64_t> inicioSonido(const std::string& b) {
    if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) {
        for (std::uint64_t i = 12; i + 8 <= b.size();) {
            if (b.compare(std::size_t(i), 4, "data") == 0) return i + 8;
            i += 8 + le32(b, std::size_t(i) + 4) + (le32(b, std::size_t(i) + 4) & 1);
        }
        return std::nullopt;
    }
    if (b.size() >= 12 && b.compare(0, 4, "FORM") == 0 &&
        (b.compare(8, 4, "AIFF") == 0 || b.compare(8, 4, "AIFC") == 0)) {
        for (std::uint64_t i = 12; i + 8 <= b.size();) {
            if (b.compare(std::size_t(i), 4, "SSND") == 0) return i + 16;  // offset, block size
            const std::uint64_t largo = be32(b, std::size_t(i) + 4);
            i += 8 + largo + (largo & 1);
        }
        return std::nullopt;
    }
    if (b.size() >= 8 && b.compare(0, 4, "fLaC") == 0) {
        for (std::uint64_t i = 4; i + 4 <= b.size();) {
            const bool ultimo = std::uint8_t(b[std::size_t(i)]) & 0x80;
            i += 4 + (be32(b, std::size_t(i)) & 0xFFFFFF);
            if (ultimo) return i;
        }
        return std::nullopt;
    }
    if (b.size() >= 10 && b.compare(0, 3, "ID3") == 0) {  // a tag in front of the frames
        std::uint64_t largo = 0;
        for (int k = 6; k < 10; ++k)
            largo = (largo << 7) | (std::uint8_t(b[std::size_t(k)]) & 0x7F);
        return 10 + largo + ((std::uint8_t(b[5]) & 0x10) ? 10 : 0);
    }
    return std::nullopt;
}

Sondeo sondear(const std::string& ruta) {
    Sondeo s{};
    s.error = examinar(ruta, s.cadena, s.bytes);
    return s;
}

}  // namespace tarvel::motor
