#pragma once
// What a deletion run on a worker thread shows on the windows, passed to the window thread in
// the order the run said it. The progress bar's values are folded together: a value that has
// not reached the window yet is replaced by the newer one, so a fast run does not flood the
// event loop, and the last value always arrives. The run is to end, and this to go, before
// `contexto` goes: what is still on its way to a context that is gone is dropped.

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

#include "cleanup/core/ventanas_borrado.h"

namespace tarvel {

class RelevoVentanas : public VentanasBorrado {
public:
    // `destino` is called on the thread of `contexto`; `alCeder` on the run's thread, after
    // every file.
    RelevoVentanas(QObject& contexto, VentanasBorrado& destino, std::function<void()> alCeder = {})
        : contexto_(contexto), destino_(destino), alCeder_(std::move(alCeder)) {}

    void cerrarCarpeta() override;
    void avisar(const std::string& texto) override;
    void verAviso(bool visible) override;
    void mostrarResultado(const std::string& texto) override;
    void verResultado(bool visible) override;
    void rotuloRevision(const std::string& texto) override;
    void barraRango(std::int64_t maximo) override;
    void barraValor(std::int64_t valor) override;
    void verBarra(bool visible) override;
    void verRevisar(bool visible) override;
    void verIniciarBorrado(bool visible) override;
    void verCerrar(bool visible) override;
    void ceder() override;

    // Anything else for the window thread, after what was said before it.
    void enviar(std::function<void(VentanasBorrado&)> llamada);

private:
    QObject& contexto_;
    VentanasBorrado& destino_;
    std::function<void()> alCeder_;
    std::mutex mutex_;
    // The value of a progress call on its way and not yet passed by another call; none when
    // the next value needs a call of its own.
    std::shared_ptr<std::int64_t> valorEnCamino_;
};

}  // namespace tarvel
