#pragma once
// The project files of the folders an analysis listed, as it saw them: what a deletion run
// compares the disk with before it deletes anything.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

// A project file as an analysis saw it.
struct ProyectoVisto {
    std::string nombre;
    std::uint64_t tamano = 0;
    std::int64_t modificado = 0;
    bool operator==(const ProyectoVisto&) const = default;
};
// Each folder an analysis listed, with the project files and the subfolders in it.
struct CarpetaVista {
    std::string carpeta;
    std::vector<ProyectoVisto> proyectos;
    std::vector<std::string> subcarpetas;
};
using Instantanea = std::vector<CarpetaVista>;

}  // namespace tarvel
