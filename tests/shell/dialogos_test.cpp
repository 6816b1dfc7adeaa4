/*
 * Tests the program's dialog layer: FiltroQt's filter conversion, RutaNativaEscrita's reading of
 * drive-letter paths through a MapaUnidades, the non-blocking question preguntarSinEsperar, and
 * the file dialogs reached through DialogosActuales(). Each dialog test first calls
 * InstalarDialogos(nullptr). Fixture tests also install a map provider that reads the fixture's
 * mapa_ each time it is called. A blocking dialog call runs its own event loop, so each test
 * queues a zero-delay single-shot timer before the call, and that timer types into the open dialog
 * or reads it. A repeating timer closes whatever is still modal, so an answer that goes wrong ends
 * as a cancel and the call returns. The language tests switch Idioma, reload translations with
 * VestirAplicacion, and read the dialog's labels while it is open.
 */
#include "shell/dialogos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/traduccion.h"
#include "shell/vestuario.h"

namespace tarvel {
namespace {

// Each case pairs a filter in the program's pipe form with the Qt text expected. A bare
// description gets its patterns appended in brackets, with semicolons turned to spaces, and pairs
// are joined by ";;". For example, "Audio|*.wav;*.mp3" becomes "Audio (*.wav *.mp3)". Empty input
// must give empty output.
TEST(FiltroQt, WritesTheProgramsFiltersTheWayQtReadsThem) {
    const struct {
        const char* programa;
        const char* qt;
    } casos[] = {
        {"Proyectos (*.vip)|*.vip", "Proyectos (*.vip)"},
        {"Archivos_Borrados (*.log)|*.log", "Archivos_Borrados (*.log)"},
        {"Audio|*.wav;*.mp3", "Audio (*.wav *.mp3)"},
        {"Proyectos (*.vip)|*.vip|Todos|*.*", "Proyectos (*.vip);;Todos (*.*)"},
        // A description whose brackets do not name its patterns gets them appended.
        {"Audio (sin comprimir)|*.wav", "Audio (sin comprimir) (*.wav)"},
        {"", ""},
    };
    for (const auto& c : casos) {
        // Streaming c.programa names the failing case in the gtest message.
        EXPECT_EQ(FiltroQt(QString::fromUtf8(c.programa)).toStdString(), c.qt) << c.programa;
    }
}

// Only D is assigned, so an unmapped letter, the drive-relative form, an escape by "..", an
// absolute native path and a bare name must all give no value. Accepted input may use either
// slash, either letter case, surrounding spaces and quotes, or a bare "D:".
TEST(RutaNativaEscrita, TakesADriveLetterPathThroughTheMap) {
    MapaUnidades mapa;
    mapa.asignar('D', "/srv/archivo");
    const struct {
        const char* escrita;
        const char* nativa;  // nullptr: not taken as a drive path
    } casos[] = {
        {"D:\\Sesiones\\Balada.vip", "/srv/archivo/Sesiones/Balada.vip"},
        {"d:/Sesiones/Balada.vip", "/srv/archivo/Sesiones/Balada.vip"},
        {"  \"D:\\Sesiones\"  ", "/srv/archivo/Sesiones"},
        {"D:", "/srv/archivo"},
        {"E:\\Sesiones\\Balada.vip", nullptr},  // not mapped
        {"D:Sesiones", nullptr},                // relative to the drive's own folder
        {"D:\\..\\etc", nullptr},               // climbs out of the drive
        {"/srv/archivo/Balada.vip", nullptr},
        {"Balada.vip", nullptr},
    };
    for (const auto& c : casos) {
        const auto r = RutaNativaEscrita(mapa, QString::fromUtf8(c.escrita));
        if (c.nativa) {
            // ASSERT ends the test before the next line dereferences an empty optional.
            ASSERT_TRUE(r.has_value()) << c.escrita;
            EXPECT_EQ(r->toStdString(), c.nativa) << c.escrita;
        } else {
            EXPECT_FALSE(r.has_value()) << c.escrita;
        }
    }
}

// A question that does not wait: the call is over while the box is up, and the answer comes
// once, whatever ends the box, a "no" when it goes without one.
TEST(PreguntaSinEsperar, TheAnswerComesOnceAfterTheCallAndABoxGoneUnansweredSaysNo) {
    InstalarDialogos(nullptr);
    using Responder = std::function<void(QMessageBox&, std::unique_ptr<QWidget>&)>;
    // Each case gives one way to end the box and the answer expected. The responder takes the
    // parent by reference so that the last case can destroy it while the box is still open.
    const struct {
        const char* caso;
        Responder responder;
        bool si;
    } casos[] = {
        {"s\u00ed", [](QMessageBox& c, auto&) { c.button(QMessageBox::Yes)->click(); }, true},
        {"no", [](QMessageBox& c, auto&) { c.button(QMessageBox::No)->click(); }, false},
        {"escape", [](QMessageBox& c, auto&) { QTest::keyClick(&c, Qt::Key_Escape); }, false},
        {"cerrada", [](QMessageBox& c, auto&) { c.close(); }, false},
        {"padre cerrado", [](QMessageBox&, auto& padre) { padre.reset(); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh, shown parent for each case, so destroying it in one case leaves the next case
        // untouched.
        auto padre = std::make_unique<QWidget>();
        padre->show();
        std::vector<bool> respuestas;
        DialogosActuales().preguntarSinEsperar(padre.get(), QStringLiteral("Borrar"),
                                               QStringLiteral("\u00bfContinuar?"),
                                               [&](bool si) { respuestas.push_back(si); });
        // The callback only records answers, so an empty vector here proves the call returned
        // before any answer came.
        EXPECT_TRUE(respuestas.empty());
        // The box may come up only after the call returns, so the test spins the event loop until
        // some modal widget is active, and fails if none ever appears.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        // The box must block the whole application, and No must be its default button.
        EXPECT_EQ(caja->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(caja->defaultButton(), caja->button(QMessageBox::No));

        c.responder(*caja, padre);
        // The short wait lets queued clicks and closes run. Deferred deletes are then flushed so
        // that a box deleted later is gone before the checks. The parent is reset in every case;
        // for the case that already reset it, this does nothing.
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        padre.reset();

        // Exactly one entry: an answer given twice, or never, fails here, and so does a box left
        // modal.
        EXPECT_EQ(respuestas, std::vector<bool>{c.si});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The program's own file dialogs, answered by typing into their name box as a user would.
class DialogosQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(d_.path()).mkpath(QStringLiteral("Sesiones")));
        QFile f(d_.filePath(QStringLiteral("Sesiones/Balada.vip")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        InstalarDialogos(nullptr);
        // The provider captures this and returns a copy of mapa_ when called, so the D assignment
        // below and any assignment made inside a test are seen by the next dialog.
        InstalarMapaDialogos([this] { return mapa_; });
        mapa_.asignar('D', d_.path().toStdString());
        // Each tick closes the active modal widget, and the timer stops itself once no modal
        // widget is left.
        QObject::connect(&cierre_, &QTimer::timeout, [this] {
            if (QWidget* abierta = QApplication::activeModalWidget()) {
                abierta->close();
            } else {
                cierre_.stop();
            }
        });
    }

    // Types `texto` into the dialog that `pregunta` opens, presses its accept button, and
    // gives back the dialog's answer.
    QString Responder(const QString& texto, const std::function<QString()>& pregunta) {
        // The typing is queued before pregunta runs, because pregunta blocks in the dialog's loop
        // and only the queued timer can act on the dialog.
        Escribir(texto);
        const QString respuesta = pregunta();
        // Stopped here so that a leftover tick cannot close a dialog opened later.
        cierre_.stop();
        return respuesta;
    }
    void Escribir(const QString& texto) {
        // The zero-delay shot runs on the first pass of the dialog's loop. If no file dialog is
        // modal by then, it returns without typing and without starting cierre_.
        QTimer::singleShot(0, [this, texto] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            barra_.clear();
            // The sidebar's entries are recorded by URL file name before accepting, so that tests
            // can check which drives the dialog offered.
            for (const QUrl& url : dialogo->sidebarUrls()) barra_ << url.fileName();
            dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(texto);
            // Whatever stays open (the dialog gone into a folder, its "not found" notice) is
            // closed, which answers the question with a cancel.
            cierre_.start(50);
            static_cast<QDialog*>(dialogo)->accept();
        });
    }
    // Clears the provider so that nothing later reads the mapa_ of a fixture already destroyed.
    void TearDown() override {
        cierre_.stop();
        InstalarMapaDialogos(nullptr);
    }

    QTemporaryDir d_;
    MapaUnidades mapa_;
    QStringList barra_;
    QTimer cierre_;
};

TEST_F(DialogosQtTest, ADriveLetterPathTypedInIsTheFileItNames) {
    // Canonical paths are compared because the temporary folder's path may pass through symbolic
    // links.
    const QString balada = QDir(d_.path()).canonicalPath() + QStringLiteral("/Sesiones/Balada.vip");
    const QString abierto = Responder(QStringLiteral("D:\\Sesiones\\Balada.vip"), [] {
        return DialogosActuales().abrirArchivo(nullptr, QStringLiteral("Abrir"),
                                               QStringLiteral("Proyectos (*.vip)|*.vip"));
    });
    EXPECT_EQ(QFileInfo(abierto).canonicalFilePath(), balada);
    EXPECT_TRUE(barra_.contains(QStringLiteral("D:"))) << barra_.join(' ').toStdString();

    const QString carpeta = Responder(QStringLiteral("D:\\Sesiones"), [] {
        return DialogosActuales().elegirCarpeta(nullptr, QStringLiteral("Carpeta"));
    });
    EXPECT_EQ(QFileInfo(carpeta).canonicalFilePath(), QFileInfo(balada).path());

    const QString guardado = Responder(QStringLiteral("D:\\Sesiones\\perdidos.txt"), [] {
        return DialogosActuales().guardarArchivo(nullptr, QStringLiteral("Guardar"),
                                                 QStringLiteral("Texto (*.txt)|*.txt"));
    });
    // absoluteFilePath is used because the file to save does not exist, and canonicalFilePath
    // gives an empty string for a missing file.
    EXPECT_EQ(QFileInfo(guardado).absoluteFilePath(),
              QFileInfo(balada).path() + QStringLiteral("/perdidos.txt"));
}

// E is unmapped at first, so the typed E path is not found, cierre_ cancels the dialog and the
// answer is empty. After the mid-test assignment, the next open both resolves the path and lists
// "E:" in the sidebar, because the provider reads mapa_ at every call.
TEST_F(DialogosQtTest, ADriveMappedWhileTheProgramRunsIsKnownAtTheNextOpen) {
    QTemporaryDir otra;
    QDir(otra.path()).mkpath(QStringLiteral("Copias"));
    const auto elegir = [] {
        return DialogosActuales().elegirCarpeta(nullptr, QStringLiteral("Carpeta"));
    };
    EXPECT_TRUE(Responder(QStringLiteral("E:\\Copias"), elegir).isEmpty());
    EXPECT_FALSE(barra_.contains(QStringLiteral("E:")));

    mapa_.asignar('E', otra.path().toStdString());
    const QString carpeta = Responder(QStringLiteral("E:\\Copias"), elegir);
    EXPECT_EQ(QFileInfo(carpeta).canonicalFilePath(),
              QDir(otra.path()).canonicalPath() + QStringLiteral("/Copias"));
    EXPECT_TRUE(barra_.contains(QStringLiteral("E:")));
}

// The open dialog on a project folder, in the program's look, read while it is open as a user
// reads it.
TEST_F(DialogosQtTest, TheOpenDialogNamesProjectsShowsWholeHeadersAndTakesATypedDrivePath) {
    // Dresses the application only if no style sheet is set yet.
    if (qApp->styleSheet().isEmpty()) VestirAplicacion(*qApp);
    {
        QFile toma(d_.filePath(QStringLiteral("Sesiones/Toma 1.wav")));
        ASSERT_TRUE(toma.open(QIODevice::WriteOnly));
        toma.write(QByteArray(346, '\0'));
    }
    const QString sesiones = QDir(d_.path()).canonicalPath() + QStringLiteral("/Sesiones");
    QString tipo;
    QStringList cortadas;
    bool abrirConRuta = false;
    // abrirSinRuta starts true, so the check below fails if the lambda returns before reaching
    // that step.
    bool abrirSinRuta = true;
    // Runs inside the dialog's loop. An ASSERT failing here ends only the lambda, leaving the
    // initial values for the checks after the call.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* modelo = dialogo->findChild<QFileSystemModel*>();
        auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(modelo && vista);
        dialogo->setViewMode(QFileDialog::Detail);
        const QString balada = sesiones + QStringLiteral("/Balada.vip");
        // The folder is read on a thread of its own: wait for both files and their types (the
        // checks below say what was missing when they never came).
        (void)QTest::qWaitFor(
            [&] {
                const QModelIndex i = modelo->index(balada);
                tipo = i.isValid() ? modelo->type(i) : QString();
                // Two rows means Balada.vip and "Toma 1.wav" are both listed, and the project's
                // type text has been filled in.
                return modelo->rowCount(modelo->index(sesiones)) == 2 &&
                       tipo == QStringLiteral("Proyecto Samplitude/Sequoia");
            },
            5000);
        QTest::qWait(100);  // the columns take their widths at the next layout
        QHeaderView* cabecera = vista->header();
        const QAbstractItemView& lineas = *vista;
        for (int c = 0; c < cabecera->count(); ++c) {
            if (cabecera->isSectionHidden(c)) continue;
            // A visible column counts as cut when it is narrower than its header's size hint.
            // Columns other than 0 also count as cut when narrower than their widest cell's hint.
            // For example, a section 60 wide with a header hint of 70 records "Name (60 < 70)".
            const int necesario =
                std::max(cabecera->sectionSizeHint(c), c == 0 ? 0 : lineas.sizeHintForColumn(c));
            if (cabecera->sectionSize(c) < necesario) {
                cortadas << QStringLiteral("%1 (%2 < %3)")
                                .arg(modelo->headerData(c, Qt::Horizontal).toString())
                                .arg(cabecera->sectionSize(c))
                                .arg(necesario);
            }
        }
        auto* nombre = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QPushButton* abrir =
            dialogo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        QTest::keyClicks(nombre, QStringLiteral("D:\\Sesiones\\Balada.vip"));
        QTest::qWait(50);
        // The Open button must be enabled for a drive path to a project that exists, and disabled
        // for a path to a missing file. reject() then ends abrirArchivo.
        abrirConRuta = abrir->isEnabled();
        nombre->clear();
        QTest::keyClicks(nombre, QStringLiteral("D:\\Sesiones\\Otra.vip"));
        QTest::qWait(50);
        abrirSinRuta = abrir->isEnabled();
        dialogo->reject();
    });
    DialogosActuales().abrirArchivo(nullptr, QStringLiteral("Abrir"),
                                    QStringLiteral("Proyectos y tomas|*.vip;*.wav"), sesiones);
    EXPECT_EQ(tipo.toStdString(), "Proyecto Samplitude/Sequoia");
    EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(abrirConRuta) << "\"Abrir\" greyed for a drive path to a project that is there";
    EXPECT_FALSE(abrirSinRuta) << "\"Abrir\" enabled for a drive path to nothing";
}

// The dialogs speak the program's language: the words the program gives them and Qt's own (the
// details list's headers, the tool buttons), which the program's dressing loads.
class DialogosEnSuIdioma : public DialogosQtTest {
protected:
    // Removes the translators and goes back to kEspanol before the base TearDown, so later tests
    // start in Spanish.
    void TearDown() override {
        QuitarTraduccionesQt();
        ElegirIdioma(Idioma::kEspanol);
        DialogosQtTest::TearDown();
    }
    static void QuitarTraduccionesQt() {
        // Every translator parented to qApp is removed and deleted, so the next language's load
        // does not stack on the previous one.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// For each language, the test clears the translators, chooses the language and dresses the
// application. It then reads the five dialog labels, column 1's header, the back button's tooltip
// and the .vip file's type, and finally reads the button texts of a question box.
TEST_F(DialogosEnSuIdioma, TheProgramsWordsAndQtsOwnFollowTheLanguage) {
    const QString sesiones = QDir(d_.path()).canonicalPath() + QStringLiteral("/Sesiones");
    using Vistos = std::map<QString, QString>;
    const struct {
        Idioma idioma;
        Vistos dialogo;
        QStringList siNo;
    } casos[] = {
        {Idioma::kEspanol,
         {{"LookIn", "Buscar en:"},
          {"FileName", "Nombre:"},
          {"FileType", "Tipo:"},
          {"Accept", "Abrir"},
          {"Reject", "Cancelar"},
          {"Size", "Tama\u00f1o"},
          {"Back", "Atr\u00e1s"},
          {"vip", "Proyecto Samplitude/Sequoia"}},
         {"No", "S\u00ed"}},
        {Idioma::kIngles,
         {{"LookIn", "Look in:"},
          {"FileName", "File name:"},
          {"FileType", "Files of type:"},
          {"Accept", "Open"},
          {"Reject", "Cancel"},
          {"Size", "Size"},
          {"Back", "Back"},
          {"vip", "Samplitude/Sequoia project"}},
         {"No", "Yes"}},
        {Idioma::kAleman,
         {{"LookIn", "Suchen in:"},
          {"FileName", "Dateiname:"},
          {"FileType", "Dateityp:"},
          {"Accept", "\u00d6ffnen"},
          {"Reject", "Abbrechen"},
          {"Size", "Gr\u00f6\u00dfe"},
          {"Back", "Zur\u00fcck"},
          {"vip", "Samplitude/Sequoia-Projekt"}},
         {"Ja", "Nein"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(CodigoDe(c.idioma)));
        QuitarTraduccionesQt();
        ElegirIdioma(c.idioma);
        VestirAplicacion(*qApp);

        Vistos vistos;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            const std::pair<const char*, QFileDialog::DialogLabel> etiquetas[] = {
                {"LookIn", QFileDialog::LookIn},
                {"FileName", QFileDialog::FileName},
                {"FileType", QFileDialog::FileType},
                {"Accept", QFileDialog::Accept},
                {"Reject", QFileDialog::Reject}};
            for (const auto& [nombre, etiqueta] : etiquetas) {
                vistos[QLatin1String(nombre)] = dialogo->labelText(etiqueta);
            }
            auto* modelo = dialogo->findChild<QFileSystemModel*>();
            ASSERT_NE(modelo, nullptr);
            // Column 1 of the file system model is the size column.
            vistos[QStringLiteral("Size")] = modelo->headerData(1, Qt::Horizontal).toString();
            auto* atras = dialogo->findChild<QToolButton*>(QStringLiteral("backButton"));
            ASSERT_NE(atras, nullptr);
            vistos[QStringLiteral("Back")] = atras->toolTip();
            const QModelIndex balada = modelo->index(sesiones + QStringLiteral("/Balada.vip"));
            (void)QTest::qWaitFor([&] { return !modelo->type(balada).isEmpty(); }, 5000);
            vistos[QStringLiteral("vip")] = modelo->type(balada);
            dialogo->reject();
        });
        DialogosActuales().abrirArchivo(nullptr, QStringLiteral("?"), QStringLiteral("*.vip|*.vip"),
                                        sesiones);
        EXPECT_EQ(vistos, c.dialogo);

        QStringList botones;
        std::vector<bool> respuestas;
        DialogosActuales().preguntarSinEsperar(nullptr, QStringLiteral("?"), QStringLiteral("?"),
                                               [&](bool si) { respuestas.push_back(si); });
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        for (QAbstractButton* b : caja->buttons()) botones << b->text();
        caja->button(QMessageBox::No)->click();
        QTest::qWait(20);
        // Sorted so that the check does not depend on the box's button order. The expected lists
        // are written sorted too, e.g. "Ja" before "Nein".
        botones.sort();
        EXPECT_EQ(botones, c.siNo);
        EXPECT_EQ(respuestas, std::vector<bool>{false});
    }
}

}  // namespace
}  // namespace tarvel
