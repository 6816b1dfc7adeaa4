#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "shell/piezas.h"
#include "shell/vestuario.h"

namespace tarvel {
namespace {

// The program's style sheet for the length of a test; tests run without it otherwise.
class ConEstilo : public ::testing::Test {
protected:
    ConEstilo() { qApp->setStyleSheet(EstiloTarvel()); }
    ~ConEstilo() override { qApp->setStyleSheet({}); }
};

QColor Centro(QWidget& w) {
    const QImage foto = w.grab().toImage();
    return foto.pixelColor(foto.width() / 2, foto.height() / 2);
}

// A role given before the control is first polished, and one given to a control already shown
// (PonerRol must polish it again, or the rule never reaches it).
TEST_F(ConEstilo, ElRolLlegaAlControlAntesYDespuesDePulirlo) {
    for (bool yaPulido : {false, true}) {
        QLabel l;
        l.resize(60, 30);
        if (yaPulido) {
            l.show();
            l.ensurePolished();
            ASSERT_NE(Centro(l), QColor(0xff, 0x80, 0x80));
        }
        PonerRol(l, "banner");
        l.show();
        EXPECT_EQ(Centro(l), QColor(0xff, 0x80, 0x80)) << "ya pulido: " << yaPulido;
    }
}

}  // namespace
}  // namespace tarvel
