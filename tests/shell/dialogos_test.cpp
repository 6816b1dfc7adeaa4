#include "shell/dialogos.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(FiltroQt, WritesTheProgramsFiltersTheWayQtReadsThem) {
    const struct {
        const char* programa;
        const char* qt;
    } casos[] = {
        {"Proyectos (*.vip)|*.vip", "Proyectos (*.vip)"},
        {"Archivos_Borrados (*.log)|*.log", "Archivos_Borrados (*.log)"},
        {"Audio|*.wav;*.mp3", "Audio (*.wav *.mp3)"},
        {"Proyectos (*.vip)|*.vip|Todos|*.*", "Proyectos (*.vip);;Todos (*.*)"},
        // A description whose brackets do not name its patterns gets them appended.
        {"Audio (sin comprimir)|*.wav", "Audio (sin comprimir) (*.wav)"},
        {"", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FiltroQt(QString::fromUtf8(c.programa)).toStdString(), c.qt) << c.programa;
    }
}

}  // namespace
}  // namespace tarvel
