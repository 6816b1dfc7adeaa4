/*
 * The Player window drives the shared Reproductor it reaches through the window registry. The
 * transport buttons, the space and End keys, and the engine's end and outside-pause signals go
 * through Control_Click, which calls the engine and swaps the play and pause faces. TiempoAvanzado
 * mirrors the engine's time onto the time slider, the time label and the bit-rate caption.
 * TimerDisplay scrolls the title while an item plays, and TimerTitulo rewrites a title shown
 * before its duration was known. Dragging the Player carries the spectrum, play-list and
 * information windows along.
 */
#include "preview/player.h"

#include <QCloseEvent>
#include <cmath>

#include "engine/tipos_archivo.h"
#include "mainwin/form1_interfaz.h"
#include "mainwin/vecinas.h"
#include "preview/acceso.h"
#include "preview/lineas.h"
#include "preview/piezas.h"
#include "preview/reproductor.h"
#include "shell/acoples.h"
#include "shell/ajustes.h"
#include "shell/colocacion.h"
#include "shell/dialogos.h"
#include "shell/regiones.h"
#include "shell/rutas_dialogo.h"
#include "shell/teclas.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kAzul = 0x00FF0000;  // the see-through colour
constexpr int kVolumenInicial = 40;
constexpr int kInicioDisplay = 100;  // twips from the left of the title's box
constexpr int kPasoDisplay = 10;     // twips a tick
// The title moves one step per tick of the system's timer, which ticks about every 15 ms
// where the program was written; asking Qt for 1 ms would run it fifteen times as fast.
constexpr int kTicDisplayMs = 15;
constexpr int kAnchoPista = 200;  // SliderTime, in pixels: 3000 twips
// The title of an item loaded stopped waits this long for its duration: 50 x 100 ms.
constexpr int kTicTituloMs = 100;
constexpr int kEsperasTitulo = 50;
// SliderTime_MouseDown divides the duration by kAnchoPista, so the skin's slider must be exactly
// that many pixels wide.
static_assert(regiones::player::SliderTime.width() == kAnchoPista);

// Every audio type the program knows: "Archivos (*.wav, *.aif, ...)|*.wav;*.aif;...".
QString FiltroAudio() {
    QStringList patrones;
    for (const std::string_view ext : kExtensionesAudio) {
        patrones << QStringLiteral("*.") + QString::fromLatin1(ext.data(), qsizetype(ext.size()));
    }
    return Tr("Player", "Archivos (%1)").arg(patrones.join(QStringLiteral(", "))) +
           QLatin1Char('|') + patrones.join(QLatin1Char(';'));
}

// The line reads like "  >>>> Tema.mp3 -- 03:12 <<<< ". Without a medium, the name and duration
// are left empty; an empty extension drops the dot, which is how TituloCorto builds its shorter
// title.
QString Linea(const std::optional<Medio>& medio, const std::string& extension) {
    std::string linea = "  >>>> ";
    if (medio) linea += medio->name;
    if (!extension.empty()) linea += "." + extension;
    linea += " -- ";
    if (medio) linea += medio->durationString;
    linea += " <<<< ";
    return aQString(linea);
}

}  // namespace

Player::Player(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/player.svg"), kAzul, true),
      registro_(registro) {
    setWindowTitle(Tr("Player", "Player"));
    // This order is needed: the names need the controls to exist, and Load sets the volume on the
    // slider just created.
    CrearControles();
    NombrarControles();
    Load();
}

void Player::CrearControles() {
    PictureLD = new QFrame(this);
    PictureLD->setGeometry(regiones::player::PictureLD);
    PictureLD->setToolTip(Tr("Player", "Tiemp trancurrido"));
    // LabelDisplay is a child of PictureLD, so moving it to a negative x clips it at the frame's
    // edge; that clipping is how the title scrolls.
    LabelDisplay = TextoPantalla(PictureLD, {QPoint(), regiones::player::LabelDisplay.size()},
                                 QStringLiteral("----------------------"), 12,
                                 Qt::AlignLeft | Qt::AlignVCenter);
    LabelDisplay->setToolTip(Tr("Player", "Titulo y duraci\xF3n"));
    LabelTime = TextoPantalla(this, regiones::player::LabelTime, QStringLiteral("00:00"), 12);
    LabelTime->setToolTip(Tr("Player", "Tiemp trancurrido"));
    LabelVol = TextoPantalla(this, regiones::player::LabelVol, QStringLiteral("-90 dB"), 12);
    LabelVol->setToolTip(Tr("Player", "Nivel volumen"));
    // Stays hidden until TiempoAvanzado finds a playing MP3 with a known bit rate.
    mp3Baud = TextoPantalla(this, regiones::player::mp3Baud, QString(), 10);
    mp3Baud->setToolTip(Tr("Player", "Velocidad en Kilobaudios"));
    mp3Baud->hide();

    SliderTime = new Slider(this);
    SliderTime->setGeometry(regiones::player::SliderTime);
    SliderTime->SetPosition(1);
    VestirDeslizador(*SliderTime);
    SliderTime->SetValue(50);
    SliderTime->setToolTip(Tr("Player", "Arrastrar para cambiar posici\xF3n de audio."));
    SliderVol = new Slider(this);
    SliderVol->setGeometry(regiones::player::SliderVol);
    SliderVol->SetPosition(1);
    // The volume slider runs from 0 to 90, and Vol shows that range as -90 dB to 0 dB.
    SliderVol->SetMax(90);
    VestirDeslizador(*SliderVol);
    SliderVol->setToolTip(Tr(
        "Player",
        "Clic en posici\xF3n X , o arrastrar fader. Play/Pausa con espacio, Volumen teclas + -"));

    Control[0] = NuevoBoton(this, regiones::player::Control[0], "reproducir", TamanoBoton::Mediano,
                            Tr("Player", "Play/Pausa"));
    // The play face starts hidden here; Load shows it again on top, so both faces are up after
    // construction.
    Control[0]->hide();
    Control[1] = NuevoBoton(this, regiones::player::Control[1], "pausa", TamanoBoton::Mediano,
                            Tr("Player", "Pausa/Play"));
    Control[2] = NuevoBoton(this, regiones::player::Control[2], "parar", TamanoBoton::Mediano,
                            Tr("Player", "Stop"));
    Open = NuevoBoton(this, regiones::player::Open, "abrir_audio", TamanoBoton::Mediano,
                      Tr("Player", "Abrir archivo de audio"));
    PL = NuevoBoton(this, regiones::player::PL, "lista", TamanoBoton::Mediano,
                    Tr("Player", "Abre/cierra PlayList"));
    SAtoggle1 = NuevoBoton(this, regiones::player::SAtoggle1, "espectro", TamanoBoton::Mediano,
                           Tr("Player", "Abre/cierra Spectr\xF3metro"));
    Info = NuevoBoton(this, regiones::player::Info, "info", TamanoBoton::Mediano, QString());
    cmdMinimizar = NuevoBoton(this, regiones::player::cmdMinimizar, "minimizar",
                              TamanoBoton::Pequeno, Tr("Player", "Minimizar a barra de tareas"));
    Close = NuevoBoton(this, regiones::player::Close, "cerrar", TamanoBoton::Pequeno,
                       Tr("Player", "Cerrar la aplicaci\xF3n"));

    TimerDisplay.setInterval(kTicDisplayMs);

    for (int i = 0; i < 3; ++i) {
        // The index is captured by value: 0 plays, 1 pauses, 2 stops.
        connect(Control[std::size_t(i)], &Button::Click, this, [this, i] { Control_Click(i); });
    }
    connect(Open, &Button::Click, this, &Player::Open_Click);
    connect(PL, &Button::Click, this, &Player::PL_Click);
    connect(SAtoggle1, &Button::Click, this, &Player::SAtoggle1_Click);
    connect(Info, &Button::Click, this, &Player::Info_Click);
    connect(cmdMinimizar, &Button::Click, this, &QWidget::showMinimized);
    connect(Close, &Button::Click, this, [this] { registro_.Descargar<Player>(); });
    connect(&TimerDisplay, &QTimer::timeout, this, &Player::TimerDisplay_Timer);
    TimerTitulo.setInterval(kTicTituloMs);
    connect(&TimerTitulo, &QTimer::timeout, this, &Player::TimerTitulo_Timer);
    // The slider's value is sent as the engine's position, in the same units TiempoAvanzado writes
    // back.
    connect(SliderTime, &Slider::Change, this,
            [this](int valor) { Motor(registro_).setCurrentPosition(valor); });
    connect(SliderTime, &Slider::MouseDown, this,
            [this](int boton, int, float x, float) { SliderTime_MouseDown(boton, x); });
    connect(SliderVol, &Slider::Change, this, [this](int valor) { Vol(valor); });
    connect(this, &VentanaPiel::movimientoTerminado, this, &Player::AlTerminarArrastre);
    new TeclasDeVentana(*this, [this](QWidget&, const QKeyEvent& tecla) {
        Teclas(CodigoTecla(tecla));
        return false;
    });
    EscucharReproductor();
}

void Player::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {
        {PictureLD, "PictureLD"},
        {LabelDisplay, "LabelDisplay"},
        {LabelTime, "LabelTime"},
        {LabelVol, "LabelVol"},
        {mp3Baud, "mp3Baud"},
        {SliderTime, "SliderTime"},
        {SliderVol, "SliderVol"},
        {Open, "Open"},
        {PL, "PL"},
        {SAtoggle1, "SAtoggle1"},
        {Info, "Info"},
        {cmdMinimizar, "cmdMinimizar"},
        {Close, "Close"},
        {&TimerDisplay, "TimerDisplay"},
        {&TimerTitulo, "TimerTitulo"},
    };
    // Outside code finds the controls and timers by these objectName values.
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
    for (std::size_t i = 0; i < Control.size(); ++i) {
        Control[i]->setObjectName(QStringLiteral("Control(%1)").arg(i));
    }
}

void Player::EscucharReproductor() {
    Reproductor& wmp = Motor(registro_);
    connect(&wmp, &Reproductor::CambioTiempo, this, &Player::TiempoAvanzado);
    // An item that played to its end runs the pause action; one paused by anything but the
    // transport, the stop action.
    connect(&wmp, &Reproductor::FinDeElemento, this, [this] { Control_Click(1); });
    connect(&wmp, &Reproductor::PausadoFuera, this, [this] { Control_Click(2); });
}

void Player::Load() {
    // Both faces are shown until the first transport action; the play face lies on top.
    Control[0]->show();
    Control[0]->raise();
    SliderVol->SetValue(kVolumenInicial);
    Vol(kVolumenInicial);
    // Without a main window yet, the volume is sent again one turn of the event loop later. Only
    // then can the main window's meter and label, if the main window exists by that point, pick it
    // up.
    if (!Principal(registro_)) {
        // Loaded by the main window's own load: its meter and label follow once it is there.
        QTimer::singleShot(0, this, [this] {
            if (Principal(registro_)) Motor(registro_).RepetirVolumen();
        });
    }
    TimerDisplay.stop();
    // These twips are the offset from the main window that Form_DblClick returns the Player to.
    PosX = 1700;
    PosY = 1800;
    // Where the program first puts it: 1700, 1800 twips from the screen's corner.
    move(kPlayerInicial);
}

// --- Transport ---

void Player::Control_Click(int Index) {
    Reproductor& wmp = Motor(registro_);
    // With no URL loaded, every transport action is ignored, whether it comes from a button, a key
    // or the engine.
    if (wmp.URL().empty()) return;
    switch (Index) {
        case 0:
            TimerDisplay.start();
            // Playing restarts the title at its first position and starts it scrolling.
            IzquierdaDisplay(kInicioDisplay);
            wmp.Reproducir();
            Control[0]->hide();
            Control[1]->show();
            Control[1]->raise();
            break;
        case 1:
            // Pausing leaves TimerDisplay running, so the title keeps scrolling from where it was.
            wmp.Pausar();
            Control[0]->show();
            Control[1]->hide();
            Control[0]->raise();
            break;
        case 2:
            wmp.Parar();
            // Stopping halts the scroll and puts the title back at its start.
            TimerDisplay.stop();
            IzquierdaDisplay(kInicioDisplay);
            Control[0]->show();
            Control[1]->hide();
            break;
        default:
            break;
    }
}

void Player::Teclas(int KeyCode) {
    const EstadoReproduccion estado = Motor(registro_).playState();
    switch (KeyCode) {
        case kTeclaEspacio:
            // TransporteDeEspacio picks an action from the play state; when it gives none, the
            // space does nothing here.
            if (const auto indice = TransporteDeEspacio(estado)) {
                Control_Click(*indice);
                return;
            }
            break;
        case kTeclaFin:
            Control_Click(2);
            break;
        case kTeclaMasTeclado:
        case kTeclaMenosTeclado:
            // The slider refuses a value beyond its ends; the key re-applies the one it has.
            SliderVol->SetValue(SliderVol->Value() + (KeyCode == kTeclaMasTeclado ? 1 : -1));
            Vol(SliderVol->Value());
            break;
        default:
            break;
    }
}

void Player::Vol(int valor) {
    // The slider value minus 90 is shown in dB: 40 gives "-50 dB", 0 gives "-90 dB" and 90 gives
    // "0 dB".
    LabelVol->setText(QString::number(valor - 90) + QStringLiteral(" dB"));
    // Every meter hears it from the player, shown or not.
    Motor(registro_).setVolume(valor);
}

// --- Timers ---

void Player::TiempoAvanzado(const QString& tiempo, double posicion) {
    Reproductor& wmp = Motor(registro_);
    SliderTime->SetValue(int(std::lround(posicion)));
    const auto medio = wmp.currentMedia();
    const int d = medio ? int(std::lround(medio->duration)) : 0;
    // A duration of 0 (not yet known) leaves the slider's previous maximum in place.
    if (d != 0) SliderTime->SetMax(d);
    LabelTime->setText(tiempo);
    // After closeEvent stops the following, only the slider and the time label are updated; the
    // bit-rate caption is left alone.
    if (!wmp.Siguiendo()) return;
    const bool esMp3 = Terminacion(wmp.URL(), 3) == "mp3";
    // The caption is written only while hidden, so a shown rate is not refreshed. It is set for a
    // playing MP3 whose rate is known, and hidden once the URL is no longer an MP3.
    if (mp3Baud->isHidden() && esMp3) {
        const auto kbps = wmp.bitRate();
        if (kbps && wmp.playState() == EstadoReproduccion::kReproduciendo) {
            mp3Baud->setText(aQString(TextoKbaud(*kbps)));
            mp3Baud->show();
        }
    } else if (!mp3Baud->isHidden() && !esMp3) {
        mp3Baud->hide();
    }
}

void Player::TimerDisplay_Timer() {
    Reproductor& wmp = Motor(registro_);
    const std::string url = wmp.URL();
    if (url.empty()) return;
    const QString linea = Linea(wmp.currentMedia(), Terminacion(url, 3));
    // The line is rebuilt on every tick, but the label is resized to its size hint only when the
    // text changes.
    if (LabelDisplay->text() != linea) {
        LabelDisplay->setText(linea);
        LabelDisplay->resize(LabelDisplay->sizeHint().width(), PictureLD->height());
    }
    int izquierda = izquierdaDisplay_ - kPasoDisplay;
    // The title moves 10 twips left per tick. Once its right end, the label's width in twips plus
    // 20, has passed the frame's left edge, it wraps back to 100. A label of W pixels wraps when
    // izquierda falls below -(W × kTwipsPorPixel + 20).
    if (izquierda + LabelDisplay->width() * kTwipsPorPixel + 20 < 0) izquierda = kInicioDisplay;
    IzquierdaDisplay(izquierda);
}

QString Player::TituloCorto() {
    return Linea(Motor(registro_).currentMedia(), {});
}

void Player::IzquierdaDisplay(int twips) {
    izquierdaDisplay_ = twips;
    // Resized first, so a title whose text changed is measured anew before it is placed.
    LabelDisplay->resize(LabelDisplay->sizeHint().width(), PictureLD->height());
    LabelDisplay->move(PixelesDeTwips(twips), 0);
}

// --- Seeking ---

void Player::SliderTime_MouseDown(int boton, float x) {
    // Only button 1 seeks.
    if (boton != 1) return;
    Reproductor& wmp = Motor(registro_);
    // Nothing seeks before playback has a position above 0, or when no file is loaded.
    if (wmp.currentPosition() <= 0 || wmp.URL().empty()) return;
    const auto medio = wmp.currentMedia();
    // Seconds per pixel are the duration over 200 px. A 300 s item gives 1.5 s per pixel, so a
    // click at x = 100 seeks to 150 s. Without a medium, any click seeks to 0.
    const float porPixel = float((medio ? medio->duration : 0) / kAnchoPista);
    wmp.setCurrentPosition(double(porPixel * x));
}

// --- Open ---

void Player::Open_Click() {
    Reproductor& wmp = Motor(registro_);
    InterfazPrincipal* form = Principal(registro_);
    // The folder of the file loaded now, else where the dialog chose from last, else the
    // project's folder.
    QString carpeta = wmp.URL().empty() ? QString() : CarpetaNativa(registro_, wmp.URL());
    if (carpeta.isEmpty()) {
        carpeta = CarpetaDialogo(
            kDialogoAudio,
            form ? CarpetaNativa(registro_, form->analisis().carpetaProyecto) : QString());
    }
    // The engine is closed and the Player hidden before the dialog opens, and the play list is
    // emptied before a cancel is checked.
    wmp.close();
    hide();
    const QStringList elegidos = DialogosActuales().abrirArchivos(
        form ? &form->ventana() : this, Tr("Player", "Abrir"), FiltroAudio(), carpeta);
    // The play list is loaded before it is emptied, so the window exists for VaciarPlayList and
    // for the moves below.
    QWidget& lista = CargarPlayList(registro_);
    VaciarPlayList(registro_);
    if (elegidos.isEmpty()) return;  // a cancel: the play list stays empty, the Player hidden
    RecordarCarpetaDialogo(kDialogoAudio, elegidos.front());
    std::string archivo;
    for (const QString& elegido : elegidos) {
        const auto ruta = RutaDos(Archivos(registro_), elegido);
        if (!ruta) continue;  // no drive letter leads there
        AnadirAPlayList(registro_, *ruta);
        // The first chosen file that maps to a drive path is the one loaded.
        if (archivo.empty()) archivo = *ruta;
    }
    AjustarAnchoPlayList(registro_);
    mp3Baud->hide();
    if (archivo.empty()) return;
    show();
    wmp.setURL(archivo);
    LabelDisplay->setText(TituloCorto());
    Control[0]->show();
    Control[0]->raise();
    // Every open resets the volume to 40.
    SliderVol->SetValue(kVolumenInicial);
    Vol(kVolumenInicial);
    // The new URL is stopped right away and announced as stopped, so the play face shown above
    // matches the engine's state.
    wmp.stop();
    // Loaded and waiting, as the play face says.
    wmp.AnunciarEstado(EstadoReproduccion::kDetenido);
    if (QWidget& sa = CargarSA(registro_); sa.isVisible()) {
        AcoplarSA(registro_, *this);
        sa.activateWindow();
        sa.raise();
    }
    if (lista.isVisible()) {
        lista.move(pos() + kPlayListDesdePlayer);
        lista.activateWindow();
        lista.raise();
    }
    // The title starts scrolling at once, though nothing is playing yet.
    TimerDisplay.start();
}

// --- The windows around it ---

void Player::PL_Click() {
    QWidget& lista = CargarPlayList(registro_);
    // A minimized window is restored first, so the toggle shows it normally.
    if (lista.isMinimized()) lista.showNormal();
    lista.setVisible(lista.isHidden());
    if (lista.isHidden()) return;
    // The current volume is sent again on showing, so the newly shown window hears the present
    // level.
    Vol(SliderVol->Value());
    lista.move(pos() + kPlayListDesdePlayer);
    activateWindow();
    raise();
}

void Player::SAtoggle1_Click() {
    QWidget& sa = CargarSA(registro_);
    if (sa.isMinimized()) sa.showNormal();
    sa.setVisible(sa.isHidden());
    if (sa.isHidden()) return;
    Vol(SliderVol->Value());
    AcoplarSA(registro_, *this);
    activateWindow();
    raise();
}

void Player::Form_DblClick() {
    InterfazPrincipal* principal = Principal(registro_);
    QWidget* form = principal ? &principal->ventana() : nullptr;
    if (form && form->isMinimized()) form->showNormal();
    // Returns to PosX, PosY twips from the main window's corner, but only while the Player is
    // shown and a main window exists.
    if (isVisible() && form) move(form->pos() + PixelesDeTwips(PosX, PosY));
    if (QWidget* sa = VentanaSA(registro_); sa && sa->isVisible()) AcoplarSA(registro_, *this);
    if (QWidget* lista = VentanaPlayList(registro_); lista && lista->isVisible()) {
        lista->move(pos() + kPlayListDesdePlayer);
    }
}

void Player::mouseDoubleClickEvent(QMouseEvent* e) {
    VentanaPiel::mouseDoubleClickEvent(e);
    Form_DblClick();
}

void Player::AlTerminarArrastre() {
    QWidget& sa = CargarSA(registro_);
    // Restored without being shown: a hidden spectrum window stays hidden.
    if (sa.isMinimized()) sa.setWindowState(sa.windowState() & ~Qt::WindowMinimized);
    QWidget& lista = CargarPlayList(registro_);
    // The spectrum and information windows go just as far as the Player went.
    if (!SeguirAcople(sa, *this)) AcoplarSA(registro_, *this);
    // The play list is moved even when hidden, so it appears at its place when shown.
    lista.move(pos() + kPlayListDesdePlayer);
    for (QWidget* w : {&sa, &lista}) {
        if (!w->isVisible()) continue;
        w->activateWindow();
        w->raise();
    }
    if (QWidget* info = VentanaInfoFile(registro_); info && info->isVisible()) {
        SeguirAcople(*info, *this);
        info->activateWindow();
        info->raise();
    }
    // The offset from the main window goes back to its first value after every drag.
    PosX = 1700;
    PosY = 1800;
    activateWindow();
    raise();
}

void Player::closeEvent(QCloseEvent* e) {
    // Unloaded: the sound goes on, but nobody follows it with the time any more.
    Motor(registro_).DejarDeSeguir();
    TimerDisplay.stop();
    VentanaPiel::closeEvent(e);
}

void Player::MostrarTitulo() {
    LabelDisplay->setText(TituloCorto());
    // The engine knows an item's duration only once the file is open: a title shown before
    // that is written again when it comes, unless the scrolling title has taken over.
    const auto medio = Motor(registro_).currentMedia();
    // Without a medium, or once the duration is known, no retry is needed and a running one is
    // stopped.
    if (!medio || medio->duration > 0) {
        TimerTitulo.stop();
        return;
    }
    esperasTitulo_ = 0;
    TimerTitulo.start();
}

void Player::TimerTitulo_Timer() {
    const auto medio = Motor(registro_).currentMedia();
    // The retries stop after 50 ticks (five seconds), when the medium goes, or once TimerDisplay
    // runs, since the scrolling title rewrites the label itself.
    if (!medio || TimerDisplay.isActive() || ++esperasTitulo_ > kEsperasTitulo) {
        TimerTitulo.stop();
        return;
    }
    if (medio->duration > 0) {
        TimerTitulo.stop();
        LabelDisplay->setText(TituloCorto());
    }
}

int Player::Volumen() const {
    return SliderVol->Value();
}

// Only the slider is set; the label and the engine follow only through whatever the slider's
// Change signal does.
void Player::PonerVolumen(int valor) {
    SliderVol->SetValue(valor);
}

}  // namespace tarvel
