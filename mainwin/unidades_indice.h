#pragma once
// The window UnidadesIndice, "Unidades del índice": the drive letters the project index walks
// for projects whose takes are never offered for deletion. A tick per letter of the current
// drive map; cmdAceptar remembers the choice in the settings, for the next open or drop.

#include <QLabel>
#include <QListWidget>
#include <vector>

#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class UnidadesIndice : public VentanaPiel {
    Q_OBJECT
public:
    explicit UnidadesIndice(RegistroVentanas& registro);

    // The ticked letters, A to Z.
    std::vector<char> Marcadas() const;

    // --- Controls ---
    QListWidget* ListUnidades;
    QLabel* Aviso;
    Button* cmdAceptar;
    Button* cmdSalir;

private:
    void LlenarUnidades();
    void cmdAceptar_Click();

    InterfazPrincipal& form_;
    RegistroVentanas& registro_;
};

// Shows the window beside the main window, or hides it when it is shown.
void AlternarUnidadesIndice(RegistroVentanas& registro, const QPoint& donde);

}  // namespace tarvel
