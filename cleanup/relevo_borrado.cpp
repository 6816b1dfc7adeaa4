/*
 * Each call reaches the window thread as a queued call on contexto_, so the window sees calls in
 * the order the run made them. Progress values pass through valorEnCamino_, shared under mutex_ by
 * the run's thread and the window thread: while one value's call is still queued, newer values
 * overwrite it instead of queuing more.
 */
#include "cleanup/relevo_borrado.h"

#include <QMetaObject>

namespace tarvel {

void RelevoVentanas::enviar(std::function<void(VentanasBorrado&)> llamada) {
    {
        // A value still on its way must not take one given after this call ahead of it.
        const std::lock_guard cierre(mutex_);
        // Once cleared, the next progress value queues a call of its own behind this one;
        // otherwise it could be folded into a call queued earlier and reach the window before this
        // call.
        valorEnCamino_.reset();
    }
    QMetaObject::invokeMethod(
        &contexto_, [this, llamada = std::move(llamada)] { llamada(destino_); },
        Qt::QueuedConnection);
}

void RelevoVentanas::barraValor(std::int64_t valor) {
    std::shared_ptr<std::int64_t> nuevo;
    {
        const std::lock_guard cierre(mutex_);
        // Example: values 3 then 7 sent before the window thread runs; 3 queues a call, 7
        // overwrites it, and that call shows 7.
        if (valorEnCamino_) {
            *valorEnCamino_ = valor;
            return;
        }
        valorEnCamino_ = nuevo = std::make_shared<std::int64_t>(valor);
    }
    QMetaObject::invokeMethod(
        &contexto_,
        [this, nuevo] {
            std::int64_t ultimo;
            {
                const std::lock_guard cierre(mutex_);
                ultimo = *nuevo;
                // Cleared only if no enviar has since replaced it, so a newer queued value is left
                // alone.
                if (valorEnCamino_ == nuevo) valorEnCamino_.reset();
            }
            destino_.barraValor(ultimo);
        },
        Qt::QueuedConnection);
}

void RelevoVentanas::cerrarCarpeta() {
    enviar([](VentanasBorrado& v) { v.cerrarCarpeta(); });
}
void RelevoVentanas::avisar(const std::string& texto) {
    enviar([texto](VentanasBorrado& v) { v.avisar(texto); });
}
void RelevoVentanas::verAviso(bool visible) {
    enviar([visible](VentanasBorrado& v) { v.verAviso(visible); });
}
void RelevoVentanas::mostrarResultado(const std::string& texto) {
    enviar([texto](VentanasBorrado& v) { v.mostrarResultado(texto); });
}
void RelevoVentanas::verResultado(bool visible) {
    enviar([visible](VentanasBorrado& v) { v.verResultado(visible); });
}
void RelevoVentanas::rotuloRevision(const std::string& texto) {
    enviar([texto](VentanasBorrado& v) { v.rotuloRevision(texto); });
}
void RelevoVentanas::barraRango(std::int64_t maximo) {
    enviar([maximo](VentanasBorrado& v) { v.barraRango(maximo); });
}
void RelevoVentanas::verBarra(bool visible) {
    enviar([visible](VentanasBorrado& v) { v.verBarra(visible); });
}
void RelevoVentanas::verRevisar(bool visible) {
    enviar([visible](VentanasBorrado& v) { v.verRevisar(visible); });
}
void RelevoVentanas::verIniciarBorrado(bool visible) {
    enviar([visible](VentanasBorrado& v) { v.verIniciarBorrado(visible); });
}
void RelevoVentanas::verCerrar(bool visible) {
    enviar([visible](VentanasBorrado& v) { v.verCerrar(visible); });
}

// The windows need no yield: they run on their own thread. A file is done here.
void RelevoVentanas::ceder() {
    // alCeder_ defaults to empty, hence the check.
    if (alCeder_) alCeder_();
}

}  // namespace tarvel
