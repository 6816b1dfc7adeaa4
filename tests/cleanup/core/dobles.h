#pragma once
// Stand-ins for the windows: they answer what a person would and remember what was shown.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/core/borrado.h"
#include "cleanup/core/copia.h"
#include "cleanup/core/ventanas_borrado.h"
#include "cleanup/plan/plan_de_estado.h"

namespace tarvel::prueba {

class VentanasDePrueba : public VentanasBorrado {
public:
    // What the folder window answers, one choice per time it is shown; nothing once they
    // run out (the window was closed).
    std::deque<std::optional<std::string>> carpetasElegidas;
    int vecesCarpeta = 0;
    std::function<void()> alCeder;

    // Everything shown, in order: "mostrarResultado <text>", "verCerrar 1", ...
    std::vector<std::string> eventos;
    std::string resultado, aviso, rotulo;
    bool resultadoVisible = false, avisoVisible = false, barraVisible = true;
    bool iniciarVisible = true, cerrarVisible = false;

    // The folder window, shown each time the run asks for a folder.
    std::optional<std::string> elegirCarpeta() {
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
    bool confirmar(const std::string& pregunta) {
        confirmaciones.push_back(pregunta);
        eventos.push_back("confirmar");
        return respuestaConfirmar;
    }
    void avisar(const std::string& t) override { anotar("avisar ", aviso = t); }
    void verAviso(bool v) override { anotar("verAviso ", avisoVisible = v); }
    void mostrarResultado(const std::string& t) override {
        anotar("mostrarResultado ", resultado = t);
    }
    void verResultado(bool v) override { anotar("verResultado ", resultadoVisible = v); }
    void rotuloRevision(const std::string& t) override { anotar("rotuloRevision ", rotulo = t); }
    void verBarra(bool v) override { anotar("verBarra ", barraVisible = v); }
    void verRevisar(bool v) override { anotar("verRevisar ", v); }
    void verIniciarBorrado(bool v) override { anotar("verIniciarBorrado ", iniciarVisible = v); }
    void verCerrar(bool v) override { anotar("verCerrar ", cerrarVisible = v); }
    void ceder() override {
        if (alCeder) alCeder();
    }

    // A question the run stopped at, answered as the window flow does: the folder window for
    // the folder (nothing chosen: closed), the question box for the question.
    void responder(const PreguntaBorrado& pregunta, RespuestasBorrado& respuestas) {
        if (pregunta.tipo == PreguntaBorrado::Tipo::carpeta) {
            respuestas.carpeta = elegirCarpeta().value_or("");
        } else {
            respuestas.sinCopia = confirmar(pregunta.texto);
        }
    }

private:
    void anotar(const char* que, const std::string& t) { eventos.push_back(que + t); }
    void anotar(const char* que, bool v) { eventos.push_back(que + std::string(v ? "1" : "0")); }
};

// A run as the windows start it: a plan of the review and the analysis in `estado` with
// `opciones`. What the run leaves for the next one (the backup folder, whether the person is
// to choose it) goes back into `ruta` and `opciones`, as the options window keeps them.
inline ResultadoBorrado Correr(ContextoBorrado& c, const Analisis& estado,
                               OpcionesBorrado& opciones, std::string& ruta) {
    auto& ventanas = dynamic_cast<VentanasDePrueba&>(c.ventanas);
    ResultadoBorrado r = BorrarRespondiendo(
        c, PlanDeAnalisis(estado, LineasDeRevision(estado), opciones),
        [&ventanas](const PreguntaBorrado& p, RespuestasBorrado& a) { ventanas.responder(p, a); });
    if (r.carpetaFijada) ruta = *r.carpetaFijada;
    opciones.elegirCarpeta = r.elegirCarpeta;
    return r;
}

class DialogosDePrueba : public DialogosCopia {
public:
    bool respuesta = true;
    std::vector<std::string> preguntas, avisos;

    bool confirmar(const std::string& pregunta) {
        preguntas.push_back(pregunta);
        return respuesta;
    }
    void avisar(const std::string& texto) override { avisos.push_back(texto); }
};

}  // namespace tarvel::prueba
