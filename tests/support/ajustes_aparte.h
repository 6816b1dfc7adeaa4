#pragma once
// Settings of their own for a test program or a scene tool, in a folder that goes with it:
// nothing a test clicks reaches the user's remembered choices, and nothing remembered there
// changes what a test or a picture sees. Create it after the QApplication and before any
// window.

#include <QSettings>
#include <QTemporaryDir>

#include "shell/ajustes.h"

namespace tarvel::prueba {

class AjustesAparte {
public:
    AjustesAparte() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta_.path());
    }
    // What a new installation starts from.
    static void Olvidar() { AbrirAjustes()->clear(); }

private:
    QTemporaryDir carpeta_;
};

}  // namespace tarvel::prueba
