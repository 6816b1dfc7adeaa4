#pragma once
// The status box and the progress bar as the engine last set them, kept until the window
// shows them: the engine may write them once per line it handles, the window repaints far
// less often.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tarvel {

struct Avance {
    struct Aviso {
        int color = 0;  // the last kind 1 to 3 since the box was shown, 0 for none
        std::string texto;
        bool visible = false;
    };
    std::optional<Aviso> aviso;
    std::optional<std::pair<std::int64_t, std::int64_t>> rango;
    std::optional<std::int64_t> valor;

    void Alerta(int color, const std::string& texto, bool visible) {
        const int anterior = aviso ? aviso->color : 0;
        aviso = Aviso{color >= 1 && color <= 3 ? color : anterior, texto, visible};
    }
    void barraRango(std::int64_t minimo, std::int64_t maximo) {
        rango = {minimo, std::max(minimo, maximo)};
    }
    void barraValor(std::int64_t v) { valor = v; }

    // What came later over what came before.
    void Sumar(Avance&& despues) {
        if (despues.aviso)
            Alerta(despues.aviso->color, despues.aviso->texto, despues.aviso->visible);
        if (despues.rango) rango = despues.rango;
        if (despues.valor) valor = despues.valor;
    }
    bool vacio() const { return !aviso && !rango && !valor; }
};

}  // namespace tarvel
