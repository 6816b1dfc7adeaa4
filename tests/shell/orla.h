#pragma once
// The check that a rendered skin has a hard outline: no opaque pixel along it is a blend of
// the art and the key colour.

#include <QImage>
#include <algorithm>

namespace tarvel {

// Tinted towards a coloured key, or light next to a white one. The skins' rims are neutral
// and dark, so an honest edge pixel is neither.
inline bool TenidoDeClave(QRgb c, QRgb clave) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if ((clave & 0xFFFFFF) == 0xFFFFFF) return std::min({r, g, b}) > 160;
    if (qRed(clave) == 255) return r - (g + b) / 2 > 24;
    if (qBlue(clave) == 255) return b - (r + g) / 2 > 24;
    return g - (r + b) / 2 > 24;
}

// Opaque pixels next to a see-through one that are blends with the key colour.
inline int PixelesDeOrla(const QImage& img, QRgb clave) {
    int orla = 0;
    for (int y = 1; y + 1 < img.height(); ++y) {
        for (int x = 1; x + 1 < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == clave) continue;
            const bool junto = img.pixel(x - 1, y) == clave || img.pixel(x + 1, y) == clave ||
                               img.pixel(x, y - 1) == clave || img.pixel(x, y + 1) == clave;
            if (junto && TenidoDeClave(c, clave)) ++orla;
        }
    }
    return orla;
}

// Screen pixels left in the key colour inside the window's outline (read from `logica`).
inline int HuecosDentro(const QImage& pantalla, const QImage& logica, QRgb clave) {
    const qreal dpr = pantalla.devicePixelRatio();
    int huecos = 0;
    for (int y = 0; y < pantalla.height(); ++y) {
        for (int x = 0; x < pantalla.width(); ++x) {
            if (logica.pixel(int(x / dpr), int(y / dpr)) != clave &&
                pantalla.pixel(x, y) == clave) {
                ++huecos;
            }
        }
    }
    return huecos;
}

}  // namespace tarvel
