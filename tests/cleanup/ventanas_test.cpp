// The cleanup windows one behaviour at a time: their texts, the delete button's flips, the
// review list's Delete key, marks and scrolling, the preview and the keys, the meter and the
// status pictures, the drives Carpeta offers, the recovery window's refusals, the lost-files
// window's close and save, the refresh after a new analysis, and a copy failure's message.

#include <QScrollBar>
#include <QWheelEvent>
#include <filesystem>

#include "shell/acoples.h"
#include "shell/voz_reproductor.h"
#include "tests/cleanup/limpieza_prueba.h"
#include "tests/support/roles.h"
#include "tests/support/sin_recortes.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

class Ventanas : public LimpiezaPrueba {
protected:
    // Returns the row of the first ListBorrar line that ends with fin. When no line matches, it
    // records a non-fatal failure that names fin and returns -1.
    int filaDe(const ParaBorrar& r, const QString& fin) {
        const QStringList l = lineas(Control<QListView>(r, "ListBorrar"));
        for (int i = 0; i < l.size(); ++i) {
            if (l[i].endsWith(fin)) return i;
        }
        ADD_FAILURE() << fin.toStdString();
        return -1;
    }
    // Returns the player calls recorded after the first desde of them. desde is clamped to the
    // list's size, so a mark past the end gives an empty vector and no out-of-range iterator.
    // Example: 5 calls and desde 3 give the last 2.
    std::vector<std::string> llamadasDesde(std::size_t desde) const {
        const auto& l = reproductor->llamadas;
        return {l.begin() + std::ptrdiff_t(std::min(desde, l.size())), l.end()};
    }
};

// Checks the options window's size, texts and tooltips, that every box starts unticked, and the
// associated-files note.
TEST_F(Ventanas, TheOptionsWindowCarriesItsTextsAndStartsClear) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    BacUp& b = opciones();
    EXPECT_EQ(b.size(), QSize(440, 260));
    const struct {
        QCheckBox* casilla;
        const char* texto;
        const char* tooltip;
    } casillas[] = {
        {Control<QCheckBox>(b, "CheckBorrar"), "Borrar lista 4 \"Archivos no utilizados\"",
         "Activar para borrar los archivos no utilizados de la lista 4"},
        {Control<QCheckBox>(b, "CheckBackup"), "Hacer copia de seguridad de archivos",
         "Copia de seguridad de los archivos a borrar"},
        {Control<QCheckBox>(b, "CheckRuta"), "Elegir ruta y nombre de Backup",
         "Permite elegir la unidad y nombre de la carpeta de seguridad"},
        {Control<QCheckBox>(b, "CheckBorraAsociados"), "Borrar todos los asociados      ------>",
         "Borrar archivos asociados."},
    };
    // Each box must carry its text and tooltip and start unticked; the box's text goes into the
    // failure message.
    for (const auto& c : casillas) {
        EXPECT_EQ(c.casilla->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(c.casilla->toolTip(), QString::fromUtf8(c.tooltip));
        EXPECT_FALSE(c.casilla->isChecked()) << c.texto;
    }
    EXPECT_EQ(Control<Button>(b, "cmdBorrar")->toolTip(),
              QStringLiteral("Acceder a la ventana Para borrar"));
    EXPECT_EQ(Control<Button>(b, "Salir")->toolTip(), QStringLiteral("Cerrar ventana"));
    EXPECT_EQ(Control<Button>(b, "cmdSalir")->toolTip(), QStringLiteral("Cerrar la aplicación"));
    EXPECT_EQ(Control<Button>(b, "cmdMinimizar")->toolTip(),
              QStringLiteral("Minimizar a barra de tareas"));
    // The result label stays hidden until something shows it; a later test shows it with
    // VerInfo(true).
    EXPECT_FALSE(Control<QLabel>(b, "LabelInfo")->isVisible());

    EXPECT_FALSE(Control<CajaTexto>(b, "AvisoAsociados")->isVisible());
    // The info picture shows the note at its fixed position inside the window.
    clic(Control<EtiquetaClic>(b, "ImageInfoVip"));
    EXPECT_TRUE(Control<CajaTexto>(b, "AvisoAsociados")->isVisible());
    EXPECT_EQ(Control<CajaTexto>(b, "AvisoAsociados")->pos(), QPoint(27, 57));
    EXPECT_EQ(Control<CajaTexto>(b, "AvisoAsociados")->toPlainText(),
              QStringLiteral("Con esta opción activa se borraran\ntodos los archivos con "
                             "extensiones:\nH2; HDP; HM2; HMP; HG2; HGP; HA2; HAP\nHF2; HFP\nQue "
                             "corresponden a:\nWAV; MP3; OGG; AIF\nFLAC\nCUE y HZ también se "
                             "borran.\nEstas extensiones las vuelve a generar SAM\nal abrir un "
                             "proyecto.\n"));
    EXPECT_EQ(Control<CajaTexto>(b, "AvisoAsociados")->toolTip(),
              QStringLiteral("Clic para ocultar"));
    // The click goes to the note's viewport, because Qt delivers a scroll area's mouse events
    // there. A click on the note itself hides it.
    clic(Control<CajaTexto>(b, "AvisoAsociados")->viewport());
    EXPECT_FALSE(Control<CajaTexto>(b, "AvisoAsociados")->isVisible());
}

// Checks the review window's size, texts and tooltips, its hidden player controls, and that each
// note toggles with its picture and hides on a click.
TEST_F(Ventanas, TheReviewWindowCarriesItsTextsAndItsNotesFlip) {
    analizar();
    ParaBorrar& r = abrirRevision();
    EXPECT_EQ(r.size(), QSize(800, 520));
    EXPECT_EQ(Control<EtiquetaClic>(r, "Label1")->text(),
              QStringLiteral(" Los items que estén desactivados, no se borrarán     También se "
                             "pueden eliminar pulsando tecla <Supr>"));
    EXPECT_EQ(Control<QCheckBox>(r, "CheckAudio")->text(),
              QStringLiteral("Reporducir audio de cada item ->"));
    EXPECT_EQ(Control<QCheckBox>(r, "CheckAudio")->toolTip(),
              QStringLiteral("Si se activa, reproduce el item clicado"));
    EXPECT_EQ(Control<QCheckBox>(r, "CheckBorrado")->text(),
              QStringLiteral("Simular el borrado, excepto asociados -->"));
    EXPECT_EQ(Control<QCheckBox>(r, "CheckBorrado")->toolTip(),
              QStringLiteral("Si se activa, solo simula borrar no utilizados de la lista."));
    EXPECT_EQ(Control<QListView>(r, "ListBorrar")->toolTip(),
              QStringLiteral("Activar, los items de los archivos que se quieran conservar, o "
                             "eliminarlos con tecla <Supr>"));
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->toolTip(),
              QStringLiteral("Clic On/Off para ver el Path completo"));
    EXPECT_EQ(Control<Button>(r, "cmdHecho")->toolTip(),
              QStringLiteral("Borrar según opciones elegidas."));
    EXPECT_EQ(Control<Button>(r, "Salir")->toolTip(), QStringLiteral("Cerrar ventana"));
    // The review window's own close button starts hidden.
    EXPECT_FALSE(Control<Button>(r, "Salir")->isVisible());
    // The sound field, the volume meter, its label, the three status pictures and the warning note
    // all stay hidden until something asks for them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<QLineEdit>(r, "TextSound"), Control<QFrame>(r, "ShapeVol"),
             Control<QLabel>(r, "LabelVol"), Control<QLabel>(r, "ImagePlayPauSt(0)"),
             Control<QLabel>(r, "ImagePlayPauSt(1)"), Control<QLabel>(r, "ImagePlayPauSt(2)"),
             Control<CajaTexto>(r, "TextAviso")}) {
        EXPECT_FALSE(w->isVisible());
    }

    const struct {
        EtiquetaClic* imagen;
        CajaTexto* nota;
        const char* texto;
    } notas[] = {
        {Control<EtiquetaClic>(r, "ImageInfoSound"), Control<CajaTexto>(r, "AvisoSound"),
         "Si se activa, el item de la lista\nque se clique, se reproducirá \ny aparece la barra "
         "de volumen\n\nLos controles de volumen son los mismos\nque las demás ventanas.\n"},
        {Control<EtiquetaClic>(r, "ImageInfoVip"), Control<CajaTexto>(r, "AvisoBorrado"),
         "Si se activa, solo simula borrar no utilizados.\nSi no se activa se borran realmente "
         "los archivos \nde la lista, que no estén seleccionados. \nLos asociados se borran "
         "siempre que esté activa \nla opción en la ventana \"Opciones de \nseguridad\" \nNo "
         "escribe nada en el disco: ni carpeta ni archivo log.\n"},
    };
    // For each note: the first click on its picture shows it, the second hides it. After a third
    // click shows it again, a click on the note's viewport hides it too.
    for (const auto& n : notas) {
        EXPECT_EQ(n.nota->toPlainText(), QString::fromUtf8(n.texto));
        clic(n.imagen);
        EXPECT_TRUE(n.nota->isVisible());
        clic(n.imagen);
        EXPECT_FALSE(n.nota->isVisible());
        clic(n.imagen);
        clic(n.nota->viewport());
        EXPECT_FALSE(n.nota->isVisible());
    }
    EXPECT_EQ(Control<CajaTexto>(r, "TextAviso")->toPlainText(),
              QStringLiteral("Al no tener niguna opción activada\nExcepto:\nBorrar todos los "
                             "asociados\n\nLos archivos que figuran en esta lista no se "
                             "borrarán.\n"));

    // A click on Label1 leaves LabelErase with the bare number 4, the count of lines the standard
    // analysis gives in these tests.
    clic(Control<EtiquetaClic>(r, "Label1"));
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(), QStringLiteral("4"));
}

// Each click on CommandBorrado swaps which of the two windows is visible, options or review,
// starting with the options.
TEST_F(Ventanas, TheDeleteButtonFlipsEachWindowAndTheOptionsCloseButtonClosesBoth) {
    analizar();
    Form1& f = form();
    clic(Control<Button>(f, "CommandBorrado"));
    EXPECT_TRUE(opciones().isVisible());
    EXPECT_FALSE(registro.Ventana<ParaBorrar>().isVisible());
    clic(Control<Button>(f, "CommandBorrado"));
    EXPECT_FALSE(opciones().isVisible());
    EXPECT_TRUE(registro.Ventana<ParaBorrar>().isVisible());
    clic(Control<Button>(f, "CommandBorrado"));
    EXPECT_TRUE(opciones().isVisible());
    EXPECT_FALSE(registro.Ventana<ParaBorrar>().isVisible());

    // Closing the review window leaves the options open; closing the options closes both.
    clic(Control<Button>(opciones(), "cmdBorrar"));
    // The review window's own close unloads only that window; the options window stays loaded.
    clic(Control<Button>(registro.Ventana<ParaBorrar>(), "cmdSalir"));
    EXPECT_FALSE(registro.Cargada<ParaBorrar>());
    EXPECT_TRUE(registro.Cargada<BacUp>());
    // The review window is opened again, so that closing the options has both windows to unload.
    clic(Control<Button>(opciones(), "cmdBorrar"));
    // The call count is marked here, so only the player calls caused by Salir are compared:
    // "Vaciar" and then "Control_Click 0".
    const std::size_t antes = reproductor->llamadas.size();
    clic(Control<Button>(opciones(), "Salir"));
    EXPECT_FALSE(registro.Cargada<BacUp>());
    EXPECT_FALSE(registro.Cargada<ParaBorrar>());
    EXPECT_EQ(llamadasDesde(antes), (std::vector<std::string>{"Vaciar", "Control_Click 0"}));
}

// Deletes the current line over and over until the list is empty. Each time it checks that both
// views, the marks and the analysis' revision vectors lose the same entry.
TEST_F(Ventanas, DeleteRemovesTheCurrentLineFromBothListsUntilNoneIsLeft) {
    analizar();
    ParaBorrar& r = abrirRevision();
    // Clearing row 1's mark first makes the marks uneven, so the check shows that a mark moves
    // with its line and does not stay at its old row.
    clicFila(Control<QListView>(r, "ListStatus"), 1);  // a cleared mark travels with its line
    clicFila(Control<QListView>(r, "ListBorrar"), 0);
    QStringList esperadas = lineas(Control<QListView>(r, "ListBorrar"));
    std::vector<bool> marcasEsperadas = marcas(Control<QListView>(r, "ListStatus"));
    // Each pass copies the removal into the expected lines and marks at the current row, then
    // compares them with what the window and the analysis hold.
    while (!esperadas.isEmpty()) {
        const int actual = Control<QListView>(r, "ListBorrar")->currentIndex().row();
        // The removal needs a current row, so one must remain selected while lines are left.
        ASSERT_GE(actual, 0);
        QTest::keyClick(Control<QListView>(r, "ListBorrar"), Qt::Key_Delete);
        esperadas.removeAt(actual);
        marcasEsperadas.erase(marcasEsperadas.begin() + actual);
        EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")), esperadas);
        EXPECT_EQ(lineas(Control<QListView>(r, "ListStatus")), esperadas);
        EXPECT_EQ(marcas(Control<QListView>(r, "ListStatus")), marcasEsperadas);
        // The analysis' revision lines and marks must shrink together with the views, so all four
        // stay the same length.
        EXPECT_EQ(analisis().revision.lineas.size(), std::size_t(esperadas.size()));
        EXPECT_EQ(analisis().revision.marcas.size(), std::size_t(esperadas.size()));
        // With the list empty the label is not checked inside the loop; it keeps the last count it
        // showed, which the check after the loop confirms.
        if (!esperadas.isEmpty()) {
            EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
                      QStringLiteral("Archivos a borrar: %1").arg(esperadas.size()));
        }
    }
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Archivos a borrar: 1"));
    // A Delete on the empty list makes no player call and leaves the label as it was.
    const std::size_t antes = reproductor->llamadas.size();
    QTest::keyClick(Control<QListView>(r, "ListBorrar"), Qt::Key_Delete);
    EXPECT_TRUE(llamadasDesde(antes).empty());
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Archivos a borrar: 1"));
}

// 300 extra audio files plus the standard four give 304 lines, enough that the lists must scroll.
TEST_F(Ventanas, TheMarksScrollWithTheirPathsAndAClickInTheirColumnKeepsAFile) {
    for (int i = 0; i < 300; ++i) audio("lote_" + std::to_string(1000 + i) + ".wav");
    analizar();
    ParaBorrar& r = abrirRevision();
    ASSERT_EQ(lineas(Control<QListView>(r, "ListBorrar")).size(), 304);
    QScrollBar* rutas = Control<QListView>(r, "ListBorrar")->verticalScrollBar();
    QScrollBar* marcasBarra = Control<QListView>(r, "ListStatus")->verticalScrollBar();
    // Without a scroll range the checks below would prove nothing, so the test stops if the paths
    // list cannot scroll.
    ASSERT_GT(rutas->maximum(), 0);
    EXPECT_EQ(marcasBarra->maximum(), rutas->maximum());
    // Both lists cover the same height, so their lines stand level.
    EXPECT_EQ(Control<QListView>(r, "ListStatus")->height(),
              Control<QListView>(r, "ListBorrar")->viewport()->height());
    // nivelados is true when row fila's top edge sits at the same height in both views, so a mark
    // lines up with its path.
    const auto nivelados = [&](int fila) {
        return Control<QListView>(r, "ListStatus")
                   ->visualRect(Control<QListView>(r, "ListStatus")->model()->index(fila, 0))
                   .top() ==
               Control<QListView>(r, "ListBorrar")
                   ->visualRect(Control<QListView>(r, "ListBorrar")->model()->index(fila, 0))
                   .top();
    };
    // Moving the paths bar to half and to full range must move the marks bar to the same value,
    // with row 250 still level.
    for (const int valor : {rutas->maximum() / 2, rutas->maximum()}) {
        rutas->setValue(valor);
        EXPECT_EQ(marcasBarra->value(), valor);
        EXPECT_TRUE(nivelados(250));
    }
    // The wheel over the marks scrolls the paths with them.
    rutas->setValue(0);
    // An angle delta of -120 is one wheel notch downward. It is sent to the marks viewport, where
    // the mouse would be.
    QWheelEvent rueda(QPointF(10, 10),
                      Control<QListView>(r, "ListStatus")->viewport()->mapToGlobal(QPointF(10, 10)),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(Control<QListView>(r, "ListStatus")->viewport(), &rueda);
    EXPECT_GT(rutas->value(), 0);
    EXPECT_EQ(rutas->value(), marcasBarra->value());
    EXPECT_TRUE(nivelados(10));

    // A click on a visible mark clears it, another sets it again.
    const QModelIndex primera = Control<QListView>(r, "ListStatus")->indexAt(QPoint(10, 5));
    ASSERT_TRUE(primera.isValid());
    // The first click clears that row's mark in the analysis and makes the same row current in the
    // paths list; the second click sets the mark again.
    clicFila(Control<QListView>(r, "ListStatus"), primera.row());
    EXPECT_FALSE(analisis().revision.marcas[std::size_t(primera.row())]);
    EXPECT_EQ(Control<QListView>(r, "ListBorrar")->currentIndex().row(), primera.row());
    clicFila(Control<QListView>(r, "ListStatus"), primera.row());
    EXPECT_TRUE(analisis().revision.marcas[std::size_t(primera.row())]);
}

// Checks that a clicked file is loaded into the player only while CheckAudio is ticked, that an
// OGG file plays too, and that a right click loads nothing.
TEST_F(Ventanas, APreviewPlaysAClickedFileOfAPlayableKindOnlyWhenAskedFor) {
    audio("toma.ogg");
    analizar();
    ParaBorrar& r = abrirRevision();
    // Rows are found by the file name at their end, so the test does not depend on the order of
    // the list.
    const int wav = filaDe(r, QStringLiteral("viejo1.wav"));
    const int ogg = filaDe(r, QStringLiteral("toma.ogg"));
    const std::string rutaWav = "D:\\Sesiones\\Audio\\viejo1.wav";

    std::size_t antes = reproductor->llamadas.size();
    // With CheckAudio unticked, a click only empties the player and sends "Control_Click 0"; no
    // "Cargar" call is made.
    clicFila(Control<QListView>(r, "ListBorrar"), wav);
    EXPECT_EQ(llamadasDesde(antes), (std::vector<std::string>{"Vaciar", "Control_Click 0"}));

    antes = reproductor->llamadas.size();
    // Ticking the box loads the current row, the WAV selected just before, and shows the meter.
    // The meter's height is 3 × volume: a volume of 40 gives 120 px.
    marcar(Control<QCheckBox>(r, "CheckAudio"));
    EXPECT_EQ(llamadasDesde(antes),
              (std::vector<std::string>{"Cargar " + rutaWav, "Control_Click 0"}));
    EXPECT_TRUE(Control<QFrame>(r, "ShapeVol")->isVisible());
    EXPECT_TRUE(Control<QLabel>(r, "LabelVol")->isVisible());
    EXPECT_EQ(Control<QFrame>(r, "ShapeVol")->height(), 3 * reproductor->volumen);

    // Every audio type the list can hold plays, an OGG take as well.
    antes = reproductor->llamadas.size();
    clicFila(Control<QListView>(r, "ListBorrar"), ogg);
    EXPECT_EQ(llamadasDesde(antes),
              (std::vector<std::string>{"Vaciar", "Cargar D:\\Sesiones\\Audio\\toma.ogg",
                                        "Control_Click 0"}));
    EXPECT_FALSE(Control<QLineEdit>(r, "TextSound")->isVisible());

    antes = reproductor->llamadas.size();
    clicFila(Control<QListView>(r, "ListBorrar"), wav);
    EXPECT_EQ(llamadasDesde(antes),
              (std::vector<std::string>{"Vaciar", "Cargar " + rutaWav, "Control_Click 0"}));
    EXPECT_FALSE(Control<QLineEdit>(r, "TextSound")->isVisible());

    antes = reproductor->llamadas.size();
    // A right click on a playable row empties the player but loads nothing.
    clicFila(Control<QListView>(r, "ListBorrar"), wav, Qt::RightButton);
    EXPECT_EQ(llamadasDesde(antes), (std::vector<std::string>{"Vaciar", "Control_Click 0"}));

    // With the player reporting that it is playing, a second marcar unticks CheckAudio. That sends
    // "Control_Click 2" and then "Vaciar", and hides the meter and all three pictures.
    r.EstadoPlayer(kReproduciendo);
    antes = reproductor->llamadas.size();
    marcar(Control<QCheckBox>(r, "CheckAudio"));
    EXPECT_EQ(llamadasDesde(antes), (std::vector<std::string>{"Control_Click 2", "Vaciar"}));
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control<QFrame>(r, "ShapeVol"), Control<QLabel>(r, "LabelVol"),
             Control<QLabel>(r, "ImagePlayPauSt(0)"), Control<QLabel>(r, "ImagePlayPauSt(1)"),
             Control<QLabel>(r, "ImagePlayPauSt(2)")}) {
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(Ventanas, SpaceAndTheKeypadKeysDriveThePlayerFromAnywhereInTheReviewWindow) {
    analizar();
    ParaBorrar& r = abrirRevision();
    // Space sends "Control_Click 0" when ready, paused or stopped, "Control_Click 1" when playing,
    // and nothing when the state is undefined. The keypad's plus and minus change the volume by
    // ±1.
    const struct {
        EstadoReproduccion estadoJuego;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        std::vector<std::string> llamadas;
    } casos[] = {
        {kListo, Qt::Key_Space, {}, {"Control_Click 0"}},
        {kPausado, Qt::Key_Space, {}, {"Control_Click 0"}},
        {kDetenido, Qt::Key_Space, {}, {"Control_Click 0"}},
        {kReproduciendo, Qt::Key_Space, {}, {"Control_Click 1"}},
        {kIndefinido, Qt::Key_Space, {}, {}},
        {kReproduciendo, Qt::Key_Plus, Qt::KeypadModifier, {"CambiarVolumen 1"}},
        {kReproduciendo, Qt::Key_Minus, Qt::KeypadModifier, {"CambiarVolumen -1"}},
        {kReproduciendo, Qt::Key_Plus, {}, {}},  // the plus of the main keyboard
    };
    // Every case is repeated with the focus on the list, on a check box and on the window itself,
    // so the keys must reach the player wherever the focus is.
    for (QWidget* foco : std::initializer_list<QWidget*>{
             Control<QListView>(r, "ListBorrar"), Control<QCheckBox>(r, "CheckBorrado"), &r}) {
        for (const auto& c : casos) {
            // The fake player's state is set before each key, because the call that key sends
            // depends on it.
            reproductor->estadoJuego = c.estadoJuego;
            const std::size_t antes = reproductor->llamadas.size();
            QTest::keyClick(foco, c.tecla, c.mods);
            // The message names the widget with focus, the player state and the key.
            EXPECT_EQ(llamadasDesde(antes), c.llamadas)
                << foco->metaObject()->className() << " " << NombreEstado(c.estadoJuego) << " "
                << c.tecla;
        }
    }
    // Space is the player's: it neither ticks a box nor moves the list.
    EXPECT_FALSE(Control<QCheckBox>(r, "CheckBorrado")->isChecked());
}

// Checks that the volume meter's geometry and the status pictures follow the signals of the
// player.
TEST_F(Ventanas, TheMeterAndTheStatusPicturesFollowThePlayer) {
    analizar();
    ParaBorrar& r = abrirRevision();
    // The bar grows upward from y = 460: a volume of 40 gives height 3 × 40 = 120 with its top at
    // 340, and 0 gives height 0 with its top at 460.
    emit VozDelReproductor().CambioVolumen(40, QStringLiteral("-50 dB"));
    EXPECT_EQ(Control<QFrame>(r, "ShapeVol")->geometry(), QRect(766, 460 - 120, 8, 120));
    emit VozDelReproductor().CambioVolumen(0, QStringLiteral("-90 dB"));
    EXPECT_EQ(Control<QFrame>(r, "ShapeVol")->geometry(), QRect(766, 460, 8, 0));

    // A paused player shows picture 1 and hides pictures 0 and 2.
    emit VozDelReproductor().CambioEstado(kPausado);
    EXPECT_TRUE(Control<QLabel>(r, "ImagePlayPauSt(1)")->isVisible());
    EXPECT_FALSE(Control<QLabel>(r, "ImagePlayPauSt(0)")->isVisible());
    EXPECT_FALSE(Control<QLabel>(r, "ImagePlayPauSt(2)")->isVisible());
    // A hidden review window keeps the picture it had.
    r.hide();
    emit VozDelReproductor().CambioEstado(kDetenido);
    r.show();
    EXPECT_TRUE(Control<QLabel>(r, "ImagePlayPauSt(1)")->isVisible());
    EXPECT_FALSE(Control<QLabel>(r, "ImagePlayPauSt(2)")->isVisible());
}

// Of the letters assigned here only C (a RAM disk) and V (local) are offered. B, W and Z lie
// outside C to V, and F, G and H are removable, remote and optical. D comes from d's own map.
TEST_F(Ventanas, TheFolderWindowOffersLocalDisksAndRamDisksFromCToVOnly) {
    MapaUnidades m = d.mapa();
    m.asignar('B', e.raiz());
    m.asignar('C', e.raiz(), TipoUnidad::ramdisk);
    m.asignar('F', e.raiz(), TipoUnidad::extraible);
    m.asignar('G', e.raiz(), TipoUnidad::remota);
    m.asignar('H', e.raiz(), TipoUnidad::optica);
    m.asignar('V', e.raiz());
    m.asignar('W', e.raiz());
    m.asignar('Z', "/");
    // mapaPropio is set before form() is first called in this test.
    mapaPropio = m;
    form();
    Carpeta& c = registro.Ventana<Carpeta>();
    // The folder window is already visible right after form(), with no analysis run.
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(c.size(), QSize(400, 300));
    EXPECT_EQ(lineas(Control<QListWidget>(c, "ListDrive")), (QStringList{"C:\\", "D:\\", "V:\\"}));
    EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
              QStringLiteral("Escribir nombre de la carpeta de seguridad"));
    // The steps note starts visible at its fixed position; a click on its viewport hides it and
    // the info picture brings it back.
    EXPECT_TRUE(Control<CajaTexto>(c, "AvisoBack")->isVisible());
    EXPECT_EQ(Control<CajaTexto>(c, "AvisoBack")->pos(), QPoint(39, 93));
    EXPECT_EQ(Control<CajaTexto>(c, "AvisoBack")->toPlainText(),
              QStringLiteral("Pasos a seguir\n\n1 - Seleccionar letra unidad\n2 - Escribir nombre "
                             "de carpeta de seguridad.\n\nAl pulsar la tecla empezará el "
                             "proceso.\n\nClick para ocultar.\n"));
    EXPECT_EQ(Control<QListWidget>(c, "ListDrive")->toolTip(),
              QStringLiteral("Seleccionar solo una Unidad de disco, para copia de seguridad"));
    EXPECT_EQ(Control<QLineEdit>(c, "TextCarpeta")->toolTip(),
              QStringLiteral("Escribir nombre de carpeta de seguridad"));
    EXPECT_EQ(Control<Button>(c, "cmdCarpeta")->toolTip(),
              QStringLiteral("Pulsar para empezar proceso de borrado, según opciones"));
    clic(Control<CajaTexto>(c, "AvisoBack")->viewport());
    EXPECT_FALSE(Control<CajaTexto>(c, "AvisoBack")->isVisible());
    clic(Control<EtiquetaClic>(c, "ImageInfoVip"));
    EXPECT_TRUE(Control<CajaTexto>(c, "AvisoBack")->isVisible());

    // cmdCarpeta with nothing chosen says what is missing and chooses nothing.
    clic(Control<Button>(c, "cmdCarpeta"));
    EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
              QStringLiteral("Solo se puede seleccionar una Unidad"));
    clicUnidad(c, "D:\\");
    clic(Control<Button>(c, "cmdCarpeta"));
    EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
              QStringLiteral("Hay que escribir un nombre de carpeta"));
    EXPECT_FALSE(c.back);
    // After an existing folder, clearing the drive again says nothing.
    d.crearCarpeta("Ya");
    QTest::keyClicks(Control<QLineEdit>(c, "TextCarpeta"), QStringLiteral("Ya"));
    // The first click with an existing folder sets Existe; the next click reports the folder by
    // its full path.
    clic(Control<Button>(c, "cmdCarpeta"));
    EXPECT_TRUE(c.Existe);
    clic(Control<Button>(c, "cmdCarpeta"));
    EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(), QStringLiteral("La carpeta: D:\\Ya ya existe"));
    // A name no Windows path can hold is refused.
    clicUnidad(c, "D:\\");
    Control<QLineEdit>(c, "TextCarpeta")->setText(QStringLiteral("Copia ✓"));
    // The name with the check mark is refused with the invalid-characters message, and c.back
    // stays false.
    clic(Control<Button>(c, "cmdCarpeta"));
    EXPECT_FALSE(c.back);
    EXPECT_EQ(Control<QLabel>(c, "Aviso")->text(),
              QStringLiteral("El nombre de la carpeta lleva caracteres no válidos"));
}

// Checks the recovery window's refusals: a cancelled dialog, a path no drive letter reaches, a log
// whose name has other letter case, and a log with no files.
TEST_F(Ventanas, TheRecoveryWindowRefusesAnotherFileAndSendsAnEmptyLogToThePathStrip) {
    form();
    // The header is 44 characters + CRLF + 61 dashes + CRLF = 46 + 63 = 109 bytes; the assertion
    // pins that length.
    const std::string cabecera = std::string("Archivos borrados  03/11/2009 a las 21:07:45\r\n") +
                                 std::string(61, '-') + "\r\n";
    ASSERT_EQ(cabecera.size(), 109u);
    // One log holds one path under a lowercase name. The other holds only the header, so it names
    // no file.
    d.crear("Copia\\archivos_borrados.log", cabecera + "D:\\a.wav\r\n");
    d.crear("Vacia\\Archivos_Borrados.log", cabecera);

    clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
    Recuperar& rec = registro.Ventana<Recuperar>();
    EXPECT_EQ(rec.size(), QSize(680, 440));
    EXPECT_EQ(Control<QListView>(rec, "ListRecuperar")->toolTip(),
              QStringLiteral("Esta lista presenta los archivos que se han borrado"));
    EXPECT_EQ(Control<Button>(rec, "cmdOpen")->toolTip(), QStringLiteral("Abrir archivo log"));
    EXPECT_EQ(Control<Button>(rec, "Command1")->toolTip(),
              QStringLiteral("Recuperar archivos al origen"));
    // With no analysis run, opening the recovery window has sent only "Descargar" to the player.
    EXPECT_EQ(reproductor->llamadas, std::vector<std::string>{"Descargar"});

    // A cancelled dialog: nothing.
    clic(Control<Button>(rec, "cmdOpen"));
    EXPECT_TRUE(rec.isVisible());
    EXPECT_TRUE(lineas(Control<QListView>(rec, "ListRecuperar")).isEmpty());
    // A path no drive letter reaches.
    dialogos->respuestas.push_back(QStringLiteral("/nonexistent/Archivos_Borrados.log"));
    clic(Control<Button>(rec, "cmdOpen"));
    ASSERT_EQ(dialogos->errores.size(), 1);
    EXPECT_EQ(
        dialogos->errores.front(),
        QStringLiteral("Ninguna letra de unidad lleva a: /nonexistent/Archivos_Borrados.log"));
    EXPECT_EQ(dialogos->padres.back(), &rec);
    // Another name, in other letters: the window hides, the label says why but stays hidden.
    dialogos->respuestas.push_back(nativo(d, "Copia\\archivos_borrados.log"));
    clic(Control<Button>(rec, "cmdOpen"));
    // EsperarTrabajos waits for the log to be read in the background before the window's state is
    // checked.
    ASSERT_TRUE(EsperarTrabajos());
    EXPECT_TRUE(registro.Cargada<Recuperar>());
    EXPECT_FALSE(rec.isVisible());
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(), QStringLiteral("Este archivo no es válido"));
    EXPECT_FALSE(Control<QLabel>(rec, "Label1")->isVisible());
    // A log that names no file: the warning in the main window's path strip; the window goes.
    rec.show();
    dialogos->respuestas.push_back(nativo(d, "Vacia\\Archivos_Borrados.log"));
    clic(Control<Button>(rec, "cmdOpen"));
    ASSERT_TRUE(EsperarTrabajos());
    // A header-only log unloads the recovery window, and the warning goes to the main window's
    // ListPath as two lines.
    EXPECT_FALSE(registro.Cargada<Recuperar>());
    EXPECT_TRUE(Control<QListView>(form(), "ListPath")->isVisible());
    EXPECT_EQ(lineas(Control<QListView>(form(), "ListPath")),
              (QStringList{" >>> AVISO <<< ", "   Este archivo no tiene archivos para recuperar"}));
}

// A log cut short: the line that names no file is named in a message over the window and left
// out of the list and of its count.
TEST_F(Ventanas, TheRecoveryWindowLeavesOutAndNamesALineThatNamesNoFile) {
    // The log holds one real path and a line that is only the drive root.
    form();
    const std::string cabecera = std::string("Archivos borrados  03/11/2009 a las 21:07:45\r\n") +
                                 std::string(61, '-') + "\r\n";
    d.crear("Copia\\Archivos_Borrados.log",
            cabecera + "D:\\Sesiones\\Audio\\viejo1.wav\r\nD:\\\r\n");
    clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
    Recuperar& rec = registro.Ventana<Recuperar>();
    dialogos->respuestas.push_back(nativo(d, "Copia\\Archivos_Borrados.log"));
    clic(Control<Button>(rec, "cmdOpen"));
    ASSERT_TRUE(EsperarTrabajos());

    // Only the real path is listed; Label1 gives the count 1 followed by the header's first line.
    EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")),
              QStringList{"D:\\Sesiones\\Audio\\viejo1.wav"});
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(),
              QStringLiteral("Hay: 1 Archivos borrados  03/11/2009 a las 21:07:45"));
    // The skipped line is named in exactly one error over the recovery window. Command1 stays
    // visible, so the remaining file can still be recovered.
    ASSERT_EQ(dialogos->errores.size(), 1);
    EXPECT_EQ(
        dialogos->errores.front(),
        QStringLiteral("Estas líneas del log no nombran un archivo y no se recuperarán:\n\nD:\\"));
    EXPECT_EQ(dialogos->padres.back(), &rec);
    EXPECT_TRUE(Control<Button>(rec, "Command1")->isVisible());
}

// Checks the lost-files window: its size, tooltips, hiding and return, and how cmdLog saves the
// list.
TEST_F(Ventanas, TheLostFilesWindowHidesComesBackWithItsListAndSavesAsAsked) {
    analizar();
    Form1& f = form();
    clic(Control<Button>(f, "cmdPerdidos"));
    Perdidos& p = registro.Ventana<Perdidos>();
    EXPECT_EQ(p.size(), QSize(720, 460));
    EXPECT_EQ(Control<QListView>(p, "ListPerdidos")->toolTip(),
              QStringLiteral("Lista de archivos perdidos"));
    EXPECT_EQ(Control<Button>(p, "cmdLog")->toolTip(),
              QStringLiteral("Salvar este listado en un fichero tipo log "));
    EXPECT_EQ(Control<Button>(p, "cmdSalir")->toolTip(), QStringLiteral("Salir de la aplicación"));
    EXPECT_EQ(Control<Button>(p, "Salir")->toolTip(), QStringLiteral("Cerrar la aplicación"));
    EXPECT_EQ(Control<Button>(p, "Button2")->toolTip(),
              QStringLiteral("Minimizar a barra de tareas"));
    const QStringList lista = lineas(Control<QListView>(p, "ListPerdidos"));
    // The standard analysis puts four lines in the lost-files list.
    ASSERT_EQ(lista.size(), 4);
    // Both close buttons only hide the window. The main window is moved by (7, 5) each time, so
    // reopening must place the window at f.pos() + kPerdidosDesdeForm1 again, with its list
    // unchanged.
    for (Button* cerrar : {Control<Button>(p, "cmdSalir"), Control<Button>(p, "Salir")}) {
        clic(cerrar);
        EXPECT_FALSE(p.isVisible());
        f.move(f.pos() + QPoint(7, 5));
        clic(Control<Button>(f, "cmdPerdidos"));
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.pos(), f.pos() + kPerdidosDesdeForm1);
        EXPECT_EQ(lineas(Control<QListView>(p, "ListPerdidos")), lista);
    }
    // cmdPerdidos also hides the window when it is visible; the second click opens it again for
    // the saves below.
    clic(Control<Button>(f, "cmdPerdidos"));
    EXPECT_FALSE(p.isVisible());
    clic(Control<Button>(f, "cmdPerdidos"));

    // Cancelled: nothing written. A name without extension gets ".log"; a file of that name
    // is replaced only after a yes.
    clic(Control<Button>(p, "cmdLog"));
    // The cancelled save leaves e's root empty.
    EXPECT_TRUE(std::filesystem::is_empty(e.raiz()));
    // A file lista.log with "anterior" exists, and each answer is the bare name "lista". The first
    // case answers no and must keep "anterior"; the second answers yes and is checked after the
    // loop.
    e.crear("lista.log", "anterior");
    const struct {
        bool si;
        std::string queda;
    } casos[] = {{false, "anterior"}, {true, ""}};
    for (const auto& c : casos) {
        dialogos->respuestas.push_back(nativo(e, "lista"));
        dialogos->si.push_back(c.si);
        clic(Control<Button>(p, "cmdLog"));
        EXPECT_EQ(dialogos->preguntas.back(),
                  QStringLiteral("lista.log ya existe.\n¿Desea reemplazarlo?"));
        if (!c.queda.empty()) {
            EXPECT_EQ(e.contenido("lista.log"), c.queda);
        }
    }
    // After the yes, lista.log holds the list, starting with its first numbered entry. No file
    // without the extension is written.
    EXPECT_TRUE(e.contenido("lista.log").starts_with("1 --> D:\\Sesiones\\Otro.vip\r\n"));
    EXPECT_FALSE(e.existe("lista"));
    // A save that cannot be written is said, never lost quietly.
    dialogos->respuestas.push_back(nativo(e, "NoHay\\lista.log"));
    clic(Control<Button>(p, "cmdLog"));
    ASSERT_FALSE(dialogos->errores.isEmpty());
    EXPECT_TRUE(dialogos->errores.back().startsWith(
        QStringLiteral("No se pudo guardar E:\\NoHay\\lista.log")));
    EXPECT_EQ(dialogos->padres.back(), &p);
}

// Checks that a second analysis refreshes the review and lost-files windows that are still open.
TEST_F(Ventanas, ANewAnalysisRefreshesTheOpenReviewAndLostFilesWindows) {
    analizar();
    Form1& f = form();
    ParaBorrar& r = abrirRevision();
    clic(Control<Button>(f, "cmdPerdidos"));
    Perdidos& p = registro.Ventana<Perdidos>();
    ASSERT_EQ(lineas(Control<QListView>(r, "ListBorrar")).size(), 4);

    // One unused file is added and one used file is removed, so the second analysis finds 5 unused
    // files and a missing voz.wav.
    audio("nuevo.wav");
    std::filesystem::remove(d.nativo("Sesiones\\Audio\\voz.wav"));
    analizar();
    // qWait(0) runs the pending events, so the open windows' refresh has happened before the
    // checks.
    QTest::qWait(0);
    EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")),
              lineas(Control<QListView>(f, "ListBorrar")));
    EXPECT_EQ(lineas(Control<QListView>(r, "ListStatus")),
              lineas(Control<QListView>(f, "ListBorrar")));
    EXPECT_EQ(lineas(Control<QListView>(r, "ListBorrar")).size(), 5);
    // After a refresh the label reads "Archivos no utilizados", not the "Archivos a borrar" text
    // that Delete writes.
    EXPECT_EQ(Control<EtiquetaClic>(r, "LabelErase")->text(),
              QStringLiteral("Archivos no utilizados: 5"));
    EXPECT_TRUE(lineas(Control<QListView>(p, "ListPerdidos"))
                    .contains(QStringLiteral("D:\\Sesiones\\Audio\\voz.wav")));
    EXPECT_EQ(Control<QLabel>(p, "TextEncontrados")->text(),
              QStringLiteral("Encontrados: 2 archivos perdidos o desubicados"));
}

// Checks that no run starts while the main window reports an analysis under way.
TEST_F(Ventanas, NoRunStartsWhileAnAnalysisIsUnderWay) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    ParaBorrar& r = abrirRevisionDesdeOpciones();
    // While the decoding is simulated, correr deletes nothing: the four files stay and cmdHecho is
    // still there.
    form().SimularDescodificacion(true);
    correr();
    form().SimularDescodificacion(false);
    for (const char* sigue : {"viejo1.wav", "viejo2.wav", "voz.H2", "viejo1.HDP"}) {
        EXPECT_TRUE(d.existe(std::string("Sesiones\\Audio\\") + sigue)) << sigue;
    }
    EXPECT_TRUE(Control<Button>(r, "cmdHecho")->isVisible());
    // With the simulation off, the run's question is answered yes, and then the files are deleted.
    dialogos->si.push_back(true);
    correr();
    EXPECT_FALSE(d.existe("Sesiones\\Audio\\viejo1.wav"));
    EXPECT_FALSE(d.existe("Sesiones\\Audio\\voz.H2"));
}

TEST_F(Ventanas, AFileTheBackupCannotTakeStaysAndTheReviewWindowSaysWhy) {
    // Two unused files of one name: the second finds the first's copy in the backup folder.
    d.crear("Sesiones\\Audio\\Mezcla\\viejo1.wav", "otra toma de viejo1");
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
    marcar(Control<QCheckBox>(opciones(), "CheckBackup"));
    ParaBorrar& r = abrirRevisionDesdeOpciones();
    correr();

    // Exactly one error lists the file that stayed and why, shown over the review window.
    ASSERT_EQ(dialogos->errores.size(), 1);
    EXPECT_EQ(
        dialogos->errores.front(),
        QStringLiteral("1 archivos no se han borrado:\n\nD:\\Sesiones\\Audio\\Mezcla\\"
                       "viejo1.wav: no se pudo copiar (ya existe un archivo con ese nombre)"));
    EXPECT_EQ(dialogos->padres.back(), &r);
    // The file that stayed is untouched, the backup holds the first file's bytes, and the first
    // original is gone.
    EXPECT_EQ(d.contenido("Sesiones\\Audio\\Mezcla\\viejo1.wav"), "otra toma de viejo1");
    EXPECT_EQ(d.contenido("Back\\viejo1.wav"), bytes("viejo1.wav"));
    EXPECT_FALSE(d.existe("Sesiones\\Audio\\viejo1.wav"));
    // The options window's labels give the count that stayed and the backup folder.
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelInfo")->text(),
              QStringLiteral(" >> Terminado: 1 archivos no se han borrado << "));
    EXPECT_EQ(Control<QLabel>(opciones(), "LabelCopia")->text(),
              QStringLiteral("Copia de seguridad en D:\\Back"));
    // The file that stayed stays listed; the one that went does not.
    for (const QStringList& l : {lineas(Control<QListView>(r, "ListBorrar")),
                                 lineas(Control<QListView>(form(), "ListBorrar"))}) {
        EXPECT_TRUE(l.contains(QStringLiteral("D:\\Sesiones\\Audio\\Mezcla\\viejo1.wav")));
        EXPECT_FALSE(l.contains(QStringLiteral("D:\\Sesiones\\Audio\\viejo1.wav")));
    }
}

// Whatever a run ends with reads whole in the result label, with the largest counts and sizes
// it may carry; the details go to the message box.
TEST_F(Ventanas, EveryClosingTextOfARunReadsWholeInTheResultLabel) {
    // No analysis is needed: each text is written into the label directly, then shown with
    // VerInfo(true).
    form();
    BacUp& op = opciones();
    op.show();
    const QString textos[] = {
        QStringLiteral(" >> Simulación: 99999 archivos se habrían borrado (999,9 GB) << "),
        QStringLiteral(" >> Terminado: 99999 archivos no se han borrado << "),
        QStringLiteral(" >> Se han efectuado todas las operaciones << "),
        QStringLiteral(" >> No se pudo crear la copia de seguridad << "),
        QStringLiteral(" >> Proyectos cambiados, nada borrado: vuelva a analizar << "),
    };
    for (const QString& texto : textos) {
        // SCOPED_TRACE names the text in any failure that SinRecortes reports.
        SCOPED_TRACE(texto.toStdString());
        op.MostrarInfo(texto);
        op.VerInfo(true);
        SinRecortes(op);
    }
}

// Checks that every role set by the cleanup windows has a rule in the style sheet.
TEST_F(Ventanas, EveryRoleTheCleanupWindowsGiveHasItsRuleInTheStyleSheet) {
    form();
    // Each Ventana call loads its window, so their roles are set before Roles() collects them.
    registro.Ventana<BacUp>();
    registro.Ventana<Carpeta>();
    registro.Ventana<Recuperar>();
    registro.Ventana<Perdidos>();
    const RolesVistos r = Roles();
    // A non-empty set of roles keeps the next check from passing with nothing collected; any role
    // without a rule is named in the message.
    EXPECT_FALSE(r.todos.isEmpty());
    EXPECT_TRUE(r.sinRegla.isEmpty()) << QStringList(r.sinRegla.values()).join(' ').toStdString();
}

}  // namespace
}  // namespace tarvel::prueba
