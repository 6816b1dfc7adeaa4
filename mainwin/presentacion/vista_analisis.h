#pragma once
// The captions of the main window's lists as an analysis leaves them: what the presenter
// makes of the steps of the workflows. Each window, and the headless scan, holds its own.

#include <array>

#include "engine/analisis.h"

namespace tarvel {

struct VistaAnalisis {
    std::array<Rotulo, 2> LabelCount;  // list 1: its count and project, and its folder
    std::array<Rotulo, 2> LabelAdd;    // list 2: the counts, and the folder analysed
    std::array<Rotulo, 2> LabelCheck;  // list 3: how many projects, and where
    std::array<Rotulo, 2> LabelErase;  // list 4: none found, or the counts
    Rotulo TextEncontrados;            // the lost-files window's count
};

}  // namespace tarvel
