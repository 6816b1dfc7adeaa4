#pragma once
// The recovery window Recuperar: opens a deletion log Archivos_Borrados.log, lists the files
// it names, and copies each back from the backup folder into the folder it was deleted from.

#include <QFutureWatcher>
#include <QLabel>
#include <QListView>
#include <optional>
#include <stop_token>
#include <string>

#include "cleanup/core/recuperacion.h"
#include "engine/analisis.h"
#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/modelo_lista.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class Recuperar : public VentanaPiel {
    Q_OBJECT
public:
    explicit Recuperar(RegistroVentanas& registro);
    ~Recuperar() override;

protected:
    // After a drag by the background the window takes the focus and comes to the front.
    void mousePressEvent(QMouseEvent* e) override;
    // A log still being read when the window closes is never shown.
    void closeEvent(QCloseEvent* e) override;

private:
    // --- Controls, found by these names (objectName) from outside ---
    QListView* ListRecuperar;
    QLabel* Label1;
    Button* cmdOpen;
    Button* Command1;
    Button* Salir;

    void NombrarControles();
    void cmdOpen_Click();
    void MostrarLectura(const LecturaLog& lectura, const std::string& ruta);
    void OlvidarLectura();
    void RecuperarArchivos();
    void AvisoSinArchivos();

    RegistroVentanas& registro_;
    InterfazPrincipal& form_;
    Lista lineas_;  // what ListRecuperar shows
    ModeloLista* modelo_;
    std::string rutaLog_;  // the log opened, a drive-letter path
    // The log being read on another thread, while it is; dropped with the window, so a
    // reading that ends after the window has gone shows nothing.
    QFutureWatcher<LecturaLog>* lectura_ = nullptr;
    std::stop_source parada_;  // the reading's stop
    // While the open dialog is up, a reading that ends waits here for its answer.
    bool eligiendo_ = false;
    struct LecturaTerminada {
        LecturaLog lectura;
        std::string ruta;
    };
    std::optional<LecturaTerminada> aplazada_;
};

}  // namespace tarvel
