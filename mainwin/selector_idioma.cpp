/*
 * Builds a clickable label that names the current language and opens a menu of checkable
 * languages. Each menu action carries its language as int data, and Mostrar compares that data to
 * check only the matching one. Choosing a language saves it with RecordarIdioma, updates the label
 * and checks, and emits Elegido with a notice. Nothing already shown is retranslated.
 */
#include "mainwin/selector_idioma.h"

#include <QActionGroup>

#include "engine/traduccion.h"
#include "shell/ajustes.h"
#include "shell/colores.h"
#include "shell/piezas.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

// The order of the menu entries.
constexpr Idioma kIdiomas[] = {Idioma::kEspanol, Idioma::kIngles, Idioma::kAleman};

}  // namespace

QString NombreIdioma(Idioma idioma) {
    switch (idioma) {
        case Idioma::kIngles:
            return QStringLiteral("English");
        case Idioma::kAleman:
            return QStringLiteral("Deutsch");
        case Idioma::kEspanol:
            break;
    }
    // Spanish, and any value the switch does not name, fall through to this one.
    return QStringLiteral(u"Espa\u00f1ol");
}

QString AvisoIdioma(Idioma idioma) {
    return aQString(
        TraducirEn(idioma, "SelectorIdioma",
                   TRADUCIBLE("SelectorIdioma",
                              "Tarvel usar\xE1 este idioma la pr\xF3xima vez que se inicie.")));
}

SelectorIdioma::SelectorIdioma(QWidget* padre) : EtiquetaClic(padre) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(Tr("SelectorIdioma", "Idioma de Tarvel"));
    PonerRol(*this, "enlace");
    MenuIdioma = new QMenu(this);
    MenuIdioma->setObjectName(QStringLiteral("MenuIdioma"));
    // The look of the program's tooltips, on the graphite skin the menu opens over.
    MenuIdioma->setStyleSheet(
        QStringLiteral("QMenu { background: #1c1f23; color: #e6e9ec; border: 1px solid %1;"
                       " font-family: \"DejaVu Sans\"; font-size: 12px; padding: 2px; }"
                       "QMenu::item { padding: 3px 14px 3px 22px; }"
                       "QMenu::item:selected { background: %1; color: #15110a; }")
            .arg(kColorAmbar));
    // A QActionGroup is exclusive by default, so checking one action unchecks the others.
    auto* grupo = new QActionGroup(MenuIdioma);
    for (const Idioma idioma : kIdiomas) {
        QAction* accion = MenuIdioma->addAction(NombreIdioma(idioma));
        accion->setCheckable(true);
        accion->setData(int(idioma));
        grupo->addAction(accion);
        // The language is captured by value, so each action chooses its own.
        connect(accion, &QAction::triggered, this, [this, idioma] { Elegir(idioma); });
    }
    Mostrar(IdiomaElegido());
    connect(this, &EtiquetaClic::Click, this, [this] {
        // Above the link: the bar lies at the foot of the window.
        const QSize tamano = MenuIdioma->sizeHint();
        // Shifted up by the menu's own height so it opens above the label.
        MenuIdioma->popup(mapToGlobal(QPoint(0, -tamano.height())));
    });
}

void SelectorIdioma::Mostrar(Idioma idioma) {
    setText(NombreIdioma(idioma));
    for (QAction* accion : MenuIdioma->actions()) {
        accion->setChecked(accion->data().toInt() == int(idioma));
    }
}

void SelectorIdioma::Elegir(Idioma idioma) {
    RecordarIdioma(idioma);
    Mostrar(idioma);
    emit Elegido(idioma, AvisoIdioma(idioma));
}

}  // namespace tarvel
