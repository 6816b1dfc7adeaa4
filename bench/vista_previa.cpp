// The preview as a user meets it: a click on an entry of list 4 until the engine plays it, and
// the spectrum window's display while a file plays.
//
//   bench_vista_previa [clics]
//
// Start: the main window with the preview windows, list 4 holding a WAV and an MP3; each
// click alternates between them, and the time runs from the mouse press until the engine
// reports its playing state (goal: under 150 ms). Display: the repaints a second of the
// spectrum display while a clip plays, and the process's CPU time with the display shown
// against the same playback with it hidden (goal: at least 20 repaints a second, under 10 %
// of one core). Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; the
// engine plays into its silent, clock-paced output.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "mainwin/form1.h"
#include "preview/audio/motor_gstreamer.h"
#include "preview/reproductor.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/registro_ventanas.h"
#include "tests/preview/audio/clips.h"
#include "tests/support/ajustes_aparte.h"

namespace {

using namespace tarvel;
namespace fs = std::filesystem;

double segundosCpu() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(uso.ru_utime) + s(uso.ru_stime);
}

// Milliseconds from the press on row `fila` of list 4 to the playing state; -1 if it never came.
double Clic(Form1& form, Reproductor& motor, int fila) {
    QListView* lista = form.ListBorrar;
    const QPoint en = lista->visualRect(lista->model()->index(fila, 0)).center();
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, en);
    while (motor.playState() != kReproduciendo) {
        if (t.elapsed() > 5000) return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

struct Cuota {
    double cpu;          // % of one core
    double repintadosS;  // display repaints a second
};

Cuota Medir(SA& sa, int ms) {
    const int repintados0 = sa.Repintados();
    const double cpu0 = segundosCpu();
    QElapsedTimer t;
    t.start();
    // The event loop waits for its events as the program's does: no polling of our own.
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
    const double s = double(t.elapsed()) / 1000;
    return {100 * (segundosCpu() - cpu0) / s, (sa.Repintados() - repintados0) / s};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;  // never the user's remembered choices
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int clics = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;

    const fs::path carpeta = fs::temp_directory_path() / "tarvel-bench-vista";
    fs::create_directories(carpeta / "Audio");
    prueba::escribirArchivo(carpeta / "Audio" / "Toma.wav", prueba::wavPcm(16, 20.0));
    prueba::escribirArchivo(carpeta / "Audio" / "Largo.wav", prueba::wavPcm(16, 20.0));
    const bool hayMp3 =
        prueba::codificar("lamemp3enc bitrate=192 cbr=true", carpeta / "Audio" / "Toma.mp3", 5.0);

    MapaUnidades mapa;
    mapa.asignar('D', carpeta);
    RegistroVentanas registro;
    InstalarVistaPrevia(std::make_unique<VistaPreviaVentanas>(registro));
    registro.Registrar<SA>(
        [&] { return new SA(registro, crearMotorGStreamer(SalidaAudio::silenciosa)); });
    registro.Registrar<Form1>([&] { return new Form1(registro, mapa); });
    QElapsedTimer carga;
    carga.start();
    Form1& form = registro.Ventana<Form1>();
    std::printf("Form1 con Player y SA cargados: %.1f ms\n", double(carga.nsecsElapsed()) / 1e6);
    form.move(20, 360);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    Estado& e = form.estado();
    e.ListBorrar = {"D:\\Audio\\Toma.wav", hayMp3 ? "D:\\Audio\\Toma.mp3" : "D:\\Audio\\Largo.wav"};
    e.visible.ListBorrar = true;
    form.Reflejar();
    Reproductor& motor = registro.Ventana<SA>().WindowsMediaPlayer();

    for (const bool automatico : {false, true}) {
        form.CheckPlayer->setChecked(automatico);
        std::vector<double> tiempos;
        int nunca = 0;
        const double primera = Clic(form, motor, 0);
        for (int i = 0; i < clics; ++i) {
            const double t = Clic(form, motor, (i + 1) % 2);
            t < 0 ? ++nunca : (tiempos.push_back(t), 0);
            QTest::qWait(30);  // a person does not click faster
        }
        std::sort(tiempos.begin(), tiempos.end());
        auto p = [&](double q) {
            return tiempos.empty() ? -1.0 : tiempos[std::size_t(q * double(tiempos.size() - 1))];
        };
        const auto lentos =
            std::count_if(tiempos.begin(), tiempos.end(), [](double t) { return t > 150; });
        std::printf(
            "clic en la lista 4 hasta sonar (%s, WAV y %s alternos): primera %.1f ms | %d "
            "clics: mediana %.1f  p95 %.1f  máx %.1f ms | sobre 150 ms: %ld | nunca: %d\n",
            automatico ? "Player automático" : "Player oculto", hayMp3 ? "MP3" : "WAV", primera,
            clics, p(0.5), p(0.95), p(1.0), long(lentos), nunca);
    }
    form.CheckPlayer->setChecked(false);

    // The display while a clip plays: shown, then hidden, for the same time each.
    SA& sa = registro.Ventana<SA>();
    Clic(form, motor, 0);
    sa.show();
    if (!QTest::qWaitForWindowExposed(&sa)) return 1;
    QTest::qWait(300);
    const Cuota visible = Medir(sa, 6000);
    sa.hide();
    const Cuota oculta = Medir(sa, 6000);
    std::printf(
        "espectro en pantalla: %.1f repintados/s | CPU del proceso %.2f %% de un núcleo con la "
        "ventana a la vista, %.2f %% con ella oculta: la pantalla cuesta %.2f %%\n",
        visible.repintadosS, visible.cpu, oculta.cpu, visible.cpu - oculta.cpu);

    registro.DescargarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstalarVistaPrevia(nullptr);
    fs::remove_all(carpeta);
    return 0;
}
