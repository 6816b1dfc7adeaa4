// A build without SQLite (the Windows cross build of CI) keeps no index: the analysis then
// protects the files of the folders it looks into, as it always did.

#include "engine/almacen_indice.h"

namespace tarvel {

bool AlmacenIndiceCompilado() {
    return false;
}

std::unique_ptr<AlmacenIndice> AlmacenIndice::Abrir(const std::filesystem::path&) {
    return nullptr;
}

}  // namespace tarvel
