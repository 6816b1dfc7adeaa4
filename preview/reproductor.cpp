#include "preview/reproductor.h"

#include "preview/lineas.h"

namespace tarvel {

Reproductor::Reproductor(std::unique_ptr<MotorMedia> motor,
                         std::function<SistemaArchivosNativo&()> archivos)
    : motor_(std::move(motor)), archivos_(std::move(archivos)) {}

std::string Reproductor::URL() {
    return motor_->URL().empty() ? std::string() : url_;
}

void Reproductor::setURL(const std::string& ruta) {
    url_ = ruta;
    if (ruta.empty()) {
        motor_->setURL({});
        return;
    }
    // A path no drive letter reaches still becomes the item: the engine reports it as a file
    // it cannot play, as it would a missing one.
    const auto nativa = archivos_().resolver(ruta);
    motor_->setURL(nativa ? nativa->string() : ruta);
}

void Reproductor::close() {
    motor_->close();
    url_.clear();
}

std::optional<Medio> Reproductor::currentMedia() {
    auto medio = motor_->currentMedia();
    if (!medio) return std::nullopt;
    medio->sourceURL = url_;
    medio->name = NombreMedio(url_);
    return medio;
}

}  // namespace tarvel
