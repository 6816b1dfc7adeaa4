/*
 * Keeps the last publicly constructed VozReproductor in a file-level pointer. VozDelReproductor
 * returns it, or else a lazily made reserve instance that never registers itself.
 */
#include "shell/voz_reproductor.h"

namespace tarvel {
namespace {

VozReproductor* actual = nullptr;

}  // namespace

VozReproductor::VozReproductor() {
    actual = this;
}

VozReproductor::VozReproductor(Reserva) {}

VozReproductor::~VozReproductor() {
    if (actual == this) actual = nullptr;
}

VozReproductor& VozDelReproductor() {
    if (actual) return *actual;
    static VozReproductor reserva{VozReproductor::Reserva{}};
    return reserva;
}

}  // namespace tarvel
