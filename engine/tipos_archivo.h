#pragma once
// What a file is to the program, by the ending of its name: a take (audio), a side file the
// workstation rebuilds (peak, cache and cue files), a project, or none of them. Every test
// of "is this audio" asks here, so that what a project can name, what the inventory
// gathers, what the deletion treats as a take and what the preview plays never drift apart.

#include <array>
#include <string_view>

namespace tarvel {

enum class TipoArchivo { audio, lateral, proyecto, otro };

// The audio types, lower case and without the dot: each one a project can name, the
// inventory gathers and the preview plays.
inline constexpr std::array<std::string_view, 9> kExtensionesAudio = {
    "wav", "aif", "aiff", "aifc", "mp3", "ogg", "flac", "wma", "m4a"};

// The side files the workstation writes beside its takes and rebuilds from them.
inline constexpr std::array<std::string_view, 12> kExtensionesLaterales = {
    "h2", "hdp", "hm2", "hmp", "ha2", "hap", "hg2", "hgp", "hf2", "hfp", "cue", "hz"};

// An extension, without its dot, in any letter case.
bool EsExtensionAudio(std::string_view extension);

// By the extension of the path's last name, in any letter case.
TipoArchivo TipoDe(std::string_view ruta);

inline bool EsAudio(std::string_view ruta) {
    return TipoDe(ruta) == TipoArchivo::audio;
}

}  // namespace tarvel
