#include "engine/inventario.h"

#include <algorithm>
#include <unordered_set>

#include "engine/descubrimiento.h"
#include "engine/repetidas.h"
#include "engine/texto.h"

namespace tarvel {

const std::array<std::string_view, 19> kPatronesInventario = {
    "*.wav", "*.h2",  "*.hdp",  "*.mp3", "*.hm2", "*.hmp", "*.aif", "*.ha2", "*.hap", "*.ogg",
    "*.hg2", "*.hgp", "*.flac", "*.hf2", "*.hfp", "*.cue", "*.hz",  "*.wma", "*.m4a"};

namespace {

constexpr std::string_view kFreezeData = "FreezeData";

bool esCabecera(const std::string& linea) {
    return contiene(linea, ">");
}

}  // namespace

bool EsAudio(std::string_view ruta) {
    if (ruta.size() < 4) return false;
    const std::string fin = minusculas(ruta.substr(ruta.size() - 4));
    return fin == ".wav" || fin == ".aif" || fin == ".mp3" || fin == ".ogg" || fin == "flac" ||
           fin == ".wma" || fin == ".m4a";
}

std::string CarpetaDeProyecto(Contexto& c, std::string_view ruta) {
    const auto hallados = c.fs.buscar(ruta);
    const std::size_t nombre = hallados.empty() ? 0 : hallados.front().nombre.size();
    return std::string(ruta.substr(0, ruta.size() - std::min(nombre, ruta.size())));
}

void LlenarListBorrar(Contexto& c) {
    Estado& e = c.estado;
    e.ListBorrar.clear();
    BuscarArchivosCarpetas(c);
    BuscarNoUtilizados(c);
    c.pantalla.AjustarAnchoLista(e.ListBorrar);
    e.visible.ListBorrar = true;
    // Two lines, not one, show the button after an analysis; a double-click needs only one.
    if (e.ListBorrar.size() > 1 && !e.ListUtilizadosIncompleta) e.visible.CommandBorrado = true;
}

void BuscarArchivosCarpetas(Contexto& c) {
    Estado& e = c.estado;
    e.List1.clear();
    Lista carpetas;
    for (std::size_t i = 0; i < e.ListProyectos.size(); ++i) {
        const std::string& linea = e.ListProyectos[i];
        const auto dosPuntos = linea.find(':');
        if (dosPuntos == std::string::npos || dosPuntos == 0) continue;  // no drive letter
        carpetas.push_back(CarpetaDeProyecto(c, RutaDesdeUnidad(linea)));
        c.pantalla.ceder();
    }
    QuitarRepetidas(
        carpetas, [](const std::string&) { return false; },
        [&](std::size_t, const std::string&, bool) {});
    for (const std::string& carpeta : carpetas) {
        BuscarArchivos(c, carpeta, kPatronesInventario, e.List1);
    }
}

void BuscarArchivos(Contexto& c, std::string_view carpeta,
                    std::span<const std::string_view> patrones, Lista& destino) {
    // One walk for every pattern: each pattern's matches are kept apart in walk order and
    // appended pattern by pattern, which is what one walk per pattern would give.
    std::vector<Lista> porPatron(patrones.size());
    std::vector<std::string> pendientes;  // folders still to walk, the next one last
    pendientes.emplace_back(carpeta);
    if (pendientes.back().empty() || pendientes.back().back() != '\\') pendientes.back() += '\\';
    while (!pendientes.empty()) {
        const std::string actual = std::move(pendientes.back());
        pendientes.pop_back();
        const auto entradas = c.fs.listar(actual);
        c.pantalla.ceder();
        if (!entradas) continue;
        const std::size_t primeraSub = pendientes.size();
        for (const Entrada& en : *entradas) {
            // A folder named like an audio file is walked into, never listed as a file.
            if (en.carpeta) {
                pendientes.push_back(actual + en.nombre + '\\');
                continue;
            }
            for (std::size_t p = 0; p < patrones.size(); ++p) {
                if (coincide(en.nombre, patrones[p])) porPatron[p].push_back(actual + en.nombre);
            }
        }
        std::reverse(pendientes.begin() + std::ptrdiff_t(primeraSub), pendientes.end());
    }
    for (Lista& halladas : porPatron) {
        destino.insert(destino.end(), std::make_move_iterator(halladas.begin()),
                       std::make_move_iterator(halladas.end()));
    }
}

void BuscarNoUtilizados(Contexto& c) {
    Estado& e = c.estado;
    if (e.ListUtilizados.empty()) {
        // List 4 stays empty, but the review window must not keep a former analysis' files.
        CopiarListBorrados(c);
        return;
    }
    e.visible.ListBorrar = false;
    c.pantalla.Alerta(2, "Buscando archivos no utilizados ", true);

    c.pantalla.barraRango(0, std::int64_t(e.ListUtilizados.size()));
    std::unordered_set<std::string_view> usados;
    usados.reserve(e.ListUtilizados.size());
    for (std::size_t i = 0; i < e.ListUtilizados.size(); ++i) {
        const std::string& linea = e.ListUtilizados[i];
        if (!esCabecera(linea) && !contiene(linea, kFreezeData)) usados.insert(linea);
        c.pantalla.ceder();
        c.pantalla.barraValor(std::int64_t(i));
    }
    std::erase_if(e.List1, [&](const std::string& linea) {
        c.pantalla.ceder();
        return usados.contains(linea);
    });

    e.nNoUtilizados = 0;
    c.pantalla.barraRango(0, std::int64_t(e.List1.size()));
    for (std::size_t i = 0; i < e.List1.size(); ++i) {
        const std::string& linea = e.List1[i];
        if (EsAudio(linea) && !contiene(linea, kFreezeData)) {
            e.ListBorrar.push_back(linea);
            ++e.nNoUtilizados;
        }
        // The original skipped the progress step after a "FreezeData" audio file only.
        if (!(EsAudio(linea) && contiene(linea, kFreezeData))) {
            c.pantalla.barraValor(std::int64_t(i));
            c.pantalla.ceder();
        }
    }

    e.visible.ListBorrar = true;
    // Project folders inside one another gather the same file twice.
    const std::int64_t duplicados = QuitarRepetidas(
        e.ListBorrar, [](const std::string&) { return false; },
        [&](std::size_t, const std::string& linea, bool quitada) {
            if (quitada) c.pantalla.Alerta(1, "Eliminando duplicado: " + linea, true);
            c.pantalla.ceder();
        });

    e.LabelErase[0].visible = false;
    const std::string noUtilizados = "Archivos no utilizados: " + std::to_string(e.nNoUtilizados);
    if (e.nNoUtilizados < 1) {
        e.LabelErase[0] = {"No se han encontrado archivos no utilizados", true};
        e.LabelErase[1] = {noUtilizados, false};
    } else {
        e.LabelErase[1] = {noUtilizados + "     Duplicados: " + std::to_string(duplicados) +
                               "    Total: " + std::to_string(e.nNoUtilizados - duplicados),
                           true};
    }
    CopiarListBorrados(c);
}

void BuscarPerdidos(Contexto& c) {
    Estado& e = c.estado;
    e.ListPerdidos.clear();
    for (std::size_t i = 0; i < e.ListUtilizados.size(); ++i) {
        const std::string& linea = e.ListUtilizados[i];
        if (esCabecera(linea)) {
            if (i > 0) e.ListPerdidos.emplace_back(100, '-');
            e.ListPerdidos.push_back(linea);
        } else if (!c.fs.existeArchivo(linea)) {
            // A drive that cannot be reached makes the test fail: the file counts as lost.
            e.ListPerdidos.push_back(linea);
        }
        c.pantalla.ceder();  // only repaints: a long archive must not freeze the window
    }
    QuitarRepetidas(
        e.ListPerdidos,
        [](const std::string& l) { return esCabecera(l) || contiene(l, "----------"); },
        [&](std::size_t, const std::string&, bool) { c.pantalla.ceder(); });
    c.pantalla.AjustarAnchoLista(e.ListPerdidos);
    e.TextEncontrados.texto = "Encontrados: " + std::to_string(e.ListPerdidos.size()) +
                              " archivos perdidos o desubicados";
    if (e.ListPerdidos.size() > 1) e.visible.cmdPerdidos = true;
}

void CopiarListBorrados(Contexto& c) {
    Estado& e = c.estado;
    e.revisionBorrar = e.ListBorrar;
    e.revisionMarcas.assign(e.revisionBorrar.size(), true);
    c.pantalla.AjustarAnchoLista(e.revisionBorrar);
    e.revisionLabelErase = "Archivos no utilizados: " + std::to_string(e.revisionBorrar.size());
}

}  // namespace tarvel
