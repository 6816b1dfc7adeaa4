#pragma once
// The words a window's skin shows (its title, the names over its wells), written by the window
// over its picture rather than drawn into it, so that they read in the person's language. Each
// word looks and sits exactly as the picture drew it; only the program's name stays in the
// pictures.

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <memory>

class QSvgRenderer;

namespace tarvel {

// How and where a skin draws a word, in its window's logical pixels.
struct TrazoRotulo {
    QPointF base;           // the start of the baseline, or its middle when centred
    bool centrado = false;  // the word is centred on base.x()
    int tam = 10;           // the letter size in pixels, DejaVu Sans
    bool negrita = false;
    QColor color;
    qreal sombra = 0;   // the opacity of the black copy one pixel lower; none at 0
    int izquierda = 0;  // the room the word may take, from the left edge to the right one
    int derecha = 0;
};

// One word on a skin. Its box is the room the word may take, so the check for cut texts tells
// a translation that runs past it. It lets the mouse through to the window: a press on a title
// drags the window as a press on the bare skin does.
class RotuloPiel : public QLabel {
    Q_OBJECT
public:
    RotuloPiel(const QString& texto, const TrazoRotulo& trazo, QWidget* ventana);
    ~RotuloPiel() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TrazoRotulo trazo_;
    // The word as last drawn: described and parsed again only when its text or box changes.
    QString dibujado_;
    QRect dibujadoEn_;
    std::unique_ptr<QSvgRenderer> dibujo_;
};

// The skins that carry words.
enum class Rotulos {
    kForm1,
    kAcerca,
    kUnidadesIndice,
    kUsadosPorOtros,
    kBacup,
    kCarpeta,
    kParaBorrar,
    kPerdidos,
    kRecuperar,
    kInfoFile,
};

// Puts the words of that skin on `ventana`, in the chosen language.
void PonerRotulos(QWidget& ventana, Rotulos piel);

}  // namespace tarvel
