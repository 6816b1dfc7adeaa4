#include "cleanup/piezas.h"

#include <QFile>
#include <filesystem>

namespace tarvel {

EtiquetaClic* NuevoIconoInfo(QWidget* padre, const QRect& zona) {
    auto* i = new EtiquetaClic(padre);
    i->setGeometry(zona);
    i->setPixmap(Icono(QStringLiteral("info"), zona.size(), padre->devicePixelRatioF()));
    i->setCursor(Qt::PointingHandCursor);
    i->setToolTip(QStringLiteral("Clic para explicaciones."));
    return i;
}

CajaTexto* NuevaNota(QWidget* padre, const QRect& zona, const QString& texto) {
    auto* n = new CajaTexto(padre);
    n->setGeometry(zona);
    n->SetAltoLinea(15);
    QFont f = n->font();
    f.setPixelSize(12);
    n->setFont(f);
    n->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background: #15171a;"
                                    " border: 1px solid #5b4a24; border-radius: 4px;"
                                    " padding-top: 8px; }")
                         .arg(kColorAmbar));
    n->setToolTip(QStringLiteral("Clic para ocultar"));
    QString lineas = texto;
    n->PonerTexto(lineas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QObject::connect(n, &CajaTexto::Click, n, &QWidget::hide);
    n->hide();
    return n;
}

EtiquetaClic* NuevaEtiqueta(QWidget* padre, const QRect& zona, const QString& texto,
                            const QString& color, bool negrita) {
    auto* e = new EtiquetaClic(texto, padre);
    e->setGeometry(zona);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent;"
                                    " font-size: 12px; %2 }")
                         .arg(color, negrita ? QStringLiteral("font-weight: bold;") : QString()));
    return e;
}

std::optional<std::string> RutaDeDialogo(const SistemaArchivosNativo& fs, const QString& nativo) {
    const QByteArray bytes = QFile::encodeName(nativo);
    return fs.mapa().aDos(std::filesystem::path(bytes.toStdString()).lexically_normal());
}

QString CarpetaDeDialogo(SistemaArchivosNativo& fs, std::string_view carpetaDos) {
    std::string carpeta(carpetaDos);
    while (carpeta.size() > 3 && carpeta.back() == '\\') carpeta.pop_back();
    if (carpeta.empty() || !fs.esCarpeta(carpeta)) return {};
    const auto nativa = fs.resolver(carpeta);
    return nativa ? QFile::decodeName(nativa->c_str()) : QString();
}

QString AvisoSinUnidad(const QString& nativo) {
    return QStringLiteral("Ninguna letra de unidad lleva a: ") + nativo;
}

}  // namespace tarvel
