#include "shell/piel.h"

#include <QColor>

#include <algorithm>
#include <cmath>

#include "shell/svg.h"

namespace tarvel {
namespace {

QByteArray PintarClaveDe(const QByteArray& svg, const QString& clave, const char* color) {
    return QString::fromUtf8(svg)
        .replace(clave, QLatin1String(color), Qt::CaseInsensitive)
        .toUtf8();
}

QRgb FueraDeClave(QRgb c, QRgb clave) {
    if (c != clave) return c;
    const int azul = qBlue(c);
    return qRgb(qRed(c), qGreen(c), azul > 0 ? azul - 1 : 1);
}

// `negro` and `blanco` are the same picture with the key paint in black and in white.
QImage Endurecer(const QImage& negro, const QImage& blanco, QRgb clave) {
    QImage out(negro.size(), QImage::Format_RGB32);
    for (int y = 0; y < negro.height(); ++y) {
        const auto* n = reinterpret_cast<const QRgb*>(negro.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(blanco.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < negro.width(); ++x) {
            // Premultiplied: the key paint adds its coverage times 255 to the white copy only.
            const int clavePintada = std::max(
                {qRed(b[x]) - qRed(n[x]), qGreen(b[x]) - qGreen(n[x]), qBlue(b[x]) - qBlue(n[x])});
            const int arte = qAlpha(n[x]) - clavePintada;
            if (arte < 128) {
                dst[x] = clave;
                continue;
            }
            const auto canal = [&](int v) { return std::min(255, v * 255 / arte); };
            dst[x] = FueraDeClave(qRgb(canal(qRed(n[x])), canal(qGreen(n[x])), canal(qBlue(n[x]))),
                                  clave);
        }
    }
    return out;
}

QImage Renderizar(const QByteArray& negro, const QByteArray& blanco, QSize pixeles, QRgb clave) {
    return Endurecer(RenderizarSvg(negro, pixeles), RenderizarSvg(blanco, pixeles), clave);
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
    clave |= 0xFF000000u;
    const QString hex = QColor(clave).name();  // "#rrggbb"
    const QByteArray negro = PintarClaveDe(svg, hex, "#000000");
    const QByteArray blanco = PintarClaveDe(svg, hex, "#ffffff");

    Piel piel;
    piel.logica = Renderizar(negro, blanco, tamano, clave);
    if (dpr == 1.0) {
        piel.pantalla = piel.logica;
    } else {
        const QSize pixeles(int(std::ceil(tamano.width() * dpr)),
                            int(std::ceil(tamano.height() * dpr)));
        piel.pantalla = Renderizar(negro, blanco, pixeles, clave);
        RellenarDentroDelContorno(piel.pantalla, piel.logica, clave, dpr);
    }
    piel.pantalla.setDevicePixelRatio(dpr);
    return piel;
}

}  // namespace tarvel
