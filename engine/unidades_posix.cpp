// The system's drive map on Linux: the letters of the user's Wine prefix.

#include <cstdlib>
#include <system_error>

#include "engine/unidades.h"

namespace tarvel {
namespace fs = std::filesystem;

MapaUnidades MapaUnidades::delSistema() {
    MapaUnidades mapa;
    const char* home = std::getenv("HOME");
    const char* prefijo = std::getenv("WINEPREFIX");
    fs::path wine = prefijo ? fs::path(prefijo) : fs::path(home ? home : "/") / ".wine";
    std::error_code ec;
    for (fs::directory_iterator it(wine / "dosdevices", ec), fin; !ec && it != fin;
         it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        // "d:" is a drive; "d::" is the raw device behind it, not a folder.
        if (nombre.size() != 2 || !letraDe(nombre)) continue;
        const fs::path destino = fs::canonical(it->path(), ec);
        if (!ec && fs::is_directory(destino, ec)) mapa.asignar(nombre[0], destino);
        ec.clear();
    }
    if (!mapa.raiz('Z')) mapa.asignar('Z', "/");
    return mapa;
}

}  // namespace tarvel
