// The recovery window reads its log on another thread while the person goes on using the
// windows: what they do before the reading ends decides what, if anything, it shows.

#include "tests/cleanup/limpieza_prueba.h"

namespace tarvel::prueba {
namespace {

class LecturaRecuperar : public LimpiezaPrueba {
protected:
    static std::string cabecera(const std::string& hora) {
        return "Archivos borrados  03/11/2009 a las " + hora + "\r\n" + std::string(61, '-') +
               "\r\n";
    }
    // Copia1 lists two files, Copia2 one, each with its backup copy beside the log; Grande
    // lists many, so it takes longer to read; Vacia names none, so reading it closes the
    // window and warns in the main window's path strip.
    void logs() {
        std::string grande = cabecera("20:00:00");
        for (int i = 0; i < 100000; ++i)
            grande += "D:\\Perdidos\\toma" + std::to_string(i) + ".wav\r\n";
        d.crear("Grande\\Archivos_Borrados.log", grande);
        d.crear("Copia1\\Archivos_Borrados.log",
                cabecera("21:07:45") + "D:\\Perdidos\\uno.wav\r\nD:\\Perdidos\\dos.wav\r\n");
        d.crear("Copia1\\uno.wav", "uno");
        d.crear("Copia1\\dos.wav", "dos");
        d.crear("Copia2\\Archivos_Borrados.log",
                cabecera("22:10:00") + "D:\\Perdidos\\tres.wav\r\n");
        d.crear("Copia2\\tres.wav", "tres");
        d.crear("Vacia\\Archivos_Borrados.log", cabecera("21:07:45"));
        d.crearCarpeta("Perdidos");
    }
    Recuperar& abrirVentana() {
        clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
        return registro.Ventana<Recuperar>();
    }
    // Chooses a log in the open dialog; the reading it starts is left running.
    void elegir(Recuperar& rec, const std::string& log) {
        dialogos->respuestas.push_back(nativo(d, log));
        clic(Control<Button>(rec, "cmdOpen"));
    }
    bool avisoEnRuta() { return Control<QListView>(form(), "ListPath")->isVisible(); }
};

// Closed by its own button (unloaded) or by the window system (hidden, still loaded): the log
// that was being read neither warns in the path strip nor closes the window afterwards.
TEST_F(LecturaRecuperar, AWindowClosedWhileItsLogIsReadShowsNothingOfIt) {
    logs();
    struct Caso {
        const char* como;
        bool porSalir;
    };
    for (const Caso& c : {Caso{"Salir", true}, Caso{"el sistema de ventanas", false}}) {
        SCOPED_TRACE(c.como);
        Recuperar& rec = abrirVentana();
        QPointer<Recuperar> ventana = &rec;
        elegir(rec, "Vacia\\Archivos_Borrados.log");
        if (c.porSalir) {
            clic(Control<Button>(rec, "Salir"));
        } else {
            rec.close();
        }
        // The reading may end before the closed window is destroyed.
        ASSERT_TRUE(EsperarTrabajos());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(registro.Cargada<Recuperar>(), !c.porSalir);
        EXPECT_EQ(ventana.isNull(), c.porSalir);
        EXPECT_FALSE(avisoEnRuta());
        registro.Descargar<Recuperar>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A second log chosen before the first is read is the one listed and restored, even when the
// first ends later; the restore button does nothing while the list is about to change.
TEST_F(LecturaRecuperar, ASecondLogChosenWhileTheFirstIsReadIsTheOneShownAndRestored) {
    logs();
    Recuperar& rec = abrirVentana();
    elegir(rec, "Grande\\Archivos_Borrados.log");
    elegir(rec, "Copia2\\Archivos_Borrados.log");
    ASSERT_TRUE(EsperarTrabajos());
    EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")),
              QStringList{"D:\\Perdidos\\tres.wav"});
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(),
              QStringLiteral("Hay: 1 Archivos borrados  03/11/2009 a las 22:10:00"));

    // Copia1 again, and the button pressed before its lines are in.
    elegir(rec, "Copia1\\Archivos_Borrados.log");
    ASSERT_TRUE(Control<Button>(rec, "Command1")->isVisible());
    clic(Control<Button>(rec, "Command1"));
    EXPECT_FALSE(d.existe("Perdidos\\tres.wav"));
    ASSERT_TRUE(EsperarTrabajos());
    EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")),
              (QStringList{"D:\\Perdidos\\uno.wav", "D:\\Perdidos\\dos.wav"}));

    clic(Control<Button>(rec, "Command1"));
    QTest::qWait(20);  // the analysis a restore repeats, from the event loop
    ASSERT_TRUE(EsperarLibre(form()));
    EXPECT_EQ(d.contenido("Perdidos\\uno.wav"), "uno");
    EXPECT_EQ(d.contenido("Perdidos\\dos.wav"), "dos");
    EXPECT_FALSE(d.existe("Perdidos\\tres.wav"));
    EXPECT_EQ(Control<QLabel>(rec, "Label1")->text(), QStringLiteral("Operación terminada"));
    EXPECT_TRUE(dialogos->errores.isEmpty()) << dialogos->errores.join('\n').toStdString();
}

// "Abrir" pressed again and the dialog cancelled: the log being read is still the one wanted.
// What it brings waits for the dialog to close, as a real dialog delivers events while it is
// open: a log naming no file would otherwise close the window under its own dialog.
TEST_F(LecturaRecuperar, AReadingThatEndsWhileTheOpenDialogIsUpIsShownOnceItIsCancelled) {
    logs();
    Recuperar& rec = abrirVentana();
    QPointer<Recuperar> ventana = &rec;
    elegir(rec, "Vacia\\Archivos_Borrados.log");
    bool llego = false;
    dialogos->mientrasAbierto = [&] {
        llego = EsperarTrabajos();
        EXPECT_TRUE(registro.Cargada<Recuperar>());
        EXPECT_FALSE(avisoEnRuta());
    };
    clic(Control<Button>(rec, "cmdOpen"));  // cancelled
    dialogos->mientrasAbierto = nullptr;
    ASSERT_TRUE(llego);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(registro.Cargada<Recuperar>());
    EXPECT_TRUE(ventana.isNull());
    EXPECT_EQ(lineas(Control<QListView>(form(), "ListPath")),
              (QStringList{" >>> AVISO <<< ", "   Este archivo no tiene archivos para recuperar"}));
}

// The same, with another log chosen in that dialog: only the new one is listed.
TEST_F(LecturaRecuperar, AReadingThatEndsWhileAnotherLogIsChosenIsNeverShown) {
    logs();
    Recuperar& rec = abrirVentana();
    elegir(rec, "Vacia\\Archivos_Borrados.log");
    dialogos->mientrasAbierto = [&] { EsperarTrabajos(); };
    elegir(rec, "Copia2\\Archivos_Borrados.log");
    dialogos->mientrasAbierto = nullptr;
    ASSERT_TRUE(EsperarTrabajos());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(registro.Cargada<Recuperar>());
    EXPECT_FALSE(avisoEnRuta());
    EXPECT_EQ(lineas(Control<QListView>(rec, "ListRecuperar")),
              QStringList{"D:\\Perdidos\\tres.wav"});
    EXPECT_TRUE(Control<Button>(rec, "Command1")->isVisible());
}

}  // namespace
}  // namespace tarvel::prueba
