#include "cleanup/plan/plan_de_estado.h"

#include <utility>

#include "engine/indice_proyectos.h"

namespace tarvel {

LineasRevision LineasDeRevision(const Estado& e) {
    return {e.revisionBorrar, e.revisionMarcas};
}

PlanBorrado PlanDeAnalisis(const Estado& e, LineasRevision lineas,
                           const OpcionesBorrado& opciones) {
    PlanBorrado plan;
    plan.lineas = std::move(lineas);
    plan.mapaLineas = e.MapaRevision;
    plan.inventario = e.List1;
    plan.carpetaProyectos = e.DirVip;
    plan.proyectosVistos = e.ProyectosVistos;
    plan.mapaVistos = e.MapaVistos;
    if (e.Indice) {
        IndiceProyectos indice = *e.Indice;
        indice.usadosPorOtros.clear();  // the analysis' own; the run does not look at it
        plan.indice = std::make_shared<const IndiceProyectos>(std::move(indice));
    }
    plan.opciones = opciones;
    return plan;
}

}  // namespace tarvel
