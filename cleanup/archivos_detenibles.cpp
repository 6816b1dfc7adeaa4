/*
 * Puts another file system behind a stop switch for a deletion run. Reads pass through until the
 * stop is in force, then return nullopt. Every change first asks puedeCambiar and, once stopped,
 * returns operation_canceled without calling the base. A stop asked for before any change takes
 * effect at that first change. After a change, only entreArchivos sets it, so a file already
 * started finishes whole.
 */
#include "cleanup/archivos_detenibles.h"

namespace tarvel {
namespace {

std::error_code Detenido() {
    return std::make_error_code(std::errc::operation_canceled);
}

}  // namespace

bool ArchivosDetenibles::puedeCambiar() {
    // Example: pedida_ true and cambiado_ false sets parada_, and this change is refused. If the
    // request comes after a change, this line does nothing and changes go on until entreArchivos.
    if (pedida_ && !cambiado_) parada_ = true;
    cambiado_ = true;
    return !parada_;
}

std::optional<std::vector<Entrada>> ArchivosDetenibles::listar(std::string_view carpeta) {
    // Reads look only at parada_, never at pedida_, so checks made before the first change are not
    // cut short by a request.
    if (parada_) return std::nullopt;
    return base_->listar(carpeta);
}

std::optional<Entrada> ArchivosDetenibles::examinar(std::string_view ruta) {
    if (parada_) return std::nullopt;
    return base_->examinar(ruta);
}

std::optional<Entrada> ArchivosDetenibles::examinarConDetalles(std::string_view ruta) {
    if (parada_) return std::nullopt;
    return base_->examinarConDetalles(ruta);
}

std::optional<std::string> ArchivosDetenibles::leer(std::string_view ruta, std::uint64_t desde,
                                                    std::size_t maximo) {
    if (parada_) return std::nullopt;
    return base_->leer(ruta, desde, maximo);
}

std::error_code ArchivosDetenibles::copiar(std::string_view origen, std::string_view destino) {
    if (!puedeCambiar()) return Detenido();
    return base_->copiar(origen, destino);
}

std::error_code ArchivosDetenibles::borrar(std::string_view ruta) {
    if (!puedeCambiar()) return Detenido();
    return base_->borrar(ruta);
}

std::error_code ArchivosDetenibles::crearCarpeta(std::string_view ruta) {
    if (!puedeCambiar()) return Detenido();
    return base_->crearCarpeta(ruta);
}

std::error_code ArchivosDetenibles::escribir(std::string_view ruta, std::string_view bytes) {
    if (!puedeCambiar()) return Detenido();
    return base_->escribir(ruta, bytes);
}

std::error_code ArchivosDetenibles::anadir(std::string_view ruta, std::string_view bytes) {
    if (!puedeCambiar()) return Detenido();
    return base_->anadir(ruta, bytes);
}

std::error_code ArchivosDetenibles::renombrar(std::string_view origen, std::string_view destino) {
    if (!puedeCambiar()) return Detenido();
    return base_->renombrar(origen, destino);
}

std::error_code ArchivosDetenibles::renombrarSinReemplazar(std::string_view origen,
                                                           std::string_view destino) {
    if (!puedeCambiar()) return Detenido();
    return base_->renombrarSinReemplazar(origen, destino);
}

}  // namespace tarvel
