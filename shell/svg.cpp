/*
 * Loads SVG bytes and draws them with QSvgRenderer; each call parses the bytes anew, and failures
 * give empty or transparent results rather than errors.
 */
#include "shell/svg.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace tarvel {

QByteArray LeerSvg(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QSize TamanoSvg(const QByteArray& svg) {
    QSvgRenderer r(svg);
    return r.isValid() ? r.defaultSize() : QSize();
}

QImage RenderizarSvg(const QByteArray& svg, QSize pixeles) {
    QImage img(pixeles, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer r(svg);
    // An invalid picture still gives a transparent image of the asked size.
    if (!r.isValid() || pixeles.isEmpty()) return img;
    QPainter p(&img);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(pixeles)));
    return img;
}

QPixmap PixmapSvg(const QByteArray& svg, QSize tamano, qreal dpr) {
    // Rounded up: 15x10 logical pixels at dpr 1.5 give 23x15 device pixels.
    const QSize pixeles(int(std::ceil(tamano.width() * dpr)),
                        int(std::ceil(tamano.height() * dpr)));
    QPixmap pm = QPixmap::fromImage(RenderizarSvg(svg, pixeles));
    pm.setDevicePixelRatio(dpr);
    return pm;
}

}  // namespace tarvel
