#include "preview/audio/motor_gstreamer.h"

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

// Silent unless GST_DEBUG names it: the benchmark counts the watchdog's firings through it.
GST_DEBUG_CATEGORY_STATIC(tarvel_motor);
#define GST_CAT_DEFAULT tarvel_motor

namespace tarvel {
namespace {

// GST_PLAY_FLAG_AUDIO and NATIVE_AUDIO: no video or subtitle branches (cover art stays a
// tag), no volume of playbin's own, which a sound server would turn into its mixer's
// volume, and no converters of its own: the sink bin converts.
constexpr guint kFlags = (1u << 1) | (1u << 5);
constexpr int kVolumenInicial = 40;  // what the Player window sets first
// Only a handful of message kinds reach the bus (see filtrar), so this bound is never met
// in practice; it keeps one call from running away should a demuxer flood it with tags.
constexpr int kMensajesPorVuelta = 256;
// Opening a local file takes a few milliseconds; see vigilarArranque.
constexpr auto kPrimeraEspera = std::chrono::milliseconds(500);
constexpr auto kEsperaMaxima = std::chrono::seconds(5);
// How long a start under way may take to settle before its pipeline is taken down.
constexpr GstClockTime kEsperaAsiento = 300 * GST_MSECOND;
// How long a stalled pipeline's teardown on its own thread is waited for.
constexpr auto kEsperaDesmontaje = std::chrono::milliseconds(300);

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

void descartar(GstElement* flotante) {
    if (flotante) gst_object_unref(gst_object_ref_sink(flotante));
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
        for (const char* pieza :
             {"playbin3", "audioconvert", "audioresample", "volume", "spectrum", "fakesink"}) {
            if (!existe(pieza)) averia_ = std::string("falta el componente ") + pieza;
        }
        conDispositivo_ = salida == SalidaAudio::automatica && hayDispositivo();
    }

    ~MotorGStreamer() override { desmontar(); }

    MotorGStreamer(const MotorGStreamer&) = delete;
    MotorGStreamer& operator=(const MotorGStreamer&) = delete;

    std::string URL() override { return url_; }

    void setURL(const std::string& ruta) override {
        descargar();
        if (ruta.empty() || !averia_.empty()) return;
        url_ = ruta;
        std::error_code ec;
        const auto tamano = std::filesystem::file_size(ruta, ec);
        bytes_ = ec ? 0 : tamano;
        objetivo_ = Objetivo::reproduciendo;
        pedido_ = Reloj::now();
        lanzar();
    }

    void close() override { descargar(); }

    void play() override {
        procesarMensajes();
        if (url_.empty() || objetivo_ == Objetivo::reproduciendo) return;
        objetivo_ = Objetivo::reproduciendo;
        pedido_ = Reloj::now();
        if (!playbin_) {  // a failed item is tried again from the start
            error_.clear();
            lanzar();
            return;
        }
        sonando_ = false;
        aceptarEspectro_ = true;
        dirigir(GST_STATE_PLAYING);
    }

    void pause() override {
        procesarMensajes();
        if (!playbin_ || objetivo_ != Objetivo::reproduciendo) return;
        objetivo_ = Objetivo::pausado;
        sonando_ = false;
        aceptarEspectro_ = false;
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
    }

    void stop() override {
        procesarMensajes();
        if (playbin_) detener();
    }

    double currentPosition() override {
        procesarMensajes();
        if (!playbin_ || objetivo_ == Objetivo::detenido) return 0;
        if (posicionPendiente_) return *posicionPendiente_;
        gint64 ns = 0;
        if (gst_element_query_position(playbin_, GST_FORMAT_TIME, &ns) && ns >= 0) {
            posicionVista_ = double(ns) / GST_SECOND;
        }
        return posicionVista_;
    }

    void setCurrentPosition(double segundos) override {
        procesarMensajes();
        if (!playbin_ || !std::isfinite(segundos)) return;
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
        if (prerrodado_ && duracion_ <= 0) leerDuracion();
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
        std::lock_guard bloqueo(mutexEspectro_);
        return espectro_;
    }

    void procesarMensajes() override {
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

    // Every item gets a pipeline of its own: one that went through an error or a stall is
    // never reused.
    bool montar() {
        GstElement* playbin = gst_element_factory_make("playbin3", nullptr);
        // The analysis lives in the sink rather than in playbin's audio filter: that way
        // playbin stalls on opening a file ten times less often. Float throughout, since
        // spectrum misreads 24-bit integers by some 18 dB; after the volume, so the display
        // shows what is heard. Without a device the sink still waits on the clock, so
        // positions advance, states change and an item ends in real time, as with sound.
        const std::string descripcion =
            "audioconvert ! audio/x-raw,format=F32LE ! volume name=volumen ! spectrum "
            "name=espectro ! audioconvert ! audioresample ! " +
            std::string(conDispositivo_ ? "autoaudiosink" : "fakesink sync=true");
        GstElement* salida = gst_parse_bin_from_description(descripcion.c_str(), TRUE, nullptr);
        if (!playbin || !salida) {
            descartar(playbin);
            descartar(salida);
            return false;
        }
        playbin_ = GST_ELEMENT(gst_object_ref_sink(playbin));
        elementoVolumen_ = gst_bin_get_by_name(GST_BIN(salida), "volumen");
        gst_object_unref(elementoVolumen_);  // the sink bin, owned by playbin, keeps it alive
        GstElement* analizador = gst_bin_get_by_name(GST_BIN(salida), "espectro");
        g_object_set(analizador, "bands", guint(kBandasEspectro), "threshold",
                     gint(kUmbralEspectroDb), "interval",
                     guint64(kIntervaloEspectroMs) * GST_MSECOND, "post-messages", TRUE,
                     "message-phase", FALSE, nullptr);
        gst_object_unref(analizador);
        g_object_set(playbin_, "flags", kFlags, "audio-sink", salida, nullptr);
        bus_ = gst_element_get_bus(playbin_);
        gst_bus_set_sync_handler(bus_, &MotorGStreamer::filtrar, this, nullptr);
        setVolume(volumen_);
        return true;
    }

    // NULL is reached synchronously: when this returns no thread holds the file any more
    // (unless the teardown itself is stuck; see below).
    void desmontar() {
        if (!playbin_) return;
        // playbin3 deadlocks when it is taken down while its type finder is still announcing
        // the stream (a second file chosen a few milliseconds after the first): let a start
        // under way settle first. One that has stalled is taken down on a thread of its own,
        // so that even a deadlock there can never freeze the windows.
        const bool asentado = gst_element_get_state(playbin_, nullptr, nullptr, kEsperaAsiento) !=
                              GST_STATE_CHANGE_ASYNC;
        gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
        if (asentado) {
            gst_element_set_state(playbin_, GST_STATE_NULL);
            gst_object_unref(bus_);
            gst_object_unref(playbin_);
        } else {
            auto hecho = std::make_shared<std::promise<void>>();
            auto desmontado = hecho->get_future();
            std::thread([playbin = playbin_, bus = bus_, hecho] {
                gst_element_set_state(playbin, GST_STATE_NULL);
                gst_object_unref(bus);
                gst_object_unref(playbin);
                hecho->set_value();
            }).detach();
            // A stalled start comes down in a millisecond or so: waiting for that keeps the
            // file let go when this returns (a failed or closed item can be deleted at once);
            // only a teardown that is itself stuck is left to its thread.
            desmontado.wait_for(kEsperaDesmontaje);
        }
        playbin_ = elementoVolumen_ = nullptr;
        bus_ = nullptr;
        sonando_ = prerrodado_ = false;
        posicionPendiente_.reset();
        vaciarEspectro();
    }

    // A fresh pipeline for url_, on its way to what objetivo_ asks.
    void lanzar() {
        desmontar();
        if (!montar()) {
            fallar("no se puede montar la reproducción");
            return;
        }
        GError* error = nullptr;
        gchar* uri = gst_filename_to_uri(url_.c_str(), &error);
        if (!uri) {
            fallar(error ? error->message : "ruta no válida");
            g_clear_error(&error);
            return;
        }
        g_object_set(playbin_, "uri", uri, nullptr);
        g_free(uri);
        aceptarEspectro_ = objetivo_ == Objetivo::reproduciendo;
        dirigir(aceptarEspectro_ ? GST_STATE_PLAYING : GST_STATE_PAUSED);
    }

    void dirigir(GstState estado) {
        inicio_ = Reloj::now();
        if (gst_element_set_state(playbin_, estado) == GST_STATE_CHANGE_FAILURE) {
            procesarMensajes();  // the error message says why
            if (error_.empty() && playbin_) fallar("no se puede reproducir");
        }
    }

    // Now and then (about once in a thousand loads with playbin3, far more often with playbin
    // and AIFF) GStreamer stalls on opening a file and never says why. A fresh pipeline goes
    // through, so a stalled one is replaced every kPrimeraEspera; a file that has not opened
    // after kEsperaMaxima is an error, never a hang.
    void vigilarArranque() {
        if (!playbin_) return;
        if (objetivo_ == Objetivo::reproduciendo && !sonando_) {
            GstState actual = GST_STATE_VOID_PENDING;
            gst_element_get_state(playbin_, &actual, nullptr, 0);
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
            if (playbin_ && desde > 0) posicionPendiente_ = desde;
        }
    }

    // Runs on GStreamer's threads. The spectrum is taken here so its 25 messages a second
    // never pile up on the bus; every kind of message the engine does not use is dropped
    // (and, as a dropping handler must, released).
    static GstBusSyncReply filtrar(GstBus*, GstMessage* mensaje, gpointer datos) {
        switch (GST_MESSAGE_TYPE(mensaje)) {
            case GST_MESSAGE_ERROR:
            case GST_MESSAGE_EOS:
            case GST_MESSAGE_ASYNC_DONE:
            case GST_MESSAGE_DURATION_CHANGED:
            case GST_MESSAGE_TAG:
                return GST_BUS_PASS;
            case GST_MESSAGE_ELEMENT:
                static_cast<MotorGStreamer*>(datos)->tomarEspectro(mensaje);
                break;
            default:
                break;
        }
        gst_message_unref(mensaje);
        return GST_BUS_DROP;
    }

    void tomarEspectro(GstMessage* mensaje) {
        const GstStructure* datos = gst_message_get_structure(mensaje);
        if (!datos || !gst_structure_has_name(datos, "spectrum") || !aceptarEspectro_) return;
        const GValue* magnitudes = gst_structure_get_value(datos, "magnitude");
        if (!magnitudes || !GST_VALUE_HOLDS_LIST(magnitudes)) return;
        std::vector<float> bandas(gst_value_list_get_size(magnitudes));
        for (guint i = 0; i < bandas.size(); ++i) {
            bandas[i] = g_value_get_float(gst_value_list_get_value(magnitudes, i));
        }
        std::lock_guard bloqueo(mutexEspectro_);
        espectro_.bandas = std::move(bandas);
        ++espectro_.numero;
    }

    void vaciarEspectro() {
        aceptarEspectro_ = false;
        std::lock_guard bloqueo(mutexEspectro_);
        espectro_.bandas.clear();
        ++espectro_.numero;
    }

    void atender(GstMessage* mensaje) {
        const bool delPlaybin = GST_MESSAGE_SRC(mensaje) == GST_OBJECT(playbin_);
        switch (GST_MESSAGE_TYPE(mensaje)) {
            case GST_MESSAGE_ERROR: {
                GError* error = nullptr;
                gst_message_parse_error(mensaje, &error, nullptr);
                fallar(error ? error->message : "no se puede reproducir");
                g_clear_error(&error);
                break;
            }
            case GST_MESSAGE_EOS:
                if (delPlaybin && objetivo_ == Objetivo::reproduciendo) detener();
                break;
            case GST_MESSAGE_ASYNC_DONE:
                if (!delPlaybin) break;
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
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
        if (prerrodado_) buscar(0);
    }

    // The item stays loaded (its name still shows) but its pipeline is gone and the file
    // let go; play tries it again.
    void fallar(const std::string& texto) {
        desmontar();
        error_ = texto.empty() ? "no se puede reproducir" : texto;
        objetivo_ = Objetivo::detenido;
        posicionVista_ = 0;
    }

    void descargar() {
        desmontar();
        url_.clear();
        error_.clear();
        objetivo_ = Objetivo::detenido;
        posicionVista_ = duracion_ = 0;
        kbpsEtiqueta_ = 0;
        bytes_ = 0;
    }

    void buscar(double segundos) {
        gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                gint64(segundos * GST_SECOND));
    }

    void leerDuracion() {
        gint64 ns = 0;
        if (playbin_ && gst_element_query_duration(playbin_, GST_FORMAT_TIME, &ns) && ns > 0) {
            duracion_ = double(ns) / GST_SECOND;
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

    GstElement* playbin_ = nullptr;  // only while an item is loaded and has not failed
    GstElement* elementoVolumen_ = nullptr;
    GstBus* bus_ = nullptr;

    std::string url_;
    std::string error_;  // why the loaded item could not be played
    Objetivo objetivo_ = Objetivo::detenido;
    bool sonando_ = false;      // the pipeline has reached PLAYING since the last start
    bool prerrodado_ = false;   // the file is open and its first sound is ready: seeks work
    Reloj::time_point pedido_;  // when the caller last asked for sound
    Reloj::time_point inicio_;  // when the current pipeline was started on its way
    std::optional<double> posicionPendiente_;
    double posicionVista_ = 0;
    double duracion_ = 0;
    unsigned kbpsEtiqueta_ = 0;
    std::uintmax_t bytes_ = 0;

    std::atomic<bool> aceptarEspectro_ = false;
    std::mutex mutexEspectro_;
    Espectro espectro_;
};

}  // namespace

std::unique_ptr<MotorMedia> crearMotorGStreamer(SalidaAudio salida) {
    return std::make_unique<MotorGStreamer>(salida);
}

}  // namespace tarvel
