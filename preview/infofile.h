#pragma once
// The information window InfoFile, "Información": a few facts about an audio file (the MP3
// tag's text fields, the WAV format) or a notice that the file has gone. The Player's InfoMp3,
// InfoWav and Info_Click fill it.

#include <QLabel>
#include <array>
#include <string>

#include "shell/boton.h"
#include "shell/controles.h"
#include "shell/registro_ventanas.h"
#include "shell/ventana_piel.h"

namespace tarvel {

class InfoFile : public VentanaPiel {
    Q_OBJECT
public:
    explicit InfoFile(RegistroVentanas& registro);

    // Shows a text written the program's way (Windows-1252, CR LF line ends).
    void PonerTexto(const std::string& texto);
    // Docks at the Player window when that is shown.
    void Form_DblClick();
    // Goes to its place by the Player (by the main window when the Player is hidden), where
    // it covers none of the main window's controls, and follows the Player from there.
    void Acoplar();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // --- Controls, found by these names (objectName) from outside ---
    CajaTexto* TextInfo;
    Button* cmdSalir;
    std::array<QLabel*, 2> ImageInfo;

    RegistroVentanas& registro_;
};

}  // namespace tarvel
