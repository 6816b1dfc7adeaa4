#include "preview/reproductor.h"

#include "preview/lineas.h"

namespace tarvel {
namespace {

constexpr int kTicMs = 25;

}  // namespace

Reproductor::Reproductor(std::unique_ptr<MotorMedia> motor,
                         std::function<SistemaArchivosNativo&()> archivos)
    : motor_(std::move(motor)), archivos_(std::move(archivos)) {
    reloj_.setInterval(kTicMs);
    connect(&reloj_, &QTimer::timeout, this, &Reproductor::Tic);
}

Reproductor::~Reproductor() = default;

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

void Reproductor::Reproducir() {
    reloj_.start();
    motor_->play();
    emit CambioEstado(EstadoReproduccion::kReproduciendo);
}

void Reproductor::Pausar() {
    motor_->pause();
    reloj_.stop();
    emit CambioEstado(EstadoReproduccion::kPausado);
}

void Reproductor::Parar() {
    motor_->stop();
    reloj_.stop();
    emit CambioEstado(EstadoReproduccion::kDetenido);
    // Back at the start: the time says so at once, with no tick left to say it.
    emit CambioTiempo(QString::fromStdString(TextoTiempo(0)), 0);
}

void Reproductor::setVolume(int volumen) {
    motor_->setVolume(volumen);
    volumen_ = volumen;
    RepetirVolumen();
}

void Reproductor::RepetirVolumen() {
    emit CambioVolumen(volumen_, QString::number(volumen_ - 90) + QStringLiteral(" dB"));
}

void Reproductor::Tic() {
    const double posicion = motor_->currentPosition();
    // An item that played to its end reports stopped.
    switch (motor_->playState()) {
        case EstadoReproduccion::kDetenido:
            reloj_.stop();
            emit FinDeElemento();
            break;
        case EstadoReproduccion::kPausado:
            reloj_.stop();
            emit PausadoFuera();
            break;
        default:
            break;
    }
    emit CambioTiempo(QString::fromStdString(TextoTiempo(posicion)), posicion);
}

}  // namespace tarvel
