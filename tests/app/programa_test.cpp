// The program's own command line, run as the built program on the offscreen platform.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvel_version.h"
#include "tests/support/carpeta_temporal.h"
#include "tests/support/programa.h"

namespace tarvel {
namespace {

using prueba::Resultado;

class Programa : public ::testing::Test {
protected:
    Resultado correr(const std::vector<std::string>& args, const char* plataforma = "offscreen") {
        std::string orden = std::string("QT_QPA_PLATFORM=") + plataforma + " " + TARVEL;
        for (const auto& a : args) orden += " " + prueba::Citar(a);
        return prueba::Correr(orden, dir.raiz());
    }

    prueba::CarpetaTemporal dir;
};

TEST_F(Programa, VersionAndHelpNeedNoWindowSystem) {
    // A platform that cannot start: they are answered before one is needed.
    const auto version = correr({"--version"}, "ninguna");
    EXPECT_EQ(version.estado, 0) << version.errores;
    EXPECT_EQ(version.salida, "tarvel " TARVEL_VERSION "\n");
    for (const char* ayuda : {"--help", "-h"}) {
        const auto r = correr({ayuda}, "ninguna");
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.salida.rfind("uso: tarvel [PROYECTO.vip]\n", 0), 0u) << r.salida;
    }
}

TEST_F(Programa, UnusableArgumentsShowTheUsageAndOpenNoWindow) {
    const std::vector<std::vector<std::string>> casos = {
        {"--abrir", "Tema.vip"},
        {"Uno.vip", "Dos.vip"},
        {"-x"},
    };
    for (const auto& args : casos) {
        SCOPED_TRACE(args.front());
        const auto r = correr(args);
        EXPECT_EQ(r.estado, 2);
        // After whatever Qt itself had to say on starting.
        EXPECT_NE(r.errores.find("tarvel: "), std::string::npos) << r.errores;
        EXPECT_NE(r.errores.find("uso: tarvel"), std::string::npos);
        EXPECT_EQ(r.salida, "");
    }
}

}  // namespace
}  // namespace tarvel
