#include "cleanup/core/borrado.h"

#include <optional>
#include <string_view>

#include "cleanup/core/copia.h"
#include "cleanup/core/motivo.h"
#include "engine/indice_proyectos.h"
#include "engine/proyectos_vistos.h"
#include "engine/texto.h"
#include "engine/tipos_archivo.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace {

// The marks stay the same in every language; only the words between them are translated.
std::string Informe(const std::string& texto) {
    return " >> " + texto + " << ";
}

// At most this many kept files are named in the closing message.
constexpr std::size_t kConservadosNombrados = 5;

// Fixes the backup folder to one that does not exist yet: the default one on the projects'
// drive, or the person's choice once the default exists. Empty when the folder window was
// closed; nothing when the person is to choose one (again).
std::optional<std::string> FijarCarpeta(ContextoBorrado& c, const PlanBorrado& plan,
                                        ResultadoBorrado& r) {
    const auto& elegida = plan.respuestas.carpeta;
    if (elegida) r.elegirCarpeta = true;
    if (r.elegirCarpeta && !elegida) return std::nullopt;
    const std::string ruta =
        r.elegirCarpeta ? *elegida : plan.carpetaProyectos.substr(0, 2) + "\\Back";
    if (ruta.empty()) return ruta;
    if (ruta.find(":\\") == std::string::npos) c.ventanas.cerrarCarpeta();
    if (!c.fs.esCarpeta(ruta)) return ruta;
    c.ventanas.avisar(Rellenar(
        Traducir("Borrado", "La carpeta por defecto : %1 ya existe, elegir otra"), {ruta}));
    c.ventanas.verAviso(true);
    r.elegirCarpeta = true;
    return std::nullopt;
}

// Why the folder or its log could not be made; empty when both are there.
std::string CrearCarpetaYLog(ContextoBorrado& c, const std::string& ruta, LogBorrados& log) {
    if (const auto error = c.fs.crearCarpeta(ruta)) {
        std::string motivo = Motivo(error);
        const auto corte = ruta.rfind('\\');
        if (error == std::errc::no_such_file_or_directory && corte != std::string::npos &&
            corte > 0) {
            motivo = Rellenar(Traducir("Borrado", "no existe %1"), {ruta.substr(0, corte + 1)});
        }
        return Rellenar(Traducir("Borrado", "No se pudo crear la carpeta %1 (%2)"), {ruta, motivo});
    }
    if (const auto error = log.crear()) {
        return Rellenar(Traducir("Borrado", "No se pudo crear %1 (%2)"),
                        {log.ruta(), Motivo(error)});
    }
    return {};
}

// The marked lines a run is to delete: those on the disk and, with a backup, of an audio
// type the inventory knows (the review holds nothing else, unless it was changed since).
std::vector<bool> QueVan(ContextoBorrado& c, const LineasRevision& lineas,
                         const OpcionesBorrado& op) {
    std::vector<bool> van(lineas.archivos.size(), false);
    if (!op.borrarMarcados) return van;
    for (std::size_t i = 0; i < van.size(); ++i) {
        const std::string& archivo = lineas.archivos[i];
        van[i] = lineas.marcas[i] && (!op.copia || EsAudio(archivo)) && c.fs.existeArchivo(archivo);
    }
    return van;
}

// Why a file stayed, in the person's language: taken once for a run, not once a file.
struct MotivosConservado {
    std::string sinCopiar = Traducir("Borrado", "no se pudo copiar (%1)");
    std::string sinAnotar = Traducir("Borrado", "no se pudo anotar en el log");
    std::string sinBorrar = Traducir("Borrado", "no se pudo borrar (%1)");
    std::string detenido = Traducir("Borrado", "borrado detenido");
};

std::string noSePudoEscribir(const std::string& ruta, std::error_code error) {
    return Rellenar(Traducir("Borrado", "No se pudo escribir en %1 (%2)"), {ruta, Motivo(error)});
}

// What a run that keeps a backup and its log does, or a run that deletes directly.
struct Corrida {
    ContextoBorrado& c;
    const OpcionesBorrado& op;
    ResultadoBorrado& r;
    LogBorrados* log = nullptr;  // none: no backup
    std::string carpeta;         // the backup folder, with a backup
    std::int64_t paso = 0;       // of the progress bar
    MotivosConservado motivos{};

    void avanzar() {
        c.ventanas.barraValor(paso++);
        c.ventanas.ceder();
    }

    // Deletes `archivo`; with a backup, only once `copia` lies in the backup folder and its
    // log line is on the disk. False when the log takes no more lines: the run stops there.
    bool borrar(const std::string& archivo, const CopiaVerificada& copia) {
        auto& conservados = r.conservados;
        if (log && !copia.hecha) {
            conservados.push_back({archivo, Rellenar(motivos.sinCopiar, {copia.motivo})});
            return true;
        }
        if (log) {
            if (const auto error = log->anotar(archivo)) {
                conservados.push_back({archivo, motivos.sinAnotar});
                r.motivo = Rellenar(Traducir("Borrado",
                                             "No se pudo escribir en %1 (%2). Borrado "
                                             "detenido"),
                                    {log->ruta(), Motivo(error)});
                return false;
            }
        }
        if (const auto error = c.fs.borrar(archivo)) {
            conservados.push_back({archivo, Rellenar(motivos.sinBorrar, {Motivo(error)})});
            // Should this fail too, the log names a file that is still there and still
            // copied: untidy, never a loss.
            if (log) log->retirarUltimo();
            return true;
        }
        r.borrados.push_back(archivo);
        return true;
    }

    CopiaVerificada copiar(const std::string& archivo) {
        if (!log) return {true, {}};
        return CopiarSinReemplazar(c.fs, archivo, carpeta + "\\" + std::string(NombreDe(archivo)));
    }

    // The review's lines, then the side files. With a backup every line is copied, marked or
    // not: the backup holds what the person saw. The folder is new, so a name already there
    // is a file of this run: never replaced. Returns how many side files went.
    std::size_t correr(const Lista& archivos, const std::vector<bool>& van,
                       const Lista& asociados) {
        std::size_t i = 0;
        bool seguir = true;
        for (; seguir && i < archivos.size(); ++i) {
            if (van[i] || (log && op.borrarMarcados)) {
                const CopiaVerificada copia = copiar(archivos[i]);
                if (van[i]) seguir = borrar(archivos[i], copia);
            }
            avanzar();
        }
        const std::size_t antes = r.borrados.size();
        std::size_t k = 0;
        for (; seguir && k < asociados.size(); ++k) {
            seguir = borrar(asociados[k], copiar(asociados[k]));
            avanzar();
        }
        // Stopped: whatever was still to go stays, and says so.
        for (; i < archivos.size(); ++i) {
            if (van[i]) r.conservados.push_back({archivos[i], motivos.detenido});
        }
        for (; k < asociados.size(); ++k) {
            r.conservados.push_back({asociados[k], motivos.detenido});
        }
        return r.borrados.size() - antes;
    }
};

// The question of a run without backup: what it is about to delete for good. Nothing when
// there is nothing to ask.
std::optional<std::string> PreguntaSinCopia(ContextoBorrado& c, const Lista& archivos,
                                            const std::vector<bool>& van,
                                            const Asociados& asociados) {
    std::int64_t cuantos = std::int64_t(asociados.archivos.size());
    std::uint64_t bytes = asociados.bytes;
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        if (!van[i]) continue;
        const auto en = c.fs.examinar(archivos[i]);
        if (!en || en->carpeta || en->oculto) continue;
        ++cuantos;
        bytes += en->tamano;
    }
    if (cuantos == 0) return std::nullopt;
    return Rellenar(Traducir("Borrado",
                             "Se borrar\xE1n definitivamente %1 archivos (%2) sin copia "
                             "de seguridad. \xBF"
                             "Continuar?"),
                    {std::to_string(cuantos), TextoTamano(bytes)});
}

// A dry run only counts: it writes nothing to any disk.
void Simular(ContextoBorrado& c, const Lista& archivos, const std::vector<bool>& van,
             const Asociados& asociados, ResultadoBorrado& r) {
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        if (!van[i]) continue;
        ++r.simulados;
        if (const auto en = c.fs.examinar(archivos[i])) r.bytesSimulados += en->tamano;
    }
    r.simulados += std::int64_t(asociados.archivos.size());
    r.bytesSimulados += asociados.bytes;
}

}  // namespace

Asociados BuscarAsociados(SistemaArchivos& fs, const Lista& inventario) {
    Asociados a;
    for (const std::string& archivo : inventario) {
        if (EsAudio(archivo)) continue;
        auto en = fs.examinar(archivo);
        if (en && !en->detalles) en = fs.examinarConDetalles(archivo);
        if (!en || en->carpeta || en->oculto) continue;
        a.archivos.push_back(archivo);
        a.tamanos.push_back(en->tamano);
        a.bytes += en->tamano;
    }
    return a;
}

std::string TextoConservados(const ResultadoBorrado& r) {
    const auto& conservados = r.conservados;
    std::string texto;
    if (!r.motivo.empty()) texto = r.motivo + ".";
    if (conservados.empty()) return texto;
    if (!texto.empty()) texto += "\n\n";
    texto += Rellenar(Traducir("Borrado", "%1 archivos no se han borrado:"),
                      {std::to_string(conservados.size())}) +
             "\n";
    for (std::size_t i = 0; i < conservados.size() && i < kConservadosNombrados; ++i) {
        texto += "\n" + conservados[i].ruta + ": " + conservados[i].motivo;
    }
    if (conservados.size() > kConservadosNombrados) {
        texto += "\n\n" + Rellenar(Traducir("Borrado", "... y %1 m\xE1s"),
                                   {std::to_string(conservados.size() - kConservadosNombrados)});
    }
    return texto;
}

ResultadoBorrado BorrarSegunPlan(ContextoBorrado& c, PlanBorrado plan) {
    const Lista& archivos = plan.lineas.archivos;
    plan.lineas.marcas.resize(archivos.size(), false);
    const OpcionesBorrado& op = plan.opciones;
    auto& v = c.ventanas;
    ResultadoBorrado r;
    r.elegirCarpeta = op.elegirCarpeta;

    // A project saved since the analysis may use a file the lists offer. What the projects
    // looked like is only worth comparing through the map the review's lines came through.
    const auto& vistos = plan.mapaVistos;
    const auto& revision = plan.mapaLineas;
    const bool mismoMapa = vistos == revision || (vistos && revision && *vistos == *revision);
    if (!mismoMapa || !ProyectosSinCambios(c.fs, plan.proyectosVistos) ||
        !IndiceSinCambios(c.fs, plan.indice.get(), archivos, plan.lineas.marcas,
                          [&v] { v.ceder(); })) {
        v.mostrarResultado(
            Informe(Traducir("Borrado", "Proyectos cambiados, nada borrado: vuelva a analizar")));
        v.verResultado(true);
        return r;
    }

    const std::vector<bool> van = QueVan(c, plan.lineas, op);
    const Asociados asociados =
        op.borrarAsociados ? BuscarAsociados(c.fs, plan.inventario) : Asociados{};
    if (!op.simular && !op.copia) {
        if (auto pregunta = PreguntaSinCopia(c, archivos, van, asociados)) {
            const auto& si = plan.respuestas.sinCopia;
            if (!si) {
                r.pregunta = PreguntaBorrado{PreguntaBorrado::Tipo::sinCopia, std::move(*pregunta)};
            }
            if (!si || !*si) return r;
        }
    }

    v.verResultado(false);
    v.verRevisar(false);
    std::optional<LogBorrados> log;
    std::size_t asociadosIdos = 0;
    if (op.simular) {
        Simular(c, archivos, van, asociados, r);
    } else {
        std::string carpeta;
        bool hecha = true;  // the backup folder and its log, when asked for
        if (op.copia) {
            const auto fijada = FijarCarpeta(c, plan, r);
            if (!fijada) {
                r.pregunta = PreguntaBorrado{PreguntaBorrado::Tipo::carpeta, {}};
                return r;
            }
            carpeta = *fijada;
            r.carpetaFijada = carpeta;
            if (carpeta.empty()) return r;
            v.cerrarCarpeta();
            v.verAviso(false);
            log.emplace(c.fs, carpeta + "\\" + std::string(kNombreLog));
            r.motivo = CrearCarpetaYLog(c, carpeta, *log);
            if (r.motivo.empty()) r.carpetaCopia = carpeta;
            const bool escribe = op.borrarMarcados || !asociados.archivos.empty();
            if (r.motivo.empty() && escribe) {
                if (const auto error = log->cabecera(c.reloj())) {
                    r.motivo = noSePudoEscribir(log->ruta(), error);
                }
            }
            hecha = r.motivo.empty();
        }
        v.barraRango(std::int64_t(archivos.size() + asociados.archivos.size()) - 1);
        if (hecha) {
            Corrida corrida{c, op, r, log ? &*log : nullptr, carpeta};
            asociadosIdos = corrida.correr(archivos, van, asociados.archivos);
        } else {
            const std::string sinCopia = Traducir("Borrado", "sin copia de seguridad");
            for (std::size_t i = 0; i < archivos.size(); ++i) {
                if (van[i]) r.conservados.push_back({archivos[i], sinCopia});
            }
            for (const auto& a : asociados.archivos) r.conservados.push_back({a, sinCopia});
        }
    }

    if (asociadosIdos > 0) {
        r.rotuloRevision = Rellenar(Traducir("Borrado", "Se han borrado: %1 archivos asociados"),
                                    {std::to_string(asociadosIdos)});
        v.rotuloRevision(*r.rotuloRevision);
    }

    std::string aviso;
    if (op.simular) {
        aviso = Rellenar(Traducir("Borrado",
                                  "Simulaci\xF3n: %1 archivos se habr\xED"
                                  "an borrado (%2)"),
                         {std::to_string(r.simulados), TextoTamano(r.bytesSimulados)});
    } else if (!r.conservados.empty()) {
        aviso = Rellenar(Traducir("Borrado", "Terminado: %1 archivos no se han borrado"),
                         {std::to_string(r.conservados.size())});
    } else if (!r.motivo.empty()) {
        // Nothing was to go; the message says why there is no backup.
        aviso = Traducir("Borrado", "No se pudo crear la copia de seguridad");
    } else if (op.borrarMarcados || op.borrarAsociados) {
        aviso = Traducir("Borrado", "Se han efectuado todas las operaciones");
    }
    if (!aviso.empty()) {
        v.mostrarResultado(Informe(aviso));
        v.verResultado(true);
    }

    v.verBarra(false);
    v.verIniciarBorrado(false);
    v.verCerrar(true);
    return r;
}

ResultadoBorrado BorrarRespondiendo(ContextoBorrado& c, PlanBorrado plan,
                                    const Respondedor& responder) {
    for (;;) {
        ResultadoBorrado r = BorrarSegunPlan(c, plan);
        if (!r.pregunta) return r;
        auto& respuestas = plan.respuestas;
        const bool carpeta = r.pregunta->tipo == PreguntaBorrado::Tipo::carpeta;
        if (carpeta) {
            respuestas.carpeta.reset();
        } else {
            respuestas.sinCopia.reset();
        }
        responder(*r.pregunta, respuestas);
        // Left unanswered: the folder window was closed, the answer was no.
        if (carpeta && !respuestas.carpeta) respuestas.carpeta = "";
        if (!carpeta && !respuestas.sinCopia) respuestas.sinCopia = false;
    }
}

}  // namespace tarvel
