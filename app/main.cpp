// tarvel: the program a user starts. It opens the main window; everything else happens in
// the windows' handlers until the user leaves.

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "cleanup/limpieza.h"
#include "mainwin/form1.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    app.setStyleSheet(tarvel::EstiloTarvel());
    // The program speaks Spanish: so do Qt's own dialogs, where its translations are installed.
    QTranslator qt;
    if (qt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qt);
    }

    tarvel::InstalarLimpieza(std::make_unique<tarvel::LimpiezaVentanas>(tarvel::Ventanas()));
    tarvel::InstalarVistaPrevia(std::make_unique<tarvel::VistaPreviaVentanas>(tarvel::Ventanas()));
    tarvel::Ventanas().Ventana<tarvel::Form1>().show();
    return QApplication::exec();
}
