#pragma once
// A window's skin: its SVG background rendered with a hard outline in the key colour.
//
// The SVG paints its see-through areas with a backdrop element whose id is "clave". That
// element is left out when rendering, and every pixel the art covers less than half becomes
// exactly the key colour while every other pixel takes the art's own colour at full opacity.
// So the outline is hard and no blended, nearly-key pixel is left along it; art that happens
// to be exactly the key colour is moved one unit off it so it never punches a hole.

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

namespace tarvel {

struct Piel {
    QImage logica;    // one pixel per logical pixel: the window's shape is read from it
    QImage pantalla;  // at the device pixel ratio, for painting
    QSize tamano() const { return logica.size(); }
};

// An empty skin (null images) when the file cannot be read.
Piel RenderizarPiel(const QString& rutaSvg, QRgb clave, qreal dpr);

}  // namespace tarvel
