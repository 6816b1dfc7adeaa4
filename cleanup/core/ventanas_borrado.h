#pragma once
// What the deletion run asks of the windows (the options window, the review window and the
// folder window): the one answer only a person can give (the backup folder) and what it
// shows, hides and fills as it goes.
// Texts are Windows-1252.

#include <cstdint>
#include <optional>
#include <string>

namespace tarvel {

class VentanasBorrado {
public:
    virtual ~VentanasBorrado() = default;

    // Shows the review window if it is hidden and the folder window, and waits, yielding,
    // until the person has chosen a drive and a new folder name or closed the folder window.
    // The chosen folder (drive root and name, such as D:\Copia2), or nothing.
    virtual std::optional<std::string> elegirCarpeta() = 0;
    virtual void cerrarCarpeta() {}

    // A yes/no question before deleting without a backup, parented to the review window; the
    // answer a person gives by default is no. True for yes.
    virtual bool confirmar(const std::string& pregunta) = 0;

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

    // The yield to the event loop; called after every file.
    virtual void ceder() {}
};

}  // namespace tarvel
