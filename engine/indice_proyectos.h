#pragma once
// The project index: every project file on the archive's roots (drive letters), with its
// size, time, identity and references, so that a file used by a project of any other folder
// or drive is never offered for deletion. The analysis refreshes it before list 4 is offered
// and takes out what any indexed project reaches; the deletion run refreshes it again and
// refuses when a project that reaches a marked file appeared or changed meanwhile.
//
// The index is only ever read right after a refresh that walked every root to its end: what
// the database held before is a way to read fewer projects, never an answer on its own.

#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/almacen_indice.h"
#include "engine/contexto.h"

namespace tarvel {

// The folder of the user's cache for the program: $XDG_CACHE_HOME/tarvel, else
// ~/.cache/tarvel (%LOCALAPPDATA%\Tarvel on Windows). Empty when none can be told.
std::filesystem::path CarpetaCacheTarvel();
// The index's database in that folder.
std::filesystem::path ArchivoIndice(const std::filesystem::path& carpetaCache);

// The roots an index covers by default: every mapped letter but the system's own (under Wine
// C: and any letter that is the file-system root, Z: among them; on Windows the system drive).
std::vector<char> RaicesPorDefecto(const MapaUnidades& mapa);

// What a refresh came to.
enum class Refresco { hecho, cancelado, fallido };

// Walks every root through `fs`, reads the projects that are new or whose size, time or
// identity changed, forgets those gone, and keeps it all in one transaction. A folder that
// cannot be listed keeps what the index knew under it. Stops, leaving the index as it was,
// when a stop is asked for (it is looked at between files).
Refresco RefrescarIndice(AlmacenIndice& almacen, SistemaArchivos& fs,
                         const std::vector<char>& raices, Pantalla& pantalla,
                         std::stop_token parada);

// The index as one analysis uses it: where it lives and what it covers, chosen by the window
// or tarvel-scan; and what the analysis found, which the deletion run checks against.
struct IndiceProyectos {
    std::filesystem::path archivo;
    std::vector<char> raices;

    // Filled by the analysis.
    bool refrescado = false;  // the last refresh ended whole
    bool conBAK = false;      // "Incluir Vip_BAK" as the analysis had it
    // Every indexed project as the analysis saw it, keyed by its folded path.
    std::unordered_map<std::string, HuellaProyecto> vistos;
    // The files that only projects of other folders use, each with those projects.
    std::vector<std::pair<std::string, Lista>> usadosPorOtros;
};

// The analysis' part, once list 4 is built: refreshes the index (progress in the status box,
// a stop honoured) and takes out of list 4, the inventory and the review every file an indexed
// project reaches (a backup project only with "Incluir Vip_BAK"), by folded path or by
// identity. Unreadable indexed projects join ProyectosIlegibles. A refresh cancelled or failed
// leaves list 4 shown but not offered. Does nothing when Analisis::indice is not set.
void ProtegerConIndice(Contexto& c);

// The deletion run's part: refreshes the index through `fs` and answers whether no project
// that reaches one of the marked files (or, unreadable, lies above one) appeared or changed
// since the analysis that filled `indice`. False also when the refresh fails. True when there
// is no index.
bool IndiceSinCambios(SistemaArchivos& fs, const IndiceProyectos* indice, const Lista& archivos,
                      const std::vector<bool>& marcas, const std::function<void()>& ceder = {});

}  // namespace tarvel
