#pragma once
// The media player's play state, by name. The engine (preview/audio/) reports it and the
// windows of every layer compare it, so it lives in the layer they all share; it needs no Qt.

#include <optional>
#include <string_view>

namespace tarvel {

enum class EstadoReproduccion {
    kIndefinido,  // nothing loaded
    kDetenido,    // loaded, at the start; also after an item ended by itself or failed
    kPausado,
    kReproduciendo,
    kTransicion,  // on its way to playing: opening the file or starting the sound
    kListo,
};

// What Space does in a state, as the transport's index: 0 play (ready, stopped or paused),
// 1 pause (playing); nothing on the way to playing or with nothing loaded.
inline std::optional<int> TransporteDeEspacio(EstadoReproduccion estado) {
    switch (estado) {
        case EstadoReproduccion::kListo:
        case EstadoReproduccion::kDetenido:
        case EstadoReproduccion::kPausado:
            return 0;
        case EstadoReproduccion::kReproduciendo:
            return 1;
        default:
            return std::nullopt;
    }
}

// The status picture of ImagePlayPauSt(0..2) a state shows: 0 playing, 1 paused, 2 stopped
// (every other state shows the stopped picture).
inline int ImagenDeEstado(EstadoReproduccion estado) {
    switch (estado) {
        case EstadoReproduccion::kReproduciendo:
            return 0;
        case EstadoReproduccion::kPausado:
            return 1;
        default:
            return 2;
    }
}

// The name, for tests and benchmarks that print a state.
inline std::string_view NombreEstado(EstadoReproduccion estado) {
    switch (estado) {
        case EstadoReproduccion::kIndefinido:
            return "Indefinido";
        case EstadoReproduccion::kDetenido:
            return "Detenido";
        case EstadoReproduccion::kPausado:
            return "Pausado";
        case EstadoReproduccion::kReproduciendo:
            return "Reproduciendo";
        case EstadoReproduccion::kTransicion:
            return "Transicion";
        case EstadoReproduccion::kListo:
            return "Listo";
    }
    return "?";
}

}  // namespace tarvel
