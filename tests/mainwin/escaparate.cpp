// Plays one scene on the main window over a demonstration archive (tarvel-demo) and saves a
// picture of the whole screen. Run it under a real X server to see the window as a user does:
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" mainwin_escaparate ARCHIVO ESCENA salida.png
//
// Scenes: inicio, dialogo, abrir, analizando, ruta, aviso, noexiste (the play list's notice of
// a missing file with a long path), acerca, soltar, unidades ("Unidades del índice"), usados
// ("Usados por otros proyectos", after a mix saved into another folder kept a take), idioma
// (the languages offered by the bottom bar's link).

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "engine/flujos.h"
#include "mainwin/form1.h"
#include "shell/dialogos.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/control.h"
#include "tests/support/escena.h"
#include "tests/support/espera_ventana.h"

namespace {

using namespace tarvel;
using tarvel::prueba::Control;

using prueba::DialogoFijo;

using prueba::Esperar;
using prueba::Foto;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;  // never the user's remembered choices
    if (argc != 4) {
        std::fprintf(stderr, "uso: mainwin_escaparate ARCHIVO ESCENA salida.png\n");
        return 2;
    }
    tarvel::prueba::ElegirIdiomaDeEscena();
    VestirAplicacion(app);
    const QString archivo = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString escena = QString::fromLocal8Bit(argv[2]);
    const QString salida = QString::fromLocal8Bit(argv[3]);

    MapaUnidades mapa;
    mapa.asignar('D', QFile::encodeName(archivo).toStdString());
    const QString proyecto = escena == QStringLiteral("aviso")
                                 ? archivo + QStringLiteral("/Sesiones/Maqueta_MIDI.vip")
                                 : archivo + QStringLiteral("/Sesiones/Balada.vip");
    // The "dialogo" scene shows the program's real open dialog.
    if (escena != QStringLiteral("dialogo")) {
        InstalarDialogos(std::make_unique<DialogoFijo>(proyecto));
    }

    if (escena == QStringLiteral("usados")) {
        // A mix saved into a folder of its own that still uses a take of the sessions.
        QDir(archivo).mkpath(QStringLiteral("Mezclas"));
        const std::string vip = prueba::ProyectoCon({"D:\\Sesiones\\Audio\\Toma_descartada_2.wav"});
        std::ofstream(
            QFile::encodeName(archivo + QStringLiteral("/Mezclas/Mezcla.vip")).toStdString(),
            std::ios::binary)
            .write(vip.data(), std::streamsize(vip.size()));
    }

    RegistroVentanas& registro = Ventanas();
    registro.Registrar<Form1>([&] { return new Form1(registro, mapa); });
    Form1& form = registro.Ventana<Form1>();
    form.show();
    Esperar(300);

    if (escena == QStringLiteral("dialogo")) {
        bool hecha = false;
        QTimer::singleShot(800, [&] {
            hecha = Foto(salida);
            if (QWidget* d = QApplication::activeModalWidget()) d->close();
        });
        emit Control<Button>(form, "AbrirFichero")->Click();
        prueba::EsperarLibre(form);
        return hecha ? 0 : 1;
    }
    if (escena == QStringLiteral("analizando")) {
        // A picture in the middle of list 2, while the banner and the clock are up.
        form.IntervaloCeder(0);
        bool hecha = false;
        form.AlCeder([&] {
            if (hecha || form.EstadoEnCurso()->referenciasUsadas.size() < 8) return;
            hecha = true;
            form.Reflejar();
            Foto(salida);
        });
        Control<QCheckBox>(form, "CheckSubPath")->setChecked(true);
        emit Control<Button>(form, "AbrirFichero")->Click();
        prueba::EsperarLibre(form);
        return hecha ? 0 : 1;
    }
    if (escena == QStringLiteral("soltar")) {
        std::vector<std::string> items = {"D:\\Sesiones"};
        Contexto c = form.contexto();
        SoltarEnProyectos(c, items);
        form.Reflejar();
    } else if (escena != QStringLiteral("inicio") && escena != QStringLiteral("acerca") &&
               escena != QStringLiteral("unidades") && escena != QStringLiteral("idioma")) {
        Control<QCheckBox>(form, "CheckSubPath")->setChecked(true);
        emit Control<Button>(form, "AbrirFichero")->Click();
        prueba::EsperarLibre(form);
    }
    if (escena == QStringLiteral("ruta"))
        emit Control<EtiquetaClic>(form, "LabelCount(0)")->Click();
    if (escena == QStringLiteral("acerca")) emit Control<EtiquetaClic>(form, "About")->Click();
    if (escena == QStringLiteral("unidades")) {
        emit Control<EtiquetaClic>(form, "IndiceUnidades")->Click();
    }
    if (escena == QStringLiteral("usados"))
        emit Control<EtiquetaClic>(form, "UsadosOtros")->Click();
    if (escena == QStringLiteral("idioma"))
        emit Control<EtiquetaClic>(form, "IdiomaPrograma")->Click();
    if (escena == QStringLiteral("noexiste")) {
        form.Alerta(3,
                    QStringLiteral("El archivo: \nD:\\Sesiones\\Grabaciones de la gira de "
                                   "otoño\\Directo en la sala grande\\Audio\\Mezclas "
                                   "previas\\Toma_descartada_de_la_segunda_noche.wav\nNo existe"),
                    true);
    }
    return Foto(salida) ? 0 : 1;
}
