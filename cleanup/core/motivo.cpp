#include "cleanup/core/motivo.h"

#include <cerrno>

namespace tarvel {

std::string Motivo(std::error_code error) {
    switch (error.value()) {
        case ENOSPC:
#ifdef EDQUOT  // Windows has no quotas of this kind
        case EDQUOT:
#endif
            return "disco lleno";
        case ENOENT:
            return "no existe";
        case EEXIST:
            return "ya existe";
        case EACCES:
        case EPERM:
            return "acceso denegado";
        case EROFS:
            return "disco de solo lectura";
        case EBUSY:
        case ETXTBSY:
            return "archivo en uso";
        case EIO:
            return "error de lectura o escritura";
        case EFBIG:
            return "archivo demasiado grande";
        case ENAMETOOLONG:
            return "nombre demasiado largo";
        default:
            return "error " + std::to_string(error.value());
    }
}

}  // namespace tarvel
