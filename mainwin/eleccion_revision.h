#pragma once
// What the person chose in the review window (the marks cleared, the lines removed), carried
// over a repetition of the analysis the review came from: the repetition refills the review
// from the disk, and only a new analysis starts it afresh.

#include <string>
#include <unordered_set>

#include "engine/analisis.h"

namespace tarvel {

struct EleccionRevision {
    std::unordered_set<std::string> desmarcadas;
    std::unordered_set<std::string> quitadas;
};

EleccionRevision TomarEleccion(const Analisis& e);
// The lines the refilled review still holds keep their choice.
void DevolverEleccion(Analisis& e, const EleccionRevision& eleccion);

}  // namespace tarvel
