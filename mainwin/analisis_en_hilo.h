#pragma once
// One workflow of the engine at a time on a thread of its own, on a copy of the window's
// state, so that the window keeps answering while it runs. What the workflow tells the screen
// reaches the window's thread: the status box, the progress bar and the small view (what is
// shown, the captions, the clock) as a snapshot at most once per interval, with every list
// the workflow shows and has changed since; the window-only hooks as queued calls to the
// window's own Pantalla, in the order the workflow made them. The workflow never waits for
// the window, except for a critical error's message box (what follows must not come before it
// is read) and, when asked, for each snapshot. At its end the window gets its state back.

#include <QObject>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/contexto.h"
#include "mainwin/avance.h"
#include "mainwin/vista_pequena.h"

namespace tarvel {

class AnalisisEnHilo : public QObject {
public:
    struct Instante {
        VistaPequena vista;
        Avance avance;
        std::array<std::optional<Lista>, 4> listas;  // lists 1 to 4 changed since the last one
        bool parado = false;                         // taken once the workflow had seen the cancel
    };
    using AlAvance = std::function<void(Instante&)>;
    // The workflow's state, and the lists of other windows (by number, see vista_pequena.h)
    // that it asked to fit to their lines: they reach those windows with the state.
    // The captions come with it: the last snapshot may not be taken.
    using AlTerminar =
        std::function<void(Analisis&&, VistaAnalisis&&, const std::vector<int>& ajustes)>;

    // `ventana` and `estadoVentana` are the window's, used on its thread only.
    AnalisisEnHilo(Pantalla& ventana, Analisis& estadoVentana, AlAvance alAvance,
                   AlTerminar alTerminar);
    // Cancels a running workflow and waits for its thread: nothing of it reaches the window.
    ~AnalisisEnHilo() override;

    // Runs `flujo` on `estado` (a CopiaLigera of the window's, completed on the workflow's
    // thread), its steps presented on `presentada`; `fs` must outlive the run.
    void Empezar(Analisis estado, VistaAnalisis presentada, SistemaArchivos& fs,
                 std::function<void(Contexto&)> flujo);
    // Frees `cosa` off the window's thread: long lists take milliseconds to free.
    void Desechar(std::shared_ptr<void> cosa);
    // The workflow sees the engine's cancel at its next yield.
    void Cancelar() { cancelar_.request_stop(); }
    bool Corriendo() const { return hilo_.joinable(); }
    // One tick of the window's clock timer, which the workflow's clock counts.
    void Tic() { tics_.fetch_add(1, std::memory_order_relaxed); }

    // At most one snapshot per `intervaloMs`. 0: one at every yield, the workflow waiting at
    // each until the window has taken it (for acting at an exact point of a run).
    int intervaloMs = 15;
    // The running workflow's own state: to be read only while it waits (interval 0).
    const Analisis* EstadoEnCurso() const { return analisis_.get(); }

private:
    class PantallaHilo;

    // Queues `accion` to the window's thread; the number to wait for it by.
    std::uint64_t Enviar(std::function<void()> accion);
    // False when the window is going away.
    bool Esperar(std::uint64_t numero, std::stop_token cierre);

    Pantalla& ventana_;
    Analisis& estadoVentana_;
    AlAvance alAvance_;
    AlTerminar alTerminar_;

    std::unique_ptr<Analisis> analisis_;
    VistaAnalisis presentada_;  // the workflow's thread only, while it runs
    std::stop_source cancelar_;
    std::atomic<std::int64_t> tics_{0};
    unsigned vuelta_ = 0;  // which run the queued calls belong to
    int intervaloVuelta_ = 15;

    std::mutex mutex_;
    std::condition_variable_any atendido_;
    std::uint64_t enviados_ = 0;   // the workflow's thread only
    std::uint64_t atendidos_ = 0;  // under mutex_

    std::jthread basurero_;
    std::jthread hilo_;  // last: stopped and joined before the rest goes
};

}  // namespace tarvel
