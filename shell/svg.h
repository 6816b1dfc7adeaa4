#pragma once
// Reading and rendering the program's SVG pictures (skins, faces, slider parts).

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tarvel {

// The file's text, or an empty array when it cannot be read.
QByteArray LeerSvg(const QString& ruta);

// The picture's own size in logical pixels (its width and height attributes).
QSize TamanoSvg(const QByteArray& svg);

// Rendered over transparency into `pixeles` device pixels, stretched to fill them.
QImage RenderizarSvg(const QByteArray& svg, QSize pixeles);

// A picture for a control: `tamano` logical pixels drawn at the device pixel ratio `dpr`.
QPixmap PixmapSvg(const QByteArray& svg, QSize tamano, qreal dpr);

}  // namespace tarvel
