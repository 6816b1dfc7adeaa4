#pragma once
// A window's skin: its SVG background rendered with a hard outline in the key colour.
//
// Whatever the SVG paints in the key colour (written #rrggbb) is see-through, and so is
// whatever it leaves unpainted. The SVG is rendered twice with that paint swapped for black
// and for white, which tells for every pixel how much of it is see-through paint. A pixel
// more than half see-through becomes exactly the key colour; every other pixel takes the
// colour of its art alone, at full opacity. So the outline is hard and no blend of art and
// key colour is left along it. Art that only comes out equal to the key colour (a blend, a
// colour keyword) is moved one unit off it, so it never punches a hole.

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
