/*
 * Runs an analysis workflow on a worker jthread against its own copy of the state, while the
 * window stays on the Qt thread. PantallaHilo stands in for the window inside the workflow: it
 * buffers progress and, on yields and window calls, publishes a snapshot of the view, the progress
 * and any changed lists before queueing the call itself. Enviar numbers each queued action and
 * Esperar blocks the worker until a given number has run, which gives lockstep when
 * intervaloVuelta_ is zero or less. vuelta_ drops actions left over from an earlier run, and the
 * last action joins the worker and hands the state back through alTerminar_.
 */
#include "mainwin/analisis_en_hilo.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <algorithm>

#include "engine/flujos.h"
#include "mainwin/presentacion/presentador.h"

namespace tarvel {
namespace {

// Enough of a list to tell that the workflow changed it since it was last sent: lists are
// cleared and filled again, rarely to the same length with the same first and last lines.
struct Huella {
    std::size_t lineas = 0;
    // A refill that reallocates changes this pointer, so a list counts as unchanged only with the
    // same buffer, length and end lines.
    const void* datos = nullptr;
    std::string primera, ultima;

    explicit Huella(const Lista& l)
        : lineas(l.size()),
          datos(l.data()),
          primera(l.empty() ? "" : l.front()),
          ultima(l.empty() ? "" : l.back()) {}
    bool operator==(const Huella&) const = default;
};

}  // namespace

class AnalisisEnHilo::PantallaHilo : public Pantalla {
public:
    // The four fingerprints are indexed by ListaDeNumero's numbers 0 to 3, so this order must
    // follow that numbering; lists still equal to the starting state are never sent.
    PantallaHilo(AnalisisEnHilo& hilo, Analisis& estado, VistaAnalisis& presentada,
                 SistemaArchivos& fs, std::stop_token cierre)
        : hilo_(hilo),
          analisis_(estado),
          presentada_(presentada),
          fs_(fs),
          cierre_(std::move(cierre)),
          huellas_{Huella(estado.referenciasDelProyecto), Huella(estado.referenciasUsadas),
                   Huella(estado.proyectos), Huella(estado.noUtilizados)} {}

    // Alerts and bar values stay in avance_ until the next Publicar carries them over.
    void Alerta(int color, const std::string& texto, bool visible) override {
        avance_.Alerta(color, texto, visible);
    }
    void barraRango(std::int64_t minimo, std::int64_t maximo) override {
        avance_.barraRango(minimo, maximo);
    }
    void barraValor(std::int64_t valor) override { avance_.barraValor(valor); }

    // The worker waits until the window has shown the error, or until the thread is asked to stop.
    void errorCritico(const std::string& texto) override {
        Publicar();
        hilo_.Esperar(Pasar([texto](Pantalla& p) { p.errorCritico(texto); }), cierre_);
    }

    // The first yield publishes because reloj_ is not yet valid. After that the clock is read only
    // on every 64th yield: with an interval of 50, yields 1 to 63 cost nothing, and yield 64
    // publishes if 50 ms have passed.
    void ceder() override {
        Contar();
        if (hilo_.intervaloVuelta_ <= 0) {
            hilo_.Esperar(Publicar(), cierre_);
        } else if (!reloj_.isValid() ||
                   (++cesiones_ % 64 == 0 && reloj_.elapsed() >= hilo_.intervaloVuelta_)) {
            // The engine yields after every byte it reads: reading the clock each time would
            // cost more than the reading.
            Publicar();
        }
        AtenderCancelar();
    }
    // Unlike ceder, this reads the clock on every call, with no sampling.
    void cederEnEspera() override {
        Contar();
        if (hilo_.intervaloVuelta_ <= 0) {
            hilo_.Esperar(Publicar(), cierre_);
        } else if (!reloj_.isValid() || reloj_.elapsed() >= hilo_.intervaloVuelta_) {
            Publicar();
        }
        AtenderCancelar();
    }

    // Presentar updates the worker's copies; only the start and end of decoding go on to the
    // window.
    void paso(const Paso& paso) override {
        Presentar(paso, analisis_, presentada_);
        // The window tracks the reading for itself.
        if (std::holds_alternative<pasos::DescodificacionEmpieza>(paso) ||
            std::holds_alternative<pasos::DescodificacionTermina>(paso)) {
            Publicar();
            Pasar([paso](Pantalla& p) { p.paso(paso); });
        }
    }
    void cursorEspera(bool espera) override {
        Publicar();
        Pasar([espera](Pantalla& p) { p.cursorEspera(espera); });
    }
    void mostrarTextDecode(bool visible) override {
        Publicar();
        Pasar([visible](Pantalla& p) { p.mostrarTextDecode(visible); });
    }
    void descargarVistaPrevia() override {
        // The window's cancel unloaded them already.
        if (cancelando_) return;
        Publicar();
        Pasar([](Pantalla& p) { p.descargarVistaPrevia(); });
    }
    void descargarPlayer() override {
        Publicar();
        Pasar([](Pantalla& p) { p.descargarPlayer(); });
    }
    // Contar first applies the ticks counted so far under the old setting. Starting from the
    // current tics_ means ticks from before activation are never applied.
    void relojLap(bool activo) override {
        Contar();
        contando_ = activo;
        if (activo) aplicados_ = hilo_.tics_.load(std::memory_order_relaxed);
        Publicar();
        Pasar([activo](Pantalla& p) { p.relojLap(activo); });
    }
    void tomarFoco() override {
        Publicar();
        Pasar([](Pantalla& p) { p.tomarFoco(); });
    }
    // A negative number names no list and is ignored; numbers from kListasVentana up are stored
    // once each and handed over at the end.
    void AjustarAnchoLista(const std::vector<std::string>& lista) override {
        const int numero = NumeroDeLista(analisis_, lista);
        if (numero >= kListasVentana) {
            // Other windows' lists reach the window with the rest of the state, at the end.
            if (std::find(ajustes.begin(), ajustes.end(), numero) == ajustes.end()) {
                ajustes.push_back(numero);
            }
        } else if (numero >= 0) {
            // The forced snapshot is queued first, so the window has handled it before the queued
            // measuring runs.
            Publicar(numero);
            hilo_.Enviar([h = &hilo_, numero] {
                h->ventana_.AjustarAnchoLista(ListaDeNumero(h->estadoVentana_, numero));
            });
        }
    }
    void detenerReproductor() override {
        Publicar();
        Pasar([](Pantalla& p) { p.detenerReproductor(); });
    }
    void vaciarReproductor() override {
        Publicar();
        Pasar([](Pantalla& p) { p.vaciarReproductor(); });
    }

    // The last of the status box and the clock, before the state goes back to the window.
    void Terminar() {
        Contar();
        Publicar();
        if (hilo_.intervaloVuelta_ <= 0) hilo_.Esperar(hilo_.enviados_, cierre_);
    }

    std::vector<int> ajustes;

private:
    // The returned sequence number is what Esperar waits on.
    std::uint64_t Pasar(std::function<void(Pantalla&)> llamada) {
        return hilo_.Enviar([h = &hilo_, llamada = std::move(llamada)] { llamada(h->ventana_); });
    }

    // `forzada`: a list the window must hold now, shown or not (it is to be measured).
    std::uint64_t Publicar(int forzada = -1) {
        // Restarting the clock measures the interval from this publication.
        reloj_.start();
        auto instante = std::make_shared<Instante>();
        instante->vista = TomarVista(analisis_, presentada_);
        // Exchanging leaves avance_ empty, so each alert and bar value is sent once.
        instante->avance = std::exchange(avance_, {});
        instante->parado = cancelado_;
        for (int i = 0; i < 4; ++i) {
            // Hidden lists are skipped unless forced; unchanged ones leave their slot in
            // instante->listas empty.
            if (!ListaVisible(instante->vista, i) && i != forzada) continue;
            const Lista& lista = ListaDeNumero(analisis_, i);
            Huella huella(lista);
            if (huella == huellas_[std::size_t(i)]) continue;
            huellas_[std::size_t(i)] = std::move(huella);
            instante->listas[std::size_t(i)] = lista;
        }
        // The shared_ptr keeps the lambda copyable, as std::function requires.
        return hilo_.Enviar([h = &hilo_, instante] { h->alAvance_(*instante); });
    }

    // The window's clock ticks; the workflow's count follows it here, where the engine
    // yields, so that the times it writes are the ones the window counted.
    void Contar() {
        if (!contando_) return;
        const std::int64_t tics = hilo_.tics_.load(std::memory_order_relaxed);
        // Each tick not yet applied becomes one TickCrono; with tics at 10 and aplicados_ at 7,
        // three are applied.
        for (; aplicados_ < tics; ++aplicados_) TickCrono(analisis_);
    }

    void AtenderCancelar() {
        // Cancel is handled at most once per run.
        if (cancelado_ || !hilo_.cancelar_.stop_requested()) return;
        cancelado_ = true;
        // cancelando_ lets descargarVistaPrevia skip the calls that Cancelar makes while it runs.
        cancelando_ = true;
        Contexto c{analisis_, fs_, *this};
        tarvel::Cancelar(c);
        cancelando_ = false;
    }

    AnalisisEnHilo& hilo_;
    Analisis& analisis_;
    VistaAnalisis& presentada_;
    SistemaArchivos& fs_;
    std::stop_token cierre_;
    Avance avance_;
    std::array<Huella, 4> huellas_;
    QElapsedTimer reloj_;
    unsigned cesiones_ = 0;
    bool contando_ = false;
    std::int64_t aplicados_ = 0;
    bool cancelado_ = false;
    bool cancelando_ = false;
};

AnalisisEnHilo::AnalisisEnHilo(Pantalla& ventana, Analisis& estadoVentana, AlAvance alAvance,
                               AlTerminar alTerminar)
    : ventana_(ventana),
      estadoVentana_(estadoVentana),
      alAvance_(std::move(alAvance)),
      alTerminar_(std::move(alTerminar)) {}

AnalisisEnHilo::~AnalisisEnHilo() {
    // The workflow's cancel is requested before the worker is stopped and joined. request_stop
    // wakes a worker blocked in Esperar, which would otherwise wait for a queued action this
    // object will never run.
    cancelar_.request_stop();
    if (hilo_.joinable()) {
        hilo_.request_stop();
        hilo_.join();
    }
}

void AnalisisEnHilo::Empezar(Analisis estado, VistaAnalisis presentada, SistemaArchivos& fs,
                             std::function<void(Contexto&)> flujo) {
    // A new vuelta_ makes Enviar drop actions still queued from the previous run.
    ++vuelta_;
    cancelar_ = std::stop_source();
    intervaloVuelta_ = intervaloMs;
    analisis_ = std::make_unique<Analisis>(std::move(estado));
    presentada_ = std::move(presentada);
    hilo_ = std::jthread([this, &fs, flujo = std::move(flujo)](std::stop_token cierre) {
        CopiarPartesLargas(*analisis_, estadoVentana_);
        std::vector<int> ajustes;
        {
            PantallaHilo pantalla(*this, *analisis_, presentada_, fs, cierre);
            Contexto c{*analisis_, fs, pantalla, cancelar_.get_token()};
            flujo(c);
            pantalla.Terminar();
            ajustes = std::move(pantalla.ajustes);
        }
        // The state moves into a shared_ptr so the queued lambda stays copyable.
        std::shared_ptr<Analisis> final = std::move(analisis_);
        Enviar([this, final, presentada = std::move(presentada_),
                ajustes = std::move(ajustes)]() mutable {
            // The worker may still be finishing when this runs. Joining here waits for it and
            // leaves hilo_ ready for the next Empezar.
            hilo_.join();
            alTerminar_(std::move(*final), std::move(presentada), ajustes);
        });
    });
}

void AnalisisEnHilo::Desechar(std::shared_ptr<void> cosa) {
    // The release happens on another thread; assigning basurero_ first joins any previous release.
    basurero_ = std::jthread([cosa = std::move(cosa)]() mutable { cosa.reset(); });
}

std::uint64_t AnalisisEnHilo::Enviar(std::function<void()> accion) {
    const std::uint64_t numero = ++enviados_;
    QMetaObject::invokeMethod(
        this,
        [this, accion = std::move(accion), numero, vuelta = vuelta_] {
            // A stale action is skipped, but its number still counts as handled, so no waiter
            // stays blocked.
            if (vuelta == vuelta_) accion();
            {
                const std::lock_guard cierre(mutex_);
                atendidos_ = std::max(atendidos_, numero);
            }
            atendido_.notify_all();
        },
        Qt::QueuedConnection);
    return numero;
}

bool AnalisisEnHilo::Esperar(std::uint64_t numero, std::stop_token cierre) {
    std::unique_lock bloqueo(mutex_);
    // Returns false when stop was requested before the number was handled.
    return atendido_.wait(bloqueo, cierre, [&] { return atendidos_ >= numero; });
}

}  // namespace tarvel
