#include "mainwin/eleccion_revision.h"

#include "engine/traduccion.h"

namespace tarvel {

EleccionRevision TomarEleccion(const Estado& e) {
    EleccionRevision r;
    for (std::size_t i = 0; i < e.revisionBorrar.size(); ++i) {
        if (i >= e.revisionMarcas.size() || !e.revisionMarcas[i]) {
            r.desmarcadas.insert(e.revisionBorrar[i]);
        }
    }
    // A line of list 4 missing from the review was removed there; but a review that was never
    // given this list 4 (an older analysis, or a list 2 cut short) removed nothing.
    if (e.AnalisisRevision == e.AnalisisListBorrar && !e.ListUtilizadosIncompleta) {
        const std::unordered_set<std::string> enRevision(e.revisionBorrar.begin(),
                                                         e.revisionBorrar.end());
        for (const std::string& linea : e.ListBorrar) {
            if (!enRevision.contains(linea)) r.quitadas.insert(linea);
        }
    }
    return r;
}

void DevolverEleccion(Estado& e, const EleccionRevision& eleccion) {
    if (eleccion.desmarcadas.empty() && eleccion.quitadas.empty()) return;
    Lista lineas;
    std::vector<bool> marcas;
    for (std::size_t i = 0; i < e.revisionBorrar.size(); ++i) {
        std::string& linea = e.revisionBorrar[i];
        if (eleccion.quitadas.contains(linea)) continue;
        marcas.push_back(i < e.revisionMarcas.size() && e.revisionMarcas[i] &&
                         !eleccion.desmarcadas.contains(linea));
        lineas.push_back(std::move(linea));
    }
    if (lineas.size() != e.revisionBorrar.size()) {
        e.revisionLabelErase = Rellenar(Traducir("EleccionRevision", "Archivos a borrar: %1"),
                                        {std::to_string(lineas.size())});
    }
    e.revisionBorrar = std::move(lineas);
    e.revisionMarcas = std::move(marcas);
}

}  // namespace tarvel
