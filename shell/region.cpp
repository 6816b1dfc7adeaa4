/*
 * Scans each row, adding every run of pixels that differ from the key as a one-pixel-high
 * rectangle.
 */
#include "shell/region.h"

namespace tarvel {

QRegion RegionDesdeImagen(const QImage& imagen, QRgb clave) {
    const QImage img = imagen.convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    const int h = img.height();
    // Pixels read from an RGB32 image come back with alpha 0xFF, so a key given without alpha
    // still matches after this.
    const QRgb llave = clave | 0xFF000000u;
    QRegion region;
    for (int y = 0; y < h; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int x = 0;
        while (x < w) {
            while (x < w && fila[x] == llave) ++x;
            const int inicio = x;
            while (x < w && fila[x] != llave) ++x;
            if (x > inicio) region += QRect(inicio, y, x - inicio, 1);
        }
    }
    return region;
}

}  // namespace tarvel
