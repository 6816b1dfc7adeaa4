/*
 * Tests RegionDesdeImagen, which builds a QRegion of the pixels that differ from a key colour, and
 * TraducirColor, which turns a numeric colour code into a QColor. Dibujo builds each test image
 * from rows of characters, so every case's shape can be read in the source. The region cases cover
 * an exact shape, colours one unit off the key, runs that reach the right edge, several runs in
 * one row and an all-key image. The colour cases cover byte order and palette lookups.
 */
#include "shell/region.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cstring>
#include <vector>

#include "shell/colores.h"

namespace tarvel {
namespace {

// kRojo is the key in every case, and kGris is the colour for any character not listed in Dibujo.
const QRgb kRojo = qRgb(255, 0, 0);
const QRgb kGris = qRgb(60, 60, 60);

// Rows of text: '.' is the key colour, '#' an opaque pixel, '1'..'3' a pixel one unit off
// the key colour in red, green or blue.
QImage Dibujo(const std::vector<const char*>& filas) {
    // The width comes from the first row, so all rows must have the same length. RGB32 pixels read
    // back fully opaque, which lets them compare equal to qRgb values.
    QImage img(int(std::strlen(filas[0])), int(filas.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = kGris;
            switch (filas[y][x]) {
                case '.':
                    c = kRojo;
                    break;
                case '1':
                    c = qRgb(254, 0, 0);
                    break;
                case '2':
                    c = qRgb(255, 1, 0);
                    break;
                case '3':
                    c = qRgb(255, 0, 1);
                    break;
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

// Copies the region's rectangles in iteration order, so a test can check the exact decomposition
// and not just coverage.
std::vector<QRect> Rectangulos(const QRegion& r) {
    return {r.begin(), r.end()};
}

TEST(RegionDesdeImagen, FrameOfKeyColourLeavesExactlyTheShape) {
    const QImage img = Dibujo({
        ".....",
        ".###.",
        "..#..",
        ".....",
    });
    const QRegion r = RegionDesdeImagen(img, kRojo);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Every pixel is checked both ways: it is in the region exactly when it is not the
            // key.
            EXPECT_EQ(r.contains(QPoint(x, y)), img.pixel(x, y) != kRojo) << x << "," << y;
        }
    }
}

TEST(RegionDesdeImagen, OneUnitOffTheKeyInAnyChannelStaysOpaque) {
    // In "1.2.3", columns 0, 2 and 4 each miss the key by one unit in one channel, so only an
    // exact match counts as see-through.
    const QRegion r = RegionDesdeImagen(Dibujo({"1.2.3"}), kRojo);
    EXPECT_TRUE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(1, 0)));
    EXPECT_TRUE(r.contains(QPoint(2, 0)));
    EXPECT_FALSE(r.contains(QPoint(3, 0)));
    EXPECT_TRUE(r.contains(QPoint(4, 0)));
}

TEST(RegionDesdeImagen, RunsEndingAtTheRightEdgeReachWidth) {
    const QRegion r = RegionDesdeImagen(Dibujo({"..###", "#####", "....."}), kRojo);
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 5, 2));
    // The first row's run starts at x=2 and is 3 wide, which ends it at 5, the image width.
    EXPECT_EQ(r, QRegion(2, 0, 3, 1) + QRegion(0, 1, 5, 1));
    EXPECT_FALSE(r.contains(QPoint(0, 2)));  // a row of key pixels adds nothing
}

TEST(RegionDesdeImagen, SeveralRunsInOneRow) {
    const QRegion r = RegionDesdeImagen(Dibujo({"#..##.#"}), kRojo);
    // The three runs come back as three one-pixel-high rectangles, in left-to-right order.
    EXPECT_EQ(Rectangulos(r),
              (std::vector<QRect>{QRect(0, 0, 1, 1), QRect(3, 0, 2, 1), QRect(6, 0, 1, 1)}));
}

TEST(RegionDesdeImagen, AllKeyGivesAnEmptyRegion) {
    EXPECT_TRUE(RegionDesdeImagen(Dibujo({"...", "..."}), kRojo).isEmpty());
}

TEST(TraducirColor, ReadsBlueGreenRedFromLowByteUp) {
    // The cases show the low byte is red, the next byte green and the third blue. For example,
    // 0x008080EE gives (0xEE, 0x80, 0x80).
    EXPECT_EQ(TraducirColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(TraducirColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(TraducirColor(0x008080EE), QColor(0xEE, 0x80, 0x80));
}

TEST(TraducirColor, SystemColourFollowsThePaletteAtTheTimeOfUse) {
    const QPalette antes = QGuiApplication::palette();
    QPalette p = antes;
    p.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    QGuiApplication::setPalette(p);
    // With the high bit set, the code resolves through the application palette's active Button
    // colour. The second lookup, after the palette changes, must see the new colour, so the result
    // is not cached.
    EXPECT_EQ(TraducirColor(0x8000000F), QColor(1, 2, 3));
    p.setColor(QPalette::Active, QPalette::Button, QColor(4, 5, 6));
    QGuiApplication::setPalette(p);
    EXPECT_EQ(TraducirColor(0x8000000F), QColor(4, 5, 6));
    // Restores the saved palette so later tests see the original colours.
    QGuiApplication::setPalette(antes);
}

}  // namespace
}  // namespace tarvel
