// tarvel: the program a user starts. It opens the main window; everything else happens in
// the windows' handlers until the user leaves.

#include <QApplication>

#include "cleanup/limpieza.h"
#include "mainwin/form1.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    tarvel::VestirAplicacion(app);

    tarvel::InstalarLimpieza(std::make_unique<tarvel::LimpiezaVentanas>(tarvel::Ventanas()));
    tarvel::InstalarVistaPrevia(std::make_unique<tarvel::VistaPreviaVentanas>(tarvel::Ventanas()));
    tarvel::Ventanas().Ventana<tarvel::Form1>().show();
    return QApplication::exec();
}
