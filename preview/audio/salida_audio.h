#pragma once
// Where the sound goes: the machine's sound device, or nowhere. Internal to the GStreamer
// engine.

namespace tarvel::motor {

// Starts the choice of output, once for the whole program, on a thread of its own: opening
// the sound devices takes a while, and must never hold the windows. Later calls do nothing.
void empezarEleccionSalida();

// Whether a sound device takes the sound. Waits for the choice: call it only from a thread
// that may wait (a start's own), never from the windows'.
bool hayDispositivo();

}  // namespace tarvel::motor
