#include "engine/normalizar_ruta.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(NormalizarRuta, EverySpellingOfAFileBecomesTheOneWindowsOpens) {
    const std::pair<const char*, const char*> casos[] = {
        {"D:\\P\\toma.wav", "D:\\P\\toma.wav"},
        {"d:\\P\\toma.wav", "D:\\P\\toma.wav"},
        {"D:\\\\P\\toma.wav", "D:\\P\\toma.wav"},
        {"D:\\P\\ \\toma.wav", "D:\\P\\toma.wav"},  // a name of a space alone is no name
        {"D:\\P\\toma.wav ", "D:\\P\\toma.wav"},
        {"D:\\P\\Sub\\..\\toma.wav", "D:\\P\\toma.wav"},
        {"D:\\P\\.\\Sub\\.\\..\\toma.wav", "D:\\P\\toma.wav"},
        {"D:\\..\\..\\P\\toma.wav", "D:\\P\\toma.wav"},  // never above the drive's root
        {"D:\\P\\\\Sub//\\toma.wav", "D:\\P\\Sub\\toma.wav"},
        {"D:\\P\\Sub. \\toma.wav. .", "D:\\P\\Sub\\toma.wav"},
        {"D:\\P\\...\\toma.wav", "D:\\P\\toma.wav"},  // a name of dots alone is no name
        {"d:/P/TOMA.Wav", "D:\\P\\TOMA.Wav"},         // the names keep their letter case
        {"D:\\", "D:\\"},
        {"D:\\P\\", "D:\\P"},
        // Not a drive-letter path: left as it is.
        {"\xC9:\\a\\..\\b.wav", "\xC9:\\a\\..\\b.wav"},
        {"D:a\\..\\b.wav", "D:a\\..\\b.wav"},
        {"1 --> D:\\P\\Tema.vip", "1 --> D:\\P\\Tema.vip"},
        {"", ""},
    };
    for (const auto& [ruta, normal] : casos) EXPECT_EQ(NormalizarRuta(ruta), normal) << ruta;
}

}  // namespace
}  // namespace tarvel
