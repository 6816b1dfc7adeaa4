#pragma once
// The procedures that fill list 3 (Analisis::proyectos) with valid projects.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/contexto.h"

namespace tarvel {

// The two rules that take a project's path back out of a list-3 line.
std::string RutaTrasFlecha(std::string_view linea);   // after the first ">", blanks trimmed
std::string RutaDesdeUnidad(std::string_view linea);  // from the character before the first ":"

// A name the project searches take for a project: it ends in "vip", letters without case.
bool TerminaEnVip(std::string_view nombre);

// A backup project: its file name (never a folder of its path) holds "_BAK". Backups are
// left out unless "Incluir Vip_BAK" is ticked, and then taken with the other projects.
bool EsCopiaBAK(std::string_view ruta);

// The projects of the opened project's folder, with the "_BAK" rule.
void ListarProyectosCarpeta(Contexto& c);

// The folder tree of the project's folder into the inventory, then its projects into list 3.
// ListarProyectosCarpetas answers false when a folder could not be opened, which ends the open
// where it happened.
void ListarCarpetas(Contexto& c);
void ListarSubcarpetas(Contexto& c, std::string_view carpeta);
bool ListarProyectosCarpetas(Contexto& c);

// Dropped items: project files go to list 3; any other item becomes Analisis::proyecto, runs
// `prepararLectura` (the main window's prepare step) and is searched as a folder.
void SoltarProyectos(Contexto& c, const std::vector<std::string>& items,
                     const std::function<void()>& prepararLectura);

// A dropped folder (the text of the hidden Buscar window's Text1) searched for projects.
void BuscarFiles(Contexto& c, std::string_view texto);

// The valid projects of the project's folder appended to list 3 after a first drop (no
// "_BAK" rule).
void ListarProyectosCarpetaSoltada(Contexto& c);

}  // namespace tarvel
