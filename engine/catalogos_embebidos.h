#pragma once
// The compiled catalogues built into the program (generated at build time from i18n/*.ts).

#include <span>

#include "engine/traduccion.h"

namespace tarvel {

// One a language but Spanish, the source language.
std::span<const unsigned char> Catalogo_kIngles();
std::span<const unsigned char> Catalogo_kAleman();

}  // namespace tarvel
