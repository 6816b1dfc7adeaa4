/*
 * These tests check how a list view's horizontal range is set from its entries. AjustarAnchoLista
 * fits the range, and AnchoLista reads it back. The results are compared with a width summed
 * character by character in the list's own fixed font. With the widest entry first, the range is
 * that width plus 10. When a later entry widens the list, the range is the width of the entry that
 * raised it plus 20. MedirTexto gives the bare width and fills in the padded width and the line
 * height. A final test shows that engine lines in Windows-1252 bytes, wrapped by ModeloLista, get
 * the same range as their converted text.
 */
#include "shell/ancho_lista.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <cmath>

#include "shell/modelo_lista.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

class AnchoListaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed family and pixel size keep the measured widths independent of the machine's
        // default font.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(13);
        lista_.setFont(f);
        lista_.setModel(&modelo_);
        lista_.resize(200, 120);
    }
    // The extent of a text: its characters' advances in the list's font, added up.
    int Ancho(const QString& s) const {
        const QFontMetricsF fm(lista_.font());
        qreal a = 0;
        for (const QChar c : s) a += fm.horizontalAdvance(c);
        // The 0.01 keeps floating-point noise from adding a pixel. A sum of 120.004 gives
        // ceil(119.994) = 120, while 120.02 still gives 121.
        return int(std::ceil(a - 0.01));
    }
    // The range is computed from the text rather than compared with a hard-coded number, since
    // glyph advances differ between font builds.
    int Ajustar(const QStringList& lineas) {
        modelo_.setStringList(lineas);
        AjustarAnchoLista(lista_);
        return AnchoLista(lista_);
    }

    QListView lista_;
    QStringListModel modelo_;
};

TEST_F(AnchoListaTest, EmptyListGetsTenPixels) {
    EXPECT_EQ(Ajustar({}), 10);
}

TEST_F(AnchoListaTest, WidestFirstGetsTenPixelsMore) {
    const QString largo = QStringLiteral("D:\\Sesiones\\Grabación 2009\\Toma larga.wav");
    EXPECT_EQ(Ajustar({largo, "D:\\a.wav", "D:\\b.wav"}), Ancho(largo) + 10);
}

TEST_F(AnchoListaTest, AnEntryThatRaisesTheRangeGetsTwentyPixels) {
    const QString a = QStringLiteral("D:\\x.wav");
    const QString b = QStringLiteral("D:\\Sesiones\\Tema uno\\Voz.wav");
    // The three assertions below hold the premises of the case. Without them, the +20 result could
    // come from some other rule.
    const QString c = b + "i";  // wider than b, but not by more than ten pixels
    ASSERT_GT(Ancho(b), Ancho(a));
    ASSERT_GT(Ancho(c), Ancho(b));
    ASSERT_LE(Ancho(c), Ancho(b) + 10);
    EXPECT_EQ(Ajustar({a, b, c}), Ancho(b) + 20);

    const QString d = c + "MMMMMM";
    // A much wider entry added after c moves the range again, this time to d's width plus 20.
    EXPECT_EQ(Ajustar({a, b, c, d}), Ancho(d) + 20);
}

TEST_F(AnchoListaTest, MeasuresInTheListsOwnFont) {
    const QString s = QStringLiteral("D:\\Sesiones\\Mezcla final.wav");
    int ancho = 0;
    int alto = 0;
    const int pequeno = MedirTexto(lista_, s, ancho, alto);
    EXPECT_EQ(ancho, pequeno + 10);
    EXPECT_EQ(pequeno, Ancho(s));
    EXPECT_EQ(alto, QFontMetrics(lista_.font()).height());

    QFont grande = lista_.font();
    grande.setPixelSize(26);
    grande.setBold(true);
    lista_.setFont(grande);
    // A font twice the size and bold must more than add half to the width. This shows MedirTexto
    // reads the list's current font rather than a cached one.
    EXPECT_GT(MedirTexto(lista_, s, ancho, alto), pequeno * 3 / 2);
}

TEST_F(AnchoListaTest, TheListScrollsToTheEndOfItsLongestEntry) {
    const QString largo =
        QStringLiteral("D:\\Sesiones\\2009\\Grabaciones de la banda\\Toma 12.wav");
    const int rango = Ajustar({"D:\\a.wav", largo});
    lista_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista_));
    const QScrollBar* barra = lista_.horizontalScrollBar();
    // The scroll bar's maximum is the range less what the viewport already shows.
    EXPECT_EQ(barra->maximum(), rango - lista_.viewport()->width());

    // A refill with short lines only takes the range back in.
    Ajustar({"D:\\a.wav"});
    // The short wait lets the event loop act on the refill before the maximum is read.
    QTest::qWait(10);
    EXPECT_EQ(barra->maximum(), 0);
}

// The analysis' lists are measured from their Windows-1252 bytes: the range is the one their
// converted text gives, letters outside ASCII, a euro sign and a bold font included.
TEST_F(AnchoListaTest, TheEnginesLinesGetTheRangeOfTheirText) {
    // The byte strings stand for the engine's lines. Each case is run twice, in a plain and a bold
    // font.
    const std::vector<std::vector<std::string>> casos = {
        {},
        {"D:\\a.wav"},
        {"D:\\a.wav", "D:\\Sesiones\\Grabaci\xF3n 2009\\Toma \x80\x97\x97\x97\x85 larga.wav"},
        {"D:\\x.wav", "D:\\Sesiones\\Tema uno\\Voz.wav", "D:\\Sesiones\\Tema uno\\Voz.wavi",
         "D:\\\xC4rger \xDC"
         "ber M\xFCnchen\\MMMM.wav"},
    };
    for (const bool negrita : {false, true}) {
        QFont f = lista_.font();
        f.setBold(negrita);
        lista_.setFont(f);
        for (const auto& lineas : casos) {
            QStringList texto;
            for (const std::string& l : lineas) texto << aQString(l);
            // The expected range comes from the already-converted text, fitted through the
            // fixture's own string model.
            const int esperado = Ajustar(texto);

            // The same lines, kept as bytes, go through the engine list and its model. Any
            // difference in conversion would show as a different range.
            const Lista motor(lineas.begin(), lineas.end());
            ModeloLista modelo(motor);
            lista_.setModel(&modelo);
            AjustarAnchoLista(lista_);
            EXPECT_EQ(AnchoLista(lista_), esperado) << texto.join(' ').toStdString();
            // The fixture's model is put back before `modelo` goes out of scope at the end of the
            // iteration. Otherwise the view would be left pointing at a destroyed model.
            lista_.setModel(&modelo_);
        }
    }
}

}  // namespace
}  // namespace tarvel
