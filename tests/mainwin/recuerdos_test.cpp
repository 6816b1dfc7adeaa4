// What the main window remembers from one run of the program to the next, what it never
// remembers, and the project named on the program's command line.

#include <QDir>
#include <filesystem>

#include "tests/mainwin/ventana_prueba.h"

namespace tarvel::prueba {
namespace {

// Tests what the main window keeps across a simulated restart of the program, what it drops, and
// how a project named on the command line is opened. deNuevo ends the run: it unloads every
// window, then form() builds a new one that reads the same settings file. The fixture's projects
// share one take and include one with no audio and one in a subfolder, so an open through the
// dialog and one from the command line can be compared screen by screen. pantalla captures the
// four lists and the status box as a single comparable value.
class Recuerdos : public VentanaPrueba {
protected:
    Recuerdos() {
        proyecto("P\\Tema.vip", {"D:\\P\\Audio\\t1.wav", "D:\\P\\Falta.wav"});
        proyecto("P\\Otro.vip", {"D:\\P\\Audio\\t1.wav"});
        proyecto("P\\Midi.vip", {});
        proyecto("P\\Sub\\Hijo.vip", {"D:\\P\\Audio\\t1.wav"});
        dir.crear("P\\Audio\\t1.wav");
        dir.crear("P\\Audio\\old.wav");
    }

    // The program ends and starts again: every window goes, the settings file stays.
    Form1& deNuevo() {
        registro.DescargarTodas();
        // Unloaded windows are only scheduled for deletion, so the deferred deletes are run here
        // to make them go before form() asks for a window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form();
    }

    // A click on a check box's square.
    static void marcar(QCheckBox* c) {
        // Seven pixels in and half the height down is a point inside the box's indicator at its
        // left edge.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(7, c->height() / 2));
    }

    struct Pantalla {
        QStringList proyectos, vip, utilizados, borrar;
        QString aviso;
        bool avisoVisible;
        // Defaulted so EXPECT_EQ can compare whole screens; the warning's visibility is part of it
        // because the project without audio shows one.
        bool operator==(const Pantalla&) const = default;
    };
    Pantalla pantalla() {
        Form1& f = form();
        return {lineas(Control<QListView>(f, "ListProyectos")),
                lineas(Control<QListView>(f, "ListVip")),
                lineas(Control<QListView>(f, "ListUtilizados")),
                lineas(Control<QListView>(f, "ListBorrar")),
                Control<CajaTexto>(f, "TextDecode")->toPlainText(),
                Control<CajaTexto>(f, "TextDecode")->isVisible()};
    }
};

TEST_F(Recuerdos, TheTooltipChoiceIsRememberedWhileWhatAnAnalysisReadsStartsClear) {
    Form1& f = form();
    EXPECT_TRUE(Control<QCheckBox>(f, "CheckToolTips")->isChecked());  // a new installation
    // One click each turns all four boxes around: the tooltip box from ticked to clear, the other
    // three from clear to ticked.
    for (QCheckBox* c :
         {Control<QCheckBox>(f, "CheckToolTips"), Control<QCheckBox>(f, "CheckSubPath"),
          Control<QCheckBox>(f, "CheckBAK"), Control<QCheckBox>(f, "CheckPlayer")})
        marcar(c);
    ASSERT_FALSE(Control<QCheckBox>(f, "CheckToolTips")->isChecked());
    ASSERT_TRUE(Control<QCheckBox>(f, "CheckSubPath")->isChecked() &&
                Control<QCheckBox>(f, "CheckBAK")->isChecked() &&
                Control<QCheckBox>(f, "CheckPlayer")->isChecked());

    // After the restart only the tooltip choice has been kept; the other three boxes come back
    // clear.
    Form1& otra = deNuevo();
    EXPECT_FALSE(Control<QCheckBox>(otra, "CheckToolTips")->isChecked());
    for (QListView* l :
         {Control<QListView>(otra, "ListVip"), Control<QListView>(otra, "ListUtilizados"),
          Control<QListView>(otra, "ListProyectos"), Control<QListView>(otra, "ListBorrar")}) {
        // With tooltips off, the lists carry no tooltip at all.
        EXPECT_EQ(l->toolTip(), QString());
    }
    EXPECT_FALSE(Control<QCheckBox>(otra, "CheckSubPath")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(otra, "CheckBAK")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(otra, "CheckPlayer")->isChecked());

    // Ticking it again and restarting shows that the ticked state is remembered as well, with the
    // list tooltips back.
    marcar(Control<QCheckBox>(otra, "CheckToolTips"));
    Form1& tercera = deNuevo();
    EXPECT_TRUE(Control<QCheckBox>(tercera, "CheckToolTips")->isChecked());
    EXPECT_TRUE(Control<QListView>(tercera, "ListProyectos")
                    ->toolTip()
                    .startsWith(QStringLiteral("Lista de proyectos")));
}

TEST_F(Recuerdos, TheOpenDialogStartsWhereItChoseLastInAnEarlierRun) {
    const QString raiz = QString::fromStdString(dir.raiz().string());
    // No answer is queued, so the dialog is cancelled; it was asked to open at the test's root.
    clic(Control<Button>(form(), "AbrirFichero"));  // cancelled: nothing to remember
    EXPECT_EQ(dialogos->carpetas.back(), raiz);
    dialogos->respuestas.push_back(nativo("P\\Sub\\Hijo.vip"));
    clic(Control<Button>(deNuevo(), "AbrirFichero"));
    ASSERT_TRUE(EsperarLibre(form()));
    // The choice made in this run does not move the folder this same dialog was opened at; it only
    // takes effect in the next run.
    EXPECT_EQ(dialogos->carpetas.back(), raiz);

    clic(Control<Button>(deNuevo(), "AbrirFichero"));
    EXPECT_EQ(dialogos->carpetas.back(), nativo("P\\Sub"));

    // A folder removed since is passed over.
    std::filesystem::remove_all(dir.nativo("P\\Sub"));
    clic(Control<Button>(deNuevo(), "AbrirFichero"));
    EXPECT_EQ(dialogos->carpetas.back(), raiz);
}

TEST_F(Recuerdos, AProjectNamedOnTheCommandLineIsOpenedAsTheDialogWouldOpenIt) {
    // What the open dialog makes of each project.
    std::map<std::string, Pantalla> porDialogo;
    for (const char* rel : {"P\\Tema.vip", "P\\Midi.vip"}) {
        dialogos->respuestas.push_back(nativo(rel));
        // Each open goes into a new window, so every saved screen starts from an empty one.
        clic(Control<Button>(deNuevo(), "AbrirFichero"));
        ASSERT_TRUE(EsperarLibre(form()));
        porDialogo[rel] = pantalla();
    }
    ASSERT_EQ(porDialogo["P\\Tema.vip"].vip,
              (QStringList{"D:\\P\\Audio\\t1.wav", "D:\\P\\Falta.wav"}));
    ASSERT_TRUE(porDialogo["P\\Midi.vip"].avisoVisible);

    const QString antes = QDir::currentPath();
    // With the working folder at P\Sub, "../Tema.vip" leads to P\Tema.vip.
    QDir::setCurrent(nativo("P\\Sub"));
    const struct {
        const char* nombre;
        QString argumento;
        std::string como;
    } casos[] = {
        {"absolute", nativo("P\\Tema.vip"), "P\\Tema.vip"},
        {"relative to the working folder", QStringLiteral("../Tema.vip"), "P\\Tema.vip"},
        {"without audio", nativo("P\\Midi.vip"), "P\\Midi.vip"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The dialog's count of openings, taken before the open, proves afterwards that no dialog
        // was shown.
        const auto preguntas = dialogos->carpetas.size();
        deNuevo().AbrirProyectoDe(caso.argumento);
        ASSERT_TRUE(EsperarLibre(form()));
        EXPECT_EQ(pantalla(), porDialogo[caso.como]);
        EXPECT_EQ(dialogos->carpetas.size(), preguntas);  // no dialog
    }

    // A file no drive letter leads to is said in the status box, as for the dialog's choice.
    Form1& f = deNuevo();
    // A path with no drive letter, so no mapped drive can lead to it.
    f.AbrirProyectoDe(QStringLiteral("/nonexistent/Tema.vip"));
    EXPECT_TRUE(Control<CajaTexto>(f, "TextDecode")->isVisible());
    EXPECT_EQ(Control<CajaTexto>(f, "TextDecode")->toPlainText(),
              QStringLiteral(" >>> AVISO <<<   Ninguna letra de unidad lleva a: "
                             "/nonexistent/Tema.vip"));
    EXPECT_TRUE(lineas(Control<QListView>(f, "ListProyectos")).isEmpty());
    QDir::setCurrent(antes);
}

}  // namespace
}  // namespace tarvel::prueba
