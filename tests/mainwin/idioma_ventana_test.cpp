// The main window in the person's language: every text it and its small windows show is
// translated, and the language chosen in its bottom bar is remembered for the next start.

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <algorithm>
#include <map>

#include "mainwin/acerca.h"
#include "mainwin/unidades_indice.h"
#include "mainwin/usados_por_otros.h"
#include "shell/ajustes.h"
#include "tests/mainwin/ventana_prueba.h"

namespace tarvel::prueba {
namespace {

using Textos = std::map<QString, QString>;  // where -> the text shown there

// Every text of `ventana` a person reads: its title, what its controls show (the shown ones)
// and every tooltip, shown or not yet. Keyed by the control's place, so two languages compare.
void Leer(const QWidget& ventana, Textos& textos) {
    const QString clase = QString::fromLatin1(ventana.metaObject()->className());
    textos[clase + QStringLiteral(" title")] = ventana.windowTitle();
    const QList<QWidget*> controles = ventana.findChildren<QWidget*>();
    for (qsizetype i = 0; i < controles.size(); ++i) {
        const QWidget* w = controles[i];
        const QString donde =
            QStringLiteral("%1/%2 %3").arg(clase, w->objectName(), QString::number(i));
        textos[donde + QStringLiteral(" tooltip")] = w->toolTip();
        if (!w->isVisibleTo(&ventana)) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) textos[donde] = l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) textos[donde] = b->text();
        if (const auto* t = qobject_cast<const QTextEdit*>(w)) textos[donde] = t->toPlainText();
        if (const auto* lista = qobject_cast<const QListWidget*>(w)) {
            for (int f = 0; f < lista->count(); ++f) {
                textos[donde + QStringLiteral(" line %1").arg(f)] = lista->item(f)->text();
            }
        }
    }
}

class IdiomaVentana : public VentanaPrueba {
protected:
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }

    // The main window and its small windows, each opened by its link, as `idioma` shows
    // them; a drive letter chosen earlier and not mapped now shows as such.
    Textos TextosEn(Idioma idioma) {
        registro.DescargarTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ElegirIdioma(idioma);
        RecordarRaicesIndice({'D', 'K'});
        Form1& f = form();
        for (const char* enlace : {"About", "IndiceUnidades", "UsadosOtros"}) {
            clic(Control<EtiquetaClic>(f, enlace));
        }
        Textos textos;
        Leer(f, textos);
        Leer(registro.Ventana<Acerca>(), textos);
        Leer(registro.Ventana<UnidadesIndice>(), textos);
        Leer(registro.Ventana<UsadosPorOtros>(), textos);
        return textos;
    }
};

TEST_F(IdiomaVentana, EveryTextOfTheMainWindowAndItsSmallWindowsIsTranslated) {
    const Textos espanol = TextosEn(Idioma::kEspanol);
    ASSERT_TRUE(std::any_of(espanol.begin(), espanol.end(), [](const auto& t) {
        return t.first.contains(QStringLiteral("/AbrirFichero ")) &&
               t.second == QStringLiteral("Abrir carpeta de proyectos");
    })) << "the controls are not where this test looks for them";
    // Names, numbers and marks that read the same in every language.
    const QStringList mismos = {QStringLiteral("1"),    QStringLiteral("2"),
                                QStringLiteral("3"),    QStringLiteral("4"),
                                QStringLiteral("D:\\"), QStringLiteral("Player ON/OFF")};
    for (const Idioma idioma : {Idioma::kIngles, Idioma::kAleman}) {
        SCOPED_TRACE(std::string(CodigoDe(idioma)));
        const Textos traducidos = TextosEn(idioma);
        ASSERT_EQ(traducidos.size(), espanol.size());
        for (const auto& [donde, texto] : espanol) {
            if (texto.trimmed().isEmpty() || mismos.contains(texto) ||
                texto.contains(QStringLiteral("Tarvel v"))) {
                continue;
            }
            EXPECT_NE(traducidos.at(donde), texto) << donde.toStdString() << " stays Spanish";
        }
    }
}

TEST_F(IdiomaVentana, TheLanguageChosenIsRememberedAndAnnouncedInItsOwnWords) {
    Form1& f = form();
    auto* enlace = Control<EtiquetaClic>(f, "IdiomaPrograma");
    EXPECT_EQ(enlace->text(), QStringLiteral(u"Espa\u00f1ol"));  // the language in use
    EXPECT_FALSE(IdiomaRecordado().has_value());
    const QString abrir = Control<Button>(f, "AbrirFichero")->toolTip();

    const struct {
        const char* nombre;
        Idioma idioma;
        const char16_t* aviso;
    } casos[] = {
        {"Deutsch", Idioma::kAleman, u"Tarvel verwendet diese Sprache ab dem n\u00e4chsten Start."},
        {"English", Idioma::kIngles, u"Tarvel will use this language the next time it starts."},
        {"Espa\u00f1ol", Idioma::kEspanol,
         u"Tarvel usar\u00e1 este idioma la pr\u00f3xima vez que se inicie."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        clic(enlace);
        auto* menu = f.findChild<QMenu*>(QStringLiteral("MenuIdioma"));
        ASSERT_TRUE(menu);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* opcion = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text() == QString::fromUtf8(c.nombre)) opcion = a;
        }
        ASSERT_TRUE(opcion) << "not offered";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(opcion).center());

        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(IdiomaRecordado(), c.idioma);
        EXPECT_EQ(enlace->text(), QString::fromUtf8(c.nombre));
        const auto* aviso = Control<CajaTexto>(f, "TextDecode");
        EXPECT_TRUE(aviso->isVisible());
        EXPECT_EQ(aviso->toPlainText(), QString::fromUtf16(c.aviso));
        // The open windows keep the language they were made in.
        EXPECT_EQ(IdiomaElegido(), Idioma::kEspanol);
        EXPECT_EQ(Control<Button>(f, "AbrirFichero")->toolTip(), abrir);
    }
}

}  // namespace
}  // namespace tarvel::prueba
