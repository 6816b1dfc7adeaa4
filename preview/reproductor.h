#pragma once
// The media player as the windows use it: the engine's operations, with the drive-letter
// paths the lists hold. An assigned path is handed to the engine as the native path the drive
// map gives for it, and read back as it was assigned; the item's name comes from that path
// too, so every text on screen stays in the lists' code page.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sistema_archivos_nativo.h"
#include "preview/audio/motor_media.h"

namespace tarvel {

class Reproductor {
public:
    // `archivos` gives the file system (and its drive map) at the moment of each assignment.
    Reproductor(std::unique_ptr<MotorMedia> motor,
                std::function<SistemaArchivosNativo&()> archivos);

    // The drive-letter path of the loaded item; empty when nothing is loaded.
    std::string URL();
    // A path loads that file and starts it; "" ends playback and lets go of the file.
    void setURL(const std::string& ruta);
    void close();

    void play() { motor_->play(); }
    void pause() { motor_->pause(); }
    void stop() { motor_->stop(); }
    double currentPosition() { return motor_->currentPosition(); }
    void setCurrentPosition(double segundos) { motor_->setCurrentPosition(segundos); }
    void setVolume(int volumen) { motor_->setVolume(volumen); }
    void setBalance(int balance) { motor_->setBalance(balance); }

    // sourceURL and name from the drive-letter path; nothing when no item is loaded.
    std::optional<Medio> currentMedia();
    int playState() { return motor_->playState(); }
    std::string status() { return motor_->status(); }
    Espectro espectro() { return motor_->espectro(); }
    void procesarMensajes() { motor_->procesarMensajes(); }

private:
    std::unique_ptr<MotorMedia> motor_;
    std::function<SistemaArchivosNativo&()> archivos_;
    std::string url_;
};

}  // namespace tarvel
