// The cleanup windows in English and German: their texts are taken when each window is made,
// in the language chosen by then, with the values in place and nothing cut; the deletion log
// stays as the program wrote it, so a log written in one language is read whole in another.
// Every test chooses its language before any window exists, and Spanish is chosen again once
// no thread reads texts.

#include <QRegularExpression>
#include <QSet>

#include "engine/flujos.h"
#include "engine/traduccion.h"
#include "tests/cleanup/limpieza_prueba.h"
#include "tests/support/sin_recortes.h"

namespace tarvel::prueba {
namespace {

class Idiomas : public LimpiezaPrueba {
protected:
    void TearDown() override {
        EXPECT_TRUE(EsperarTrabajos());
        ElegirIdioma(Idioma::kEspanol);
    }
    // The analysis a deletion or a restore repeats runs from the event loop.
    void esperarAnalisis() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form().Ocupado(); }, 10000));
    }
    // Opens the recovery window, chooses `log` in its dialog and waits for the reading.
    Recuperar& leerLog(const QString& log) {
        clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
        Recuperar& rec = registro.Ventana<Recuperar>();
        dialogos->respuestas.push_back(log);
        clic(Control<Button>(rec, "cmdOpen"));
        EXPECT_TRUE(EsperarTrabajos());
        return rec;
    }
    static void mostrarNota(QWidget& ventana, const char* imagen, const char* nota) {
        if (!Control<CajaTexto>(ventana, nota)->isVisible()) {
            clic(Control<EtiquetaClic>(ventana, imagen));
        }
        EXPECT_TRUE(Control<CajaTexto>(ventana, nota)->isVisible()) << nota;
    }
};

// A backup run made while German is chosen; its log is then opened in Spanish and in English:
// every file is listed in each, under the log's own header, and restored from the English one.
TEST_F(Idiomas, ALogWrittenInGermanIsListedWholeInSpanishAndEnglishAndRestores) {
    ElegirIdioma(Idioma::kAleman);
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    for (const char* casilla : {"CheckBorrar", "CheckBackup", "CheckRuta"}) {
        marcar(Control<QCheckBox>(opciones(), casilla));
    }
    // Every line of the review is marked: each goes, and the log names it.
    const QStringList idos = lineas(Control<QListView>(abrirRevisionDesdeOpciones(), "ListBorrar"));
    ASSERT_EQ(idos.size(), 4);
    correr([&](Carpeta& c) {
        QTest::keyClicks(Control<QLineEdit>(c, "TextCarpeta"), QStringLiteral("Copia1"));
        clicUnidad(c, "E:\\");
    });
    esperarAnalisis();
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelCopia")->text(),
              QStringLiteral("Sicherung in E:\\Copia1"));
    for (const QString& ido : idos) {
        EXPECT_FALSE(d.existe(ido.mid(3).toStdString())) << ido.toStdString();
    }
    // The log's first line is the program's, whatever the language.
    const std::string log = e.contenido("Copia1\\Archivos_Borrados.log");
    const QString cabecera = QString::fromStdString(log.substr(0, log.find("\r\n")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Archivos borrados  \\d\\d/\\d\\d/\\d{4} a las "
                                                  "\\d\\d:\\d\\d:\\d\\d$"))
                    .match(cabecera)
                    .hasMatch())
        << cabecera.toStdString();
    const QString ruta = nativo(e, "Copia1\\Archivos_Borrados.log");

    ElegirIdioma(Idioma::kEspanol);
    {
        Recuperar& rec = leerLog(ruta);
        EXPECT_EQ(dialogos->filtros.back(), QStringLiteral("Archivos_Borrados (*.log)|*.log"));
        EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")), idos);
        EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(), QStringLiteral("Hay: 4 ") + cabecera);
        EXPECT_TRUE(Control<Button>(rec, "Command1")->isVisible());
        clic(Control<Button>(rec, "Salir"));
    }

    ElegirIdioma(Idioma::kIngles);
    Recuperar& rec = leerLog(ruta);
    EXPECT_EQ(Control<Button>(rec, "cmdOpen")->toolTip(), QStringLiteral("Open a deletion log"));
    EXPECT_EQ(dialogos->filtros.back(),
              QStringLiteral("Archivos_Borrados deletion log (*.log)|*.log"));
    EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")), idos);
    const QString rotulo = Control<QLabel>(rec, "Label1")->text();
    EXPECT_TRUE(rotulo.endsWith(cabecera) && rotulo.contains(QLatin1Char('4')))
        << rotulo.toStdString();
    ASSERT_TRUE(Control<Button>(rec, "Command1")->isVisible());
    clic(Control<Button>(rec, "Command1"));
    esperarAnalisis();
    for (const char* vuelto : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_EQ(d.contenido(std::string("Sesiones\\Audio\\") + vuelto), bytes(vuelto)) << vuelto;
    }
    EXPECT_FALSE(Control<Button>(rec, "Command1")->isVisible());
    EXPECT_TRUE(dialogos->errores.isEmpty()) << dialogos->errores.join('\n').toStdString();
}

// Each window in English and in German: texts made with the window (the notes too), texts
// made later with a value in them, and every shown text whole; then Spanish once more.
TEST_F(Idiomas, TheWindowsSpeakTheChosenLanguageWithTheirValuesInPlaceAndNothingCut) {
    const struct {
        Idioma idioma;
        const char* revision;      // the review's title
        const char* quedan;        // its count after a line is removed
        const char* simular;       // its dry-run note, first words
        const char* asociados;     // the options' side-file check box
        const char* notaOpciones;  // the options' note, first words
        const char* existe;        // the folder window, for E:\Existente
        const char* pasos;         // its note, first words
    } casos[] = {
        {Idioma::kIngles, "Files to be deleted", "Files to delete: 3",
         "When checked, deleting the unused files", "Delete all side files      ------>",
         "With this option on,", "The folder E:\\Existente already exists", "What to do\n"},
        {Idioma::kAleman, "Zu löschende Dateien", "Zu löschende Dateien: 3",
         "Wenn markiert, wird das Löschen", "Alle Begleitdateien löschen   ------>",
         "Mit dieser Option", "Der Ordner E:\\Existente existiert bereits", "So gehen Sie vor\n"},
    };
    e.crearCarpeta("Existente");
    for (const auto& c : casos) {
        SCOPED_TRACE(CodigoDe(c.idioma));
        ElegirIdioma(c.idioma);
        analizar();
        esperarAnalisis();

        clic(Control<Button>(form(), "CommandBorrado"));
        BacUp& op = opciones();
        EXPECT_EQ(Control<QCheckBox>(op, "CheckBorraAsociados")->text(),
                  QString::fromUtf8(c.asociados));
        mostrarNota(op, "ImageInfoVip", "AvisoAsociados");
        EXPECT_TRUE(Control<CajaTexto>(op, "AvisoAsociados")
                        ->toPlainText()
                        .startsWith(QString::fromUtf8(c.notaOpciones)));
        SinRecortes(op);

        // Only the side files to go (the window remembers the last language's choice): the
        // review says the list stays, and counts them.
        if (!Control<QCheckBox>(op, "CheckBorraAsociados")->isChecked()) {
            marcar(Control<QCheckBox>(op, "CheckBorraAsociados"));
        }
        ParaBorrar& r = abrirRevisionDesdeOpciones();
        EXPECT_EQ(r.windowTitle(), QString::fromUtf8(c.revision));
        EXPECT_TRUE(Control<CajaTexto>(r, "TextAviso")->isVisible());
        EXPECT_TRUE(Control<QLabel>(r, "LabelAsociados")->text().contains(QStringLiteral("3 (")));
        SinRecortes(r);
        clicFila(Control<QListView>(r, "ListBorrar"), 0);
        QTest::keyClick(Control<QListView>(r, "ListBorrar"), Qt::Key_Delete);
        EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(), QString::fromUtf8(c.quedan));
        SinRecortes(r);
        mostrarNota(r, "ImageInfoVip", "AvisoBorrado");
        EXPECT_TRUE(Control<CajaTexto>(r, "AvisoBorrado")
                        ->toPlainText()
                        .startsWith(QString::fromUtf8(c.simular)));
        SinRecortes(r);
        clic(Control<CajaTexto>(r, "AvisoBorrado")->viewport());
        mostrarNota(r, "ImageInfoSound", "AvisoSound");
        SinRecortes(r);

        Carpeta& carpeta = registro.Ventana<Carpeta>();
        EXPECT_TRUE(Control<CajaTexto>(carpeta, "AvisoBack")
                        ->toPlainText()
                        .startsWith(QString::fromUtf8(c.pasos)));
        SinRecortes(carpeta);
        // Each of its messages as the person meets them: no drive, no name, a name the
        // program cannot store, a folder that is there already.
        QLineEdit* nombre = Control<QLineEdit>(carpeta, "TextCarpeta");
        const std::function<void()> pasos[] = {
            [&] { clic(Control<Button>(carpeta, "cmdCarpeta")); },
            [&] { clicUnidad(carpeta, "E:\\"); },
            [&] {
                nombre->setText(QStringLiteral(u"Copia\u2192"));
                clic(Control<Button>(carpeta, "cmdCarpeta"));
            },
            [&] {
                nombre->clear();
                QTest::keyClicks(nombre, QStringLiteral("Existente"));
                clic(Control<Button>(carpeta, "cmdCarpeta"));
            },
        };
        QStringList avisos;
        for (const auto& paso : pasos) {
            paso();
            avisos << Control<QLabel>(carpeta, "Aviso")->text();
            SinRecortes(carpeta);
        }
        EXPECT_EQ(QSet<QString>(avisos.begin(), avisos.end()).size(), avisos.size())
            << avisos.join('\n').toStdString();
        EXPECT_EQ(avisos.back(), QString::fromUtf8(c.existe));

        clic(Control<Button>(form(), "cmdPerdidos"));
        SinRecortes(registro.Ventana<Perdidos>());
        clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
        SinRecortes(registro.Ventana<Recuperar>());

        registro.DescargarTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ElegirIdioma(Idioma::kEspanol);
    analizar();
    esperarAnalisis();
    clic(Control<Button>(form(), "CommandBorrado"));
    EXPECT_EQ(Control<QCheckBox>(opciones(), "CheckBorraAsociados")->text(),
              QStringLiteral("Borrar todos los asociados      ------>"));
    EXPECT_EQ(abrirRevisionDesdeOpciones().windowTitle(),
              QStringLiteral("Archivos que se borraran"));
}

}  // namespace
}  // namespace tarvel::prueba
