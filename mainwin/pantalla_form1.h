#pragma once
// What the engine tells the main window while it works: the status box, the progress bar,
// the yields, and the hooks that only the window can carry out.

#include <QElapsedTimer>
#include <functional>
#include <optional>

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
    void cederEnEspera() override;
    void paso(Paso paso) override;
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
    // The engine writes the status box and the progress bar as often as once per line it
    // handles (every duplicate it removes, say): the window shows the last of them at the
    // next yield, here, and when the workflow has ended.
    void Mostrar();

    std::function<void()> alCeder;
    int intervaloMs = 15;

private:
    void Responder();

    struct Aviso {
        int color = 0;  // the last kind 1 to 3 since the box was shown, 0 for none
        std::string texto;
        bool visible = false;
    };

    Form1& form_;
    std::optional<Aviso> aviso_;
    std::optional<std::pair<std::int64_t, std::int64_t>> rango_;
    std::optional<std::int64_t> valor_;
    QElapsedTimer reloj_;
    int esperas_ = 0;
    unsigned cesiones_ = 0;
};

}  // namespace tarvel
