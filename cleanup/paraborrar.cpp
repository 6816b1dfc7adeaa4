/*
 * Builds the review window of the files a run is to delete, and the controls the run speaks
 * through. Two views read one ModeloRevision: ListBorrar, through SoloRutas, shows the paths, and
 * ListStatus, a child laid in ListBorrar's left margin, draws only the marks; their scroll bars
 * and current rows are tied together. Changes to the model recompute the size label, with sizes
 * cached per analysis, and the side-file count is cached the same way. Clicks and keys drive the
 * preview player and remove lines, and cmdHecho hands the lines and the simulate choice to the
 * options window through the event loop.
 */
#include "cleanup/paraborrar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include "cleanup/bacup_interfaz.h"
#include "cleanup/piezas.h"
#include "cleanup/plan/plan_de_estado.h"
#include "engine/flujos.h"
#include "engine/inventario.h"
#include "engine/texto.h"
#include "engine/traduccion.h"
#include "mainwin/vecinas.h"
#include "shell/ancho_lista.h"
#include "shell/colocacion.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/teclas.h"
#include "shell/texto_qt.h"
#include "shell/voz_reproductor.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kRojo = 0x000000FF;  // the see-through colour
constexpr int kBaseVolumen = 460;
// VuMe grows the volume bar upward from this y, which the assert ties to one past the bottom of
// ShapeVol's region, so the bar always ends where the region ends.
static_assert(regiones::paraborrar::ShapeVol.bottom() + 1 == kBaseVolumen);
constexpr int kAnchoColumna = 22;  // ListStatus, over the check column of ListBorrar

// The notes, made with the window in the language chosen by then; the final line end of each
// is the program's.
QString NotaSonido() {
    return Tr("ParaBorrar",
              "Si se activa, el item de la lista\nque se clique, se reproducir\xE1 \ny aparece la "
              "barra de volumen\n\nLos controles de volumen son los mismos\nque las dem\xE1s "
              "ventanas.") +
           QLatin1Char('\n');
}
QString NotaSimulacion() {
    return Tr("ParaBorrar",
              "Si se activa, solo simula borrar no utilizados.\nSi no se activa se borran "
              "realmente los archivos \nde la lista, que no est\xE9n seleccionados. \nLos "
              "asociados se borran siempre que est\xE9 activa \nla opci\xF3n en la ventana "
              "\"Opciones de \nseguridad\" \nNo escribe nada en el disco: ni carpeta ni archivo "
              "log.") +
           QLatin1Char('\n');
}
QString NotaSoloAsociados() {
    return Tr("ParaBorrar",
              "Al no tener niguna opci\xF3n activada\nExcepto:\nBorrar todos los asociados\n\n"
              "Los archivos que figuran en esta lista no se borrar\xE1n.") +
           QLatin1Char('\n');
}
QString NoSePuedeReproducir() {
    return Tr("ParaBorrar", "Este archivo no se puede reproducir");
}

// The list whose check column ListStatus fills: its lines start to the right of it.
class ListaConColumna : public QListView {
public:
    // The empty strip this margin leaves, kAnchoColumna wide, is where ColocarListStatus lays
    // ListStatus.
    explicit ListaConColumna(QWidget* padre) : QListView(padre) {
        setViewportMargins(kAnchoColumna, 0, 0, 0);
    }
};

// ListStatus draws the mark of each line and nothing of its text.
class DelegadoMarca : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // The text is cleared after the base has filled the option, so the check box is still
        // drawn but the path is not.
        opcion->text.clear();
    }
};

}  // namespace

ParaBorrar::ParaBorrar(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/paraborrar.svg"), kRojo, true),
      registro_(registro),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(Tr("ParaBorrar", "Archivos que se borraran"));
    ColocarAlAbrir(*this, [this] { return &form_.ventana(); });
    PonerRotulos(*this, Rotulos::kParaBorrar);
    CrearControles();
    NombrarControles();
    // The player's state picture shows while the window is shown; a hidden window keeps the
    // one it had. The meter follows always.
    VozReproductor& voz = VozDelReproductor();
    connect(&voz, &VozReproductor::CambioEstado, this, [this](EstadoReproduccion estado) {
        if (isVisible()) EstadoPlayer(estado);
    });
    connect(&voz, &VozReproductor::CambioVolumen, this, [this](int valor) { VuMe(valor); });
    // Read only when the options window is already loaded; otherwise asociadosVan_ keeps its
    // initial value until MostrarAsociados sets it.
    if (const InterfazOpciones* opciones = BuscarOpciones(registro_)) {
        asociadosVan_ = opciones->BorraAsociados();
    }
    // The review outlives its window: what the person chose in it stays until a new analysis.
    // It takes list 4 only when it holds no copy of the last one, and never while an analysis
    // is still building it.
    const Analisis& e = form_.analisis();
    // For example, analisisRevision 0 (never copied) copies; 3 against analisisNoUtilizados 3
    // keeps the person's edits; 3 against 4 copies the newer list.
    if (!form_.Ocupada() &&
        (e.analisisRevision == 0 || e.analisisRevision != e.analisisNoUtilizados)) {
        Contexto c = form_.contexto();
        CopiarListBorrados(c);
    }
    // Refrescar after the copy resets the model to whatever the lists now hold.
    Refrescar();
}

void ParaBorrar::CrearControles() {
    cmdSalir = NuevoBoton(this, regiones::paraborrar::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          Tr("ParaBorrar", "Cerrar la aplicaci\xF3n"));
    cmdMinimizar =
        NuevoBoton(this, regiones::paraborrar::cmdMinimizar, "minimizar", TamanoBoton::Pequeno,
                   Tr("ParaBorrar", "Minimizar a barra de tareas"));
    LabelErase = NuevaEtiqueta(this, regiones::paraborrar::LabelErase);
    LabelErase->setToolTip(Tr("ParaBorrar", "Clic On/Off para ver el Path completo"));
    LabelTamano = NuevaEtiqueta(this, regiones::paraborrar::LabelTamano);
    LabelTamano->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelTamano->setToolTip(Tr("ParaBorrar", "Lo que ocupan los archivos marcados para borrar"));
    CrearListas();

    Label1 = NuevaEtiqueta(this, regiones::paraborrar::Label1,
                           Tr("ParaBorrar",
                              " Los items que est\xE9n desactivados, no se borrar\xE1n     "
                              "Tambi\xE9n se pueden eliminar pulsando tecla <Supr>"),
                           "etiquetaNegrita");
    CheckAudio = NuevaCasilla(this, regiones::paraborrar::CheckAudio,
                              Tr("ParaBorrar", "Reporducir audio de cada item ->"),
                              Tr("ParaBorrar", "Si se activa, reproduce el item clicado"));
    ImageInfoSound = NuevoIconoInfo(this, regiones::paraborrar::ImageInfoSound);
    CheckBorrado = NuevaCasilla(
        this, regiones::paraborrar::CheckBorrado,
        Tr("ParaBorrar", "Simular el borrado, excepto asociados -->"),
        Tr("ParaBorrar", "Si se activa, solo simula borrar no utilizados de la lista."));
    ImageInfoVip = NuevoIconoInfo(this, regiones::paraborrar::ImageInfoVip);

    LabelAsociados = NuevaEtiqueta(this, regiones::paraborrar::LabelAsociados);
    LabelAsociados->setToolTip(
        Tr("ParaBorrar", "Archivos asociados que se borrar\xE1n con la lista, y lo que ocupan"));
    // Shown only by ActualizarAsociados, once asociadosVan_ is set.
    LabelAsociados->hide();

    // TextSound starts with the can't-play message and also carries the run's messages through
    // MostrarAviso.
    TextSound = new QLineEdit(NoSePuedeReproducir(), this);
    TextSound->setGeometry(regiones::paraborrar::TextSound);
    TextSound->setReadOnly(true);
    TextSound->setFocusPolicy(Qt::NoFocus);
    PonerRol(*TextSound, "avisoSonido");
    TextSound->hide();

    AvisoSound = NuevaNota(this, regiones::paraborrar::AvisoSound, NotaSonido());
    AvisoBorrado = NuevaNota(this, regiones::paraborrar::AvisoBorrado, NotaSimulacion());
    TextAviso = NuevaNota(this, regiones::paraborrar::TextAviso, NotaSoloAsociados());

    LabelVol = NuevaEtiqueta(this, regiones::paraborrar::LabelVol, Tr("ParaBorrar", "Vol"));
    LabelVol->setAlignment(Qt::AlignCenter);
    PonerRol(*LabelVol, "vol");
    LabelVol->hide();
    ShapeVol = new QFrame(this);
    ShapeVol->setGeometry(regiones::paraborrar::ShapeVol);
    PonerRol(*ShapeVol, "volumen");
    ShapeVol->hide();

    // The three pictures share one region; EstadoPlayer shows at most one of them at a time.
    const char* estados[3] = {"estado_reproduciendo", "estado_pausa", "estado_parado"};
    for (int i = 0; i < 3; ++i) {
        auto* imagen = new QLabel(this);
        imagen->setGeometry(regiones::paraborrar::ImagePlayPauSt);
        imagen->setPixmap(Icono(QLatin1String(estados[i]),
                                regiones::paraborrar::ImagePlayPauSt.size(), devicePixelRatioF()));
        imagen->hide();
        ImagePlayPauSt[i] = imagen;
    }

    cmdHecho = NuevoBoton(this, regiones::paraborrar::cmdHecho, "hecho", TamanoBoton::Grande,
                          Tr("ParaBorrar", "Borrar seg\xFAn opciones elegidas."));
    Salir = NuevoBoton(this, regiones::paraborrar::Salir, "salir", TamanoBoton::Grande,
                       Tr("ParaBorrar", "Cerrar ventana"));
    // Salir is hidden at first; the run shows it through VerSalir.
    Salir->hide();

    connect(cmdSalir, &Button::Click, this, &ParaBorrar::Salir_Click);
    connect(Salir, &Button::Click, this, &ParaBorrar::Salir_Click);
    connect(cmdMinimizar, &Button::Click, this, &QWidget::showMinimized);
    connect(cmdHecho, &Button::Click, this, &ParaBorrar::cmdHecho_Click);
    connect(CheckAudio, &QCheckBox::clicked, this, &ParaBorrar::CheckAudio_Click);
    connect(Label1, &EtiquetaClic::Click, this, [this] {
        // The line count replaces the caption until Refrescar, Suprimir or the run writes
        // LabelErase again.
        LabelErase->setText(QString::number(form_.analisis().revision.lineas.size()));
    });
    connect(ImageInfoSound, &EtiquetaClic::Click, this, [this] {
        AvisoSound->setVisible(AvisoSound->isHidden());
        AvisoSound->raise();
    });
    connect(ImageInfoVip, &EtiquetaClic::Click, this, [this] {
        AvisoBorrado->setVisible(AvisoBorrado->isHidden());
        AvisoBorrado->raise();
    });
    // A true from Teclas consumes the key; false leaves it to the focused control.
    new TeclasDeVentana(*this, [this](QWidget&, const QKeyEvent& tecla) { return Teclas(tecla); });
}

void ParaBorrar::CrearListas() {
    // Parented to this window, so the model goes with it; the analysis it reads is the main
    // window's and stays.
    modelo_ = new ModeloRevision(form_.analisis(), this);

    ListBorrar = new ListaConColumna(this);
    ListBorrar->setGeometry(regiones::paraborrar::ListBorrar);
    ListBorrar->setUniformItemSizes(true);
    ListBorrar->setTextElideMode(Qt::ElideNone);
    ListBorrar->setWordWrap(false);
    ListBorrar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBorrar->setSelectionMode(QAbstractItemView::SingleSelection);
    PonerRol(*ListBorrar, "revision");
    auto* rutas = new SoloRutas(this);
    rutas->setSourceModel(modelo_);
    ListBorrar->setModel(rutas);
    ListBorrar->setToolTip(Tr("ParaBorrar",
                              "Activar, los items de los archivos que se quieran conservar, o "
                              "eliminarlos con tecla <Supr>"));

    // A child of ListBorrar, so ListBorrar's viewport geometry, used by ColocarListStatus, is
    // already in its parent's coordinates.
    ListStatus = new QListView(ListBorrar);
    ListStatus->setUniformItemSizes(true);
    ListStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    // It shows no bars of its own; it scrolls through its hidden vertical bar, tied below to
    // ListBorrar's.
    ListStatus->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListStatus->setFrameShape(QFrame::NoFrame);
    PonerRol(*ListStatus, "revision");
    ListStatus->setItemDelegate(new DelegadoMarca(ListStatus));
    ListStatus->setModel(modelo_);
    ColocarListStatus();

    // One line, one place: the marks scroll with the paths, and the current line is the same
    // in both lists.
    QScrollBar* barraRutas = ListBorrar->verticalScrollBar();
    QScrollBar* barraMarcas = ListStatus->verticalScrollBar();
    connect(barraRutas, &QScrollBar::rangeChanged, barraMarcas, &QScrollBar::setRange);
    // The two value connections do not loop: a bar set to the value it already holds emits
    // nothing.
    connect(barraRutas, &QScrollBar::valueChanged, barraMarcas, &QScrollBar::setValue);
    connect(barraMarcas, &QScrollBar::valueChanged, barraRutas, &QScrollBar::setValue);
    connect(ListBorrar->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                ListStatus->setCurrentIndex(modelo_->index(actual.row()));
            });
    connect(ListStatus->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                // The index comes from ListBorrar's own model, the proxy, since a view takes only
                // indexes of the model it shows; the rows match because the proxy is an identity.
                ListBorrar->setCurrentIndex(ListBorrar->model()->index(actual.row(), 0));
            });
    // A click in the check column sets or clears that line's mark.
    connect(ListStatus, &QListView::clicked, this,
            [this](const QModelIndex& indice) { modelo_->Alternar(indice.row()); });
    // Watched for resizes, which realign ListStatus, and presses, which drive the preview;
    // eventFilter passes both on.
    ListBorrar->viewport()->installEventFilter(this);

    // The size follows every change of the lines or their marks.
    connect(modelo_, &QAbstractItemModel::dataChanged, this, &ParaBorrar::ActualizarTamano);
    connect(modelo_, &QAbstractItemModel::rowsRemoved, this, &ParaBorrar::ActualizarTamano);
    connect(modelo_, &QAbstractItemModel::modelReset, this, &ParaBorrar::ActualizarTamano);
}

// Sums the sizes of the marked lines, caching each path's size until analisisRevision changes. For
// example, a marked 10-byte file, an unmarked one and a marked one gone from the disk give 10
// bytes. A list with no lines clears the label instead of showing zero.
void ParaBorrar::ActualizarTamano() {
    const Analisis& e = form_.analisis();
    if (analisisTamanos_ != e.analisisRevision) {
        tamanos_.clear();
        analisisTamanos_ = e.analisisRevision;
    }
    SistemaArchivosNativo& archivos = form_.ArchivosDeRevision();
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < e.revision.lineas.size(); ++i) {
        // A line with no mark entry counts as unmarked.
        if (i >= e.revision.marcas.size() || !e.revision.marcas[i]) continue;
        const std::string& ruta = e.revision.lineas[i];
        auto it = tamanos_.find(ruta);
        if (it == tamanos_.end()) {
            // A file gone since the analysis takes nothing: the run skips it.
            const auto en = archivos.examinar(ruta);
            // A folder also counts as 0; the size is stored even when it is 0, so the disk is
            // asked once per path.
            it = tamanos_.emplace(ruta, en && !en->carpeta ? en->tamano : 0).first;
        }
        total += it->second;
    }
    LabelTamano->setText(
        e.revision.lineas.empty()
            ? QString()
            : Tr("ParaBorrar", "Tama\xF1o a borrar: %1").arg(aQString(TextoTamano(total))));
}

void ParaBorrar::MostrarAsociados(bool van) {
    asociadosVan_ = van;
    ActualizarAsociados();
}

void ParaBorrar::ActualizarAsociados() {
    // The label's visibility follows the flag before anything is counted, so turning side files
    // off hides it at once.
    LabelAsociados->setVisible(asociadosVan_);
    if (!asociadosVan_) return;
    const Analisis& e = form_.analisis();
    // The inventory is half built while an analysis runs: it is counted once that ends.
    if (form_.Ocupada()) {
        LabelAsociados->clear();
        return;
    }
    // Each side file is looked up on the disk: once an analysis, not at every toggle.
    if (analisisAsociados_ != e.analisisRevision) {
        const Asociados asociados = BuscarAsociados(form_.ArchivosDeRevision(), e.inventario);
        textoAsociados_ = Tr("ParaBorrar", "Asociados a borrar: %1 archivos (%2)")
                              .arg(QString::number(asociados.archivos.size()),
                                   aQString(TextoTamano(asociados.bytes)));
        // Stored only after the text is built, so the next call with the same analysis reuses
        // textoAsociados_.
        analisisAsociados_ = e.analisisRevision;
    }
    LabelAsociados->setText(textoAsociados_);
}

void ParaBorrar::ColocarListStatus() {
    // In the column left of ListBorrar's lines, exactly as high as the lines' area, so both
    // lists scroll through the same range.
    const QRect lineas = ListBorrar->viewport()->geometry();
    ListStatus->setGeometry(lineas.left() - kAnchoColumna, lineas.top(), kAnchoColumna,
                            lineas.height());
}

void ParaBorrar::Refrescar() {
    // The reset also fires modelReset, which recomputes the size label.
    modelo_->Sincronizar();
    tarvel::AjustarAnchoLista(*ListBorrar);
    // After the reset the marks' bar is put where the paths' bar is, since only changes of value
    // pass between them.
    ListStatus->verticalScrollBar()->setValue(ListBorrar->verticalScrollBar()->value());
    // A run's own caption says what it did, until the window is closed.
    if (!rotuloDeCorrida_) LabelErase->setText(aQString(form_.analisis().revisionLabelErase));
    ActualizarAsociados();
}

bool ParaBorrar::Simulado() const {
    return CheckBorrado->isChecked();
}

LineasRevision ParaBorrar::Lineas() const {
    // Built from the analysis as it stands now, not from the views.
    return LineasDeRevision(form_.analisis());
}

void ParaBorrar::MostrarAviso(const QString& texto) {
    TextSound->setText(texto);
    TextSound->setToolTip(texto);
}

void ParaBorrar::VerAviso(bool visible) {
    TextSound->setVisible(visible);
}

void ParaBorrar::PonerRotulo(const QString& texto) {
    // The flag stays set for this window's life: from then on Refrescar leaves LabelErase as the
    // run wrote it.
    rotuloDeCorrida_ = true;
    LabelErase->setText(texto);
}

void ParaBorrar::VerHecho(bool visible) {
    cmdHecho->setVisible(visible);
}

void ParaBorrar::VerSalir(bool visible) {
    Salir->setVisible(visible);
}

void ParaBorrar::Alternar() {
    Analisis& e = form_.analisis();
    // Only an analysis newer than what the review holds refills it: lines the person removed
    // or unmarked here stay so.
    if (e.analisisRevision != e.analisisNoUtilizados && !form_.Ocupada()) {
        Contexto c = form_.contexto();
        CopiarListBorrados(c);
        Refrescar();
    }
    // Each call flips visibility: a hidden window is shown and raised, a shown one hidden.
    setVisible(isHidden());
    if (isVisible()) raise();
}

void ParaBorrar::AvisarSoloAsociados() {
    TextAviso->show();
    TextAviso->raise();
}

void ParaBorrar::VuMe(int valor) {
    // Three pixels per unit of valor: valor 20 gives a 60-pixel bar from y 400 down to the base at
    // 460.
    const int alto = 3 * std::int16_t(valor);
    ShapeVol->setGeometry(ShapeVol->x(), kBaseVolumen - alto, ShapeVol->width(), alto);
}

void ParaBorrar::EstadoPlayer(EstadoReproduccion estado) {
    const int k = ImagenDeEstado(estado);
    // Exactly one picture shows when k is 0, 1 or 2; any other k hides all three.
    for (int i = 0; i < 3; ++i) ImagePlayPauSt[i]->setVisible(i == k);
}

bool ParaBorrar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ListBorrar->viewport()) {
        if (evento->type() == QEvent::Resize) {
            ColocarListStatus();
        } else if (evento->type() == QEvent::MouseButtonPress) {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            ListBorrar_MouseDown(raton->button(), raton->position().toPoint());
        }
    }
    // Always passed on, so the view still handles the press and the resize after this sees them.
    return VentanaPiel::eventFilter(objeto, evento);
}

// Every press empties the preview. With the left button and CheckAudio on, it loads the audio line
// under the pointer, or shows TextSound's can't-play message for any other line; Control_Click(0)
// follows in every case.
void ParaBorrar::ListBorrar_MouseDown(Qt::MouseButton boton, const QPoint& donde) {
    VistaPrevia& vista = VistaPreviaActual();
    // Whatever plays stops, and the file is let go of: the run may be about to delete it.
    vista.Vaciar();
    if (boton == Qt::LeftButton && CheckAudio->isChecked()) {
        QModelIndex indice = ListBorrar->indexAt(donde);
        // The filter sees the press before the view does, so a press below the last line falls
        // back to the line that was current before it.
        if (!indice.isValid()) indice = ListBorrar->currentIndex();
        const Lista& lineas = form_.analisis().revision.lineas;
        // Rows are checked against the live lines, which the engine may have refilled.
        if (indice.isValid() && std::size_t(indice.row()) < lineas.size()) {
            const std::string& linea = lineas[std::size_t(indice.row())];
            if (EsAudio(linea)) {
                vista.Cargar(linea);
                TextSound->hide();
            } else {
                TextSound->setText(NoSePuedeReproducir());
                TextSound->show();
            }
        }
    }
    vista.Control_Click(0);
}

void ParaBorrar::CheckAudio_Click() {
    VistaPrevia& vista = VistaPreviaActual();
    if (CheckAudio->isChecked()) {
        // Only the current line is loaded when the box is ticked; a press on the list loads any
        // other.
        const QModelIndex actual = ListBorrar->currentIndex();
        const Lista& lineas = form_.analisis().revision.lineas;
        if (actual.isValid() && std::size_t(actual.row()) < lineas.size()) {
            vista.Cargar(lineas[std::size_t(actual.row())]);
        }
        vista.Control_Click(0);
        ShapeVol->show();
        LabelVol->show();
        // The meter is set from the current volume at once rather than at the next CambioVolumen.
        VuMe(vista.ValorVolumen());
    } else {
        vista.Control_Click(2);
        vista.Vaciar();
        ShapeVol->hide();
        // The state pictures are hidden with the rest of the player's controls.
        for (QLabel* imagen : ImagePlayPauSt) imagen->hide();
        LabelVol->hide();
    }
}

bool ParaBorrar::Teclas(const QKeyEvent& tecla) {
    VistaPrevia& vista = VistaPreviaActual();
    switch (CodigoTecla(tecla)) {
        case kTeclaEspacio: {
            // When the player's state gives no transport index, the space is still consumed.
            if (const auto indice = TransporteDeEspacio(vista.playState())) {
                vista.Control_Click(*indice);
            }
            return true;
        }
        case kTeclaMasTeclado:
            vista.CambiarVolumen(1);
            return true;
        case kTeclaMenosTeclado:
            vista.CambiarVolumen(-1);
            return true;
        case kTeclaSuprimir:
            Suprimir();
            return true;
        default:
            // The arrows, Home, End and the page keys still move through the list.
            return false;
    }
}

// Removes the current line from both lists through the model, then writes the new count into the
// analysis' caption, where it outlives this window: 5 lines less one give the translated "Archivos
// a borrar: %1" with 4. Nothing happens with no lines or no current line.
void ParaBorrar::Suprimir() {
    Analisis& e = form_.analisis();
    if (e.revision.lineas.empty()) return;
    // The only-side-files note is closed first, as in cmdHecho_Click.
    TextAviso->hide();
    // The file is let go of before its line goes.
    VistaPreviaActual().Vaciar();
    const QModelIndex actual = ListBorrar->currentIndex();
    if (!actual.isValid()) return;
    modelo_->Quitar(actual.row());
    if (e.revision.lineas.empty()) return;  // LabelErase keeps its text
    e.revisionLabelErase = Rellenar(Traducir("ParaBorrar", "Archivos a borrar: %1"),
                                    {std::to_string(e.revision.lineas.size())});
    LabelErase->setText(aQString(e.revisionLabelErase));
    // The list's width is fitted again to the remaining lines.
    tarvel::AjustarAnchoLista(*ListBorrar);
}

void ParaBorrar::cmdHecho_Click() {
    TextAviso->hide();
    VistaPrevia& vista = VistaPreviaActual();
    vista.Control_Click(2);
    vista.Vaciar();
    // The run waits for the folder window while every window stays usable, this one's close
    // button included: it starts from the event loop, not from inside this button's click,
    // so nothing that is closed meanwhile is still on the call stack.
    RegistroVentanas& registro = registro_;
    QTimer::singleShot(
        0, &form_.ventana(), [&registro, lineas = Lineas(), simulado = Simulado()]() mutable {
            CargarOpciones(registro).BorrarSeleccionados(std::move(lineas), simulado);
        });
}

void ParaBorrar::Salir_Click() {
    VistaPrevia& vista = VistaPreviaActual();
    // The player is stopped and emptied before the window is unloaded, so no file of the list
    // stays held.
    vista.Control_Click(2);
    vista.Vaciar();
    registro_.Descargar<ParaBorrar>();
}

// The free functions reach this window only through the registry: Ventana gives the window,
// loading it when needed, and Buscar gives null when it is not loaded.
InterfazRevision& CargarRevision(RegistroVentanas& registro) {
    return registro.Ventana<ParaBorrar>();
}

InterfazRevision* BuscarRevision(RegistroVentanas& registro) {
    return registro.Buscar<ParaBorrar>();
}

void DescargarRevision(RegistroVentanas& registro) {
    registro.Descargar<ParaBorrar>();
}

void ParaBorrar::NombrarControles() {
    // Each control gets its object name, so it can be found by that name; the three state pictures
    // become ImagePlayPauSt(0) to ImagePlayPauSt(2).
    const std::pair<QObject*, const char*> nombres[] = {
        {LabelErase, "LabelErase"},
        {LabelTamano, "LabelTamano"},
        {LabelAsociados, "LabelAsociados"},
        {ListBorrar, "ListBorrar"},
        {ListStatus, "ListStatus"},
        {Label1, "Label1"},
        {CheckAudio, "CheckAudio"},
        {ImageInfoSound, "ImageInfoSound"},
        {AvisoSound, "AvisoSound"},
        {CheckBorrado, "CheckBorrado"},
        {ImageInfoVip, "ImageInfoVip"},
        {AvisoBorrado, "AvisoBorrado"},
        {TextAviso, "TextAviso"},
        {TextSound, "TextSound"},
        {ShapeVol, "ShapeVol"},
        {LabelVol, "LabelVol"},
        {cmdHecho, "cmdHecho"},
        {Salir, "Salir"},
        {cmdSalir, "cmdSalir"},
        {cmdMinimizar, "cmdMinimizar"},
    };
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
    for (std::size_t i = 0; i < ImagePlayPauSt.size(); ++i) {
        ImagePlayPauSt[i]->setObjectName(QStringLiteral("ImagePlayPauSt(%1)").arg(i));
    }
}

}  // namespace tarvel
