/*
 * The PlayList window keeps a list of audio file paths in lineas_ and shows it through modelo_.
 * Dropping files onto the list adds them, and clicking an entry plays it. Every change to lineas_
 * is followed by Sincronizar, so the view never shows stale rows. A click hands the file to the
 * engine, or first looks for it on other drives, and then asks the player window to show its title
 * and play. Delete removes the current entry; every other key goes to the player's shared key
 * table, and the meter follows the engine's volume signal.
 */
#include "preview/playlist.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "engine/lector_vip.h"
#include "engine/traduccion.h"
#include "mainwin/form1_interfaz.h"
#include "preview/acceso.h"
#include "preview/lineas.h"
#include "preview/otras_unidades.h"
#include "preview/piezas.h"
#include "preview/reproductor.h"
#include "preview/transporte.h"
#include "shell/acoples.h"
#include "shell/ancho_lista.h"
#include "shell/regiones.h"
#include "shell/rutas_dialogo.h"
#include "shell/teclas.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kAzul = 0x00FF0000;  // the see-through colour
// The meter's base line sits one pixel below ShapeVol's region, so a level grows upward from just
// under the drawn shape.
constexpr int kBaseVolumen = 270;
// Moving ShapeVol's region without updating kBaseVolumen stops the build here instead of drawing
// the meter in the wrong place.
static_assert(regiones::playlist::ShapeVol.bottom() + 1 == kBaseVolumen);

QString TooltipInicial() {
    return Tr("PlayList",
              "Clic reproduce archivo clicado. tecla <Espacio> Play/Pausa,teclas <+> <-> "
              "Volumen, tecla <Supr> borra el item");
}
QString TooltipCorto() {
    return Tr("PlayList",
              "Clic reproduce archivo clicado. tecla <Espacio> Play/Pausa,teclas <+> <-> Volumen");
}

// A count label in size 10 that stays hidden until ContarFiles has a non-zero count to show in it.
QLabel* Cuenta(QWidget* padre, const QRect& zona, const QString& texto) {
    auto* l = TextoPantalla(padre, zona, texto, 10);
    l->hide();
    return l;
}

// The text of the selected entry of a list view, or "" when none is selected.
QString Seleccionada(const QListView& lista) {
    // A view with no selection model yields an empty list, which gives the same "" as no
    // selection.
    const QModelIndexList elegidas =
        lista.selectionModel() ? lista.selectionModel()->selectedIndexes() : QModelIndexList();
    return elegidas.isEmpty() ? QString() : elegidas.front().data().toString();
}

}  // namespace

// CrearControles must run before NombrarControles and VuPlayList, because both use the control
// pointers and ShapeVol it creates.
PlayList::PlayList(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/playlist.svg"), kAzul, true),
      registro_(registro) {
    setWindowTitle(Tr("PlayList", "Play List"));
    CrearControles();
    NombrarControles();
    // The meter follows the player's volume from the start, shown or not.
    Reproductor& wmp = Motor(registro_);
    // The current volume is drawn before connecting, so the meter is right even if the volume
    // never changes afterwards.
    VuPlayList(wmp.Volumen());
    connect(&wmp, &Reproductor::CambioVolumen, this, &PlayList::VuPlayList);
}

void PlayList::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {
        {ListFiles, "ListFiles"},
        {Files, "Files"},
        {LabelNvip, "LabelNvip"},
        {Label1, "Label1"},
        {CheckToolTips, "CheckToolTips"},
        {Image, "Image"},
        {TextInfo, "TextInfo"},
        {ShapeVol, "ShapeVol"},
        {Close, "Close"},
        {cmdMinimizar, "cmdMinimizar"},
    };
    // Each pointer in the table is dereferenced here, so a control missing from CrearControles
    // would crash at this point.
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
}

void PlayList::CrearControles() {
    Label1 = new EtiquetaClic(Tr("PlayList", " Play list "), this);
    Label1->setGeometry(regiones::playlist::Label1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setToolTip(Tr("PlayList", "Clic bot.izq. borra toda la lista"));
    Label1->setCursor(Qt::PointingHandCursor);
    PonerRol(*Label1, "tituloClic");
    // The counts sit on the display under the list; each keeps its text once written.
    Files = Cuenta(this, regiones::playlist::Files, QStringLiteral("A"));
    LabelNvip = Cuenta(this, regiones::playlist::LabelNvip, QStringLiteral("V"));
    Close = NuevoBoton(this, regiones::playlist::Close, "cerrar", TamanoBoton::Pequeno,
                       Tr("PlayList", "Cierra PlayList"));
    cmdMinimizar = NuevoBoton(this, regiones::playlist::cmdMinimizar, "minimizar",
                              TamanoBoton::Pequeno, Tr("PlayList", "Minimizar a barra de tareas"));

    ListFiles = NuevaLista(this, regiones::playlist::ListFiles);
    ListFiles->setToolTip(TooltipInicial());
    // The view reads the lines through modelo_, and every edit to lineas_ below calls Sincronizar
    // to refresh it.
    modelo_ = new ModeloLista(lineas_, this);
    ListFiles->setModel(modelo_);
    // Drag and drop events on the list go to eventFilter, which accepts them and passes the
    // dropped data to Soltar.
    ListFiles->viewport()->setAcceptDrops(true);
    ListFiles->viewport()->installEventFilter(this);

    TextInfo = new CajaTexto(this);
    TextInfo->setGeometry(regiones::playlist::TextInfo);
    TextInfo->SetAltoLinea(15);
    {
        QFont f = TextInfo->font();
        f.setPixelSize(11);
        TextInfo->setFont(f);
    }
    PonerRol(*TextInfo, "ayuda");
    TextInfo->PonerTexto(Tr("PlayList",
                            "Se puede arrastrar uno o varios \narchivos de audio desde el "
                            "\nExplorador de Windows, \nseleccionando con Crt+E todos los "
                            "\narchivos de una carpeta sean o no \nde audio. \nSolo se "
                            "cargaran archivos de audio \nreproducibles, el resto se "
                            "discrimina. \n"));
    TextInfo->hide();

    ShapeVol =
        Medidor(this, regiones::playlist::ShapeVol.x(), regiones::playlist::ShapeVol.width());
    PonerMedidor(*ShapeVol, 280, 0);  // empty, 10 px under its base line until the first level

    Image = new EtiquetaClic(this);
    Image->setGeometry(regiones::playlist::Image);
    Image->setPixmap(
        Icono(QStringLiteral("info"), regiones::playlist::Image.size(), devicePixelRatioF()));
    Image->setCursor(Qt::PointingHandCursor);
    Image->setToolTip(Tr("PlayList", "Clic para explicaciones."));
    CheckToolTips = NuevaCasilla(this, regiones::playlist::CheckToolTips,
                                 Tr("PlayList", "Act/desactivar ToolTip lista."),
                                 Tr("PlayList", "Activar/desactivar ToolTip de listado."));
    CheckToolTips->setChecked(true);

    connect(ListFiles, &QListView::clicked, this,
            [this](const QModelIndex& i) { ListFiles_Click(i.row()); });
    // A click on the title empties the whole list, as its tooltip says.
    connect(Label1, &EtiquetaClic::Click, this, [this] {
        TextInfo->hide();
        Vaciar();
    });
    connect(Image, &EtiquetaClic::Click, this, [this] {
        // The info icon toggles the help box, and raise keeps the box above the list it overlaps.
        TextInfo->setVisible(TextInfo->isHidden());
        TextInfo->raise();
    });
    connect(TextInfo, &CajaTexto::Click, TextInfo, &QWidget::hide);
    // Ticking the box sets the short tooltip, without the Delete hint; unticking removes the
    // tooltip altogether.
    connect(CheckToolTips, &QCheckBox::clicked, this, [this](bool activado) {
        ListFiles->setToolTip(activado ? TooltipCorto() : QString());
    });
    connect(Close, &Button::Click, this, [this] { registro_.Descargar<PlayList>(); });
    connect(cmdMinimizar, &Button::Click, this, &QWidget::showMinimized);
    // Every key pressed in this window goes through Teclas.
    new TeclasDeVentana(*this, [this](QWidget&, const QKeyEvent& tecla) {
        Teclas(CodigoTecla(tecla));
        return false;
    });
}

// --- The lines ---

void PlayList::Sincronizar() {
    modelo_->Sincronizar(true);
}

void PlayList::Vaciar() {
    lineas_.clear();
    Sincronizar();
}

void PlayList::Anadir(std::string linea) {
    lineas_.push_back(std::move(linea));
    Sincronizar();
}

void PlayList::AjustarAncho() {
    Sincronizar();
    AjustarAnchoLista(*ListFiles);
}

void PlayList::QuitarRepetidos() {
    // The qualified name calls the free function on lineas_ rather than this member again.
    tarvel::QuitarRepetidos(lineas_);
    Sincronizar();
}

void PlayList::VaciarSiHayProyectos() {
    // A list that holds project entries is cleared before a drop adds loose audio files.
    if (HayProyectos(lineas_)) Vaciar();
}

// A zero count leaves its label untouched, so a label that was shown before keeps its old text and
// stays visible.
void PlayList::ContarFiles() {
    const CuentaPlayList c = ContarLineas(lineas_);
    if (c.audio > 0) {
        PonerTextoPantalla(*Files, Tr("PlayList", "%1 archivos de audio").arg(c.audio), 10);
        Files->show();
    }
    if (c.proyectos > 0) {
        PonerTextoPantalla(*LabelNvip, Tr("PlayList", "%1 Proyectos Vips").arg(c.proyectos), 10);
        LabelNvip->show();
    }
}

void PlayList::VuPlayList(int valor) {
    // The meter gets twice the volume: 45 gives 90 and the maximum 90 gives 180, measured from the
    // base line.
    PonerMedidor(*ShapeVol, kBaseVolumen, std::int16_t(valor * 2));
}

// --- Playing an entry ---

void PlayList::ListFiles_Click(int fila) {
    TextInfo->hide();
    InterfazPrincipal* form = Principal(registro_);
    if (form) form->OcultarDescodificado();
    TransportePlayer& player = Transporte(registro_);
    player.DetenerTitulo();
    if (QWidget* info = VentanaInfoFile(registro_)) info->hide();
    if (fila < 0 || std::size_t(fila) >= lineas_.size()) return;
    const std::string e = lineas_[std::size_t(fila)];
    // Project (.vip) entries are listed only for counting and are never played.
    if (Terminacion(e, 3) == "vip") return;
    if (Archivos(registro_).existeArchivo(e)) {
        if (Terminacion(e, 3) == "wav") player.InfoWav(e);
        Motor(registro_).setURL(e);
    } else if (BuscarUnidad(e, Seleccionada(*ListFiles)).empty()) {
        ListFiles->setFocus();
        return;
    }
    player.MostrarTitulo();
    // Index 0 is play, and it goes through the player so that its controls and title timer stay in
    // step.
    player.Control_Click(0);
    ListFiles->setFocus();
}

// Returns the path found on another drive, or "" after warning that the file does not exist.
std::string PlayList::BuscarUnidad(const std::string& file, const QString& figura) {
    InterfazPrincipal* form = Principal(registro_);
    const auto hallada = BuscarEnOtrasUnidades(Archivos(registro_), file);
    if (!hallada) {
        if (form) {
            form->Alerta(
                3, aQString(Rellenar(Traducir("PlayList", "El archivo: \n%1\nNo existe"), {file})),
                true);
        }
        return {};
    }
    const std::string& p = *hallada;
    Reproductor& wmp = Motor(registro_);
    wmp.setURL(p);
    // The engine announces the playing state so the other windows update.
    wmp.AnunciarEstado(EstadoReproduccion::kReproduciendo);
    const QString nombre = aQString(Obtener_Nombre_Archivo(p));
    QString carpeta = figura;
    // The shown folder is the selected text minus the file name's length: "D:\Musica\tema.mp3"
    // with name "tema.mp3" (8 chars) leaves "D:\Musica\".
    carpeta.chop(nombre.size());
    const QString proyecto = form ? form->ProyectoSeleccionado() : QString();
    if (form) {
        form->Alerta(2,
                     Tr("PlayList",
                        "El archivo de audio: \n%1\nque figura como: %2\nEn el proyecto: %3 se "
                        "encuentra en la ruta: \n%4")
                         .arg(nombre, carpeta, proyecto, aQString(p)),
                     true);
    }
    // What the window can tell about the file where it was found; a type it knows nothing
    // of leaves the window closed rather than showing another file's facts.
    TransportePlayer& player = Transporte(registro_);
    const std::string tipo = Terminacion(p, 3);
    if (tipo == "wav") {
        player.InfoWav(p);
    } else if (tipo == "mp3") {
        player.InfoMp3(p);
    }
    return p;
}

// --- The drop ---

void PlayList::Soltar(const QMimeData* datos) {
    TextInfo->hide();
    VaciarSiHayProyectos();
    if (datos && datos->hasUrls()) {
        SistemaArchivosNativo& fs = Archivos(registro_);
        for (const QUrl& url : datos->urls()) {
            if (!url.isLocalFile()) continue;
            const auto ruta = RutaDos(Archivos(registro_), url.toLocalFile());
            if (ruta && AudioSoltable(*ruta) && fs.existeArchivo(*ruta)) lineas_.push_back(*ruta);
        }
    }
    // A separator follows the entries whenever the list is non-empty; duplicates are then removed,
    // and counts and width refreshed.
    if (!lineas_.empty()) lineas_.emplace_back(kSeparadorPlayList);
    QuitarRepetidos();
    ContarFiles();
    AjustarAncho();
}

bool PlayList::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the list viewport's drag events are taken here; accepting DragEnter and DragMove lets
    // the cursor show that a drop is allowed.
    if (objeto == ListFiles->viewport()) {
        switch (evento->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
                static_cast<QDropEvent*>(evento)->acceptProposedAction();
                return true;
            case QEvent::Drop: {
                auto* soltar = static_cast<QDropEvent*>(evento);
                soltar->acceptProposedAction();
                Soltar(soltar->mimeData());
                // Returning true consumes the drop, so the list view's own drop handling never
                // sees it.
                return true;
            }
            default:
                break;
        }
    }
    return VentanaPiel::eventFilter(objeto, evento);
}

// --- Keys and the window ---

void PlayList::Teclas(int codigo) {
    TextInfo->hide();
    if (codigo == kTeclaSuprimir) {
        // With no entry selected (after a Delete, say) there is nothing to remove.
        const QModelIndex actual = ListFiles->currentIndex();
        if (actual.isValid() && std::size_t(actual.row()) < lineas_.size()) {
            lineas_.erase(lineas_.begin() + actual.row());
            Sincronizar();
            // Clearing the current index makes a second Delete do nothing instead of removing the
            // next row.
            ListFiles->setCurrentIndex({});
        }
        return;
    }
    // Space, End and the keypad keys behave the same here as in the player window.
    Transporte(registro_).Teclas(codigo);
}

void PlayList::Form_DblClick() {
    TextInfo->hide();
    // The list docks at a fixed offset from the player, and only while the player is visible.
    if (const QWidget* player = VentanaPlayer(registro_); player && player->isVisible()) {
        move(player->pos() + kPlayListDesdePlayer);
    }
}

void PlayList::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base handler runs first, then the list re-docks.
    VentanaPiel::mouseDoubleClickEvent(e);
    Form_DblClick();
}

void PlayList::mousePressEvent(QMouseEvent* e) {
    // A press on the background; a picture or label passes its presses on to here too.
    if (!childAt(e->position().toPoint())) TextInfo->hide();
    VentanaPiel::mousePressEvent(e);
}

}  // namespace tarvel
