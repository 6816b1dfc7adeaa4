#include "shell/dialogos.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tarvel {
namespace {

// Qt's own dialogs, in Spanish whether or not Qt's translations are installed.
class DialogosQt : public Dialogos {
public:
    QString abrirArchivo(QWidget* padre, const QString& titulo, const QString& filtro,
                         const QString& carpeta) override {
        const QStringList elegidos =
            mostrar(padre, titulo, filtro, carpeta, QFileDialog::ExistingFile);
        return elegidos.isEmpty() ? QString() : elegidos.front();
    }

    QStringList abrirArchivos(QWidget* padre, const QString& titulo, const QString& filtro,
                              const QString& carpeta) override {
        return mostrar(padre, titulo, filtro, carpeta, QFileDialog::ExistingFiles);
    }

    QString guardarArchivo(QWidget* padre, const QString& titulo, const QString& filtro,
                           const QString& carpeta) override {
        const QStringList elegidos = mostrar(padre, titulo, filtro, carpeta, QFileDialog::AnyFile);
        if (elegidos.isEmpty()) return {};
        const QString ruta = elegidos.front();
        if (QFileInfo::exists(ruta) &&
            !preguntar(padre, titulo,
                       QStringLiteral("%1 ya existe.\n¿Desea reemplazarlo?")
                           .arg(QFileInfo(ruta).fileName()))) {
            return {};
        }
        return ruta;
    }

    QString elegirCarpeta(QWidget* padre, const QString& titulo, const QString& carpeta) override {
        const QStringList elegidos = mostrar(padre, titulo, {}, carpeta, QFileDialog::Directory);
        return elegidos.isEmpty() ? QString() : elegidos.front();
    }

    bool preguntar(QWidget* padre, const QString& titulo, const QString& texto) override {
        QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                         padre);
        caja.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
        caja.button(QMessageBox::No)->setText(QStringLiteral("No"));
        caja.setDefaultButton(QMessageBox::No);
        return caja.exec() == QMessageBox::Yes;
    }

    void error(QWidget* padre, const QString& titulo, const QString& texto) override {
        QMessageBox caja(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, padre);
        caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
        caja.exec();
    }

private:
    static QStringList mostrar(QWidget* padre, const QString& titulo, const QString& filtro,
                               const QString& carpeta, QFileDialog::FileMode modo) {
        QFileDialog d(padre, titulo, carpeta);
        // The same dialog on every desktop, and one that a skinned, frameless parent cannot
        // leave behind it.
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setOption(QFileDialog::DontConfirmOverwrite);  // asked in Spanish by the caller
        d.setFileMode(modo);
        if (modo == QFileDialog::Directory) d.setOption(QFileDialog::ShowDirsOnly);
        const bool guardar = modo == QFileDialog::AnyFile;
        d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!filtro.isEmpty()) d.setNameFilter(FiltroQt(filtro));
        d.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
        d.setLabelText(QFileDialog::FileName, modo == QFileDialog::Directory
                                                  ? QStringLiteral("Carpeta:")
                                                  : QStringLiteral("Nombre:"));
        d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
        d.setLabelText(QFileDialog::Accept, guardar ? QStringLiteral("Guardar")
                                            : modo == QFileDialog::Directory
                                                ? QStringLiteral("Elegir")
                                                : QStringLiteral("Abrir"));
        d.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
        if (d.exec() != QDialog::Accepted) return {};
        return d.selectedFiles();
    }
};

std::unique_ptr<Dialogos>& Instalados() {
    static std::unique_ptr<Dialogos> dialogos = std::make_unique<DialogosQt>();
    return dialogos;
}

}  // namespace

Dialogos& DialogosActuales() {
    return *Instalados();
}

void InstalarDialogos(std::unique_ptr<Dialogos> dialogos) {
    Instalados() = dialogos ? std::move(dialogos) : std::make_unique<DialogosQt>();
}

QString FiltroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        const QString descripcion = partes[i].trimmed();
        QString patrones = partes[i + 1].trimmed();
        patrones.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString cola = " (" + patrones + ")";
        filtros << (descripcion.endsWith(cola) ? descripcion : descripcion + cola);
    }
    return filtros.join(QStringLiteral(";;"));
}

}  // namespace tarvel
