#pragma once
// What the Player window offers the other preview windows: its transport, its key table, its
// title and the information window it fills. The play list and the spectrum window reach the
// Player through this (preview/acceso.h hands it out), not through its header.

#include <string>

namespace tarvel {

class TransportePlayer {
public:
    // 0 play, 1 pause, 2 stop; nothing while no item is loaded, or for any other index.
    virtual void Control_Click(int Index) = 0;
    // Space plays or pauses, End stops, keypad + and - move the volume a step.
    virtual void Teclas(int KeyCode) = 0;
    // The title shows the player's item from its start.
    virtual void MostrarTitulo() = 0;
    // The title stops scrolling, as it waits for the next item.
    virtual void DetenerTitulo() = 0;
    // The information window for a file (a drive-letter path).
    virtual void InfoMp3(const std::string& ruta) = 0;
    virtual void InfoWav(const std::string& ruta) = 0;

protected:
    ~TransportePlayer() = default;
};

}  // namespace tarvel
