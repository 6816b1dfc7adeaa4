#pragma once
// What the scene tools and the window benchmark share: dialogs that answer one path
// (nothing else is ever chosen or confirmed), and a wait that keeps the windows live.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "shell/dialogos.h"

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

// Lets the event loop run for `ms` milliseconds, so timers tick and windows paint.
inline void Esperar(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace tarvel::prueba
