#include "engine/inventario.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/conjunto_lineas.h"
#include "engine/descubrimiento.h"
#include "engine/identidad.h"
#include "engine/indice_proyectos.h"
#include "engine/lector_vip.h"
#include "engine/normalizar_ruta.h"
#include "engine/plegado.h"
#include "engine/repetidas.h"
#include "engine/texto.h"
#include "engine/traduccion.h"

namespace tarvel {

const std::array<std::string_view, 21> kPatronesInventario = {
    "*.wav", "*.h2",  "*.hdp", "*.mp3", "*.hm2", "*.hmp",  "*.aif",
    "*.ha2", "*.hap", "*.ogg", "*.hg2", "*.hgp", "*.flac", "*.hf2",
    "*.hfp", "*.cue", "*.hz",  "*.wma", "*.m4a", "*.aiff", "*.aifc"};

namespace {

constexpr std::string_view kFreezeData = "FreezeData";

bool esCabecera(const std::string& linea) {
    return contiene(linea, ">");
}

}  // namespace

std::string CarpetaDeProyecto(Contexto& c, std::string_view ruta) {
    const auto hallados = c.fs.buscar(ruta);
    const std::size_t nombre = hallados.empty() ? 0 : hallados.front().nombre.size();
    return std::string(ruta.substr(0, ruta.size() - std::min(nombre, ruta.size())));
}

void LlenarListBorrar(Contexto& c) {
    Analisis& e = c.analisis;
    e.noUtilizados.clear();
    e.mapaNoUtilizados = e.mapa;
    Lista proyectos;
    BuscarArchivosCarpetas(c, &proyectos);
    BuscarNoUtilizados(c, LeerProyectosFueraDeLista(c, proyectos));
    ProtegerConIndice(c);
    c.pantalla.AjustarAnchoLista(e.noUtilizados);
    e.visible.ListBorrar = true;
    // Two lines, not one, show the button after an analysis; a double-click needs only one.
    if (e.noUtilizados.size() > 1 && !e.referenciasUsadasIncompletas)
        e.visible.CommandBorrado = true;
}

namespace {

// Which patterns a file name matches. Patterns of the form "*.ext" are told apart by the
// name's extension alone (tens of thousands of names against nineteen patterns); any other
// goes through the general wildcard match.
class Patrones {
public:
    explicit Patrones(std::span<const std::string_view> patrones) : patrones_(patrones) {
        for (std::size_t p = 0; p < patrones.size(); ++p) {
            const std::string_view ext =
                patrones[p].starts_with("*.") ? patrones[p].substr(2) : std::string_view{};
            if (!ext.empty() && ext.find_first_of("*?.") == std::string_view::npos) {
                porExtension_.emplace_back(minusculas(ext), p);
            } else {
                otros_.push_back(p);
            }
        }
    }

    template <class Accion>
    void coincidencias(std::string_view nombre, Accion accion) const {
        const auto punto = nombre.rfind('.');
        if (punto != std::string_view::npos && !porExtension_.empty()) {
            const std::string ext = minusculas(nombre.substr(punto + 1));
            for (const auto& [e, p] : porExtension_) {
                if (e == ext) accion(p);
            }
        }
        for (const std::size_t p : otros_) {
            if (coincide(nombre, patrones_[p])) accion(p);
        }
    }

private:
    std::span<const std::string_view> patrones_;
    std::vector<std::pair<std::string, std::size_t>> porExtension_;
    std::vector<std::size_t> otros_;
};

}  // namespace

namespace {

// Where the files under one folder lie in each pattern's matches: [desde, hasta).
using Tramos = std::vector<std::pair<std::size_t, std::size_t>>;

// The walk of BuscarArchivos: a folder's matches, then each subfolder's in turn, each
// pattern's kept apart. With `tramos`, notes where every folder's subtree landed.
void recorrer(Contexto& c, const std::string& carpeta, const Patrones& buscados,
              std::vector<Lista>& porPatron, std::unordered_map<std::string, Tramos>* tramos,
              Lista* proyectos) {
    const auto entradas = c.fs.listar(carpeta);
    c.pantalla.ceder();
    if (!entradas) return;
    Tramos tramo;
    if (tramos) {
        for (const Lista& halladas : porPatron) tramo.emplace_back(halladas.size(), 0);
    }
    std::vector<std::string> subcarpetas;
    for (const Entrada& en : *entradas) {
        // A folder named like an audio file is walked into, never listed as a file.
        if (en.carpeta) {
            subcarpetas.push_back(carpeta + en.nombre + '\\');
        } else {
            buscados.coincidencias(
                en.nombre, [&](std::size_t p) { porPatron[p].push_back(carpeta + en.nombre); });
            if (proyectos && !en.oculto && TerminaEnVip(en.nombre)) {
                proyectos->push_back(carpeta + en.nombre);
            }
        }
    }
    for (const std::string& sub : subcarpetas) {
        recorrer(c, sub, buscados, porPatron, tramos, proyectos);
    }
    if (tramos) {
        for (std::size_t p = 0; p < porPatron.size(); ++p) tramo[p].second = porPatron[p].size();
        tramos->emplace(carpeta, std::move(tramo));
    }
}

std::string conBarraFinal(std::string_view carpeta) {
    std::string s(carpeta);
    if (s.empty() || s.back() != '\\') s += '\\';
    return s;
}

}  // namespace

void BuscarArchivos(Contexto& c, std::string_view carpeta,
                    std::span<const std::string_view> patrones, Lista& destino) {
    // One walk for every pattern, appended pattern by pattern: what one walk per pattern
    // would give.
    std::vector<Lista> porPatron(patrones.size());
    recorrer(c, conBarraFinal(carpeta), Patrones(patrones), porPatron, nullptr, nullptr);
    for (Lista& halladas : porPatron) {
        destino.insert(destino.end(), std::make_move_iterator(halladas.begin()),
                       std::make_move_iterator(halladas.end()));
    }
}

void BuscarArchivosCarpetas(Contexto& c, Lista* proyectos) {
    Analisis& e = c.analisis;
    e.inventario.clear();
    Lista carpetas;
    for (std::size_t i = 0; i < e.proyectos.size(); ++i) {
        const std::string& linea = e.proyectos[i];
        const auto dosPuntos = linea.find(':');
        if (dosPuntos == std::string::npos || dosPuntos == 0) continue;  // no drive letter
        carpetas.push_back(CarpetaDeProyecto(c, RutaDesdeUnidad(linea)));
        c.pantalla.ceder();
    }
    QuitarRepetidas(
        carpetas, [](const std::string&) { return false; },
        [](std::size_t, const std::string&, bool) {}, [] {});

    // Project folders often lie inside one another (an archive's project at its top, the
    // sessions below). A folder already walked as part of an earlier one is not walked
    // again: its files for each pattern are one stretch of what that walk put into the inventory.
    const Patrones buscados(kPatronesInventario);
    std::unordered_map<std::string, Tramos> enInventario;
    for (const std::string& carpeta : carpetas) {
        if (const auto visto = enInventario.find(conBarraFinal(carpeta));
            visto != enInventario.end()) {
            std::size_t total = 0;
            for (const auto& [desde, hasta] : visto->second) total += hasta - desde;
            // The copies come from the inventory itself: no reallocation may happen meanwhile.
            if (e.inventario.capacity() < e.inventario.size() + total) {
                e.inventario.reserve(
                    std::max(e.inventario.size() + total, 2 * e.inventario.capacity()));
            }
            for (const auto& [desde, hasta] : visto->second) {
                for (std::size_t i = desde; i < hasta; ++i) e.inventario.push_back(e.inventario[i]);
                c.pantalla.ceder();
            }
            continue;
        }
        std::vector<Lista> porPatron(kPatronesInventario.size());
        std::unordered_map<std::string, Tramos> tramos;
        recorrer(c, conBarraFinal(carpeta), buscados, porPatron, &tramos, proyectos);
        std::size_t total = e.inventario.size();
        for (const Lista& halladas : porPatron) total += halladas.size();
        if (e.inventario.capacity() < total)
            e.inventario.reserve(std::max(total, 2 * e.inventario.capacity()));
        std::vector<std::size_t> inicio;  // where each pattern's matches start in the inventory
        for (Lista& halladas : porPatron) {
            inicio.push_back(e.inventario.size());
            e.inventario.insert(e.inventario.end(), std::make_move_iterator(halladas.begin()),
                                std::make_move_iterator(halladas.end()));
            Lista().swap(halladas);
            c.pantalla.ceder();
        }
        for (auto& [sub, tramo] : tramos) {
            for (std::size_t p = 0; p < tramo.size(); ++p) {
                tramo[p].first += inicio[p];
                tramo[p].second += inicio[p];
            }
            enInventario.try_emplace(sub, std::move(tramo));
        }
    }
}

Lista LeerProyectosFueraDeLista(Contexto& c, const Lista& proyectos) {
    Analisis& e = c.analisis;
    std::unordered_set<std::string> enLista3;
    for (const std::string& linea : e.proyectos) enLista3.insert(plegar(RutaTrasFlecha(linea)));
    // Reading a project counts its files; these reads are no part of list 2.
    const auto nArchivos = e.referenciasLeidas;
    Lista referencias;
    const std::string descodificando = Traducir("Analisis", "Descodificando: %1");
    for (const std::string& ruta : proyectos) {
        if (c.parada.stop_requested()) break;
        if (enLista3.contains(plegar(ruta))) continue;
        if (!e.bak && EsCopiaBAK(ruta)) {
            e.proyectosBAKFuera.push_back(ruta);
            continue;
        }
        if (!Valido(c, ruta)) continue;
        c.pantalla.Alerta(1, Rellenar(descodificando, {ruta}), true);
        LeerRutasVip(c, ruta, referencias, {}, true);
        ++e.proyectosFueraDeLista;
    }
    e.referenciasLeidas = nArchivos;
    // Cut short, the projects not read may use any file of the folders.
    if (c.parada.stop_requested()) e.referenciasUsadasIncompletas = true;
    return referencias;
}

void BuscarNoUtilizados(Contexto& c, const Lista& otrosUsados) {
    Analisis& e = c.analisis;
    if (e.referenciasUsadas.empty()) {
        // List 4 stays empty, but the review window must not keep a former analysis' files.
        CopiarListBorrados(c);
        return;
    }
    const auto ceder = [&c] { c.pantalla.ceder(); };
    e.visible.ListBorrar = false;
    c.pantalla.Alerta(2, Traducir("Analisis", "Buscando archivos no utilizados "), true);

    // What the projects use: the lines of list 2, those of list 1 (a project opened from
    // outside the folders list 3 was taken from) and those of projects read for protection
    // alone, each as Windows reads it ("..", doubled separators, trailing dots). A file is
    // used when its path, read the same way, is one of them, or when it is the same file on
    // disk as the one such a path reaches: another name, letter case, drive or link.
    Lista usadas;
    usadas.reserve(e.referenciasUsadas.size() + e.referenciasDelProyecto.size() +
                   otrosUsados.size());
    for (const Lista* lista : {&std::as_const(e.referenciasUsadas),
                               &std::as_const(e.referenciasDelProyecto), &otrosUsados}) {
        for (const std::string& linea : *lista) {
            if (!esCabecera(linea)) usadas.push_back(NormalizarRuta(linea));
        }
    }
    c.pantalla.barraRango(0, std::int64_t(usadas.size()));
    ConjuntoLineas usados(usadas, usadas.size());
    std::unordered_set<Identidad, HashIdentidad> identidades;
    for (std::size_t i = 0; i < usadas.size(); ++i) {
        if (usados.insertar(i)) {
            if (const auto id = IdentidadDe(c.fs, usadas[i])) identidades.insert(*id);
        }
        c.pantalla.ceder();
        c.pantalla.barraValor(std::int64_t(i));
    }
    std::vector<bool> usada(e.inventario.size());
    std::string normal;
    for (std::size_t i = 0; i < e.inventario.size(); ++i) {
        NormalizarRuta(e.inventario[i], normal);
        if (usados.contiene(normal)) {
            usada[i] = true;
        } else if (!identidades.empty() && EsAudio(e.inventario[i])) {
            // Projects name audio files only: a side file is never the file a reference
            // reaches, whatever its name.
            const auto id = IdentidadDe(c.fs, e.inventario[i]);
            usada[i] = id && identidades.contains(*id);
        }
        c.pantalla.ceder();
    }
    QuitarMarcadas(e.inventario, usada, ceder);

    e.noUtilizadosContados = 0;
    c.pantalla.barraRango(0, std::int64_t(e.inventario.size()));
    for (std::size_t i = 0; i < e.inventario.size(); ++i) {
        const std::string& linea = e.inventario[i];
        const bool audio = EsAudio(linea), congelado = contiene(linea, kFreezeData);
        if (audio && !congelado) {
            e.noUtilizados.push_back(linea);
            ++e.noUtilizadosContados;
        }
        // The original skipped the progress step after a "FreezeData" audio file only.
        if (!(audio && congelado)) {
            c.pantalla.barraValor(std::int64_t(i));
            c.pantalla.ceder();
        }
    }

    e.visible.ListBorrar = true;
    // Project folders inside one another gather the same file twice.
    const std::string eliminando = Traducir("Analisis", "Eliminando duplicado: %1");
    const std::int64_t duplicados = QuitarRepetidas(
        e.noUtilizados, [](const std::string&) { return false; },
        [&](std::size_t, const std::string& linea, bool quitada) {
            if (quitada) c.pantalla.Alerta(1, Rellenar(eliminando, {linea}), true);
            c.pantalla.ceder();
        },
        ceder);

    c.pantalla.paso(pasos::NoUtilizadosListos{e.noUtilizadosContados, duplicados});
    CopiarListBorrados(c);
}

void BuscarPerdidos(Contexto& c) {
    Analisis& e = c.analisis;
    const auto ceder = [&c] { c.pantalla.ceder(); };
    e.perdidos.clear();
    std::string normal;
    for (std::size_t i = 0; i < e.referenciasUsadas.size(); ++i) {
        const std::string& linea = e.referenciasUsadas[i];
        if (esCabecera(linea)) {
            if (i > 0) e.perdidos.emplace_back(100, '-');
            e.perdidos.push_back(linea);
        } else if (NormalizarRuta(linea, normal); !c.fs.existeArchivo(normal)) {
            // Tested as Windows would open it; the line keeps the project's own spelling.
            // A drive that cannot be reached makes the test fail: the file counts as lost.
            e.perdidos.push_back(linea);
        }
        c.pantalla.ceder();  // only repaints: a long archive must not freeze the window
    }
    QuitarRepetidas(
        e.perdidos, [](const std::string& l) { return esCabecera(l) || contiene(l, "----------"); },
        [&](std::size_t, const std::string&, bool) { c.pantalla.ceder(); }, ceder);
    c.pantalla.AjustarAnchoLista(e.perdidos);
    const std::int64_t perdidos = ContarPerdidos(e.perdidos);
    c.pantalla.paso(pasos::PerdidosListos{perdidos});
    if (perdidos > 0) e.visible.cmdPerdidos = true;
}

std::string TextoNoUtilizados(std::int64_t cuantos) {
    return Rellenar(Traducir("Analisis", "Archivos no utilizados: %1"), {std::to_string(cuantos)});
}

std::int64_t ContarPerdidos(const Lista& perdidos) {
    return std::count_if(perdidos.begin(), perdidos.end(), [](const std::string& l) {
        return !esCabecera(l) && !contiene(l, "----------");
    });
}

void CopiarListBorrados(Contexto& c) {
    Analisis& e = c.analisis;
    // A list 4 built against a list 2 cut short by a cancel may name files that unread
    // projects use: it is shown, but the review window, where deletion starts, gets none of it.
    e.revision.lineas = e.referenciasUsadasIncompletas ? Lista{} : e.noUtilizados;
    e.mapaRevision = e.mapaNoUtilizados;
    e.analisisRevision = ++e.analisisNoUtilizados;
    // Under a project that could not be read any file may be in use: nothing there starts
    // marked, so only the person's own choice can send it away.
    std::vector<std::string> dudosas;
    for (const std::string& proyecto : e.proyectosIlegibles) {
        dudosas.push_back(plegar(proyecto.substr(0, proyecto.rfind('\\') + 1)));
    }
    e.revision.marcas.clear();
    e.revision.marcas.reserve(e.revision.lineas.size());
    for (const std::string& linea : e.revision.lineas) {
        bool marcada = true;
        if (!dudosas.empty()) {
            const std::string plegada = plegar(linea);
            for (const std::string& carpeta : dudosas) {
                if (plegada.starts_with(carpeta)) marcada = false;
            }
        }
        e.revision.marcas.push_back(marcada);
    }
    c.pantalla.AjustarAnchoLista(e.revision.lineas);
    e.revisionLabelErase = TextoNoUtilizados(std::int64_t(e.revision.lineas.size()));
}

}  // namespace tarvel
