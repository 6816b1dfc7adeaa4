#pragma once
// The project reader: finds the data region of a .vip file and the drive-letter audio paths
// in it. Positions are 1-based, as the file format's documentation counts them.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/contexto.h"

namespace tarvel {

// Adds the audio paths of one project to `destino` (after `cabecera`, when not empty), or
// with `anadir` clear only answers whether the project names at least one audio path.
// A project that exists but could not be read whole is noted in ProyectosIlegibles.
bool LeerRutasVip(Contexto& c, std::string_view ruta, Lista& destino, std::string_view cabecera,
                  bool anadir);

// The header text from byte 97, and where the data region begins: the byte after the text's
// end, 0 when the text never ends (no region then).
struct CabeceraVip {
    std::string texto;
    std::int64_t inicioDatos = 0;
};
CabeceraVip LeerPathVip(Contexto& c, std::string_view ruta);

// The end of the data region (the "LIST....mdrl" marker's L minus 5), or 0.
std::int64_t BuscarFinDatos(Contexto& c, std::string_view ruta, std::int64_t desde);

// A readable project, outside any "FreezeData" folder, that names at least one audio path.
bool Valido(Contexto& c, std::string_view archivo);

// The file's display title: the last path component with its extension.
std::string Obtener_Nombre_Archivo(std::string_view p);

}  // namespace tarvel
