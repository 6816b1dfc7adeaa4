#pragma once
// The Player window: the transport of the audio preview. Play, pause and stop, a time slider
// to seek, a volume slider, a scrolling title with the item's duration, the elapsed time and,
// for MP3 files, the bit rate. It opens audio files, shows and hides the play list and the
// spectrum window, and fills the information window.
//
// Every window that starts, pauses or stops the sound goes through Control_Click, which
// keeps the faces and the title's timer in step with the program's player (whose voice tells
// the other windows); every volume change goes through Vol, which sets the player's volume.

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <array>
#include <string>

#include "preview/transporte.h"
#include "shell/boton.h"
#include "shell/deslizador.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class Player : public VentanaPiel, public TransportePlayer {
    Q_OBJECT
public:
    explicit Player(RegistroVentanas& registro);

    // 0 play, 1 pause, 2 stop; nothing while no item is loaded, or for any other index.
    void Control_Click(int Index) override;
    // 0 to 90: the engine's volume, the dB labels and the four meters.
    void Vol(int valor);
    // Back to the main window's side, with the shown play list and spectrum window.
    void Form_DblClick();
    // The information window for a file (a drive-letter path).
    void InfoMp3(const std::string& ruta) override;
    void InfoWav(const std::string& ruta) override;
    void Info_Click();
    // The key table the Player, SA and PlayList windows share: Space plays or pauses, End
    // stops, keypad + and - move the volume a step.
    void Teclas(int KeyCode) override;

    // The tick of TimerDisplay (the scrolling title).
    void TimerDisplay_Timer();

    // "  >>>> name -- duration <<<< ", of the engine's current item.
    QString TituloCorto();
    // The display shows it from its start.
    void MostrarTitulo() override;
    void DetenerTitulo() override { TimerDisplay.stop(); }
    // SliderVol's value, 0 to 90; set, it moves the slider only (Vol applies it).
    int Volumen() const;
    void PonerVolumen(int valor);
    // LabelDisplay's left edge inside its box, in twips.
    void IzquierdaDisplay(int twips);
    int IzquierdaDisplay() const { return izquierdaDisplay_; }

    // Set by the main window's list clicks: the path of the file chosen there.
    std::string sFile;
    // The docking offset from the main window, in twips.
    int PosX = 0;
    int PosY = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // --- Controls, found by these names (objectName) from outside ---
    QFrame* PictureLD;
    QLabel* LabelDisplay;
    QLabel* LabelTime;
    QLabel* LabelVol;
    QLabel* mp3Baud;
    Slider* SliderTime;
    Slider* SliderVol;
    std::array<Button*, 3> Control;
    Button* Open;
    Button* PL;
    Button* SAtoggle1;
    Button* Info;
    Button* cmdMinimizar;
    Button* Close;
    QTimer TimerDisplay{this};
    // Writes the title again once the engine knows the duration of an item loaded stopped.
    QTimer TimerTitulo{this};

    void CrearControles();
    void NombrarControles();
    void Load();
    void Open_Click();
    void PL_Click();
    void SAtoggle1_Click();
    void EscucharReproductor();
    // The player's follow-up tick: the time slider, the elapsed time and the MP3 bit rate.
    void TiempoAvanzado(const QString& tiempo, double posicion);
    void SliderTime_MouseDown(int boton, float x);
    void AlTerminarArrastre();
    void MostrarInfo(const std::string& texto);
    void TimerTitulo_Timer();

    RegistroVentanas& registro_;
    int izquierdaDisplay_ = 100;
    int esperasTitulo_ = 0;
};

}  // namespace tarvel
