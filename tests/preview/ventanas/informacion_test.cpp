// The information window: the MP3 tag, the WAV format, and the Player's Info button.

#include "shell/vestuario.h"
#include "tests/preview/ventanas/entorno.h"
#include "tests/support/roles.h"

namespace tarvel::prueba {
namespace {

// Fixture for the information window. The style sheet is applied once for the whole suite so that
// the line-fit checks measure rows with the program's own font sizes. It is cleared when the suite
// ends so that later suites start from Qt's default look.
class InformacionTest : public EntornoPreview {
protected:
    // The program's own look: its style sheet sizes the text of every text box.
    static void SetUpTestSuite() { VestirAplicacion(*qApp); }
    // Resetting to an empty sheet leaves the application as it was before the suite began.
    static void TearDownTestSuite() { qApp->setStyleSheet({}); }

    QString texto() {
        return Control<CajaTexto>(registro.Ventana<InfoFile>(), "TextInfo")->toPlainText();
    }
    // Each line of the text on a row of its own, none wrapped.
    void cadaLineaEntera() {
        // The rows shown must equal the newline count plus one. For example, the MP3 text "Album:
        // \n…\nAño:    \n" has five newlines, so six rows are expected, with the empty row after
        // the last newline included. One more row means some line wrapped.
        EXPECT_EQ(Control<CajaTexto>(registro.Ventana<InfoFile>(), "TextInfo")->LineasMostradas(),
                  texto().count(QLatin1Char('\n')) + 1)
            << texto().toStdString();
    }
    // Cargada is checked first, and the && stops there, so a window that was never loaded counts
    // as hidden without Ventana being called.
    bool visible() {
        return registro.Cargada<InfoFile>() && registro.Ventana<InfoFile>().isVisible();
    }
};

// The tag is appended after 600 bytes of 0xff, so the ID3v1 block sits at the end of the file. The
// expected text lists the fields in its own order, not in the order the tag was built, and puts
// three spaces after each value.
TEST_F(InformacionTest, AnMp3ShowsItsTagFieldsWithoutTrailingSpaces) {
    dir.crear("A\\tema.mp3", std::string(600, '\xff') +
                                 tagId3v1("Cancion", "Grupo", "Disco", "2009",
                                          "Un comentario de treinta letra"));  // 30 characters
    player().InfoMp3("D:\\A\\tema.mp3");
    EXPECT_TRUE(visible());
    EXPECT_EQ(texto(),
              "Album: Disco   \nArtista: Grupo   \nComentarios: Un comentario de treinta letr   "
              "\nTítulo: Cancion   \nAño: 2009   \n");
    EXPECT_TRUE(dialogos->errores.isEmpty());
    cadaLineaEntera();
}

// Without the "TAG" marker, 600 filler bytes still give a complete form with every value empty and
// no error. A 256-byte file takes the error path instead.
TEST_F(InformacionTest, AnMp3WithoutATagShowsEmptyFieldsAndATinyFileAnError) {
    dir.crear("A\\sin.mp3", std::string(600, 'x'));
    player().InfoMp3("D:\\A\\sin.mp3");
    EXPECT_EQ(texto(), "Album:    \nArtista:    \nComentarios:    \nTítulo:    \nAño:    \n");
    EXPECT_TRUE(dialogos->errores.isEmpty());
    dir.crear("A\\corto.mp3", std::string(256, 'x'));
    player().InfoMp3("D:\\A\\corto.mp3");
    EXPECT_EQ(dialogos->errores, QStringList({"MP3: Error! en fichero"}));
    // The text after the error equals the empty form left by sin.mp3, so this check cannot tell
    // whether the box was rewritten or left untouched.
    EXPECT_EQ(texto(), "Album:    \nArtista:    \nComentarios:    \nTítulo:    \nAño:    \n");
}

TEST_F(InformacionTest, AWavShowsItsFormatWithTheNotesItsSizeAndTheWindowsCall) {
    struct Caso {
        int bits;
        bool saVisible, playerVisible;
        QString texto;
        bool saQueda;
    };
    const QString base = " Tipo: Wav\n Canales: 2\n Frec: 44100\n Bits: %1\n";
    const QString ocupado =
        "\n Si el contador de tiempo no se mueve\n este audio, está ocupado por otra aplicación";
    // Each case sets which windows are shown and expects the notes that follow. A 24-bit file
    // always gets the codec line. A 32-bit file with the spectrum window shown hides it and says
    // so, and with it hidden adds nothing. A 16-bit file with both windows shown adds the busy
    // note and leaves the spectrum window up.
    const Caso casos[] = {
        {16, false, false, base.arg(16), false},
        {24, false, false, base.arg(24) + " No se reproduce sin tener instalado el codec", false},
        {32, false, false, base.arg(32), false},
        {32, true, false, base.arg(32) + " Al no poder visualizar este audio,SA se ha ocultado",
         false},
        {16, true, true, base.arg(16) + ocupado, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const std::string ruta = wav("A\\toma" + std::to_string(c.bits) + ".wav", c.bits, 0.1);
        // Both visibilities are set on every pass because the previous case may have changed them.
        // The 32-bit case with the spectrum window shown hides that window.
        sa().setVisible(c.saVisible);
        player().setVisible(c.playerVisible);
        player().InfoWav(ruta);
        EXPECT_EQ(texto(), c.texto);
        cadaLineaEntera();
        EXPECT_EQ(sa().isVisible(), c.saQueda);
    }
}

// The inserted block is "JUNK", a little-endian size of 0xf4 (244), and 244 zero bytes, 252 bytes
// in all. Inserted at offset 12, just after the RIFF/WAVE header, it moves the format chunk to
// offset 264, past byte 255, so every field reads 0.
TEST_F(InformacionTest, AWavWhoseFormatStartsBeyondByte255ShowsZeros) {
    std::string bytes = wavPcm(16, 0.1);
    // A long chunk before the format chunk pushes it out of the scanned bytes.
    const std::string relleno = "JUNK" + std::string("\xf4\x00\x00\x00", 4) + std::string(244, 0);
    bytes.insert(12, relleno);
    dir.crear("A\\lejos.wav", bytes);
    player().InfoWav("D:\\A\\lejos.wav");
    EXPECT_EQ(texto(), " Tipo: Wav\n Canales: 0\n Frec: 0\n Bits: 0\n");
    // A missing file shows nothing at all.
    registro.Ventana<InfoFile>().hide();
    player().InfoWav("D:\\A\\no.wav");
    EXPECT_FALSE(visible());
}

// Each press toggles the window. With nothing loaded it tells so, and with a URL whose file is
// gone it shows the path under two 50-dash rules.
TEST_F(InformacionTest, TheInfoButtonTellsWhatIsLoadedAndASecondPressHidesIt) {
    player().show();
    clic(Control<Button>(player(), "Info"));
    EXPECT_TRUE(visible());
    EXPECT_EQ(texto(), "No hay nada a reproducir");
    junto(registro.Ventana<InfoFile>());
    clic(Control<Button>(player(), "Info"));
    EXPECT_FALSE(visible());

    motor().setURL("D:\\A\\borrado.wav");
    clic(Control<Button>(player(), "Info"));
    const QString linea(50, '-');
    EXPECT_EQ(texto(), "Información de este archivo: \n" + linea +
                           "\nEste archivo no existe en la ruta: \n" + linea +
                           "\nD:\\A\\borrado.wav");
    clic(Control<Button>(player(), "Info"));

    // Another type that exists: nothing to show.
    dir.crear("A\\pad.aif", "FORM");
    motor().setURL("D:\\A\\pad.aif");
    clic(Control<Button>(player(), "Info"));
    EXPECT_FALSE(visible());
    const std::string w = wav("A\\voz.wav", 16, 0.1);
    motor().setURL(w);
    clic(Control<Button>(player(), "Info"));
    EXPECT_TRUE(texto().startsWith(" Tipo: Wav"));
}

TEST_F(InformacionTest, EveryRoleThePreviewWindowsGiveHasItsRuleInTheStyleSheet) {
    player();
    playList();
    sa();
    registro.Ventana<InfoFile>();
    const RolesVistos r = Roles();
    EXPECT_FALSE(r.todos.isEmpty());
    EXPECT_TRUE(r.sinRegla.isEmpty()) << QStringList(r.sinRegla.values()).join(' ').toStdString();
}

}  // namespace
}  // namespace tarvel::prueba
