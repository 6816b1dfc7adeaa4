#pragma once
// The deletion run's windows for tarvel-scan, where no person can answer: the backup folder is
// the one the command line names, offered once; the question before deleting without a backup
// is printed with the command line's answer; what the windows would show is kept for the end.
// Texts are Windows-1252.

#include <optional>
#include <ostream>
#include <string>

#include "cleanup/core/borrado.h"
#include "cleanup/core/ventanas_borrado.h"

namespace tarvel {

class VentanasConsola : public VentanasBorrado {
public:
    // `carpeta`: the folder given with --copia, if any. `si`: the answer to the question.
    // `errores` receives the question and its answer, in UTF-8.
    VentanasConsola(std::optional<std::string> carpeta, bool si, std::ostream& errores)
        : carpeta_(std::move(carpeta)), si_(si), errores_(errores) {}

    // The answer to a question the run stopped at: the folder of the command line the first
    // time (asked again, it exists, and there is no one to choose another); the question
    // before deleting without a backup, printed with the command line's answer.
    void responder(const PreguntaBorrado& pregunta, RespuestasBorrado& respuestas);

    void avisar(const std::string& texto) override { aviso_ = texto; }
    void verAviso(bool visible) override { verAviso_ = visible; }
    void mostrarResultado(const std::string& texto) override { resultado_ = texto; }
    void verResultado(bool visible) override { verResultado_ = visible; }
    void rotuloRevision(const std::string& texto) override { rotuloRevision_ = texto; }
    void verCerrar(bool visible) override { terminada_ = visible; }

    // The run went to its end: the review would offer only "Cerrar ventana". A run that
    // stopped before deleting anything (projects changed, no folder, the answer no) leaves
    // the button that starts a run shown.
    bool terminada() const { return terminada_; }
    // The options window's result line, when shown; the review's caption, when the run set
    // it; the review's notice, when shown.
    std::optional<std::string> resultado() const;
    const std::optional<std::string>& rotulo() const { return rotuloRevision_; }
    std::optional<std::string> aviso() const;
    // A folder was asked for again: the one offered could not be used.
    bool carpetaRechazada() const { return carpetaRechazada_; }
    // The question before deleting without a backup was answered no.
    bool respuestaNo() const { return respuestaNo_; }

private:
    std::optional<std::string> carpeta_;
    bool ofrecida_ = false;
    bool carpetaRechazada_ = false;
    bool respuestaNo_ = false;
    bool si_;
    std::ostream& errores_;

    std::string aviso_, resultado_;
    std::optional<std::string> rotuloRevision_;
    bool verAviso_ = false, verResultado_ = false, terminada_ = false;
};

}  // namespace tarvel
