#include "shell/dialogos.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <memory>

#include "shell/texto_qt.h"

namespace tarvel {
namespace {

std::function<MapaUnidades()>& Mapa() {
    static std::function<MapaUnidades()> mapa = [] { return MapaUnidades::delSistema(); };
    return mapa;
}

// The sidebar names each place by its file name. On a system without drive letters, a private
// folder of links called "D:", "E:", ... (each to its drive's root) lets the drives appear
// under their letters; what the user picks through one is given back as the real path.
class LetrasEnLaBarra {
public:
    QList<QUrl> Poner(const MapaUnidades& mapa) {
        QList<QUrl> urls;
#ifdef Q_OS_WIN
        for (char letra : mapa.letras()) {
            urls << QUrl::fromLocalFile(QFile::decodeName(mapa.raiz(letra)->c_str()));
        }
#else
        if (!carpeta_.isValid()) return urls;
        QDir dir(carpeta_.path());
        for (const QString& viejo :
             dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            QFile::remove(dir.filePath(viejo));
        }
        for (char letra : mapa.letras()) {
            const QString enlace = dir.filePath(QStringLiteral("%1:").arg(QLatin1Char(letra)));
            if (QFile::link(QFile::decodeName(mapa.raiz(letra)->c_str()), enlace)) {
                urls << QUrl::fromLocalFile(enlace);
            }
        }
#endif
        return urls;
    }

    // A path through one of the links, as the path it leads to.
    QString Real(const QString& ruta) const {
        if (!carpeta_.isValid()) return ruta;
        const QString base = carpeta_.path() + QLatin1Char('/');
        if (!ruta.startsWith(base)) return ruta;
        const qsizetype corte = ruta.indexOf(QLatin1Char('/'), base.size());
        const QString enlace = ruta.left(corte < 0 ? ruta.size() : corte);
        const QString destino = QFileInfo(enlace).symLinkTarget();
        if (destino.isEmpty()) return ruta;
        return QDir::cleanPath(destino + (corte < 0 ? QString() : ruta.mid(corte)));
    }

private:
    QTemporaryDir carpeta_{QDir::tempPath() + QStringLiteral("/tarvel-unidades-XXXXXX")};
};

// Qt remembers the places of the last dialog from one run to the next, the letters of an
// earlier run among them, which lead through that run's folder of links (gone with it) or, on
// Windows, to the same roots: the letters are always this run's, each once.
QList<QUrl> LugaresSinLetras(QList<QUrl> lugares, const MapaUnidades& mapa) {
    const QString enlaces = QDir::tempPath() + QStringLiteral("/tarvel-unidades-");
    lugares.removeIf([&](const QUrl& url) {
        const QString ruta = url.toLocalFile();
#ifdef Q_OS_WIN
        for (char letra : mapa.letras()) {
            if (QDir(ruta) == QDir(QFile::decodeName(mapa.raiz(letra)->c_str()))) return true;
        }
#else
        (void)mapa;
#endif
        return ruta.startsWith(enlaces);
    });
    return lugares;
}

LetrasEnLaBarra& Letras() {
    static LetrasEnLaBarra letras;
    return letras;
}

// Room for the four columns of the details list beside the places bar.
constexpr int kAnchoCabal = 860;
constexpr int kAltoCabal = 480;

// The system's type database knows nothing of the projects the program opens.
class TiposDeArchivo : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isFile() &&
            info.suffix().compare(QLatin1String("vip"), Qt::CaseInsensitive) == 0) {
            return Tr("Dialogos", "Proyecto Samplitude/Sequoia");
        }
        return QFileIconProvider::type(info);
    }
};

// Shared by every dialog and never destroyed: the model's gatherer thread may still ask it
// while a closed dialog is torn down.
QAbstractFileIconProvider* Tipos() {
    static auto* tipos = new TiposDeArchivo;
    return tipos;
}

// Qt's file dialog, which also takes a drive-letter path typed into its name box.
class DialogoArchivos : public QFileDialog {
public:
    DialogoArchivos(QWidget* padre, const QString& titulo, const QString& carpeta,
                    MapaUnidades mapa)
        : QFileDialog(padre, titulo, carpeta), mapa_(std::move(mapa)) {}

    // Once the modes are set: the details list gives each column the width of its header
    // and its lines, and the accept button stays enabled for a drive-letter path that leads
    // somewhere, which Qt's dialog cannot find in the folder it shows and would grey.
    void Preparar() {
        setIconProvider(Tipos());
        if (auto* vista = findChild<QTreeView*>(QStringLiteral("treeView"))) {
            // Every column as wide as its header and its lines: a list wider than the dialog
            // scrolls sideways rather than cutting a word.
            QHeaderView* cabecera = vista->header();
            for (int i = 0; i < cabecera->count(); ++i) {
                cabecera->setSectionResizeMode(i, QHeaderView::ResizeToContents);
            }
            cabecera->setStretchLastSection(false);
        }
        if (const QScreen* pantalla = screen()) {
            const QRect zona = pantalla->availableGeometry();
            resize(std::min(std::max(width(), kAnchoCabal), zona.width()),
                   std::min(std::max(height(), kAltoCabal), zona.height()));
        }
        nombre_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (auto* botones = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            aceptar_ = botones->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save
                                                                  : QDialogButtonBox::Open);
        }
        if (!nombre_ || !aceptar_) return;
        aceptar_->installEventFilter(this);
        connect(nombre_, &QLineEdit::textChanged, this, [this] {
            if (LlevaAAlgo()) aceptar_->setEnabled(true);
        });
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == aceptar_ && e->type() == QEvent::EnabledChange && !aceptar_->isEnabled() &&
            LlevaAAlgo()) {
            aceptar_->setEnabled(true);
        }
        return QFileDialog::eventFilter(o, e);
    }

    void accept() override {
        QLineEdit* nombre = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nombre) {
            if (const auto nativa = RutaNativaEscrita(mapa_, nombre->text())) {
                if (QFileInfo(*nativa).isDir() && fileMode() != QFileDialog::Directory) {
                    // A folder typed in is gone into, as a typed native folder is.
                    setDirectory(*nativa);
                    nombre->clear();
                    return;
                }
                setDirectory(QFileInfo(*nativa).absolutePath());
                nombre->setText(fileMode() == QFileDialog::Directory && QFileInfo(*nativa).isDir()
                                    ? *nativa
                                    : QFileInfo(*nativa).fileName());
            }
        }
        QFileDialog::accept();
    }

private:
    // The name box holds a drive-letter path to something that is there (for a new file, to
    // the folder it goes in).
    bool LlevaAAlgo() const {
        const auto nativa = RutaNativaEscrita(mapa_, nombre_->text());
        if (!nativa) return false;
        const QFileInfo info(*nativa);
        return info.exists() ||
               (acceptMode() == AcceptSave && QFileInfo(info.absolutePath()).isDir());
    }

    MapaUnidades mapa_;
    QLineEdit* nombre_ = nullptr;
    QPushButton* aceptar_ = nullptr;
};

// A yes/no box's buttons in the program's language, no by default.
void BotonesSiNo(QMessageBox& caja) {
    caja.button(QMessageBox::Yes)->setText(Tr("Dialogos", "S\xED"));
    caja.button(QMessageBox::No)->setText(Tr("Dialogos", "No"));
    caja.setDefaultButton(QMessageBox::No);
}

// Qt's own dialogs, with the program's words wherever Qt's translations would differ or be
// missing.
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
        if (!QFileInfo::exists(ruta)) return ruta;
        const QString pregunta = Tr("Dialogos",
                                    "%1 ya existe.\n\xBF"
                                    "Desea reemplazarlo?")
                                     .arg(QFileInfo(ruta).fileName());
        return preguntar(padre, titulo, pregunta) ? ruta : QString();
    }

    QString elegirCarpeta(QWidget* padre, const QString& titulo, const QString& carpeta) override {
        const QStringList elegidos = mostrar(padre, titulo, {}, carpeta, QFileDialog::Directory);
        return elegidos.isEmpty() ? QString() : elegidos.front();
    }

    bool preguntar(QWidget* padre, const QString& titulo, const QString& texto) override {
        QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                         padre);
        BotonesSiNo(caja);
        return caja.exec() == QMessageBox::Yes;
    }

    void preguntarSinEsperar(QWidget* padre, const QString& titulo, const QString& texto,
                             std::function<void(bool)> respuesta) override {
        auto* caja = new QMessageBox(QMessageBox::Question, titulo, texto,
                                     QMessageBox::Yes | QMessageBox::No, padre);
        BotonesSiNo(*caja);
        caja->setAttribute(Qt::WA_DeleteOnClose);
        // The rest of the program waits for the answer, as it does for the box that blocks.
        caja->setWindowModality(Qt::ApplicationModal);
        // Once: the box may also go with its parent, unanswered.
        auto responder = [dada = std::make_shared<bool>(false),
                          respuesta = std::move(respuesta)](bool si) {
            if (*dada) return;
            *dada = true;
            respuesta(si);
        };
        QObject::connect(caja, &QMessageBox::finished, caja, [caja, responder](int) {
            responder(caja->clickedButton() == caja->button(QMessageBox::Yes));
        });
        QObject::connect(caja, &QObject::destroyed, [responder] { responder(false); });
        caja->show();  // open() would make it modal to its parent window only
    }

    void error(QWidget* padre, const QString& titulo, const QString& texto) override {
        QMessageBox caja(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, padre);
        caja.button(QMessageBox::Ok)->setText(Tr("Dialogos", "Aceptar"));
        caja.exec();
    }

private:
    static QStringList mostrar(QWidget* padre, const QString& titulo, const QString& filtro,
                               const QString& carpeta, QFileDialog::FileMode modo) {
        const MapaUnidades mapa = Mapa()();
        DialogoArchivos d(padre, titulo, carpeta, mapa);
        d.setSidebarUrls(LugaresSinLetras(d.sidebarUrls(), mapa) + Letras().Poner(mapa));
        // The same dialog on every desktop, and one that a skinned, frameless parent cannot
        // leave behind it.
        d.setOption(QFileDialog::DontUseNativeDialog);
        // Asked in the program's words by the caller.
        d.setOption(QFileDialog::DontConfirmOverwrite);
        d.setFileMode(modo);
        if (modo == QFileDialog::Directory) d.setOption(QFileDialog::ShowDirsOnly);
        const bool guardar = modo == QFileDialog::AnyFile;
        d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!filtro.isEmpty()) d.setNameFilter(FiltroQt(filtro));
        d.setLabelText(QFileDialog::LookIn, Tr("Dialogos", "Buscar en:"));
        d.setLabelText(QFileDialog::FileName, modo == QFileDialog::Directory
                                                  ? Tr("Dialogos", "Carpeta:")
                                                  : Tr("Dialogos", "Nombre:"));
        d.setLabelText(QFileDialog::FileType, Tr("Dialogos", "Tipo:"));
        d.setLabelText(QFileDialog::Accept, guardar ? Tr("Dialogos", "Guardar")
                                            : modo == QFileDialog::Directory
                                                ? Tr("Dialogos", "Elegir")
                                                : Tr("Dialogos", "Abrir"));
        d.setLabelText(QFileDialog::Reject, Tr("Dialogos", "Cancelar"));
        d.Preparar();
        if (d.exec() != QDialog::Accepted) return {};
        QStringList elegidos;
        for (const QString& ruta : d.selectedFiles()) elegidos << Letras().Real(ruta);
        return elegidos;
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

void InstalarMapaDialogos(std::function<MapaUnidades()> mapa) {
    Mapa() = mapa ? std::move(mapa) : [] { return MapaUnidades::delSistema(); };
}

std::optional<QString> RutaNativaEscrita(const MapaUnidades& mapa, const QString& escrita) {
    QString ruta = escrita.trimmed();
    if (ruta.size() >= 2 && ruta.startsWith(QLatin1Char('"')) && ruta.endsWith(QLatin1Char('"'))) {
        ruta = ruta.mid(1, ruta.size() - 2);
    }
    if (ruta.size() < 2 || !ruta[0].isLetter() || ruta[0].unicode() >= 0x80 ||
        ruta[1] != QLatin1Char(':')) {
        return std::nullopt;
    }
    ruta.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (ruta.size() == 2) ruta += QLatin1Char('\\');
    if (ruta[2] != QLatin1Char('\\'))
        return std::nullopt;  // "D:name" is relative to a drive's own folder
    const auto dos = deQString(ruta);
    if (!dos) return std::nullopt;
    const auto nativa = mapa.aNativo(*dos);
    if (!nativa) return std::nullopt;
    return QFile::decodeName(nativa->c_str());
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
