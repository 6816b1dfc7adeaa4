/*
 * Tests SalvarLog, which writes each line of a list followed by CR LF and replaces whatever the
 * file held. It returns false when it has written the file or when the path is empty. It returns
 * true when the target folder does not exist, and it never creates that folder.
 */
#include "cleanup/core/perdidos.h"

#include <gtest/gtest.h>

#include "engine/sistema_archivos_nativo.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

class SalvarLogTest : public ::testing::Test {
protected:
    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
};

TEST_F(SalvarLogTest, WritesEveryLineWithCrLfReplacingTheFile) {
    // The old 500-byte content must be gone, so the file is truncated, not appended to.
    dir.crear("Informes\\perdidos.log", std::string(500, 'x'));
    const std::string guiones(100, '-');
    const Lista lista = {"1 --> D:\\S\\Tema.vip", "D:\\S\\Canci\xF3n.wav", guiones,
                         "2 --> D:\\S\\Otro.vip", "D:\\S\\b.wav"};

    EXPECT_FALSE(SalvarLog(fs, "D:\\Informes\\perdidos.log", lista));

    EXPECT_EQ(dir.contenido("Informes\\perdidos.log"),
              "1 --> D:\\S\\Tema.vip\r\nD:\\S\\Canci\xF3n.wav\r\n" + guiones +
                  "\r\n2 --> D:\\S\\Otro.vip\r\nD:\\S\\b.wav\r\n");
}

TEST_F(SalvarLogTest, WritesNothingWithoutAPathOrWhereItCannot) {
    EXPECT_FALSE(SalvarLog(fs, "", {"linea"}));
    // The missing folder is reported as a failure and is not created.
    EXPECT_TRUE(SalvarLog(fs, "D:\\NoExiste\\perdidos.log", {"linea"}));
    EXPECT_FALSE(dir.existe("NoExiste"));
}

}  // namespace
}  // namespace tarvel
