/*
 * Checks the text the deleted-files log writes. CabeceraLog turns a date and time into a two-line
 * header. LogBorrados writes through the native file system in a fixed order: crear empties the
 * file, cabecera writes the header, then anotar adds one path per line and retirarUltimo removes
 * the newest line.
 */
#include "cleanup/core/log_borrados.h"

#include <gtest/gtest.h>

#include "engine/sistema_archivos_nativo.h"
#include "tests/support/carpeta_temporal.h"

namespace tarvel {
namespace {

// The line under the header: 61 dashes plus CRLF, 63 bytes.
const std::string kSeparador = std::string(61, '-') + "\r\n";

// The header line is 46 bytes (17 for the title, 2 spaces, 10 for the date, 7 for " a las ", 8 for
// the time, 2 for CRLF). With the 63-byte separator that makes 109. Single-digit day, month, hour,
// minute and second must be zero-padded to keep that length.
TEST(CabeceraLogTest, PadsDateAndTimeToKeepAnEmptyLogAt109Bytes) {
    EXPECT_EQ(CabeceraLog({3, 11, 2009, 21, 7, 45}),
              "Archivos borrados  03/11/2009 a las 21:07:45\r\n" + kSeparador);
    EXPECT_EQ(CabeceraLog({1, 2, 2024, 0, 0, 5}),
              "Archivos borrados  01/02/2024 a las 00:00:05\r\n" + kSeparador);
    EXPECT_EQ(CabeceraLog({31, 12, 2099, 23, 59, 59}).size(), kLargoLogVacio);
    EXPECT_EQ(CabeceraLog(AhoraLocal()).size(), kLargoLogVacio);
}

TEST(LogBorradosTest, WritesLinesAndTakesTheLastOneBack) {
    prueba::CarpetaTemporal dir;
    SistemaArchivosNativo fs{dir.mapa()};
    dir.crearCarpeta("Back");
    dir.crear("Back\\Archivos_Borrados.log", "lo de antes");
    LogBorrados log(fs, "D:\\Back\\Archivos_Borrados.log");

    // Each call returns something false on success. crear must empty a log that already has text,
    // not append to it.
    ASSERT_FALSE(log.crear());
    EXPECT_EQ(dir.contenido("Back\\Archivos_Borrados.log"), "");
    ASSERT_FALSE(log.cabecera({3, 11, 2009, 21, 7, 45}));
    ASSERT_FALSE(log.anotar("D:\\Sesiones\\Canci\xF3n.wav"));
    ASSERT_FALSE(log.anotar("D:\\Sesiones\\Otra.wav"));
    // This removes the Otra.wav line, so only the first and third paths remain below the header.
    ASSERT_FALSE(log.retirarUltimo());
    ASSERT_FALSE(log.anotar("D:\\Sesiones\\Tercera.wav"));
    EXPECT_EQ(dir.contenido("Back\\Archivos_Borrados.log"),
              "Archivos borrados  03/11/2009 a las 21:07:45\r\n" + kSeparador +
                  "D:\\Sesiones\\Canci\xF3n.wav\r\nD:\\Sesiones\\Tercera.wav\r\n");
}

}  // namespace
}  // namespace tarvel
