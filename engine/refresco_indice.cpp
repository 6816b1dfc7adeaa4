// The refresh of the project index: one walk of the roots, the projects read again only
// where they changed, all of it one transaction of the database. The walk and the database's
// work run on a thread of their own: a refresh of whole drives reads thousands of projects, and
// the thread that asked for it (the window's) only passes on what it says and whether to stop.

#include "engine/indice_proyectos.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/descubrimiento.h"
#include "engine/lector_vip.h"
#include "engine/plegado.h"
#include "engine/tipos_archivo.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace {

// What the refresh's thread says, kept for the thread that waits on it: only the last status
// text counts, as the status box shows one at a time.
class VozDelRefresco : public Pantalla {
public:
    struct Aviso {
        int color;
        std::string texto;
        bool visible;
    };

    void Alerta(int color, const std::string& texto, bool visible) override {
        const std::lock_guard cerrojo(m_);
        aviso_ = Aviso{color, texto, visible};
    }
    std::optional<Aviso> tomar() {
        const std::lock_guard cerrojo(m_);
        return std::exchange(aviso_, std::nullopt);
    }

private:
    std::mutex m_;
    std::optional<Aviso> aviso_;
};

class Refrescador {
public:
    Refrescador(AlmacenIndice& almacen, SistemaArchivos& fs, Pantalla& pantalla,
                const std::atomic<bool>& cancelado)
        : almacen_(almacen),
          fs_(fs),
          pantalla_(pantalla),
          cancelado_(cancelado),
          actualizando_(Traducir("Analisis", "Actualizando el \xEDndice de proyectos: %1")),
          lectura_{borrador_, fs, lector_} {}

    Refresco recorrerRaices(const std::vector<char>& raices) {
        if (!almacen_.huellas(antes_)) return Refresco::fallido;
        for (const char letra : raices) {
            pantalla_.Alerta(1, Rellenar(actualizando_, {std::string{letra, ':'}}), true);
            if (!recorrer(std::string{letra, ':', '\\'})) break;
        }
        if (cancelado_) return Refresco::cancelado;
        if (fallo_) return Refresco::fallido;
        for (const auto& [ruta, huella] : antes_) {
            if (vistos_.contains(ruta) || bajoIlegible(ruta)) continue;
            if (!almacen_.olvidar(ruta)) return Refresco::fallido;
        }
        return Refresco::hecho;
    }

    // False when the walk must end: a cancel or a failure of the database.
    bool recorrer(const std::string& carpeta) {
        const auto entradas = fs_.listar(carpeta);
        if (cancelado_) return false;
        if (!entradas) {
            // What lies below cannot be seen: whatever the index knew there stays.
            ilegibles_.push_back(plegar(carpeta));
            return true;
        }
        for (const Entrada& en : *entradas) {
            if (en.carpeta || en.oculto || TipoDe(en.nombre) != TipoArchivo::proyecto) continue;
            if (!proyecto(carpeta + en.nombre, en)) return false;
        }
        for (const Entrada& en : *entradas) {
            if (en.carpeta && !recorrer(carpeta + en.nombre + '\\')) return false;
        }
        return true;
    }

    bool proyecto(std::string ruta, const Entrada& en) {
        const HuellaProyecto huella{en.tamano, en.modificado, en.volumen, en.indice};
        vistos_.insert(ruta);
        if (const auto it = antes_.find(ruta);
            it != antes_.end() && it->second.legible && it->second.huella == huella) {
            return true;
        }
        pantalla_.Alerta(1, Rellenar(actualizando_, {ruta}), true);
        ProyectoIndexado p;
        p.ruta = std::move(ruta);
        p.huella = huella;
        p.copiaBAK = EsCopiaBAK(p.ruta);
        borrador_.proyectosIlegibles.clear();
        LeerRutasVip(lectura_, p.ruta, p.referencias, {}, true);
        p.legible = borrador_.proyectosIlegibles.empty();
        if (cancelado_) return false;
        if (!almacen_.guardar(p)) {
            fallo_ = true;
            return false;
        }
        return true;
    }

    bool bajoIlegible(const std::string& ruta) const {
        const std::string plegada = plegar(ruta);
        return std::any_of(ilegibles_.begin(), ilegibles_.end(),
                           [&](const std::string& c) { return plegada.starts_with(c); });
    }

    AlmacenIndice& almacen_;
    SistemaArchivos& fs_;
    Pantalla& pantalla_;
    const std::atomic<bool>& cancelado_;
    const std::string actualizando_;  // the status text, with %1 for what is walked or read
    // The reader works on a state of its own: its counters and lists are no part of the
    // analysis that runs around the refresh. It never yields: the stop is looked at between
    // projects, and one project is read in a moment.
    Analisis borrador_;
    Pantalla lector_;
    Contexto lectura_;
    std::unordered_map<std::string, HuellaGuardada> antes_;
    std::unordered_set<std::string> vistos_;
    Lista ilegibles_;
    bool fallo_ = false;
};

}  // namespace

Refresco RefrescarIndice(AlmacenIndice& almacen, SistemaArchivos& fs,
                         const std::vector<char>& raices, Pantalla& pantalla,
                         std::stop_token parada) {
    if (!almacen.empezar()) return Refresco::fallido;
    VozDelRefresco voz;
    std::atomic<bool> parar = false;
    std::mutex m;
    std::condition_variable cambio;
    // The walk's outcome, then whether to keep it, then the end of the database's work; the
    // waiting thread decides, after one last look at the person's cancel, so that a cancel
    // made while the walk ended still leaves the index as it was.
    std::optional<Refresco> recorrido;
    std::optional<bool> guardar;
    std::optional<Refresco> fin;

    std::thread trabajo([&] {
        Refresco r = Refresco::fallido;
        try {
            Refrescador refrescador(almacen, fs, voz, parar);
            r = refrescador.recorrerRaices(raices);
        } catch (...) {  // out of memory, say: the index stays as it was
        }
        std::unique_lock cerrojo(m);
        recorrido = r;
        cambio.notify_all();
        cambio.wait(cerrojo, [&] { return guardar.has_value(); });
        cerrojo.unlock();
        Refresco f = r;
        if (*guardar) {
            f = almacen.confirmar() ? Refresco::hecho : Refresco::fallido;
        } else {
            almacen.deshacer();
        }
        cerrojo.lock();
        fin = f;
        cambio.notify_all();
    });

    std::unique_lock cerrojo(m);
    while (!fin) {
        cambio.wait_for(cerrojo, std::chrono::milliseconds(10));
        const bool decidir = recorrido && !guardar;
        cerrojo.unlock();
        if (auto aviso = voz.tomar()) pantalla.Alerta(aviso->color, aviso->texto, aviso->visible);
        pantalla.cederEnEspera();
        if (parada.stop_requested()) parar = true;
        cerrojo.lock();
        if (decidir) {
            if (parada.stop_requested()) recorrido = Refresco::cancelado;
            guardar = *recorrido == Refresco::hecho;
            cambio.notify_all();
        }
    }
    cerrojo.unlock();
    trabajo.join();
    return *recorrido == Refresco::hecho ? *fin : *recorrido;
}

}  // namespace tarvel
