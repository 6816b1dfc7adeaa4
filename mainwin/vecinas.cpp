/*
 * Keeps one process-wide VistaPrevia and one Limpieza, each default-constructed on first use. The
 * Instalar functions replace them, and a null argument puts back a default one.
 */
#include "mainwin/vecinas.h"

namespace tarvel {
namespace {

template <class T>
std::unique_ptr<T>& Instalada() {
    // A function-local static, one per type, created on the first call.
    static std::unique_ptr<T> instalada = std::make_unique<T>();
    return instalada;
}

}  // namespace

VistaPrevia& VistaPreviaActual() {
    return *Instalada<VistaPrevia>();
}

Limpieza& LimpiezaActual() {
    return *Instalada<Limpieza>();
}

void InstalarVistaPrevia(std::unique_ptr<VistaPrevia> vista) {
    Instalada<VistaPrevia>() = vista ? std::move(vista) : std::make_unique<VistaPrevia>();
}

void InstalarLimpieza(std::unique_ptr<Limpieza> limpieza) {
    Instalada<Limpieza>() = limpieza ? std::move(limpieza) : std::make_unique<Limpieza>();
}

}  // namespace tarvel
