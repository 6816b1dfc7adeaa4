#include "preview/sa.h"

#include <QCloseEvent>
#include <QScreen>

#include "preview/acceso.h"
#include "preview/piezas.h"
#include "preview/reproductor.h"
#include "preview/transporte.h"
#include "shell/acoples.h"
#include "shell/colocacion.h"
#include "shell/regiones.h"
#include "shell/teclas.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kBlanco = 0x00FFFFFF;  // the see-through colour
constexpr int kBaseVolumen = 320;
static_assert(regiones::sa::ShapeVol.bottom() + 1 == kBaseVolumen);
// Twice per analysis, so each new one is drawn within half an interval of its arrival; the
// same beat keeps the engine's messages flowing while nobody asks it anything.
constexpr int kIntervaloMs = kIntervaloEspectroMs / 2;

}  // namespace

SA::SA(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/sa.svg"), kBlanco, true), registro_(registro) {
    setWindowTitle(Tr("SA", "Espectr\xF3metro"));

    Label1 = new QLabel(Tr("SA", "Spectral VU"), this);
    Label1->setGeometry(regiones::sa::Label1);
    PonerRol(*Label1, "titulo");
    LabelTime = TextoPantalla(this, regiones::sa::LabelTime, QStringLiteral("00:00"), 12);
    LabelTime->setToolTip(Tr("SA", "Tiempo transcurrido"));
    cmdMinimizar = NuevoBoton(this, regiones::sa::cmdMinimizar, "minimizar", TamanoBoton::Pequeno,
                              Tr("SA", "Minimizar a barra de tareas"));
    Close = NuevoBoton(this, regiones::sa::Close, "cerrar", TamanoBoton::Pequeno,
                       Tr("SA", "Cerrar la aplicaci\xF3n"));
    Pantalla = new PantallaEspectro(this);
    Pantalla->setGeometry(regiones::sa::WindowsMediaPlayer);
    Pantalla->setToolTip(Tr("SA", "Tecla <Espacio> Play/Pausa,teclas <+> <-> Volumen"));
    Pantalla->installEventFilter(this);
    ShapeVol = Medidor(this, regiones::sa::ShapeVol.x(), regiones::sa::ShapeVol.width());
    PonerMedidor(*ShapeVol, kBaseVolumen, 0);
    NombrarControles();

    connect(cmdMinimizar, &Button::Click, this, &QWidget::showMinimized);
    connect(Close, &Button::Click, this, [this] { registro_.Descargar<SA>(); });
    // Moved by the person: it stays docked where they left it.
    connect(this, &VentanaPiel::movimientoTerminado, this, [this] {
        if (const QWidget* player = VentanaPlayer(registro_)) FijarAcople(*this, *player);
    });
    EscucharReproductor();
    new TeclasDeVentana(*this, [this](QWidget&, const QKeyEvent& tecla) {
        Teclas(CodigoTecla(tecla));
        return false;
    });
    connect(&TimerEspectro, &QTimer::timeout, this, &SA::TimerEspectro_Timer);
    silencio_.start();
    TimerEspectro.start(kIntervaloMs);
}

SA::~SA() = default;

void SA::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {
        {Pantalla, "Pantalla"}, {LabelTime, "LabelTime"},       {Label1, "Label1"},
        {ShapeVol, "ShapeVol"}, {cmdMinimizar, "cmdMinimizar"}, {Close, "Close"},
    };
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
}

void SA::VuSA(int valor) {
    PonerMedidor(*ShapeVol, kBaseVolumen, std::int16_t(valor * 3));
    Pantalla->PonerVolumen(valor);
}

void SA::Form_DblClick() {
    if (const QWidget* player = VentanaPlayer(registro_); player && player->isVisible()) {
        Acoplar(*player);
    }
    Motor(registro_).setBalance(0);
}

void SA::Acoplar(const QWidget& player) {
    // Above the Player where that is on the screen and leaves the main window's controls
    // uncovered; else beside the main window, else below it. A shown play list counts where it
    // docks to the Player, as it may be moved there only after this window.
    const QWidget* principal = VentanaPrincipal(registro_);
    std::vector<QRect> ocupadas;
    if (const QWidget* lista = VentanaPlayList(registro_); lista && lista->isVisible()) {
        ocupadas.emplace_back(player.pos() + kPlayListDesdePlayer, lista->frameGeometry().size());
    }
    ColocarJunto(*this, principal ? *principal : player, {player.pos() + kSADesdePlayer},
                 std::move(ocupadas));
    // It follows a shown Player only: a hidden one jumps to its dock when it shows.
    if (player.isVisible()) FijarAcople(*this, player);
}

void SA::mouseDoubleClickEvent(QMouseEvent* e) {
    VentanaPiel::mouseDoubleClickEvent(e);
    Form_DblClick();
}

void SA::Teclas(int codigo) {
    Transporte(registro_).Teclas(codigo);
}

void SA::TimerEspectro_Timer() {
    Reproductor& wmp = Motor(registro_);
    wmp.procesarMensajes();
    if (!isVisible()) return;
    const Espectro e = wmp.espectro();
    if (e.numero != analisis_) {
        analisis_ = e.numero;
        silencio_.start();
        callado_ = false;
        Pantalla->Avanzar();
        Pantalla->Alimentar(e.bandas);
        Pantalla->update();
    } else if (silencio_.hasExpired(2 * kIntervaloEspectroMs)) {
        // No sound comes any more (paused, stopped, ended): the bars fall on the timer's beat.
        if (!callado_) Pantalla->Alimentar({});
        callado_ = true;
        if (Pantalla->Avanzar()) Pantalla->update();
    }
}

bool SA::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Pantalla && evento->type() == QEvent::Paint) ++repintados_;
    return VentanaPiel::eventFilter(objeto, evento);
}

void SA::closeEvent(QCloseEvent* e) {
    // The window is destroyed a moment later; the sound stops and the file is let go now.
    TimerEspectro.stop();
    Motor(registro_).close();
    VentanaPiel::closeEvent(e);
}

void SA::EscucharReproductor() {
    Reproductor& wmp = Motor(registro_);
    // The elapsed time shows while the window is shown; the meter follows always.
    connect(&wmp, &Reproductor::CambioTiempo, this, [this](const QString& t) {
        if (isVisible()) PonerTiempo(t);
    });
    VuSA(wmp.Volumen());
    connect(&wmp, &Reproductor::CambioVolumen, this, &SA::VuSA);
}

void SA::PonerTiempo(const QString& tiempo) {
    LabelTime->setText(tiempo);
}

}  // namespace tarvel
