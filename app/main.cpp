// tarvel: the program a user starts. It opens the main window; everything else happens in
// the windows' handlers until the user leaves.

#include <QApplication>
#include <QFont>

#include "mainwin/form1.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    app.setStyleSheet(tarvel::EstiloTarvel());

    tarvel::Ventanas().Ventana<tarvel::Form1>().show();
    return QApplication::exec();
}
