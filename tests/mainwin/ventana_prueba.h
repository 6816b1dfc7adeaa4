#pragma once
// What the main window's tests share: scripted dialogs, a recording stand-in for the preview
// windows, and a main window loaded on a temporary folder mapped as drive D:.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <deque>

#include "mainwin/form1.h"
#include "mainwin/vecinas.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/constructor_vip.h"
#include "tests/support/control.h"
#include "tests/support/dialogos_guion.h"
#include "tests/support/espera_ventana.h"

namespace tarvel::prueba {

// Stands in for the preview windows: records what the main window asked of them.
class VistaPreviaGrabadora : public VistaPrevia {
public:
    void CargarPlayer() override { llamadas.push_back("CargarPlayer"); }
    void CargarSA() override { llamadas.push_back("CargarSA"); }
    void Descargar() override { llamadas.push_back("Descargar"); }
    void DescargarPlayer() override { llamadas.push_back("DescargarPlayer"); }
    void Detener() override { llamadas.push_back("Detener"); }
    void Vaciar() override { llamadas.push_back("Vaciar"); }
    void OcultarInfoFile() override { llamadas.push_back("OcultarInfoFile"); }
    EstadoReproduccion playState() const override { return estadoJuego; }
    void Control_Click(int i) override { llamadas.push_back("Control_Click " + std::to_string(i)); }
    void CambiarVolumen(int paso) override {
        llamadas.push_back("CambiarVolumen " + std::to_string(paso));
    }
    void ReAcoplar(InterfazPrincipal&, bool trasArrastre) override {
        llamadas.push_back(trasArrastre ? "ReAcoplar arrastre" : "ReAcoplar inicio");
    }
    void ClicLista(InterfazPrincipal&, int numero, int fila) override {
        llamadas.push_back("ClicLista " + std::to_string(numero) + " " + std::to_string(fila));
    }
    void PulsarLista(InterfazPrincipal&, int numero, int boton) override {
        llamadas.push_back("PulsarLista " + std::to_string(numero) + " " + std::to_string(boton));
    }
    void DesplazarLista(InterfazPrincipal&, int numero) override {
        llamadas.push_back("DesplazarLista " + std::to_string(numero));
    }
    void TeclaLista(InterfazPrincipal&, int numero, const QKeyEvent& t) override {
        llamadas.push_back("TeclaLista " + std::to_string(numero) + " " + std::to_string(t.key()));
    }

    int cuantas(const std::string& llamada) const {
        return int(std::count(llamadas.begin(), llamadas.end(), llamada));
    }

    EstadoReproduccion estadoJuego = EstadoReproduccion::kIndefinido;
    std::vector<std::string> llamadas;
};

class VentanaPrueba : public ::testing::Test {
protected:
    VentanaPrueba() {
        auto d = std::make_unique<DialogosGuion>();
        dialogos = d.get();
        InstalarDialogos(std::move(d));
        auto v = std::make_unique<VistaPreviaGrabadora>();
        vista = v.get();
        InstalarVistaPrevia(std::move(v));
    }
    ~VentanaPrueba() override {
        registro.DescargarTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstalarDialogos(nullptr);
        InstalarVistaPrevia(nullptr);
    }

    // The main window, loaded and shown on the first call.
    Form1& form() {
        if (!registro.Cargada<Form1>()) {
            registro.Registrar<Form1>([this] { return new Form1(registro, dir.mapa()); });
            Form1& f = registro.Ventana<Form1>();
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        }
        return registro.Ventana<Form1>();
    }

    void proyecto(const std::string& rel, const std::vector<std::string>& rutas) {
        ConstructorVip vip;
        vip.cabecera("Proyecto");
        for (const auto& r : rutas) vip.relleno(5).ruta(r);
        dir.crear(rel, vip.fin().construir());
    }

    QString nativo(std::string_view rel) const {
        return QString::fromStdString(dir.nativo(rel).string());
    }

    void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Opens a project through the open button, the dialog answered with `rel`, and waits for
    // the analysis to end.
    void abrir(std::string_view rel) {
        dialogos->respuestas.push_back(nativo(rel));
        clic(Control<Button>(form(), "AbrirFichero"));
        EXPECT_TRUE(EsperarLibre(form()));
    }

    // Drops `urls` (or, when empty, plain text) on `destino`, as a file manager would, and
    // waits for the queued analysis to end.
    void soltar(QWidget* destino, const QList<QUrl>& urls) {
        soltarSinEsperar(destino, urls);
        EXPECT_TRUE(EsperarLibre(form()));
    }
    // The drop alone: its analysis is queued to start from the event loop.
    void soltarSinEsperar(QWidget* destino, const QList<QUrl>& urls) {
        QMimeData datos;
        if (urls.isEmpty()) {
            datos.setText(QStringLiteral("no es una lista de archivos"));
        } else {
            datos.setUrls(urls);
        }
        const QPointF en = QRectF(destino->rect()).center();
        QDragEnterEvent entrar(en.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(destino, &entrar);
        EXPECT_TRUE(entrar.isAccepted());
        QDropEvent caer(en, Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(destino, &caer);
        EXPECT_TRUE(caer.isAccepted());
    }

    QUrl url(std::string_view rel) const { return QUrl::fromLocalFile(nativo(rel)); }

    // The lines a list view shows.
    static QStringList lineas(const QListView* lista) {
        QStringList l;
        const QAbstractItemModel* m = lista->model();
        for (int i = 0; i < m->rowCount(); ++i) l << m->index(i, 0).data().toString();
        return l;
    }
    static QStringList lineas(const Lista& lista) {
        QStringList l;
        for (const auto& s : lista) l << aQString(s);
        return l;
    }

    CarpetaTemporal dir;
    RegistroVentanas registro;
    DialogosGuion* dialogos;
    VistaPreviaGrabadora* vista;
};

}  // namespace tarvel::prueba

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
