#pragma once
// The window UsadosPorOtros, "Usados por otros proyectos": the files of the analysed folders
// that list 4 leaves out because projects of other folders or drives use them, each file
// followed by the projects that use it.

#include <QLabel>
#include <QListView>

#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/modelo_lista.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class UsadosPorOtros : public VentanaPiel {
    Q_OBJECT
public:
    explicit UsadosPorOtros(RegistroVentanas& registro);

    // Shows what the main window's last analysis found.
    void Refrescar();

    // --- Controls ---
    QLabel* TextEncontrados;
    QListView* ListUsados;
    Button* Salir;

private:
    InterfazPrincipal& form_;
    Lista lineas_;
    ModeloLista* modelo_;
};

// The lines of the window: each file, then each project that uses it, indented.
Lista LineasUsadosPorOtros(const Analisis& e);

// Shows the window beside the main window, or hides it when it is shown.
void AlternarUsadosPorOtros(RegistroVentanas& registro, const QPoint& donde);

}  // namespace tarvel
