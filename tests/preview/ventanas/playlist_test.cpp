// The play list: drops, counts, clicks, keys, and the search on other drives.

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "preview/lineas.h"
#include "preview/otras_unidades.h"
#include "tests/preview/ventanas/entorno.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

// Fifty-five dashes: the text the list shows for kSeparadorPlayList, as the separator test at the
// end compares it with the notice.
const QString kSeparador = QString(55, '-');

class PlayListTest : public EntornoPreview {
protected:
    // Drives a drop the way a drag does: drag-enter first, then the drop, both at the centre of
    // the list. Each must be accepted, so a refused enter fails the test before any drop is tried.
    void soltar(const QStringList& nativos) {
        QMimeData datos;
        QList<QUrl> urls;
        for (const QString& n : nativos) urls << QUrl::fromLocalFile(n);
        datos.setUrls(urls);
        // The viewport is the target because a QListView takes its drag events on its viewport,
        // not on the view itself.
        QWidget* destino = Control<QListView>(playList(), "ListFiles")->viewport();
        const QPointF en = QRectF(destino->rect()).center();
        QDragEnterEvent entrar(en.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(destino, &entrar);
        ASSERT_TRUE(entrar.isAccepted());
        QDropEvent caer(en, Qt::CopyAction, &datos, Qt::LeftButton, {});
        QApplication::sendEvent(destino, &caer);
        ASSERT_TRUE(caer.isAccepted());
    }
    // Empties the list first, so each case holds exactly the given lines and none of the filtering
    // a drop does.
    void poner(const std::vector<std::string>& lineasNuevas) {
        playList().Vaciar();
        for (const auto& l : lineasNuevas) playList().Anadir(l);
    }
    QStringList lista() { return lineas(playList().Lineas()); }
    // The main window's TextDecode box, where both the "found elsewhere" and the "No existe"
    // notices appear.
    QString aviso() { return Control<CajaTexto>(form(), "TextDecode")->toPlainText(); }
};

// A folder, a text file and a missing file are all dropped with the audio. Only the two existing
// audio files stay, in the order dropped, and a separator follows.
TEST_F(PlayListTest, ADropAddsPlayableFilesAndASeparatorAndARepeatedDropOnlyRepeats) {
    dir.crearCarpeta("Audio\\Sub");
    dir.crear("Audio\\uno.MP3", "x");
    wav("Audio\\dos.Wav");
    dir.crear("Audio\\notas.txt", "x");
    const QStringList soltados = {nativo("Audio/Sub"), nativo("Audio/uno.MP3"),
                                  nativo("Audio/dos.Wav"), nativo("Audio/notas.txt"),
                                  nativo("Audio/falta.wav")};
    soltar(soltados);
    const QStringList esperada = {"D:\\Audio\\uno.MP3", "D:\\Audio\\dos.Wav", kSeparador};
    EXPECT_EQ(lista(), esperada);
    EXPECT_EQ(Control<QLabel>(playList(), "Files")->text(), "2 archivos de audio");
    EXPECT_FALSE(Control<QLabel>(playList(), "Files")->isHidden());
    EXPECT_TRUE(Control<QLabel>(playList(), "LabelNvip")->isHidden());
    // The same drop would add the same two files and another separator. All three are repeats, so
    // the list stays as it was.
    soltar(soltados);
    EXPECT_EQ(lista(), esperada);
}

// The first line is a project header, so this list was copied from the main window. The drop
// replaces it instead of adding below it.
TEST_F(PlayListTest, ADropOnLinesCopiedFromAListHeaderReplacesTheWholeList) {
    wav("Audio\\dos.wav");
    poner({"1 --> D:\\P\\Tema.vip", "D:\\Audio\\viejo.wav"});
    soltar({nativo("Audio/dos.wav")});
    EXPECT_EQ(lista(), QStringList({"D:\\Audio\\dos.wav", kSeparador}));
}

// The second drop brings b and the repeat a. The repeated a and the second separator both go, so b
// is left after the first separator.
TEST_F(PlayListTest, ALaterDropKeepsTheFirstSeparatorBetweenTheDrops) {
    wav("Audio\\a.wav");
    wav("Audio\\b.wav");
    soltar({nativo("Audio/a.wav")});
    soltar({nativo("Audio/b.wav"), nativo("Audio/a.wav")});
    EXPECT_EQ(lista(), QStringList({"D:\\Audio\\a.wav", kSeparador, "D:\\Audio\\b.wav"}));
}

TEST_F(PlayListTest, CountsGoByTheLinesCharactersAndACountOfNothingLeavesItsLabel) {
    // Each case gives the lines to load and the texts expected on the Files and LabelNvip labels.
    struct Caso {
        std::vector<std::string> lineas;
        QString files, nvip;
    };
    const Caso casos[] = {
        {{std::string(kSeparadorPlayList)}, "A", "V"},
        {{"D:\\a.wav", "D:\\b.mp3", std::string(kSeparadorPlayList)}, "2 archivos de audio", "V"},
        // Project lines copied from a list count as projects, never as audio.
        {{"1 -> D:\\P\\Tema.vip", "2 --> D:\\P\\Otro.vip", "D:\\a.wav"},
         "1 archivos de audio",
         "2 Proyectos Vips"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.files.toStdString());
        // Each case needs a freshly loaded window, because a count of nothing leaves the previous
        // case's text on the label. The deferred delete is flushed so the next access loads a new
        // window instead of reaching the old one.
        registro.Descargar<PlayList>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        poner(c.lineas);
        // Counting is called explicitly; filling the list does not count on its own.
        playList().ContarFiles();
        EXPECT_EQ(Control<QLabel>(playList(), "Files")->text(), c.files);
        EXPECT_EQ(Control<QLabel>(playList(), "LabelNvip")->text(), c.nvip);
    }
}

// There are 12 project lines and 1234 audio lines. Each count text must fit its label's contents.
TEST_F(PlayListTest, CountsOfManyStayWholeOnTheirDisplays) {
    std::vector<std::string> lineas;
    for (int i = 1; i <= 12; ++i) lineas.push_back(std::to_string(i) + " --> D:\\P\\T.vip");
    for (int i = 0; i < 1234; ++i) lineas.push_back("D:\\a.wav");
    poner(lineas);
    playList().ContarFiles();
    for (QLabel* cuenta :
         {Control<QLabel>(playList(), "Files"), Control<QLabel>(playList(), "LabelNvip")}) {
        // Polishing first applies the style's font, so fontMetrics measures what is drawn.
        cuenta->ensurePolished();
        EXPECT_LE(cuenta->fontMetrics().horizontalAdvance(cuenta->text()),
                  cuenta->contentsRect().width())
            << cuenta->text().toStdString();
    }
    EXPECT_EQ(Control<QLabel>(playList(), "LabelNvip")->text(), "12 Proyectos Vips");
}

// Three kinds of rows are clicked in turn: a project header, a wav file and an mp3 file.
TEST_F(PlayListTest, AClickPlaysAWavWithItsFormatAnMp3WithoutAndAProjectNotAtAll) {
    const std::string w = wav("Audio\\toma.wav");
    dir.crear("Audio\\tema.mp3", std::string(400, 'x'));
    poner({"1 --> D:\\P\\Tema.vip", w, "D:\\Audio\\tema.mp3"});
    playList().show();
    clicFila(Control<QListView>(playList(), "ListFiles"), 0);
    // A project header is not played: the engine stays without a URL.
    EXPECT_EQ(motor().URL(), "");
    clicFila(Control<QListView>(playList(), "ListFiles"), 1);
    EXPECT_EQ(motor().URL(), w);
    EXPECT_EQ(guion().estado, kReproduciendo);
    EXPECT_TRUE(motor().Siguiendo());
    // The title shows the name without its extension and the length read from the wav.
    EXPECT_EQ(Control<QLabel>(player(), "LabelDisplay")->text(), "  >>>> toma -- 03:20 <<<< ");
    ASSERT_TRUE(registro.Cargada<InfoFile>());
    EXPECT_TRUE(registro.Ventana<InfoFile>().isVisible());
    EXPECT_TRUE(Control<CajaTexto>(registro.Ventana<InfoFile>(), "TextInfo")
                    ->toPlainText()
                    .startsWith(" Tipo: Wav"));
    // An mp3 plays too, but the file information window is hidden again.
    clicFila(Control<QListView>(playList(), "ListFiles"), 2);
    EXPECT_EQ(motor().URL(), "D:\\Audio\\tema.mp3");
    EXPECT_FALSE(registro.Ventana<InfoFile>().isVisible());
}

TEST_F(PlayListTest, DeleteRemovesTheSelectedEntryAndThenHasNothingToRemove) {
    poner({"D:\\a.wav", "D:\\b.wav", "D:\\c.wav"});
    playList().ContarFiles();
    playList().show();
    // Row 1 is made current, so Delete removes the middle entry.
    Control<QListView>(playList(), "ListFiles")
        ->setCurrentIndex(Control<QListView>(playList(), "ListFiles")->model()->index(1, 0));
    tecla(&playList(), Qt::Key_Delete);
    EXPECT_EQ(lista(), QStringList({"D:\\a.wav", "D:\\c.wav"}));
    // Counts are not recomputed on a delete. They only change when ContarFiles is called.
    EXPECT_EQ(Control<QLabel>(playList(), "Files")->text(),
              "3 archivos de audio");  // counts keep their texts
    // The second Delete is expected to leave the list as it was.
    tecla(&playList(), Qt::Key_Delete);
    EXPECT_EQ(lista(), QStringList({"D:\\a.wav", "D:\\c.wav"}));
}

TEST_F(PlayListTest, TheTooltipSwitchTheHelpTextAndTheTitleClick) {
    PlayList& p = playList();
    p.show();
    EXPECT_EQ(Control<QListView>(p, "ListFiles")->toolTip(),
              "Clic reproduce archivo clicado. tecla <Espacio> Play/Pausa,teclas <+> <-> "
              "Volumen, tecla <Supr> borra el item");
    // Turning tooltips off clears the list's tip. Turning them back on gives a shorter text,
    // without the Delete hint.
    clic(Control<QCheckBox>(p, "CheckToolTips"));
    EXPECT_EQ(Control<QListView>(p, "ListFiles")->toolTip(), "");
    clic(Control<QCheckBox>(p, "CheckToolTips"));
    EXPECT_EQ(Control<QListView>(p, "ListFiles")->toolTip(),
              "Clic reproduce archivo clicado. tecla <Espacio> Play/Pausa,teclas <+> <-> Volumen");

    EXPECT_FALSE(Control<CajaTexto>(p, "TextInfo")->isVisible());
    // The Image label toggles the help box: the first click shows it, the second hides it.
    clic(Control<EtiquetaClic>(p, "Image"));
    EXPECT_TRUE(Control<CajaTexto>(p, "TextInfo")->isVisible());
    EXPECT_TRUE(Control<CajaTexto>(p, "TextInfo")
                    ->toPlainText()
                    .startsWith("Se puede arrastrar uno o varios \n"));
    clic(Control<EtiquetaClic>(p, "Image"));
    EXPECT_FALSE(Control<CajaTexto>(p, "TextInfo")->isVisible());

    poner({"D:\\a.wav"});
    // A click on Label1 empties the play list.
    clic(Control<EtiquetaClic>(p, "Label1"));
    EXPECT_TRUE(p.Lineas().empty());
}

// Repeats are removed by exact text: "B" stays beside "b", and the second separator goes like any
// repeat.
TEST(LineasPlayList, RepeatsGoAndTheFirstOfEachTextKeepsItsPlace) {
    Lista l = {"b",
               "a",
               "b",
               "c",
               "a",
               "B",
               std::string(kSeparadorPlayList),
               "c",
               std::string(kSeparadorPlayList)};
    QuitarRepetidos(l);
    EXPECT_EQ(l, Lista({"b", "a", "c", "B", std::string(kSeparadorPlayList)}));
}

TEST(LineasPlayList, TheRightButtonLoadAndTheDropTakeEveryAudioType) {
    // Extensions match whatever their case, as ".WAV" shows.
    for (const char* s : {"D:\\a.WAV", "D:\\a.mp3", "D:\\a.aif", "D:\\a.aiff", "D:\\a.flac",
                          "D:\\a.ogg", "D:\\a.wma", "D:\\a.m4a"}) {
        EXPECT_TRUE(CargableEnPlayList(s)) << s;
        EXPECT_TRUE(AudioSoltable(s)) << s;
    }
    // A project's header line is loaded with the files under it, never dropped.
    EXPECT_TRUE(CargableEnPlayList("1 --> D:\\P.vip"));
    EXPECT_FALSE(AudioSoltable("D:\\P.vip"));
    // The entries are rejected for different reasons. Two have extensions not in the list, one is
    // "vip" with no dot at all, and one has ".wav" only inside a folder name, not at the end.
    for (const char* s : {"D:\\a.fla", "D:\\a.h2", "vip", "D:\\Falsa.wav\\dentro"}) {
        EXPECT_FALSE(CargableEnPlayList(s)) << s;
        EXPECT_FALSE(AudioSoltable(s)) << s;
    }
}

// Drives for the search: D: the test's folder, and others of every kind.
class BuscarUnidadTest : public PlayListTest {
protected:
    // D: is the test's folder. The other drives are six temporary folders, one for each kind, with
    // W: placed beyond V.
    MapaUnidades mapa() const override {
        MapaUnidades m = dir.mapa();
        m.asignar('E', e.raiz(), TipoUnidad::fija);
        m.asignar('F', f.raiz(), TipoUnidad::extraible);
        m.asignar('G', g.raiz(), TipoUnidad::optica);
        m.asignar('H', h.raiz(), TipoUnidad::remota);
        m.asignar('R', r.raiz(), TipoUnidad::ramdisk);
        m.asignar('W', w.raiz(), TipoUnidad::fija);
        return m;
    }
    CarpetaTemporal e, f, g, h, r, w;
};

TEST_F(BuscarUnidadTest, OnlyDrivesCToVOfTheFourKindsAreCandidates) {
    // G: (optical) and W: (beyond V) are left out; the rest come in letter order.
    EXPECT_EQ(RaicesCandidatas(form().fs().mapa()),
              std::vector<std::string>({"D:\\", "E:\\", "F:\\", "H:\\", "R:\\"}));
}

TEST_F(BuscarUnidadTest, AFileFoundOnAnotherDrivePlaysFromThereAndTheNoticeSaysWhere) {
    // The file exists only on F:, while the list names it on E:.
    f.crear("Audio\\a.wav", wavPcm(16, 0.5));
    // A project is set and selected, so the notice can name the project the file belongs to.
    form().analisis().proyectos = {"1 --> D:\\P\\Tema.vip"};
    form().Reflejar();
    Control<QListView>(form(), "ListProyectos")
        ->setCurrentIndex(Control<QListView>(form(), "ListProyectos")->model()->index(0, 0));
    poner({"E:\\Audio\\a.wav"});
    playList().show();
    clicFila(Control<QListView>(playList(), "ListFiles"), 0);
    EXPECT_EQ(motor().URL(), "F:\\Audio\\a.wav");
    EXPECT_EQ(guion().estado, kReproduciendo);
    // Picture 0 is the one the transport tests show while playing.
    EXPECT_EQ(imagenEstado(), 0);
    EXPECT_TRUE(Control<CajaTexto>(form(), "TextDecode")->isVisible());
    EXPECT_EQ(aviso(),
              "El archivo de audio: \na.wav\nque figura como: E:\\Audio\\\nEn el proyecto: 1 --> "
              "D:\\P\\Tema.vip se encuentra en la ruta: \nF:\\Audio\\a.wav");
    EXPECT_TRUE(registro.Ventana<InfoFile>().isVisible());
    EXPECT_TRUE(motor().Siguiendo());  // the click goes on to the play action
}

// The same search from a click on list 4: the notice names the line as that list shows it.
TEST_F(BuscarUnidadTest, AFileOfList4FoundOnAnotherDriveIsNamedAsList4ShowsIt) {
    f.crear("Audio\\a.wav", wavPcm(16, 0.5));
    Analisis& estado = form().analisis();
    estado.proyectos = {"1 --> D:\\P\\Tema.vip"};
    // Row 1 of ListBorrar is the E: line.
    estado.noUtilizados = {"D:\\P\\otra.wav", "E:\\Audio\\a.wav"};
    estado.visible.ListBorrar = true;
    form().Reflejar();
    Control<QListView>(form(), "ListProyectos")
        ->setCurrentIndex(Control<QListView>(form(), "ListProyectos")->model()->index(0, 0));
    clicFila(Control<QListView>(form(), "ListBorrar"), 1);
    EXPECT_EQ(motor().URL(), "F:\\Audio\\a.wav");
    EXPECT_EQ(aviso(),
              "El archivo de audio: \na.wav\nque figura como: E:\\Audio\\\nEn el proyecto: 1 --> "
              "D:\\P\\Tema.vip se encuentra en la ruta: \nF:\\Audio\\a.wav");
    // The play list keeps the E: line as it was listed. Only the engine gets the F: path.
    EXPECT_EQ(lineas(playList().Lineas()), QStringList({"E:\\Audio\\a.wav"}));
}

TEST_F(BuscarUnidadTest, OpticalDrivesAndLettersBeyondVAreNotSearched) {
    // b.wav exists only on G: (optical), and W: holds another file. No searched drive has b.wav,
    // so the click reports the file as missing and nothing plays.
    g.crear("Audio\\b.wav", wavPcm(16, 0.5));
    w.crear("Audio\\c.wav", wavPcm(16, 0.5));  // W: is there, but holds no b.wav
    poner({"W:\\Audio\\b.wav"});
    playList().show();
    clicFila(Control<QListView>(playList(), "ListFiles"), 0);
    EXPECT_EQ(motor().URL(), "");
    EXPECT_EQ(aviso(), "El archivo: \nW:\\Audio\\b.wav\nNo existe");
    EXPECT_FALSE(motor().Siguiendo());

    // The path is searched with its own first three characters replaced.
    r.crear("Audio\\b.wav", wavPcm(16, 0.5));
    clicFila(Control<QListView>(playList(), "ListFiles"), 0);
    EXPECT_EQ(motor().URL(), "R:\\Audio\\b.wav");
}

TEST_F(BuscarUnidadTest, TheSeparatorIsAMissingFileToo) {
    poner({"D:\\a.wav", std::string(kSeparadorPlayList)});
    playList().show();
    clicFila(Control<QListView>(playList(), "ListFiles"), 1);
    // The separator line goes through the same existence check as a path, so it gets the "No
    // existe" notice.
    EXPECT_EQ(aviso(), "El archivo: \n" + kSeparador + "\nNo existe");
}

}  // namespace
}  // namespace tarvel::prueba
