// Plays one scene of the cleanup windows over a demonstration archive (tarvel-demo) and saves
// a picture of the whole screen, to look at the windows as a user sees them:
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" cleanup_escaparate ARCHIVO ESCENA salida.png
//
// Scenes: opciones, revision, nota, carpeta, defecto, hecho, recuperar, aviso, perdidos, and
// borrado: a mark cleared, the review closed and opened again, the marked files backed up and
// deleted, then restored from the log, with list 4 and the marks written to standard output
// at each step ("paso: linea|linea|..."), for the desktop suite to hold against the disk.
// The archive is drive D:; a scratch folder beside it is drive C:, where backups go.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "cleanup/bacup.h"
#include "cleanup/carpeta.h"
#include "cleanup/limpieza.h"
#include "cleanup/paraborrar.h"
#include "cleanup/perdidos.h"
#include "cleanup/recuperar.h"
#include "mainwin/form1.h"
#include "shell/dialogos.h"
#include "shell/registro_ventanas.h"
#include "shell/vestuario.h"
#include "tests/support/control.h"
#include "tests/support/escena.h"
#include "tests/support/espera_ventana.h"
#include "tests/support/trabajos.h"

namespace {

using namespace tarvel;
using tarvel::prueba::Control;

using prueba::DialogoFijo;
using prueba::Esperar;
using prueba::EsperarTrabajos;
using prueba::Foto;

// Clicks the widget's centre with the left button and no modifiers.
void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;  // never the user's remembered choices
    // Needs exactly three arguments: the archive folder, the scene name and the output picture.
    if (argc != 4) {
        std::fprintf(stderr, "uso: cleanup_escaparate ARCHIVO ESCENA salida.png\n");
        return 2;
    }
    tarvel::prueba::ElegirIdiomaDeEscena();
    VestirAplicacion(app);
    const QString archivo = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString escena = QString::fromLocal8Bit(argv[2]);
    const QString salida = QString::fromLocal8Bit(argv[3]);
    // The copies folder sits next to the archive and becomes drive C:, so backups and logs stay
    // out of the archive itself.
    const QString copias = archivo + QStringLiteral("-copias");
    QDir().mkpath(copias);

    MapaUnidades mapa;
    mapa.asignar('C', QFile::encodeName(copias).toStdString());
    mapa.asignar('D', QFile::encodeName(archivo).toStdString());
    // Drive E: is an optical drive mapped to a path that does not exist.
    mapa.asignar('E', "/nonexistent", TipoUnidad::optica);
    // Ownership of the dialog double passes to InstalarDialogos. The reference is kept so later
    // steps can change the path the open dialog returns.
    auto dialogos = std::make_unique<DialogoFijo>();
    DialogoFijo& dialogo = *dialogos;
    dialogo.ruta = archivo + QStringLiteral("/Sesiones/Balada.vip");
    InstalarDialogos(std::move(dialogos));

    RegistroVentanas& registro = Ventanas();
    InstalarLimpieza(std::make_unique<LimpiezaVentanas>(registro));
    registro.Registrar<Form1>([&] { return new Form1(registro, mapa); });
    Form1& form = registro.Ventana<Form1>();
    form.show();
    Esperar(300);
    // Subfolders are included before the archive is opened. EsperarLibre waits for the analysis to
    // finish before any scene goes on.
    Control<QCheckBox>(form, "CheckSubPath")->setChecked(true);
    Clic(Control<Button>(form, "AbrirFichero"));
    prueba::EsperarLibre(form);

    if (escena == QStringLiteral("perdidos")) {
        Clic(Control<Button>(form, "cmdPerdidos"));
        return Foto(salida) ? 0 : 1;
    }
    // Both scenes write a header line and a 61-dash separator. Only "recuperar" adds paths, so
    // "aviso" gets a log with no files to restore.
    if (escena == QStringLiteral("recuperar") || escena == QStringLiteral("aviso")) {
        const QString log = copias + QStringLiteral("/Archivos_Borrados.log");
        // Binary mode writes the CR LF pairs as they are.
        std::ofstream f(QFile::encodeName(log).toStdString(), std::ios::binary);
        f << "Archivos borrados  03/11/2009 a las 21:07:45\r\n" << std::string(61, '-') << "\r\n";
        if (escena == QStringLiteral("recuperar")) {
            f << "D:\\Sesiones\\Audio\\Toma_descartada_1.wav\r\n"
                 "D:\\Sesiones\\Audio\\Toma_descartada_2.wav\r\n"
                 "D:\\Sesiones\\Audio\\Prueba_micro.wav\r\n";
        }
        // The file is closed before the restore window reads it.
        f.close();
        dialogo.ruta = log;
        emit Control<EtiquetaClic>(form, "RecuperaBorrados")->Click();
        Recuperar& recuperar = registro.Ventana<Recuperar>();
        recuperar.move(form.pos() + QPoint(160, 120));
        Clic(Control<Button>(recuperar, "cmdOpen"));
        return Foto(salida) ? 0 : 1;
    }

    Clic(Control<Button>(form, "CommandBorrado"));
    BacUp& opciones = registro.Ventana<BacUp>();
    opciones.move(form.pos() + QPoint(540, 40));
    if (escena == QStringLiteral("opciones")) {
        Control<QCheckBox>(opciones, "CheckBorrar")->setChecked(true);
        Control<QCheckBox>(opciones, "CheckBackup")->setChecked(true);
        emit Control<EtiquetaClic>(opciones, "ImageInfoVip")->Click();
        return Foto(salida) ? 0 : 1;
    }
    Clic(Control<Button>(opciones, "cmdBorrar"));
    ParaBorrar& revision = registro.Ventana<ParaBorrar>();
    revision.move(form.pos() + QPoint(60, 230));
    // Selects row 2 of ListBorrar and clicks row 1 of ListStatus, so the pictures of the later
    // scenes show a selection.
    Control<QListView>(revision, "ListBorrar")
        ->setCurrentIndex(Control<QListView>(revision, "ListBorrar")->model()->index(2, 0));
    emit Control<QListView>(revision, "ListStatus")
        ->clicked(Control<QListView>(revision, "ListStatus")->model()->index(1, 0));
    if (escena == QStringLiteral("nota")) {
        emit Control<EtiquetaClic>(revision, "ImageInfoVip")->Click();
        return Foto(salida) ? 0 : 1;
    }
    if (escena == QStringLiteral("revision")) {
        Control<QCheckBox>(revision, "CheckAudio")->setChecked(true);
        Control<QFrame>(revision, "ShapeVol")->show();
        Control<QLabel>(revision, "LabelVol")->show();
        revision.VuMe(60);
        revision.EstadoPlayer(EstadoReproduccion::kReproduciendo);
        return Foto(salida) ? 0 : 1;
    }

    // Prints one step as "paso: a|b|c". It flushes each time so the line is out even if a later
    // step returns early.
    const auto decir = [&](const char* paso, const std::vector<std::string>& lineas) {
        std::string texto;
        for (const std::string& l : lineas) texto += (texto.empty() ? "" : "|") + l;
        std::printf("%s: %s\n", paso, texto.c_str());
        std::fflush(stdout);
    };
    // Pairs each review line with "=1" or "=0" from the mark at the same index; lineas and marcas
    // are read as parallel lists.
    const auto marcas = [&] {
        std::vector<std::string> m;
        const Analisis& e = form.analisis();
        for (std::size_t i = 0; i < e.revision.lineas.size(); ++i) {
            m.push_back(e.revision.lineas[i] + (e.revision.marcas[i] ? "=1" : "=0"));
        }
        return m;
    };
    ParaBorrar* enRevision = &revision;
    // Prints list 4 and the marks, closes the review, then reopens it through cmdBorrar so the
    // marks can be printed again after reopening.
    if (escena == QStringLiteral("borrado")) {
        decir("lista4", form.analisis().noUtilizados);
        decir("marcas", marcas());
        emit Control<Button>(revision, "cmdSalir")->Click();
        Esperar(200);
        Clic(Control<Button>(opciones, "cmdBorrar"));
        enRevision = &registro.Ventana<ParaBorrar>();
        decir("marcas reabierta", marcas());
    }
    Control<QCheckBox>(opciones, "CheckBorrar")->setChecked(true);
    Control<QCheckBox>(opciones, "CheckBackup")->setChecked(true);
    // A dry run asks for no folder: the folder's scenes start a real run and close the folder
    // window, which leaves every file where it was; "borrado" deletes for real.
    const bool pideCarpeta =
        escena == QStringLiteral("carpeta") || escena == QStringLiteral("defecto");
    // Per the comment above, this box makes the run a dry one. Only the scenes other than carpeta,
    // defecto and borrado check it.
    Control<QCheckBox>(*enRevision, "CheckBorrado")
        ->setChecked(!pideCarpeta && escena != QStringLiteral("borrado"));
    // "defecto": the default backup folder exists already, so the run asks for another.
    if (escena == QStringLiteral("defecto")) {
        QDir(archivo).mkdir(QStringLiteral("Back"));
    } else {
        Control<QCheckBox>(opciones, "CheckRuta")->setChecked(true);
    }
    // Only the folder scenes set this flag, inside the timer below.
    bool hecha = true;
    // Scheduled before the cmdHecho click, so it fires during the waits that follow. It returns
    // without doing anything if no folder window is open.
    QTimer::singleShot(600, [&] {
        Carpeta* carpeta = registro.Buscar<Carpeta>();
        if (!carpeta) return;
        carpeta->move(form.pos() + QPoint(300, 180));
        if (escena == QStringLiteral("carpeta") || escena == QStringLiteral("defecto")) {
            Control<QLineEdit>(*carpeta, "TextCarpeta")->setText(QStringLiteral("Copia2"));
            emit Control<CajaTexto>(*carpeta, "AvisoBack")->Click();
            // The folder scenes take their picture here, while the folder window is open, then
            // close the window.
            hecha = Foto(salida);
            emit Control<Button>(*carpeta, "cmdSalir")->Click();
            return;
        }
        // A name built from the current milliseconds gives each run its own Copia_ folder.
        Control<QLineEdit>(*carpeta, "TextCarpeta")
            ->setText(QStringLiteral("Copia_%1").arg(QDateTime::currentMSecsSinceEpoch()));
        Control<QListWidget>(*carpeta, "ListDrive")->setCurrentRow(0);
        emit Control<QListWidget>(*carpeta, "ListDrive")
            ->itemClicked(Control<QListWidget>(*carpeta, "ListDrive")->item(0));
    });
    Clic(Control<Button>(*enRevision, "cmdHecho"));
    Esperar(1500);
    if (escena == QStringLiteral("borrado")) {
        decir("lista4 tras borrar", form.analisis().noUtilizados);
        decir("marcas tras borrar", marcas());
        // All the Copia_ names carry a number with the same count of digits, so name order is time
        // order and back() is the newest run.
        const QStringList copiasHechas =
            QDir(copias).entryList({QStringLiteral("Copia_*")}, QDir::Dirs, QDir::Name);
        // With no backup folder there is no log to restore from, so the scene fails.
        if (copiasHechas.isEmpty()) return 1;
        dialogo.ruta = copias + QLatin1Char('/') + copiasHechas.back() +
                       QStringLiteral("/Archivos_Borrados.log");
        emit Control<EtiquetaClic>(form, "RecuperaBorrados")->Click();
        Recuperar& recuperar = registro.Ventana<Recuperar>();
        Clic(Control<Button>(recuperar, "cmdOpen"));
        // After the log is opened, the scene waits for its jobs before clicking Command1 and
        // printing the lists and marks again.
        if (!EsperarTrabajos()) return 1;
        Clic(Control<Button>(recuperar, "Command1"));
        Esperar(1000);
        decir("lista4 tras recuperar", form.analisis().noUtilizados);
        decir("marcas tras recuperar", marcas());
    }
    // These scenes' pictures were taken in the timer, so only that result counts here.
    if (escena == QStringLiteral("carpeta") || escena == QStringLiteral("defecto")) {
        return hecha ? 0 : 1;
    }
    return Foto(salida) ? 0 : 1;
}
