#pragma once
// Settings of their own for a test program or a scene tool, in a folder that goes with it:
// nothing a test clicks reaches the user's remembered choices, and nothing remembered there
// changes what a test or a picture sees. The project index goes to a cache folder there too.
// Create it after the QApplication and before any window.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "shell/ajustes.h"

namespace tarvel::prueba {

class AjustesAparte {
public:
    AjustesAparte() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta_.path());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(carpeta_.filePath(QStringLiteral("cache"))));
    }
    // What a new installation starts from.
    static void Olvidar() { AbrirAjustes()->clear(); }

private:
    QTemporaryDir carpeta_;
};

}  // namespace tarvel::prueba
