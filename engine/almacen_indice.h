#pragma once
// Where the project index lives between runs: one SQLite database in the user's cache folder.
// Only this file pair speaks SQLite. Everything it stores is outside input (paths of the
// archive): it goes in and out through bound parameters only.
//
// A refresh is one transaction: a kill or a crash in the middle leaves the index as the last
// refresh that ended left it. A database that is damaged, locked by another program or of
// another version is not trusted: it is replaced by an empty one, which the next refresh fills.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/analisis.h"

namespace tarvel {

// Whether this build keeps an index at all: a build without SQLite has none.
bool AlmacenIndiceCompilado();

// What tells a project file apart from the one read last time.
struct HuellaProyecto {
    std::uint64_t tamano = 0;
    std::int64_t modificado = 0;
    std::uint64_t volumen = 0;
    std::uint64_t indice = 0;
    bool operator==(const HuellaProyecto&) const = default;
};

// What the index holds of a project before a refresh reads it again or not.
struct HuellaGuardada {
    HuellaProyecto huella;
    // A project that could not be read is read again at every refresh, changed or not: what
    // failed may have been the disk or a lock, not the file.
    bool legible = true;
};

// A project as the index keeps it.
struct ProyectoIndexado {
    std::string ruta;  // drive-letter path, Windows-1252
    HuellaProyecto huella;
    bool copiaBAK = false;  // its file name holds "_BAK"
    bool legible = true;    // read whole; when not, what it uses is not known
    Lista referencias;      // the audio paths it names, as stored
};

class AlmacenIndice {
public:
    // Opens (or makes) the database in `archivo`. Nothing when no usable database can be had
    // there: not even an empty one could be made.
    static std::unique_ptr<AlmacenIndice> Abrir(const std::filesystem::path& archivo);
    virtual ~AlmacenIndice() = default;

    // A refresh: empezar, then huellas, guardar and olvidar, then confirmar, or deshacer.
    // Each answers false when the database failed; the refresh is then given up.
    virtual bool empezar() = 0;
    virtual bool huellas(std::unordered_map<std::string, HuellaGuardada>& destino) = 0;
    virtual bool guardar(const ProyectoIndexado& proyecto) = 0;
    virtual bool olvidar(std::string_view ruta) = 0;
    virtual bool confirmar() = 0;
    virtual void deshacer() = 0;

    // Every project with its references, one at a time. False when the database failed on
    // the way: then what was visited is not the whole index.
    virtual bool recorrer(const std::function<void(const ProyectoIndexado&)>& visitar) = 0;
};

}  // namespace tarvel
