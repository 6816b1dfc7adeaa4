#include "preview/audio/salida_audio.h"

#include <gst/gst.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <system_error>

#include "preview/audio/hilos_arranque.h"

namespace tarvel::motor {
namespace {

namespace fs = std::filesystem;

bool hay(const fs::path& ruta) {
    std::error_code ec;
    return fs::exists(ruta, ec);
}

// A machine with no sound device node and no sound server has nothing a sink could open.
// Asking autoaudiosink there anyway makes ALSA and OpenAL print each of their failures on
// standard error, which the person sees as noise in the terminal on every start.
bool puedeHaberSonido() {
    if (const char* servidor = std::getenv("PULSE_SERVER"); servidor && *servidor) return true;
    auto servidor = [](const fs::path& ejecucion) {
        return hay(ejecucion / "pulse" / "native") || hay(ejecucion / "pipewire-0");
    };
    if (const char* propia = std::getenv("XDG_RUNTIME_DIR"); propia && *propia) {
        if (servidor(propia)) return true;
    } else {
        // Without the session's own folder, any user's server counts: better to ask once for
        // nothing than to keep a person from hearing the preview.
        std::error_code ec;
        for (const auto& usuario : fs::directory_iterator("/run/user", ec)) {
            if (servidor(usuario.path())) return true;
        }
    }
    if (const char* casa = std::getenv("HOME"); casa && hay(fs::path(casa) / ".asoundrc")) {
        return true;  // a device of ALSA's own making, which may need no node of its own
    }
    std::error_code ec;
    for (const auto& nodo : fs::directory_iterator("/dev/snd", ec)) {
        const std::string nombre = nodo.path().filename().string();
        if (nombre.starts_with("pcmC") && nombre.ends_with("p")) return true;  // playback
    }
    return hay("/dev/dsp");
}

// autoaudiosink takes the first device that opens and, when none does, quietly uses a fake
// sink of its own. Opening it once tells the two cases apart.
bool abrirDispositivo() {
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

std::once_flag empezada;
std::shared_future<bool> eleccion;

}  // namespace

void empezarEleccionSalida() {
    std::call_once(empezada, [] {
        auto promesa = std::make_shared<std::promise<bool>>();
        eleccion = promesa->get_future().share();
        lanzarArranque([promesa] { promesa->set_value(puedeHaberSonido() && abrirDispositivo()); });
    });
}

bool hayDispositivo() {
    empezarEleccionSalida();
    return eleccion.get();
}

}  // namespace tarvel::motor
