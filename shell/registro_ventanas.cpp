#include "shell/registro_ventanas.h"

#include <QCoreApplication>

namespace tarvel {

RegistroVentanas::~RegistroVentanas() {
    // The program's own registry outlives the application object; widgets cannot be
    // destroyed after it, and the process is ending anyway.
    if (!QCoreApplication::instance()) return;
    for (auto& [tipo, ventana] : cargadas_) delete ventana.data();
}

void RegistroVentanas::DescargarTipo(std::type_index tipo) {
    const auto it = cargadas_.find(tipo);
    if (it == cargadas_.end()) return;
    QPointer<QWidget> ventana = it->second;
    cargadas_.erase(it);
    if (!ventana) return;
    ventana->close();
    ventana->deleteLater();
}

void RegistroVentanas::DescargarTodas() {
    while (!cargadas_.empty()) DescargarTipo(cargadas_.begin()->first);
}

RegistroVentanas& Ventanas() {
    static RegistroVentanas registro;
    return registro;
}

}  // namespace tarvel
