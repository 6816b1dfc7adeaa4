#pragma once
// The play list window PlayList, "Play List": the files the Player plays next. A click plays an
// entry; files dropped from a file manager are added; the entries are counted into audio files
// and projects. When a listed file has gone, BuscarUnidad looks for the same path on the other
// drives, plays it from there and says where it was found (the main window's lists use it too).

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <string>

#include "engine/analisis.h"
#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/modelo_lista.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

class QMimeData;

namespace tarvel {

class PlayList : public VentanaPiel {
    Q_OBJECT
public:
    explicit PlayList(RegistroVentanas& registro);

    // Plays entry `fila` of the list.
    void ListFiles_Click(int fila);
    // Looks for `file` on the other drives; the path it was found at, or "". `figura` is the
    // clicked entry as its list shows it, for the message that says where it was found.
    std::string BuscarUnidad(const std::string& file, const QString& figura);
    void ContarFiles();
    void Form_DblClick();
    void QuitarRepetidos();
    void VaciarSiHayProyectos();

    // --- The list's lines (Windows-1252) ---
    const Lista& Lineas() const { return lineas_; }
    void Vaciar();
    void Anadir(std::string linea);
    // Tells the view about the lines and fits its scroll width to them.
    void AjustarAncho();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // --- Controls, found by these names (objectName) from outside ---
    QListView* ListFiles;
    QLabel* Files;
    QLabel* LabelNvip;
    EtiquetaClic* Label1;
    QCheckBox* CheckToolTips;
    EtiquetaClic* Image;
    CajaTexto* TextInfo;
    QFrame* ShapeVol;
    Button* Close;
    Button* cmdMinimizar;

    void CrearControles();
    void NombrarControles();
    void Soltar(const QMimeData* datos);
    void Teclas(int codigo);
    void Sincronizar();
    // The volume meter: 2 pixels a volume step, up from its base line.
    void VuPlayList(int valor);

    RegistroVentanas& registro_;
    Lista lineas_;
    ModeloLista* modelo_;
};

}  // namespace tarvel
