// Whole stories of a person cleaning up an archive through the windows: analyse it, review the
// unused files, back them up and delete them, restore them from the log, save the lost files;
// the dry run, the side files alone, a default backup folder that exists, and windows closed
// while the run waits for a folder. Every file is checked on the disk.

#include <QRegularExpression>
#include <filesystem>
#include <map>

#include "shell/acoples.h"
#include "tests/cleanup/limpieza_prueba.h"
#include "tests/support/sin_recortes.h"

namespace tarvel::prueba {
namespace {

const QRegularExpression kCabecera(
    QStringLiteral("^Archivos borrados  \\d\\d/\\d\\d/\\d{4} a las \\d\\d:\\d\\d:\\d\\d$"));

class Historias : public LimpiezaPrueba {
protected:
    // The row of the review list that names `nombre` (a file of D:\Sesiones\Audio).
    int fila(std::string_view nombre) {
        const Lista& l = analisis().revision.lineas;
        const std::string ruta = "D:\\Sesiones\\Audio\\" + std::string(nombre);
        const auto it = std::find(l.begin(), l.end(), ruta);
        EXPECT_NE(it, l.end()) << ruta;
        return int(it - l.begin());
    }

    // The names in a folder of a drive, sorted.
    static std::vector<std::string> contenido(const CarpetaTemporal& unidad, std::string_view rel) {
        std::vector<std::string> nombres;
        for (const auto& e : std::filesystem::directory_iterator(unidad.nativo(rel))) {
            nombres.push_back(e.path().filename().string());
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    // A log's header line (its date and time are the run's), and everything after it.
    static std::pair<QString, std::string> partirLog(const std::string& log) {
        const auto fin = log.find("\r\n");
        if (fin == std::string::npos) return {QString::fromStdString(log), {}};
        return {QString::fromStdString(log.substr(0, fin)), log.substr(fin + 2)};
    }
    static std::string separadorY(const std::vector<std::string>& rutas) {
        std::string s = std::string(61, '-') + "\r\n";
        for (const auto& r : rutas) s += r + "\r\n";
        return s;
    }

    // The review's lines (file names of D:\Sesiones\Audio) and their marks.
    std::map<QString, bool> eleccion(ParaBorrar& r) {
        const QStringList l = lineas(Control<QListView>(r, "ListBorrar"));
        const std::vector<bool> m = marcas(Control<QListView>(r, "ListStatus"));
        std::map<QString, bool> e;
        for (qsizetype i = 0; i < l.size() && std::size_t(i) < m.size(); ++i) {
            e[l[i].section(QLatin1Char('\\'), -1)] = m[std::size_t(i)];
        }
        return e;
    }

    bool existe(std::string_view nombre) {
        return d.existe("Sesiones\\Audio\\" + std::string(nombre));
    }

    void opcionesRespaldo() {
        marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
        marcar(Control<QCheckBox>(opciones(), "CheckBackup"));
    }
};

TEST_F(Historias, BackUpIntoAChosenFolderRestoreFromItsLogAndSaveTheLostFiles) {
    analizar();
    Form1& f = form();
    ASSERT_TRUE(Control<Button>(f, "CommandBorrado")->isVisible());

    // The delete button shows the options; the options' button shows the review.
    clic(Control<Button>(f, "CommandBorrado"));
    BacUp& op = opciones();
    EXPECT_TRUE(op.isVisible());
    ASSERT_TRUE(registro.Cargada<ParaBorrar>());
    EXPECT_FALSE(registro.Ventana<ParaBorrar>().isVisible());
    clic(Control<Button>(op, "cmdBorrar"));
    ParaBorrar& r = registro.Ventana<ParaBorrar>();
    ASSERT_TRUE(r.isVisible());
    EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")),
              lineas(Control<QListView>(f, "ListBorrar")));
    EXPECT_EQ(lineas(Control<QListView>(r, "ListStatus")),
              lineas(Control<QListView>(r, "ListBorrar")));
    EXPECT_EQ(marcas(Control<QListView>(r, "ListStatus")), std::vector<bool>(4, true));
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Archivos no utilizados: 4"));
    // Beside the count, what the marked files take: 24 + 24 + 24 + 22 bytes.
    EXPECT_EQ(Control<QLabel>(r, "LabelTamano")->text(),
              QStringLiteral("Tamaño a borrar: 94 bytes"));

    // Keep viejo2.wav: its mark cleared in the check column. Drop viejo3.mp3 from the list.
    clicFila(Control<QListView>(r, "ListStatus"), fila("viejo2.wav"));
    EXPECT_FALSE(marcas(Control<QListView>(r, "ListStatus"))[std::size_t(fila("viejo2.wav"))]);
    EXPECT_EQ(Control<QLabel>(r, "LabelTamano")->text(),
              QStringLiteral("Tamaño a borrar: 70 bytes"));
    clicFila(Control<QListView>(r, "ListBorrar"), fila("viejo3.mp3"));
    QTest::keyClick(Control<QListView>(r, "ListBorrar"), Qt::Key_Delete);
    const QStringList quedan = lineas(Control<QListView>(r, "ListBorrar"));
    EXPECT_FALSE(quedan.contains(QStringLiteral("D:\\Sesiones\\Audio\\viejo3.mp3")));
    EXPECT_EQ(quedan.size(), 3);
    EXPECT_EQ(lineas(Control<QListView>(r, "ListStatus")), quedan);
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Archivos a borrar: 3"));
    EXPECT_FALSE(marcas(Control<QListView>(r, "ListStatus"))[std::size_t(fila("viejo2.wav"))]);
    EXPECT_EQ(Control<QLabel>(r, "LabelTamano")->text(),
              QStringLiteral("Tamaño a borrar: 46 bytes"));
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelErase(1)")->text(),
              QStringLiteral("Archivos no utilizados: 4     Duplicados: 0    Total: 4"));

    opcionesRespaldo();
    marcar(Control<QCheckBox>(op, "CheckRuta"));
    e.crearCarpeta("Existente");
    correr([&](Carpeta& c) {
        EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
                  QStringLiteral("Escribir nombre de la carpeta de seguridad"));
        EXPECT_EQ(lineas(Control<QListWidget>(c, "ListDrive")), (QStringList{"D:\\", "E:\\"}));
        clicUnidad(c, "D:\\");
        EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
                  QStringLiteral("Hay que escribir un nombre de carpeta"));
        clicUnidad(c, "E:\\");
        EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
                  QStringLiteral("Solo se puede seleccionar una Unidad"));
        EXPECT_TRUE(marcadas(c).isEmpty());
        clicUnidad(c, "E:\\");
        QTest::keyClicks(Control<QLineEdit>(c, "TextCarpeta"), QStringLiteral("Existente"));
        clic(Control<Button>(c, "cmdCarpeta"));
        EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
                  QStringLiteral("La carpeta: E:\\Existente ya existe"));
        EXPECT_TRUE(Control<QLineEdit>(c, "TextCarpeta")->text().isEmpty());
        EXPECT_TRUE(marcadas(c).isEmpty());
        EXPECT_FALSE(c.back);
        // The name first, then the drive: that finishes the choice.
        QTest::keyClicks(Control<QLineEdit>(c, "TextCarpeta"), QStringLiteral("Copia1"));
        clicUnidad(c, "E:\\");
        EXPECT_TRUE(c.back);
    });
    EXPECT_EQ(vecesCarpeta, 1);
    EXPECT_FALSE(registro.Cargada<Carpeta>());

    // The disk: the marked files went, the .wma as well; the kept one and the removed line stay.
    EXPECT_FALSE(existe("viejo1.wav"));
    EXPECT_FALSE(existe("toma.wma"));
    for (const char* sigue : {"viejo2.wav", "viejo3.mp3", "voz.wav", "bajo.wav", "voz.H2",
                              "viejo1.HDP", "Mezcla\\bajo.CUE"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }
    // The backup: every line of the review, marked or not, and the log naming what went.
    EXPECT_EQ(contenido(e, "Copia1"), (std::vector<std::string>{"Archivos_Borrados.log", "toma.wma",
                                                                "viejo1.wav", "viejo2.wav"}));
    for (const char* copia : {"toma.wma", "viejo1.wav", "viejo2.wav"}) {
        EXPECT_EQ(e.contenido(std::string("Copia1\\") + copia), bytes(copia)) << copia;
    }
    const auto [cabecera, resto] = partirLog(e.contenido("Copia1\\Archivos_Borrados.log"));
    EXPECT_TRUE(kCabecera.match(cabecera).hasMatch()) << cabecera.toStdString();
    const std::vector<std::string> idas = {"D:\\Sesiones\\Audio\\viejo1.wav",
                                           "D:\\Sesiones\\Audio\\toma.wma"};
    EXPECT_EQ(resto, separadorY(idas));

    // The windows after the run: under the result, the backup folder; the deleted files have
    // left list 4, the inventory and the review, and the captions count what is left.
    EXPECT_EQ(Control<QLabel>(op, "LabelInfo")->text(),
              QStringLiteral(" >> Se han efectuado todas las operaciones << "));
    EXPECT_TRUE(Control<QLabel>(op, "LabelCopia")->isVisible());
    EXPECT_EQ(Control<QLabel>(op, "LabelCopia")->text(),
              QStringLiteral("Copia de seguridad en E:\\Copia1"));
    const QString ido = QStringLiteral("D:\\Sesiones\\Audio\\viejo1.wav");
    EXPECT_FALSE(lineas(Control<QListView>(f, "ListBorrar")).contains(ido));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")).size(), 2);
    EXPECT_EQ(
        std::count(analisis().inventario.begin(), analisis().inventario.end(), ido.toStdString()),
        0);
    EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")),
              (QStringList{"D:\\Sesiones\\Audio\\viejo2.wav"}));
    EXPECT_EQ(lineas(Control<QListView>(r, "ListStatus")),
              lineas(Control<QListView>(r, "ListBorrar")));
    EXPECT_EQ(marcas(Control<QListView>(r, "ListStatus")),
              (std::vector<bool>{false}));  // marks stay with lines
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Archivos a borrar: 1"));
    EXPECT_EQ(Control<QLabel>(r, "LabelTamano")->text(),
              QStringLiteral("Tamaño a borrar: 0 bytes"));
    EXPECT_EQ(Control<EtiquetaClic>(f, "LabelErase(1)")->text(),
              QStringLiteral("Archivos no utilizados: 2     Duplicados: 0    Total: 2"));
    EXPECT_TRUE(Control<QLabel>(op, "LabelInfo")->isVisible());
    EXPECT_FALSE(Control<Button>(op, "cmdBorrar")->isVisible());
    EXPECT_FALSE(Control<QProgressBar>(op, "XP_Bar")->isVisible());
    EXPECT_FALSE(Control<Button>(r, "cmdHecho")->isVisible());
    EXPECT_TRUE(Control<Button>(r, "Salir")->isVisible());
    EXPECT_EQ(op.ruta, "E:\\Copia1");
    EXPECT_TRUE(dialogos->errores.isEmpty()) << dialogos->errores.join('\n').toStdString();

    // Restore from the log.
    dialogos->respuestas.push_back(nativo(e, "Copia1\\Archivos_Borrados.log"));
    clic(Control<EtiquetaClic>(f, "RecuperaBorrados"));
    ASSERT_TRUE(registro.Cargada<Recuperar>());
    Recuperar& rec = registro.Ventana<Recuperar>();
    EXPECT_TRUE(rec.isVisible());
    EXPECT_FALSE(Control<Button>(rec, "Command1")->isVisible());
    clic(Control<Button>(rec, "cmdOpen"));
    ASSERT_TRUE(EsperarTrabajos());
    EXPECT_EQ(dialogos->filtros.back(), QStringLiteral("Archivos_Borrados (*.log)|*.log"));
    EXPECT_EQ(dialogos->carpetas.back(), nativo(e, "Copia1"));  // where the backup went
    EXPECT_EQ(dialogos->padres.back(), &rec);
    EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")),
              (QStringList{"D:\\Sesiones\\Audio\\viejo1.wav", "D:\\Sesiones\\Audio\\toma.wma"}));
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(), QStringLiteral("Hay: 2 ") + cabecera);
    EXPECT_TRUE(Control<QLabel>(rec, "Label1")->isVisible());
    ASSERT_TRUE(Control<Button>(rec, "Command1")->isVisible());
    clic(Control<Button>(rec, "Command1"));
    QTest::qWait(20);  // the analysis a restore repeats, from the event loop
    ASSERT_TRUE(EsperarLibre(form()));
    EXPECT_EQ(d.contenido("Sesiones\\Audio\\viejo1.wav"), bytes("viejo1.wav"));
    EXPECT_EQ(d.contenido("Sesiones\\Audio\\toma.wma"), bytes("toma.wma"));
    // Back on the disk, back in list 4 and in the review, where the choices made stay.
    EXPECT_TRUE(lineas(Control<QListView>(f, "ListBorrar")).contains(ido));
    EXPECT_EQ(eleccion(r), (std::map<QString, bool>{
                               {"viejo1.wav", true}, {"viejo2.wav", false}, {"toma.wma", true}}));
    EXPECT_EQ(e.contenido("Copia1\\viejo1.wav"), bytes("viejo1.wav"));
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(), QStringLiteral("Operación terminada"));
    EXPECT_FALSE(Control<Button>(rec, "Command1")->isVisible());
    EXPECT_FALSE(Control<Button>(rec, "cmdOpen")->isVisible());
    EXPECT_TRUE(Control<Button>(rec, "Salir")->isVisible());
    EXPECT_TRUE(dialogos->errores.isEmpty()) << dialogos->errores.join('\n').toStdString();

    // The lost files, beside the main window, saved to a log of the person's choice.
    ASSERT_TRUE(Control<Button>(f, "cmdPerdidos")->isVisible());
    clic(Control<Button>(f, "cmdPerdidos"));
    Perdidos& p = registro.Ventana<Perdidos>();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.pos(), f.pos() + kPerdidosDesdeForm1);
    const QStringList perdidas = {"1 --> D:\\Sesiones\\Otro.vip", "D:\\Sesiones\\Audio\\falta.wav",
                                  QString(100, '-'), "2 --> D:\\Sesiones\\Tema.vip"};
    EXPECT_EQ(lineas(Control<QListView>(p, "ListPerdidos")), perdidas);
    EXPECT_EQ(Control<QLabel>(p, "TextEncontrados")->text(),
              QStringLiteral("Encontrados: 1 archivos perdidos o desubicados"));
    dialogos->respuestas.push_back(nativo(d, "perdidos.log"));
    clic(Control<Button>(p, "cmdLog"));
    EXPECT_EQ(dialogos->filtros.back(), QStringLiteral("Archivos log (*.log)|*.log"));
    EXPECT_EQ(d.contenido("perdidos.log"),
              "1 --> D:\\Sesiones\\Otro.vip\r\n"
              "D:\\Sesiones\\Audio\\falta.wav\r\n" +
                  std::string(100, '-') + "\r\n2 --> D:\\Sesiones\\Tema.vip\r\n");
}

TEST_F(Historias, ADryRunWritesNothingAndCountsTheSideFilesItWouldDelete) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    opcionesRespaldo();
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    ParaBorrar& r = abrirRevisionDesdeOpciones();
    marcar(Control<QCheckBox>(r, "CheckBorrado"));
    correr();

    // No folder, no log, no question.
    EXPECT_EQ(vecesCarpeta, 0);
    EXPECT_FALSE(d.existe("Back"));
    EXPECT_TRUE(dialogos->preguntas.isEmpty());
    // Nothing deleted, not even the side files.
    for (const char* sigue : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma", "voz.H2",
                              "viejo1.HDP", "Mezcla\\bajo.CUE"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }
    // What would have gone: the four marked files, toma.wma too, and the three side files.
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelInfo")->text(),
              QStringLiteral(" >> Simulación: 7 archivos se habrían borrado (167 bytes) << "));
    EXPECT_FALSE(Control<QLabel>(opciones(), "LabelCopia")->isVisible());
    EXPECT_EQ(Control<QLabel>(r, "LabelAsociados")->text(),
              QStringLiteral("Asociados a borrar: 3 archivos (73 bytes)"));
    EXPECT_EQ(lineas(Control<QListView>(form(), "ListBorrar")).size(), 4);
    EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")).size(), 4);
    // The result's words and the folder's line read whole, as does everything else of the
    // windows the run used, and of the lost-files and recovery windows.
    SinRecortes(opciones());
    SinRecortes(r);
    SinRecortes(form());
    clic(Control<Button>(form(), "cmdPerdidos"));
    SinRecortes(registro.Ventana<Perdidos>());
    clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
    SinRecortes(registro.Ventana<Recuperar>());
}

// The run is handed its lines: it copies and deletes those, whatever the shared review holds
// by then (here every unused file, all marked). A line handed unmarked is copied and kept.
TEST_F(Historias, TheRunDeletesTheMarkedLinesItIsHandedAndNoOtherListedFile) {
    analizar();
    ASSERT_EQ(analisis().revision.lineas.size(), 4u);
    ASSERT_EQ(analisis().revision.marcas, std::vector<bool>(4, true));
    const Lista dadas = {"D:\\Sesiones\\Audio\\viejo2.wav", "D:\\Sesiones\\Audio\\viejo1.wav"};
    const OpcionesBorrado op{.borrarMarcados = true, .copia = true};

    std::optional<ResultadoBorrado> r;
    ASSERT_TRUE(CorrerBorrado(registro, form(), op, {dadas, {true, false}},
                              [&r](const ResultadoBorrado& hecho) { r = hecho; }));
    ASSERT_TRUE(EsperarFinBorrado());

    ASSERT_TRUE(r);
    EXPECT_EQ(r->borrados, Lista{dadas[0]});
    EXPECT_TRUE(r->conservados.empty());
    EXPECT_FALSE(existe("viejo2.wav"));
    for (const char* sigue : {"viejo1.wav", "viejo3.mp3", "toma.wma", "voz.wav", "bajo.wav"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }
    EXPECT_EQ(r->carpetaFijada, "D:\\Back");
    EXPECT_EQ(contenido(d, "Back"),
              (std::vector<std::string>{"Archivos_Borrados.log", "viejo1.wav", "viejo2.wav"}));
    EXPECT_EQ(partirLog(d.contenido("Back\\Archivos_Borrados.log")).second, separadorY({dadas[0]}));
}

TEST_F(Historias, TheSideFilesAloneGoAndTheListedFilesStay) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    ParaBorrar& r = abrirRevisionDesdeOpciones();
    // The review counts the side files that go with the list while the option says they do.
    QLabel* asociados = Control<QLabel>(r, "LabelAsociados");
    EXPECT_FALSE(asociados->isVisible());
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    EXPECT_TRUE(asociados->isVisible());
    EXPECT_EQ(asociados->text(), QStringLiteral("Asociados a borrar: 3 archivos (73 bytes)"));
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    EXPECT_FALSE(asociados->isVisible());
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    clic(Control<Button>(opciones(), "cmdBorrar"));
    clic(Control<Button>(opciones(), "cmdBorrar"));
    ASSERT_TRUE(r.isVisible());
    // Nothing but the side files is to be deleted, and the review says so.
    EXPECT_TRUE(Control<CajaTexto>(r, "TextAviso")->isVisible());
    EXPECT_TRUE(Control<CajaTexto>(r, "TextAviso")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Al no tener niguna opción activada\nExcepto:\n")));
    // Gone for good: asked first, over the review window.
    dialogos->si.push_back(true);
    correr();
    EXPECT_EQ(dialogos->preguntas,
              QStringList{QStringLiteral("Se borrarán definitivamente 3 archivos (73 bytes) sin "
                                         "copia de seguridad. ¿Continuar?")});
    EXPECT_EQ(dialogos->padres.back(), &r);

    for (const char* ido : {"voz.H2", "viejo1.HDP", "Mezcla\\bajo.CUE"}) {
        EXPECT_FALSE(existe(ido)) << ido;
    }
    for (const char* sigue : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma", "voz.wav"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }
    EXPECT_FALSE(d.existe("Back"));
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Se han borrado: 3 archivos asociados"));
    EXPECT_FALSE(Control<CajaTexto>(r, "TextAviso")->isVisible());
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelInfo")->text(),
              QStringLiteral(" >> Se han efectuado todas las operaciones << "));
    // None is left to go with the list.
    EXPECT_EQ(Control<QLabel>(r, "LabelAsociados")->text(),
              QStringLiteral("Asociados a borrar: 0 archivos (0 bytes)"));
    EXPECT_TRUE(Control<Button>(r, "Salir")->isVisible());
    EXPECT_FALSE(Control<Button>(r, "cmdHecho")->isVisible());
}

TEST_F(Historias, TheReviewKeepsThePersonsChoicesUntilANewAnalysisAndADirectRunAsksFirst) {
    analizar();
    ParaBorrar& r = abrirRevision();
    clicFila(Control<QListView>(r, "ListStatus"), fila("viejo2.wav"));
    clicFila(Control<QListView>(r, "ListBorrar"), fila("viejo3.mp3"));
    QTest::keyClick(Control<QListView>(r, "ListBorrar"), Qt::Key_Delete);
    const QStringList elegidas = lineas(Control<QListView>(r, "ListBorrar"));
    const std::vector<bool> marcasElegidas = marcas(Control<QListView>(r, "ListStatus"));
    ASSERT_EQ(elegidas.size(), 3);

    // Hidden and shown again through the options window, twice: nothing comes back.
    for (int vez = 0; vez < 2; ++vez) {
        clic(Control<Button>(opciones(), "cmdBorrar"));
        EXPECT_FALSE(r.isVisible());
        clic(Control<Button>(opciones(), "cmdBorrar"));
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")), elegidas);
        EXPECT_EQ(marcas(Control<QListView>(r, "ListStatus")), marcasElegidas);
    }

    // Without a backup the run asks, over the review window; the answer by default is no.
    marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
    correr();
    const QString pregunta = QStringLiteral(
        "Se borrarán definitivamente 2 archivos (46 bytes) sin copia de "
        "seguridad. ¿Continuar?");
    EXPECT_EQ(dialogos->preguntas, QStringList{pregunta});
    EXPECT_EQ(dialogos->padres.back(), &r);
    for (const char* sigue : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }
    EXPECT_TRUE(Control<Button>(r, "cmdHecho")->isVisible());

    // A dry run never asks.
    marcar(Control<QCheckBox>(r, "CheckBorrado"));
    correr();
    EXPECT_EQ(dialogos->preguntas.size(), 1);
    marcar(Control<QCheckBox>(r, "CheckBorrado"));

    dialogos->si.push_back(true);
    correr();
    EXPECT_EQ(dialogos->preguntas, (QStringList{pregunta, pregunta}));
    EXPECT_FALSE(existe("viejo1.wav"));
    EXPECT_FALSE(existe("toma.wma"));
    EXPECT_TRUE(existe("viejo2.wav"));  // unmarked
    EXPECT_TRUE(existe("viejo3.mp3"));  // removed from the review
    for (const char* usado : {"voz.wav", "bajo.wav"}) EXPECT_TRUE(existe(usado)) << usado;

    // A new analysis fills the review afresh.
    analizar();
    clic(Control<Button>(opciones(), "cmdBorrar"));
    if (!r.isVisible()) clic(Control<Button>(opciones(), "cmdBorrar"));
    EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")),
              lineas(Control<QListView>(form(), "ListBorrar")));
}

// The complaint this answers: after a deletion the lists still named what was gone, and the
// review forgot its choices once its window was closed.
TEST_F(Historias, ADeletionRepeatsTheAnalysisAndTheReviewKeepsItsChoicesThroughAClose) {
    Form1& f = form();
    f.findChild<QCheckBox*>(QStringLiteral("CheckSubPath"))->setChecked(true);
    analizar();
    const QStringList lista4 = lineas(Control<QListView>(f, "ListBorrar"));
    ParaBorrar* r = &abrirRevision();
    clicFila(Control<QListView>(*r, "ListStatus"), fila("viejo2.wav"));
    clicFila(Control<QListView>(*r, "ListBorrar"), fila("viejo3.mp3"));
    QTest::keyClick(Control<QListView>(*r, "ListBorrar"), Qt::Key_Delete);
    const QStringList elegidas = lineas(Control<QListView>(*r, "ListBorrar"));
    const std::vector<bool> marcasElegidas = marcas(Control<QListView>(*r, "ListStatus"));

    // Closed with its own button and opened again: the choices are still there.
    clic(Control<Button>(*r, "cmdSalir"));
    ASSERT_FALSE(registro.Cargada<ParaBorrar>());
    r = &abrirRevisionDesdeOpciones();
    EXPECT_EQ(lineas(Control<QListView>(*r, "ListBorrar")), elegidas);
    EXPECT_EQ(marcas(Control<QListView>(*r, "ListStatus")), marcasElegidas);

    // A box changed since the analysis waits for the next one: the repetition keeps its own.
    f.findChild<QCheckBox*>(QStringLiteral("CheckSubPath"))->setChecked(false);
    marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
    dialogos->si.push_back(true);
    correr();
    EXPECT_FALSE(existe("viejo1.wav"));
    EXPECT_FALSE(existe("toma.wma"));
    EXPECT_TRUE(existe("viejo2.wav"));
    // List 4 names what is on the disk now, in the order it had.
    QStringList quedan;
    for (const QString& l : lista4) {
        if (d.existe(l.mid(3).toStdString())) quedan << l;  // "D:\\..." on drive D:
    }
    EXPECT_EQ(quedan.size(), lista4.size() - 2);
    EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")), quedan);
    EXPECT_FALSE(analisis().subcarpetas);
    // The review: the kept file still unmarked, the removed one still out.
    EXPECT_EQ(eleccion(*r), (std::map<QString, bool>{{"viejo2.wav", false}}));

    // A new analysis fills the review afresh, every line marked.
    analizar();
    EXPECT_EQ(analisis().revision.lineas.size(), std::size_t(quedan.size()));
    EXPECT_EQ(analisis().revision.marcas, std::vector<bool>(quedan.size(), true));
}

TEST_F(Historias, AProjectSavedSinceTheAnalysisStopsTheRunBeforeAnythingIsMade) {
    analizar();
    ParaBorrar& r = abrirRevision();
    opcionesRespaldo();
    // The workstation saves Otro.vip, which now uses viejo1.wav; a reset of the main window
    // leaves the review's lines, and the run still knows what they rest on.
    proyecto("Sesiones\\Otro.vip",
             {"D:\\Sesiones\\Audio\\bajo.wav", "D:\\Sesiones\\Audio\\viejo1.wav"});
    clic(Control<Button>(form(), "cmdReset"));
    correr();
    EXPECT_EQ(vecesCarpeta, 0);
    EXPECT_FALSE(d.existe("Back"));
    for (const char* sigue : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }
    EXPECT_TRUE(Control<QLabel>(opciones(), "LabelInfo")->isVisible());
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelInfo")->text(),
              QStringLiteral(" >> Proyectos cambiados, nada borrado: vuelva a analizar << "));
    EXPECT_FALSE(Control<QLabel>(opciones(), "LabelCopia")->isVisible());  // no folder was made
    EXPECT_TRUE(Control<Button>(r, "cmdHecho")->isVisible());
}

TEST_F(Historias, ARemappedLetterNeverRedirectsTheReviewAndANewlyMappedDriveOpens) {
    // B: a copy of D:'s folder, times and all, so that through D: remapped to it the projects
    // would look just as the analysis saw them.
    CarpetaTemporal b, f;
    namespace sfs = std::filesystem;
    sfs::copy(d.raiz(), b.raiz(), sfs::copy_options::recursive);
    for (const auto& en : sfs::recursive_directory_iterator(d.raiz())) {
        if (!en.is_regular_file()) continue;
        sfs::last_write_time(b.raiz() / sfs::relative(en.path(), d.raiz()), en.last_write_time());
    }
    analizar();
    abrirRevision();
    marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));

    // While the program runs, D: is mapped to B and a new drive F: appears. Opening a project
    // on F: without audio reads the new map but leaves the review's lines as they were.
    ConstructorVip midi;
    f.crear("Midi.vip", midi.cabecera("Proyecto").relleno(40).fin().construir());
    MapaUnidades nuevo;
    nuevo.asignar('D', b.raiz());
    nuevo.asignar('E', e.raiz());
    nuevo.asignar('F', f.raiz());
    mapaPropio = nuevo;
    dialogos->respuestas.push_back(nativo(f, "Midi.vip"));
    clic(Control<Button>(form(), "AbrirFichero"));
    ASSERT_TRUE(EsperarLibre(form()));
    EXPECT_EQ(Control<CajaTexto>(form(), "TextDecode")->toPlainText(),
              QStringLiteral(" >>> AVISO <<<   Este proyecto no tiene archivos de audio"));

    dialogos->si.push_back(true);
    correr();
    for (const char* ido : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_FALSE(existe(ido)) << ido;
        EXPECT_TRUE(b.existe("Sesiones\\Audio\\" + std::string(ido))) << ido;
    }

    // A project on the new drive opens like any other.
    proyectoEn(f, "Sesiones\\Nuevo.vip", {"F:\\Sesiones\\toma.wav"});
    f.crear("Sesiones\\toma.wav", "RIFF");
    dialogos->respuestas.push_back(nativo(f, "Sesiones\\Nuevo.vip"));
    clic(Control<Button>(form(), "AbrirFichero"));
    ASSERT_TRUE(EsperarLibre(form()));
    EXPECT_EQ(lineas(Control<QListView>(form(), "ListVip")),
              QStringList{QStringLiteral("F:\\Sesiones\\toma.wav")});
}

TEST_F(Historias, ADefaultBackupFolderThatExistsSendsThePersonToChooseAnother) {
    d.crearCarpeta("Back");
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    opcionesRespaldo();
    ParaBorrar& r = abrirRevisionDesdeOpciones();
    correr([&](Carpeta& c) {
        EXPECT_TRUE(Control<QLineEdit>(r, "TextSound")->isVisible());
        EXPECT_EQ(Control<QLineEdit>(r, "TextSound")->text(),
                  QStringLiteral("La carpeta por defecto : D:\\Back ya existe, elegir otra"));
        EXPECT_TRUE(Control<QCheckBox>(opciones(), "CheckRuta")->isChecked());
        clicUnidad(c, "D:\\");
        QTest::keyClicks(Control<QLineEdit>(c, "TextCarpeta"), QStringLiteral("Copia2"));
        clic(Control<Button>(c, "cmdCarpeta"));
        EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(), QStringLiteral("Creada: D:\\Copia2"));
    });
    EXPECT_EQ(vecesCarpeta, 1);
    EXPECT_FALSE(Control<QLineEdit>(r, "TextSound")->isVisible());
    EXPECT_TRUE(contenido(d, "Back").empty());
    EXPECT_EQ(contenido(d, "Copia2"),
              (std::vector<std::string>{"Archivos_Borrados.log", "toma.wma", "viejo1.wav",
                                        "viejo2.wav", "viejo3.mp3"}));
    for (const char* ido : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_FALSE(existe(ido)) << ido;
        EXPECT_EQ(d.contenido(std::string("Copia2\\") + ido), bytes(ido));
    }
    EXPECT_EQ(opciones().ruta, "D:\\Copia2");
    EXPECT_TRUE(Control<QCheckBox>(opciones(), "CheckRuta")->isChecked());
}

TEST_F(Historias, AWindowClosedWhileTheRunWaitsForAFolderEndsTheRunWithNothingLost) {
    const struct {
        const char* caso;
        std::function<void(Carpeta&)> cerrar;  // the close button pressed
        bool quedaOpciones, quedaRevision;
    } casos[] = {
        {"Carpeta", [](Carpeta& c) { clic(Control<Button>(c, "cmdSalir")); }, true, true},
        // Closed from the desktop, not by its own button.
        {"Carpeta desde el escritorio", [](Carpeta& c) { c.close(); }, true, true},
        {"BacUp", [this](Carpeta&) { clic(Control<Button>(opciones(), "Salir")); }, false, false},
        {"ParaBorrar",
         [this](Carpeta&) { clic(Control<Button>(registro.Ventana<ParaBorrar>(), "cmdSalir")); },
         true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        analizar();
        clic(Control<Button>(form(), "CommandBorrado"));
        // Set, not switched: the window remembers them from the case before.
        for (QCheckBox* casilla : {Control<QCheckBox>(opciones(), "CheckBorrar"),
                                   Control<QCheckBox>(opciones(), "CheckBackup"),
                                   Control<QCheckBox>(opciones(), "CheckRuta"),
                                   Control<QCheckBox>(opciones(), "CheckBorraAsociados")}) {
            if (!casilla->isChecked()) marcar(casilla);
        }
        ParaBorrar& r = registro.Ventana<ParaBorrar>();
        r.show();
        correr([&](Carpeta& carpeta) {
            clicUnidad(carpeta, "E:\\");
            c.cerrar(carpeta);
        });
        EXPECT_FALSE(registro.Cargada<Carpeta>());
        EXPECT_EQ(registro.Cargada<BacUp>(), c.quedaOpciones);
        EXPECT_EQ(registro.Cargada<ParaBorrar>(), c.quedaRevision);
        // Nothing went, the side files neither: they wait for the folder like the takes.
        for (const char* sigue :
             {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma", "voz.H2", "viejo1.HDP"}) {
            EXPECT_TRUE(existe(sigue)) << sigue;
        }
        EXPECT_TRUE(std::filesystem::is_empty(e.raiz()));
        EXPECT_FALSE(d.existe("Back"));
        if (c.quedaRevision) {
            EXPECT_TRUE(Control<Button>(registro.Ventana<ParaBorrar>(), "cmdHecho")->isVisible());
        }
        registro.Descargar<BacUp>();
        registro.Descargar<ParaBorrar>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The run waits for the folder window from the event loop, not inside the press of "Hecho":
// the press is over while the window is open, a second press starts no run of its own, and the
// choice, when it comes, lets the one run delete.
TEST_F(Historias,
       AFolderChosenAfterTheRunWasAskedForLetsTheOneRunDeleteAndASecondHechoStartsNothing) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    opcionesRespaldo();
    marcar(Control<QCheckBox>(opciones(), "CheckRuta"));
    ParaBorrar& r = abrirRevisionDesdeOpciones();
    Button* hecho = Control<Button>(r, "cmdHecho");

    clic(hecho);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const Carpeta* c = registro.Buscar<Carpeta>();
            return c && c->isVisible();
        },
        5000));
    const QPointer<Carpeta> carpeta = registro.Buscar<Carpeta>();
    EXPECT_TRUE(BorradoEnCurso());
    for (const char* sigue : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_TRUE(existe(sigue)) << sigue;
    }

    ASSERT_TRUE(hecho->isVisible());
    clic(hecho);
    QTest::qWait(50);
    EXPECT_EQ(registro.Buscar<Carpeta>(), carpeta.data());
    EXPECT_TRUE(carpeta && carpeta->isVisible());
    EXPECT_TRUE(BorradoEnCurso());
    EXPECT_TRUE(existe("viejo1.wav"));
    // What the second press asks for is refused, and nothing of it ever ends later.
    int otrasTerminadas = 0;
    EXPECT_FALSE(CorrerBorrado(registro, form(), opciones().Opciones(),
                               {{"D:\\Sesiones\\Audio\\viejo1.wav"}, {true}},
                               [&](const ResultadoBorrado&) { ++otrasTerminadas; }));

    clicUnidad(*carpeta, "D:\\");
    QTest::keyClicks(Control<QLineEdit>(*carpeta, "TextCarpeta"), QStringLiteral("Copia2"));
    clic(Control<Button>(*carpeta, "cmdCarpeta"));
    ASSERT_TRUE(EsperarFinBorrado());
    QTest::qWait(150);  // long enough for a second run to show the folder window again

    EXPECT_FALSE(registro.Cargada<Carpeta>());
    EXPECT_FALSE(BorradoEnCurso());
    const std::string log = d.contenido("Copia2\\Archivos_Borrados.log");
    for (const char* ido : {"viejo1.wav", "viejo2.wav", "viejo3.mp3", "toma.wma"}) {
        EXPECT_FALSE(existe(ido)) << ido;
        EXPECT_EQ(d.contenido(std::string("Copia2\\") + ido), bytes(ido));
        const std::string linea = std::string("D:\\Sesiones\\Audio\\") + ido + "\r\n";
        const auto primera = log.find(linea);
        EXPECT_NE(primera, std::string::npos) << ido;
        EXPECT_EQ(log.find(linea, primera + 1), std::string::npos) << ido;
    }
    // A second run would have found its folder made and said so.
    EXPECT_TRUE(dialogos->errores.isEmpty()) << dialogos->errores.join('\n').toStdString();
    EXPECT_FALSE(hecho->isVisible());
    EXPECT_TRUE(Control<Button>(r, "Salir")->isVisible());
    EXPECT_EQ(opciones().ruta, "D:\\Copia2");
    EXPECT_EQ(otrasTerminadas, 0);
}

TEST_F(Historias, RestoringAsksBeforeReplacingAndReportsMissingCopiesInItsOwnDialogs) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    opcionesRespaldo();
    abrirRevisionDesdeOpciones();
    correr();
    ASSERT_FALSE(existe("viejo1.wav"));
    // viejo1.wav is back already, with other bytes; viejo2.wav's copy has gone missing.
    d.crear("Sesiones\\Audio\\viejo1.wav", "otra toma");
    std::filesystem::remove(d.nativo("Back\\viejo2.wav"));

    dialogos->respuestas.push_back(nativo(d, "Back\\Archivos_Borrados.log"));
    dialogos->si.push_back(false);
    clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
    Recuperar& rec = registro.Ventana<Recuperar>();
    clic(Control<Button>(rec, "cmdOpen"));
    ASSERT_TRUE(EsperarTrabajos());
    ASSERT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")).size(), 4);
    clic(Control<Button>(rec, "Command1"));

    EXPECT_EQ(dialogos->preguntas,
              QStringList{"El archivo D:\\Sesiones\\Audio\\viejo1.wav ya existe. ¿Reemplazarlo?"});
    EXPECT_EQ(d.contenido("Sesiones\\Audio\\viejo1.wav"), "otra toma");
    EXPECT_EQ(dialogos->errores,
              QStringList{"No se pudo copiar D:\\Back\\viejo2.wav en "
                          "D:\\Sesiones\\Audio\\viejo2.wav: no existe el archivo"});
    for (QWidget* padre :
         std::vector<QWidget*>(dialogos->padres.end() - 2, dialogos->padres.end())) {
        EXPECT_EQ(padre, &rec);
    }
    EXPECT_EQ(d.contenido("Sesiones\\Audio\\viejo3.mp3"), bytes("viejo3.mp3"));
    EXPECT_EQ(d.contenido("Sesiones\\Audio\\toma.wma"), bytes("toma.wma"));
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(), QStringLiteral("Operación terminada"));
}

}  // namespace
}  // namespace tarvel::prueba
