#pragma once
// The review window ParaBorrar, "Archivos que se borraran": the unused files of list 4, each
// beside its deletion mark. The person clears the mark of a file to keep, removes a line with
// Delete, listens to a file, chooses a dry run, and starts the deletion run with cmdHecho.
// The lines and marks live in the main window's state (Analisis::revision.lineas and
// revisionMarcas); cmdHecho hands them to the run as they stand when it is pressed.

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "cleanup/core/borrado.h"
#include "cleanup/modelo_revision.h"
#include "cleanup/paraborrar_interfaz.h"
#include "mainwin/form1_interfaz.h"
#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/estado_reproduccion.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class ParaBorrar : public VentanaPiel, public InterfazRevision {
    Q_OBJECT
public:
    explicit ParaBorrar(RegistroVentanas& registro);

    // The volume meter: 3 pixels a volume step, up from its base line.
    void VuMe(int valor);
    // The player's status pictures: the one of `estado` shown, the other two hidden.
    void EstadoPlayer(EstadoReproduccion estado);
    // Shows the review list and its caption as the main window's state holds them now.
    void Refrescar();

    // Whether the run is only to be simulated.
    bool Simulado() const;
    // The lines and their marks, as the run is to take them.
    LineasRevision Lineas() const;
    // A notice in the line above the button, amber; a long one shows whole in its tooltip.
    void MostrarAviso(const QString& texto);
    void VerAviso(bool visible);
    // The caption over the list.
    void PonerRotulo(const QString& texto);
    // The run is over: the button that started it gives way to the one that closes.
    void VerHecho(bool visible);
    void VerSalir(bool visible);
    void AvisarSoloAsociados() override;
    void MostrarAsociados(bool van) override;
    void Alternar() override;
    QWidget& ventana() override { return *this; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void NombrarControles();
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
    void ActualizarTamano();
    void ActualizarAsociados();

    // --- Controls: the program's names, also their objectName, by which the tests find them ---
    EtiquetaClic* LabelErase;
    QLabel* LabelTamano;     // what the marked files take on the disk, beside LabelErase
    QLabel* LabelAsociados;  // the side files that go with the list, when they do
    QListView* ListBorrar;   // the paths
    QListView* ListStatus;   // their marks, in the check column of ListBorrar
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

    RegistroVentanas& registro_;
    InterfazPrincipal& form_;
    ModeloRevision* modelo_;
    // Each line's size, looked up once: a mark set or cleared only adds again.
    std::unordered_map<std::string, std::uint64_t> tamanos_;
    std::uint64_t analisisTamanos_ = 0;  // the analysis they were looked up for
    // The side files' caption, and the analysis it counts.
    QString textoAsociados_;
    std::optional<std::uint64_t> analisisAsociados_;
    bool asociadosVan_ = false;     // "Borrar todos los asociados" is set
    bool rotuloDeCorrida_ = false;  // the caption is the run's, not the review's count
};

}  // namespace tarvel
