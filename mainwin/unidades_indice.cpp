/*
 * A skinned window that lists drive letters with a check box each, prefilled from the saved index
 * roots or from the defaults for the main window's drive map. Accept saves the checked letters
 * with RecordarRaicesIndice and unloads the window. Close unloads it without saving. Each item
 * keeps its letter under Qt::UserRole, and Marcadas reads the letters back in list order.
 * Constructing the window loads the main window, whose file system supplies the map.
 */
#include "mainwin/unidades_indice.h"

#include <algorithm>

#include "engine/indice_proyectos.h"
#include "shell/ajustes.h"
#include "shell/piezas.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kAzul = 0x00FF0000;  // the see-through colour

QString Explicacion() {
    return Tr("UnidadesIndice",
              "Se buscan proyectos en las unidades marcadas: los archivos que usa cualquiera de "
              "ellos no se ofrecen para borrar, aunque est\xE9 en otra carpeta u otra "
              "unidad.\n\nLas unidades del sistema no se marcan solas.");
}

}  // namespace

UnidadesIndice::UnidadesIndice(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/unidades.svg"), kAzul, true),
      form_(CargarPrincipal(registro)),
      registro_(registro) {
    setWindowTitle(Tr("UnidadesIndice", "Unidades del \xEDndice"));
    cmdSalir = NuevoBoton(this, regiones::unidades::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          Tr("UnidadesIndice", "Cerrar sin cambiar nada"));
    ListUnidades = new QListWidget(this);
    ListUnidades->setObjectName(QStringLiteral("ListUnidades"));
    ListUnidades->setGeometry(regiones::unidades::ListUnidades);
    ListUnidades->setToolTip(Tr("UnidadesIndice", "Unidades en las que se buscan proyectos"));
    Aviso = new QLabel(Explicacion(), this);
    Aviso->setObjectName(QStringLiteral("Aviso"));
    Aviso->setGeometry(regiones::unidades::Aviso);
    Aviso->setWordWrap(true);
    Aviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PonerRol(*Aviso, "avisoCarpeta");
    cmdAceptar = NuevoBoton(this, regiones::unidades::cmdAceptar, "hecho", TamanoBoton::Grande,
                            Tr("UnidadesIndice", "Recordar las unidades marcadas"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));

    connect(cmdAceptar, &Button::Click, this, &UnidadesIndice::cmdAceptar_Click);
    // Closing without saving: the ticks are not written anywhere.
    connect(cmdSalir, &Button::Click, this, [this] { registro_.Descargar<UnidadesIndice>(); });
    // The mark follows a click anywhere on the line.
    connect(ListUnidades, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        // This handler is the only thing that flips a mark, because the items are not
        // user-checkable.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    PonerRotulos(*this, Rotulos::kUnidadesIndice);
    LlenarUnidades();
}

void UnidadesIndice::LlenarUnidades() {
    const MapaUnidades& mapa = form_.fs().mapa();
    // value_or applies the defaults only when nothing is saved. A saved empty choice stays empty.
    const std::vector<char> elegidas = RaicesIndice().value_or(RaicesPorDefecto(mapa));
    std::vector<char> letras = mapa.letras();
    // A letter chosen earlier and not mapped now stays in the choice, shown as such.
    for (const char letra : elegidas) {
        // Example: saved letters D and E over a map of C and D give the letters C, D, E.
        if (std::find(letras.begin(), letras.end(), letra) == letras.end()) letras.push_back(letra);
    }
    // Sorted so the list, and Marcadas with it, run A to Z.
    std::sort(letras.begin(), letras.end());
    const QString noDisponible = Tr("UnidadesIndice", "%1  (no disponible)");
    for (const char letra : letras) {
        QString texto = QString(QLatin1Char(letra)) + QStringLiteral(":\\");
        if (!mapa.raiz(letra)) texto = noDisponible.arg(texto);
        auto* item = new QListWidgetItem(texto);
        item->setData(Qt::UserRole, QChar(QLatin1Char(letra)));
        // ItemIsUserCheckable is left out, so clicking the box does not toggle it a second time
        // alongside the itemClicked handler.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool marcada = std::find(elegidas.begin(), elegidas.end(), letra) != elegidas.end();
        item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
        ListUnidades->addItem(item);
    }
}

std::vector<char> UnidadesIndice::Marcadas() const {
    std::vector<char> marcadas;
    for (int i = 0; i < ListUnidades->count(); ++i) {
        const QListWidgetItem* item = ListUnidades->item(i);
        if (item->checkState() == Qt::Checked) {
            // Converted back to a char through Latin-1, the same way the letter was stored.
            marcadas.push_back(item->data(Qt::UserRole).toChar().toLatin1());
        }
    }
    return marcadas;
}

void UnidadesIndice::cmdAceptar_Click() {
    RecordarRaicesIndice(Marcadas());
    registro_.Descargar<UnidadesIndice>();
}

void AlternarUnidadesIndice(RegistroVentanas& registro, const QPoint& donde) {
    // Already visible: unloads it, dropping any unsaved ticks. Otherwise loads it if needed, then
    // shows it raised at donde.
    if (UnidadesIndice* w = registro.Buscar<UnidadesIndice>(); w && w->isVisible()) {
        registro.Descargar<UnidadesIndice>();
        return;
    }
    UnidadesIndice& w = registro.Ventana<UnidadesIndice>();
    w.move(donde);
    w.show();
    w.raise();
}

}  // namespace tarvel
