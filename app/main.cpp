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
#include <cstring>
#include <optional>
#include <string>

#include "cleanup/limpieza.h"
#include "engine/texto.h"
#include "engine/traduccion.h"
#include "mainwin/form1.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/ajustes.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"
#include "tarvel_version.h"

namespace {

using tarvel::Idioma;

// The usage in the chosen language, in UTF-8.
std::string uso() {
    return tarvel::cp1252AUtf8(tarvel::Traducir(
        "ProgramaTarvel",
        "uso: tarvel [--idioma es|en|de] [PROYECTO.vip]\n"
        "     tarvel --version | --help\n"
        "\n"
        "Abre la ventana principal de Tarvel y, si se nombra, analiza el proyecto PROYECTO.vip\n"
        "como si se hubiera elegido con el bot\xF3n Abrir. Las letras de unidad de los proyectos\n"
        "se resuelven con el prefijo de Wine ($WINEPREFIX, o ~/.wine).\n"
        "\n"
        "El idioma es el elegido en el programa o, si no se ha elegido, el del sistema\n"
        "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); --idioma lo cambia solo para esta vez.\n"
        "\n"
        "Salida: 0 al salir del programa, 2 argumentos no v\xE1lidos.\n"));
}

// "tarvel: " and a translated message with `valor` (UTF-8) in place of %1, then the usage.
void rechazar(const std::string& plantilla, const QString& valor = {}) {
    const std::string texto =
        tarvel::Rellenar(tarvel::cp1252AUtf8(plantilla), {valor.toUtf8().toStdString()});
    std::fprintf(stderr, "tarvel: %s\n%s", texto.c_str(), uso().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so that they work on any terminal; the
    // settings cannot be read yet, so the usage is in the language of an --idioma before it,
    // else in the system's.
    std::optional<Idioma> idiomaAyuda;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--idioma") == 0 && i + 1 < argc) {
            if (const auto idioma = tarvel::IdiomaDeOpcion(argv[++i])) idiomaAyuda = idioma;
            continue;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tarvel %s\n", TARVEL_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            tarvel::ElegirIdioma(idiomaAyuda.value_or(tarvel::IdiomaDelSistema()));
            std::fputs(uso().c_str(), stdout);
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

    // Qt has taken its own options (-platform, -style...) out; what is left is ours. The
    // language is chosen before they are read, so that a complaint about them is in it: an
    // --idioma the program speaks, else the one chosen in the program, else the system's.
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    std::optional<Idioma> idioma;
    for (qsizetype i = 0; i + 1 < argumentos.size() && argumentos[i] != QLatin1String("--"); ++i) {
        if (argumentos[i] != QLatin1String("--idioma")) continue;
        if (const auto pedido = tarvel::IdiomaDeOpcion(argumentos[++i].toStdString()))
            idioma = pedido;
    }
    tarvel::ElegirIdioma(idioma ? *idioma
                                : tarvel::IdiomaRecordado().value_or(tarvel::IdiomaDelSistema()));

    QStringList proyectos;
    bool soloArchivos = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (!soloArchivos && a == QLatin1String("--")) {
            soloArchivos = true;
        } else if (!soloArchivos && a == QLatin1String("--idioma")) {
            const QString codigo = i + 1 < argumentos.size() ? argumentos[++i] : QString();
            if (!tarvel::IdiomaDeOpcion(codigo.toStdString())) {
                rechazar(tarvel::Traducir("ProgramaTarvel", "idioma no v\xE1lido: %1"), codigo);
                return 2;
            }
        } else if (!soloArchivos && a.startsWith(QLatin1Char('-'))) {
            rechazar(tarvel::Traducir("ProgramaTarvel", "argumento no v\xE1lido: %1"), a);
            return 2;
        } else {
            proyectos << a;
        }
    }
    if (proyectos.size() > 1) {
        rechazar(tarvel::Traducir("ProgramaTarvel", "un solo proyecto"));
        return 2;
    }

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
