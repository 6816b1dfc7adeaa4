// The program reads its catalogues without Qt, so that tarvel-scan speaks as the windows do:
// it must read each compiled catalogue exactly as Qt's own QTranslator does.

#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <span>

#include "engine/catalogo_qm.h"
#include "engine/texto.h"
#include "engine/traduccion.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

CatalogoQm delPrograma(const QByteArray& qm) {
    return LeerCatalogoQm(
        std::span(reinterpret_cast<const unsigned char*>(qm.constData()), std::size_t(qm.size())));
}

void igualQueQt(const QString& ruta) {
    const QByteArray qm = leer(ruta);
    QTranslator qt;
    ASSERT_TRUE(qt.load(reinterpret_cast<const uchar*>(qm.constData()), int(qm.size())))
        << ruta.toStdString();
    for (const auto& [clave, traduccion] : delPrograma(qm)) {
        const auto corte = clave.find('\x04');
        const std::string contexto = cp1252AUtf8(clave.substr(0, corte));
        const std::string fuente = cp1252AUtf8(clave.substr(corte + 1));
        EXPECT_EQ(qt.translate(contexto.c_str(), fuente.c_str()), aQString(traduccion))
            << ruta.toStdString() << " " << fuente;
    }
}

TEST(CatalogoQt, TheProgramReadsItsCataloguesAsQtDoes) {
    for (const char* idioma : {"en", "de"}) {
        igualQueQt(QStringLiteral(TARVEL_QM_DIR "/tarvel_%1.qm").arg(QLatin1String(idioma)));
    }
}

TEST(CatalogoQt, ContextsAccentsQuotesAndWhatIsLeftOut) {
    igualQueQt(QStringLiteral(CATALOGO_PRUEBA));
    const CatalogoQm c = delPrograma(leer(QStringLiteral(CATALOGO_PRUEBA)));
    EXPECT_EQ(c.at(ClaveCatalogo("Form1", "Tama\xF1o a borrar: %1 \x80")),
              "Zu l\xF6schende Gr\xF6\xDF"
              "e: %1 \x80");
    EXPECT_EQ(c.at(ClaveCatalogo("Form1", "\"Cita\" & <marca>")), "\x84Zitat\x93 & <Marke>");
    EXPECT_EQ(c.at(ClaveCatalogo("Recuperar", "Encontrados %1 proyectos en:")),
              "Gefunden: %1 Projekte in:");
    // Compiled without its unfinished translations; one the code page cannot hold keeps the
    // Spanish rather than showing a different text.
    EXPECT_FALSE(c.contains(ClaveCatalogo("Form1", "Sin terminar")));
    EXPECT_FALSE(c.contains(ClaveCatalogo("Form1", "Flecha")));
}

TEST(CatalogoQt, AWindowTextFollowsTheChosenLanguage) {
    ElegirIdioma(Idioma::kEspanol);
    EXPECT_EQ(Tr("Prueba", "Sesi\xF3n"), QStringLiteral(u"Sesión"));
}

}  // namespace
}  // namespace tarvel
