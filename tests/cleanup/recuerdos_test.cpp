// What the cleanup windows remember from one run of the program to the next: the options of
// "Opciones de copia de seguridad", the last backup folder (where the recovery looks first)
// and the folders their file dialogs chose from.

#include <filesystem>

#include "tests/cleanup/limpieza_prueba.h"

namespace tarvel::prueba {
namespace {

class Recuerdos : public LimpiezaPrueba {
protected:
    // The program ends and starts again: every window goes, the settings file stays.
    Form1& deNuevo() {
        registro.DescargarTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form();
    }
    static std::vector<bool> casillas(const BacUp& o) {
        return {Control<QCheckBox>(o, "CheckBorrar")->isChecked(),
                Control<QCheckBox>(o, "CheckBackup")->isChecked(),
                Control<QCheckBox>(o, "CheckRuta")->isChecked(),
                Control<QCheckBox>(o, "CheckBorraAsociados")->isChecked()};
    }
};

TEST_F(Recuerdos, TheBackupOptionsSurviveTheWindowAndTheProgram) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    EXPECT_EQ(casillas(opciones()), std::vector<bool>(4, false));  // a new installation
    marcar(Control<QCheckBox>(opciones(), "CheckBackup"));
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    const std::vector<bool> elegidas{false, true, false, true};

    clic(Control<Button>(opciones(), "Salir"));
    ASSERT_FALSE(registro.Cargada<BacUp>());
    clic(Control<Button>(form(), "CommandBorrado"));
    EXPECT_EQ(casillas(opciones()), elegidas);

    deNuevo();
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    EXPECT_EQ(casillas(opciones()), elegidas);
    marcar(Control<QCheckBox>(opciones(), "CheckBorraAsociados"));
    clic(Control<Button>(opciones(), "cmdSalir"));
    clic(Control<Button>(deNuevo(), "CommandBorrado"));
    EXPECT_EQ(casillas(opciones()), (std::vector<bool>{false, true, false, false}));
}

TEST_F(Recuerdos, TheRecoveryLooksFirstWhereTheLastBackupWentInALaterRun) {
    analizar();
    clic(Control<Button>(form(), "CommandBorrado"));
    marcar(Control<QCheckBox>(opciones(), "CheckBorrar"));
    marcar(Control<QCheckBox>(opciones(), "CheckBackup"));
    abrirRevisionDesdeOpciones();
    correr();
    ASSERT_TRUE(d.existe("Back\\Archivos_Borrados.log"));

    // Not loaded yet in the new run: the folder comes from the settings alone.
    Form1& f = deNuevo();
    EXPECT_FALSE(registro.Cargada<BacUp>());
    clic(Control<EtiquetaClic>(f, "RecuperaBorrados"));
    clic(Control<Button>(registro.Ventana<Recuperar>(), "cmdOpen"));  // cancelled
    EXPECT_EQ(dialogos->carpetas.back(), nativo(d, "Back"));
    // The options window knows it too.
    clic(Control<Button>(f, "CommandBorrado"));
    EXPECT_EQ(opciones().ruta, "D:\\Back");

    // A log chosen elsewhere: that folder is where the dialog starts next time.
    e.crear("Viejas\\Archivos_Borrados.log", "no es un log");
    dialogos->respuestas.push_back(nativo(e, "Viejas\\Archivos_Borrados.log"));
    clic(Control<Button>(registro.Ventana<Recuperar>(), "cmdOpen"));
    ASSERT_TRUE(EsperarTrabajos());
    deNuevo();
    clic(Control<EtiquetaClic>(form(), "RecuperaBorrados"));
    clic(Control<Button>(registro.Ventana<Recuperar>(), "cmdOpen"));
    EXPECT_EQ(dialogos->carpetas.back(), nativo(e, "Viejas"));
}

TEST_F(Recuerdos, TheLostFilesAreSavedWhereTheyWereSavedLastTime) {
    analizar();
    clic(Control<Button>(form(), "cmdPerdidos"));
    clic(Control<Button>(registro.Ventana<Perdidos>(), "cmdLog"));  // cancelled
    EXPECT_EQ(dialogos->carpetas.back(), nativo(d, "Sesiones"));    // the project's folder
    e.crearCarpeta("Listas");
    dialogos->respuestas.push_back(nativo(e, "Listas\\perdidos.log"));
    clic(Control<Button>(registro.Ventana<Perdidos>(), "cmdLog"));
    ASSERT_TRUE(e.existe("Listas\\perdidos.log"));

    deNuevo();
    analizar();
    clic(Control<Button>(form(), "cmdPerdidos"));
    clic(Control<Button>(registro.Ventana<Perdidos>(), "cmdLog"));
    EXPECT_EQ(dialogos->carpetas.back(), nativo(e, "Listas"));
}

}  // namespace
}  // namespace tarvel::prueba
