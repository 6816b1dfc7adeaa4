// A deletion run works on the files on a thread of its own: the windows go on painting and
// ticking while a copy hangs, the person's clicks and keys start nothing, the progress reaches
// the windows in order, and the program's end or the main window's unloading mid-run lets the
// file under way finish and leaves the rest, and the log, as they are.
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "cleanup/archivos_detenibles.h"
#include "cleanup/relevo_borrado.h"
#include "engine/flujos.h"
#include "engine/tipos_archivo.h"
#include "tests/cleanup/limpieza_prueba.h"

namespace tarvel::prueba {
namespace {

using namespace std::chrono_literals;

// Holds the run's thread at the copy of one file until the test lets it go. It lets go by
// itself after a while, so that a run that held the window thread fails the test instead of
// hanging it.
struct Compuerta {
    std::mutex mutex;
    std::condition_variable cambio;
    bool abierta = false;
    std::atomic<bool> esperando = false;
    std::string parte;  // of the path whose copy waits

    void abrir() {
        {
            const std::lock_guard cierre(mutex);
            abierta = true;
        }
        cambio.notify_all();
    }
    void esperar() {
        esperando = true;
        std::unique_lock cierre(mutex);
        cambio.wait_for(cierre, 10s, [this] { return abierta; });
    }
};

class ArchivosConCompuerta : public SistemaArchivosNativo {
public:
    ArchivosConCompuerta(const MapaUnidades& mapa, Compuerta& compuerta)
        : SistemaArchivosNativo(mapa), compuerta_(compuerta) {}

    std::error_code copiar(std::string_view origen, std::string_view destino) override {
        if (origen.find(compuerta_.parte) != std::string_view::npos) compuerta_.esperar();
        return SistemaArchivosNativo::copiar(origen, destino);
    }

private:
    Compuerta& compuerta_;
};

class CorridaEnHilo : public LimpiezaPrueba {
protected:
    CorridaEnHilo() {
        compuerta.parte = "viejo2.wav";
        InstalarArchivosBorrado([this](const MapaUnidades& mapa) {
            return std::make_unique<ArchivosConCompuerta>(mapa, compuerta);
        });
    }
    ~CorridaEnHilo() override {
        compuerta.abrir();
        EXPECT_TRUE(EsperarFinBorrado());
        InstalarArchivosBorrado({});
    }

    // A backup run of the unused files, held at the copy of viejo2.wav. The bar's values are
    // kept from the start.
    ParaBorrar& empezarRetenida() {
        analizar();
        clic(Control<Button>(form(), "CommandBorrado"));
        marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
        marcar(Control<QCheckBox>(opciones(), "CheckBackup"));
        ParaBorrar& r = abrirRevisionDesdeOpciones();
        QObject::connect(Control<QProgressBar>(opciones(), "XP_Bar"), &QProgressBar::valueChanged,
                         [this](int v) { valores.push_back(v); });
        orden = analisis().revision.lineas;
        clic(Control<Button>(r, "cmdHecho"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return compuerta.esperando.load(); }, 5000));
        return r;
    }

    // The lines up to viejo2.wav went as a backup run takes them (copied; logged and deleted
    // unless of a type the log does not take); those after it were never touched; the log
    // names exactly the files that are gone, and nothing half copied is left.
    void comprobarHastaViejo2() {
        const auto corte = std::find(orden.begin(), orden.end(), "D:\\Sesiones\\Audio\\viejo2.wav");
        ASSERT_NE(corte, orden.end());
        std::string esperado = std::string(61, '-') + "\r\n";
        for (auto it = orden.begin(); it != orden.end(); ++it) {
            const std::string nombre = it->substr(it->rfind('\\') + 1);
            SCOPED_TRACE(nombre);
            const bool hecho = it <= corte;
            EXPECT_EQ(d.existe("Back\\" + nombre), hecho);
            // A backup run logs and deletes only the audio types the inventory knows.
            const bool va = hecho && EsAudio(*it);
            EXPECT_EQ(d.existe("Sesiones\\Audio\\" + nombre), !va);
            if (va) esperado += *it + "\r\n";
        }
        const std::string log = d.contenido("Back\\Archivos_Borrados.log");
        EXPECT_EQ(log.substr(log.find("\r\n") + 2), esperado);
        for (const auto& e : std::filesystem::directory_iterator(d.nativo("Back"))) {
            EXPECT_EQ(e.path().string().find(std::string(kSufijoProvisional)), std::string::npos)
                << e.path();
        }
    }
    Compuerta compuerta;
    Lista orden;  // the review's lines when the run was asked for
    std::vector<int> valores;
};

TEST_F(CorridaEnHilo, WhileACopyHangsTheWindowsTickAndWhatThePersonDoesStartsNothing) {
    ParaBorrar& r = empezarRetenida();
    ASSERT_TRUE(BorradoEnCurso());

    // The window thread is free: a timer of its own ticks, the bar the run set up is shown.
    int tics = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++tics; });
    reloj.start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tics >= 3; }, 5000));
    EXPECT_TRUE(Control<QProgressBar>(opciones(), "XP_Bar")->isVisible());
    const QCursor* cursor = QGuiApplication::overrideCursor();
    EXPECT_TRUE(cursor && cursor->shape() == Qt::WaitCursor);

    // Clicks and keys are dropped: no open dialog, no analysis, no line removed, no window
    // closed; nor are they kept for later.
    const std::size_t pedidos = dialogos->padres.size();
    const std::size_t alReproductor = reproductor->llamadas.size();
    clic(Control<Button>(form(), "AbrirFichero"));
    QListView* lista = Control<QListView>(r, "ListBorrar");
    lista->setFocus();
    clicFila(lista, 0);
    QTest::keyClick(lista, Qt::Key_Delete);
    clic(Control<Button>(opciones(), "Salir"));
    EXPECT_EQ(dialogos->padres.size(), pedidos);
    EXPECT_FALSE(form().Ocupada());
    EXPECT_EQ(lineas(lista).size(), qsizetype(orden.size()));
    EXPECT_TRUE(registro.Cargada<BacUp>() && opciones().isVisible());
    EXPECT_EQ(reproductor->llamadas.size(), alReproductor);

    compuerta.abrir();
    ASSERT_TRUE(EsperarFinBorrado());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // The windows end as the run left them: the bar went up in order to its end and is gone,
    // the result is shown, only "Cerrar ventana" is offered.
    QProgressBar* barra = Control<QProgressBar>(opciones(), "XP_Bar");
    ASSERT_FALSE(valores.empty());
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
    EXPECT_EQ(valores.back(), barra->maximum());
    EXPECT_EQ(barra->maximum(), int(orden.size()) - 1);
    EXPECT_FALSE(barra->isVisible());
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelInfo")->text(),
              QStringLiteral(" >> Se han efectuado todas las operaciones << "));
    EXPECT_FALSE(Control<Button>(r, "cmdHecho")->isVisible());
    EXPECT_TRUE(Control<Button>(r, "Salir")->isVisible());
    for (const char* ido : {"viejo1.wav", "viejo2.wav", "viejo3.mp3"}) {
        EXPECT_TRUE(d.existe(std::string("Back\\") + ido)) << ido;
        EXPECT_FALSE(d.existe(std::string("Sesiones\\Audio\\") + ido)) << ido;
    }

    // Once it is over, and the analysis it repeats too, the person is heard again.
    ASSERT_TRUE(EsperarLibre(form()));
    clic(Control<Button>(form(), "AbrirFichero"));
    EXPECT_EQ(dialogos->padres.size(), pedidos + 1);
}

// The main window unloaded mid-run: the run's thread finishes the file it is on before the
// window goes, and nothing of its result reaches a window.
TEST_F(CorridaEnHilo, UnloadingTheMainWindowMidRunFinishesTheFileUnderWayAndLeavesTheRest) {
    empezarRetenida();
    std::atomic<bool> cerrando = false;
    // Let go once the window is going (the unloading waits for the run's thread meanwhile).
    std::thread suelta([&] {
        while (!cerrando) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(500ms);
        compuerta.abrir();
    });
    cerrando = true;
    registro.Descargar<Form1>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    suelta.join();
    QTest::qWait(20);

    EXPECT_FALSE(registro.Cargada<Form1>());
    EXPECT_FALSE(BorradoEnCurso());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    comprobarHastaViejo2();
    EXPECT_TRUE(dialogos->errores.isEmpty()) << dialogos->errores.join('\n').toStdString();
    registro.DescargarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program's end mid-run (its exit buttons and the window system's close both quit): every
// window closes, the run finishes the file it is on and its thread ends before the event loop
// returns.
TEST_F(CorridaEnHilo, QuittingMidRunEndsTheRunAfterTheFileUnderWay) {
    empezarRetenida();
    bool seCerro = true;
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    // A quit called off by a window that would not close would never return.
    QTimer::singleShot(8000, [&] {
        seCerro = false;
        QCoreApplication::exit(1);
    });
    std::thread suelta([&] {
        std::this_thread::sleep_for(500ms);
        compuerta.abrir();
    });
    QCoreApplication::exec();
    suelta.join();

    EXPECT_TRUE(seCerro);
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    comprobarHastaViejo2();
}

// What the run's thread says reaches the window thread in its order; progress values still on
// their way are folded into the newest, which is never passed by a later call.
TEST(RelevoVentanas, TheRunsWordsArriveInOrderWithEachLastProgressValue) {
    struct Grabadora : VentanasBorrado {
        void avisar(const std::string& t) override { anotar("avisar " + t); }
        void barraRango(std::int64_t m) override { anotar("rango " + std::to_string(m)); }
        void barraValor(std::int64_t v) override { anotar("valor " + std::to_string(v)); }
        void verBarra(bool v) override { anotar(std::string("barra ") + (v ? "si" : "no")); }
        void mostrarResultado(const std::string& t) override { anotar("resultado " + t); }
        void anotar(std::string s) {
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                s += " (fuera del hilo de las ventanas)";
            }
            dicho.push_back(std::move(s));
        }
        std::vector<std::string> dicho;
    } grabadora;
    QObject contexto;
    int cedidas = 0;
    RelevoVentanas relevo(contexto, grabadora, [&] { ++cedidas; });

    std::thread corrida([&] {
        relevo.barraRango(1999);
        for (int i = 0; i < 1000; ++i) relevo.barraValor(i);
        relevo.avisar("mitad");
        for (int i = 1000; i < 2000; ++i) {
            relevo.barraValor(i);
            relevo.ceder();
        }
        relevo.verBarra(false);
        relevo.mostrarResultado("fin");
    });
    corrida.join();
    EXPECT_TRUE(grabadora.dicho.empty());  // nothing is called on the run's thread
    QCoreApplication::sendPostedEvents(&contexto);

    EXPECT_EQ(grabadora.dicho,
              (std::vector<std::string>{"rango 1999", "valor 999", "avisar mitad", "valor 1999",
                                        "barra no", "resultado fin"}));
    EXPECT_EQ(cedidas, 1000);

    // Values the window thread takes as they come are each shown, in their order.
    grabadora.dicho.clear();
    std::atomic<int> enviados = 0;
    std::thread otra([&] {
        for (int i = 0; i < 50; ++i) {
            relevo.barraValor(i);
            enviados = i + 1;
            while (enviados.load() != 0 && i < 49) std::this_thread::yield();
        }
    });
    for (int recibidos = 0; recibidos < 49;) {
        if (enviados.load() == 0) continue;
        QCoreApplication::sendPostedEvents(&contexto);
        ++recibidos;
        enviados = 0;
    }
    otra.join();
    QCoreApplication::sendPostedEvents(&contexto);
    ASSERT_EQ(grabadora.dicho.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(grabadora.dicho[i], "valor " + std::to_string(i));
}

// A stop reaches the disk only where no file is half done: before the run's first change, or
// between two files once it has changed it. Reads before the first change are never cut short.
TEST(ArchivosDetenibles, AStopTakesHoldBeforeTheFirstChangeOrBetweenFiles) {
    CarpetaTemporal d;
    d.crear("a.wav", "a");
    d.crear("b.wav", "b");
    {
        SCOPED_TRACE("before any change");
        ArchivosDetenibles fs(std::make_unique<SistemaArchivosNativo>(d.mapa()));
        fs.pedirParada();
        fs.entreArchivos();
        EXPECT_TRUE(fs.examinar("D:\\a.wav"));
        EXPECT_EQ(fs.crearCarpeta("D:\\Back"), std::errc::operation_canceled);
        EXPECT_FALSE(fs.examinar("D:\\a.wav"));
        EXPECT_EQ(fs.borrar("D:\\a.wav"), std::errc::operation_canceled);
        EXPECT_FALSE(d.existe("Back"));
        EXPECT_TRUE(d.existe("a.wav"));
    }
    {
        SCOPED_TRACE("in the middle of a file");
        ArchivosDetenibles fs(std::make_unique<SistemaArchivosNativo>(d.mapa()));
        EXPECT_FALSE(fs.crearCarpeta("D:\\Back"));
        EXPECT_FALSE(fs.copiar("D:\\a.wav", "D:\\Back\\a.wav"));
        fs.pedirParada();
        EXPECT_FALSE(fs.borrar("D:\\a.wav"));  // the file under way goes to its end
        fs.entreArchivos();
        EXPECT_EQ(fs.copiar("D:\\b.wav", "D:\\Back\\b.wav"), std::errc::operation_canceled);
        EXPECT_EQ(fs.borrar("D:\\b.wav"), std::errc::operation_canceled);
        EXPECT_FALSE(d.existe("a.wav"));
        EXPECT_TRUE(d.existe("b.wav"));
        EXPECT_FALSE(d.existe("Back\\b.wav"));
    }
}

}  // namespace
}  // namespace tarvel::prueba
