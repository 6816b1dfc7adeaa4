#include "preview/piezas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include "mainwin/teclas.h"

namespace tarvel {

namespace {

QString EstiloPantalla(int pixeles) {
    return QStringLiteral(
               "QLabel { color: %1; background: transparent;"
               " font: bold %2px 'DejaVu Sans Mono'; }")
        .arg(kAmbarPreview)
        .arg(pixeles);
}

}  // namespace

QLabel* TextoPantalla(QWidget* padre, const QRect& zona, const QString& texto, int pixeles,
                      Qt::Alignment alineacion) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(zona);
    l->setAlignment(alineacion);
    l->setStyleSheet(EstiloPantalla(pixeles));
    return l;
}

void PonerTextoPantalla(QLabel& label, const QString& texto, int pixeles) {
    constexpr int kMenor = 7;  // smaller than this cannot be read on the display
    QFont letra(QStringLiteral("DejaVu Sans Mono"));
    letra.setBold(true);
    int tamano = pixeles;
    for (; tamano > kMenor; --tamano) {
        letra.setPixelSize(tamano);
        if (QFontMetrics(letra).horizontalAdvance(texto) <= label.contentsRect().width()) break;
    }
    label.setStyleSheet(EstiloPantalla(tamano));
    label.setText(texto);
}

QFrame* Medidor(QWidget* padre, int x, int ancho) {
    auto* m = new QFrame(padre);
    m->setGeometry(x, 0, ancho, 0);
    m->setStyleSheet(QStringLiteral(
        "QFrame { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b6ffb6,"
        " stop:0.15 #80ff80, stop:1 #3fae4f); border-radius: 2px; }"));
    return m;
}

void PonerMedidor(QFrame& medidor, int lineaBase, int alto) {
    medidor.setGeometry(medidor.x(), lineaBase - alto, medidor.width(), alto);
}

TeclasDeVentana::TeclasDeVentana(QWidget& ventana, std::function<void(int)> accion)
    : QObject(&ventana), ventana_(ventana), accion_(std::move(accion)) {
    qApp->installEventFilter(this);
}

bool TeclasDeVentana::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyRelease) {
        ultima_ = nullptr;
    } else if (evento->type() == QEvent::KeyPress && evento != ultima_) {
        auto* w = qobject_cast<QWidget*>(objeto);
        // A key the focused control leaves alone travels on to its parents as the same
        // event: it is handled once, at its first stop.
        if (w && w->window() == &ventana_) {
            ultima_ = evento;
            accion_(CodigoTecla(*static_cast<QKeyEvent*>(evento)));
        }
    }
    return false;
}

}  // namespace tarvel
