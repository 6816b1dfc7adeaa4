/*
 * Measures each visible control's text the way that control lays it out and compares it with the
 * room it has, giving one description line per control that overflows. Each kind of control has
 * its own measuring function, chosen by its class, and all of them report through the same line
 * format.
 */
#include "shell/textos_recortados.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <optional>

#include "shell/controles.h"

namespace tarvel {
namespace {

// Unnamed controls are reported by their class name.
QString Nombre(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName();
    return QString::fromLatin1(w.metaObject()->className());
}

QString Linea(const QWidget& w, const QString& texto, QSize necesita, QSize tiene) {
    return QStringLiteral("%1 \"%2\": %3x%4 en %5x%6")
        .arg(Nombre(w), texto)
        .arg(necesita.width())
        .arg(necesita.height())
        .arg(tiene.width())
        .arg(tiene.height());
}

// The room a text needs in a label, laid out as the label lays it out; rows count by the
// font's height, the last without the leading below it.
std::optional<QString> Etiqueta(const QLabel& l) {
    // Nothing to measure for an empty caption or one showing a picture; rich text is skipped too.
    if (l.text().isEmpty() || !l.pixmap().isNull()) return std::nullopt;
    if (l.textFormat() == Qt::RichText ||
        (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()))) {
        return std::nullopt;
    }
    if (const auto* e = qobject_cast<const EtiquetaClic*>(&l); e && e->Elision() != Qt::ElideNone) {
        return std::nullopt;
    }
    // The label's margin on every side, plus its indent on the left; a negative indent counts as
    // none.
    const QRect zona = l.contentsRect().adjusted(l.margin() + std::max(0, l.indent()), l.margin(),
                                                 -l.margin(), -l.margin());
    const QFontMetrics fm = l.fontMetrics();
    const int banderas = int(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0);
    // Laid out in the real width but an almost unlimited height, so the box shows every row the
    // text wraps to.
    const QRect caja = fm.boundingRect(QRect(0, 0, zona.width(), 100000), banderas, l.text());
    // With line spacing 15, height 14 and leading 1, a 29-pixel box gives (29 + 1) / 15 = 2 rows,
    // needing 15 + 14 = 29 pixels.
    const int filas = std::max(1, (caja.height() + fm.leading()) / fm.lineSpacing());
    const QSize necesita(caja.width(), (filas - 1) * fm.lineSpacing() + fm.height());
    if (necesita.width() <= zona.width() && necesita.height() <= zona.height()) return std::nullopt;
    return Linea(l, l.text(), necesita, zona.size());
}

std::optional<QString> Boton(const QAbstractButton& b) {
    if (b.text().isEmpty()) return std::nullopt;
    // The style's size hint stands for the room the button's contents need.
    const QSize necesita = b.sizeHint();
    if (necesita.width() <= b.width() && necesita.height() <= b.height()) return std::nullopt;
    return Linea(b, b.text(), necesita, b.size());
}

std::optional<QString> Renglon(const QLineEdit& t) {
    if (t.text().isEmpty()) return std::nullopt;
    // What QLineEdit keeps around its text: the frame and a 2-pixel margin each side.
    QStyleOptionFrame opcion;
    opcion.initFrom(&t);
    opcion.lineWidth = t.hasFrame() ? t.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect zona = t.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opcion, &t)
                           .marginsRemoved(t.textMargins())
                           .adjusted(2, 0, -2, 0);
    // The shown text is measured, so a masked entry counts by its mask characters.
    const int ancho = t.fontMetrics().horizontalAdvance(t.displayText());
    if (ancho <= zona.width()) return std::nullopt;
    return Linea(t, t.text(), {ancho, t.fontMetrics().height()}, zona.size());
}

std::optional<QString> Caja(const QTextEdit& t) {
    // Only boxes with the vertical scroll bar forced off are checked; the others can scroll to
    // their lines.
    if (t.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return std::nullopt;
    const QSize tiene = t.viewport()->size();
    const int alto = int(std::ceil(t.document()->size().height()));
    if (alto <= tiene.height() || t.toPlainText().isEmpty()) return std::nullopt;
    return Linea(t, t.toPlainText(), {tiene.width(), alto}, tiene);
}

}  // namespace

QStringList TextosRecortados(const QWidget& ventana) {
    QStringList recortados;
    // findChildren walks the whole tree, and visibility is judged relative to the window, so a
    // window that is not shown can still be checked.
    for (const QWidget* w : ventana.findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(&ventana)) continue;
        // Polishing first applies the style's fonts and metrics, so the measurements match what is
        // drawn.
        w->ensurePolished();
        std::optional<QString> linea;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            linea = Etiqueta(*l);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            linea = Boton(*b);
        } else if (const auto* r = qobject_cast<const QLineEdit*>(w)) {
            linea = Renglon(*r);
        } else if (const auto* c = qobject_cast<const QTextEdit*>(w)) {
            linea = Caja(*c);
        }
        if (linea) recortados << *linea;
    }
    return recortados;
}

}  // namespace tarvel
