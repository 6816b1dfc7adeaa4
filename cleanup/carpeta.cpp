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

const QString kAvisoBack = QStringLiteral(
    "Pasos a seguir\r\n\r\n1 - Seleccionar letra unidad\r\n2 - Escribir nombre de carpeta de "
    "seguridad.\r\n\r\nAl pulsar la tecla empezará el proceso.\r\n\r\nClick para ocultar.\r\n");

}  // namespace

Carpeta::Carpeta(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/carpeta.svg"), kAzul, true),
      form_(CargarPrincipal(registro)) {
    setWindowTitle(QStringLiteral("Ruta para copia de seguridad"));
    cmdSalir = NuevoBoton(this, regiones::carpeta::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          QStringLiteral("Cerrar la aplicación"));

    ListDrive = new QListWidget(this);
    ListDrive->setGeometry(regiones::carpeta::ListDrive);
    ListDrive->setToolTip(
        QStringLiteral("Seleccionar solo una Unidad de disco, para copia de seguridad"));

    TextCarpeta = new QLineEdit(this);
    TextCarpeta->setGeometry(regiones::carpeta::TextCarpeta);
    TextCarpeta->setToolTip(QStringLiteral("Escribir nombre de carpeta de seguridad"));

    Aviso = new QLabel(this);
    Aviso->setGeometry(regiones::carpeta::Aviso);
    Aviso->setAlignment(Qt::AlignCenter);
    Aviso->setWordWrap(true);
    PonerRol(*Aviso, "avisoCarpeta");

    ImageInfoVip = NuevoIconoInfo(this, regiones::carpeta::ImageInfoVip);
    cmdCarpeta =
        NuevoBoton(this, regiones::carpeta::cmdCarpeta, "carpeta_nueva", TamanoBoton::Grande,
                   QStringLiteral("Pulsar para empezar proceso de borrado, según opciones"));
    AvisoBack = NuevaNota(this, regiones::carpeta::AvisoBack, kAvisoBack);

    PonerRotulos(*this, Rotulos::kCarpeta);
    NombrarControles();
    connect(ListDrive, &QListWidget::itemClicked, this, &Carpeta::ListDrive_Click);
    connect(cmdCarpeta, &Button::Click, this, &Carpeta::cmdCarpeta_Click);
    connect(cmdSalir, &Button::Click, this, [this, &registro] {
        registro.Descargar<Carpeta>();
        emit Cambio();
    });
    connect(ImageInfoVip, &EtiquetaClic::Click, this, [this] {
        AvisoBack->move(regiones::carpeta::AvisoBack.topLeft());
        AvisoBack->setVisible(AvisoBack->isHidden());
        AvisoBack->raise();
    });

    // Load.
    show();
    back = false;
    Aviso->setText(QStringLiteral("Escribir nombre de la carpeta de seguridad"));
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
    for (char letra = 'C'; letra <= 'V'; ++letra) {
        const TipoUnidad tipo = mapa.tipo(letra);
        if (tipo != TipoUnidad::fija && tipo != TipoUnidad::ramdisk) continue;
        auto* item = new QListWidgetItem(QString(QLatin1Char(letra)) + QStringLiteral(":\\"));
        // The mark follows a click anywhere on the line, set by ListDrive_Click.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        ListDrive->addItem(item);
    }
}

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
    back = false;
    int marcadas = 0;
    for (int i = 0; i < ListDrive->count(); ++i) {
        if (ListDrive->item(i)->checkState() == Qt::Checked) ++marcadas;
    }
    if (marcadas == 1) return true;
    if (Existe) return false;
    Aviso->setText(QStringLiteral("Solo se puede seleccionar una Unidad"));
    DesmarcarTodas();
    return false;
}

bool Carpeta::HayCarpeta() {
    if (!TextCarpeta->text().isEmpty()) return true;
    Aviso->setText(QStringLiteral("Hay que escribir un nombre de carpeta"));
    back = false;
    TextCarpeta->setFocus();
    return false;
}

bool Carpeta::FormarRuta() {
    const QListWidgetItem* unidad = UnidadMarcada();
    const auto nombre = deQString(TextCarpeta->text());
    if (!unidad || !nombre) {
        Aviso->setText(QStringLiteral("El nombre de la carpeta lleva caracteres no válidos"));
        TextCarpeta->setFocus();
        return false;
    }
    ruta = *deQString(unidad->text()) + *nombre;
    return true;
}

void Carpeta::ListDrive_Click(QListWidgetItem* item) {
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Typing the name first and then checking a drive finishes the choice; a folder that
    // exists is caught by the run.
    if (HayHDseleccionado() && HayCarpeta() && FormarRuta()) {
        back = true;
        emit Cambio();
    }
}

void Carpeta::cmdCarpeta_Click() {
    if (back || !HayHDseleccionado() || !HayCarpeta() || !FormarRuta()) return;
    if (form_.ArchivosDeRevision().esCarpeta(ruta)) {
        Aviso->setText(QStringLiteral("La carpeta: ") + aQString(ruta) +
                       QStringLiteral(" ya existe"));
        TextCarpeta->clear();
        back = false;
        Existe = true;
        QListWidgetItem* actual = ListDrive->currentItem();
        if (!actual) actual = UnidadMarcada();
        if (actual) actual->setCheckState(Qt::Unchecked);
        return;
    }
    // The run creates the folder.
    Aviso->setText(QStringLiteral("Creada: ") + aQString(ruta));
    back = true;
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
