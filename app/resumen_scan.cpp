/*
 * Turns a finished analysis into a ResumenScan. ResumirAnalisis collects the project paths and
 * rereads each project with the engine's reader on a fresh state. Sizes and times come from the
 * analysis snapshot, looked up through an index keyed by folded path, and from the disk when the
 * snapshot lacks the project. It then measures the unused files, copies the side files
 * BuscarAsociados finds, and regroups the lost references by the projects that name them. Paths
 * are always compared through plegar, so two spellings it folds alike count once.
 */
#include "app/resumen_scan.h"

#include <unordered_map>
#include <unordered_set>

#include "cleanup/core/borrado.h"
#include "engine/descubrimiento.h"
#include "engine/indice_proyectos.h"
#include "engine/lector_vip.h"
#include "engine/plegado.h"

namespace tarvel {
namespace {

// A time of change as the file system gives it, in seconds since the Unix epoch: 100 ns
// steps since 1601 on Windows, nanoseconds since 1970 elsewhere.
std::int64_t segundosUnix(std::int64_t modificado) {
#ifdef _WIN32
    constexpr std::int64_t kPasosPorSegundo = 10'000'000;
    constexpr std::int64_t kDe1601A1970 = 11'644'473'600;
    std::int64_t s = modificado / kPasosPorSegundo;
    // Division truncates toward zero, so a negative remainder steps back one to floor the result:
    // -1 step gives -1 second, not 0.
    if (modificado % kPasosPorSegundo < 0) --s;
    return s - kDe1601A1970;
#else
    constexpr std::int64_t kNanoPorSegundo = 1'000'000'000;
    std::int64_t s = modificado / kNanoPorSegundo;
    // The same floor for nanoseconds: -1 ns gives -1, not 0.
    if (modificado % kNanoPorSegundo < 0) --s;
    return s;
#endif
}

std::optional<Entrada> examinarArchivo(SistemaArchivos& fs, const std::string& ruta) {
    auto en = fs.examinarConDetalles(ruta);
    // A folder at the path counts as no file, so medir reports no size for it and resumirProyecto
    // marks it unreadable.
    if (!en || en->carpeta) return std::nullopt;
    return en;
}

ArchivoMedido medir(SistemaArchivos& fs, const std::string& ruta) {
    const auto en = examinarArchivo(fs, ruta);
    return {ruta, en ? std::optional(en->tamano) : std::nullopt};
}

// The projects the analysis read: list 3's but the backups it left unread, then the project
// opened into list 1 when list 3 does not hold it, then those it could not read.
Lista proyectosLeidos(const Analisis& e) {
    Lista rutas;
    std::unordered_set<std::string> vistos;
    for (const std::string& linea : e.proyectos) {
        // Unless the analysis read backups, a _BAK line is skipped.
        if (!e.bak && EsCopiaBAK(linea)) continue;
        std::string ruta = RutaTrasFlecha(linea);
        // insert succeeds only for a new folded key, so the first spelling met is the one kept.
        if (vistos.insert(plegar(ruta)).second) rutas.push_back(std::move(ruta));
    }
    // Path holds a dropped item too, which list 1 never reads.
    const bool abiertoEnLista1 = !e.referenciasDelProyecto.empty() && TerminaEnVip(e.proyecto);
    if (abiertoEnLista1 && vistos.insert(plegar(e.proyecto)).second) rutas.push_back(e.proyecto);
    for (const std::string& ruta : e.proyectosIlegibles) {
        if (vistos.insert(plegar(ruta)).second) rutas.push_back(ruta);
    }
    return rutas;
}

std::unordered_map<std::string, const ProyectoVisto*> indexarVistos(const Instantanea& vista) {
    std::unordered_map<std::string, const ProyectoVisto*> porRuta;
    for (const CarpetaVista& carpeta : vista) {
        std::string prefijo = carpeta.carpeta;
        // The backslash is added only when missing: "D:\" plus Balada.vip gives "D:\Balada.vip",
        // and "D:\Sesiones" gives "D:\Sesiones\Balada.vip".
        if (!prefijo.empty() && prefijo.back() != '\\') prefijo += '\\';
        // The map holds pointers into the snapshot, which is valid while the caller's analysis
        // lives.
        for (const ProyectoVisto& p : carpeta.proyectos) porRuta[plegar(prefijo + p.nombre)] = &p;
    }
    return porRuta;
}

ProyectoResumido resumirProyecto(SistemaArchivos& fs, const std::string& ruta,
                                 const ProyectoVisto* visto,
                                 const std::unordered_set<std::string>& ilegibles) {
    ProyectoResumido p;
    p.ruta = ruta;
    p.copia = EsCopiaBAK(ruta);
    const auto en = examinarArchivo(fs, ruta);
    // The snapshot wins over the disk. A project with neither keeps no size and no time.
    if (visto) {
        p.tamano = visto->tamano;
        p.modificado = segundosUnix(visto->modificado);
    } else if (en) {
        p.tamano = en->tamano;
        p.modificado = segundosUnix(en->modificado);
    }
    // A private Analisis and a Pantalla keep the reread from changing the caller's state or
    // showing anything. Its list of unreadable projects reports only this one read.
    Analisis propio;
    Pantalla muda;
    Contexto c{propio, fs, muda};
    LeerRutasVip(c, ruta, p.referencias, {}, true);
    // Readable only if this read succeeded, the analysis did not list the project as unreadable,
    // and a file exists at the path.
    p.legible = propio.proyectosIlegibles.empty() && !ilegibles.contains(plegar(ruta)) && en;
    return p;
}

// The lost references, as the analysis judged them; its list names each under the first
// project only, so the projects come from each project's own references.
std::vector<ArchivoConProyectos> agruparPerdidos(const Lista& listaPerdidos,
                                                 const std::vector<ProyectoResumido>& proyectos) {
    std::unordered_map<std::string, Lista> quienes;
    for (const ProyectoResumido& p : proyectos) {
        std::unordered_set<std::string> propias;
        for (const std::string& r : p.referencias) {
            // propias lists a project once under a path, even if it names that path twice.
            if (propias.insert(plegar(r)).second) quienes[plegar(r)].push_back(p.ruta);
        }
    }
    std::vector<ArchivoConProyectos> perdidos;
    std::unordered_set<std::string> dados;
    for (const std::string& linea : listaPerdidos) {
        const bool cabecera = linea.find('>') != std::string::npos;
        const bool separador = linea.find("----------") != std::string::npos;
        // Lines containing '>' or a dashed separator are skipped, and so is a path already given.
        if (cabecera || separador || !dados.insert(plegar(linea)).second) continue;
        const auto hallado = quienes.find(plegar(linea));
        // A lost path that no project's references match gets an empty project list.
        perdidos.push_back({linea, hallado == quienes.end() ? Lista{} : hallado->second});
    }
    return perdidos;
}

}  // namespace

ResumenScan ResumirAnalisis(const Analisis& estado, SistemaArchivos& fs, const Lista& avisos) {
    ResumenScan r;
    std::unordered_set<std::string> ilegibles;
    for (const std::string& p : estado.proyectosIlegibles) ilegibles.insert(plegar(p));
    const auto vistos = indexarVistos(estado.proyectosVistos);
    for (const std::string& ruta : proyectosLeidos(estado)) {
        const auto visto = vistos.find(plegar(ruta));
        r.proyectos.push_back(
            resumirProyecto(fs, ruta, visto == vistos.end() ? nullptr : visto->second, ilegibles));
    }
    for (const std::string& archivo : estado.noUtilizados) {
        r.noUtilizados.push_back(medir(fs, archivo));
        // A file that can no longer be examined adds 0 bytes.
        r.bytesNoUtilizados += r.noUtilizados.back().tamano.value_or(0);
    }
    const Asociados asociados = BuscarAsociados(fs, estado.inventario);
    for (std::size_t i = 0; i < asociados.archivos.size(); ++i) {
        r.laterales.push_back({asociados.archivos[i], asociados.tamanos[i]});
    }
    r.bytesLaterales = asociados.bytes;
    // This must come after the project loop, because it reads r.proyectos.
    r.perdidos = agruparPerdidos(estado.perdidos, r.proyectos);
    r.ilegibles = estado.proyectosIlegibles;
    // Without an index, the used-elsewhere list stays empty.
    if (estado.indice) {
        for (const auto& [archivo, proyectos] : estado.indice->usadosPorOtros) {
            r.usadosPorOtros.push_back({archivo, proyectos});
        }
    }
    r.avisos = avisos;
    std::unordered_set<std::string> referidos;
    for (const ProyectoResumido& p : r.proyectos) {
        for (const std::string& ruta : p.referencias) referidos.insert(plegar(ruta));
    }
    // Each distinct folded path counts once across all projects: a take named by two projects adds
    // 1.
    r.archivosReferidos = std::int64_t(referidos.size());
    return r;
}

}  // namespace tarvel
