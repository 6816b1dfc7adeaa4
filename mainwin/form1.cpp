/*
 * Builds the main skinned window and runs the engine's workflows from it. The window's Analisis
 * (analisis_) is the state that its four list models, captions, clocks and visibility flags are
 * drawn from, and Reflejar copies it onto the controls. A workflow starts through Ejecutar on a
 * light copy in hilo_. It comes back in AlAvance as snapshots whose changed lists are swapped into
 * analisis_, and ends in AlTerminar, which swaps the final state in, applies a deferred reset and
 * then runs the single continuation `despues`. fase_, together with pending drops and repetitions,
 * decides when a new workflow may start. ultimo_ remembers the last opening or drop so that
 * RepetirAnalisis can run it again and return the review's choices.
 */
#include "mainwin/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <cmath>
#include <filesystem>

#include "engine/descubrimiento.h"
#include "engine/flujos.h"
#include "mainwin/acerca_interfaz.h"
#include "mainwin/eleccion_revision.h"
#include "mainwin/indice_elegido.h"
#include "mainwin/selector_idioma.h"
#include "mainwin/unidades_indice.h"
#include "mainwin/usados_por_otros.h"
#include "mainwin/vecinas.h"
#include "mainwin/vista_pequena.h"
#include "shell/acoples.h"
#include "shell/ajustes.h"
#include "shell/ancho_lista.h"
#include "shell/colores.h"
#include "shell/dialogos.h"
#include "shell/piezas.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/rutas_dialogo.h"
#include "shell/teclas.h"
#include "shell/texto_qt.h"
#include "shell/vestuario.h"
#include "shell/voz_reproductor.h"
#include "tarvel_version.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour
constexpr std::uint32_t kColoresAviso[] = {0x00C0E0FF, 0x00FFFFC0, 0x008080EE};  // kinds 1 to 3
namespace zona = regiones::form1;
// The bottom edge, in window pixels, that the volume bar stands on. The static_assert ties it to
// the skin's ShapeVol region, so VuMe keeps the bar's foot there and moves only its top.
constexpr int kBaseVolumen = 695;
static_assert(zona::ShapeVol.bottom() + 1 == kBaseVolumen);
constexpr QRect kZonaAviso = zona::TextDecode;  // the well of the status box
// The language link takes the right of the room the skin keeps for "Acerca de...", whose
// text is short in every language.
constexpr int kAnchoAbout = 86;
// The language selector starts 6 pixels right of the shortened About link and takes the rest of
// About's region up to its right edge, at the same top and height.
constexpr int kIzquierdaIdioma = zona::About.x() + kAnchoAbout + 6;
constexpr QRect kZonaIdioma{kIzquierdaIdioma, zona::About.y(),
                            zona::About.right() + 1 - kIzquierdaIdioma, zona::About.height()};
// Room that longer translations take beyond what the skin keeps for a caption: the check boxes
// up to the separator after them, the links of the right column short of the exit button.
constexpr QRect HastaX(const QRect& zona, int derecha) {
    // Keeps the region's left, top and height and moves only its right edge. The width becomes
    // derecha minus the left, so a region at x 20 stretched to 250 is 230 wide.
    return {zona.x(), zona.y(), derecha - zona.x(), zona.height()};
}
constexpr int kFinCasillasAnalisis = 250;  // the separator lies at 252
// The right-column links stop 20 pixels before the exit button.
constexpr int kFinEnlacesDerecha = zona::Salir.x() - 20;

// Functions, not constants: the language is chosen after the program has started.
QString TooltipListas() {
    // Given to lists 1 and 2 at creation, and to lists 1, 2 and 4 whenever the tooltip box is
    // switched on.
    return Tr("Form1",
              "Clic bot.iqz. reproduce archivo clicado. Clic bot.dcho. carga todos los archivos en "
              "PlayList");
}
// Used for list 4 at creation only; CheckToolTips_Click gives list 4 TooltipListas instead.
QString TooltipLista4() {
    return Tr("Form1",
              "Clic bot.iqz. reproduce archivo clicado. Clic bot\xF3n dcho. carga todos los "
              "archivos en PlayList");
}
QString TooltipProyectos() {
    return Tr("Form1",
              "Lista de proyectos en la Carpeta, doble clic en un item, descodifica ese proyecto");
}
QString TooltipRotulos() {
    return Tr("Form1", "Clic On/Off para ver el Path completo");
}

// Dark text on the coloured banners.
const QString kTextoSobreColor = QStringLiteral("#1a1c20");

// The colour as the #RRGGBB name that the style sheets in Alerta take.
QString Css(std::uint32_t color) {
    return TraducirColor(color).name();
}

}  // namespace

// A fixed map is wrapped as a reader that hands out the same map each time it is asked.
Form1::Form1(RegistroVentanas& registro, MapaUnidades mapa)
    : Form1(registro, [mapa] { return mapa; }) {}

Form1::Form1(RegistroVentanas& registro, std::function<MapaUnidades()> leerMapa)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/form1.svg"), kRojo, false),
      registro_(registro),
      leerMapa_(std::move(leerMapa)),
      pantalla_(*this),
      hilo_(
          pantalla_, analisis_, [this](AnalisisEnHilo::Instante& i) { AlAvance(i); },
          [this](Analisis&& final, VistaAnalisis&& presentada, const std::vector<int>& ajustes) {
              AlTerminar(std::move(final), std::move(presentada), ajustes);
          }) {
    // The file system for the current map comes first, so fs_ is set before anything reads it. The
    // controls exist before they are named and connected. Load runs last because it places the
    // window, reads the saved tooltip choice and reflects the state onto the controls.
    UsarArchivos(ArchivosDe(leerMapa_()));
    PonerRotulos(*this, Rotulos::kForm1);
    CrearControles();
    NombrarControles();
    EscucharReproductor();
    Load();
}

Form1::~Form1() = default;

namespace {

// Caption labels start hidden; Reflejar shows each one as its Rotulo says, and ColocarRotulos
// sizes it. Long text is cut in the middle, so both ends of a path stay readable.
EtiquetaClic* NuevoRotulo(QWidget* padre, const QRect& zona) {
    auto* r = new EtiquetaClic(padre);
    r->setGeometry(zona);
    r->setToolTip(TooltipRotulos());
    r->SetElision(Qt::ElideMiddle);
    PonerRol(*r, "rotulo");
    r->hide();
    return r;
}

// The clocks are read-only and take no focus, so keys meant for the window or the lists never land
// in them.
QLineEdit* NuevoReloj(QWidget* padre, const QRect& zona, const QString& tooltip) {
    auto* t = new QLineEdit(padre);
    t->setGeometry(zona);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    t->setFocusPolicy(Qt::NoFocus);
    t->setFrame(false);
    t->setToolTip(tooltip);
    PonerRol(*t, "reloj");
    t->hide();
    return t;
}

EtiquetaClic* NuevoEnlace(QWidget* padre, const QRect& zona, const QString& texto) {
    auto* e = new EtiquetaClic(texto, padre);
    e->setGeometry(zona);
    e->setCursor(Qt::PointingHandCursor);
    PonerRol(*e, "enlace");
    return e;
}

}  // namespace

// The player's state picks one of the three state images. A volume change moves the bar and
// rewrites its caption from the same signal.
void Form1::EscucharReproductor() {
    VozReproductor& voz = VozDelReproductor();
    connect(&voz, &VozReproductor::CambioEstado, this, &Form1::EstadoPlayer);
    connect(&voz, &VozReproductor::CambioVolumen, this, [this](int valor, const QString& texto) {
        VuMe(valor);
        TextoVolumen(texto);
    });
}

void Form1::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {
        {AbrirFichero, "AbrirFichero"},
        {CheckSubPath, "CheckSubPath"},
        {CheckBAK, "CheckBAK"},
        {cmdCancelar, "cmdCancelar"},
        {cmdReset, "cmdReset"},
        {Salir, "Salir"},
        {cmdSalir, "cmdSalir"},
        {cmdMinimizar, "cmdMinimizar"},
        {cmdPlayer, "cmdPlayer"},
        {cmdPerdidos, "cmdPerdidos"},
        {CommandBorrado, "CommandBorrado"},
        {CheckPlayer, "CheckPlayer"},
        {CheckToolTips, "CheckToolTips"},
        {LabelAviso, "LabelAviso"},
        {TextDecode, "TextDecode"},
        {XP_ProgressBar1, "XP_ProgressBar1"},
        {TextLapsoTotal, "TextLapsoTotal"},
        {TimeDeco, "TimeDeco"},
        {LabelD, "LabelD"},
        {ListVip, "ListVip"},
        {ListUtilizados, "ListUtilizados"},
        {ListProyectos, "ListProyectos"},
        {ListBorrar, "ListBorrar"},
        {ListPath, "ListPath"},
        {ListProyectosInfo, "ListProyectosInfo"},
        {ImageInfoVip, "ImageInfoVip"},
        {RecuperaBorrados, "RecuperaBorrados"},
        {About, "About"},
        {IndiceUnidades, "IndiceUnidades"},
        {UsadosOtros, "UsadosOtros"},
        {IdiomaPrograma, "IdiomaPrograma"},
        {Label1, "Label1"},
        {LabelVol, "LabelVol"},
        {ShapeVol, "ShapeVol"},
        {&TimerLap, "TimerLap"},
    };
    // Single controls get their member name; the control arrays below get numbered names.
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
    // A control array as the program numbers it: TextNum1(0) to TextNum1(3).
    const auto serie = [](const auto& controles, const char* nombre) {
        for (std::size_t i = 0; i < controles.size(); ++i) {
            controles[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i));
        }
    };
    serie(TextNum1, "TextNum1");
    serie(LabelCount, "LabelCount");
    serie(LabelAdd, "LabelAdd");
    serie(LabelCheck, "LabelCheck");
    serie(LabelErase, "LabelErase");
    serie(ImagePlayPauSt, "ImagePlayPauSt");
    // Found among the window's children like the others; as a member it leaves them first.
    TimerLap.setParent(this);
}

void Form1::CrearControles() {
    setWindowTitle(QStringLiteral("        Tarvel v" TARVEL_VERSION));

    // --- Commands along the top ---
    cmdSalir = NuevoBoton(this, zona::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          Tr("Form1", "Cerrar la aplicaci\xF3n"));
    cmdMinimizar = NuevoBoton(this, zona::cmdMinimizar, "minimizar", TamanoBoton::Pequeno,
                              Tr("Form1", "Minimizar a barra de tareas"));
    AbrirFichero = NuevoBoton(this, zona::AbrirFichero, "abrir", TamanoBoton::Grande,
                              Tr("Form1", "Abrir carpeta de proyectos"));
    // The two analysis boxes are widened to x 250, short of the separator, so longer translations
    // of their text fit.
    CheckSubPath = NuevaCasilla(this, HastaX(zona::CheckSubPath, kFinCasillasAnalisis),
                                Tr("Form1", "Incluir subcarpetas"),
                                Tr("Form1", "Incluye los Vip de subcarpetas"));
    CheckBAK = NuevaCasilla(this, HastaX(zona::CheckBAK, kFinCasillasAnalisis),
                            Tr("Form1", "Incluir Vip_BAK"),
                            Tr("Form1", "Si est\xE1 activado incluye los backup de Vip's"));
    cmdReset = NuevoBoton(this, zona::cmdReset, "reiniciar", TamanoBoton::Grande,
                          Tr("Form1", "Resetea todos los datos."));
    cmdCancelar = NuevoBoton(this, zona::cmdCancelar, "cancelar", TamanoBoton::Grande,
                             Tr("Form1", "Cancelar descodificaci\xF3n en curso."));
    cmdPlayer = NuevoBoton(this, zona::cmdPlayer, "reproductor", TamanoBoton::Grande,
                           Tr("Form1", "Player ON/OFF"));
    CheckPlayer =
        NuevaCasilla(this, zona::CheckPlayer, Tr("Form1", "Player autom\xE1tico"),
                     Tr("Form1",
                        "Activado, al clicar en cualquira de  listas con archivos de audio, "
                        "aparece el Player."));
    CheckToolTips = NuevaCasilla(this, zona::CheckToolTips, Tr("Form1", "Ver tooltips de listas"),
                                 Tr("Form1", "Ver o no, los tooltips de las 4 listas"));
    // Tooltips default to on; Load then restores the saved choice and strips the tooltips if it
    // was off.
    CheckToolTips->setChecked(true);
    // Reset and cancel stay hidden until Reflejar shows them from the state's visibility flags.
    cmdReset->hide();
    cmdCancelar->hide();

    // --- The four lists, their captions and their big numbers ---
    const QRect zonas[4] = {zona::ListVip, zona::ListUtilizados, zona::ListProyectos,
                            zona::ListBorrar};
    ListVip = NuevaLista(this, zonas[0]);
    ListUtilizados = NuevaLista(this, zonas[1]);
    ListProyectos = NuevaLista(this, zonas[2]);
    ListBorrar = NuevaLista(this, zonas[3]);
    for (QListView* l : {ListVip, ListUtilizados, ListProyectos, ListBorrar}) l->hide();
    // Each model reads one of analisis_'s four lists by reference for the window's whole life.
    // AlAvance and AlTerminar therefore swap new lines into these same Lista objects instead of
    // replacing them. modelos_[i] stays paired with listas[i].
    const Lista* lineas[4] = {&analisis_.referenciasDelProyecto, &analisis_.referenciasUsadas,
                              &analisis_.proyectos, &analisis_.noUtilizados};
    QListView* listas[4] = {ListVip, ListUtilizados, ListProyectos, ListBorrar};
    for (int i = 0; i < 4; ++i) {
        modelos_[i] = new ModeloLista(*lineas[i], this);
        listas[i]->setModel(modelos_[i]);
    }
    ListVip->setToolTip(TooltipListas());
    ListUtilizados->setToolTip(TooltipListas());
    ListProyectos->setToolTip(TooltipProyectos());
    ListBorrar->setToolTip(TooltipLista4());

    std::array<EtiquetaClic*, 2>* pares[4] = {&LabelCount, &LabelAdd, &LabelCheck, &LabelErase};
    // Each skin entry here is a pair of rectangles, one per label, taken as [0] and [1] below.
    const QRect* zonasPares[4] = {zona::LabelCount, zona::LabelAdd, zona::LabelCheck,
                                  zona::LabelErase};
    for (int i = 0; i < 4; ++i) {
        (*pares[i])[0] = NuevoRotulo(this, zonasPares[i][0]);
        (*pares[i])[1] = NuevoRotulo(this, zonasPares[i][1]);
    }

    for (int i = 0; i < 4; ++i) {
        // The digits 1 to 4 lie over their lists and let the mouse through, so clicks and drops
        // still reach the list beneath.
        auto* cifra = new QLabel(QString::number(i + 1), this);
        cifra->setGeometry(zonas[i]);  // the big digit lies over its list
        cifra->setAlignment(Qt::AlignCenter);
        cifra->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = cifra->font();
        f.setPointSize(48);
        f.setBold(true);
        cifra->setFont(f);
        PonerRol(*cifra, "cifra");
        TextNum1[i] = cifra;
    }

    ListProyectosInfo = new CajaTexto(this);
    ListProyectosInfo->setGeometry(zona::ListProyectosInfo);
    // A line height of 13 goes with the 11-pixel bold font set next. The help text's own line
    // breaks are laid out for this box's width.
    ListProyectosInfo->SetAltoLinea(13);
    {
        QFont f = ListProyectosInfo->font();
        f.setBold(true);
        f.setPixelSize(11);
        ListProyectosInfo->setFont(f);
    }
    ListProyectosInfo->setToolTip(Tr("Form1", "Clic para ocultar"));
    PonerRol(*ListProyectosInfo, "ayuda");
    // Lines end where the box needs them; the text is laid out for its width.
    ListProyectosInfo->PonerTexto(
        Tr("Form1",
           "Se puede arrastrar (Drag&Drop) \na esta lista uno o varios archivos "
           "Vip\ndesde el Explorador de Windows.\nSi se seleccionan con Crt+E\ntodos "
           "los archivos de una carpeta \nsean o no archivos Vip.\nse cargan "
           "autom\xE1ticamente \nsolo los que sean v\xE1lidos\nTambi\xE9n se puede "
           "arrastrar una \ncarpeta. Si tiene archivos Vip \n     se cargar\xE1n.        "
           "             \n\nUna vez leido...  hacer clic aqu\xED\n"));

    // --- The strip between the upper and the lower lists ---
    LabelAviso =
        new EtiquetaClic(Tr("Form1", "Descodificando datos... esperar a que termine."), this);
    LabelAviso->setGeometry(zona::LabelAviso);
    LabelAviso->setAlignment(Qt::AlignCenter);
    {
        QFont f = LabelAviso->font();
        f.setPointSize(18);
        f.setBold(true);
        LabelAviso->setFont(f);
    }
    PonerRol(*LabelAviso, "banner");
    LabelAviso->hide();

    ListPath = NuevaLista(this, zona::ListPath);
    ListPath->hide();
    modeloRuta_ = new QStringListModel(this);
    ListPath->setModel(modeloRuta_);
    // The path strip only shows text: no selection, no focus and no scroll bar. eventFilter hides
    // it on a click.
    ListPath->setSelectionMode(QAbstractItemView::NoSelection);
    ListPath->setFocusPolicy(Qt::NoFocus);
    ListPath->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListPath->setToolTip(Tr("Form1", "Clic para ocultar esta informaci\xF3n"));
    PonerRol(*ListPath, "ruta");

    // --- Below the lists ---
    ImageInfoVip = new EtiquetaClic(this);
    ImageInfoVip->setGeometry(zona::ImageInfoVip);
    ImageInfoVip->setPixmap(
        Icono(QStringLiteral("info"), zona::ImageInfoVip.size(), devicePixelRatioF()));
    ImageInfoVip->setCursor(Qt::PointingHandCursor);
    ImageInfoVip->setToolTip(Tr("Form1", "Clic para explicaciones."));

    XP_ProgressBar1 = new QProgressBar(this);
    XP_ProgressBar1->setGeometry(zona::XP_ProgressBar1);
    // "%v" makes the bar show its raw value, not a percentage.
    XP_ProgressBar1->setFormat(QStringLiteral("%v"));
    XP_ProgressBar1->setAlignment(Qt::AlignCenter);
    XP_ProgressBar1->setTextVisible(true);
    XP_ProgressBar1->hide();

    TextLapsoTotal =
        NuevoReloj(this, zona::TextLapsoTotal, Tr("Form1", "Visualiza el tiempo total invertido"));
    TimeDeco =
        NuevoReloj(this, zona::TimeDeco, Tr("Form1", "Visualiza el tiempo de descodificaci\xF3n"));
    LabelD = new QLabel(Tr("Form1", "Tiempo descodificaci\xF3n"), this);
    LabelD->setGeometry(zona::LabelD);
    LabelD->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PonerRol(*LabelD, "leyenda");
    LabelD->hide();

    Label1 = new QLabel(Tr("Form1", "Estado del Player"), this);
    Label1->setGeometry(zona::Label1);
    PonerRol(*Label1, "leyenda");
    const char* estados[3] = {"estado_reproduciendo", "estado_pausa", "estado_parado"};
    // All three state images share one rectangle; EstadoPlayer shows at most one of them.
    for (int i = 0; i < 3; ++i) {
        auto* imagen = new QLabel(this);
        imagen->setGeometry(zona::ImagePlayPauSt);
        imagen->setPixmap(
            Icono(QLatin1String(estados[i]), zona::ImagePlayPauSt.size(), devicePixelRatioF()));
        imagen->hide();
        ImagePlayPauSt[i] = imagen;
    }

    RecuperaBorrados = NuevoEnlace(this, zona::RecuperaBorrados, Tr("Form1", "Recuperar borrados"));
    About = NuevoEnlace(this, zona::About, Tr("Form1", "Acerca de..."));
    About->setToolTip(Tr("Form1", "Creditos"));
    // About is shrunk to 86 pixels so the language selector fits to its right in kZonaIdioma.
    About->resize(kAnchoAbout, About->height());
    IdiomaPrograma = new SelectorIdioma(this);
    IdiomaPrograma->setGeometry(kZonaIdioma);
    IndiceUnidades = NuevoEnlace(this, HastaX(zona::IndiceUnidades, kFinEnlacesDerecha),
                                 Tr("Form1", "Unidades del \xEDndice"));
    IndiceUnidades->setToolTip(
        Tr("Form1", "Unidades en las que se buscan proyectos que usan archivos"));
    UsadosOtros = NuevoEnlace(this, HastaX(zona::UsadosOtros, kFinEnlacesDerecha),
                              Tr("Form1", "Usados por otros proyectos"));

    cmdPerdidos = NuevoBoton(this, zona::cmdPerdidos, "perdidos", TamanoBoton::Grande,
                             Tr("Form1", "Acceder a lista de archivos perdidos"));
    CommandBorrado =
        NuevoBoton(this, zona::CommandBorrado, "borrar", TamanoBoton::Grande,
                   Tr("Form1",
                      "Borrar archivos in\xFAtiles, en la ventana emergente, se puede optar "
                      "borrar o no los asociados"));
    // Both cleanup buttons start hidden; the state's visibility flags show them through Reflejar.
    cmdPerdidos->hide();
    CommandBorrado->hide();
    Salir = NuevoBoton(this, zona::Salir, "apagar", TamanoBoton::Grande,
                       Tr("Form1", "Cerrar la aplicaci\xF3n"));

    LabelVol = new QLabel(Tr("Form1", "Vol"), this);
    // The Player writes the volume here ("-50 dB"): the number over its unit, in the narrow
    // strip above the bar.
    LabelVol->setGeometry(zona::LabelVol);
    // Word wrap lets a value such as "-50 dB" break into the number over its unit in this narrow
    // region.
    LabelVol->setAlignment(Qt::AlignCenter);
    LabelVol->setWordWrap(true);
    PonerRol(*LabelVol, "vol");
    LabelVol->hide();
    ShapeVol = new QFrame(this);
    ShapeVol->setGeometry(zona::ShapeVol);
    PonerRol(*ShapeVol, "volumen");
    ShapeVol->hide();

    // The status box lies over everything else when it grows.
    TextDecode = new CajaTexto(this);
    // The status box starts in the skin's well; Alerta moves and resizes it each time its text
    // changes.
    TextDecode->setGeometry(kZonaAviso);
    {
        QFont f = TextDecode->font();
        f.setPixelSize(12);
        TextDecode->setFont(f);
    }
    TextDecode->setToolTip(Tr("Form1", "Clic para ocultar"));
    // Sets kind 2's colours and lays the box out once while it is hidden, so the first real alert
    // only changes the text and the visibility.
    Alerta(2, QStringLiteral("TextDecode"), false);

    // The clock ticks every 100 ms; TimerLap_Timer also counts each tick for a running workflow.
    TimerLap.setInterval(100);

    // --- Events ---
    connect(AbrirFichero, &Button::Click, this, &Form1::AbrirFichero_Click);
    connect(cmdCancelar, &Button::Click, this, &Form1::cmdCancelar_Click);
    connect(cmdReset, &Button::Click, this, &Form1::cmdReset_Click);
    connect(Salir, &Button::Click, this, &Form1::Salir_Click);
    connect(cmdSalir, &Button::Click, this, &Form1::Salir_Click);
    connect(cmdMinimizar, &Button::Click, this, &QWidget::showMinimized);
    connect(&TimerLap, &QTimer::timeout, this, &Form1::TimerLap_Timer);
    // The analysis boxes write straight into the window's state. RepetirAnalisis sets these fields
    // from the earlier analysis for the repeated run and reads the boxes back afterwards.
    connect(CheckSubPath, &QCheckBox::toggled, this,
            [this](bool si) { analisis_.subcarpetas = si; });
    connect(CheckBAK, &QCheckBox::toggled, this, [this](bool si) { analisis_.bak = si; });
    connect(CheckToolTips, &QCheckBox::clicked, this, &Form1::CheckToolTips_Click);
    connect(ImageInfoVip, &EtiquetaClic::Click, this, &Form1::ImageInfoVip_Click);
    // Hidden through the state's flag rather than the widget alone, so a later Reflejar keeps it
    // hidden.
    connect(ListProyectosInfo, &CajaTexto::Click, this, [this] {
        analisis_.visible.ListProyectosInfo = false;
        Reflejar();
    });
    connect(TextDecode, &CajaTexto::Click, this, &Form1::TextDecode_Click);
    connect(About, &EtiquetaClic::Click, this, &Form1::About_Click);
    connect(IdiomaPrograma, &SelectorIdioma::Elegido, this,
            [this](Idioma, const QString& aviso) { Alerta(2, aviso, true); });
    for (auto* par : pares) {
        for (EtiquetaClic* rotulo : *par) {
            // A click on a caption shows its whole text in the path strip; a second click on the
            // same caption hides it again (see MostrarRuta).
            connect(rotulo, &EtiquetaClic::Click, this,
                    [this, rotulo] { MostrarRuta(rotulo->text()); });
        }
    }
    connect(ListProyectos, &QListView::clicked, this, &Form1::ListProyectos_Click);
    connect(ListProyectos, &QListView::doubleClicked, this, &Form1::ListProyectos_DblClick);

    // The preview and cleanup windows answer these; see vecinas.h.
    connect(cmdPlayer, &Button::Click, this,
            [this] { VistaPreviaActual().cmdPlayer_Click(*this); });
    connect(CheckPlayer, &QCheckBox::clicked, this,
            [this] { VistaPreviaActual().CheckPlayer_Click(*this); });
    connect(cmdPerdidos, &Button::Click, this,
            [this] { LimpiezaActual().cmdPerdidos_Click(*this); });
    connect(CommandBorrado, &Button::Click, this,
            [this] { LimpiezaActual().CommandBorrado_Click(*this); });
    connect(RecuperaBorrados, &EtiquetaClic::Click, this,
            [this] { LimpiezaActual().RecuperaBorrados_Click(*this); });
    connect(IndiceUnidades, &EtiquetaClic::Click, this,
            [this] { AlternarUnidadesIndice(registro_, pos() + kAcercaDesdeForm1); });
    connect(UsadosOtros, &EtiquetaClic::Click, this,
            [this] { AlternarUsadosPorOtros(registro_, pos() + kAcercaDesdeForm1); });
    // Only lists 1, 2 and 4 hold audio files. The preview window receives the list's number, not
    // its place in this array.
    const std::pair<int, QListView*> audio[3] = {
        {1, ListVip}, {2, ListUtilizados}, {4, ListBorrar}};
    for (const auto& [numero, lista] : audio) {
        connect(lista, &QListView::clicked, this, [this, numero](const QModelIndex& i) {
            VistaPreviaActual().ClicLista(*this, numero, i.row());
        });
        for (QScrollBar* barra : {lista->verticalScrollBar(), lista->horizontalScrollBar()}) {
            // The user's scrolling only: a list the analysis refills scrolls too.
            connect(barra, &QScrollBar::actionTriggered, this, [this, numero, lista] {
                // The scrolled list takes the focus before the preview window hears of it, so the
                // keys that follow are routed with that list's number.
                lista->setFocus();
                VistaPreviaActual().DesplazarLista(*this, numero);
            });
        }
        // Mouse presses on the viewport go through eventFilter, which tells the preview window
        // which button was pressed.
        lista->viewport()->installEventFilter(this);
    }
    // Drops are taken both on the project list and on the help text over it. eventFilter accepts
    // the drag on either viewport and hands the drop to ListProyectos_Soltar.
    ListProyectos->viewport()->setAcceptDrops(true);
    ListProyectos->viewport()->installEventFilter(this);
    ListProyectosInfo->setAcceptDrops(true);
    ListProyectosInfo->viewport()->setAcceptDrops(true);
    ListProyectosInfo->viewport()->installEventFilter(this);
    ListPath->viewport()->installEventFilter(this);
    // When the user finishes moving the window, the preview window docks to it again.
    connect(this, &VentanaPiel::movimientoTerminado, this,
            [this] { VistaPreviaActual().ReAcoplar(*this, true); });
    // Each key pressed in the window goes to TeclasVentana first. A key whose receiver is list 1,
    // 2 or 4, or lies inside one of them, also goes to the preview window with that list's number.
    new TeclasDeVentana(*this, [this](QWidget& receptor, const QKeyEvent& tecla) {
        TeclasVentana(tecla);
        const std::pair<int, QListView*> conTeclas[3] = {
            {1, ListVip}, {2, ListUtilizados}, {4, ListBorrar}};
        for (const auto& [numero, lista] : conTeclas) {
            if (&receptor == lista || lista->isAncestorOf(&receptor)) {
                VistaPreviaActual().TeclaLista(*this, numero, tecla);
            }
        }
        return false;  // the window's own controls still see every key
    });
}

void Form1::Load() {
    // The window goes kForm1Izquierda pixels in from the left of the screen's usable area and is
    // centred vertically. With a usable height of 1040 and a 700-pixel window, the top is 170
    // down; a window taller than the area sits at its top.
    if (const QScreen* pantalla = screen()) {
        const QRect zona = pantalla->availableGeometry();
        move(zona.left() + kForm1Izquierda,
             zona.top() + std::max(0, (zona.height() - height()) / 2));
    }
    const QString decimal = QLocale::system().decimalPoint();
    // Only a one-character ASCII decimal point is handed to the engine as a char; any other leaves
    // the state's separator as it was.
    if (decimal.size() == 1 && decimal[0].unicode() < 0x80) {
        analisis_.separadorDecimal = char(decimal[0].unicode());
    }
    analisis_.referenciasUsadas.clear();
    VistaPreviaActual().CargarPlayer();
    // The order matches CheckToolTips_Click's lists: list 1, projects, list 2, list 4. List 4 gets
    // the general tooltip here.
    tooltipsListas_ = {TooltipListas(), TooltipProyectos(), TooltipListas(), TooltipListas()};
    RecordarCasilla(*CheckToolTips, QStringLiteral("form1/ver_tooltips"));
    // Shown, the lists keep the tooltips they were built with (list 4's differs from the
    // saved one until the box is switched).
    if (!CheckToolTips->isChecked()) CheckToolTips_Click();
    analisis_.visible.ListProyectosInfo = true;  // the help text shows at start
    VistaPreviaActual().CargarSA();
    Reflejar(true);
}

// --- What the engine shows ---

void Form1::Alerta(int color, const QString& texto, bool visible) {
    // A kind from 1 to 3 sets its colours, and only when they differ from those stored in the
    // box's "colorAviso" property, so repeated alerts of one kind leave the style sheet alone. Any
    // other kind keeps the colours the box already has.
    if (color >= 1 && color <= 3 &&
        TextDecode->property("colorAviso").value<QColor>() !=
            TraducirColor(kColoresAviso[color - 1])) {
        TextDecode->setStyleSheet(
            QStringLiteral("QTextEdit { color: %1; background: %2; border: none; }")
                .arg(kTextoSobreColor, Css(kColoresAviso[color - 1])));
        TextDecode->setProperty("colorAviso", TraducirColor(kColoresAviso[color - 1]));
    }
    TextDecode->PonerTexto(texto);
    // One line sits in the middle of the well the skin draws for the box; more lines grow
    // downward from its top, as far as the lists' captions and never over them or the lists:
    // a longer text (a long path wraps) scrolls inside the box.
    const int linea = TextDecode->AltoLinea();
    // The room from the box's top down to the first caption, rounded down to whole lines and never
    // less than one line. With 15-pixel lines and 100 pixels of room, the ceiling is 90.
    const int techo = std::max(linea, (LabelCount[0]->y() - kZonaAviso.y()) / linea * linea);
    const int entero = linea * TextDecode->LineasMostradas();
    // With that ceiling, seven lines of 15 (105) give a 90-pixel box with the scroll bar on; two
    // lines give 30 and no scroll bar.
    const int alto = std::min(entero, techo);
    TextDecode->setVerticalScrollBarPolicy(entero > alto ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    // A box shorter than the well is centred in it: a 15-pixel box in a 30-pixel well goes 7
    // pixels down. A taller box starts at the well's top and grows downward.
    TextDecode->setGeometry(kZonaAviso.x(),
                            kZonaAviso.y() + std::max(0, (kZonaAviso.height() - alto) / 2),
                            kZonaAviso.width(), alto);
    TextDecode->setVisible(visible);
    if (visible) TextDecode->raise();
}

void Form1::MostrarRuta(const QString& texto) {
    // One line needs 45 pixels; MostrarLineas uses 58 when there are more.
    ListPath->resize(ListPath->width(), 45);
    modeloRuta_->setStringList({texto});
    tarvel::AjustarAnchoLista(*ListPath);
    bool& visible = analisis_.visible.ListPath;
    // The same text toggles the strip and a new text shows it: the same text while shown hides it,
    // while hidden shows it. Zoom keeps the last text to compare against.
    visible = texto != Zoom || !visible;
    Zoom = texto;
    ListPath->setVisible(visible);
    if (visible) ListPath->raise();
}

void Form1::EstadoPlayer(EstadoReproduccion estado) {
    // ImagenDeEstado picks the image; an index outside 0 to 2 leaves all three hidden.
    const int k = ImagenDeEstado(estado);
    for (int i = 0; i < 3; ++i) ImagePlayPauSt[std::size_t(i)]->setVisible(i == k);
}

void Form1::TextoVolumen(const QString& texto) {
    LabelVol->setText(texto);
}

bool Form1::PlayerAutomatico() const {
    return CheckPlayer->isChecked();
}

void Form1::OcultarDescodificado() {
    TextDecode->hide();
}

QString Form1::ProyectoSeleccionado() const {
    const QItemSelectionModel* seleccion = ListProyectos->selectionModel();
    const QModelIndexList elegidas = seleccion ? seleccion->selectedIndexes() : QModelIndexList();
    // The text of the first selected row, or an empty string when nothing is selected or the view
    // has no selection model.
    return elegidas.isEmpty() ? QString() : elegidas.front().data().toString();
}

void Form1::OcultarRuta() {
    // Clearing the flag too keeps the strip hidden at the next Reflejar.
    analisis_.visible.ListPath = false;
    ListPath->hide();
}

void Form1::MostrarLineas(const QStringList& lineas) {
    modeloRuta_->setStringList(lineas);
    ListPath->resize(ListPath->width(), lineas.size() > 1 ? 58 : 45);
    tarvel::AjustarAnchoLista(*ListPath);
    analisis_.visible.ListPath = true;
    ListPath->show();
    ListPath->raise();
}

void Form1::VuMe(int valor) {
    // The bar is valor times 3.2 pixels tall, rounded, with its foot at kBaseVolumen: a value of
    // 50 gives 160 pixels with the top at 535.
    const int alto = int(std::lround(valor * 3.2));
    ShapeVol->setGeometry(ShapeVol->x(), kBaseVolumen - alto, ShapeVol->width(), alto);
}

void Form1::Reflejar() {
    Reflejar(true);
}

// completo is passed on to each model's Sincronizar. AlAvance passes false because it has already
// synced the lists it swapped in.
void Form1::Reflejar(bool completo) {
    // The window's Pantalla shows what the engine set, then the controls follow the state's flags.
    pantalla_.Mostrar();
    const Visibilidad& v = analisis_.visible;
    ListVip->setVisible(v.ListVip);
    ListUtilizados->setVisible(v.ListUtilizados);
    ListProyectos->setVisible(v.ListProyectos);
    ListBorrar->setVisible(v.ListBorrar);
    for (int i = 0; i < 4; ++i) TextNum1[i]->setVisible(v.TextNum1[i]);
    ListProyectosInfo->setVisible(v.ListProyectosInfo);
    LabelAviso->setVisible(v.LabelAviso);
    XP_ProgressBar1->setVisible(v.XP_ProgressBar1);
    cmdCancelar->setVisible(v.cmdCancelar);
    cmdReset->setVisible(v.cmdReset);
    cmdPerdidos->setVisible(v.cmdPerdidos);
    CommandBorrado->setVisible(v.CommandBorrado);
    ShapeVol->setVisible(v.ShapeVol);
    // The volume text shows and hides together with the bar.
    LabelVol->setVisible(v.ShapeVol);
    ListPath->setVisible(v.ListPath);
    LabelD->setVisible(v.LabelD);

    // The captions come from presentada_, the view the last workflow presented, not from
    // analisis_.
    const std::pair<const Rotulo*, std::array<EtiquetaClic*, 2>*> pares[4] = {
        {presentada_.LabelCount.data(), &LabelCount},
        {presentada_.LabelAdd.data(), &LabelAdd},
        {presentada_.LabelCheck.data(), &LabelCheck},
        {presentada_.LabelErase.data(), &LabelErase}};
    for (const auto& [rotulos, etiquetas] : pares) {
        for (int i = 0; i < 2; ++i) {
            (*etiquetas)[i]->setText(aQString(rotulos[i].texto));
            (*etiquetas)[i]->setVisible(rotulos[i].visible);
        }
    }
    const std::pair<const Rotulo*, QLineEdit*> relojes[2] = {
        {&analisis_.TextLapsoTotal, TextLapsoTotal}, {&analisis_.TimeDeco, TimeDeco}};
    for (const auto& [rotulo, caja] : relojes) {
        const QString texto = aQString(rotulo->texto);
        // A clock is rewritten only when its text changed, because this runs at every snapshot.
        if (caja->text() != texto) caja->setText(texto);
        caja->setVisible(rotulo->visible);
    }
    // Placed after the texts and visibility are set, since both decide the widths.
    ColocarRotulos();
    for (ModeloLista* m : modelos_) m->Sincronizar(completo);
}

void Form1::ColocarRotulos() {
    // Each pair shares the width of its list: the first label takes what its text needs (up
    // to two thirds), the second (a folder, usually) the rest. What does not fit is shortened
    // on screen; a click shows the whole text in the path strip.
    const std::pair<std::array<EtiquetaClic*, 2>*, QListView*> pares[4] = {
        {&LabelCount, ListVip},
        {&LabelAdd, ListUtilizados},
        {&LabelCheck, ListProyectos},
        {&LabelErase, ListBorrar}};
    constexpr int kSeparacion = 12;
    for (const auto& [par, lista] : pares) {
        EtiquetaClic* primera = (*par)[0];
        EtiquetaClic* segunda = (*par)[1];
        // Worked case: a list 300 wide gives a span of 304 starting 2 pixels left of it. A first
        // label needing 250 is capped at 202 (two thirds); the second then starts 214 in and is 90
        // wide. A hidden or empty first label leaves the whole span to the second.
        const int x = lista->x() - 2;
        const int ancho = lista->width() + 4;
        const bool conPrimera = !primera->isHidden() && !primera->text().isEmpty();
        const int anchoPrimera = conPrimera ? std::min(primera->AnchoNatural(), ancho * 2 / 3) : 0;
        // A first label with nothing to show is kept 1 pixel wide.
        primera->setGeometry(x, primera->y(), std::max(anchoPrimera, 1), primera->height());
        const int xSegunda = conPrimera ? x + anchoPrimera + kSeparacion : x;
        segunda->setGeometry(xSegunda, segunda->y(), x + ancho - xSegunda, segunda->height());
    }
}

void Form1::EnfocarLista(const Lista& lista) {
    if (QListView* vista = VistaDe(lista)) vista->setFocus();
}

// A list is matched by the address of the Lista its model reads, so only analisis_'s four lists
// are found. Any other list gives null, and the callers then do nothing.
QListView* Form1::VistaDe(const Lista& lista) {
    QListView* listas[4] = {ListVip, ListUtilizados, ListProyectos, ListBorrar};
    for (int i = 0; i < 4; ++i) {
        if (&modelos_[i]->lineas() == &lista) return listas[i];
    }
    return nullptr;
}

void Form1::AjustarAnchoLista(const Lista& lista) {
    QListView* vista = VistaDe(lista);
    if (!vista) return;
    // The model is synced in full first, so the width is measured on the current lines.
    static_cast<ModeloLista*>(vista->model())->Sincronizar(true);
    tarvel::AjustarAnchoLista(*vista);
}

// --- Workflows ---

SistemaArchivosNativo& Form1::ArchivosDe(MapaUnidades mapa) {
    // Keeps one file system per distinct map, matched by value. Entries are only added here, so
    // the references handed out (fs_, ultimo_.fs, a drop's pointer) stay valid while the window
    // lives.
    for (const auto& [conocido, sistema] : sistemas_) {
        if (*conocido == mapa) return *sistema;
    }
    // The entry owns the shared map, so the state can point at it; the file system is built on
    // that copy.
    auto compartido = std::make_shared<const MapaUnidades>(std::move(mapa));
    auto sistema = std::make_unique<SistemaArchivosNativo>(*compartido);
    return *sistemas_.emplace_back(std::move(compartido), std::move(sistema)).second;
}

SistemaArchivosNativo& Form1::ArchivosDeRevision() {
    // A review without a map of its own uses the current file system.
    if (!analisis_.mapaRevision) return *fs_;
    // The review's map is one this window read, so it is known by itself without comparing.
    for (const auto& [mapa, sistema] : sistemas_) {
        if (mapa == analisis_.mapaRevision) return *sistema;
    }
    // A map not yet among the entries gets its own file system.
    return ArchivosDe(*analisis_.mapaRevision);
}

void Form1::UsarArchivos(SistemaArchivosNativo& fs) {
    fs_ = &fs;
    for (const auto& [mapa, sistema] : sistemas_) {
        // The state records the shared map of the entry that owns fs; ElegirIndice then picks the
        // index for that map.
        if (sistema.get() == &fs) analisis_.mapa = mapa;
    }
    ElegirIndice(analisis_.indice, fs.mapa());
}

bool Form1::Ocupada() const {
    // The window also counts as busy while a drop's start or a repetition waits in the event loop,
    // so nothing else starts in between.
    return fase_ != Fase::libre || arranquesPendientes_ > 0 || repeticionPendiente_;
}

bool Form1::Ejecutar(std::function<void(Contexto&)> flujo, std::function<void()> despues) {
    // One workflow at a time: while one runs or is being cancelled, the request is refused and
    // `despues` is dropped.
    if (fase_ != Fase::libre) return false;
    fase_ = Fase::analizando;
    despues_ = std::move(despues);
    // The workflow gets a light copy of the state and the current presented view. fs_ must outlive
    // the run, and sistemas_ keeps it.
    hilo_.Empezar(CopiaLigera(analisis_), presentada_, *fs_, std::move(flujo));
    return true;
}

void Form1::AlAvance(AnalisisEnHilo::Instante& instante) {
    // Taken before the workflow saw the cancel: it would show the cancelled run as running.
    if (fase_ == Fase::cancelando && !instante.parado) return;
    PonerVista(analisis_, presentada_, instante.vista, !TimerLap.isActive());
    for (std::size_t i = 0; i < instante.listas.size(); ++i) {
        if (!instante.listas[i]) continue;
        Lista& lista = ListaDeNumero(analisis_, int(i));
        // Swapped, not assigned: the model keeps reading the same Lista, now holding the new
        // lines. The old lines go to hilo_ to be freed off this thread.
        lista.swap(*instante.listas[i]);
        modelos_[i]->Sincronizar(true);
        hilo_.Desechar(std::make_shared<Lista>(std::move(*instante.listas[i])));
    }
    // The status and progress join what the window's Pantalla holds, and Reflejar then shows them;
    // false because the swapped lists are already synced.
    pantalla_.Sumar(std::move(instante.avance));
    Reflejar(false);
    // alCeder_, when set, runs after each snapshot has been shown.
    if (alCeder_) alCeder_();
}

void Form1::AlTerminar(Analisis&& final, VistaAnalisis&& presentada,
                       const std::vector<int>& ajustes) {
    // Called before the swap, while analisis_ still holds the window's own state beside the
    // workflow's.
    ConservarCasillas(final, analisis_);
    ConservarRevision(final, analisis_);
    presentada_ = std::move(presentada);
    // Swapped: the lists' models keep reading the same lists, which hold the new lines now,
    // and the old ones are freed elsewhere.
    auto viejo = std::make_shared<Analisis>(std::move(final));
    // The window's state takes in the final one in place, so the models still read the same lists.
    // The old state goes to hilo_ to be freed.
    std::swap(analisis_, *viejo);
    hilo_.Desechar(std::move(viejo));
    // Taken before fase_ is freed; the continuations read it to skip their follow-up after a
    // cancelled run.
    cancelado_ = fase_ == Fase::cancelando;
    descodificando_ = false;
    fase_ = Fase::libre;
    Reflejar(true);
    // Each list the workflow asked for is fitted after the controls show the new state.
    for (const int numero : ajustes) pantalla_.AjustarAnchoLista(ListaDeNumero(analisis_, numero));
    // A reset asked for during the run is applied now, after the run's state is in and before the
    // continuation.
    if (resetPendiente_) {
        resetPendiente_ = false;
        Contexto c = contexto();
        Resetear(c);
        Reflejar(true);
    }
    // despues_ is emptied before it runs, so a continuation that starts another workflow through
    // Ejecutar can set its own, as RepetirAnalisis's releer does.
    if (auto despues = std::exchange(despues_, {})) despues();
    // Libre is emitted only if the continuation started nothing new.
    AvisarSiLibre();
}

void Form1::AvisarSiLibre() {
    if (!Ocupada()) emit Libre();
}

QString Form1::CarpetaInicial() {
    // The folder of the last project, else where the dialog chose from in an earlier run,
    // else the first drive the projects may live on.
    std::string carpeta = analisis_.carpetaProyecto;
    while (carpeta.size() > 3 && carpeta.back() == '\\') carpeta.pop_back();
    // Trailing backslashes are dropped, but a drive root keeps its own: "D:\Proj\" becomes
    // "D:\Proj", while "D:\" stays.
    if (!carpeta.empty()) {
        if (const auto nativa = fs_->resolver(carpeta)) return QFile::decodeName(nativa->c_str());
    }
    if (QString recordada = CarpetaDialogo(kDialogoProyectos); !recordada.isEmpty()) {
        return recordada;
    }
    // Drive Z is passed over.
    for (const char letra : fs_->mapa().letras()) {
        if (letra != 'Z') return QFile::decodeName(fs_->mapa().raiz(letra)->c_str());
    }
    return {};
}

void Form1::AbrirFichero_Click() {
    // Also while a cancelled analysis is still finishing: the engine would refuse the project
    // the user had just chosen.
    if (Ocupada()) return;
    VistaPreviaActual().Descargar();
    const QString elegido = DialogosActuales().abrirArchivo(
        this, Tr("Form1", "Abrir"), Tr("Form1", "Proyectos (*.vip)|*.vip"), CarpetaInicial());
    if (elegido.isEmpty()) return;
    // Remembered so the next dialog can start from that folder.
    RecordarCarpetaDialogo(kDialogoProyectos, elegido);
    AbrirElegido(elegido);
}

// Opens a project named from outside the window, refused while busy just like the dialog.
void Form1::AbrirProyectoDe(const QString& nativo) {
    if (Ocupada()) return;
    VistaPreviaActual().Descargar();
    // A file manager or a shell may name it relative to where the program started.
    AbrirElegido(QFileInfo(nativo).absoluteFilePath());
}

void Form1::AbrirElegido(const QString& elegido) {
    // The map is read afresh for each opening. A path on no mapped drive gives no engine path and
    // a kind-3 warning, and the current file system stays in use.
    SistemaArchivosNativo& fs = ArchivosDe(leerMapa_());
    const auto ruta = RutaDos(fs, elegido);
    if (!ruta) {
        Alerta(3, Tr("Form1", " >>> AVISO <<<   ") + AvisoSinUnidad(elegido), true);
        return;
    }
    UsarArchivos(fs);
    // Recordar clears ultimo_, so the project is stored after it.
    Recordar(UltimoAnalisis::Tipo::abrir, fs);
    ultimo_.proyecto = *ruta;
    Ejecutar([proyecto = *ruta](Contexto& c) { AbrirProyecto(c, proyecto); });
}

// Starts a fresh record with the boxes as they are now; RepetirAnalisis puts them back for the
// repeat.
void Form1::Recordar(UltimoAnalisis::Tipo tipo, SistemaArchivosNativo& fs) {
    ultimo_ = UltimoAnalisis{};
    ultimo_.tipo = tipo;
    ultimo_.fs = &fs;
    ultimo_.subcarpetas = analisis_.subcarpetas;
    ultimo_.bak = analisis_.bak;
}

void Form1::RepetirAnalisis() {
    // With no earlier analysis, or one already queued, there is nothing to do.
    if (ultimo_.tipo == UltimoAnalisis::Tipo::ninguno || repeticionPendiente_) return;
    repeticionPendiente_ = true;
    // From the event loop: the deletion run or the restore that asks is over by then, and
    // none of its windows is on the call stack.
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so Ocupada no longer counts it. If a workflow started meanwhile or no
        // file system was recorded, waiters are told only when the window is free.
        repeticionPendiente_ = false;
        if (fase_ != Fase::libre || !ultimo_.fs) return AvisarSiLibre();
        const UltimoAnalisis ultimo = ultimo_;
        // The review's choices are taken before the repeated run refills the review, and shared
        // with the continuations.
        auto eleccion = std::make_shared<const EleccionRevision>(TomarEleccion(analisis_));
        // The boxes as they were for that analysis; a box changed since waits for the next.
        analisis_.subcarpetas = ultimo.subcarpetas;
        analisis_.bak = ultimo.bak;
        UsarArchivos(*ultimo.fs);
        VistaPreviaActual().Descargar();
        // terminar runs last. It puts the boxes' current values back into the state and restores
        // ultimo_. Unless the run was cancelled, it also returns the choices to the refilled
        // review and fits the cleanup window's list to it.
        auto terminar = [this, ultimo, eleccion] {
            analisis_.subcarpetas = CheckSubPath->isChecked();
            analisis_.bak = CheckBAK->isChecked();
            ultimo_ = ultimo;
            if (!cancelado_) {
                DevolverEleccion(analisis_, *eleccion);
                LimpiezaActual().AjustarAnchoLista(*this, analisis_.revision.lineas);
            }
        };
        // The project read into list 1 by a double-click then is read again.
        auto releer = [this, ultimo, terminar] {
            // A cancelled run, or no project read by double-click, goes straight to terminar.
            if (!ultimo.elegido.empty() && !cancelado_) {
                const Lista& proyectos = analisis_.proyectos;
                for (std::size_t i = 0; i < proyectos.size(); ++i) {
                    // The project is matched by its drive-relative path, since it may stand at
                    // another row after the rerun.
                    if (RutaDesdeUnidad(proyectos[i]) != ultimo.elegido) continue;
                    // The re-read runs as a workflow of its own with terminar as its continuation.
                    // This works because AlTerminar frees fase_ and clears despues_ before calling
                    // releer.
                    Ejecutar([i](Contexto& c) { DobleClicProyectos(c, i); }, terminar);
                    return;
                }
            }
            terminar();
        };
        // An opening runs its project again and a drop its items; both continue with releer.
        if (ultimo.tipo == UltimoAnalisis::Tipo::abrir) {
            Ejecutar([proyecto = ultimo.proyecto](Contexto& c) { AbrirProyecto(c, proyecto); },
                     releer);
        } else {
            Ejecutar([items = ultimo.items](Contexto& c) { SoltarEnProyectos(c, items); }, releer);
        }
    });
}

void Form1::ListProyectos_Soltar(const QMimeData* datos) {
    std::vector<std::string> items;
    QStringList sinUnidad;
    // The file system for the map at drop time is kept as a pointer, which stays valid because
    // sistemas_ entries remain.
    SistemaArchivosNativo* fs = &ArchivosDe(leerMapa_());
    if (datos && datos->hasUrls()) {
        for (const QUrl& url : datos->urls()) {
            // Links to non-local files are passed over. Local ones on no mapped drive are
            // collected for a single warning.
            if (!url.isLocalFile()) continue;
            const QString nativo = url.toLocalFile();
            if (auto ruta = RutaDos(*fs, nativo)) {
                items.push_back(std::move(*ruta));
            } else {
                sinUnidad << nativo;
            }
        }
    }
    // The drop is answered at once; the analysis runs once the drag has ended.
    ++arranquesPendientes_;
    // Counted as pending, so Ocupada holds from the drop until this runs.
    QTimer::singleShot(0, this, [this, fs, items = std::move(items), sinUnidad] {
        --arranquesPendientes_;
        const auto avisar = [this, sinUnidad] {
            if (sinUnidad.isEmpty()) return;
            Alerta(3,
                   Tr("Form1", " >>> AVISO <<<   ") +
                       AvisoSinUnidad(sinUnidad.join(QStringLiteral(", "))),
                   true);
        };
        // A drop in the middle of an analysis would work on the same lists as it; the running
        // one keeps its map to the end.
        if (fase_ != Fase::libre) return avisar();
        // A drop that can run becomes the last analysis, with its items, and warns about unmapped
        // files once the run is over.
        UsarArchivos(*fs);
        Recordar(UltimoAnalisis::Tipo::soltar, *fs);
        ultimo_.items = items;
        Ejecutar([items](Contexto& c) { SoltarEnProyectos(c, items); }, avisar);
    });
}

void Form1::ListProyectos_Click(const QModelIndex& indice) {
    // Ignored while analysing, but allowed while a cancel is finishing.
    if (fase_ == Fase::analizando) return;
    MostrarRuta(indice.data().toString());
    VistaPreviaActual().Detener();
    VistaPreviaActual().OcultarInfoFile();
}

void Form1::ListProyectos_DblClick(const QModelIndex& indice) {
    if (Ocupada() || !indice.isValid()) return;
    const auto fila = std::size_t(indice.row());
    if (fila < analisis_.proyectos.size()) {
        // Remembered so that a repetition can read this project again.
        ultimo_.elegido = RutaDesdeUnidad(analisis_.proyectos[fila]);
    }
    Ejecutar([fila](Contexto& c) { DobleClicProyectos(c, fila); });
}

void Form1::cmdCancelar_Click() {
    // The window shows the cancel at once; the workflow sees it at its next yield.
    Contexto c = contexto();
    // The engine's cancel runs on the window's state first, so the screen shows it at once. Only a
    // running workflow moves to cancelando and gets the thread's cancel.
    Cancelar(c);
    if (fase_ == Fase::analizando) {
        fase_ = Fase::cancelando;
        hilo_.Cancelar();
    }
    Reflejar(false);
}

void Form1::cmdReset_Click() {
    // During a run, the reset waits for AlTerminar.
    if (fase_ != Fase::libre) {
        resetPendiente_ = true;
        return;
    }
    Contexto c = contexto();
    Resetear(c);
    Reflejar(true);
}

void Form1::Salir_Click() {
    VistaPreviaActual().DescargarPlayer();
    // A running analysis is cancelled; the window waits for its thread when it goes.
    if (fase_ == Fase::analizando) {
        // cancelando keeps any snapshot taken before the workflow saw the cancel from being shown.
        fase_ = Fase::cancelando;
        hilo_.Cancelar();
    }
    hide();
    // The event loop ends; hilo_'s destructor cancels and waits for a thread that is still
    // running.
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Closed by the window system (there is no title bar, but there are keyboard shortcuts):
    // the same as the program's own exit buttons. Unloading through the registry is not.
    if (e->spontaneous()) Salir_Click();
    // Closing through the registry skips Salir_Click and only closes the window.
    VentanaPiel::closeEvent(e);
}

void Form1::TimerLap_Timer() {
    // Ticks count for the workflow only while one runs; the window's own clock in analisis_
    // advances on every tick.
    if (fase_ != Fase::libre) hilo_.Tic();
    TickCrono(analisis_);
    TextLapsoTotal->setText(aQString(analisis_.TextLapsoTotal.texto));
}

// --- Chrome ---

void Form1::CheckToolTips_Click() {
    const bool ver = CheckToolTips->isChecked();
    // The order follows tooltipsListas_: list 1, projects, list 2, list 4.
    QListView* listas[4] = {ListVip, ListProyectos, ListUtilizados, ListBorrar};
    for (int i = 0; i < 4; ++i) listas[i]->setToolTip(ver ? tooltipsListas_[i] : QString());
}

void Form1::ImageInfoVip_Click() {
    // The help text toggles; false because no list changed.
    analisis_.visible.ListProyectosInfo = !analisis_.visible.ListProyectosInfo;
    Reflejar(false);
}

void Form1::TextDecode_Click() {
    TextDecode->setFocus();
    TextDecode->hide();
}

void Form1::About_Click() {
    AlternarAcerca(registro_, pos() + kAcercaDesdeForm1);
}

void Form1::mouseDoubleClickEvent(QMouseEvent* e) {
    VentanaPiel::mouseDoubleClickEvent(e);
    const QScreen* pantalla = screen();
    // A double-click on the window moves it to the screen's top-left corner, or to 0,0 when there
    // is no screen, and docks the preview window again.
    move(pantalla ? pantalla->geometry().topLeft() : QPoint(0, 0));
    VistaPreviaActual().ReAcoplar(*this, false);
}

void Form1::TeclasVentana(const QKeyEvent& tecla) {
    VistaPrevia& vista = VistaPreviaActual();
    const EstadoReproduccion playState = vista.playState();
    // Any key hides the path strip.
    analisis_.visible.ListPath = false;
    ListPath->hide();
    const int codigo = CodigoTecla(tecla);
    if (codigo == kTeclaEspacio) {
        EspacioPulsado = true;
        // Space marks itself as pressed. When the player's state names a transport button, that
        // button is clicked and nothing else is done.
        if (const auto indice = TransporteDeEspacio(playState)) {
            vista.Control_Click(*indice);
            return;
        }
    } else if (codigo == kTeclaMasTeclado) {
        // The plus and minus keys step the volume up and down by one.
        vista.CambiarVolumen(1);
    } else if (codigo == kTeclaMenosTeclado) {
        vista.CambiarVolumen(-1);
    }
}

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    const bool proyectos =
        objeto == ListProyectos->viewport() || objeto == ListProyectosInfo->viewport();
    // Drags over the project list or the help box are accepted whatever they carry; the drop
    // handler checks the contents.
    if (proyectos && (tipo == QEvent::DragEnter || tipo == QEvent::DragMove)) {
        static_cast<QDropEvent*>(evento)->acceptProposedAction();
        return true;
    }
    if (proyectos && tipo == QEvent::Drop) {
        auto* soltar = static_cast<QDropEvent*>(evento);
        soltar->acceptProposedAction();
        ListProyectos_Soltar(soltar->mimeData());
        return true;
    }
    // A click on the path strip hides it, and the click is consumed.
    if (objeto == ListPath->viewport() && tipo == QEvent::MouseButtonRelease) {
        analisis_.visible.ListPath = false;
        ListPath->hide();
        return true;
    }
    if (tipo == QEvent::MouseButtonPress) {
        const std::pair<int, QListView*> audio[3] = {
            {1, ListVip}, {2, ListUtilizados}, {4, ListBorrar}};
        for (const auto& [numero, lista] : audio) {
            if (objeto == lista->viewport()) {
                const auto* raton = static_cast<QMouseEvent*>(evento);
                // The preview window gets 2 for the right button, 4 for the middle one and 1 for
                // any other; the event still goes on to the list.
                const int boton = raton->button() == Qt::RightButton    ? 2
                                  : raton->button() == Qt::MiddleButton ? 4
                                                                        : 1;
                VistaPreviaActual().PulsarLista(*this, numero, boton);
            }
        }
    }
    return VentanaPiel::eventFilter(objeto, evento);
}

}  // namespace tarvel
