#pragma once
// A recording screen that hands each step of the workflows to the presenter, as the window
// does: the captions they lead to are in `presentada`.

#include "engine/analisis.h"
#include "mainwin/presentacion/presentador.h"
#include "tests/support/pantalla_grabadora.h"

namespace tarvel::prueba {

class PantallaPresentada : public PantallaGrabadora {
public:
    explicit PantallaPresentada(const Analisis& e) : analisis_(&e) {}

    void paso(const Paso& x) override {
        PantallaGrabadora::paso(x);
        Presentar(x, *analisis_, presentada);
    }

    VistaAnalisis presentada;

private:
    const Analisis* analisis_;
};

}  // namespace tarvel::prueba
