#pragma once
// What a finished analysis found, as values a script can use: the projects with their
// references, the unused takes, the side files, the lost references, the unreadable projects
// and the files other folders' projects keep, each with sizes, none of it shaped as a list
// line or a caption. Texts are Windows-1252 byte strings, as in the engine.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/analisis.h"
#include "engine/sistema_archivos.h"

namespace tarvel {

struct ArchivoMedido {
    std::string ruta;
    std::optional<std::uint64_t> tamano;  // none when the file can no longer be examined
};

struct ProyectoResumido {
    std::string ruta;
    std::optional<std::uint64_t> tamano;
    std::optional<std::int64_t> modificado;  // seconds since 1970-01-01 UTC
    bool copia = false;                      // a "_BAK" project
    bool legible = true;
    Lista referencias;  // the audio paths as the project stores them
};

// A file and the projects that name it.
struct ArchivoConProyectos {
    std::string ruta;
    Lista proyectos;
};

struct ResumenScan {
    std::vector<ProyectoResumido> proyectos;
    std::vector<ArchivoMedido> noUtilizados;
    std::vector<ArchivoMedido> laterales;
    std::vector<ArchivoConProyectos> perdidos;
    Lista ilegibles;
    std::vector<ArchivoConProyectos> usadosPorOtros;
    Lista avisos;
    std::int64_t archivosReferidos = 0;  // the files the projects name, each once
    std::uint64_t bytesNoUtilizados = 0;
    std::uint64_t bytesLaterales = 0;
};

// Reads every project the analysis read (or could not read) once more, with the engine's own reader
// on a state of its own, so that each keeps its references (list 2 drops a path a project before it
// named). Sizes and times come from the snapshot the analysis kept, else from the disk.
// `avisos` are the status box's warning lines, as the screen received them.
ResumenScan ResumirAnalisis(const Analisis& estado, SistemaArchivos& fs, const Lista& avisos);

}  // namespace tarvel
