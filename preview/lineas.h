#pragma once
// The tests the preview applies to list lines and paths, and the texts it builds from the
// engine's figures. Lines are Windows-1252 byte strings, as the lists hold them.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/analisis.h"

namespace tarvel {

// What a drop appends to the play list after its files: 55 hyphens.
inline constexpr std::string_view kSeparadorPlayList =
    "-------------------------------------------------------";

// The last `n` characters, lower-cased ("mp3" for "D:\A\Tema.MP3" and n = 3); the whole text
// when it is shorter.
std::string Terminacion(std::string_view texto, std::size_t n);

// A file type the preview click plays: any audio type (engine/tipos_archivo.h).
bool Reproducible(std::string_view ruta);
// Dropped on the play list: any audio type.
bool AudioSoltable(std::string_view ruta);
// Taken into the play list by the right-button load: an audio file or a project's line.
bool CargableEnPlayList(std::string_view linea);

// A line naming something other than an audio file (a list header): the next drop replaces
// the whole play list.
bool HayProyectos(const Lista& lineas);
// Keeps the first line of each text, in place; removes the later ones.
void QuitarRepetidos(Lista& lineas);

struct CuentaPlayList {
    std::int64_t audio = 0;      // neither ">" nor ten hyphens
    std::int64_t proyectos = 0;  // "->"
};
CuentaPlayList ContarLineas(const Lista& lineas);

// The elapsed time the Player shows: "00:59", "01:15", "100:00". Rounded to whole seconds.
std::string TextoTiempo(double segundos);

// The bit-rate caption of a rate in kilobits a second: its first three places, right-aligned
// (" 192 Kbaud ", "  64 Kbaud ", " 141 Kbaud " for 1411; the unit in the person's language).
std::string TextoKbaud(int kbps);

// The item's display name: the last path component without its extension.
std::string NombreMedio(std::string_view ruta);

}  // namespace tarvel
