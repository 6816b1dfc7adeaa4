#pragma once
// What the preview windows' tests share: a main window on a temporary folder mapped as drive
// D:, the real preview windows installed around it, scripted dialogs, and the program's
// player's engine: GStreamer on its silent output, or a scripted engine whose state, position
// and status a test sets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <deque>

#include "mainwin/form1.h"
#include "mainwin/vecinas.h"
#include "preview/acceso.h"
#include "preview/audio/motor_gstreamer.h"
#include "preview/vista_previa_ventanas.h"
#include "shell/colocacion.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"
#include "shell/voz_reproductor.h"
#include "tests/preview/audio/clips.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/control.h"
#include "tests/support/estado_reproduccion.h"

namespace tarvel::prueba {

using enum EstadoReproduccion;

// An engine that does what it is told and remembers what it was asked.
class MotorGuion : public MotorMedia {
public:
    std::string URL() override { return url; }
    void setURL(const std::string& ruta) override {
        asignadas.push_back(ruta);
        url = ruta;
        estado = ruta.empty() ? kIndefinido : kReproduciendo;
        posicion = 0;
    }
    void close() override { setURL({}); }
    void play() override {
        if (!url.empty()) estado = kReproduciendo;
    }
    void pause() override {
        if (!url.empty()) estado = kPausado;
    }
    void stop() override {
        if (url.empty()) return;
        estado = kDetenido;
        posicion = 0;
    }
    double currentPosition() override { return posicion; }
    void setCurrentPosition(double s) override {
        busquedas.push_back(s);
        posicion = s;
    }
    void setVolume(int v) override { volumen = v; }
    void setBalance(int b) override { balance = b; }
    std::optional<Medio> currentMedia() override {
        if (url.empty()) return std::nullopt;
        return Medio{url, "nombre", duracion, "03:20"};
    }
    EstadoReproduccion playState() override { return url.empty() ? kIndefinido : estado; }
    std::optional<int> bitRate() override { return url.empty() ? std::nullopt : kbps; }
    std::string status() override { return {}; }
    Espectro espectro() override { return espectro_; }
    void procesarMensajes() override {}

    std::string url;
    EstadoReproduccion estado = kIndefinido;
    double posicion = 0;
    double duracion = 200;
    int volumen = -1;
    int balance = -1;
    std::optional<int> kbps;
    Espectro espectro_;
    std::vector<std::string> asignadas;
    std::vector<double> busquedas;
};

// Answers each open dialog with the next scripted list of native paths (empty is a cancel),
// and keeps the filters and the errors shown.
class DialogosGuion : public Dialogos {
public:
    QString abrirArchivo(QWidget* p, const QString& t, const QString& f,
                         const QString& c = {}) override {
        const QStringList r = abrirArchivos(p, t, f, c);
        return r.isEmpty() ? QString() : r.front();
    }
    QStringList abrirArchivos(QWidget*, const QString&, const QString& filtro,
                              const QString& carpeta = {}) override {
        filtros << filtro;
        carpetas << carpeta;
        if (respuestas.empty()) return {};
        QStringList r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    QString guardarArchivo(QWidget*, const QString&, const QString&, const QString& = {}) override {
        return {};
    }
    QString elegirCarpeta(QWidget*, const QString&, const QString& = {}) override { return {}; }
    bool preguntar(QWidget*, const QString&, const QString&) override { return false; }
    void error(QWidget*, const QString& titulo, const QString& texto) override {
        errores << titulo + QStringLiteral(": ") + texto;
    }

    std::deque<QStringList> respuestas;
    QStringList filtros;
    QStringList carpetas;  // where each file dialog opened
    QStringList errores;
};

// Records what the Player announces to the windows that listen (the review window among them).
class LimpiezaGrabadora : public Limpieza {
public:
    LimpiezaGrabadora() {
        VozReproductor& voz = VozDelReproductor();
        QObject::connect(&voz, &VozReproductor::CambioEstado, &receptor_,
                         [this](EstadoReproduccion e) { imagenes.push_back(e); });
        QObject::connect(&voz, &VozReproductor::CambioVolumen, &receptor_,
                         [this](int valor) { medidor = valor; });
    }
    std::vector<EstadoReproduccion> imagenes;
    int medidor = -1;

private:
    QObject receptor_;  // the connections end with the recorder
};

class EntornoPreview : public ::testing::Test {
protected:
    // `motorReal`: the GStreamer engine on its silent output; else the scripted one.
    explicit EntornoPreview(bool motorReal = false) {
        auto d = std::make_unique<DialogosGuion>();
        dialogos = d.get();
        InstalarDialogos(std::move(d));
        std::unique_ptr<MotorMedia> motor;
        if (motorReal) {
            motor = crearMotorGStreamer(SalidaAudio::silenciosa);
        } else {
            auto g = std::make_unique<MotorGuion>();
            guion_ = g.get();
            motor = std::move(g);
        }
        InstalarVistaPrevia(std::make_unique<VistaPreviaVentanas>(registro, std::move(motor)));
        // After the player: the recorder listens to its voice.
        auto l = std::make_unique<LimpiezaGrabadora>();
        limpieza = l.get();
        InstalarLimpieza(std::move(l));
    }
    ~EntornoPreview() override {
        registro.DescargarTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstalarDialogos(nullptr);
        InstalarVistaPrevia(nullptr);
        InstalarLimpieza(nullptr);
    }

    // The drive map the main window is loaded with; D: is the test's folder.
    virtual MapaUnidades mapa() const { return dir.mapa(); }

    // The main window, loaded and shown on the first call, low enough on the screen for the
    // windows docked above and below the Player.
    Form1& form() {
        if (!registro.Cargada<Form1>()) {
            registro.Registrar<Form1>([this] { return new Form1(registro, mapa()); });
            Form1& f = registro.Ventana<Form1>();
            f.move(20, 360);
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            QCoreApplication::processEvents();
        }
        return registro.Ventana<Form1>();
    }
    Player& player() {
        form();
        return registro.Ventana<Player>();
    }
    PlayList& playList() {
        form();
        return registro.Ventana<PlayList>();
    }
    SA& sa() {
        form();
        return registro.Ventana<SA>();
    }
    // The program's player, with the main window loaded.
    Reproductor& motor() {
        form();
        return Motor(registro);
    }
    // The scripted engine under it.
    MotorGuion& guion() {
        form();
        return *guion_;
    }

    // Writes a short stereo WAV at a drive-D: path such as "Audio\Toma.wav".
    std::string wav(std::string_view rel, int bits = 16, double segundos = 1.0) {
        dir.crear(rel, wavPcm(bits, segundos));
        return "D:\\" + std::string(rel);
    }
    QString nativo(std::string_view rel) const {
        return QString::fromStdString(dir.nativo(rel).string());
    }

    static void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void clicFila(QListView* lista, int fila, Qt::MouseButton boton = Qt::LeftButton) {
        const QRect r = lista->visualRect(lista->model()->index(fila, 0));
        QTest::mouseClick(lista->viewport(), boton, {}, r.center());
    }
    // A key pressed where the focus is in `ventana`, as a person presses it.
    static void tecla(QWidget* ventana, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* destino = ventana->focusWidget() ? ventana->focusWidget() : ventana;
        QTest::keyClick(destino, k, m);
    }
    static void teclado(QWidget* ventana, Qt::Key k) { tecla(ventana, k, Qt::KeypadModifier); }

    // Lets the event loop run until `condicion` holds or `ms` have passed.
    template <class F>
    static bool esperar(F&& condicion, int ms = 5000) {
        QElapsedTimer t;
        t.start();
        while (!condicion()) {
            if (t.elapsed() > ms) return false;
            QTest::qWait(5);
        }
        return true;
    }

    static QStringList lineas(const Lista& lista) {
        QStringList l;
        for (const auto& s : lista) l << aQString(s);
        return l;
    }

    // The face the transport shows: the play face, the pause face, or both (before the
    // first transport action).
    std::string cara() {
        const bool play = !Control<Button>(player(), "Control(0)")->isHidden();
        const bool pausa = !Control<Button>(player(), "Control(1)")->isHidden();
        return play && pausa ? "ambas" : play ? "play" : pausa ? "pausa" : "ninguna";
    }
    // The status picture shown on the main window, or -1 when none is.
    int imagenEstado() {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (!Control<QLabel>(form(), QStringLiteral("ImagePlayPauSt(%1)").arg(std::size_t(i)))
                     ->isHidden())
                shown = shown == -1 ? i : 9;
        }
        return shown;
    }
    // A window that opens by the main window: wholly on the screen and over none of the main
    // window's controls (the test screen has room for that above it).
    void junto(const QWidget& w) {
        const QRect r = w.frameGeometry();
        EXPECT_TRUE(w.screen()->availableGeometry().contains(r))
            << w.windowTitle().toStdString() << " en " << r.x() << "," << r.y();
        for (const QRect& c : ControlesDe(form())) {
            EXPECT_FALSE(r.intersects(c))
                << w.windowTitle().toStdString() << " en " << r.x() << "," << r.y() << " tapa "
                << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
        }
    }
    // A meter's height and its foot (top + height).
    static std::pair<int, int> medida(const QWidget* m) {
        return {m->height(), m->y() + m->height()};
    }

    CarpetaTemporal dir;
    RegistroVentanas registro;
    DialogosGuion* dialogos;
    LimpiezaGrabadora* limpieza;

private:
    MotorGuion* guion_ = nullptr;
};

}  // namespace tarvel::prueba

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
