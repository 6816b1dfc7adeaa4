#pragma once
// What the scene tools and the window benchmark share: dialogs that answer one path
// (nothing else is ever chosen or confirmed), a wait that keeps the windows live, and a
// picture of the screen with the texts it shows cut short.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "engine/traduccion.h"
#include "shell/dialogos.h"
#include "shell/textos_recortados.h"
#include "tests/support/ajustes_aparte.h"

namespace tarvel::prueba {

class DialogoFijo : public Dialogos {
public:
    explicit DialogoFijo(QString r = {}) : ruta(std::move(r)) {}
    QString abrirArchivo(QWidget*, const QString&, const QString&, const QString&) override {
        return ruta;
    }
    QStringList abrirArchivos(QWidget*, const QString&, const QString&, const QString&) override {
        return {ruta};
    }
    QString guardarArchivo(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString elegirCarpeta(QWidget*, const QString&, const QString&) override { return {}; }
    bool preguntar(QWidget*, const QString&, const QString&) override { return false; }
    void error(QWidget*, const QString&, const QString&) override {}

    QString ruta;
};

// The language a scene is shown in: TARVEL_IDIOMA (es, en, de), Spanish when unset. Chosen
// before any window is made, as the program does.
inline void ElegirIdiomaDeEscena() {
    const char* codigo = std::getenv("TARVEL_IDIOMA");
    ElegirIdioma(IdiomaDeCodigo(codigo ? codigo : "es").value_or(Idioma::kEspanol));
}

// Lets the event loop run for `ms` milliseconds, so timers tick and windows paint.
inline void Esperar(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Writes to standard error, one "Texto recortado" line each, every shown text of a shown
// window that does not fit its box; the desktop suite fails on any.
inline void InformarRecortes() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const QString ventana = w->windowTitle().isEmpty()
                                    ? QString::fromLatin1(w->metaObject()->className())
                                    : w->windowTitle();
        for (const QString& linea : TextosRecortados(*w)) {
            std::fprintf(stderr, "Texto recortado en %s: %s\n", qPrintable(ventana),
                         qPrintable(linea));
        }
    }
}

// Saves a picture of the whole screen once the windows have had `esperaMs` to settle, and
// reports the texts cut at the edge of their boxes in what it shows.
inline bool Foto(const QString& salida, int esperaMs = 400) {
    Esperar(esperaMs);
    InformarRecortes();
    return QGuiApplication::primaryScreen()->grabWindow(0).save(salida);
}

}  // namespace tarvel::prueba
