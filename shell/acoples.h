#pragma once
// Where windows stand relative to one another. The program gives these offsets in twips
// (1440 per inch, 15 per pixel at 96 dots per inch); windows are placed in pixels.

#include <QPoint>
#include <cmath>

namespace tarvel {

constexpr int kTwipsPorPixel = 15;

inline int PixelesDeTwips(int twips) {
    return int(std::lround(double(twips) / kTwipsPorPixel));
}
inline QPoint PixelesDeTwips(int x, int y) {
    return {PixelesDeTwips(x), PixelesDeTwips(y)};
}

// From the main window's top-left corner.
inline const QPoint kPlayerInicial = PixelesDeTwips(1700, 1800);  // PosX, PosY once loaded
inline const QPoint kAcercaDesdeForm1 = PixelesDeTwips(5000, 5000);
inline const QPoint kPerdidosDesdeForm1 = PixelesDeTwips(1950, 1900);
// From the Player window's top-left corner.
inline const QPoint kPlayListDesdePlayer = PixelesDeTwips(-825, 1440);
inline const QPoint kInfoFileDesdePlayer = PixelesDeTwips(3260, 2025);
inline const QPoint kInfoFileTrasBotonPlayer = PixelesDeTwips(3280, 2100);
inline const QPoint kSADesdePlayer = PixelesDeTwips(10, -5100);
// The main window stands this far from the screen's left edge when it loads.
inline const int kForm1Izquierda = PixelesDeTwips(50);

}  // namespace tarvel
