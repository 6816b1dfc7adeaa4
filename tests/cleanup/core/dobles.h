#pragma once
// Stand-ins for the windows: they answer what a person would and remember what was shown.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/core/copia.h"
#include "cleanup/core/ventanas_borrado.h"

namespace tarvel::prueba {

class VentanasDePrueba : public VentanasBorrado {
public:
    // What the folder window answers, one choice per time it is shown; nothing once they
    // run out (the window was closed).
    std::deque<std::optional<std::string>> carpetasElegidas;
    int vecesCarpeta = 0;
    std::function<void()> alCeder;

    // Everything shown, in order: "LabelInfo <text>", "verSalir 1", ...
    std::vector<std::string> eventos;
    std::string labelInfo, textSound, labelErase;
    bool labelInfoVisible = false, textSoundVisible = false, barraVisible = true;
    bool cmdHechoVisible = true, salirVisible = false;

    std::optional<std::string> elegirCarpeta() override {
        ++vecesCarpeta;
        eventos.push_back("elegirCarpeta");
        if (carpetasElegidas.empty()) return std::nullopt;
        auto eleccion = carpetasElegidas.front();
        carpetasElegidas.pop_front();
        return eleccion;
    }
    void cerrarCarpeta() override { eventos.push_back("cerrarCarpeta"); }
    // The answer to a question before deleting without a backup; every question is kept.
    bool respuestaConfirmar = true;
    std::vector<std::string> confirmaciones;
    bool confirmar(const std::string& pregunta) override {
        confirmaciones.push_back(pregunta);
        eventos.push_back("confirmar");
        return respuestaConfirmar;
    }
    void TextSound(const std::string& t) override { anotar("TextSound ", textSound = t); }
    void verTextSound(bool v) override { anotar("verTextSound ", textSoundVisible = v); }
    void LabelInfo(const std::string& t) override { anotar("LabelInfo ", labelInfo = t); }
    void verLabelInfo(bool v) override { anotar("verLabelInfo ", labelInfoVisible = v); }
    void LabelErase(const std::string& t) override { anotar("LabelErase ", labelErase = t); }
    void verBarra(bool v) override { anotar("verBarra ", barraVisible = v); }
    void verCmdBorrar(bool v) override { anotar("verCmdBorrar ", v); }
    void verCmdHecho(bool v) override { anotar("verCmdHecho ", cmdHechoVisible = v); }
    void verSalir(bool v) override { anotar("verSalir ", salirVisible = v); }
    void ceder() override {
        if (alCeder) alCeder();
    }

private:
    void anotar(const char* que, const std::string& t) { eventos.push_back(que + t); }
    void anotar(const char* que, bool v) { eventos.push_back(que + std::string(v ? "1" : "0")); }
};

class DialogosDePrueba : public DialogosCopia {
public:
    bool respuesta = true;
    std::vector<std::string> preguntas, avisos;

    bool confirmar(const std::string& pregunta) override {
        preguntas.push_back(pregunta);
        return respuesta;
    }
    void avisar(const std::string& texto) override { avisos.push_back(texto); }
};

}  // namespace tarvel::prueba
