#pragma once
// The spectrum window SA, "Espectrómetro": the program's player's spectrum display ("Spectral
// VU"), the elapsed time and one of the four volume meters. Hiding the window keeps the sound
// playing; closing it stops the sound and forgets the item (the player itself stays).

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "preview/pantalla_espectro.h"
#include "shell/boton.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class SA : public VentanaPiel {
    Q_OBJECT
public:
    explicit SA(RegistroVentanas& registro);
    ~SA() override;

    // The elapsed time the Player counts, shown here too.
    void PonerTiempo(const QString& tiempo);
    // Docks at the Player window when that is shown, and centres the balance.
    void Form_DblClick();
    // Stands at its place above `player`; lower only where that place would put its top
    // edge out of the screen.
    void Acoplar(const QWidget& player);

    // The display repaints when the engine has analysed new sound, and while its bars fall.
    int Repintados() const { return repintados_; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // --- Controls, found by these names (objectName) from outside ---
    PantallaEspectro* Pantalla;  // the engine's display area
    QLabel* LabelTime;
    QLabel* Label1;
    QFrame* ShapeVol;
    Button* cmdMinimizar;
    Button* Close;

    void NombrarControles();
    void EscucharReproductor();
    // The volume meter: 3 pixels a volume step, up from its base line.
    void VuSA(int valor);
    void Teclas(int codigo);
    void TimerEspectro_Timer();

    RegistroVentanas& registro_;
    QTimer TimerEspectro;
    std::uint64_t analisis_ = 0;
    QElapsedTimer silencio_;  // since the last analysis
    bool callado_ = false;    // the display has been told the sound stopped
    int repintados_ = 0;
};

}  // namespace tarvel
