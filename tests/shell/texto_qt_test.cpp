/*
 * Checks the round trip between byte strings and QString: each nonzero byte gives one character
 * and back, accented bytes and 0x80 give their Windows-1252 characters, and a character outside
 * that code page yields an empty optional.
 */
#include "shell/texto_qt.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(TextoQt, EveryByteSurvivesTheWayToTheScreenAndBack) {
    std::string todos;
    for (int b = 1; b < 256; ++b) todos += char(b);
    const QString q = aQString(todos);
    EXPECT_EQ(q.size(), 255);
    EXPECT_EQ(deQString(q), todos);
}

TEST(TextoQt, AccentsAndTheEuroSignAreTheirCharacters) {
    EXPECT_EQ(aQString("D:\\Sesi\xF3n\\Canci\xF3n \x80.wav"),
              QStringLiteral(u"D:\\Sesión\\Canción €.wav"));
    EXPECT_EQ(deQString(QStringLiteral(u"Año")), std::string("A\xF1o"));
}

TEST(TextoQt, ACharacterTheCodePageLacksGivesNothing) {
    EXPECT_FALSE(deQString(QStringLiteral(u"Copia 日本")).has_value());
}

}  // namespace
}  // namespace tarvel
