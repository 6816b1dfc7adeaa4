#pragma once
// The spectrum display of the SA window: the engine's band magnitudes gathered into bars on a
// logarithmic frequency scale, each bar rising at once with the sound and falling back
// smoothly, with a peak mark that lingers a moment. The bars show the sound's own level, before
// the volume, so the display does not empty when the volume goes down.

#include <QElapsedTimer>
#include <QWidget>
#include <vector>

namespace tarvel {

class PantallaEspectro : public QWidget {
    Q_OBJECT
public:
    explicit PantallaEspectro(QWidget* padre = nullptr);

    // A new analysis: the engine's band magnitudes in dB, after the volume, from its floor
    // (silence) up, lowest band first. An empty set is silence.
    void Alimentar(const std::vector<float>& bandas);
    // The volume 0 to 90 (-90 dB to 0 dB) the sound is analysed after.
    void PonerVolumen(int volumen);
    // Lets the bars fall for the time gone since the last call. True while anything moved.
    bool Avanzar();
    bool EnReposo() const;

    int Barras() const { return int(alturas_.size()); }
    // A bar's height from 0 to 1.
    float Altura(int barra) const { return alturas_[std::size_t(barra)]; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Agrupar(std::size_t bandas);
    void PrepararPinceles();

    std::vector<int> bordes_;  // the first band of each bar, and one past the last
    std::vector<float> objetivos_, alturas_, picos_, esperaPico_;
    int volumen_ = 40;
    QElapsedTimer reloj_;
    QImage barra_;  // one bar's full-height picture, cut to each bar's height
};

}  // namespace tarvel
