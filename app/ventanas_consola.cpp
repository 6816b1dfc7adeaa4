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

std::optional<std::string> VentanasConsola::resultado() const {
    if (!verResultado_) return std::nullopt;
    return resultado_;
}

std::optional<std::string> VentanasConsola::aviso() const {
    if (!verAviso_) return std::nullopt;
    return aviso_;
}

}  // namespace tarvel
