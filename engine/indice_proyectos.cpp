#include "engine/indice_proyectos.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_set>
#include <utility>

#include "engine/identidad.h"
#include "engine/inventario.h"
#include "engine/normalizar_ruta.h"
#include "engine/plegado.h"
#include "engine/sistema_archivos_cacheado.h"
#include "engine/texto.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace fs = std::filesystem;

fs::path CarpetaCacheTarvel() {
#ifdef _WIN32
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local) {
        return fs::path(local) / L"Tarvel";
    }
    return {};
#else
    // Only an absolute XDG_CACHE_HOME counts, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        return fs::path(xdg) / "tarvel";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".cache" / "tarvel";
    }
    return {};
#endif
}

fs::path ArchivoIndice(const fs::path& carpetaCache) {
    return carpetaCache / "indice_proyectos.sqlite";
}

std::vector<char> RaicesPorDefecto(const MapaUnidades& mapa) {
    std::vector<char> raices;
#ifdef _WIN32
    char sistema = 'C';
    if (const char* unidad = std::getenv("SystemDrive"); unidad && letraDe(unidad)) {
        sistema = letraDe(unidad);
    }
#endif
    for (const char letra : mapa.letras()) {
#ifdef _WIN32
        if (letra == sistema) continue;
#else
        // Wine's C: holds Windows and the programs; a letter for "/" holds the whole system,
        // every other letter's folders among it.
        if (letra == 'C') continue;
        std::error_code ec;
        const auto raiz = mapa.raiz(letra);
        if (!raiz || fs::equivalent(*raiz, "/", ec)) continue;
#endif
        raices.push_back(letra);
    }
    return raices;
}

namespace {

// The last name of a path.
std::string_view NombreFinal(std::string_view ruta) {
    const auto corte = ruta.rfind('\\');
    return corte == std::string_view::npos ? ruta : ruta.substr(corte + 1);
}

// Which of a list of files a project's references reach: the same path once folded and
// tidied, or the same file on disk. Only a reference with the file's own name is examined
// on disk (another letter, a link, a ".." step lead to the same name), so the thousands of
// references of an archive cost a look-up each, not a file-system call.
class Alcance {
public:
    Alcance(const Lista& archivos, SistemaArchivos& fs) : archivos_(archivos), fs_(fs) {
        std::string normal;
        for (std::size_t i = 0; i < archivos.size(); ++i) {
            NormalizarRuta(archivos[i], normal);
            porRuta_[plegar(normal)].push_back(i);
            porNombre_[plegar(NombreFinal(normal))].push_back(i);
        }
    }

    template <class Accion>
    void marcar(const Lista& referencias, Accion alcanzado) {
        std::unordered_set<std::size_t> hechos;
        const auto una = [&](std::size_t i) {
            if (hechos.insert(i).second) alcanzado(i);
        };
        std::string normal;
        for (const std::string& r : referencias) {
            // Read as Windows opens it, the one form every comparison below starts from.
            NormalizarRuta(r, normal);
            if (const auto it = porRuta_.find(plegar(normal)); it != porRuta_.end()) {
                for (const std::size_t i : it->second) una(i);
            }
            const auto nombre = porNombre_.find(plegar(NombreFinal(normal)));
            if (nombre == porNombre_.end()) continue;
            const auto id = identidadReferencia(normal);
            if (!id) continue;
            for (const std::size_t i : nombre->second) {
                if (identidadArchivo(i) == id) una(i);
            }
        }
    }

private:
    std::optional<Identidad> identidadReferencia(const std::string& normal) {
        const auto [it, nueva] = referencias_.try_emplace(normal);
        if (nueva) it->second = IdentidadDe(fs_, normal);
        return it->second;
    }
    std::optional<Identidad> identidadArchivo(std::size_t i) {
        const auto [it, nueva] = archivos_id_.try_emplace(i);
        if (nueva) it->second = IdentidadDe(fs_, archivos_[i]);
        return it->second;
    }

    const Lista& archivos_;
    SistemaArchivos& fs_;
    std::unordered_map<std::string, std::vector<std::size_t>> porRuta_, porNombre_;
    std::unordered_map<std::string, std::optional<Identidad>> referencias_;
    std::unordered_map<std::size_t, std::optional<Identidad>> archivos_id_;
};

// The folder of a project, folded, with its trailing "\".
std::string CarpetaPlegada(const std::string& proyecto) {
    return plegar(proyecto.substr(0, proyecto.rfind('\\') + 1));
}

// The file system a workflow's view of it stands on: a refresh walks the whole archive,
// which no view kept for one analysis should hold.
SistemaArchivos& SinVista(SistemaArchivos& fs) {
    if (auto* vista = dynamic_cast<SistemaArchivosCacheado*>(&fs)) return vista->base();
    return fs;
}

void Avisar(Analisis& e, const std::string& texto) {
    e.avisosIndice.push_back(Traducir("Analisis", " >>> AVISO <<<   ") + texto);
}

}  // namespace

void ProtegerConIndice(Contexto& c) {
    Analisis& e = c.analisis;
    if (!e.indice) return;
    IndiceProyectos& ix = *e.indice;
    ix.refrescado = false;
    ix.conBAK = e.bak;
    ix.vistos.clear();
    ix.usadosPorOtros.clear();
    const auto sinOfrecer = [&](const std::string& porque) {
        if (!porque.empty()) Avisar(e, porque);
        e.referenciasUsadasIncompletas = true;
        e.visible.CommandBorrado = false;
        CopiarListBorrados(c);
    };
    // Nothing to keep, or nothing offered anyway: a cancel took list 4 out of the review.
    if (e.noUtilizados.empty() || e.referenciasUsadasIncompletas) return;
    if (c.parada.stop_requested()) return sinOfrecer({});
    const auto sinIndice = [] {
        return Traducir("Analisis",
                        "No se pudo actualizar el \xEDndice de proyectos: la lista 4 no se "
                        "ofrece para borrar");
    };
    Alcance alcance(e.noUtilizados, c.fs);
    std::vector<Lista> usadoPor;
    const std::size_t ilegiblesAntes = e.proyectosIlegibles.size();
    // A row found damaged while read back throws the database away: it is built once more
    // from nothing before the analysis gives up on it.
    bool leido = false;
    for (int intento = 0; intento < 2 && !leido; ++intento) {
        auto almacen = AlmacenIndice::Abrir(ix.archivo);
        const Refresco r =
            almacen ? RefrescarIndice(*almacen, SinVista(c.fs), ix.raices, c.pantalla, c.parada)
                    : Refresco::fallido;
        if (r == Refresco::cancelado) return sinOfrecer({});
        if (r == Refresco::fallido) return sinOfrecer(sinIndice());

        c.pantalla.Alerta(2, Traducir("Analisis", "Buscando archivos que usan otros proyectos"),
                          true);
        ix.vistos.clear();
        usadoPor.assign(e.noUtilizados.size(), {});
        leido = almacen->recorrer([&](const ProyectoIndexado& p) {
            ix.vistos.emplace(plegar(p.ruta), p.huella);
            c.pantalla.ceder();
            if (p.copiaBAK && !e.bak) return;
            if (!p.legible) {
                Lista& ilegibles = e.proyectosIlegibles;
                if (std::find(ilegibles.begin(), ilegibles.end(), p.ruta) == ilegibles.end()) {
                    ilegibles.push_back(p.ruta);
                }
                return;
            }
            alcance.marcar(p.referencias, [&](std::size_t i) { usadoPor[i].push_back(p.ruta); });
        });
    }
    if (!leido) return sinOfrecer(sinIndice());
    ix.refrescado = true;

    std::unordered_set<std::string> usados;
    for (std::size_t i = 0; i < e.noUtilizados.size(); ++i) {
        if (usadoPor[i].empty()) continue;
        usados.insert(e.noUtilizados[i]);
        ix.usadosPorOtros.emplace_back(e.noUtilizados[i], std::move(usadoPor[i]));
    }
    // The review is made again only when the index changed what it holds or how it starts.
    if (usados.empty() && e.proyectosIlegibles.size() == ilegiblesAntes) return;
    if (!usados.empty()) {
        const auto usado = [&](const std::string& l) { return usados.contains(l); };
        const auto antes = std::int64_t(e.noUtilizados.size());
        std::erase_if(e.noUtilizados, usado);
        std::erase_if(e.inventario, usado);
        // List 4's caption, as a deletion leaves it: the files taken out no longer count.
        const std::int64_t duplicados = e.noUtilizadosContados - antes;
        e.noUtilizadosContados -= std::int64_t(usados.size());
        c.pantalla.paso(pasos::NoUtilizadosProtegidos{e.noUtilizadosContados, duplicados,
                                                      std::int64_t(e.noUtilizados.size())});
        Avisar(e, Rellenar(Traducir("Analisis",
                                    "%1 archivos los usan proyectos de otras "
                                    "carpetas: no se ofrecen para borrar"),
                           {std::to_string(usados.size())}));
        if (e.noUtilizados.size() < 2) e.visible.CommandBorrado = false;
    }
    CopiarListBorrados(c);
}

bool IndiceSinCambios(SistemaArchivos& fs, const IndiceProyectos* indice, const Lista& archivos,
                      const std::vector<bool>& marcas, const std::function<void()>& ceder) {
    if (!indice) return true;
    const IndiceProyectos& ix = *indice;
    Lista marcados;
    for (std::size_t i = 0; i < archivos.size() && i < marcas.size(); ++i) {
        if (marcas[i]) marcados.push_back(archivos[i]);
    }
    if (marcados.empty()) return true;
    if (!ix.refrescado) return false;

    auto almacen = AlmacenIndice::Abrir(ix.archivo);
    struct Cediendo : Pantalla {
        const std::function<void()>& ceder_;
        explicit Cediendo(const std::function<void()>& c) : ceder_(c) {}
        void ceder() override {
            if (ceder_) ceder_();
        }
    } pantalla(ceder);
    if (!almacen || RefrescarIndice(*almacen, fs, ix.raices, pantalla, {}) != Refresco::hecho) {
        return false;
    }
    Alcance alcance(marcados, fs);
    std::vector<std::string> carpetas;
    for (const std::string& m : marcados) carpetas.push_back(plegar(m));
    bool alcanzado = false;
    const bool leido = almacen->recorrer([&](const ProyectoIndexado& p) {
        if (alcanzado) return;
        const auto visto = ix.vistos.find(plegar(p.ruta));
        if (visto != ix.vistos.end() && visto->second == p.huella) return;
        if (p.copiaBAK && !ix.conBAK) return;
        if (!p.legible) {
            const std::string carpeta = CarpetaPlegada(p.ruta);
            alcanzado = std::any_of(carpetas.begin(), carpetas.end(),
                                    [&](const std::string& m) { return m.starts_with(carpeta); });
            return;
        }
        alcance.marcar(p.referencias, [&](std::size_t) { alcanzado = true; });
    });
    return leido && !alcanzado;
}

}  // namespace tarvel
