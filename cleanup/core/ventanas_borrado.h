#pragma once
// What the deletion run shows, hides and fills on the windows (the options window, the review
// window and the folder window) as it goes. It asks nothing of them: the answers only a person
// can give come in its plan.
// Texts are Windows-1252. Every call comes on the thread the run works on, which need not be
// the windows' own: an implementation that shows them passes them on.

#include <cstdint>
#include <string>

namespace tarvel {

class VentanasBorrado {
public:
    virtual ~VentanasBorrado() = default;

    virtual void cerrarCarpeta() {}

    // The review window's one-line notice.
    virtual void avisar(const std::string& texto) { (void)texto; }
    virtual void verAviso(bool visible) { (void)visible; }
    // The options window's result line.
    virtual void mostrarResultado(const std::string& texto) { (void)texto; }
    virtual void verResultado(bool visible) { (void)visible; }
    // The caption over the review list.
    virtual void rotuloRevision(const std::string& texto) { (void)texto; }

    // The options window's progress bar: range 0 to `maximo`.
    virtual void barraRango(std::int64_t maximo) { (void)maximo; }
    virtual void barraValor(std::int64_t valor) { (void)valor; }
    virtual void verBarra(bool visible) { (void)visible; }

    // The options window's button that shows the review window.
    virtual void verRevisar(bool visible) { (void)visible; }
    // The review window's buttons: the one that starts a run, the one that closes the window.
    virtual void verIniciarBorrado(bool visible) { (void)visible; }
    virtual void verCerrar(bool visible) { (void)visible; }

    // Called between two files: where a run may be stopped, or yield to an event loop.
    virtual void ceder() {}
};

}  // namespace tarvel
