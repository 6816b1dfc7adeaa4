#pragma once
// Scripted dialogs for the window tests: each file or folder dialog answers the next scripted
// path ("" is a cancel), each question the next scripted answer (no, once they run out), and
// everything asked is kept, with the window that asked it.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "shell/dialogos.h"

namespace tarvel::prueba {

class DialogosGuion : public Dialogos {
public:
    QString abrirArchivo(QWidget* padre, const QString&, const QString& filtro,
                         const QString& carpeta = {}) override {
        padres.push_back(padre);
        filtros.push_back(filtro);
        carpetas.push_back(carpeta);
        if (mientrasAbierto) mientrasAbierto();
        if (respuestas.empty()) return {};
        QString r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    QStringList abrirArchivos(QWidget* p, const QString& t, const QString& f,
                              const QString& c = {}) override {
        const QString r = abrirArchivo(p, t, f, c);
        return r.isEmpty() ? QStringList{} : QStringList{r};
    }
    QString guardarArchivo(QWidget* p, const QString& t, const QString& f,
                           const QString& c = {}) override {
        return abrirArchivo(p, t, f, c);
    }
    QString elegirCarpeta(QWidget* p, const QString& t, const QString& c = {}) override {
        return abrirArchivo(p, t, {}, c);
    }
    bool preguntar(QWidget* padre, const QString&, const QString& texto) override {
        padres.push_back(padre);
        preguntas << texto;
        if (si.empty()) return false;
        const bool r = si.front();
        si.pop_front();
        return r;
    }
    void error(QWidget* padre, const QString&, const QString& texto) override {
        padres.push_back(padre);
        errores << texto;
    }

    std::deque<QString> respuestas;
    std::deque<bool> si;
    // Runs while a file dialog is open, as the events a real one's own loop delivers.
    std::function<void()> mientrasAbierto;
    QStringList filtros, carpetas, preguntas, errores;
    std::vector<QWidget*> padres;
};

}  // namespace tarvel::prueba
