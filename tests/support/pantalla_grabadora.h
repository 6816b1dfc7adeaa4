#pragma once
// A screen for the analysis tests: counts the yields, can act at an exact one, and keeps
// what the engine told the status box, the progress bar and the window hooks.

#include <functional>
#include <string>
#include <vector>

#include "engine/pantalla.h"

namespace tarvel::prueba {

class PantallaGrabadora : public Pantalla {
public:
    struct Aviso {
        std::int64_t cesion;  // yields that came before it
        int color;
        std::string texto;
        bool visible;
    };

    void Alerta(int color, const std::string& texto, bool visible) override {
        avisos.push_back({cesiones, color, texto, visible});
        textoDecode = texto;
        textDecodeVisible = visible;
    }
    void mostrarTextDecode(bool visible) override { textDecodeVisible = visible; }
    void barraRango(std::int64_t, std::int64_t maximo) override { barraMaximo = maximo; }
    void ceder() override {
        ++cesiones;
        if (alCeder) alCeder(cesiones);
    }
    void relojLap(bool activo) override { reloj = activo; }
    void descargarVistaPrevia() override { ++descargas; }
    void vaciarReproductor() override { ++vaciados; }
    void paso(const Paso& x) override {
        if (std::holds_alternative<pasos::DescodificacionEmpieza>(x)) descodificando = true;
        if (std::holds_alternative<pasos::DescodificacionTermina>(x)) descodificando = false;
    }

    // The yields before the first status text that begins with `inicio`; -1 when none.
    std::int64_t cesionesAntesDe(const std::string& inicio) const {
        for (const auto& a : avisos) {
            if (a.texto.rfind(inicio, 0) == 0) return a.cesion;
        }
        return -1;
    }
    bool huboAviso(const std::string& texto) const {
        for (const auto& a : avisos) {
            if (a.texto == texto) return true;
        }
        return false;
    }

    std::function<void(std::int64_t)> alCeder;
    std::vector<Aviso> avisos;
    std::string textoDecode;
    bool textDecodeVisible = false;
    std::int64_t cesiones = 0;
    std::int64_t barraMaximo = 0;
    bool reloj = false;
    int descargas = 0;
    int vaciados = 0;
    bool descodificando = false;  // between the steps that start and end the reading
};

}  // namespace tarvel::prueba
