#include "shell/voz_reproductor.h"

namespace tarvel {

VozReproductor& VozDelReproductor() {
    static VozReproductor voz;
    return voz;
}

}  // namespace tarvel
