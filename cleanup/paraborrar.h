#pragma once
// The review window ParaBorrar, "Archivos que se borraran": the unused files of list 4, each
// beside its deletion mark. The person clears the mark of a file to keep, removes a line with
// Delete, listens to a file, chooses a dry run, and starts the deletion run with cmdHecho.
// The lines and marks live in the main window's state (Estado::revisionBorrar and
// revisionMarcas), where the run reads them.

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <array>

#include "cleanup/modelo_revision.h"
#include "mainwin/form1.h"
#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class ParaBorrar : public VentanaPiel {
    Q_OBJECT
public:
    explicit ParaBorrar(RegistroVentanas& registro);

    // The volume meter: 3 pixels a volume step, up from its base line.
    void VuMe(int valor);
    // The player's status pictures: picture `k` shown (0 playing, 1 paused, 2 stopped), the
    // other two hidden.
    void EstadoPlayer(int k);
    // Shows the review list and its caption as the main window's state holds them now.
    void Refrescar();

    // --- Controls (the program's names) ---
    EtiquetaClic* LabelErase;
    QListView* ListBorrar;  // the paths
    QListView* ListStatus;  // their marks, in the check column of ListBorrar
    EtiquetaClic* Label1;
    QCheckBox* CheckAudio;
    EtiquetaClic* ImageInfoSound;
    CajaTexto* AvisoSound;
    QCheckBox* CheckBorrado;  // the dry run
    EtiquetaClic* ImageInfoVip;
    CajaTexto* AvisoBorrado;
    CajaTexto* TextAviso;
    QLineEdit* TextSound;
    QFrame* ShapeVol;
    QLabel* LabelVol;
    std::array<QLabel*, 3> ImagePlayPauSt;
    Button* cmdHecho;
    Button* Salir;
    Button* cmdSalir;
    Button* cmdMinimizar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void CrearListas();
    // Handles a key pressed anywhere on the window; true when the key is used up here.
    bool Teclas(const QKeyEvent& tecla);
    void Suprimir();
    void ListBorrar_MouseDown(Qt::MouseButton boton, const QPoint& donde);
    void CheckAudio_Click();
    void cmdHecho_Click();
    void Salir_Click();
    void ColocarListStatus();

    RegistroVentanas& registro_;
    Form1& form_;
    ModeloRevision* modelo_;
};

}  // namespace tarvel
