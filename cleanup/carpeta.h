#pragma once
// The folder window Carpeta, "Ruta para copia de seguridad": the deletion run shows it to have
// the person choose a drive and a new folder name for the backup, and waits until `back` is
// set or the window is closed.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <string>

#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class Carpeta : public VentanaPiel {
    Q_OBJECT
public:
    explicit Carpeta(RegistroVentanas& registro);

    // Exactly one drive is checked. Otherwise says so in Aviso and clears the checks (not
    // after an existing folder was reported: then nothing is said).
    bool HayHDseleccionado();
    // A folder name has been typed; otherwise says so in Aviso.
    bool HayCarpeta();

    // A drive and a folder name have been chosen: the run goes on with `ruta`.
    bool back = false;
    // The last folder tried with cmdCarpeta already existed.
    bool Existe = false;
    // The choice: the drive root followed by the typed name, such as D:\Copia2. The run hands
    // it to BacUp's ruta.
    std::string ruta;

signals:
    // `back` was set, or the window was closed: what the waiting run listens for.
    void Cambio();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // --- Controls, found by these names (objectName) from outside ---
    QListWidget* ListDrive;
    QLineEdit* TextCarpeta;
    QLabel* Aviso;
    CajaTexto* AvisoBack;
    EtiquetaClic* ImageInfoVip;
    Button* cmdCarpeta;
    Button* cmdSalir;

    void NombrarControles();
    void LlenarUnidades();
    void ListDrive_Click(QListWidgetItem* item);
    void cmdCarpeta_Click();
    // The checked drive's root ("D:\"), or nothing.
    QListWidgetItem* UnidadMarcada() const;
    // The checked root and the typed name; false, with the reason in Aviso, when the name
    // cannot be part of a path.
    bool FormarRuta();
    void DesmarcarTodas();

    InterfazPrincipal& form_;
};

}  // namespace tarvel
