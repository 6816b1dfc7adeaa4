/*
 * Checks how LeerTagMp3 pulls an ID3 version 1 tag out of the end of an MP3 file, and how UnSpace
 * trims field text. Each fixture test writes bytes into a temporary folder with leer and reads
 * them back through SistemaArchivosNativo under a D: path from the folder's drive map. Raw fields
 * are fixed-width and padded, so limpios trims all five with UnSpace and one comparison covers a
 * whole record.
 */
#include "preview/audio/etiqueta_mp3.h"

#include <gtest/gtest.h>

#include "engine/sistema_archivos_nativo.h"
#include "tests/preview/audio/clips.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

using prueba::CarpetaTemporal;
using prueba::tagId3v1;

// The five fields after UnSpace; defaulted equality lets one EXPECT_EQ check a whole record, and
// Limpios{} stands for a record whose fields are all empty.
struct Limpios {
    std::string titulo, artista, album, ano, comentario;
    bool operator==(const Limpios&) const = default;
};

Limpios limpios(const EtiquetaMp3& e) {
    return {UnSpace(e.titulo), UnSpace(e.artista), UnSpace(e.album), UnSpace(e.ano),
            UnSpace(e.comentario)};
}

// Frames of an MP3 never spell the marker in these tests: 0xFF bytes only.
std::string audio(std::size_t bytes) {
    return std::string(bytes, '\xFF');
}

class EtiquetaMp3Test : public ::testing::Test {
protected:
    EtiquetaMp3 leer(const std::string& bytes) {
        dir.crear("Toma.mp3", bytes);
        return LeerTagMp3(fs, "D:\\Toma.mp3");
    }

    CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
};

TEST_F(EtiquetaMp3Test, ReadsTheStandardTagAndLosesTheCommentsLastCharacter) {
    const auto e = leer(
        audio(4000) + tagId3v1("Tema", "Banda", "Disco", "1999", "123456789012345678901234567890"));
    EXPECT_FALSE(e.errorEnFichero);
    EXPECT_EQ(e.titulo, std::string("Tema") + std::string(26, '\0'));
    EXPECT_EQ(limpios(e),
              (Limpios{"Tema", "Banda", "Disco", "1999", "12345678901234567890123456789"}));
    EXPECT_EQ(e.comentario.back(), ' ');  // beyond the window: padding
}

TEST_F(EtiquetaMp3Test, FindsTheMarkerInAnyCaseAndTakesTheFirstOne) {
    std::string tag = tagId3v1("Tema", "Banda", "Disco", "1999", "nota");
    tag.replace(0, 3, "tAg");
    EXPECT_EQ(limpios(leer(audio(500) + tag)), (Limpios{"Tema", "Banda", "Disco", "1999", "nota"}));

    // A "tag" in the 129 bytes before the real one wins; its fields run into the real tag.
    const std::string antes = "Tag" + std::string(30, 'x') + std::string(20, 'y');
    // antes is 53 bytes: its marker, 30 x's and 20 y's. Read from there, the title is the x's, and
    // the artist is the y's, then "TAG" and "Tema" from the real tag, then NULs that UnSpace
    // drops.
    const auto e = leer(audio(500) + antes + tagId3v1("Tema", "Banda", "Disco", "1999", "n"));
    EXPECT_EQ(UnSpace(e.titulo), std::string(30, 'x'));
    EXPECT_EQ(UnSpace(e.artista), std::string(20, 'y') + "TAGTema");
}

TEST_F(EtiquetaMp3Test, WithoutTagOrFileTheRecordStaysUnfilledAndQuiet) {
    const auto sinTag = leer(audio(3000));
    EXPECT_FALSE(sinTag.errorEnFichero);
    EXPECT_EQ(sinTag.titulo, std::string(30, '\0'));
    EXPECT_EQ(limpios(sinTag), Limpios{});

    const auto falta = LeerTagMp3(fs, "D:\\NoEsta.mp3");
    EXPECT_FALSE(falta.errorEnFichero);
    EXPECT_EQ(falta.album, std::string(30, '\0'));

    dir.crear(".Oculto.mp3", audio(500) + tagId3v1("T", "A", "D", "2000", "c"));
    EXPECT_EQ(limpios(LeerTagMp3(fs, "D:\\.Oculto.mp3")), Limpios{});
}

// The window starts 257 bytes before the end: a file of 256 bytes or less cannot be read.
TEST_F(EtiquetaMp3Test, TheWindowNeedsMoreThan256Bytes) {
    const std::string tag = tagId3v1("Corto", "", "", "", "");
    // 257 - 128 = 129 bytes of audio make a 257-byte file, the shortest these tests expect to
    // read; one byte fewer is an error.
    const auto justo = leer(audio(257 - tag.size()) + tag);
    EXPECT_FALSE(justo.errorEnFichero);
    EXPECT_EQ(UnSpace(justo.titulo), "Corto");

    for (const std::string& bytes : {audio(256 - tag.size()) + tag, audio(100), std::string()}) {
        const auto e = leer(bytes);
        EXPECT_TRUE(e.errorEnFichero) << bytes.size();
        EXPECT_EQ(limpios(e), Limpios{}) << bytes.size();
    }
}

TEST_F(EtiquetaMp3Test, FieldsPastTheWindowArePaddedWithSpaces) {
    // The marker in the last bytes of the window: every field lies (partly) outside it.
    const auto e = leer(audio(1000) + "TAGab" + audio(2));
    EXPECT_EQ(e.titulo, "ab" + std::string(28, ' '));
    EXPECT_EQ(e.comentario, std::string(30, ' '));
    EXPECT_EQ(limpios(e), (Limpios{"ab", "", "", "", ""}));
}

TEST(UnSpaceTest, DropsTrailingSpacesAndNulsOnly) {
    // Only trailing spaces and NULs go: leading and inner ones stay, as the last case keeps its
    // inner NUL.
    const std::pair<std::string, std::string> casos[] = {
        {"Tema  ", "Tema"}, {std::string("Tema\0 \0", 7), "Tema"},
        {" a b ", " a b"},  {std::string(" \0 ", 3), ""},
        {"", ""},           {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [entrada, salida] : casos) EXPECT_EQ(UnSpace(entrada), salida);
}

}  // namespace
}  // namespace tarvel
