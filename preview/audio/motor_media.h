#pragma once
// The media engine the preview windows play through. Its operations carry the names of the
// media player control the windows were written against (URL, controls.play, settings.volume,
// currentMedia, playState, status), flattened into one class.
//
// Everything runs on the caller's thread: the engine never calls back. Its messages (state
// changes, end of item, errors) are taken in by procesarMensajes(), which every query below
// also runs first, so a read never returns a stale state. The spectrum window calls it from
// its repaint timer so the engine also keeps up while nobody asks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/estado_reproduccion.h"

namespace tarvel {

struct Medio {
    std::string sourceURL;       // the path as assigned
    std::string name;            // the file name without its extension
    double duration = 0;         // seconds; 0 while unknown
    std::string durationString;  // "mm:ss", "h:mm:ss" from one hour on
};

// The band magnitudes of the last analysed stretch of sound, after the volume.
struct Espectro {
    std::vector<float> bandas;  // dB, kUmbralEspectroDb (silence) to 0, lowest band first
    std::uint64_t numero = 0;   // counts the analyses; a window repaints when it changes
};

inline constexpr int kBandasEspectro = 128;  // evenly spaced from 0 Hz to half the rate
// The analysis runs after the volume: its floor lies well below the volume scale's -90 dB, so
// a quiet passage still shows while the volume is turned down.
inline constexpr double kUmbralEspectroDb = -150;
inline constexpr int kIntervaloEspectroMs = 40;  // 25 analyses a second

class MotorMedia {
public:
    virtual ~MotorMedia() = default;

    // The loaded path; empty when nothing is loaded.
    virtual std::string URL() = 0;
    // A path loads that file and starts it. "" ends playback at once and lets go of the file
    // a moment later, without waiting for it: a click on the next file comes straight after.
    virtual void setURL(const std::string& ruta) = 0;
    // Unloads the current item, as setURL("") does, and returns only once no file the engine
    // opened is held any more, so it can be deleted or moved.
    virtual void close() = 0;

    // controls.play / pause / stop: play or resume; halt keeping the position; end, back to
    // the start. Nothing while no item is loaded.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // controls.currentPosition, in seconds from the start of the item; 0 when stopped.
    // Assigning it while stopped leaves the item paused there.
    virtual double currentPosition() = 0;
    virtual void setCurrentPosition(double segundos) = 0;

    // settings.volume: 0 (-90 dB) to 90 (0 dB), a step per dB.
    virtual void setVolume(int volumen) = 0;
    // settings.balance: -100 (left) to 100 (right). The program only ever centres it.
    virtual void setBalance(int balance) = 0;

    // currentMedia; nothing when no item is loaded.
    virtual std::optional<Medio> currentMedia() = 0;
    virtual EstadoReproduccion playState() = 0;
    // The loaded item's bit rate in kilobits a second, once the engine knows it: the stream's
    // own figure where it gives one (MP3 frames do), else the file's average.
    virtual std::optional<int> bitRate() = 0;
    // What the engine is doing, in words, for the tests and benchmarks that report it:
    // "Reproduciendo: 192 kbps" while playing (from bitRate()), "En pausa", "Detenido",
    // "Iniciando..." on the way to playing, "Error: ..." when the item could not be played,
    // "" with nothing loaded. No window shows it.
    virtual std::string status() = 0;

    virtual Espectro espectro() = 0;
    virtual void procesarMensajes() = 0;
};

}  // namespace tarvel
