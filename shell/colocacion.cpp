/*
 * Finds where a window opens beside the window it belongs to. Colocar scores each candidate place
 * by the area it covers of the anchor's controls first, then of the other shown windows. It tries
 * the preferred corners before searching an 8-pixel grid over the screen's available area.
 * ColocarJunto gathers these inputs from the live widgets. FijarAcople and SeguirAcople store a
 * docked window's offset in a dynamic property and apply it again, and ColocarAlAbrir places a
 * window on each show until the person moves it.
 */
#include "shell/colocacion.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>

namespace tarvel {
namespace {

// Fine enough that a free gap is found, coarse enough that a whole screen is searched at once.
constexpr int kPaso = 8;

long long Cubierto(const QRect& r, const std::vector<QRect>& ocupadas) {
    // The areas are summed per rectangle, so a part where two occupied rectangles overlap is
    // counted twice.
    long long area = 0;
    for (const QRect& o : ocupadas) {
        const QRect i = r.intersected(o);
        if (!i.isEmpty()) area += 1LL * i.width() * i.height();
    }
    return area;
}

QPoint DentroDe(QPoint p, const QSize& tamano, const QRect& pantalla) {
    // A window larger than the screen keeps its top-left corner on it.
    p.setX(std::max(pantalla.left(), std::min(p.x(), pantalla.right() + 1 - tamano.width())));
    p.setY(std::max(pantalla.top(), std::min(p.y(), pantalla.bottom() + 1 - tamano.height())));
    return p;
}

std::vector<int> Posiciones(int desde, int hasta) {
    std::vector<int> v;
    for (int x = desde; x < hasta; x += kPaso) v.push_back(x);
    // From 0 to 20 this gives 0, 8, 16, 20. When the window is larger than the screen, hasta is
    // below desde and only desde remains.
    v.push_back(std::max(desde, hasta));  // flush with the far edge
    return v;
}

class AlAbrir : public QObject {
public:
    // Parented to the window, so the filter is deleted together with it.
    AlAbrir(QWidget& ventana, std::function<const QWidget*()> ancla)
        : QObject(&ventana), ventana_(ventana), ancla_(std::move(ancla)) {
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Placed again at each show until the person moves it: a show that lasted an instant
        // (a window shown and hidden again by the same click) must not pin it where the
        // windows shown since would cover it.
        if (o == &ventana_ && e->type() == QEvent::Show &&
            (!colocada_ || ventana_.pos() == *colocada_)) {
            if (const QWidget* ancla = ancla_()) {
                ColocarJunto(ventana_, *ancla);
                colocada_ = ventana_.pos();
            }
        }
        // The event is never consumed, so the window still shows as usual.
        return false;
    }

private:
    QWidget& ventana_;
    std::function<const QWidget*()> ancla_;
    std::optional<QPoint> colocada_;
};

}  // namespace

QPoint Colocar(const QSize& tamano, const std::vector<QPoint>& preferidas, const QRect& pantalla,
               const std::vector<QRect>& ocupadas, const std::vector<QRect>& controles) {
    // What a place costs: the controls it covers first, then the windows, then its distance.
    const auto coste = [&](const QPoint& p) {
        const QRect r(p, tamano);
        // The pairs compare in order, so any overlap with a control outweighs any amount of
        // overlap with windows.
        return std::pair(Cubierto(r, controles), Cubierto(r, ocupadas));
    };
    for (const QPoint& p : preferidas) {
        if (pantalla.contains(QRect(p, tamano)) && coste(p) == std::pair(0LL, 0LL)) return p;
    }
    // The search starts from the first preferred place pulled onto the screen. Its distance is 0
    // and only a strictly better place replaces it, so it wins every tie in cover.
    const QPoint objetivo = DentroDe(preferidas.front(), tamano, pantalla);
    QPoint mejor = objetivo;
    auto menosCubierto = coste(objetivo);
    int menosDistancia = 0;
    for (int y : Posiciones(pantalla.top(), pantalla.bottom() + 1 - tamano.height())) {
        for (int x : Posiciones(pantalla.left(), pantalla.right() + 1 - tamano.width())) {
            const QPoint p(x, y);
            const auto cubierto = coste(p);
            const int distancia = (p - objetivo).manhattanLength();
            if (cubierto < menosCubierto ||
                (cubierto == menosCubierto && distancia < menosDistancia)) {
                mejor = p;
                menosCubierto = cubierto;
                menosDistancia = distancia;
            }
        }
    }
    return mejor;
}

std::vector<QRect> ControlesDe(const QWidget& ventana) {
    std::vector<QRect> v;
    for (const QWidget* c : ventana.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only direct children count, in global coordinates; child windows and hidden controls are
        // skipped.
        if (c->isWindow() || !c->isVisible()) continue;
        v.emplace_back(c->mapToGlobal(QPoint(0, 0)), c->size());
    }
    return v;
}

std::vector<QPoint> Alrededor(const QRect& ancla, const QSize& tamano) {
    return {
        {ancla.right() + 1, ancla.top()},
        {ancla.left() - tamano.width(), ancla.top()},
        {ancla.left(), ancla.bottom() + 1},
        {ancla.left(), ancla.top() - tamano.height()},
    };
}

std::vector<QRect> VentanasMostradas(const std::vector<const QWidget*>& salvo) {
    std::vector<QRect> v;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized()) continue;
        if (std::find(salvo.begin(), salvo.end(), w) != salvo.end()) continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo == Qt::ToolTip || tipo == Qt::Popup) continue;
        // Frame geometry, so title bars and borders count as occupied.
        v.push_back(w->frameGeometry());
    }
    return v;
}

void ColocarJunto(QWidget& ventana, const QWidget& ancla, const std::vector<QPoint>& primero,
                  std::vector<QRect> ocupadas) {
    const QScreen* pantalla = ancla.screen();
    // With no screen for the anchor, the window stays where it is.
    if (!pantalla) return;
    const QSize tamano = ventana.frameGeometry().size();
    std::vector<QPoint> preferidas = primero;
    for (const QPoint& p : Alrededor(ancla.frameGeometry(), tamano)) preferidas.push_back(p);
    // The window itself is left out, so the place it holds now does not count against it.
    for (const QRect& r : VentanasMostradas({&ventana})) ocupadas.push_back(r);
    ventana.move(
        Colocar(tamano, preferidas, pantalla->availableGeometry(), ocupadas, ControlesDe(ancla)));
}

namespace {
constexpr const char* kAcople = "tarvelAcople";
}  // namespace

void FijarAcople(QWidget& ventana, const QWidget& ancla) {
    // Stored as a dynamic property on the window, in the same coordinates as pos().
    ventana.setProperty(kAcople, ventana.pos() - ancla.pos());
}

bool SeguirAcople(QWidget& ventana, const QWidget& ancla) {
    const QVariant acople = ventana.property(kAcople);
    if (!acople.isValid()) return false;
    QPoint destino = ancla.pos() + acople.toPoint();
    if (const QScreen* pantalla = ancla.screen()) {
        destino = DentroDe(destino, ventana.frameGeometry().size(), pantalla->availableGeometry());
    }
    ventana.move(destino);
    return true;
}

void ColocarAlAbrir(QWidget& ventana, std::function<const QWidget*()> ancla) {
    // No pointer is kept, because the window owns the filter object.
    new AlAbrir(ventana, std::move(ancla));
}

}  // namespace tarvel
