#pragma once
// What the engine tells the screen while it works. The main window implements it; the
// headless scan and the tests implement it their own way (a test's ceder() can count calls
// or set Cancelado at an exact point).

#include <cstdint>
#include <string>

namespace tarvel {

class Pantalla {
public:
    virtual ~Pantalla() = default;

    // The status box: kind 1 progress, 2 information, 3 warning; any other keeps the colour.
    virtual void Alerta(int color, const std::string& texto, bool visible) {
        (void)color, (void)texto, (void)visible;
    }
    // The progress bar XP_ProgressBar1.
    virtual void barraRango(std::int64_t minimo, std::int64_t maximo) { (void)minimo, (void)maximo; }
    virtual void barraValor(std::int64_t valor) { (void)valor; }
    // A message box with the critical-error icon (the folder-tree listing's failures).
    virtual void errorCritico(const std::string& texto) { (void)texto; }
    // The hourglass pointer while a folder tree is listed.
    virtual void cursorEspera(bool espera) { (void)espera; }
    // The yield to the event loop. Called very often: an implementation throttles by time.
    virtual void ceder() {}
};

}  // namespace tarvel
