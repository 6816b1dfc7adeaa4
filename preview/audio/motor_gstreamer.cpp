#include "preview/audio/motor_gstreamer.h"

#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "preview/audio/hilos_arranque.h"
#include "preview/audio/salida_audio.h"
#include "preview/audio/sondeo.h"
#include "preview/audio/tuberia.h"

// Silent unless GST_DEBUG names it: the benchmark counts the watchdog's firings through it.
GST_DEBUG_CATEGORY_STATIC(tarvel_motor);
#define GST_CAT_DEFAULT tarvel_motor

namespace tarvel {
namespace {

using motor::Carga;
using motor::Compartido;
using motor::Tenencias;

constexpr int kVolumenInicial = 40;  // what the Player window sets first
// Only a handful of message kinds reach the bus (see filtrar), so this bound is never met
// in practice; it keeps one call from running away should a demuxer flood it with tags.
constexpr int kMensajesPorVuelta = 256;
// A file is looked at and its pipeline started on a thread of its own (see preparar); one
// whose open or first read has not come back by then is on a drive that does not answer.
// Once it has answered, a thread still building is only slow (a machine with every core
// busy): it is given up on with the watchdog's last limit, never taken for a dead drive.
constexpr auto kEsperaApertura = std::chrono::milliseconds(800);
// The last guard (see vigilarArranque): a start takes a few milliseconds, even with both
// cores busy.
constexpr auto kPrimeraEspera = std::chrono::seconds(1);
constexpr auto kEsperaMaxima = std::chrono::seconds(5);
// How long closing (or a failure) waits for the teardown on its own thread, so the file is
// let go when the call returns; a read stuck on a drive that does not answer holds it longer.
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
            if (!motor::existe(pieza)) averia_ = std::string("falta el componente ") + pieza;
        }
        automatica_ = salida == SalidaAudio::automatica;
        if (automatica_) motor::empezarEleccionSalida();
        // The type finders of every plugin are loaded the first time a file matches none of
        // them, which takes a few hundred milliseconds: once, early, off the windows' thread.
        static std::once_flag precarga;
        std::call_once(precarga, [] {
            motor::lanzarArranque([] {
                const std::string nada(4096, '\x5A');
                GstCaps* tipo = gst_type_find_helper_for_data(
                    nullptr, reinterpret_cast<const guint8*>(nada.data()), nada.size(), nullptr);
                if (tipo) gst_caps_unref(tipo);
            });
        });
    }

    ~MotorGStreamer() override { desmontar(Soltar::todas); }

    MotorGStreamer(const MotorGStreamer&) = delete;
    MotorGStreamer& operator=(const MotorGStreamer&) = delete;

    std::string URL() override { return url_; }

    void setURL(const std::string& ruta) override {
        descargar(Soltar::despues);
        if (ruta.empty() || !averia_.empty()) return;
        url_ = ruta;
        objetivo_ = Objetivo::reproduciendo;
        pedido_ = Reloj::now();
        lanzar();
    }

    void close() override { descargar(Soltar::todas); }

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

    EstadoReproduccion playState() override {
        procesarMensajes();
        if (url_.empty()) return EstadoReproduccion::kIndefinido;
        switch (objetivo_) {
            case Objetivo::detenido:
                return EstadoReproduccion::kDetenido;
            case Objetivo::pausado:
                return EstadoReproduccion::kPausado;
            case Objetivo::reproduciendo:
                return sonando_ ? EstadoReproduccion::kReproduciendo
                                : EstadoReproduccion::kTransicion;
        }
        return EstadoReproduccion::kIndefinido;
    }

    std::optional<int> bitRate() override {
        procesarMensajes();
        if (url_.empty()) return std::nullopt;
        if (prerrodado_ && (duracion_ <= 0 || duracionEstimada_)) leerDuracion();
        const unsigned kbps = kilobitsPorSegundo();
        if (kbps == 0) return std::nullopt;
        return int(kbps);
    }

    std::string status() override {
        if (!averia_.empty()) return "Error: " + averia_;
        const EstadoReproduccion estado = playState();
        if (url_.empty()) return "";
        if (!error_.empty()) return "Error: " + error_;
        switch (estado) {
            case EstadoReproduccion::kReproduciendo: {
                const auto kbps = bitRate();
                if (!kbps) return "En reproducción";
                char texto[48];
                std::snprintf(texto, sizeof texto, "Reproduciendo: %3d kbps", *kbps);
                return texto;
            }
            case EstadoReproduccion::kPausado:
                return "En pausa";
            case EstadoReproduccion::kTransicion:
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

    // What taking a pipeline down waits for before it returns. The teardown itself always
    // runs on a thread of its own: stopping a pipeline waits on its streaming threads, some
    // tens of milliseconds on a busy machine, which the windows must not wait with it.
    enum class Soltar {
        despues,  // nothing: another file was chosen, or "" assigned on the way to one
        esta,     // this load's file is let go: a failed item is closed when it shows
        todas,    // every file the engine opened is let go: a deletion may follow
    };

    // A fresh load of url_, on its way to what objetivo_ asks. Every load gets a pipeline of
    // its own: one that went through an error or a stall is never reused.
    void lanzar() {
        desmontar(Soltar::despues);
        carga_ = std::make_shared<Carga>();
        carga_->ruta = url_;
        carga_->compartido = compartido_;
        carga_->ficha = tenencias_->tomar();
        fichaCarga_ = carga_->ficha;
        compartido_->actual = carga_.get();
        enviado_ = objetivo_ == Objetivo::reproduciendo ? GST_STATE_PLAYING : GST_STATE_PAUSED;
        compartido_->aceptarEspectro = objetivo_ == Objetivo::reproduciendo;
        inicio_ = Reloj::now();
        std::thread(motor::preparar, carga_, motor::Arranque{automatica_, enviado_}).detach();
    }

    // Takes over the pipeline of a load whose thread is done, or gives up on one whose file
    // does not answer.
    void recoger() {
        if (!carga_ || tuberia_) return;
        std::unique_lock bloqueo(carga_->mutex);
        if (!carga_->terminada) {
            bloqueo.unlock();
            // Its thread is left to itself: waiting on it here would freeze the windows.
            const auto limite =
                carga_->leida ? std::chrono::milliseconds(kEsperaMaxima) : kEsperaApertura;
            if (Reloj::now() - inicio_ > limite) fallar("el archivo no responde", Soltar::despues);
            return;
        }
        tuberia_ = std::exchange(carga_->tuberia, nullptr);
        ficha_ = std::move(carga_->ficha);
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
        // Stopped while its thread was starting it: back at the start, however far it ran.
        if (objetivo_ == Objetivo::detenido) posicionPendiente_ = 0.0;
    }

    // A load whose thread is still at work is left to take down what it builds, so a quick
    // second click never waits on the first.
    void desmontar(Soltar espera) {
        if (carga_ && !tuberia_) {
            std::lock_guard bloqueo(carga_->mutex);
            if (carga_->terminada) {
                tuberia_ = std::exchange(carga_->tuberia, nullptr);
                ficha_ = std::move(carga_->ficha);
            } else {
                carga_->abandonada = true;
            }
        }
        if (tuberia_) motor::desmontarTuberia(tuberia_, std::move(ficha_));
        ficha_.reset();
        if (bus_) gst_object_unref(bus_);
        carga_.reset();
        compartido_->actual = nullptr;
        tuberia_ = elementoVolumen_ = nullptr;
        bus_ = nullptr;
        sonando_ = prerrodado_ = false;
        posicionPendiente_.reset();
        vaciarEspectro();
        if (espera == Soltar::esta) {
            tenencias_->esperar(kEsperaDesmontaje, [f = fichaCarga_] { return f.expired(); });
        } else if (espera == Soltar::todas) {
            tenencias_->esperarTodas(kEsperaDesmontaje);
        }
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
    void fallar(const std::string& texto, Soltar espera = Soltar::esta) {
        desmontar(espera);
        error_ = texto.empty() ? "no se puede reproducir" : texto;
        objetivo_ = Objetivo::detenido;
        posicionVista_ = 0;
    }

    void descargar(Soltar espera) {
        desmontar(espera);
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

    std::string averia_;       // GStreamer itself is missing a piece: nothing can play
    bool automatica_ = false;  // the machine's device when there is one
    int volumen_ = kVolumenInicial;
    std::shared_ptr<Compartido> compartido_ = std::make_shared<Compartido>();

    std::shared_ptr<Tenencias> tenencias_ = std::make_shared<Tenencias>();
    std::shared_ptr<Carga> carga_;    // the loaded item's, while it has not failed
    GstElement* tuberia_ = nullptr;   // taken over from carga_ once its thread is done
    Tenencias::Ficha ficha_;          // taken over with it
    std::weak_ptr<void> fichaCarga_;  // gone once the last load's file is let go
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
