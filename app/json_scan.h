#pragma once
// The analysis summary as one UTF-8 JSON document, for scripts.

#include <ostream>
#include <string>

#include "app/resumen_scan.h"

namespace tarvel {

// A Windows-1252 text as a JSON string: UTF-8, with the quote, the backslash of every path and
// the control characters escaped.
std::string CadenaJson(const std::string& cp1252);

void EscribirJson(std::ostream& salida, const ResumenScan& resumen);

}  // namespace tarvel
