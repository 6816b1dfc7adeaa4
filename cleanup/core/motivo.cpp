/*
 * Maps an error code to a short translated reason; an unlisted value comes out as the translated
 * "error %1" filled with its number.
 */
#include "cleanup/core/motivo.h"

#include <cerrno>

#include "engine/traduccion.h"

namespace tarvel {

std::string Motivo(std::error_code error) {
    // Only the value is compared, not the category, so any code with the same number gets the same
    // reason.
    switch (error.value()) {
        case ENOSPC:
#ifdef EDQUOT  // Windows has no quotas of this kind
        // Going over a quota reads as a full disk, like ENOSPC.
        case EDQUOT:
#endif
            return Traducir("Motivo", "disco lleno");
        case ENOENT:
            return Traducir("Motivo", "no existe");
        case EEXIST:
            return Traducir("Motivo", "ya existe");
        case EACCES:
        case EPERM:
            return Traducir("Motivo", "acceso denegado");
        case EROFS:
            return Traducir("Motivo", "disco de solo lectura");
        case EBUSY:
        case ETXTBSY:
            return Traducir("Motivo", "archivo en uso");
        case EIO:
            return Traducir("Motivo", "error de lectura o escritura");
        case EFBIG:
            return Traducir("Motivo", "archivo demasiado grande");
        case ENAMETOOLONG:
            return Traducir("Motivo", "nombre demasiado largo");
        default:
            return Rellenar(Traducir("Motivo", "error %1"), {std::to_string(error.value())});
    }
}

}  // namespace tarvel
