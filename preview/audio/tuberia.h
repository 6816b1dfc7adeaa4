#pragma once
// The pipeline of one file: built and started on a thread of its own, its bus filtered on
// GStreamer's threads, and taken down on a thread of its own again. Internal to the GStreamer
// engine, the only code that includes this.

#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "preview/audio/motor_media.h"

namespace tarvel::motor {

// The loads that may still hold their file open. Each load takes a ficha; its last copy goes
// once the file is closed (the load failed before its pipeline, or its pipeline reached NULL),
// so whoever must know the file let go (a deletion may follow) can wait for just that.
class Tenencias : public std::enable_shared_from_this<Tenencias> {
public:
    using Ficha = std::shared_ptr<void>;

    Ficha tomar();
    // Until `suelta` holds or `espera` has passed; whether it holds. Checked again each time a
    // ficha goes.
    bool esperar(std::chrono::milliseconds espera, const std::function<bool()>& suelta);
    // Until no load holds a file.
    bool esperarTodas(std::chrono::milliseconds espera);

private:
    std::mutex mutex_;
    std::condition_variable cambio_;
    int abiertas_ = 0;
};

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
    std::atomic<bool> leida = false;   // the file answered: its first bytes were read

    std::mutex mutex;
    bool terminada = false;   // the thread is done: tuberia or error say how it went
    bool abandonada = false;  // nobody waits any more: the thread takes down what it built
    GstElement* tuberia = nullptr;
    Tenencias::Ficha ficha;  // goes with the pipeline, or once the thread is done without one
    bool fallida = false;    // the pipeline refused to start; its bus says why
    std::string error;       // why the file cannot play, when there is no pipeline
    std::uintmax_t bytes = 0;
};

struct Arranque {
    bool automatica;  // the machine's device when there is one, else the silent sink
    GstState estado;  // where the pipeline is sent
};

// The thread of one load: looks at the file, builds its pipeline and sends it on its way.
// The file is opened (by filesrc, on the way to PAUSED) here and never on the windows' thread.
void preparar(std::shared_ptr<Carga> c, Arranque a);

// Takes the pipeline to NULL and lets it go on a thread of its own, then drops the ficha: a
// stopping pipeline waits on its streaming threads, and a read stuck on a drive that does not
// answer would hold the teardown too. Neither may hold the windows.
void desmontarTuberia(GstElement* tuberia, Tenencias::Ficha ficha);

}  // namespace tarvel::motor
