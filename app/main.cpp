// tarvel: the program a user starts. It opens the main window, and the project named on the
// command line (a file manager's "Abrir con Tarvel") as its open dialog would; everything else
// happens in the windows' handlers until the user leaves.
//
//   tarvel [--idioma es|en|de] [PROYECTO.vip]
//   tarvel --version | --help

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "cleanup/limpieza.h"
#include "engine/traduccion.h"
#include "mainwin/form1.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/ajustes.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"
#include "tarvel_version.h"

namespace {

constexpr const char* kUso =
    "uso: tarvel [--idioma es|en|de] [PROYECTO.vip]\n"
    "     tarvel --version | --help\n"
    "\n"
    "Abre la ventana principal de Tarvel y, si se nombra, analiza el proyecto PROYECTO.vip\n"
    "como si se hubiera elegido con el botón Abrir. Las letras de unidad de los proyectos\n"
    "se resuelven con el prefijo de Wine ($WINEPREFIX, o ~/.wine).\n"
    "\n"
    "El idioma es el elegido en el programa o, si no se ha elegido, el del sistema\n"
    "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); --idioma lo cambia solo para esta vez.\n"
    "\n"
    "Salida: 0 al salir del programa, 2 argumentos no válidos.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so that they work on any terminal.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tarvel %s\n", TARVEL_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUso, stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setApplicationVersion(QStringLiteral(TARVEL_VERSION));
    // The menu entry and the installed icon, so that the window system shows the program's
    // icon and name (from a build folder there is no icon to find, which is harmless).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvel.Tarvel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.tarvel.Tarvel")));

    // Qt has taken its own options (-platform, -style...) out; what is left is ours.
    QStringList proyectos;
    std::optional<tarvel::Idioma> idioma;
    bool soloArchivos = false;
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (!soloArchivos && a == QLatin1String("--")) {
            soloArchivos = true;
        } else if (!soloArchivos && a == QLatin1String("--idioma")) {
            const QString codigo = i + 1 < argumentos.size() ? argumentos[++i] : QString();
            idioma =
                codigo.size() == 2 ? tarvel::IdiomaDeCodigo(codigo.toStdString()) : std::nullopt;
            if (!idioma) {
                std::fprintf(stderr, "tarvel: idioma no válido: %s\n%s", qPrintable(codigo), kUso);
                return 2;
            }
        } else if (!soloArchivos && a.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr, "tarvel: argumento no válido: %s\n%s", qPrintable(a), kUso);
            return 2;
        } else {
            proyectos << a;
        }
    }
    if (proyectos.size() > 1) {
        std::fprintf(stderr, "tarvel: un solo proyecto\n%s", kUso);
        return 2;
    }

    tarvel::ElegirIdioma(
        idioma ? *idioma
               : tarvel::IdiomaRecordado().value_or(tarvel::IdiomaDelEntorno(
                     [](const char* variable) -> const char* { return std::getenv(variable); })));
    tarvel::VestirAplicacion(app);
    tarvel::InstalarLimpieza(std::make_unique<tarvel::LimpiezaVentanas>(tarvel::Ventanas()));
    tarvel::InstalarVistaPrevia(std::make_unique<tarvel::VistaPreviaVentanas>(tarvel::Ventanas()));
    tarvel::Form1& form = tarvel::Ventanas().Ventana<tarvel::Form1>();
    form.show();
    if (!proyectos.isEmpty()) {
        // Once the window is on screen, so that the person sees the analysis run.
        QTimer::singleShot(
            0, &form, [&form, proyecto = proyectos.front()] { form.AbrirProyectoDe(proyecto); });
    }
    const int salida = QApplication::exec();
    // The player and its engine end while the application is still there.
    tarvel::InstalarVistaPrevia(nullptr);
    return salida;
}
