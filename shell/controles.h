#pragma once
// Small controls of the main window: a label that reports clicks (the info labels, the links,
// the help text, the info picture) and the status box, whose height follows its lines.

#include <QLabel>
#include <QTextEdit>

namespace tarvel {

class EtiquetaClic : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // A text wider than the label is drawn shortened this way; text() stays whole.
    void SetElision(Qt::TextElideMode modo) {
        elision_ = modo;
        update();
    }
    Qt::TextElideMode Elision() const { return elision_; }
    // The width the whole text needs.
    int AnchoNatural() const;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::TextElideMode elision_ = Qt::ElideNone;
};

// A read-only, centred, multi-line text box. Each shown line has a fixed height (16 pixels
// unless told otherwise), lines wrap at the box's width (inside a word when a path has no
// room), and a click on it is reported.
class CajaTexto : public QTextEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget* parent = nullptr);

    int AltoLinea() const { return altoLinea_; }
    void SetAltoLinea(int pixeles);

    void PonerTexto(const QString& texto);
    // The number of lines in which the box shows its text at its present width; an empty
    // text counts as one line.
    int LineasMostradas() const;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int altoLinea_ = 16;
};

}  // namespace tarvel
