// The refresh of the project index: one walk of the roots, the projects read again only
// where they changed, all of it one transaction of the database.

#include "engine/indice_proyectos.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/descubrimiento.h"
#include "engine/lector_vip.h"
#include "engine/plegado.h"
#include "engine/tipos_archivo.h"

namespace tarvel {
namespace {

// The screen of a project read for the index: it keeps the window answering and nothing else
// (the reader's progress is about one file, the refresh's about thousands).
class SoloCeder : public Pantalla {
public:
    explicit SoloCeder(Pantalla& p) : p_(p) {}
    void ceder() override { p_.ceder(); }

private:
    Pantalla& p_;
};

class Refrescador {
public:
    Refrescador(AlmacenIndice& almacen, SistemaArchivos& fs, Pantalla& pantalla,
                const bool& cancelado)
        : almacen_(almacen),
          fs_(fs),
          pantalla_(pantalla),
          cancelado_(cancelado),
          lector_(pantalla),
          lectura_{borrador_, fs, lector_} {}

    Refresco refrescar(const std::vector<char>& raices) {
        if (!almacen_.empezar()) return Refresco::fallido;
        const Refresco r = recorrerRaices(raices);
        if (r != Refresco::hecho) {
            almacen_.deshacer();
            return r;
        }
        return almacen_.confirmar() ? Refresco::hecho : Refresco::fallido;
    }

private:
    Refresco recorrerRaices(const std::vector<char>& raices) {
        if (!almacen_.huellas(antes_)) return Refresco::fallido;
        for (const char letra : raices) {
            pantalla_.Alerta(
                1, std::string("Actualizando el \xEDndice de proyectos: ") + letra + ':', true);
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
        pantalla_.ceder();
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
        pantalla_.Alerta(1, "Actualizando el \xEDndice de proyectos: " + ruta, true);
        ProyectoIndexado p;
        p.ruta = std::move(ruta);
        p.huella = huella;
        p.copiaBAK = EsCopiaBAK(p.ruta);
        borrador_.ProyectosIlegibles.clear();
        LeerRutasVip(lectura_, p.ruta, p.referencias, {}, true);
        p.legible = borrador_.ProyectosIlegibles.empty();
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
    const bool& cancelado_;
    // The reader works on a state of its own: its counters and lists are no part of the
    // analysis that runs around the refresh.
    Estado borrador_;
    SoloCeder lector_;
    Contexto lectura_;
    std::unordered_map<std::string, HuellaGuardada> antes_;
    std::unordered_set<std::string> vistos_;
    Lista ilegibles_;
    bool fallo_ = false;
};

}  // namespace

Refresco RefrescarIndice(AlmacenIndice& almacen, SistemaArchivos& fs,
                         const std::vector<char>& raices, Pantalla& pantalla,
                         const bool& cancelado) {
    Refrescador r(almacen, fs, pantalla, cancelado);
    return r.refrescar(raices);
}

}  // namespace tarvel
