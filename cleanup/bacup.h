#pragma once
// The options window BacUp, "Opciones de copia de seguridad": what the deletion run does
// (delete list 4, back it up first, choose the backup folder, delete the side files), its
// result label and progress bar, and the run itself, BorrarSeleccionados.

#include <QCheckBox>
#include <QProgressBar>
#include <string>

#include "cleanup/bacup_interfaz.h"
#include "cleanup/core/borrado.h"
#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class BacUp : public VentanaPiel, public InterfazOpciones {
    Q_OBJECT
public:
    explicit BacUp(RegistroVentanas& registro);

    // Started by the review window's cmdHecho.
    void BorrarSeleccionados(LineasRevision lineas, bool simulado) override;
    const std::string& CarpetaCopia() const override { return ruta; }
    bool BorraAsociados() const override;

    // What the run is to do, as the check boxes stand (the dry run is the review's).
    OpcionesBorrado Opciones() const;
    // The backup folder the run used, and whether the person is to choose the next one.
    void FijarRuta(const std::string& carpeta, bool elegirRuta);
    // The result label, green; a long text shows whole in its tooltip.
    void MostrarInfo(const QString& texto);
    void VerInfo(bool visible);
    // Where the last run put its copies, under the result; an empty folder hides the line.
    void MostrarCopia(const QString& carpeta);
    void VerRevisar(bool visible);  // the button that shows the review window
    // The progress bar, from 0 to `maximo`, at its place under the result label.
    void BarraRango(std::int64_t maximo);
    void BarraValor(std::int64_t valor);
    void VerBarra(bool visible);

    // The backup folder of the last run, without a trailing "\".
    std::string ruta;

private:
    void NombrarControles();
    void cmdBorrar_Click();
    void Salir_Click();

    // --- Controls: the program's names, also their objectName, by which the tests find them ---
    QCheckBox* CheckBorrar;
    QCheckBox* CheckBackup;
    QCheckBox* CheckRuta;
    QCheckBox* CheckBorraAsociados;
    EtiquetaClic* ImageInfoVip;
    CajaTexto* AvisoAsociados;
    QLabel* LabelInfo;
    QLabel* LabelCopia;
    QProgressBar* XP_Bar;
    Button* cmdBorrar;
    Button* Salir;
    Button* cmdSalir;
    Button* cmdMinimizar;

    RegistroVentanas& registro_;
    InterfazPrincipal& form_;
};

}  // namespace tarvel
