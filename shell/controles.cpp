/*
 * Implements a label that shortens its text only when painting, and a read-only text box whose
 * every line has a fixed height. Both emit Click on a left-button release. The box applies the
 * fixed line height again after each new text and each new height, because setPlainText rebuilds
 * the blocks without it. LineasMostradas lays out a copy of the document to count the wrapped
 * lines.
 */
#include "shell/controles.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace tarvel {
namespace {

// Merges the fixed height into the blocks that exist now; blocks made later lack it, so this runs
// after every text change.
void AltoFijo(QTextDocument& doc, int alto) {
    QTextBlockFormat formato;
    formato.setLineHeight(alto, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(&doc);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(formato);
}

}  // namespace

int EtiquetaClic::AnchoNatural() const {
    const QMargins m = contentsMargins();
    // Example: text 100 px, contents margins 3 and 3, margin() 2: 100 + 6 + 4 + 2 = 112.
    return fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * margin() + 2;
}

void EtiquetaClic::paintEvent(QPaintEvent* e) {
    const QRect zona = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // QLabel paints as usual when no elision is set or the text fits inside the margin() inset.
    if (elision_ == Qt::ElideNone || fontMetrics().horizontalAdvance(text()) <= zona.width()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    style()->drawItemText(&p, zona, int(alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), elision_, zona.width()),
                          foregroundRole());
}

void EtiquetaClic::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Only a release inside the label counts, so pressing and then leaving the label cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

CajaTexto::CajaTexto(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(0);
    QTextOption opcion = document()->defaultTextOption();
    opcion.setAlignment(Qt::AlignHCenter);
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(opcion);
    viewport()->setCursor(Qt::ArrowCursor);
}

void CajaTexto::SetAltoLinea(int pixeles) {
    altoLinea_ = pixeles;
    AltoFijo(*document(), altoLinea_);
}

void CajaTexto::PonerTexto(const QString& texto) {
    setPlainText(texto);
    AltoFijo(*document(), altoLinea_);
}

int CajaTexto::LineasMostradas() const {
    // Laid out apart from the box, so the count is right also while the box is hidden and
    // has not been laid out yet.
    QTextDocument doc;
    doc.setDefaultFont(font());
    doc.setDocumentMargin(document()->documentMargin());
    doc.setDefaultTextOption(document()->defaultTextOption());
    doc.setPlainText(toPlainText());
    AltoFijo(doc, altoLinea_);
    // The text is wrapped at the widget's width less the frame on both sides.
    doc.setTextWidth(width() - 2 * frameWidth());
    // Asking for the size forces the layout, so each block's line count is filled in.
    doc.documentLayout()->documentSize();
    int lineas = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A block with no layout or no lines still counts as one, so empty paragraphs are counted.
        lineas += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    }
    return std::max(1, lineas);
}

void CajaTexto::mouseReleaseEvent(QMouseEvent* e) {
    QTextEdit::mouseReleaseEvent(e);
    // Unlike the label, any left release counts, even one outside the box.
    if (e->button() == Qt::LeftButton) emit Click();
}

}  // namespace tarvel
