#pragma once
// What the engine tells the main window, on the window's thread: the status box, the progress
// bar, and the hooks that only the window can carry out. An analysis on a thread of its own
// reaches the window through here too, its calls queued to this thread.

#include "engine/pantalla.h"
#include "mainwin/avance.h"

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
    void paso(const Paso& paso) override;
    void mostrarTextDecode(bool visible) override;
    void descargarVistaPrevia() override;
    void descargarPlayer() override;
    void relojLap(bool activo) override;
    void tomarFoco() override;
    void AjustarAnchoLista(const std::vector<std::string>& lista) override;
    void detenerReproductor() override;
    void vaciarReproductor() override;

    // The engine writes the status box and the progress bar as often as once per line it
    // handles (every duplicate it removes, say): the window shows the last of them when it
    // mirrors the state, here.
    void Mostrar();
    // What an analysis on another thread said of them since its last snapshot.
    void Sumar(Avance&& avance) { avance_.Sumar(std::move(avance)); }

private:
    Form1& form_;
    Avance avance_;
    int esperas_ = 0;
};

}  // namespace tarvel
