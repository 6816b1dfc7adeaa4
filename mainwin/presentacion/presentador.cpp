/*
 * Maps each workflow step to caption changes in a VistaAnalisis by visiting the Paso variant.
 * Every step type has its own overload, so std::visit does not compile if a step type lacks one. A
 * caption is a text plus a visibility flag. Most steps set both, but some change only one half and
 * leave the other as the last step left it. Texts come from Traducir in the "Analisis" context,
 * with Rellenar filling the %n placeholders.
 */
#include "mainwin/presentacion/presentador.h"

#include "engine/inventario.h"
#include "engine/traduccion.h"

namespace tarvel {
namespace {

std::string TextoNoUtilizadosYDuplicados(std::int64_t cuantos, std::int64_t duplicados,
                                         std::int64_t total) {
    return Rellenar(
        Traducir("Analisis", "Archivos no utilizados: %1     Duplicados: %2    Total: %3"),
        {std::to_string(cuantos), std::to_string(duplicados), std::to_string(total)});
}

std::string TextoNingunNoUtilizado() {
    return Traducir("Analisis", "No se han encontrado archivos no utilizados");
}

// Holds references only and lives for a single Presentar call.
struct Presentador {
    const Analisis& e;
    VistaAnalisis& v;

    void operator()(const pasos::DescodificacionEmpieza&) {}
    void operator()(const pasos::DescodificacionTermina&) {}
    // A restart and a prepared read both hide the captions of all four lists.
    void operator()(const pasos::Reiniciado&) { ocultarListas(); }
    void operator()(const pasos::LecturaPreparada&) { ocultarListas(); }
    void operator()(const pasos::ProyectosListados& p) {
        v.LabelCheck[0] = {Rellenar(Traducir("Analisis", "Encontrados %1 proyectos en:"),
                                    {std::to_string(p.cuantos)}),
                           true};
        v.LabelCheck[1] = {e.carpetaProyecto, true};
    }
    void operator()(const pasos::ProyectoLeido& p) {
        if (p.hallado) {
            v.LabelCount[0] = {Rellenar(Traducir("Analisis", "%1 Archivos utilizados en: %2"),
                                        {std::to_string(p.referencias), p.titulo}),
                               true};
            v.LabelCount[1] = {e.carpetaProyecto, true};
        } else {
            // The count's caption stays shown or hidden as it was.
            v.LabelCount[0].texto = Traducir("Analisis", "No hay archivos, es un Vip MIDI.");
            v.LabelCount[1].visible = false;
        }
    }
    void operator()(const pasos::ReferenciasUsadasEmpiezan&) { v.LabelAdd[0].visible = false; }
    void operator()(const pasos::ReferenciasUsadasListas& p) {
        v.LabelAdd[0] = {
            Rellenar(Traducir("Analisis", "%1 Archivos en: %2 proyectos, %3 duplicados; Total: %4"),
                     {std::to_string(p.leidas), std::to_string(p.proyectos),
                      std::to_string(p.duplicados), std::to_string(p.leidas - p.duplicados)}),
            true};
        v.LabelAdd[1] = {e.carpetaProyecto, true};
    }
    void operator()(const pasos::NoUtilizadosListos& p) {
        // Hidden first, so [0] shows only for the none-found case. With one or more files, only
        // the count caption [1] is shown.
        v.LabelErase[0].visible = false;
        if (p.contados < 1) {
            v.LabelErase[0] = {TextoNingunNoUtilizado(), true};
            v.LabelErase[1] = {TextoNoUtilizados(p.contados), false};
        } else {
            v.LabelErase[1] = {
                TextoNoUtilizadosYDuplicados(p.contados, p.duplicados, p.contados - p.duplicados),
                true};
        }
    }
    void operator()(const pasos::NoUtilizadosProtegidos& p) {
        // As a deletion leaves the caption: what is shown or hidden stays.
        if (p.quedan == 0) {
            v.LabelErase[0] = {TextoNingunNoUtilizado(), true};
            v.LabelErase[1] = {TextoNoUtilizados(0), false};
        } else {
            v.LabelErase[1].texto =
                TextoNoUtilizadosYDuplicados(p.contados, p.duplicados, p.quedan);
        }
    }
    void operator()(const pasos::PerdidosListos& p) {
        v.TextEncontrados.texto = TextoEncontrados(p.cuantos);
    }

    void ocultarListas() {
        // Hides both captions of each list and leaves their texts for later steps to overwrite.
        // TextEncontrados is not touched.
        for (auto* par : {&v.LabelCount, &v.LabelAdd, &v.LabelCheck, &v.LabelErase}) {
            (*par)[0].visible = (*par)[1].visible = false;
        }
    }
};

}  // namespace

void Presentar(const Paso& paso, const Analisis& e, VistaAnalisis& vista) {
    // A new visitor is built for each step. It writes only to the vista, never to the analysis.
    std::visit(Presentador{e, vista}, paso);
}

std::string TextoEncontrados(std::int64_t perdidos) {
    return Rellenar(Traducir("Analisis", "Encontrados: %1 archivos perdidos o desubicados"),
                    {std::to_string(perdidos)});
}

}  // namespace tarvel
