#pragma once
// The deletion run's windows for tarvel-scan, where no person can answer: the backup folder is
// the one the command line names, offered once; the question before deleting without a backup
// is printed with the command line's answer; what the windows would show is kept for the end.
// Texts are Windows-1252.

#include <optional>
#include <ostream>
#include <string>

#include "cleanup/core/ventanas_borrado.h"

namespace tarvel {

class VentanasConsola : public VentanasBorrado {
public:
    // `carpeta`: the folder given with --copia, if any. `si`: the answer to the question.
    // `errores` receives the question and its answer, in UTF-8.
    VentanasConsola(std::optional<std::string> carpeta, bool si, std::ostream& errores)
        : carpeta_(std::move(carpeta)), si_(si), errores_(errores) {}

    // The folder of the command line the first time; asked again (it exists), there is no one
    // to choose another.
    std::optional<std::string> elegirCarpeta() override;
    bool confirmar(const std::string& pregunta) override;

    void TextSound(const std::string& texto) override { textSound_ = texto; }
    void verTextSound(bool visible) override { verTextSound_ = visible; }
    void LabelInfo(const std::string& texto) override { labelInfo_ = texto; }
    void verLabelInfo(bool visible) override { verLabelInfo_ = visible; }
    void LabelErase(const std::string& texto) override { labelErase_ = texto; }
    void verSalir(bool visible) override { terminada_ = visible; }

    // The run went to its end: the review would offer only "Cerrar ventana". A run that
    // stopped before deleting anything (projects changed, no folder, the answer no) leaves
    // cmdHecho shown.
    bool terminada() const { return terminada_; }
    // The result label of BacUp, when shown; the review's label, when the run set it; the
    // review's message box, when shown.
    std::optional<std::string> labelInfo() const;
    const std::optional<std::string>& labelErase() const { return labelErase_; }
    std::optional<std::string> textSound() const;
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

    std::string textSound_, labelInfo_;
    std::optional<std::string> labelErase_;
    bool verTextSound_ = false, verLabelInfo_ = false, terminada_ = false;
};

}  // namespace tarvel
