// The spectrum window with the GStreamer engine on its silent output: the display follows the
// sound, rests when it stops, and closing the window stops the sound but not the player.

#include "tests/preview/ventanas/entorno.h"

namespace tarvel::prueba {
namespace {

using enum EstadoReproduccion;

class SATest : public EntornoPreview {
protected:
    SATest() : EntornoPreview(true) {}

    float barraMasAlta() {
        float h = 0;
        for (int b = 0; b < Control<PantallaEspectro>(sa(), "Pantalla")->Barras(); ++b)
            h = std::max(h, Control<PantallaEspectro>(sa(), "Pantalla")->Altura(b));
        return h;
    }
};

TEST_F(SATest, TheDisplayDrawsTheSoundWhileItPlaysAndComesToRestAfter) {
    const std::string ruta = wav("A\\tono.wav", 16, 3.0);
    sa().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sa()));
    player().Vol(90);
    motor().setURL(ruta);
    ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; }));
    QTest::qWait(100);
    const int antes = sa().Repintados();
    QTest::qWait(1000);
    // The display is drawn as the sound comes (how often is measured in bench/), and the tone
    // stands out.
    EXPECT_GT(sa().Repintados(), antes);
    EXPECT_GT(barraMasAlta(), 0.3f);

    // The bars show the sound as it is before the volume: turned down, it still shows.
    player().Vol(40);
    QTest::qWait(300);
    EXPECT_GT(barraMasAlta(), 0.3f);

    // Paused, the sound stops coming and the bars fall.
    motor().pause();
    EXPECT_TRUE(
        esperar([&] { return Control<PantallaEspectro>(sa(), "Pantalla")->EnReposo(); }, 3000));
    const int quieta = sa().Repintados();
    QTest::qWait(200);
    EXPECT_EQ(sa().Repintados(), quieta);  // nothing to draw, nothing drawn
}

TEST_F(SATest, AHiddenDisplayIsNotDrawnButTheEngineKeepsPlaying) {
    const std::string ruta = wav("A\\tono.wav", 16, 2.0);
    motor().setURL(ruta);
    ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; }));
    QTest::qWait(300);
    EXPECT_EQ(sa().Repintados(), 0);
    EXPECT_GT(motor().currentPosition(), 0.1);
}

TEST_F(SATest, ClosingTheWindowStopsTheSoundButThePlayerOutlivesIt) {
    const std::string ruta = wav("A\\tono.wav", 16, 2.0);
    sa().show();
    motor().setURL(ruta);
    ASSERT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; }));
    Reproductor* antes = &motor();
    clic(Control<Button>(sa(), "Close"));
    EXPECT_EQ(motor().playState(), kIndefinido);  // at once, before the window is destroyed
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro.Cargada<SA>());
    EXPECT_EQ(&motor(), antes);
    EXPECT_EQ(motor().URL(), "");
    // The same player plays again, with no spectrum window loaded.
    motor().setURL(ruta);
    EXPECT_TRUE(esperar([&] { return motor().playState() == kReproduciendo; }));
    EXPECT_FALSE(registro.Cargada<SA>());
}

}  // namespace
}  // namespace tarvel::prueba
