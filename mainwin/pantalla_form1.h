#pragma once
// What the engine tells the main window while it works: the status box, the progress bar,
// the yields, and the hooks that only the window can carry out.

#include <QElapsedTimer>
#include <functional>

#include "engine/pantalla.h"

namespace tarvel {

class Form1;

class PantallaForm1 : public Pantalla {
public:
    explicit PantallaForm1(Form1& form) : form_(form) {}

    void Alerta(int color, const std::string& texto, bool visible) override;
    void barraRango(std::int64_t minimo, std::int64_t maximo) override;
    void barraValor(std::int64_t valor) override;
    void errorCritico(const std::string& texto) override;
    void cursorEspera(bool espera) override;
    // The engine yields after every byte: the window answers at most once per intervaloMs,
    // and at the first yield of each workflow.
    void ceder() override;
    void mostrarTextDecode(bool visible) override;
    void descargarVistaPrevia() override;
    void descargarPlayer() override;
    void relojLap(bool activo) override;
    void tomarFoco() override;
    void AjustarAnchoLista(const std::vector<std::string>& lista) override;
    void detenerReproductor() override;
    void vaciarReproductor() override;

    // A workflow starts: its first yield answers at once.
    void Empezar() { reloj_.invalidate(); }

    std::function<void()> alCeder;
    int intervaloMs = 15;

private:
    Form1& form_;
    QElapsedTimer reloj_;
    int esperas_ = 0;
};

}  // namespace tarvel
