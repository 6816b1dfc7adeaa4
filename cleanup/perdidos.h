#pragma once
// The lost-files window Perdidos, "Ficheros perdidos": the references of the analysed
// projects that name no existing file, grouped by project, and the saving of that list.

#include <QLabel>
#include <QListView>
#include <string>

#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/modelo_lista.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class Perdidos : public VentanaPiel {
    Q_OBJECT
public:
    explicit Perdidos(RegistroVentanas& registro);

    // Writes the list, one line each with CR LF, to `ruta` (a drive-letter path), replacing
    // a file there. An empty path writes nothing; so does a failure, without a message.
    void SalvarLog(const std::string& ruta);
    // Shows the list and its count as the main window's state holds them now.
    void Refrescar();

private:
    // --- Controls, found by these names (objectName) from outside ---
    QLabel* TextEncontrados;
    QListView* ListPerdidos;
    Button* cmdLog;
    Button* cmdSalir;
    Button* Salir;
    Button* Button2;

    void NombrarControles();
    void cmdLog_Click();

    InterfazPrincipal& form_;
    ModeloLista* modelo_;
};

}  // namespace tarvel
