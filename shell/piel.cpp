#include "shell/piel.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "shell/svg.h"

namespace tarvel {
namespace {

QByteArray SinFondoClave(QByteArray svg) {
    static const QRegularExpression fondo(QStringLiteral(R"(<[^<>]*\bid="clave"[^<>]*/>)"));
    return QString::fromUtf8(svg).remove(fondo).toUtf8();
}

QRgb FueraDeClave(QRgb c, QRgb clave) {
    if (c != clave) return c;
    const int azul = qBlue(c);
    return qRgb(qRed(c), qGreen(c), azul > 0 ? azul - 1 : 1);
}

// Half-covered or more is art, in its own colour; less is see-through.
QImage Endurecer(const QImage& arte, QRgb clave) {
    QImage out(arte.size(), QImage::Format_RGB32);
    for (int y = 0; y < arte.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(arte.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < arte.width(); ++x) {
            const QRgb p = src[x];
            dst[x] = qAlpha(p) < 128 ? clave : FueraDeClave(qUnpremultiply(p) | 0xFF000000u, clave);
        }
    }
    return out;
}

// At a higher ratio the outline still follows the logical pixels (the window's shape has no
// finer grain), so the see-through pixels inside it take the colour of their logical pixel.
void RellenarDentroDelContorno(QImage& pantalla, const QImage& logica, QRgb clave, qreal dpr) {
    for (int y = 0; y < pantalla.height(); ++y) {
        const int ly = std::min(int(y / dpr), logica.height() - 1);
        const auto* lfila = reinterpret_cast<const QRgb*>(logica.constScanLine(ly));
        auto* fila = reinterpret_cast<QRgb*>(pantalla.scanLine(y));
        for (int x = 0; x < pantalla.width(); ++x) {
            if (fila[x] != clave) continue;
            const QRgb l = lfila[std::min(int(x / dpr), logica.width() - 1)];
            if (l != clave) fila[x] = l;
        }
    }
}

}  // namespace

Piel RenderizarPiel(const QString& rutaSvg, QRgb clave, qreal dpr) {
    const QByteArray svg = LeerSvg(rutaSvg);
    const QSize tamano = TamanoSvg(svg);
    if (tamano.isEmpty()) return {};
    const QByteArray arte = SinFondoClave(svg);
    clave |= 0xFF000000u;

    Piel piel;
    piel.logica = Endurecer(RenderizarSvg(arte, tamano), clave);
    if (dpr == 1.0) {
        piel.pantalla = piel.logica;
    } else {
        const QSize pixeles(int(std::ceil(tamano.width() * dpr)),
                            int(std::ceil(tamano.height() * dpr)));
        piel.pantalla = Endurecer(RenderizarSvg(arte, pixeles), clave);
        RellenarDentroDelContorno(piel.pantalla, piel.logica, clave, dpr);
    }
    piel.pantalla.setDevicePixelRatio(dpr);
    return piel;
}

}  // namespace tarvel
