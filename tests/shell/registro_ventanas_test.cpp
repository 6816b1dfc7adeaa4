/*
 * Tests RegistroVentanas, which keeps at most one window per type. Ventana<T>() creates the window
 * on first use and hands back the same one after that. Descargar closes and removes it, and a
 * window deleted elsewhere counts as unloaded. The helper windows count constructions and close
 * events in globals that the fixture resets before each test. BorrarPendientes flushes deferred
 * deletions so a QPointer can confirm a window is really gone.
 */
#include "shell/registro_ventanas.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace tarvel {
namespace {

// These counts are reset by SetUp, so each test sees only the windows it made.
int gCreadas = 0;
int gCerradas = 0;

class VentanaSimple : public QWidget {
public:
    VentanaSimple() { ++gCreadas; }
    int dato = 0;

protected:
    // Counting close events lets a test check that unloading closes the window and does not only
    // delete it.
    void closeEvent(QCloseEvent* e) override {
        ++gCerradas;
        QWidget::closeEvent(e);
    }
};

// A window that reaches the others through the registry, and unloads itself.
class VentanaConRegistro : public QWidget {
public:
    // The button's handler unloads the window's own type while the window's own signal is being
    // delivered.
    explicit VentanaConRegistro(RegistroVentanas& r) : registro(r) {
        cerrar = new QPushButton(this);
        QObject::connect(cerrar, &QPushButton::clicked,
                         [this] { registro.Descargar<VentanaConRegistro>(); });
    }
    RegistroVentanas& registro;
    QPushButton* cerrar;
};

class VentanaConArgumentos : public QWidget {
public:
    explicit VentanaConArgumentos(int n) : numero(n) {}
    int numero;
};

// deleteLater calls are carried out only by the event loop, and these tests run none. This
// delivers any pending DeferredDelete events before a test checks that a window is gone.
void BorrarPendientes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RegistroTest : public ::testing::Test {
protected:
    void SetUp() override { gCreadas = gCerradas = 0; }
    // Each test gets a fresh registry as a fixture member, destroyed after the test.
    RegistroVentanas registro;
};

TEST_F(RegistroTest, LoadsOnFirstUseAndHandsOutTheSameWindow) {
    EXPECT_FALSE(registro.Cargada<VentanaSimple>());
    EXPECT_EQ(registro.Buscar<VentanaSimple>(), nullptr);
    EXPECT_EQ(gCreadas, 0);

    VentanaSimple& v = registro.Ventana<VentanaSimple>();
    EXPECT_TRUE(registro.Cargada<VentanaSimple>());
    EXPECT_FALSE(v.isVisible());  // loading does not show it
    EXPECT_EQ(&registro.Ventana<VentanaSimple>(), &v);
    EXPECT_EQ(gCreadas, 1);
}

TEST_F(RegistroTest, UnloadDestroysAndTheNextUseStartsAfresh) {
    registro.Ventana<VentanaSimple>().dato = 7;
    // A QPointer becomes null when its object is destroyed, which is what the check after the
    // flush relies on.
    QPointer<QWidget> vieja = &registro.Ventana<VentanaSimple>();

    registro.Descargar<VentanaSimple>();
    // The window counts as unloaded at once, but it is destroyed only after the flush.
    EXPECT_FALSE(registro.Cargada<VentanaSimple>());
    EXPECT_EQ(gCerradas, 1);
    BorrarPendientes();
    EXPECT_TRUE(vieja.isNull());

    // A dato of 0 shows the window is a new instance and not the old one with its 7.
    EXPECT_EQ(registro.Ventana<VentanaSimple>().dato, 0);
    EXPECT_EQ(gCreadas, 2);
}

TEST_F(RegistroTest, CallsOnAnUnloadedWindowDoNothingAndDoNotLoadIt) {
    int llamadas = 0;
    // SiCargada runs the callback only for a window that is already loaded, and never creates one.
    registro.SiCargada<VentanaSimple>([&](VentanaSimple&) { ++llamadas; });
    registro.Descargar<VentanaSimple>();
    EXPECT_EQ(llamadas, 0);
    EXPECT_EQ(gCreadas, 0);
    EXPECT_EQ(gCerradas, 0);

    registro.Ventana<VentanaSimple>();
    registro.SiCargada<VentanaSimple>([&](VentanaSimple& v) { v.dato = ++llamadas; });
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(registro.Ventana<VentanaSimple>().dato, 1);
}

TEST_F(RegistroTest, AWindowCanUnloadItselfFromItsOwnHandler) {
    QPointer<VentanaConRegistro> v = &registro.Ventana<VentanaConRegistro>();
    EXPECT_EQ(&v->registro, &registro);
    // Clicking unloads the window from inside its own click handler. The object stays alive until
    // the flush below.
    v->cerrar->click();
    EXPECT_FALSE(registro.Cargada<VentanaConRegistro>());
    BorrarPendientes();
    EXPECT_TRUE(v.isNull());
}

TEST_F(RegistroTest, AWindowDestroyedElsewhereCountsAsUnloaded) {
    // After the window is deleted directly, the registry must report the type unloaded, and the
    // next use builds a second instance.
    delete &registro.Ventana<VentanaSimple>();
    EXPECT_FALSE(registro.Cargada<VentanaSimple>());
    registro.Ventana<VentanaSimple>();
    EXPECT_EQ(gCreadas, 2);
}

TEST_F(RegistroTest, ARegisteredFactoryIsUsed) {
    // A registered factory lets Ventana<T>() build types without a default constructor, here with
    // the value 42.
    registro.Registrar<VentanaConArgumentos>([] { return new VentanaConArgumentos(42); });
    EXPECT_EQ(registro.Ventana<VentanaConArgumentos>().numero, 42);
}

TEST_F(RegistroTest, UnloadAllLeavesNothingLoaded) {
    registro.Ventana<VentanaSimple>();
    registro.Ventana<VentanaConRegistro>();
    registro.DescargarTodas();
    EXPECT_FALSE(registro.Cargada<VentanaSimple>());
    EXPECT_FALSE(registro.Cargada<VentanaConRegistro>());
    // Flushes so both windows are destroyed before the fixture's registry.
    BorrarPendientes();
}

}  // namespace
}  // namespace tarvel
