#pragma once
// The roles the program's controls take (PonerRol) checked against the style sheet: a role
// with no rule leaves its control in the plain look, which no test of behaviour would see.

#include <QApplication>
#include <QSet>
#include <QString>
#include <QWidget>

#include "shell/vestuario.h"

namespace tarvel::prueba {

struct RolesVistos {
    QSet<QString> todos;
    QSet<QString> sinRegla;
};

// The roles of every control now alive, and those of them estilo.qss has no rule for.
inline RolesVistos Roles() {
    const QString estilo = EstiloTarvel();
    RolesVistos r;
    for (const QWidget* w : QApplication::allWidgets()) {
        const QString rol = w->property("rol").toString();
        if (rol.isEmpty()) continue;
        r.todos.insert(rol);
        if (!estilo.contains(QStringLiteral("[rol=\"%1\"]").arg(rol))) r.sinRegla.insert(rol);
    }
    return r;
}

}  // namespace tarvel::prueba
