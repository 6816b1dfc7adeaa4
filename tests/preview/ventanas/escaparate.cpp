// Plays one scene of the preview windows over a demonstration archive (tarvel-demo) and saves
// a picture of the whole screen. Run it under a real X server to see the windows as a user
// does:
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" preview_escaparate ARCHIVO ESCENA salida.png
//
// Scenes: reproduciendo (list 4 loaded into the play list, one of its files playing, with the
// spectrum and the information), alto (the same at volume 80), pausa (then paused), lista4
// (then a click on list 4 itself), lista (the right-button load alone), elegida (with
// "Player automático" clear and the Player shown, a take of list 4 chosen, a wait, then Play:
// what the engine holds at each step is written to standard output, "paso: posicion=S
// estado=N tiempo=MM:SS titulo=...", for the desktop suite to read).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/flujos.h"
#include "mainwin/form1.h"
#include "preview/acceso.h"
#include "preview/reproductor.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/dialogos.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"
#include "tests/support/control.h"
#include "tests/support/escena.h"
#include "tests/support/espera_ventana.h"

namespace {

using namespace tarvel;
using enum tarvel::EstadoReproduccion;
using tarvel::prueba::Control;

using prueba::DialogoFijo;

using prueba::Esperar;
using prueba::Foto;

// Twenty seconds of something like a band: a bass line, a chord with its overtones and a
// hi-hat of noise, so the spectrum has something to show.
void EscribirMezcla(const std::string& ruta) {
    constexpr int kMuestreo = 44100;
    constexpr int kSegundos = 20;
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> ruido(-1, 1);
    std::string datos;
    datos.reserve(std::size_t(kMuestreo) * kSegundos * 4);
    const double acorde[] = {220.0, 277.2, 329.6, 440.0};
    const double bajos[] = {55.0, 55.0, 73.4, 82.4};
    double filtro = 0;
    for (int n = 0; n < kMuestreo * kSegundos; ++n) {
        const double t = double(n) / kMuestreo;
        const double pulso = std::fmod(t, 0.25);
        const double bajo = bajos[int(t / 2) % 4];
        double v = 0.30 * std::sin(2 * M_PI * bajo * t) * std::exp(-pulso * 3);
        for (double f : acorde) {
            for (int h = 1; h <= 6; ++h) v += 0.05 / h * std::sin(2 * M_PI * f * h * t);
        }
        const double r = ruido(azar);
        filtro = 0.6 * filtro + 0.4 * r;
        v += 0.18 * (r - filtro) * std::exp(-pulso * 40);
        const auto s = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 26000));
        for (int c = 0; c < 2; ++c) {
            datos += char(s & 0xFF);
            datos += char((s >> 8) & 0xFF);
        }
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const std::string wav = "RIFF" + u32(36 + std::uint32_t(datos.size())) + "WAVE" + "fmt " +
                            u32(16) + u16(1) + u16(2) + u32(kMuestreo) + u32(kMuestreo * 4) +
                            u16(4) + u16(16) + "data" + u32(std::uint32_t(datos.size())) + datos;
    std::ofstream(ruta, std::ios::binary).write(wav.data(), std::streamsize(wav.size()));
}

void Clic(QListView* lista, int fila, Qt::MouseButton boton = Qt::LeftButton) {
    const QRect r = lista->visualRect(lista->model()->index(fila, 0));
    QTest::mouseClick(lista->viewport(), boton, {}, r.center());
}

int Fila(const Lista& lineas, const std::string& fin) {
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (lineas[i].size() >= fin.size() &&
            lineas[i].compare(lineas[i].size() - fin.size(), fin.size(), fin) == 0) {
            return int(i);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;  // never the user's remembered choices
    if (argc != 4) {
        std::fprintf(stderr, "uso: preview_escaparate ARCHIVO ESCENA salida.png\n");
        return 2;
    }
    tarvel::prueba::ElegirIdiomaDeEscena();
    VestirAplicacion(app);
    const QString archivo = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString escena = QString::fromLocal8Bit(argv[2]);
    const QString salida = QString::fromLocal8Bit(argv[3]);

    EscribirMezcla((archivo + QStringLiteral("/Sesiones/Audio/Mezcla_previa.wav")).toStdString());
    MapaUnidades mapa;
    mapa.asignar('D', QFile::encodeName(archivo).toStdString());
    InstalarDialogos(
        std::make_unique<DialogoFijo>(archivo + QStringLiteral("/Sesiones/Balada.vip")));

    RegistroVentanas& registro = Ventanas();
    InstalarVistaPrevia(std::make_unique<VistaPreviaVentanas>(registro));
    registro.Registrar<Form1>([&] { return new Form1(registro, mapa); });
    Form1& form = registro.Ventana<Form1>();
    form.show();
    // Low enough on the screen for the spectrum window above the Player.
    form.move(form.x(), 250);
    Esperar(300);
    Control<QCheckBox>(form, "CheckSubPath")->setChecked(true);
    emit Control<Button>(form, "AbrirFichero")->Click();
    prueba::EsperarLibre(form);
    Esperar(300);
    Control<QCheckBox>(form, "CheckPlayer")->click();

    if (escena == QStringLiteral("elegida")) {
        Reproductor& wmp = Motor(registro);
        Player& player = registro.Ventana<Player>();
        const auto decir = [&](const char* paso) {
            std::printf("%s: posicion=%.3f estado=%s tiempo=%s titulo=%s\n", paso,
                        wmp.currentPosition(), NombreEstado(wmp.playState()).data(),
                        qPrintable(Control<QLabel>(player, "LabelTime")->text()),
                        qPrintable(Control<QLabel>(player, "LabelDisplay")->text().simplified()));
            std::fflush(stdout);
        };
        Control<QCheckBox>(form, "CheckPlayer")->click();  // clear again
        emit Control<Button>(form, "cmdPlayer")->Click();
        Esperar(300);
        Clic(Control<QListView>(form, "ListBorrar"),
             Fila(form.analisis().noUtilizados, "Mezcla_previa.wav"));
        Esperar(3000);
        decir("elegida");
        // Half a second after Play: a take that had been running unseen would be seconds in.
        emit Control<Button>(player, "Control(0)")->Click();
        Esperar(500);
        decir("play");
        QElapsedTimer t;
        t.start();
        while (wmp.playState() != kReproduciendo && t.elapsed() < 10000) Esperar(20);
        Esperar(500);
        decir("sonando");
        return Foto(salida, 0) ? 0 : 1;
    }
    if (escena == QStringLiteral("lista")) {
        Clic(Control<QListView>(form, "ListBorrar"), 0, Qt::RightButton);
        Esperar(300);
        return Foto(salida, 0) ? 0 : 1;
    }
    // The whole of list 4 into the play list, then one of its files played from there, with
    // the spectrum window opened from the Player.
    const Lista& lista4 = form.analisis().noUtilizados;
    Clic(Control<QListView>(form, "ListBorrar"), 0, Qt::RightButton);
    Esperar(200);
    PlayList& playList = registro.Ventana<PlayList>();
    Clic(Control<QListView>(playList, "ListFiles"), Fila(playList.Lineas(), "Mezcla_previa.wav"));
    Player& player = registro.Ventana<Player>();
    emit Control<Button>(player, "SAtoggle1")->Click();
    if (escena == QStringLiteral("alto")) {
        Control<Slider>(player, "SliderVol")->SetValue(80);
        player.Vol(80);
    }
    if (escena == QStringLiteral("lista4")) {
        Clic(Control<QListView>(form, "ListBorrar"), Fila(lista4, "Mezcla_previa.wav"));
    }
    Esperar(2500);
    if (escena == QStringLiteral("pausa")) {
        emit Control<Button>(player, "Control(1)")->Click();
        Esperar(400);
    }
    return Foto(salida, 0) ? 0 : 1;
}
