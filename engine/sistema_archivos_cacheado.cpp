/*
 * Puts a caching layer in front of another SistemaArchivos for the reads an analysis repeats, and
 * passes every write straight through. Folder listings are kept under a key with trailing
 * backslashes trimmed, and a failed listing is kept too. examinar answers from its folder's
 * listing through a hash index built on first use, and asks the base only for names that differ in
 * letter case or sit in folders that cannot be listed. Reads that start at byte zero are kept
 * whole under a byte budget. Each write calls olvidar first, so nothing kept before it is served
 * afterwards.
 */
#include "engine/sistema_archivos_cacheado.h"

#include <algorithm>

#include "engine/descubrimiento.h"
#include "engine/plegado.h"

namespace tarvel {
namespace {

// "D:\A\" and "D:\A" name one folder; a drive root keeps its "\".
std::string_view clave(std::string_view carpeta) {
    while (carpeta.size() > 3 && carpeta.back() == '\\') carpeta.remove_suffix(1);
    return carpeta;
}

}  // namespace

// The map stores its nodes separately, so `ultima_` and the key view stay valid as other folders
// are added, until olvidar clears the map. A listing that fails is stored as nullopt and is not
// asked for again.
SistemaArchivosCacheado::Carpeta& SistemaArchivosCacheado::carpeta(std::string_view ruta) {
    const std::string_view llave = clave(ruta);
    // The files of one folder are mostly asked about one after another.
    if (ultima_ && llave == ultimaLlave_) return *ultima_;
    auto it = carpetas_.find(llave);
    if (it == carpetas_.end()) {
        it = carpetas_.try_emplace(std::string(llave)).first;
        it->second.entradas = base_.listar(ruta);
    }
    ultimaLlave_ = it->first;
    ultima_ = &it->second;
    return it->second;
}

std::optional<std::vector<Entrada>> SistemaArchivosCacheado::listar(std::string_view ruta) {
    return carpeta(ruta).entradas;
}

std::optional<Entrada> SistemaArchivosCacheado::examinarBase(std::string_view ruta) {
    // Misses are kept as nullopt too, so a missing path reaches the base only once.
    auto [it, nuevo] = examinados_.try_emplace(std::string(ruta));
    if (nuevo) it->second = base_.examinar(ruta);
    return it->second;
}

std::optional<Entrada> SistemaArchivosCacheado::examinar(std::string_view ruta) {
    const auto corte = ruta.rfind('\\');
    if (corte == std::string_view::npos) return examinarBase(ruta);
    const std::string_view nombre = ruta.substr(corte + 1);
    // A path ending in '\' or in a dot name has no name to look up in a listing, so the base
    // answers it.
    if (nombre.empty() || nombre == "." || nombre == "..") return examinarBase(ruta);
    // For "D:\A\b.vip" this passes "D:\A\", and clave turns it into the key "D:\A".
    Carpeta& c = carpeta(ruta.substr(0, corte + 1));
    if (!c.entradas) {
        if (inexistente(c, ruta.substr(0, corte + 1))) return std::nullopt;
        return examinarBase(ruta);  // e.g. a folder one may enter, not list
    }
    const std::vector<Entrada>& entradas = *c.entradas;
    if (!c.indexada) {
        // Open addressing in one vector: a few allocations per folder, not one per name.
        std::size_t ranuras = 2;
        while (ranuras < entradas.size() * 2) ranuras *= 2;
        c.porNombre.assign(ranuras, kVacia);
        for (std::uint32_t i = 0; i < entradas.size(); ++i) {
            std::size_t r = HashTexto{}(entradas[i].nombre) & (ranuras - 1);
            while (c.porNombre[r] != kVacia) r = (r + 1) & (ranuras - 1);
            c.porNombre[r] = i;
        }
        c.indexada = true;
    }
    const std::size_t mascara = c.porNombre.size() - 1;
    for (std::size_t r = HashTexto{}(nombre)&mascara; c.porNombre[r] != kVacia;
         r = (r + 1) & mascara) {
        if (entradas[c.porNombre[r]].nombre == nombre) return entradas[c.porNombre[r]];
    }

    // The folded names are sorted only after the first exact miss, so a folder whose names all
    // match exactly never pays for it.
    if (!c.plegada) {
        c.plegados.reserve(c.entradas->size());
        for (const Entrada& en : *c.entradas) c.plegados.push_back(plegar(en.nombre));
        std::sort(c.plegados.begin(), c.plegados.end());
        c.plegada = true;
    }
    // Written in another letter case: how that resolves is the real file system's business.
    if (std::binary_search(c.plegados.begin(), c.plegados.end(), plegar(nombre))) {
        return examinarBase(ruta);
    }
    // The name is absent in every letter case, so it is missing and the base is not asked.
    return std::nullopt;
}

// The answer is stored in the Carpeta, so each unlistable folder is settled once.
bool SistemaArchivosCacheado::inexistente(Carpeta& c, std::string_view ruta) {
    if (c.inexistente) return *c.inexistente;
    const std::string_view llave = clave(ruta);
    // Below a folder known to be missing nothing need be asked.
    if (const auto corte = llave.rfind('\\'); corte != std::string_view::npos && corte > 2) {
        const auto padre = carpetas_.find(llave.substr(0, corte));
        if (padre != carpetas_.end() && padre->second.inexistente.value_or(false)) {
            return *(c.inexistente = true);
        }
    }
    c.inexistente = !examinarBase(llave);
    return *c.inexistente;
}

// The shared string is copied here, so callers of leer never share the cached bytes.
std::optional<std::string> SistemaArchivosCacheado::leer(std::string_view ruta, std::uint64_t desde,
                                                         std::size_t maximo) {
    const auto leido = leerCompartido(ruta, desde, maximo);
    if (!leido) return std::nullopt;
    return *leido;
}

std::shared_ptr<const std::string> SistemaArchivosCacheado::leerCompartido(std::string_view ruta,
                                                                           std::uint64_t desde,
                                                                           std::size_t maximo) {
    const auto it = contenidos_.find(ruta);
    if (it != contenidos_.end()) {
        const Contenido& c = it->second;
        const std::string& bytes = *c.bytes;
        // The stored bytes are returned when the request covers them all. Either they are the
        // whole file, or maximo equals their length exactly. With 100 stored bytes that are not
        // marked whole, maximo 150 falls through to the base.
        if (desde == 0 && (c.entero || maximo <= bytes.size()) && maximo >= bytes.size()) {
            return c.bytes;
        }
        if (desde >= bytes.size() && c.entero) return std::make_shared<const std::string>();
        // A slice is served only if it lies within what is stored, or if the stored bytes are the
        // whole file.
        if (desde < bytes.size() && (c.entero || desde + maximo <= bytes.size())) {
            return std::make_shared<const std::string>(
                bytes.substr(static_cast<std::size_t>(desde), maximo));
        }
    }
    auto leido = base_.leerCompartido(ruta, desde, maximo);
    // Only reads from offset 0 that are not already stored are kept, and only while they fit the
    // budget. A read shorter than maximo shows the file ended, so it is marked whole.
    if (leido && desde == 0 && it == contenidos_.end() &&
        bytesGuardados_ + leido->size() <= maximoBytes_) {
        bytesGuardados_ += leido->size();
        contenidos_.emplace(std::string(ruta), Contenido{leido, leido->size() < maximo});
    }
    return leido;
}

// Folders whose listing failed are left out. Within each folder, only subfolders and names
// accepted by TerminaEnVip appear. The result is sorted by key because the map's order is
// unspecified.
Instantanea SistemaArchivosCacheado::instantanea() const {
    Instantanea vista;
    for (const auto& [ruta, c] : carpetas_) {
        if (!c.entradas) continue;
        CarpetaVista carpeta;
        carpeta.carpeta = ruta;
        for (const Entrada& en : *c.entradas) {
            if (en.carpeta) {
                carpeta.subcarpetas.push_back(en.nombre);
            } else if (TerminaEnVip(en.nombre)) {
                carpeta.proyectos.push_back({en.nombre, en.tamano, en.modificado});
            }
        }
        vista.push_back(std::move(carpeta));
    }
    std::sort(vista.begin(), vista.end(),
              [](const CarpetaVista& a, const CarpetaVista& b) { return a.carpeta < b.carpeta; });
    return vista;
}

void SistemaArchivosCacheado::olvidar() {
    // `ultima_` points into `carpetas_`, so it must be dropped together with the map.
    ultima_ = nullptr;
    carpetas_.clear();
    contenidos_.clear();
    examinados_.clear();
    bytesGuardados_ = 0;
}

std::error_code SistemaArchivosCacheado::copiar(std::string_view origen, std::string_view destino) {
    // The caches are cleared before the base runs, so even a failed or partial write leaves
    // nothing stale.
    olvidar();
    return base_.copiar(origen, destino);
}
std::error_code SistemaArchivosCacheado::borrar(std::string_view ruta) {
    olvidar();
    return base_.borrar(ruta);
}
std::error_code SistemaArchivosCacheado::crearCarpeta(std::string_view ruta) {
    olvidar();
    return base_.crearCarpeta(ruta);
}
std::error_code SistemaArchivosCacheado::escribir(std::string_view ruta, std::string_view bytes) {
    olvidar();
    return base_.escribir(ruta, bytes);
}
std::error_code SistemaArchivosCacheado::anadir(std::string_view ruta, std::string_view bytes) {
    olvidar();
    return base_.anadir(ruta, bytes);
}
std::error_code SistemaArchivosCacheado::renombrar(std::string_view origen,
                                                   std::string_view destino) {
    olvidar();
    return base_.renombrar(origen, destino);
}
std::error_code SistemaArchivosCacheado::renombrarSinReemplazar(std::string_view origen,
                                                                std::string_view destino) {
    olvidar();
    return base_.renombrarSinReemplazar(origen, destino);
}

}  // namespace tarvel
