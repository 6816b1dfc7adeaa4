/*
 * Answers the deletion run's questions from the command line's options, and returns the review's
 * notice and result only while they are visible.
 */
#include "app/ventanas_consola.h"

#include "engine/texto.h"
#include "engine/traduccion.h"

namespace tarvel {

void VentanasConsola::responder(const PreguntaBorrado& pregunta, RespuestasBorrado& respuestas) {
    if (pregunta.tipo == PreguntaBorrado::Tipo::sinCopia) {
        const std::string respuesta =
            si_ ? Traducir("VentanasConsola", "s\xED") : Traducir("VentanasConsola", "no");
        errores_ << cp1252AUtf8(pregunta.texto + ' ' + respuesta) << '\n';
        respuestaNo_ = !si_;
        respuestas.sinCopia = si_;
        return;
    }
    // Asked a second time means the folder already offered was refused; the empty answer, and no
    // folder at all, are both recorded as a refusal.
    if (ofrecida_ || !carpeta_) {
        carpetaRechazada_ = true;
        respuestas.carpeta = "";
        return;
    }
    ofrecida_ = true;
    respuestas.carpeta = carpeta_;
}

std::optional<std::string> VentanasConsola::resultado() const {
    // A hidden result reads as none, even when a text was set.
    if (!verResultado_) return std::nullopt;
    return resultado_;
}

std::optional<std::string> VentanasConsola::aviso() const {
    if (!verAviso_) return std::nullopt;
    return aviso_;
}

}  // namespace tarvel
