#pragma once
// What the cleanup windows' tests share: a small archive of projects on drive D: with a second
// fixed drive E:, the main window loaded on it with the cleanup windows installed, scripted
// dialogs that keep who asked, and a recording stand-in for the player.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "cleanup/bacup.h"
#include "cleanup/carpeta.h"
#include "cleanup/corrida_borrado.h"
#include "cleanup/limpieza.h"
#include "cleanup/paraborrar.h"
#include "cleanup/perdidos.h"
#include "cleanup/recuperar.h"
#include "mainwin/form1.h"
#include "mainwin/vecinas.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/control.h"
#include "tests/support/dialogos_guion.h"
#include "tests/support/espera_borrado.h"
#include "tests/support/espera_ventana.h"
#include "tests/support/trabajos.h"

namespace tarvel::prueba {

// Stands in for the player: remembers what the windows asked of it.
class ReproductorGrabador : public VistaPrevia {
public:
    void Descargar() override { llamadas.push_back("Descargar"); }
    void Vaciar() override { llamadas.push_back("Vaciar"); }
    EstadoReproduccion playState() const override { return estadoJuego; }
    void Control_Click(int i) override { llamadas.push_back("Control_Click " + std::to_string(i)); }
    void CambiarVolumen(int paso) override {
        llamadas.push_back("CambiarVolumen " + std::to_string(paso));
    }
    void Cargar(const std::string& ruta) override { llamadas.push_back("Cargar " + ruta); }
    int ValorVolumen() const override { return volumen; }

    EstadoReproduccion estadoJuego = EstadoReproduccion::kIndefinido;
    int volumen = 40;
    std::vector<std::string> llamadas;
};

// D:\Sesiones holds two projects over D:\Sesiones\Audio: voz.wav and bajo.wav are used,
// falta.wav is named but gone; viejo1.wav, viejo2.wav, viejo3.mp3 and toma.wma are unused;
// voz.H2, viejo1.HDP and Mezcla\bajo.CUE are side files. E: is a second fixed drive.
class LimpiezaPrueba : public ::testing::Test {
protected:
    LimpiezaPrueba() {
        auto d = std::make_unique<DialogosGuion>();
        dialogos = d.get();
        InstalarDialogos(std::move(d));
        auto v = std::make_unique<ReproductorGrabador>();
        reproductor = v.get();
        InstalarVistaPrevia(std::move(v));
        InstalarLimpieza(std::make_unique<LimpiezaVentanas>(registro));

        proyecto("Sesiones\\Tema.vip",
                 {"D:\\Sesiones\\Audio\\voz.wav", "D:\\Sesiones\\Audio\\bajo.wav"});
        proyecto("Sesiones\\Otro.vip",
                 {"D:\\Sesiones\\Audio\\bajo.wav", "D:\\Sesiones\\Audio\\falta.wav"});
        for (const char* f : {"voz.wav", "bajo.wav", "viejo1.wav", "viejo2.wav", "viejo3.mp3",
                              "toma.wma", "voz.H2", "viejo1.HDP", "Mezcla\\bajo.CUE"}) {
            audio(f);
        }
    }
    ~LimpiezaPrueba() override {
        registro.DescargarTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstalarLimpieza(nullptr);
        InstalarVistaPrevia(nullptr);
        InstalarDialogos(nullptr);
    }

    void proyecto(const std::string& rel, const std::vector<std::string>& rutas) {
        proyectoEn(d, rel, rutas);
    }
    static void proyectoEn(const CarpetaTemporal& unidad, const std::string& rel,
                           const std::vector<std::string>& rutas) {
        ConstructorVip vip;
        vip.cabecera("Proyecto");
        for (const auto& r : rutas) vip.relleno(5).ruta(r);
        unidad.crear(rel, vip.fin().construir());
    }
    // A file of D:\Sesiones\Audio with bytes of its own.
    void audio(const std::string& nombre) { d.crear("Sesiones\\Audio\\" + nombre, bytes(nombre)); }
    static std::string bytes(const std::string& nombre) { return "RIFF datos de " + nombre; }

    // D: and E:, unless a test set its own (the main window reads it again at each open).
    MapaUnidades mapa() const {
        if (mapaPropio) return *mapaPropio;
        MapaUnidades m = d.mapa();
        m.asignar('E', e.raiz());
        return m;
    }

    // The main window, loaded and shown on the first call.
    Form1& form() {
        if (!registro.Cargada<Form1>()) {
            // Read at each open, as the system's is: a test may map its drives anew.
            registro.Registrar<Form1>(
                [this] { return new Form1(registro, std::function([this] { return mapa(); })); });
            Form1& f = registro.Ventana<Form1>();
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        }
        return registro.Ventana<Form1>();
    }
    Analisis& analisis() { return form().analisis(); }

    static QString nativo(const CarpetaTemporal& unidad, std::string_view rel) {
        return QString::fromStdString(unidad.nativo(rel).string());
    }

    // Opens D:\Sesiones\Tema.vip through the main window's open button, to the analysis' end.
    void analizar() {
        dialogos->respuestas.push_back(nativo(d, "Sesiones\\Tema.vip"));
        clic(Control<Button>(form(), "AbrirFichero"));
        EXPECT_TRUE(EsperarLibre(form()));
    }

    // The delete button, then the options window's button that shows the review window.
    ParaBorrar& abrirRevision() {
        clic(Control<Button>(form(), "CommandBorrado"));
        return abrirRevisionDesdeOpciones();
    }
    ParaBorrar& abrirRevisionDesdeOpciones() {
        clic(Control<Button>(registro.Ventana<BacUp>(), "cmdBorrar"));
        ParaBorrar& r = registro.Ventana<ParaBorrar>();
        EXPECT_TRUE(r.isVisible());
        return r;
    }
    BacUp& opciones() { return registro.Ventana<BacUp>(); }

    // Presses cmdHecho and lets the run go to its end. `enCarpeta` plays the person at the
    // folder window each time the run shows it.
    void correr(std::function<void(Carpeta&)> enCarpeta = {}) {
        QTimer vigia;
        QPointer<Carpeta> atendida;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            Carpeta* c = registro.Buscar<Carpeta>();
            if (!c || c == atendida || !c->isVisible() || c->back) return;
            atendida = c;
            ++vecesCarpeta;
            if (enCarpeta) enCarpeta(*c);
            atendida = nullptr;  // shown again by the run: a new choice
        });
        vigia.start(10);
        // A run that never ends would hang the test: the folder window goes after a while.
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&] {
            ADD_FAILURE() << "la corrida sigue esperando";
            registro.Descargar<Carpeta>();
        });
        limite.start(10000);
        clic(Control<Button>(registro.Ventana<ParaBorrar>(), "cmdHecho"));
        QTest::qWait(0);  // the button's click, from the event loop: the run starts
        ASSERT_TRUE(EsperarFinBorrado());
        QTest::qWait(20);  // the analysis a deletion repeats, from the event loop
        EXPECT_TRUE(EsperarLibre(form()));
    }

    // Checks or clears a drive of Carpeta by clicking its line.
    static void clicUnidad(Carpeta& c, const QString& raiz) {
        QListWidget* unidades = Control<QListWidget>(c, "ListDrive");
        const auto items = unidades->findItems(raiz, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << raiz.toStdString();
        QTest::mouseClick(unidades->viewport(), Qt::LeftButton, {},
                          unidades->visualItemRect(items.front()).center());
    }
    static QStringList marcadas(const Carpeta& c) {
        const QListWidget* unidades = Control<QListWidget>(c, "ListDrive");
        QStringList l;
        for (int i = 0; i < unidades->count(); ++i) {
            if (unidades->item(i)->checkState() == Qt::Checked) l << unidades->item(i)->text();
        }
        return l;
    }

    static void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // A click on a check box's square.
    static void marcar(QCheckBox* c) {
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(7, c->height() / 2));
    }
    // A click on line `fila` of a list.
    static void clicFila(QListView* lista, int fila, Qt::MouseButton boton = Qt::LeftButton) {
        const QRect r = lista->visualRect(lista->model()->index(fila, 0));
        QTest::mouseClick(lista->viewport(), boton, {}, r.center());
    }
    static QStringList lineas(const QAbstractItemView* lista) {
        QStringList l;
        const QAbstractItemModel* m = lista->model();
        for (int i = 0; i < m->rowCount(); ++i) l << m->index(i, 0).data().toString();
        return l;
    }
    static std::vector<bool> marcas(const QListView* lista) {
        std::vector<bool> v;
        const QAbstractItemModel* m = lista->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            v.push_back(m->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        }
        return v;
    }

    CarpetaTemporal d, e;
    RegistroVentanas registro;
    DialogosGuion* dialogos;
    ReproductorGrabador* reproductor;
    int vecesCarpeta = 0;
    std::optional<MapaUnidades> mapaPropio;
};

}  // namespace tarvel::prueba

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
