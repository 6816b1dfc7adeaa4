#include "cleanup/core/borrado.h"

#include <optional>
#include <string_view>

#include "cleanup/core/copia.h"
#include "cleanup/core/motivo.h"
#include "engine/conjunto_lineas.h"
#include "engine/indice_proyectos.h"
#include "engine/inventario.h"
#include "engine/proyectos_vistos.h"
#include "engine/texto.h"

namespace tarvel {
namespace {

// A marked .wma or .m4a is only copied by a backup run, never logged or deleted.
bool EsAudioDeCopia(std::string_view ruta) {
    const std::string fin = minusculas(ruta.substr(ruta.size() >= 4 ? ruta.size() - 4 : 0));
    return fin == ".wav" || fin == ".aif" || fin == ".mp3" || fin == ".ogg" || fin == "flac";
}

std::string Informe(const std::string& texto) {
    return " >> " + texto + " << ";
}

const std::string kNadaBorrado = ". No se ha borrado ning\xFAn archivo";

// Fixes BacUp.ruta to a folder that does not exist yet: the default one on the project's
// drive, or the person's choice once the default exists. False when Carpeta was closed.
bool FijarCarpeta(ContextoBorrado& c) {
    for (;;) {
        if (c.opciones.CheckRuta) {
            c.ruta.clear();
            c.ruta = c.ventanas.elegirCarpeta().value_or("");
        } else {
            c.ruta = c.estado.DirVip.substr(0, 2) + "\\Back";
        }
        if (c.ruta.empty()) return false;
        if (c.ruta.find(":\\") == std::string::npos) c.ventanas.cerrarCarpeta();
        if (!c.fs.esCarpeta(c.ruta)) return true;
        c.ventanas.TextSound("La carpeta por defecto : " + c.ruta + " ya existe, elegir otra");
        c.ventanas.verTextSound(true);
        c.opciones.CheckRuta = true;
    }
}

// Why the folder or its log could not be made; empty when both are there.
std::string CrearCarpetaYLog(ContextoBorrado& c, LogBorrados& log) {
    if (const auto error = c.fs.crearCarpeta(c.ruta)) {
        std::string motivo = Motivo(error);
        const auto corte = c.ruta.rfind('\\');
        if (error == std::errc::no_such_file_or_directory && corte != std::string::npos &&
            corte > 0) {
            motivo = "no existe " + c.ruta.substr(0, corte + 1);
        }
        return "No se pudo crear la carpeta " + c.ruta + " (" + motivo + ")";
    }
    if (const auto error = log.crear()) {
        return "No se pudo crear " + log.ruta() + " (" + Motivo(error) + ")";
    }
    return {};
}

// A file a dry run would have deleted.
void Simulado(ContextoBorrado& c, const std::string& archivo, ResultadoBorrado& r) {
    ++r.simulados;
    if (const auto en = c.fs.examinar(archivo)) r.bytesSimulados += en->tamano;
}

void BorradoDirecto(ContextoBorrado& c, const Lista& archivos, const std::vector<bool>& marcas,
                    ResultadoBorrado& r) {
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        const std::string& archivo = archivos[i];
        if (marcas[i] && c.fs.existeArchivo(archivo)) {
            if (c.opciones.CheckBorrado) {
                Simulado(c, archivo, r);
            } else if (const auto error = c.fs.borrar(archivo)) {
                r.conservados.push_back({archivo, "no se pudo borrar (" + Motivo(error) + ")"});
            } else {
                r.borrados.push_back(archivo);
            }
        }
        c.ventanas.barraValor(std::int64_t(i));
        c.ventanas.ceder();
    }
}

// A marked file is logged and deleted only once its copy lies in the backup folder, and its
// log line is on the disk before the file goes. Returns why the run had to stop, if it did.
std::string BorradoConCopia(ContextoBorrado& c, LogBorrados& log, const Lista& archivos,
                            const std::vector<bool>& marcas, ResultadoBorrado& r) {
    auto& conservados = r.conservados;
    const bool simulado = c.opciones.CheckBorrado;
    if (const auto error = log.cabecera(c.reloj())) {
        return "No se pudo escribir en " + log.ruta() + " (" + Motivo(error) + ")" + kNadaBorrado;
    }
    for (std::size_t i = 0; i < archivos.size(); ++i) {
        const std::string& archivo = archivos[i];
        // Every line is copied, marked or not: the backup holds what the person saw. The
        // folder is new, so a name already there is a file of this run: never replaced.
        CopiaVerificada copia;
        if (!simulado) {
            const std::string destino = c.ruta + "\\" + std::string(NombreDe(archivo));
            copia = CopiarSinReemplazar(c.fs, archivo, destino);
        }
        if (marcas[i] && EsAudioDeCopia(archivo) && c.fs.existeArchivo(archivo)) {
            if (!simulado && !copia.hecha) {
                conservados.push_back({archivo, "no se pudo copiar (" + copia.motivo + ")"});
            } else if (const auto error = log.anotar(archivo)) {
                conservados.push_back({archivo, "no se pudo anotar en el log"});
                return "No se pudo escribir en " + log.ruta() + " (" + Motivo(error) +
                       "). Borrado detenido";
            } else if (simulado) {
                Simulado(c, archivo, r);
            } else if (const auto error = c.fs.borrar(archivo)) {
                conservados.push_back({archivo, "no se pudo borrar (" + Motivo(error) + ")"});
                // Should this fail too, the log names a file that is still there and still
                // copied: untidy, never a loss.
                log.retirarUltimo();
            } else {
                r.borrados.push_back(archivo);
            }
        }
        c.ventanas.barraValor(std::int64_t(i));
        c.ventanas.ceder();
    }
    return {};
}

// What a run without backup is about to delete for good, asked of the person first. True
// when there is nothing to ask or the answer is yes.
bool ConfirmarSinCopia(ContextoBorrado& c, const Lista& archivos, const std::vector<bool>& marcas) {
    std::int64_t cuantos = 0;
    std::uint64_t bytes = 0;
    const auto contar = [&](const std::string& archivo) {
        const auto en = c.fs.examinar(archivo);
        if (!en || en->carpeta || en->oculto) return;
        ++cuantos;
        bytes += en->tamano;
    };
    if (c.opciones.CheckBorrar) {
        for (std::size_t i = 0; i < archivos.size(); ++i) {
            if (marcas[i]) contar(archivos[i]);
        }
    }
    if (c.opciones.CheckBorraAsociados) {
        for (const std::string& archivo : c.estado.List1) {
            if (!EsAudio(archivo)) contar(archivo);
        }
    }
    if (cuantos == 0) return true;
    return c.ventanas.confirmar("Se borrar\xE1n definitivamente " + std::to_string(cuantos) +
                                " archivos (" + TextoTamano(bytes) +
                                ") sin copia de seguridad. \xBF"
                                "Continuar?");
}

}  // namespace

Lista BorrarAsociados(ContextoBorrado& c) {
    const Lista inventario = c.estado.List1;
    Lista borrados;
    c.ventanas.verLabelInfo(false);
    c.ventanas.barraRango(std::int64_t(inventario.size()) - 1);
    for (std::size_t i = 0; i < inventario.size(); ++i) {
        const std::string& archivo = inventario[i];
        if (!EsAudio(archivo) && c.fs.existeArchivo(archivo) && !c.opciones.CheckBorrado &&
            !c.fs.borrar(archivo)) {
            borrados.push_back(archivo);
        }
        c.ventanas.barraValor(std::int64_t(i));
        c.ventanas.ceder();
    }
    c.ventanas.verBarra(false);
    if (!borrados.empty()) {
        c.estado.revisionLabelErase =
            "Se han borrado: " + std::to_string(borrados.size()) + " archivos asociados";
        c.ventanas.LabelErase(c.estado.revisionLabelErase);
    }
    return borrados;
}

ResultadoBorrado BorrarSeleccionados(ContextoBorrado& c, LineasRevision lineas) {
    const Lista& archivos = lineas.archivos;
    std::vector<bool>& marcas = lineas.marcas;
    marcas.resize(archivos.size(), false);
    const auto& op = c.opciones;
    auto& v = c.ventanas;
    ResultadoBorrado r;
    const auto& conservados = r.conservados;

    // A project saved since the analysis may use a file the lists offer. What the projects
    // looked like is only worth comparing through the map the review's lines came through.
    const auto& vistos = c.estado.MapaVistos;
    const auto& revision = c.estado.MapaRevision;
    const bool mismoMapa = vistos == revision || (vistos && revision && *vistos == *revision);
    if (!mismoMapa || !ProyectosSinCambios(c.fs, c.estado.ProyectosVistos) ||
        !IndiceSinCambios(c.fs, c.estado, archivos, marcas, [&v] { v.ceder(); })) {
        v.LabelInfo(Informe("Los proyectos han cambiado desde el an\xE1lisis: vuelva a analizar" +
                            kNadaBorrado));
        v.verLabelInfo(true);
        return r;
    }
    if (!op.CheckBackup && !op.CheckBorrado && !ConfirmarSinCopia(c, archivos, marcas)) {
        return r;
    }

    v.verLabelInfo(false);
    v.verCmdBorrar(false);
    if (op.CheckBorraAsociados) r.borrados = BorrarAsociados(c);

    std::optional<LogBorrados> log;
    std::string aviso;  // why the run stopped short
    if (op.CheckBackup) {
        if (!FijarCarpeta(c)) return r;
        v.cerrarCarpeta();
        v.verTextSound(false);
        log.emplace(c.fs, c.ruta + "\\" + std::string(kNombreLog));
        aviso = CrearCarpetaYLog(c, *log);
        if (!aviso.empty()) aviso += kNadaBorrado;
        if (aviso.empty()) r.carpetaCopia = c.ruta;
    }

    v.barraRango(std::int64_t(archivos.size()) - 1);
    const bool conCopia = op.CheckBorrar && op.CheckBackup;
    if (op.CheckBorrar && !op.CheckBackup) BorradoDirecto(c, archivos, marcas, r);
    if (conCopia && aviso.empty()) aviso = BorradoConCopia(c, *log, archivos, marcas, r);
    if (aviso.empty() && op.CheckBorrado) {
        aviso = "Simulaci\xF3n: " + std::to_string(r.simulados) +
                " archivos se habr\xED"
                "an borrado (" +
                TextoTamano(r.bytesSimulados) + ")";
    } else if (aviso.empty() && (conCopia || !conservados.empty())) {
        aviso = conservados.empty() ? "Se han efectuado todas las operaciones"
                                    : "Terminado: " + std::to_string(conservados.size()) +
                                          " archivos no se han borrado";
    }
    if (!aviso.empty()) {
        v.LabelInfo(Informe(aviso));
        v.verLabelInfo(true);
    }

    v.verBarra(false);
    v.verCmdHecho(false);
    v.verSalir(true);
    return r;
}

LineasRevision LineasDeRevision(const Estado& e) {
    return {e.revisionBorrar, e.revisionMarcas};
}

void QuitarBorrados(Estado& e, const Lista& borrados) {
    if (borrados.empty()) return;
    ConjuntoLineasDe<> idos(borrados, borrados.size());
    for (std::size_t i = 0; i < borrados.size(); ++i) idos.insertar(i);
    const auto ido = [&](const std::string& linea) { return idos.contiene(linea); };

    const auto antes = std::int64_t(e.ListBorrar.size());
    std::erase_if(e.ListBorrar, ido);
    std::erase_if(e.List1, ido);
    // List 4's caption counts its files before and after their repeats were taken out.
    const std::int64_t quitados = antes - std::int64_t(e.ListBorrar.size());
    if (quitados > 0) {
        const std::int64_t duplicados = e.nNoUtilizados - antes;
        e.nNoUtilizados -= quitados;
        e.LabelErase[1].texto = "Archivos no utilizados: " + std::to_string(e.nNoUtilizados) +
                                "     Duplicados: " + std::to_string(duplicados) +
                                "    Total: " + std::to_string(e.ListBorrar.size());
    }

    Lista lineas;
    std::vector<bool> marcas;
    for (std::size_t i = 0; i < e.revisionBorrar.size(); ++i) {
        if (ido(e.revisionBorrar[i])) continue;
        lineas.push_back(std::move(e.revisionBorrar[i]));
        marcas.push_back(i < e.revisionMarcas.size() && e.revisionMarcas[i]);
    }
    if (lineas.size() != e.revisionBorrar.size()) {
        e.revisionLabelErase = "Archivos a borrar: " + std::to_string(lineas.size());
    }
    e.revisionBorrar = std::move(lineas);
    e.revisionMarcas = std::move(marcas);
}

}  // namespace tarvel
