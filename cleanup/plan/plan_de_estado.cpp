/*
 * Turns the main window's analysis into the inputs of a deletion run: the review lines with their
 * marks, and a plan that holds those lines, the analysis' maps, inventory, project folder, seen
 * projects and index, and the options.
 */
#include "cleanup/plan/plan_de_estado.h"

#include <utility>

#include "engine/indice_proyectos.h"

namespace tarvel {

LineasRevision LineasDeRevision(const Analisis& e) {
    return {e.revision.lineas, e.revision.marcas};
}

PlanBorrado PlanDeAnalisis(const Analisis& e, LineasRevision lineas,
                           const OpcionesBorrado& opciones) {
    PlanBorrado plan;
    plan.lineas = std::move(lineas);
    plan.mapaLineas = e.mapaRevision;
    plan.inventario = e.inventario;
    plan.carpetaProyectos = e.carpetaProyecto;
    plan.proyectosVistos = e.proyectosVistos;
    plan.mapaVistos = e.mapaVistos;
    if (e.indice) {
        // A local copy of the index, so clearing usadosPorOtros leaves the analysis' own index as
        // it was.
        IndiceProyectos indice = *e.indice;
        indice.usadosPorOtros.clear();  // the analysis' own; the run does not look at it
        plan.indice = std::make_shared<const IndiceProyectos>(std::move(indice));
    }
    plan.opciones = opciones;
    return plan;
}

}  // namespace tarvel
