#pragma once
// The program's media player: it owns the media engine from the preview's wiring being
// installed until the program ends, whatever windows come and go, and announces its state
// through its voice (shell/voz_reproductor.h) to the windows that show it.
//
// The engine's operations take the drive-letter paths the lists hold. An assigned path is
// handed to the engine as the native path the drive map gives for it, and read back as it was
// assigned; the item's name comes from that path too, so every text on screen stays in the
// lists' code page.

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sistema_archivos_nativo.h"
#include "preview/audio/motor_media.h"
#include "shell/voz_reproductor.h"

namespace tarvel {

class Reproductor : public VozReproductor {
    Q_OBJECT
public:
    // `archivos` gives the file system (and its drive map) at the moment of each assignment.
    Reproductor(std::unique_ptr<MotorMedia> motor,
                std::function<SistemaArchivosNativo&()> archivos);
    ~Reproductor() override;

    // --- The engine, as is: these announce nothing ---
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
    void setBalance(int balance) { motor_->setBalance(balance); }
    // sourceURL and name from the drive-letter path; nothing when no item is loaded.
    std::optional<Medio> currentMedia();
    EstadoReproduccion playState() { return motor_->playState(); }
    std::optional<int> bitRate() { return motor_->bitRate(); }
    std::string status() { return motor_->status(); }
    Espectro espectro() { return motor_->espectro(); }
    void procesarMensajes() { motor_->procesarMensajes(); }

    // --- The transport: the engine's play, pause and stop, each announced with the state it
    // leaves. Playing, the player follows its item.
    void Reproducir();
    void Pausar();
    void Parar();
    // The state of an item loaded outside the transport: a list click that starts it
    // (playing), a file opened and left waiting (stopped).
    void AnunciarEstado(EstadoReproduccion estado) { emit CambioEstado(estado); }

    // 0 to 90 (-90 dB to 0 dB): the engine's volume, announced with its "-N dB" text.
    void setVolume(int volumen);
    int Volumen() const { return volumen_; }
    // Says the volume again, for a window that began listening after it was set.
    void RepetirVolumen();

    // --- The follow-up: while it runs, every tick announces the time played, and the end of
    // the item when the engine has stopped by itself.
    bool Siguiendo() const { return reloj_.isActive(); }
    void DejarDeSeguir() { reloj_.stop(); }
    void Tic();

signals:
    // The item being followed was paused by something other than the transport.
    void PausadoFuera();

private:
    std::unique_ptr<MotorMedia> motor_;
    std::function<SistemaArchivosNativo&()> archivos_;
    std::string url_;
    int volumen_ = 0;
    QTimer reloj_;
};

}  // namespace tarvel
