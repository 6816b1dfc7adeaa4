/*
 * Carries the review's choices across a repeated analysis. TomarEleccion collects the lines whose
 * mark is off. When the review was built from the current list 4 and list 2 was complete, it also
 * collects the list-4 lines missing from the review. DevolverEleccion then rebuilds the refilled
 * review in its own order, dropping removed lines and clearing the marks of unmarked ones.
 */
#include "mainwin/eleccion_revision.h"

#include "engine/traduccion.h"

namespace tarvel {

EleccionRevision TomarEleccion(const Analisis& e) {
    EleccionRevision r;
    for (std::size_t i = 0; i < e.revision.lineas.size(); ++i) {
        // A line with no mark at its index, because the marks are shorter than the lines, counts
        // as unmarked.
        if (i >= e.revision.marcas.size() || !e.revision.marcas[i]) {
            r.desmarcadas.insert(e.revision.lineas[i]);
        }
    }
    // A line of list 4 missing from the review was removed there; but a review that was never
    // given this list 4 (an older analysis, or a list 2 cut short) removed nothing.
    if (e.analisisRevision == e.analisisNoUtilizados && !e.referenciasUsadasIncompletas) {
        const std::unordered_set<std::string> enRevision(e.revision.lineas.begin(),
                                                         e.revision.lineas.end());
        for (const std::string& linea : e.noUtilizados) {
            if (!enRevision.contains(linea)) r.quitadas.insert(linea);
        }
    }
    return r;
}

void DevolverEleccion(Analisis& e, const EleccionRevision& eleccion) {
    // Nothing chosen: the review and its caption stay as the refill left them.
    if (eleccion.desmarcadas.empty() && eleccion.quitadas.empty()) return;
    Lista lineas;
    std::vector<bool> marcas;
    for (std::size_t i = 0; i < e.revision.lineas.size(); ++i) {
        std::string& linea = e.revision.lineas[i];
        if (eleccion.quitadas.contains(linea)) continue;
        marcas.push_back(i < e.revision.marcas.size() && e.revision.marcas[i] &&
                         !eleccion.desmarcadas.contains(linea));
        lineas.push_back(std::move(linea));
    }
    // The caption is rewritten only when lines were removed, and then with the new count.
    if (lineas.size() != e.revision.lineas.size()) {
        e.revisionLabelErase = Rellenar(Traducir("EleccionRevision", "Archivos a borrar: %1"),
                                        {std::to_string(lineas.size())});
    }
    e.revision.lineas = std::move(lineas);
    e.revision.marcas = std::move(marcas);
}

}  // namespace tarvel
