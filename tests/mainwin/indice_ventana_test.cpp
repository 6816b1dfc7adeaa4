// The project index through the main window: an open keeps out of list 4 the take a project
// of another folder uses and says so, "Usados por otros proyectos" names that project, and
// "Unidades del índice" chooses the drives the next open walks.

#include <QListWidget>

#include "mainwin/unidades_indice.h"
#include "mainwin/usados_por_otros.h"
#include "shell/ajustes.h"
#include "tests/mainwin/ventana_prueba.h"

namespace tarvel::prueba {
namespace {

class IndiceVentana : public VentanaPrueba {
protected:
    IndiceVentana() {
        proyecto("P\\Tema.vip", {"D:\\P\\t1.wav"});
        proyecto("Q\\Otro.vip", {"D:\\P\\t2.wav"});
        for (const char* f : {"t1.wav", "t2.wav", "old.wav"}) dir.crear(std::string("P\\") + f);
    }
};

TEST_F(IndiceVentana, ATakeAProjectOfAnotherFolderUsesIsNotOfferedAndItsProjectIsNamed) {
    abrir("P\\Tema.vip");
    Form1& f = form();
    EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")), QStringList{"D:\\P\\old.wav"});
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(),
              QStringLiteral(" >>> AVISO <<<   1 archivos los usan proyectos de otras carpetas: "
                             "no se ofrecen para borrar"));

    clic(Control<EtiquetaClic>(f, "UsadosOtros"));
    UsadosPorOtros* usados = registro.Buscar<UsadosPorOtros>();
    ASSERT_TRUE(usados);
    EXPECT_TRUE(usados->isVisible());
    EXPECT_EQ(lineas(usados->ListUsados),
              (QStringList{"D:\\P\\t2.wav", "      usado por D:\\Q\\Otro.vip"}));
    EXPECT_EQ(usados->TextEncontrados->text(),
              QStringLiteral("Encontrados: 1 archivos que usan proyectos de otras carpetas"));
}

TEST_F(IndiceVentana, TheDrivesChosenAreRememberedAndWalkedByTheNextOpen) {
    Form1& f = form();
    clic(Control<EtiquetaClic>(f, "IndiceUnidades"));
    UnidadesIndice* unidades = registro.Buscar<UnidadesIndice>();
    ASSERT_TRUE(unidades);
    EXPECT_TRUE(unidades->isVisible());
    // D: is the only letter of the test's map, and no system drive: ticked from the start.
    ASSERT_EQ(unidades->ListUnidades->count(), 1);
    QListWidgetItem* d = unidades->ListUnidades->item(0);
    EXPECT_EQ(d->text(), QStringLiteral("D:\\"));
    EXPECT_EQ(d->checkState(), Qt::Checked);

    // Clear the tick with a click on the line, and accept.
    QWidget* vista = unidades->ListUnidades->viewport();
    QTest::mouseClick(vista, Qt::LeftButton, {},
                      unidades->ListUnidades->visualItemRect(d).center());
    EXPECT_EQ(d->checkState(), Qt::Unchecked);
    clic(unidades->cmdAceptar);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro.Cargada<UnidadesIndice>());
    EXPECT_EQ(RaicesIndice(), std::vector<char>{});

    // With no drive to walk, only the analysed folder protects its takes.
    abrir("P\\Tema.vip");
    EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")),
              (QStringList{"D:\\P\\old.wav", "D:\\P\\t2.wav"}));
}

}  // namespace
}  // namespace tarvel::prueba
