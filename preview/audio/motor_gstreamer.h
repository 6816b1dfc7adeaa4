#pragma once
// The media engine on GStreamer. Callers see only MotorMedia; no GStreamer header leaks out.

#include <memory>

#include "preview/audio/motor_media.h"

namespace tarvel {

enum class SalidaAudio {
    automatica,  // the machine's sound device; a clock-paced silent sink when there is none
    silenciosa,  // always the silent sink: tests and benchmarks listen to nothing
};

// Never fails: when GStreamer itself cannot start, the engine loads nothing and its status
// says why.
std::unique_ptr<MotorMedia> crearMotorGStreamer(SalidaAudio salida = SalidaAudio::automatica);

}  // namespace tarvel
