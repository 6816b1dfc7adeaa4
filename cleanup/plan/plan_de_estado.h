#pragma once
// A deletion plan taken from the analysis state the main window and tarvel-scan share: the
// one place that knows where in that state the plan's parts are kept.

#include "cleanup/core/plan_borrado.h"
#include "engine/analisis.h"

namespace tarvel {

// The review's lines and marks as the state holds them now.
LineasRevision LineasDeRevision(const Analisis& e);

// A plan over `lineas` (the review's lines as they stood when the run was asked for) with
// what the analysis in `e` knows now, all of it copied.
PlanBorrado PlanDeAnalisis(const Analisis& e, LineasRevision lineas,
                           const OpcionesBorrado& opciones);

}  // namespace tarvel
