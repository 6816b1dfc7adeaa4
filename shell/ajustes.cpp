#include "shell/ajustes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "shell/texto_qt.h"

namespace tarvel {
namespace {

QString ClaveDialogo(const char* dialogo) {
    return QStringLiteral("dialogos/") + QLatin1String(dialogo);
}

}  // namespace

std::unique_ptr<QSettings> AbrirAjustes() {
    // Named here rather than taken from the application, so that every program and test that
    // links the windows reaches the same file.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("tarvel"), QStringLiteral("tarvel"));
}

QString CarpetaDialogo(const char* dialogo, const QString& porDefecto) {
    const QString carpeta = AbrirAjustes()->value(ClaveDialogo(dialogo)).toString();
    if (!carpeta.isEmpty() && QFileInfo(carpeta).isDir()) return carpeta;
    return porDefecto;
}

void RecordarCarpetaDialogo(const char* dialogo, const QString& elegido) {
    if (elegido.isEmpty()) return;
    AbrirAjustes()->setValue(ClaveDialogo(dialogo), QFileInfo(elegido).absolutePath());
}

std::string UltimaCopia() {
    // Kept as the characters the windows show; one that Windows-1252 cannot hold was not
    // written by this program.
    const QString ruta = AbrirAjustes()->value(QStringLiteral("copia/ultima")).toString();
    return deQString(ruta).value_or(std::string());
}

void RecordarUltimaCopia(const std::string& ruta) {
    if (ruta.empty()) return;
    AbrirAjustes()->setValue(QStringLiteral("copia/ultima"), aQString(ruta));
}

std::optional<std::vector<char>> RaicesIndice() {
    const QVariant guardado = AbrirAjustes()->value(QStringLiteral("indice/raices"));
    if (!guardado.isValid()) return std::nullopt;
    // Kept as the letters themselves ("DEF"); anything else a hand may have written is passed
    // over.
    std::vector<char> raices;
    for (const QChar ch : guardado.toString()) {
        const char letra = ch.toUpper().toLatin1();
        if (letra >= 'A' && letra <= 'Z' &&
            std::find(raices.begin(), raices.end(), letra) == raices.end()) {
            raices.push_back(letra);
        }
    }
    std::sort(raices.begin(), raices.end());
    return raices;
}

void RecordarRaicesIndice(const std::vector<char>& raices) {
    AbrirAjustes()->setValue(QStringLiteral("indice/raices"),
                             QString::fromLatin1(raices.data(), qsizetype(raices.size())));
}

std::optional<Idioma> IdiomaRecordado() {
    const QString codigo = AbrirAjustes()->value(QStringLiteral("idioma")).toString();
    if (codigo.isEmpty()) return std::nullopt;
    return IdiomaDeCodigo(codigo.toStdString());
}

void RecordarIdioma(Idioma idioma) {
    AbrirAjustes()->setValue(QStringLiteral("idioma"), QString::fromLatin1(CodigoDe(idioma)));
}

void RecordarCasilla(QCheckBox& casilla, const QString& clave) {
    const QVariant guardado = AbrirAjustes()->value(clave);
    if (guardado.isValid()) {
        // A hand-edited file may say anything; only a true or false is taken.
        const QString texto = guardado.toString();
        if (texto == QLatin1String("true") || texto == QLatin1String("false")) {
            casilla.setChecked(texto == QLatin1String("true"));
        }
    }
    QObject::connect(&casilla, &QCheckBox::toggled, &casilla,
                     [clave](bool marcada) { AbrirAjustes()->setValue(clave, marcada); });
}

}  // namespace tarvel
