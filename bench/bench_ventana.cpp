// The open workflow of the main window on the benchmark archive (generar_corpus), driven the
// way a user drives it: the open button, the dialog answered, the window's event loop running
// until the analysis has ended. It prints what the window adds to the analysis itself and how
// long the window went without answering.
//
//   QT_QPA_PLATFORM=offscreen bench_ventana DIR

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "mainwin/form1.h"
#include "shell/ancho_lista.h"
#include "shell/dialogos.h"
#include "shell/registro_ventanas.h"
#include "tests/support/control.h"
#include "tests/support/escena.h"

namespace {

using namespace tarvel;
using tarvel::prueba::Control;

using prueba::DialogoFijo;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;  // never the user's remembered choices
    if (argc != 2) {
        std::fprintf(stderr, "uso: bench_ventana DIR\n");
        return 2;
    }
    const QString raiz = QString::fromLocal8Bit(argv[1]);
    MapaUnidades mapa;
    mapa.asignar('D', argv[1]);
    InstalarDialogos(std::make_unique<DialogoFijo>(raiz + QStringLiteral("/Archivo/Maestro.vip")));
    RegistroVentanas registro;
    registro.Registrar<Form1>([&] { return new Form1(registro, mapa); });
    Form1& form = registro.Ventana<Form1>();
    form.show();
    Control<QCheckBox>(form, "CheckSubPath")->setChecked(true);

    // A timer that should fire every 5 ms: the longest gap between its ticks is how long the
    // window went without answering.
    QElapsedTimer reloj;
    qint64 ultimo = 0, hueco = 0;
    long tics = 0;
    QTimer pulso;
    pulso.setInterval(5);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const qint64 ahora = reloj.elapsed();
        hueco = std::max(hueco, ahora - ultimo);
        ultimo = ahora;
        ++tics;
    });

    qint64 mejor = -1;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        reloj.start();
        ultimo = 0;
        hueco = 0;
        tics = 0;
        pulso.start();
        QEventLoop hastaLibre;
        QObject::connect(&form, &Form1::Libre, &hastaLibre, &QEventLoop::quit);
        emit Control<Button>(form, "AbrirFichero")->Click();
        if (form.Ocupada()) hastaLibre.exec();
        const qint64 t = reloj.elapsed();
        pulso.stop();
        mejor = mejor < 0 ? t : std::min(mejor, t);
        std::printf("vuelta %d: %lld ms, %ld tics del pulso de 5 ms, hueco mayor %lld ms\n",
                    vuelta + 1, static_cast<long long>(t), tics, static_cast<long long>(hueco));
    }
    const Analisis& e = form.analisis();
    std::printf("mejor apertura por la ventana  %lld ms\n", static_cast<long long>(mejor));
    std::printf("listas 1 / 2 / 3 / 4           %zu / %zu / %zu / %zu líneas\n",
                e.referenciasDelProyecto.size(), e.referenciasUsadas.size(), e.proyectos.size(),
                e.noUtilizados.size());

    // The biggest list, scrolled page by page the way a user drags its scroll bar.
    QListView& lista = *Control<QListView>(form, "ListUtilizados");
    QElapsedTimer t;
    t.start();
    AjustarAnchoLista(lista);
    const qint64 ajuste = t.restart();
    QScrollBar& barra = *lista.verticalScrollBar();
    for (int i = 0; i <= 100; ++i) {
        barra.setValue(barra.maximum() / 100 * i);
        lista.repaint();
    }
    std::printf("ancho de la lista 2            %lld ms\n", static_cast<long long>(ajuste));
    std::printf("100 saltos y repintados        %lld ms\n", static_cast<long long>(t.elapsed()));
    return 0;
}
