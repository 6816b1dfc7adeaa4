#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/ajustes_aparte.h"

namespace {

// Every test starts from a new installation, whichever ran before it in the same program.
class AjustesNuevos : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        tarvel::prueba::AjustesAparte::Olvidar();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the binary outside ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const tarvel::prueba::AjustesAparte ajustes;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AjustesNuevos);
    return RUN_ALL_TESTS();
}
