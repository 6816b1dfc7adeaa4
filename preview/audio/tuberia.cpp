#include "preview/audio/tuberia.h"

#include <thread>
#include <utility>
#include <vector>

#include "preview/audio/salida_audio.h"
#include "preview/audio/sondeo.h"

namespace tarvel::motor {
namespace {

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

// NULL is reached synchronously: when this returns no thread of the pipeline holds the file.
void bajar(GstElement* tuberia) {
    GstBus* bus = gst_element_get_bus(tuberia);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_element_set_state(tuberia, GST_STATE_NULL);
    gst_object_unref(tuberia);
}

}  // namespace

Tenencias::Ficha Tenencias::tomar() {
    std::lock_guard bloqueo(mutex_);
    ++abiertas_;
    return Ficha(static_cast<void*>(nullptr), [yo = shared_from_this()](void*) {
        {
            std::lock_guard bloqueo(yo->mutex_);
            --yo->abiertas_;
        }
        yo->cambio_.notify_all();
    });
}

bool Tenencias::esperar(std::chrono::milliseconds espera, const std::function<bool()>& suelta) {
    std::unique_lock bloqueo(mutex_);
    return cambio_.wait_for(bloqueo, espera, suelta);
}

bool Tenencias::esperarTodas(std::chrono::milliseconds espera) {
    return esperar(espera, [this] { return abiertas_ == 0; });
}

void desmontarTuberia(GstElement* tuberia, Tenencias::Ficha ficha) {
    std::thread([tuberia, ficha = std::move(ficha)]() mutable {
        bajar(tuberia);
        ficha.reset();
    }).detach();
}

// The thread of one load: looks at the file, builds its pipeline and sends it on its way.
// The file is opened (by filesrc, on the way to PAUSED) here and never on the windows' thread.
void preparar(std::shared_ptr<Carga> c, Arranque a) {
    const Sondeo sondeo = sondear(c->ruta);
    c->leida = true;
    const std::string& cadena = sondeo.cadena;
    std::string error = sondeo.error;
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
            std::string(a.automatica && hayDispositivo() ? "autoaudiosink" : "fakesink sync=true");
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
    c->bytes = sondeo.bytes;
    c->tuberia = tuberia;
    c->fallida = fallida;
    c->error = error;
    if (const bool abandonada = c->abandonada; abandonada || !tuberia) {
        // Without a pipeline in the engine's hands nothing holds the file any more.
        Tenencias::Ficha ficha = std::move(c->ficha);
        c->tuberia = nullptr;
        bloqueo.unlock();
        if (tuberia) bajar(tuberia);
        ficha.reset();
    }
}

}  // namespace tarvel::motor
