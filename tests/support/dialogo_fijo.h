#pragma once
// Dialogs for the scene tools and benchmarks: every open dialog answers one fixed path, and
// nothing else is ever chosen or confirmed.

#include <QString>
#include <QStringList>

#include "shell/dialogos.h"

namespace tarvel::prueba {

class DialogoFijo : public Dialogos {
public:
    explicit DialogoFijo(QString ruta) : ruta_(std::move(ruta)) {}
    QString abrirArchivo(QWidget*, const QString&, const QString&, const QString&) override {
        return ruta_;
    }
    QStringList abrirArchivos(QWidget*, const QString&, const QString&, const QString&) override {
        return {ruta_};
    }
    QString guardarArchivo(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString elegirCarpeta(QWidget*, const QString&, const QString&) override { return {}; }
    bool preguntar(QWidget*, const QString&, const QString&) override { return false; }
    void error(QWidget*, const QString&, const QString&) override {}

private:
    QString ruta_;
};

}  // namespace tarvel::prueba
