#include "preview/pantalla_espectro.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "preview/audio/motor_media.h"

namespace tarvel {
namespace {

constexpr int kBarras = 36;
constexpr int kMargen = 10;     // between the display's edge and the bars
constexpr int kSeparacion = 2;  // between two bars
constexpr int kAltoPico = 2;    // the peak mark
constexpr float kCaida = 1.6f;  // of a bar, in full heights per second
constexpr float kCaidaPico = 0.5f;
constexpr float kEsperaPico = 0.35f;  // seconds a peak mark stays before it falls
// The scale of the bars, in dB of the sound before the volume.
constexpr float kFondoDb = -85.0f;
constexpr float kTechoDb = -15.0f;
constexpr float kRangoMinimoDb = 30.0f;
// The bands up to about 16 kHz: above that there is little to see but noise.
constexpr double kParteMostrada = 0.75;

const QColor kBase(0x3a, 0x32, 0x22);
const QColor kPico(0xff, 0xe0, 0xa0);

}  // namespace

PantallaEspectro::PantallaEspectro(QWidget* padre) : QWidget(padre) {
    Agrupar(std::size_t(std::lround(kBandasEspectro * kParteMostrada)));
    reloj_.start();
}

void PantallaEspectro::Agrupar(std::size_t bandas) {
    // Bar edges spread evenly over the logarithm of the band number, so each octave gets
    // about the same room; the low bars take one band each until the spread is wider than
    // that.
    bordes_.assign(1, 0);
    const int n = int(std::max<std::size_t>(bandas, 1));
    const int barras = std::min(kBarras, n);
    for (int i = 1; i <= barras; ++i) {
        const int ideal = int(std::lround(std::pow(double(n), double(i) / barras)));
        const int quedan = barras - i;
        const int borde = std::clamp(ideal, bordes_.back() + 1, n - quedan);
        bordes_.push_back(borde);
    }
    objetivos_.assign(std::size_t(barras), 0);
    alturas_.assign(std::size_t(barras), 0);
    picos_.assign(std::size_t(barras), 0);
    esperaPico_.assign(std::size_t(barras), 0);
}

void PantallaEspectro::PonerVolumen(int volumen) {
    volumen_ = std::clamp(volumen, 0, 90);
}

void PantallaEspectro::Alimentar(const std::vector<float>& bandas) {
    const int mostradas = int(std::lround(bandas.size() * kParteMostrada));
    if (!bandas.empty() && bordes_.back() != mostradas) Agrupar(std::size_t(mostradas));
    // The engine analyses the sound after the volume: the bars show it as it was before,
    // so turning the volume down does not empty the display. What the volume pushed under
    // the analysis' floor is silence, and the scale starts there.
    const float umbral = float(kUmbralEspectroDb);
    const float ganancia = float(90 - volumen_);
    const float suelo = std::max(kFondoDb, umbral + ganancia);
    const float techo = std::max(kTechoDb, suelo + kRangoMinimoDb);
    for (std::size_t b = 0; b < objetivos_.size(); ++b) {
        float db = umbral;
        if (!bandas.empty()) {
            for (int i = bordes_[b]; i < bordes_[b + 1]; ++i) {
                db = std::max(db, bandas[std::size_t(i)]);
            }
        }
        const float h =
            db <= umbral ? 0.0f : std::clamp((db + ganancia - suelo) / (techo - suelo), 0.0f, 1.0f);
        objetivos_[b] = h;
        if (h >= alturas_[b]) alturas_[b] = h;
        if (h >= picos_[b]) {
            picos_[b] = h;
            esperaPico_[b] = kEsperaPico;
        }
    }
}

bool PantallaEspectro::Avanzar() {
    const float dt = std::min(float(reloj_.restart()) / 1000.0f, 0.1f);
    bool movido = false;
    for (std::size_t b = 0; b < alturas_.size(); ++b) {
        if (alturas_[b] > objetivos_[b]) {
            alturas_[b] = std::max(objetivos_[b], alturas_[b] - kCaida * dt);
            movido = true;
        }
        if (esperaPico_[b] > 0) {
            esperaPico_[b] -= dt;
        } else if (picos_[b] > alturas_[b]) {
            picos_[b] = std::max(alturas_[b], picos_[b] - kCaidaPico * dt);
            movido = true;
        }
    }
    return movido;
}

bool PantallaEspectro::EnReposo() const {
    for (std::size_t b = 0; b < alturas_.size(); ++b) {
        if (alturas_[b] > 0 || picos_[b] > 0) return false;
    }
    return true;
}

void PantallaEspectro::resizeEvent(QResizeEvent* e) {
    PrepararPinceles();
    QWidget::resizeEvent(e);
}

void PantallaEspectro::PrepararPinceles() {
    // One bar drawn once, amber at the top to deep amber at the foot; each bar shows the
    // part of it up to its height, so a frame costs a few copies.
    const int alto = std::max(1, height() - 2 * kMargen);
    const qreal dpr = devicePixelRatioF();
    barra_ = QImage(QSize(1, alto) * dpr, QImage::Format_ARGB32_Premultiplied);
    barra_.setDevicePixelRatio(dpr);
    QPainter p(&barra_);
    QLinearGradient g(0, 0, 0, alto);
    g.setColorAt(0.0, QColor(0xff, 0xd2, 0x7a));
    g.setColorAt(0.25, QColor(0xff, 0xb0, 0x00));
    g.setColorAt(1.0, QColor(0x9a, 0x5c, 0x00));
    p.fillRect(QRectF(0, 0, 1, alto), g);
}

void PantallaEspectro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int n = int(alturas_.size());
    if (n == 0) return;
    const QRect zona = rect().adjusted(kMargen, kMargen, -kMargen, -kMargen);
    const double paso = double(zona.width() + kSeparacion) / n;
    const int anchoBarra = std::max(1, int(paso) - kSeparacion);
    const int alto = zona.height();
    const int base = zona.bottom() + 1;
    for (int b = 0; b < n; ++b) {
        const int x = zona.left() + int(std::lround(b * paso));
        const int h = int(std::lround(alturas_[std::size_t(b)] * alto));
        // The foot of every bar stays lit faintly, so a silent display still shows its scale.
        p.fillRect(x, base - 2, anchoBarra, 2, kBase);
        if (h > 0) {
            p.drawImage(QRect(x, base - h, anchoBarra, h), barra_,
                        QRectF(0, (alto - h) * barra_.devicePixelRatio(), barra_.width(),
                               h * barra_.devicePixelRatio()));
        }
        const float pico = picos_[std::size_t(b)];
        if (pico > 0) {
            const int y = base - int(std::lround(pico * alto)) - kAltoPico - 1;
            p.fillRect(x, std::max(zona.top(), y), anchoBarra, kAltoPico, kPico);
        }
    }
}

}  // namespace tarvel
