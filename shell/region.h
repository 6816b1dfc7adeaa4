#pragma once
// The outline of a skinned window: every pixel of its picture that is not exactly the key
// colour, as a union of one-pixel-high runs.

#include <QImage>
#include <QRegion>

namespace tarvel {

// `imagen` holds one pixel per logical pixel of the window. A pixel one unit away from the
// key colour in any channel is opaque: only exact matches are see-through.
QRegion RegionDesdeImagen(const QImage& imagen, QRgb clave);

}  // namespace tarvel
