#include "cleanup/core/copia.h"

#include "cleanup/core/motivo.h"
#include "engine/traduccion.h"

namespace tarvel {

std::string_view NombreDe(std::string_view ruta) {
    const auto corte = ruta.rfind('\\');
    return corte == std::string_view::npos ? ruta : ruta.substr(corte + 1);
}

namespace {

// A free name beside `ruta` ending in `sufijo`, for a copy on its way there.
std::string NombreProvisional(SistemaArchivos& fs, std::string_view ruta, std::string_view sufijo) {
    std::string nombre = std::string(ruta) + std::string(sufijo);
    for (int n = 2; fs.examinar(nombre); ++n) {
        nombre = std::string(ruta) + std::string(sufijo) + std::to_string(n);
    }
    return nombre;
}

// Why a copy was not made, in the person's language; taken only when it was not.
std::string noExisteElArchivo() {
    return Traducir("Copia", "no existe el archivo");
}
std::string yaExiste() {
    return Traducir("Copia", "ya existe un archivo con ese nombre");
}

}  // namespace

CopiaVerificada CopiarSinReemplazar(SistemaArchivos& fs, std::string_view origen,
                                    std::string_view destino) {
    const auto fuente = fs.examinar(origen);
    if (!fuente || fuente->carpeta) return {false, noExisteElArchivo()};
    if (fs.examinar(destino)) return {false, yaExiste()};
    // The copy is made under a name of its own and takes the file's name only when whole and
    // on the disk: a run killed halfway leaves a cut copy under that name, never under the
    // file's. No name the inventory gathers ends this way, so it is never offered or logged.
    const std::string provisional = NombreProvisional(fs, destino, kSufijoProvisional);
    if (const auto error = fs.copiar(origen, provisional)) {
        if (error == std::errc::file_exists) return {false, yaExiste()};
        return {false, Motivo(error)};
    }
    const auto copia = fs.examinar(provisional);
    if (!copia || copia->carpeta || copia->tamano != fuente->tamano) {
        // The copy refused to replace anything, so what lies there is this copy: a short one
        // must never pass for a backup.
        if (copia && !copia->carpeta) fs.borrar(provisional);
        return {false, Traducir("Copia", "la copia no est\xE1 completa")};
    }
    if (const auto error = fs.renombrarSinReemplazar(provisional, destino)) {
        fs.borrar(provisional);
        if (error == std::errc::file_exists) return {false, yaExiste()};
        return {false, Motivo(error)};
    }
    return {true, {}};
}

ResultadoCopia CopiarArchivo(SistemaArchivos& fs, DialogosCopia& dialogos, std::string_view origen,
                             std::string_view destino) {
    const bool enCarpeta = destino.ends_with('\\') || fs.esCarpeta(destino);
    std::string final(destino);
    if (enCarpeta) {
        if (!final.ends_with('\\')) final += '\\';
        final += NombreDe(origen);
    }
    auto fallo = [&](const std::string& motivo) {
        dialogos.avisar(
            Rellenar(Traducir("Copia", "No se pudo copiar %1 en %2: %3"), {origen, final, motivo}));
        return ResultadoCopia::fallido;
    };

    const auto fuente = fs.examinar(origen);
    if (!fuente || fuente->carpeta) return fallo(noExisteElArchivo());
    if (enCarpeta && !fs.esCarpeta(destino)) {
        return fallo(Rellenar(Traducir("Copia", "no existe la carpeta %1"), {destino}));
    }
    const auto existente = fs.examinar(final);
    if (!existente) {
        const auto copia = CopiarSinReemplazar(fs, origen, final);
        return copia.hecha ? ResultadoCopia::copiado : fallo(copia.motivo);
    }
    if (existente->carpeta) return fallo(Traducir("Copia", "hay una carpeta con ese nombre"));
    if (!dialogos.confirmar(
            Rellenar(Traducir("Copia", "El archivo %1 ya existe. \xBFReemplazarlo?"), {final}))) {
        return ResultadoCopia::conservado;
    }
    const std::string provisional = NombreProvisional(fs, final, ".tarvel-copia");
    const auto copia = CopiarSinReemplazar(fs, origen, provisional);
    if (!copia.hecha) return fallo(copia.motivo);
    if (const auto error = fs.renombrar(provisional, final)) {
        fs.borrar(provisional);
        return fallo(Motivo(error));
    }
    return ResultadoCopia::copiado;
}

}  // namespace tarvel
