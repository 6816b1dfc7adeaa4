#pragma once
// The engine's start-up work that runs once per program on threads of its own (loading the
// plugins that tell a file's type, trying the sound device). Internal to the GStreamer engine.

#include <functional>

namespace tarvel::motor {

// Runs `trabajo` on a thread that the program waits for as it ends: a plugin still being
// loaded while the process tears itself down aborts it inside GLib.
void lanzarArranque(std::function<void()> trabajo);

}  // namespace tarvel::motor
