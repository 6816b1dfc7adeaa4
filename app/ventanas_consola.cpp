#include "app/ventanas_consola.h"

#include "engine/texto.h"

namespace tarvel {

std::optional<std::string> VentanasConsola::elegirCarpeta() {
    if (ofrecida_ || !carpeta_) {
        carpetaRechazada_ = true;
        return std::nullopt;
    }
    ofrecida_ = true;
    return carpeta_;
}

bool VentanasConsola::confirmar(const std::string& pregunta) {
    errores_ << cp1252AUtf8(pregunta + (si_ ? " s\xED" : " no")) << '\n';
    respuestaNo_ = !si_;
    return si_;
}

std::optional<std::string> VentanasConsola::labelInfo() const {
    if (!verLabelInfo_) return std::nullopt;
    return labelInfo_;
}

std::optional<std::string> VentanasConsola::textSound() const {
    if (!verTextSound_) return std::nullopt;
    return textSound_;
}

}  // namespace tarvel
