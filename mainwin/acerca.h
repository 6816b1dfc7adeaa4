#pragma once
// The About window: the program's version and purpose on its own skin. It stays on top once
// loaded, is dragged by its background, and its close button unloads it.

#include <QLabel>
#include <array>

#include "shell/boton.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class Acerca : public VentanaPiel {
    Q_OBJECT
public:
    explicit Acerca(RegistroVentanas& registro);

private:
    // --- Controls, found by these names (objectName) from outside ---
    Button* cmdSalir;
    // "Versión: " and the version of project() in CMakeLists.txt, "Aplicación para la limpieza de
    // proyectos", "Para Samplitude/Sequoia".
    std::array<QLabel*, 3> Etiquetas;

    RegistroVentanas& registro_;
};

}  // namespace tarvel
