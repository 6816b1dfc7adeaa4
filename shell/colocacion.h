#pragma once
// Where a window opens: beside the window it belongs to, on that window's screen, never off
// it, and over none of the program's other windows while there is room elsewhere.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

namespace tarvel {

// The top-left corner for a window of `tamano` on `pantalla` (the screen's available area).
// The first of `preferidas` that lies wholly on the screen and over none of `controles` and
// `ocupadas` wins; failing all of them, the free place nearest the first; with no free place
// at all, the place that covers least of `controles`, then of `ocupadas`, nearest the first.
// `preferidas` must not be empty.
QPoint Colocar(const QSize& tamano, const std::vector<QPoint>& preferidas, const QRect& pantalla,
               const std::vector<QRect>& ocupadas, const std::vector<QRect>& controles = {});

// The screen outlines of the shown controls of `ventana`.
std::vector<QRect> ControlesDe(const QWidget& ventana);

// The places beside `ancla` in the order they are tried: right, left, below, above, each
// lined up with its top or left edge.
std::vector<QPoint> Alrededor(const QRect& ancla, const QSize& tamano);

// The outlines of the program's shown windows, but for those in `salvo`.
std::vector<QRect> VentanasMostradas(const std::vector<const QWidget*>& salvo);

// Moves `ventana` beside `ancla`, on its screen, clear of the other shown windows and above
// all of the controls of `ancla`: first to `primero` (where the program docks it), then to the
// right or left of `ancla`, else below or above it. `ocupadas` are taken besides the shown
// windows (a window about to be moved to its dock).
void ColocarJunto(QWidget& ventana, const QWidget& ancla, const std::vector<QPoint>& primero = {},
                  std::vector<QRect> ocupadas = {});

// A window docked to another follows it by its offset from it, exactly: FijarAcople takes the
// offset as it stands now (once placed, or after the person moved it); SeguirAcople puts the
// window back at that offset from where `ancla` stands now, kept on the screen without the
// offset changing, so a window pushed in at the screen's edge goes back out with its anchor.
// Without an offset taken, SeguirAcople does nothing and says so.
void FijarAcople(QWidget& ventana, const QWidget& ancla);
bool SeguirAcople(QWidget& ventana, const QWidget& ancla);

// When `ventana` is shown it is placed beside the window `ancla` gives then (nothing happens
// while that is nullptr); once the person has moved it, it keeps wherever they left it.
void ColocarAlAbrir(QWidget& ventana, std::function<const QWidget*()> ancla);

}  // namespace tarvel
