#include "shell/colocacion.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace tarvel {
namespace {

// Fine enough that a free gap is found, coarse enough that a whole screen is searched at once.
constexpr int kPaso = 8;

long long Cubierto(const QRect& r, const std::vector<QRect>& ocupadas) {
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
    v.push_back(std::max(desde, hasta));  // flush with the far edge
    return v;
}

class AlAbrir : public QObject {
public:
    AlAbrir(QWidget& ventana, std::function<const QWidget*()> ancla)
        : QObject(&ventana), ventana_(ventana), ancla_(std::move(ancla)) {
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &ventana_ && e->type() == QEvent::Show) {
            if (const QWidget* ancla = ancla_()) {
                ventana_.removeEventFilter(this);
                ColocarJunto(ventana_, *ancla);
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget& ventana_;
    std::function<const QWidget*()> ancla_;
};

}  // namespace

QPoint Colocar(const QSize& tamano, const std::vector<QPoint>& preferidas, const QRect& pantalla,
               const std::vector<QRect>& ocupadas) {
    for (const QPoint& p : preferidas) {
        const QRect r(p, tamano);
        if (pantalla.contains(r) && Cubierto(r, ocupadas) == 0) return p;
    }
    const QPoint objetivo = DentroDe(preferidas.front(), tamano, pantalla);
    QPoint mejor = objetivo;
    long long menosCubierto = Cubierto(QRect(objetivo, tamano), ocupadas);
    int menosDistancia = 0;
    for (int y : Posiciones(pantalla.top(), pantalla.bottom() + 1 - tamano.height())) {
        for (int x : Posiciones(pantalla.left(), pantalla.right() + 1 - tamano.width())) {
            const QPoint p(x, y);
            const long long cubierto = Cubierto(QRect(p, tamano), ocupadas);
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
        v.push_back(w->frameGeometry());
    }
    return v;
}

void ColocarJunto(QWidget& ventana, const QWidget& ancla) {
    const QScreen* pantalla = ancla.screen();
    if (!pantalla) return;
    const QSize tamano = ventana.frameGeometry().size();
    ventana.move(Colocar(tamano, Alrededor(ancla.frameGeometry(), tamano),
                         pantalla->availableGeometry(), VentanasMostradas({&ventana})));
}

void ColocarAlAbrir(QWidget& ventana, std::function<const QWidget*()> ancla) {
    new AlAbrir(ventana, std::move(ancla));
}

}  // namespace tarvel
