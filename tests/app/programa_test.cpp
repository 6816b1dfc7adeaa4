// The program's own command line, run as the built program on the offscreen platform.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    // In a Spanish-speaking setting of its own (no language chosen in the program, a locale
    // that names none) unless `entorno` sets variables of its own.
    Resultado correr(const std::vector<std::string>& args, const char* plataforma = "offscreen",
                     const std::string& entorno = "") {
        std::string orden =
            "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 XDG_CONFIG_HOME=" +
            prueba::Citar(ajustes.raiz().string()) + " " + entorno +
            " QT_QPA_PLATFORM=" + plataforma + " " + TARVEL;
        for (const auto& a : args) orden += " " + prueba::Citar(a);
        return prueba::Correr(orden, dir.raiz());
    }

    prueba::CarpetaTemporal dir, ajustes;
};

TEST_F(Programa, VersionAndHelpNeedNoWindowSystem) {
    // A platform that cannot start: they are answered before one is needed.
    const auto version = correr({"--version"}, "ninguna");
    EXPECT_EQ(version.estado, 0) << version.errores;
    EXPECT_EQ(version.salida, "tarvel " TARVEL_VERSION "\n");
    for (const char* ayuda : {"--help", "-h"}) {
        const auto r = correr({ayuda}, "ninguna");
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.salida.rfind("uso: tarvel [--idioma es|en|de] [PROYECTO.vip]\n", 0), 0u)
            << r.salida;
    }
}

TEST_F(Programa, UnusableArgumentsShowTheUsageAndOpenNoWindow) {
    const std::vector<std::vector<std::string>> casos = {
        {"--abrir", "Tema.vip"}, {"Uno.vip", "Dos.vip"}, {"-x"},
        {"--idioma", "xx"},      {"--idioma", "deu"},    {"--idioma"},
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

// The usage comes before the settings can be read: in the language of an --idioma given before
// --help, else in the system's.
TEST_F(Programa, HelpSpeaksTheLanguageAskedForOrTheSystems) {
    struct Caso {
        const char* entorno;
        std::vector<std::string> args;
        const char* comienzo;
    };
    const Caso casos[] = {
        {"LANG=de_DE.UTF-8", {"--help"}, "Aufruf: tarvel [--idioma es|en|de] [PROJEKT.vip]\n"},
        {"LANG=de_DE.UTF-8 LANGUAGE=en:de", {"-h"}, "usage: tarvel [--idioma"},
        {"LANG=de_DE.UTF-8", {"--idioma", "en", "--help"}, "usage: tarvel [--idioma"},
        {"LANG=de_DE.UTF-8", {"--idioma", "es", "--help"}, "uso: tarvel [--idioma"},
        // Too late: --help has answered by then.
        {"LANG=en_US.UTF-8", {"--help", "--idioma", "de"}, "usage: tarvel [--idioma"},
    };
    for (const auto& [entorno, args, comienzo] : casos) {
        SCOPED_TRACE(std::string(entorno) + " " + args.front());
        const auto r = correr(args, "ninguna", entorno);
        EXPECT_EQ(r.estado, 0) << r.errores;
        EXPECT_EQ(r.salida.rfind(comienzo, 0), 0u) << r.salida;
    }
}

// A complaint about the arguments speaks the language the program would: --idioma wherever it
// stands, else the one chosen in the program, else the system's.
TEST_F(Programa, ComplaintsSpeakTheLanguageTheProgramWould) {
    struct Caso {
        const char* entorno;
        std::vector<std::string> args;
        bool recordadoEn;  // English chosen in the program
        const char* queja;
    };
    const Caso casos[] = {
        {"", {"-x"}, false, "tarvel: argumento no v\xC3\xA1lido: -x\nuso: tarvel"},
        {"",
         {"-x", "--idioma", "de"},
         false,
         "tarvel: ung\xC3\xBCltiges Argument: -x\nAufruf: tarvel"},
        {"LANG=de_DE.UTF-8", {"Uno.vip", "Dos.vip"}, false, "tarvel: nur ein Projekt\n"},
        {"LANG=de_DE.UTF-8",
         {"--idioma", "xx"},
         true,
         "tarvel: invalid language: xx\nusage: tarvel"},
    };
    for (const auto& [entorno, args, recordadoEn, queja] : casos) {
        SCOPED_TRACE(args.front());
        std::filesystem::remove_all(ajustes.raiz() / "tarvel");
        if (recordadoEn) {
            std::filesystem::create_directories(ajustes.raiz() / "tarvel");
            std::ofstream(ajustes.raiz() / "tarvel" / "tarvel.conf") << "[General]\nidioma=en\n";
        }
        const auto r = correr(args, "offscreen", entorno);
        EXPECT_EQ(r.estado, 2);
        EXPECT_NE(r.errores.find(queja), std::string::npos) << r.errores;
        EXPECT_EQ(r.salida, "");
    }
}

}  // namespace
}  // namespace tarvel
