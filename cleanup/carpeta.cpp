/*
 * Builds the skinned folder window: a list of the local fixed and RAM drives, a field for the
 * folder name, a message label, and a steps note shown on opening. The choice is finished either
 * by checking a drive once a name is typed, or by cmdCarpeta, which also refuses a folder that
 * already exists. Each success forms ruta, sets back and emits Cambio. Closing the window, by
 * cmdSalir or a close event, also emits Cambio, so a waiting listener wakes with back as it
 * stands. Existe records that an existing folder was reported, and it silences HayHDseleccionado's
 * message afterwards.
 */
#include "cleanup/carpeta.h"

#include <QCloseEvent>

#include "cleanup/piezas.h"
#include "shell/colores.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kAzul = 0x00FF0000;  // the see-through colour

// Made with the window, in the language chosen by then; the final line end is the program's.
QString NotaPasos() {
    return Tr("Carpeta",
              "Pasos a seguir\n\n1 - Seleccionar letra unidad\n2 - Escribir nombre de carpeta de "
              "seguridad.\n\nAl pulsar la tecla empezar\xE1 el proceso.\n\nClick para ocultar.") +
           QLatin1Char('\n');
}

}  // namespace

Carpeta::Carpeta(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/carpeta.svg"), kAzul, true),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(Tr("Carpeta", "Ruta para copia de seguridad"));
    cmdSalir = NuevoBoton(this, regiones::carpeta::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          Tr("Carpeta", "Cerrar la aplicaci\xF3n"));

    ListDrive = new QListWidget(this);
    ListDrive->setGeometry(regiones::carpeta::ListDrive);
    ListDrive->setToolTip(
        Tr("Carpeta", "Seleccionar solo una Unidad de disco, para copia de seguridad"));

    TextCarpeta = new QLineEdit(this);
    TextCarpeta->setGeometry(regiones::carpeta::TextCarpeta);
    TextCarpeta->setToolTip(Tr("Carpeta", "Escribir nombre de carpeta de seguridad"));

    Aviso = new QLabel(this);
    Aviso->setGeometry(regiones::carpeta::Aviso);
    Aviso->setAlignment(Qt::AlignCenter);
    Aviso->setWordWrap(true);
    PonerRol(*Aviso, "avisoCarpeta");

    ImageInfoVip = NuevoIconoInfo(this, regiones::carpeta::ImageInfoVip);
    cmdCarpeta =
        NuevoBoton(this, regiones::carpeta::cmdCarpeta, "carpeta_nueva", TamanoBoton::Grande,
                   Tr("Carpeta", "Pulsar para empezar proceso de borrado, seg\xFAn opciones"));
    AvisoBack = NuevaNota(this, regiones::carpeta::AvisoBack, NotaPasos());

    PonerRotulos(*this, Rotulos::kCarpeta);
    NombrarControles();
    connect(ListDrive, &QListWidget::itemClicked, this, &Carpeta::ListDrive_Click);
    connect(cmdCarpeta, &Button::Click, this, &Carpeta::cmdCarpeta_Click);
    // Unloads the window, then emits Cambio as closeEvent does, so a waiting listener is woken.
    connect(cmdSalir, &Button::Click, this, [this, &registro] {
        registro.Descargar<Carpeta>();
        emit Cambio();
    });
    // Each click flips the note between shown and hidden, unlike the options window's icon, which
    // only shows its note.
    connect(ImageInfoVip, &EtiquetaClic::Click, this, [this] {
        AvisoBack->move(regiones::carpeta::AvisoBack.topLeft());
        AvisoBack->setVisible(AvisoBack->isHidden());
        AvisoBack->raise();
    });

    // Load.
    show();
    // back starts false, so a listener that wakes before any choice sees none made.
    back = false;
    Aviso->setText(Tr("Carpeta", "Escribir nombre de la carpeta de seguridad"));
    cmdCarpeta->show();
    AvisoBack->move(regiones::carpeta::AvisoBack.topLeft());
    AvisoBack->show();
    AvisoBack->raise();
    LlenarUnidades();
}

void Carpeta::closeEvent(QCloseEvent* e) {
    VentanaPiel::closeEvent(e);
    emit Cambio();
}

void Carpeta::LlenarUnidades() {
    ListDrive->clear();
    // Local hard disks and RAM disks only, C: to V:; never a removable, network or optical
    // drive. The drives of the map the deletion run resolves through.
    const MapaUnidades& mapa = form_.ArchivosDeRevision().mapa();
    // For example, with C: fixed, D: optical and E: a RAM disk, the list holds "C:\" and "E:\" in
    // letter order. W: to Z: are never offered.
    for (char letra = 'C'; letra <= 'V'; ++letra) {
        const TipoUnidad tipo = mapa.tipo(letra);
        if (tipo != TipoUnidad::fija && tipo != TipoUnidad::ramdisk) continue;
        auto* item = new QListWidgetItem(QString(QLatin1Char(letra)) + QStringLiteral(":\\"));
        // The mark follows a click anywhere on the line, set by ListDrive_Click.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Setting a check state gives the item a box. Qt::ItemIsUserCheckable is left out of the
        // flags above, so Qt does not toggle the box on a click, which would undo
        // ListDrive_Click's own toggle.
        item->setCheckState(Qt::Unchecked);
        ListDrive->addItem(item);
    }
}

// Returns the first checked item in list order.
QListWidgetItem* Carpeta::UnidadMarcada() const {
    for (int i = 0; i < ListDrive->count(); ++i) {
        if (ListDrive->item(i)->checkState() == Qt::Checked) return ListDrive->item(i);
    }
    return nullptr;
}

void Carpeta::DesmarcarTodas() {
    for (int i = 0; i < ListDrive->count(); ++i) ListDrive->item(i)->setCheckState(Qt::Unchecked);
}

bool Carpeta::HayHDseleccionado() {
    // back is cleared on every check, so a later click that leaves zero drives or several drives
    // checked undoes a finished choice. For example, two checked drives give the message and leave
    // none checked. Once Existe is set, the same case returns false silently and keeps the checks.
    back = false;
    int marcadas = 0;
    for (int i = 0; i < ListDrive->count(); ++i) {
        if (ListDrive->item(i)->checkState() == Qt::Checked) ++marcadas;
    }
    if (marcadas == 1) return true;
    if (Existe) return false;
    Aviso->setText(Tr("Carpeta", "Solo se puede seleccionar una Unidad"));
    DesmarcarTodas();
    return false;
}

bool Carpeta::HayCarpeta() {
    // Only an empty field fails; a name made only of spaces passes here.
    if (!TextCarpeta->text().isEmpty()) return true;
    Aviso->setText(Tr("Carpeta", "Hay que escribir un nombre de carpeta"));
    back = false;
    TextCarpeta->setFocus();
    return false;
}

bool Carpeta::FormarRuta() {
    const QListWidgetItem* unidad = UnidadMarcada();
    const auto nombre = deQString(TextCarpeta->text());
    // Both callers check HayHDseleccionado first, so a drive is checked there, and a false here
    // comes from the name.
    if (!unidad || !nombre) {
        Aviso->setText(Tr("Carpeta", "El nombre de la carpeta lleva caracteres no v\xE1lidos"));
        TextCarpeta->setFocus();
        return false;
    }
    // The root already ends in a backslash: "D:\" and "Copia2" give "D:\Copia2".
    ruta = *deQString(unidad->text()) + *nombre;
    return true;
}

void Carpeta::ListDrive_Click(QListWidgetItem* item) {
    // The check is toggled by hand, so clicking the one checked drive unchecks it.
    // HayHDseleccionado then finds no drive and clears every check, unless Existe is set.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Typing the name first and then checking a drive finishes the choice; a folder that
    // exists is caught by the run.
    if (HayHDseleccionado() && HayCarpeta() && FormarRuta()) {
        back = true;
        emit Cambio();
    }
}

void Carpeta::cmdCarpeta_Click() {
    // A second press after a finished choice does nothing. Otherwise the same checks as
    // ListDrive_Click must pass before the disk is asked.
    if (back || !HayHDseleccionado() || !HayCarpeta() || !FormarRuta()) return;
    // For example, with D: checked, "Copia" typed and D:\Copia present, the name is cleared, D: is
    // unchecked and Existe is set. The next click on a drive then fails in HayCarpeta with a
    // prompt to type a name.
    if (form_.ArchivosDeRevision().esCarpeta(ruta)) {
        Aviso->setText(Tr("Carpeta", "La carpeta: %1 ya existe").arg(aQString(ruta)));
        TextCarpeta->clear();
        back = false;
        Existe = true;
        QListWidgetItem* actual = ListDrive->currentItem();
        if (!actual) actual = UnidadMarcada();
        if (actual) actual->setCheckState(Qt::Unchecked);
        return;
    }
    // The run creates the folder.
    Aviso->setText(Tr("Carpeta", "Creada: %1").arg(aQString(ruta)));
    back = true;
    // Existe is reset only on this success, so the silence in HayHDseleccionado lasts until a
    // folder is accepted here.
    Existe = false;
    emit Cambio();
}

void Carpeta::NombrarControles() {
    const std::pair<QObject*, const char*> nombres[] = {
        {ListDrive, "ListDrive"}, {TextCarpeta, "TextCarpeta"},   {Aviso, "Aviso"},
        {AvisoBack, "AvisoBack"}, {ImageInfoVip, "ImageInfoVip"}, {cmdCarpeta, "cmdCarpeta"},
        {cmdSalir, "cmdSalir"}};
    for (const auto& [control, nombre] : nombres) control->setObjectName(QLatin1String(nombre));
}

}  // namespace tarvel
