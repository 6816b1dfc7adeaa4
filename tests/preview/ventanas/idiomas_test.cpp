// The preview windows in English and German: every text a person reads follows the chosen
// language, the values a text carries land in their places, and nothing is cut at the edge of
// its box. Each test puts Spanish back when it ends.

#include <QAbstractButton>
#include <map>

#include "engine/traduccion.h"
#include "shell/textos_recortados.h"
#include "shell/vestuario.h"
#include "tests/preview/ventanas/entorno.h"

namespace tarvel::prueba {
namespace {

const QString kGuiones(50, '-');

struct Textos {
    Idioma idioma;
    const char* nombre;
    // Texts that read the same as the Spanish: names, units, placeholders.
    QStringList iguales;
    // The information window: a 24-bit WAV alone, a 32-bit WAV with the spectrum window and
    // the Player shown, an MP3 without a tag, nothing loaded, a file gone.
    QString wav24, wav32, mp3, nada, noExiste;
    QString filtro;  // the open dialog's description, before its patterns
    QString audio, proyectos, kbaud;
    QString noEncontrado, encontrado;  // the notices of the search on other drives
};

const Textos kIdiomas[] = {
    {Idioma::kIngles,
     "Ingles",
     {"Player", "Spectral VU", "-50 dB", "A", "V", "TextInfo", "Stop", "Play List", " Play list "},
     " Type: WAV\n Channels: 2\n Sample rate: 44100\n Bit depth: 24\n Does not play without the "
     "codec installed",
     " Type: WAV\n Channels: 2\n Sample rate: 44100\n Bit depth: 32\n Spectrum hidden: it cannot "
     "show this audio\n If the time counter does not move,\n another program is using this audio",
     "Album:    \nArtist:    \nComments:    \nTitle:    \nYear:    \n",
     "Nothing to play",
     "About this file: \n" + kGuiones + "\nThis file does not exist at the path: \n" + kGuiones +
         "\nD:\\A\\borrado.wav",
     "Audio files",
     "2 audio files",
     "1 VIP projects",
     " 192 kbps ",
     "The file: \nD:\\Audio\\ido.wav\ndoes not exist",
     "The audio file: \na.wav\nlisted under: E:\\Audio\\\nin the project: 1 --> D:\\P\\Tema.vip "
     "is at the path: \nF:\\Audio\\a.wav"},
    {Idioma::kAleman,
     "Aleman",
     {"Player", "Spectral VU", "-50 dB", "A", "V", "TextInfo"},
     " Typ: WAV\n Kanäle: 2\n Abtastrate: 44100\n Bittiefe: 24\n Ohne installierten Codec keine "
     "Wiedergabe",
     " Typ: WAV\n Kanäle: 2\n Abtastrate: 44100\n Bittiefe: 32\n Spektrum ausgeblendet, da nicht "
     "darstellbar\n Bleibt der Zeitzähler stehen, ist dieses\n Audio von einem anderen Programm "
     "belegt",
     "Album:    \nInterpret:    \nKommentar:    \nTitel:    \nJahr:    \n",
     "Nichts abzuspielen",
     "Zu dieser Datei: \n" + kGuiones + "\nDiese Datei existiert nicht unter dem Pfad: \n" +
         kGuiones + "\nD:\\A\\borrado.wav",
     "Audiodateien",
     "2 Audiodateien",
     "1 VIP-Projekte",
     " 192 kbit/s",
     "Die Datei: \nD:\\Audio\\ido.wav\nexistiert nicht",
     "Die Audiodatei: \na.wav\neingetragen unter: E:\\Audio\\\nim Projekt: 1 --> D:\\P\\Tema.vip "
     "liegt im Pfad: \nF:\\Audio\\a.wav"},
};

void PrintTo(const Textos& t, std::ostream* os) {
    *os << t.nombre;
}

class IdiomasTest : public EntornoPreview, public ::testing::WithParamInterface<Textos> {
protected:
    // The program's look: its style sheet sizes the texts.
    static void SetUpTestSuite() { VestirAplicacion(*qApp); }
    static void TearDownTestSuite() { qApp->setStyleSheet({}); }
    void SetUp() override { ElegirIdioma(GetParam().idioma); }
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }

    // A drive F: for the search of a listed file that has moved.
    MapaUnidades mapa() const override {
        MapaUnidades m = dir.mapa();
        m.asignar('F', f.raiz(), TipoUnidad::fija);
        return m;
    }

    InfoFile& info() { return registro.Ventana<InfoFile>(); }
    QString texto() { return Control<CajaTexto>(info(), "TextInfo")->toPlainText(); }
    QString aviso() { return Control<CajaTexto>(form(), "TextDecode")->toPlainText(); }
    // Each line of a text box on a row of its own: a line too long for the box would wrap.
    static void cadaLineaEntera(const CajaTexto& caja) {
        EXPECT_EQ(caja.LineasMostradas(), caja.toPlainText().count(QLatin1Char('\n')) + 1)
            << caja.toPlainText().toStdString();
    }

    std::vector<QWidget*> ventanas() { return {&player(), &playList(), &sa(), &info()}; }

    // Every text of a loaded preview window: titles, captions, box texts and tooltips, keyed
    // by window and control.
    std::map<QString, QString> textosCargados() {
        std::map<QString, QString> t;
        for (const QWidget* v : ventanas()) {
            const QString ventana = QString::fromLatin1(v->metaObject()->className());
            t[ventana] = v->windowTitle();
            for (const QWidget* w : v->findChildren<const QWidget*>()) {
                const QString nombre = ventana + QLatin1Char(' ') + w->objectName();
                if (!w->toolTip().isEmpty())
                    t[nombre + QStringLiteral(" (tooltip)")] = w->toolTip();
                QString leido;
                if (const auto* l = qobject_cast<const QLabel*>(w)) leido = l->text();
                if (const auto* b = qobject_cast<const QAbstractButton*>(w)) leido = b->text();
                if (const auto* c = qobject_cast<const QTextEdit*>(w)) leido = c->toPlainText();
                if (!leido.isEmpty()) t[nombre] = leido;
            }
        }
        return t;
    }

    CarpetaTemporal f;
};

TEST_P(IdiomasTest, EveryTextTheWindowsShowWhenLoadedIsInTheLanguage) {
    ElegirIdioma(Idioma::kEspanol);
    const std::map<QString, QString> espanol = textosCargados();
    registro.Descargar<Player>();
    registro.Descargar<PlayList>();
    registro.Descargar<SA>();
    registro.Descargar<InfoFile>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ElegirIdioma(GetParam().idioma);
    const std::map<QString, QString> traducidos = textosCargados();

    ASSERT_EQ(traducidos.size(), espanol.size());
    for (const auto& [control, es] : espanol) {
        SCOPED_TRACE(control.toStdString());
        const QString t = traducidos.at(control);
        const bool palabras =
            std::any_of(es.begin(), es.end(), [](QChar c) { return c.isLetter(); });
        if (GetParam().iguales.contains(es)) {
            EXPECT_EQ(t, es);
        } else if (palabras) {
            EXPECT_NE(t, es);
        }
    }
}

TEST_P(IdiomasTest, TheInformationWindowReadsWholeInTheLanguage) {
    const Textos& l = GetParam();
    const std::string w24 = wav("A\\toma24.wav", 24, 0.1), w32 = wav("A\\toma32.wav", 32, 0.1);
    player().InfoWav(w24);
    EXPECT_EQ(texto(), l.wav24);
    cadaLineaEntera(*Control<CajaTexto>(info(), "TextInfo"));
    sa().show();
    player().show();
    player().InfoWav(w32);
    EXPECT_EQ(texto(), l.wav32);
    cadaLineaEntera(*Control<CajaTexto>(info(), "TextInfo"));

    dir.crear("A\\sin.mp3", std::string(600, 'x'));
    player().InfoMp3("D:\\A\\sin.mp3");
    EXPECT_EQ(texto(), l.mp3);
    cadaLineaEntera(*Control<CajaTexto>(info(), "TextInfo"));

    info().hide();
    clic(Control<Button>(player(), "Info"));
    EXPECT_EQ(texto(), l.nada);
    clic(Control<Button>(player(), "Info"));
    motor().setURL("D:\\A\\borrado.wav");
    clic(Control<Button>(player(), "Info"));
    EXPECT_EQ(texto(), l.noExiste);
}

TEST_P(IdiomasTest, TheValuesATextCarriesLandInTheirPlaces) {
    const Textos& l = GetParam();
    // The dialog's patterns are the same in every language.
    clic(Control<Button>(player(), "Open"));
    EXPECT_EQ(dialogos->filtros.back(),
              l.filtro +
                  " (*.wav, *.aif, *.aiff, *.aifc, *.mp3, *.ogg, *.flac, *.wma, *.m4a)|"
                  "*.wav;*.aif;*.aiff;*.aifc;*.mp3;*.ogg;*.flac;*.wma;*.m4a");

    for (const char* linea : {"D:\\a.wav", "D:\\b.mp3", "1 --> D:\\P\\Tema.vip"}) {
        playList().Anadir(linea);
    }
    playList().ContarFiles();
    EXPECT_EQ(Control<QLabel>(playList(), "Files")->text(), l.audio);
    EXPECT_EQ(Control<QLabel>(playList(), "LabelNvip")->text(), l.proyectos);

    motor().setURL("D:\\A\\uno.mp3");
    player().Control_Click(0);
    guion().kbps = 192;
    motor().Tic();
    EXPECT_EQ(Control<QLabel>(player(), "mp3Baud")->text(), l.kbaud);

    // A listed file gone from every drive, then one found on F:.
    playList().Vaciar();
    playList().Anadir("D:\\Audio\\ido.wav");
    playList().show();
    clicFila(Control<QListView>(playList(), "ListFiles"), 0);
    EXPECT_EQ(aviso(), l.noEncontrado);

    f.crear("Audio\\a.wav", wavPcm(16, 0.5));
    form().analisis().proyectos = {"1 --> D:\\P\\Tema.vip"};
    form().Reflejar();
    QListView* proyectos = Control<QListView>(form(), "ListProyectos");
    proyectos->setCurrentIndex(proyectos->model()->index(0, 0));
    playList().Vaciar();
    playList().Anadir("E:\\Audio\\a.wav");
    clicFila(Control<QListView>(playList(), "ListFiles"), 0);
    EXPECT_EQ(aviso(), l.encontrado);
}

TEST_P(IdiomasTest, NoTextOfTheWindowsIsCut) {
    // Every window shown with its longest texts: the counts, the help, the bit rate and the
    // information of a 32-bit WAV.
    for (const char* linea : {"D:\\a.wav", "D:\\b.mp3", "1 --> D:\\P\\Tema.vip"}) {
        playList().Anadir(linea);
    }
    playList().ContarFiles();
    playList().show();
    clic(Control<QLabel>(playList(), "Image"));
    ASSERT_TRUE(Control<CajaTexto>(playList(), "TextInfo")->isVisible());
    cadaLineaEntera(*Control<CajaTexto>(playList(), "TextInfo"));
    motor().setURL("D:\\A\\uno.mp3");
    player().show();
    player().Control_Click(0);
    guion().kbps = 192;
    motor().Tic();
    sa().show();
    player().InfoWav(wav("A\\toma32.wav", 32, 0.1));  // hides the spectrum window
    sa().show();
    for (QWidget* v : ventanas()) {
        ASSERT_TRUE(v->isVisible()) << v->windowTitle().toStdString();
        EXPECT_EQ(TextosRecortados(*v), QStringList()) << v->windowTitle().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, IdiomasTest, ::testing::ValuesIn(kIdiomas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tarvel::prueba
