#pragma once
// The main window's analysis workflows: open, drop, double-click, cancel and reset, and the
// analysis clock. The window calls these from its event handlers, one at a time, and mirrors
// the analysis (lists, captions, Analisis::visible) after each yield; what only a window can
// do goes through the hooks of Pantalla.

#include <string>
#include <string_view>
#include <vector>

#include "engine/contexto.h"

namespace tarvel {

// Open a project, once the window's handler (which ignores the click while a workflow runs and
// unloads the preview windows) has a file from the dialog: reset, test it, list the projects
// of its folder or folder tree, read it into list 1, build lists 2 and 4 and the lost files.
// False when the project was refused, because it does not exist or names no audio (the
// warning is in the status box).
bool AbrirProyecto(Contexto& c, std::string_view archivo);

// A drop of files or folders on list 3, each a drive-letter path in the order dropped; an
// empty list stands for data that holds no list of files. False when
// the drop read nothing and named an item that does not exist: the warning that names it is
// in the status box.
bool SoltarEnProyectos(Contexto& c, const std::vector<std::string>& items);

// A double-click on line `indice` of list 3: reads that project into list 1 alone.
void DobleClicProyectos(Contexto& c, std::size_t indice);

// The cancel button, once the window has asked the running workflow to stop: what the
// window shows at once. The workflow stops at the engine's next test of Contexto::parada.
void Cancelar(Contexto& c);

// The reset button; the window runs it only while no workflow runs.
void Resetear(Contexto& c);

// Steps of the workflows above, callable on their own by the window and the tests.
void PrepararLectura(Contexto& c);
void DescodificarArrastrado(Contexto& c);
void DescodificarSeleccionado(Contexto& c, std::size_t indice);

// The clock: iniciarCrono starts it, TickCrono is one tick of TimerLap (every 100 ms).
void iniciarCrono(Contexto& c);
void TickCrono(Analisis& a);
void MostrarTiempoDeco(Contexto& c);
void MostrarTiempoTotal(Contexto& c);

// The time text of the clock: "12.30 seg" below a minute, "2 min 5 seg" from 59 s on
// (whole seconds, halves to the even neighbour); the units in the person's language.
std::string TextoTiempo(double crono, char separadorDecimal = '.');
// The running count one tick later: " 0" -> " .1", " .9" -> " 1", " 1" -> " 1.1".
std::string TextoTick(std::string_view actual);

}  // namespace tarvel
