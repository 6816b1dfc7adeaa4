#include "preview/audio/motor_gstreamer.h"

#include <fcntl.h>
#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// Silent unless GST_DEBUG names it: the benchmark counts the watchdog's firings through it.
GST_DEBUG_CATEGORY_STATIC(tarvel_motor);
#define GST_CAT_DEFAULT tarvel_motor

namespace tarvel {
namespace {

constexpr int kVolumenInicial = 40;  // what the Player window sets first
// Only a handful of message kinds reach the bus (see filtrar), so this bound is never met
// in practice; it keeps one call from running away should a demuxer flood it with tags.
constexpr int kMensajesPorVuelta = 256;
// A file is looked at and its pipeline started on a thread of its own (see preparar); one
// whose open or first read has not come back by then is on a drive that does not answer.
constexpr auto kEsperaApertura = std::chrono::milliseconds(800);
// The last guard (see vigilarArranque): a start takes a few milliseconds, even with both
// cores busy.
constexpr auto kPrimeraEspera = std::chrono::seconds(1);
constexpr auto kEsperaMaxima = std::chrono::seconds(5);
// How long closing waits for a start under way, or for a teardown on its own thread, so
// the file is let go when the call returns.
constexpr auto kEsperaDesmontaje = std::chrono::milliseconds(300);
// What is read of a file to tell its format: enough for any header but a big ID3 picture.
constexpr std::size_t kBytesSondeo = 64 * 1024;

std::string textoDuracion(double segundos) {
    const long s = std::lround(segundos);
    char texto[32];
    if (s >= 3600) {
        std::snprintf(texto, sizeof texto, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(texto, sizeof texto, "%02ld:%02ld", s / 60, s % 60);
    }
    return texto;
}

// autoaudiosink takes the first device that opens and, when none does, quietly uses a fake
// sink of its own. Opening it once tells the two cases apart.
bool hayDispositivo() {
    GstElement* automatico = gst_element_factory_make("autoaudiosink", nullptr);
    if (!automatico) return false;
    gst_object_ref_sink(automatico);
    bool real = false;
    if (gst_element_set_state(automatico, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
        GstIterator* it = gst_bin_iterate_elements(GST_BIN(automatico));
        GValue hijo = G_VALUE_INIT;
        while (gst_iterator_next(it, &hijo) == GST_ITERATOR_OK) {
            GstElementFactory* fabrica =
                gst_element_get_factory(GST_ELEMENT(g_value_get_object(&hijo)));
            const std::string nombre = fabrica ? GST_OBJECT_NAME(fabrica) : "";
            real = real || (nombre != "fakesink" && nombre != "fakeaudiosink");
            g_value_reset(&hijo);
        }
        g_value_unset(&hijo);
        gst_iterator_free(it);
    }
    gst_element_set_state(automatico, GST_STATE_NULL);
    gst_object_unref(automatico);
    return real;
}

bool existe(const char* elemento) {
    GstElementFactory* fabrica = gst_element_factory_find(elemento);
    if (fabrica) gst_object_unref(fabrica);
    return fabrica != nullptr;
}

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

// Where the sound begins by the file's own header, for the formats whose header says so;
// nothing when the header does not tell (or lies beyond what was read). A file that ends
// there holds no sound: the pipeline would wait on it, or end without a word.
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

// What the bus filter and the pipelines' probes share with the engine. They hold it too, so
// a message in flight while an engine goes away finds it still there.
struct Carga;
struct Compartido {
    std::atomic<bool> aceptarEspectro = false;
    // The load whose spectrum is shown: one left to take itself down may still post some.
    std::atomic<const Carga*> actual = nullptr;
    std::mutex mutex;
    Espectro espectro;
};

// One file on its way to play: looked at and its pipeline started on a thread of its own, so
// that nothing that can block (a fifo, a device, a drive that does not answer) is ever opened
// on the windows' thread. The engine takes the pipeline over once the thread is done.
struct Carga {
    std::string ruta;
    std::shared_ptr<Compartido> compartido;
    std::atomic<bool> sonido = false;  // some sound has reached the output

    std::mutex mutex;
    std::condition_variable hecha;
    bool terminada = false;   // the thread is done: tuberia or error say how it went
    bool abandonada = false;  // nobody waits any more: the thread takes down what it built
    GstElement* tuberia = nullptr;
    bool fallida = false;  // the pipeline refused to start; its bus says why
    std::string error;     // why the file cannot play, when there is no pipeline
    std::uintmax_t bytes = 0;
};

// Runs on GStreamer's threads. The spectrum is taken here so its 25 messages a second never
// pile up on the bus; every kind of message the engine does not use is dropped (and, as a
// dropping handler must, released).
GstBusSyncReply filtrar(GstBus*, GstMessage* mensaje, gpointer datos) {
    switch (GST_MESSAGE_TYPE(mensaje)) {
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_ASYNC_DONE:
        case GST_MESSAGE_DURATION_CHANGED:
        case GST_MESSAGE_TAG:
            return GST_BUS_PASS;
        case GST_MESSAGE_ELEMENT: {
            const Carga* carga = static_cast<std::shared_ptr<Carga>*>(datos)->get();
            Compartido& c = *carga->compartido;
            const GstStructure* datosEspectro = gst_message_get_structure(mensaje);
            if (!datosEspectro || !gst_structure_has_name(datosEspectro, "spectrum") ||
                !c.aceptarEspectro || c.actual != carga) {
                break;
            }
            const GValue* magnitudes = gst_structure_get_value(datosEspectro, "magnitude");
            if (!magnitudes || !GST_VALUE_HOLDS_LIST(magnitudes)) break;
            std::vector<float> bandas(gst_value_list_get_size(magnitudes));
            for (guint i = 0; i < bandas.size(); ++i) {
                bandas[i] = g_value_get_float(gst_value_list_get_value(magnitudes, i));
            }
            std::lock_guard bloqueo(c.mutex);
            c.espectro.bandas = std::move(bandas);
            ++c.espectro.numero;
            break;
        }
        default:
            break;
    }
    gst_message_unref(mensaje);
    return GST_BUS_DROP;
}

GstPadProbeReturn hayDatos(GstPad*, GstPadProbeInfo*, gpointer datos) {
    static_cast<std::shared_ptr<Carga>*>(datos)->get()->sonido = true;
    return GST_PAD_PROBE_REMOVE;
}

void soltarCarga(gpointer datos) {
    delete static_cast<std::shared_ptr<Carga>*>(datos);
}

// NULL is reached synchronously: when this returns no thread holds the file any more. A
// pipeline still starting is taken down on a thread of its own, waited for `espera`: a read
// stuck on a drive that does not answer would hold the teardown too, and must never freeze
// the windows.
void desmontarTuberia(GstElement* tuberia, std::chrono::milliseconds espera) {
    GstBus* bus = gst_element_get_bus(tuberia);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    if (gst_element_get_state(tuberia, nullptr, nullptr, 0) != GST_STATE_CHANGE_ASYNC) {
        gst_element_set_state(tuberia, GST_STATE_NULL);
        gst_object_unref(tuberia);
        return;
    }
    auto hecho = std::make_shared<std::promise<void>>();
    auto desmontado = hecho->get_future();
    std::thread([tuberia, hecho] {
        gst_element_set_state(tuberia, GST_STATE_NULL);
        gst_object_unref(tuberia);
        hecho->set_value();
    }).detach();
    desmontado.wait_for(espera);
}

// Looks at the file without ever waiting on it (a fifo opens at once, and is no file to
// play), then tells its format from its first bytes. Returns why it cannot play, or the
// elements that decode it.
std::string sondear(Carga& c, std::string& cadena) {
    const int fd = ::open(c.ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    c.bytes = std::uintmax_t(st.st_size);
    if (st.st_size == 0) return "el archivo está vacío";
    if (bytes.empty()) return "no se puede leer el archivo";
    if (const auto inicio = inicioSonido(bytes); inicio && *inicio >= std::uint64_t(st.st_size)) {
        return "el archivo no contiene sonido";
    }
    const std::string extension = std::filesystem::path(c.ruta).extension().string();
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

struct Arranque {
    bool conDispositivo;
    GstState estado;  // where the pipeline is sent
};

// The thread of one load: looks at the file, builds its pipeline and sends it on its way.
// The file is opened (by filesrc, on the way to PAUSED) here and never on the windows' thread.
void preparar(std::shared_ptr<Carga> c, Arranque a) {
    std::string cadena;
    std::string error = sondear(*c, cadena);
    GstElement* tuberia = nullptr;
    bool fallida = false;
    if (error.empty()) {
        // Float throughout, since spectrum misreads 24-bit integers by some 18 dB; the
        // analysis after the volume, so the display shows what is heard. Without a device the
        // sink still waits on the clock, so positions advance, states change and an item ends
        // in real time, as with sound.
        const std::string descripcion =
            "filesrc name=fuente ! " + cadena +
            " ! audioconvert ! audio/x-raw,format=F32LE ! volume name=volumen ! spectrum "
            "name=espectro ! audioconvert ! audioresample ! " +
            std::string(a.conDispositivo ? "autoaudiosink" : "fakesink sync=true");
        GError* fallo = nullptr;
        tuberia = gst_parse_launch(descripcion.c_str(), &fallo);
        if (fallo || !tuberia) {
            g_clear_error(&fallo);
            if (tuberia) gst_object_unref(tuberia);
            tuberia = nullptr;
            error = "no se puede montar la reproducción";
        }
    }
    if (tuberia) {
        GstElement* fuente = gst_bin_get_by_name(GST_BIN(tuberia), "fuente");
        g_object_set(fuente, "location", c->ruta.c_str(), nullptr);
        gst_object_unref(fuente);
        GstElement* analizador = gst_bin_get_by_name(GST_BIN(tuberia), "espectro");
        g_object_set(analizador, "bands", guint(kBandasEspectro), "threshold",
                     gint(kUmbralEspectroDb), "interval",
                     guint64(kIntervaloEspectroMs) * GST_MSECOND, "post-messages", TRUE,
                     "message-phase", FALSE, nullptr);
        gst_object_unref(analizador);
        GstElement* volumen = gst_bin_get_by_name(GST_BIN(tuberia), "volumen");
        GstPad* entrada = gst_element_get_static_pad(volumen, "sink");
        gst_pad_add_probe(
            entrada, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
            hayDatos, new std::shared_ptr<Carga>(c), soltarCarga);
        gst_object_unref(entrada);
        gst_object_unref(volumen);
        GstBus* bus = gst_element_get_bus(tuberia);
        gst_bus_set_sync_handler(bus, filtrar, new std::shared_ptr<Carga>(c), soltarCarga);
        gst_object_unref(bus);
        fallida = gst_element_set_state(tuberia, a.estado) == GST_STATE_CHANGE_FAILURE;
    }
    std::unique_lock bloqueo(c->mutex);
    c->terminada = true;
    if (c->abandonada) {
        bloqueo.unlock();
        if (tuberia) desmontarTuberia(tuberia, std::chrono::hours(1));
        return;
    }
    c->tuberia = tuberia;
    c->fallida = fallida;
    c->error = error;
    bloqueo.unlock();
    c->hecha.notify_all();
}

class MotorGStreamer final : public MotorMedia {
public:
    explicit MotorGStreamer(SalidaAudio salida) {
        GError* error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            averia_ = error ? error->message : "GStreamer no arranca";
            g_clear_error(&error);
            return;
        }
        GST_DEBUG_CATEGORY_INIT(tarvel_motor, "tarvelmotor", 0, "Tarvel media engine");
        for (const char* pieza : {"filesrc", "decodebin", "audioconvert", "audioresample", "volume",
                                  "spectrum", "fakesink"}) {
            if (!existe(pieza)) averia_ = std::string("falta el componente ") + pieza;
        }
        conDispositivo_ = salida == SalidaAudio::automatica && hayDispositivo();
        // The type finders of every plugin are loaded the first time a file matches none of
        // them, which takes a few hundred milliseconds: once, early, off the windows' thread.
        static std::once_flag precarga;
        std::call_once(precarga, [] {
            std::thread([] {
                const std::string nada(4096, '\x5A');
                GstCaps* tipo = gst_type_find_helper_for_data(
                    nullptr, reinterpret_cast<const guint8*>(nada.data()), nada.size(), nullptr);
                if (tipo) gst_caps_unref(tipo);
            }).detach();
        });
    }

    ~MotorGStreamer() override { desmontar(true); }

    MotorGStreamer(const MotorGStreamer&) = delete;
    MotorGStreamer& operator=(const MotorGStreamer&) = delete;

    std::string URL() override { return url_; }

    void setURL(const std::string& ruta) override {
        descargar(ruta.empty());
        if (ruta.empty() || !averia_.empty()) return;
        url_ = ruta;
        objetivo_ = Objetivo::reproduciendo;
        pedido_ = Reloj::now();
        lanzar();
    }

    void close() override { descargar(true); }

    void play() override {
        procesarMensajes();
        if (url_.empty() || objetivo_ == Objetivo::reproduciendo) return;
        objetivo_ = Objetivo::reproduciendo;
        pedido_ = Reloj::now();
        if (!carga_) {  // a failed item is tried again from the start
            error_.clear();
            lanzar();
            return;
        }
        sonando_ = false;
        compartido_->aceptarEspectro = true;
        if (tuberia_) dirigir(GST_STATE_PLAYING);
    }

    void pause() override {
        procesarMensajes();
        if (!carga_ || objetivo_ != Objetivo::reproduciendo) return;
        objetivo_ = Objetivo::pausado;
        sonando_ = false;
        compartido_->aceptarEspectro = false;
        if (tuberia_) gst_element_set_state(tuberia_, GST_STATE_PAUSED);
    }

    void stop() override {
        procesarMensajes();
        if (carga_) detener();
    }

    double currentPosition() override {
        procesarMensajes();
        if (!carga_ || objetivo_ == Objetivo::detenido) return 0;
        if (posicionPendiente_) return *posicionPendiente_;
        gint64 ns = 0;
        if (tuberia_ && gst_element_query_position(tuberia_, GST_FORMAT_TIME, &ns) && ns >= 0) {
            posicionVista_ = double(ns) / GST_SECOND;
        }
        return posicionVista_;
    }

    void setCurrentPosition(double segundos) override {
        procesarMensajes();
        if (!carga_ || !std::isfinite(segundos)) return;
        segundos = std::max(segundos, 0.0);
        if (duracion_ > 0) segundos = std::min(segundos, duracion_);
        if (objetivo_ == Objetivo::detenido) objetivo_ = Objetivo::pausado;  // already PAUSED
        posicionVista_ = segundos;
        if (prerrodado_) {
            buscar(segundos);
        } else {
            posicionPendiente_ = segundos;  // applied once the file is open
        }
    }

    void setVolume(int volumen) override {
        volumen_ = std::clamp(volumen, 0, 90);
        if (elementoVolumen_) {
            // The bottom of the scale is silence, as the player it replaces had it.
            const double ganancia = volumen_ == 0 ? 0.0 : std::pow(10.0, (volumen_ - 90) / 20.0);
            g_object_set(elementoVolumen_, "volume", ganancia, nullptr);
        }
    }

    // The program only ever centres the balance, which is how the sound always leaves.
    void setBalance(int) override {}

    std::optional<Medio> currentMedia() override {
        procesarMensajes();
        if (url_.empty()) return std::nullopt;
        if (prerrodado_ && (duracion_ <= 0 || duracionEstimada_)) leerDuracion();
        return Medio{url_, std::filesystem::path(url_).stem().string(), duracion_,
                     textoDuracion(duracion_)};
    }

    int playState() override {
        procesarMensajes();
        if (url_.empty()) return kIndefinido;
        switch (objetivo_) {
            case Objetivo::detenido:
                return kDetenido;
            case Objetivo::pausado:
                return kPausado;
            case Objetivo::reproduciendo:
                return sonando_ ? kReproduciendo : kTransicion;
        }
        return kIndefinido;
    }

    std::string status() override {
        if (!averia_.empty()) return "Error: " + averia_;
        const int estado = playState();
        if (url_.empty()) return "";
        if (!error_.empty()) return "Error: " + error_;
        switch (estado) {
            case kReproduciendo: {
                const unsigned kbps = kilobitsPorSegundo();
                // Without a rate the text must not begin with "Repr": the Player reads the
                // rate from the first text that does and keeps it.
                if (kbps == 0) return "En reproducción";
                char texto[48];
                std::snprintf(texto, sizeof texto, "Reproduciendo: %3u kbps", kbps);
                return texto;
            }
            case kPausado:
                return "En pausa";
            case kTransicion:
                return "Iniciando...";
            default:
                return "Detenido";
        }
    }

    Espectro espectro() override {
        std::lock_guard bloqueo(compartido_->mutex);
        return compartido_->espectro;
    }

    void procesarMensajes() override {
        recoger();
        for (int i = 0; bus_ && i < kMensajesPorVuelta; ++i) {
            GstMessage* mensaje = gst_bus_pop(bus_);
            if (!mensaje) break;
            atender(mensaje);
            gst_message_unref(mensaje);
        }
        vigilarArranque();
    }

private:
    enum class Objetivo { detenido, pausado, reproduciendo };
    using Reloj = std::chrono::steady_clock;

    // A fresh load of url_, on its way to what objetivo_ asks. Every load gets a pipeline of
    // its own: one that went through an error or a stall is never reused.
    void lanzar() {
        desmontar(false);
        carga_ = std::make_shared<Carga>();
        carga_->ruta = url_;
        carga_->compartido = compartido_;
        compartido_->actual = carga_.get();
        enviado_ = objetivo_ == Objetivo::reproduciendo ? GST_STATE_PLAYING : GST_STATE_PAUSED;
        compartido_->aceptarEspectro = objetivo_ == Objetivo::reproduciendo;
        inicio_ = Reloj::now();
        std::thread(preparar, carga_, Arranque{conDispositivo_, enviado_}).detach();
    }

    // Takes over the pipeline of a load whose thread is done, or gives up on one whose file
    // does not answer.
    void recoger() {
        if (!carga_ || tuberia_) return;
        std::unique_lock bloqueo(carga_->mutex);
        if (!carga_->terminada) {
            bloqueo.unlock();
            // Its thread is left to itself: waiting on it here would freeze the windows.
            if (Reloj::now() - inicio_ > kEsperaApertura) fallar("el archivo no responde", false);
            return;
        }
        tuberia_ = std::exchange(carga_->tuberia, nullptr);
        const bool fallida = carga_->fallida;
        const std::string error = carga_->error;
        bytes_ = carga_->bytes;
        bloqueo.unlock();
        if (!tuberia_) {
            fallar(error);
            return;
        }
        bus_ = gst_element_get_bus(tuberia_);
        elementoVolumen_ = gst_bin_get_by_name(GST_BIN(tuberia_), "volumen");
        gst_object_unref(elementoVolumen_);  // the pipeline keeps it alive
        setVolume(volumen_);
        if (fallida) {
            for (GstMessage* m; bus_ && (m = gst_bus_pop(bus_));) {
                atender(m);
                gst_message_unref(m);
            }
            if (tuberia_) fallar("no se puede reproducir");
            return;
        }
        // The caller paused, stopped or played again while the file was being opened.
        const GstState quiere =
            objetivo_ == Objetivo::reproduciendo ? GST_STATE_PLAYING : GST_STATE_PAUSED;
        if (quiere != enviado_) dirigir(quiere);
    }

    // `soltar`: the file must be let go when this returns (closing, or the engine going
    // away). A load whose thread is still at work is waited for a moment then; otherwise
    // (another file chosen) it is left to take itself down, so a quick second click never
    // waits on the first.
    void desmontar(bool soltar) {
        if (carga_ && !tuberia_) {
            std::unique_lock bloqueo(carga_->mutex);
            if (soltar) {
                carga_->hecha.wait_for(bloqueo, kEsperaDesmontaje,
                                       [&] { return carga_->terminada; });
            }
            if (carga_->terminada) {
                tuberia_ = std::exchange(carga_->tuberia, nullptr);
            } else {
                carga_->abandonada = true;
            }
        }
        if (tuberia_) {
            desmontarTuberia(tuberia_, soltar ? kEsperaDesmontaje : std::chrono::milliseconds(0));
        }
        if (bus_) gst_object_unref(bus_);
        carga_.reset();
        compartido_->actual = nullptr;
        tuberia_ = elementoVolumen_ = nullptr;
        bus_ = nullptr;
        sonando_ = prerrodado_ = false;
        posicionPendiente_.reset();
        vaciarEspectro();
    }

    void dirigir(GstState estado) {
        inicio_ = Reloj::now();
        enviado_ = estado;
        if (gst_element_set_state(tuberia_, estado) == GST_STATE_CHANGE_FAILURE) {
            procesarMensajes();  // the error message says why
            if (error_.empty() && tuberia_) fallar("no se puede reproducir");
        }
    }

    // The last guard: a start that has not come through after kPrimeraEspera is built again,
    // and a file that has not opened after kEsperaMaxima is an error, never a hang. With every
    // element in the pipeline before it starts, neither happens in normal work.
    void vigilarArranque() {
        if (!tuberia_) return;
        if (objetivo_ == Objetivo::reproduciendo && !sonando_) {
            GstState actual = GST_STATE_VOID_PENDING;
            gst_element_get_state(tuberia_, &actual, nullptr, 0);
            sonando_ = actual == GST_STATE_PLAYING;
        }
        if (sonando_ || (prerrodado_ && objetivo_ != Objetivo::reproduciendo)) return;
        const auto ahora = Reloj::now();
        if (ahora - pedido_ > kEsperaMaxima) {
            fallar("el archivo no responde");
        } else if (ahora - inicio_ > kPrimeraEspera) {
            GST_WARNING("vigilante: %s no arranca; tubería nueva", url_.c_str());
            const double desde = objetivo_ == Objetivo::detenido ? 0 : posicionVista_;
            lanzar();
            if (desde > 0) posicionPendiente_ = desde;
        }
    }

    void vaciarEspectro() {
        compartido_->aceptarEspectro = false;
        std::lock_guard bloqueo(compartido_->mutex);
        compartido_->espectro.bandas.clear();
        ++compartido_->espectro.numero;
    }

    void atender(GstMessage* mensaje) {
        const bool delPipeline = GST_MESSAGE_SRC(mensaje) == GST_OBJECT(tuberia_);
        switch (GST_MESSAGE_TYPE(mensaje)) {
            case GST_MESSAGE_ERROR: {
                GError* error = nullptr;
                gst_message_parse_error(mensaje, &error, nullptr);
                fallar(error ? error->message : "no se puede reproducir");
                g_clear_error(&error);
                break;
            }
            case GST_MESSAGE_EOS:
                if (!delPipeline) break;
                // An end before any sound: a header with nothing after it, or nothing a
                // decoder could make sound of.
                if (!carga_->sonido) {
                    fallar("el archivo no contiene sonido");
                } else if (objetivo_ == Objetivo::reproduciendo) {
                    detener();
                }
                break;
            case GST_MESSAGE_ASYNC_DONE:
                if (!delPipeline) break;
                prerrodado_ = true;
                leerDuracion();
                if (posicionPendiente_) {
                    buscar(*posicionPendiente_);
                    posicionPendiente_.reset();
                }
                break;
            case GST_MESSAGE_DURATION_CHANGED:
                if (prerrodado_) leerDuracion();
                break;
            case GST_MESSAGE_TAG: {
                GstTagList* etiquetas = nullptr;
                gst_message_parse_tag(mensaje, &etiquetas);
                guint bits = 0;
                if ((gst_tag_list_get_uint(etiquetas, GST_TAG_BITRATE, &bits) ||
                     gst_tag_list_get_uint(etiquetas, GST_TAG_NOMINAL_BITRATE, &bits)) &&
                    bits > 0) {
                    kbpsEtiqueta_ = (bits + 500) / 1000;
                }
                gst_tag_list_unref(etiquetas);
                break;
            }
            default:
                break;
        }
    }

    // Back to the start, the file still open: the next play begins at once.
    void detener() {
        objetivo_ = Objetivo::detenido;
        sonando_ = false;
        posicionPendiente_.reset();
        posicionVista_ = 0;
        vaciarEspectro();
        if (!tuberia_) return;  // still opening: recoger sends it to PAUSED
        gst_element_set_state(tuberia_, GST_STATE_PAUSED);
        enviado_ = GST_STATE_PAUSED;
        if (prerrodado_) buscar(0);
    }

    // The item stays loaded (its name still shows) but its pipeline is gone and the file
    // let go; play tries it again.
    void fallar(const std::string& texto, bool soltar = true) {
        desmontar(soltar);
        error_ = texto.empty() ? "no se puede reproducir" : texto;
        objetivo_ = Objetivo::detenido;
        posicionVista_ = 0;
    }

    void descargar(bool soltar) {
        desmontar(soltar);
        url_.clear();
        error_.clear();
        objetivo_ = Objetivo::detenido;
        posicionVista_ = duracion_ = 0;
        duracionEstimada_ = false;
        kbpsEtiqueta_ = 0;
        bytes_ = 0;
    }

    void buscar(double segundos) {
        gst_element_seek_simple(tuberia_, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                gint64(segundos * GST_SECOND));
    }

    void leerDuracion() {
        gint64 ns = 0;
        if (tuberia_ && gst_element_query_duration(tuberia_, GST_FORMAT_TIME, &ns) && ns > 0) {
            duracion_ = double(ns) / GST_SECOND;
            duracionEstimada_ = false;
        } else if (kbpsEtiqueta_ > 0 && bytes_ > 0) {
            // An MP3 without a frame index: the parser only reckons its length some fifty
            // frames on, which a short clip never reaches before it has played. The file's
            // size at the stream's rate says it until then.
            duracion_ = double(bytes_) * 8 / (kbpsEtiqueta_ * 1000.0);
            duracionEstimada_ = true;
        }
    }

    // The stream's own figure when it gives one (MP3 frames do), else the file's average.
    unsigned kilobitsPorSegundo() const {
        if (kbpsEtiqueta_ > 0) return kbpsEtiqueta_;
        if (bytes_ == 0 || duracion_ <= 0) return 0;
        return unsigned(std::lround(double(bytes_) * 8 / duracion_ / 1000));
    }

    std::string averia_;  // GStreamer itself is missing a piece: nothing can play
    bool conDispositivo_ = false;
    int volumen_ = kVolumenInicial;
    std::shared_ptr<Compartido> compartido_ = std::make_shared<Compartido>();

    std::shared_ptr<Carga> carga_;   // the loaded item's, while it has not failed
    GstElement* tuberia_ = nullptr;  // taken over from carga_ once its thread is done
    GstElement* elementoVolumen_ = nullptr;
    GstBus* bus_ = nullptr;
    GstState enviado_ = GST_STATE_VOID_PENDING;  // where the pipeline was last sent

    std::string url_;
    std::string error_;  // why the loaded item could not be played
    Objetivo objetivo_ = Objetivo::detenido;
    bool sonando_ = false;      // the pipeline has reached PLAYING since the last start
    bool prerrodado_ = false;   // the file is open and its first sound is ready: seeks work
    Reloj::time_point pedido_;  // when the caller last asked for sound
    Reloj::time_point inicio_;  // when the current load or state change was started
    std::optional<double> posicionPendiente_;
    double posicionVista_ = 0;
    double duracion_ = 0;
    bool duracionEstimada_ = false;  // reckoned from the file's size, not given by the stream
    unsigned kbpsEtiqueta_ = 0;
    std::uintmax_t bytes_ = 0;
};

}  // namespace

std::unique_ptr<MotorMedia> crearMotorGStreamer(SalidaAudio salida) {
    return std::make_unique<MotorGStreamer>(salida);
}

}  // namespace tarvel
