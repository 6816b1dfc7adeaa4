/*
 * Each case builds one control in a shown 400×300 window and runs TextosRecortados over it. When
 * the control's text needs more room than its box, exactly one line is expected, starting with its
 * quoted object name. Otherwise the list must be empty. The cases set labels, wrapping labels, an
 * eliding EtiquetaClic, a hidden label, check boxes, a line edit and CajaTexto against boxes too
 * small or big enough.
 */
#include "shell/textos_recortados.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "shell/controles.h"

namespace tarvel {
namespace {

// Two words, so a wrapping label can break between them onto a second row.
const QString kLargo = QStringLiteral("Tiempo descodificación");

TEST(TextosRecortados, ListsEachShownControlWhoseTextNeedsMoreRoomThanItsBox) {
    const struct {
        const char* caso;
        std::function<QWidget*(QWidget*)> crear;
        bool recortado;
    } casos[] = {
        {"a caption in a box too narrow",
         [](QWidget* p) {
             auto* l = new QLabel(kLargo, p);
             l->setGeometry(0, 0, 40, 20);
             return l;
         },
         true},
        {"the same caption with room",
         [](QWidget* p) {
             auto* l = new QLabel(kLargo, p);
             l->setGeometry(0, 0, 300, 20);
             return l;
         },
         false},
        {"a caption lower than its font",
         [](QWidget* p) {
             auto* l = new QLabel(kLargo, p);
             l->setGeometry(0, 0, 300, 5);
             return l;
         },
         true},
        {"a wrapping caption with rows enough",
         [](QWidget* p) {
             auto* l = new QLabel(kLargo, p);
             l->setWordWrap(true);
             // Two thirds of the one-line width forces the text onto two rows. For example, an
             // advance of 150 gives a width of 100, and 60 pixels of height leave room for both.
             l->setGeometry(0, 0, l->fontMetrics().horizontalAdvance(kLargo) * 2 / 3, 60);
             return l;
         },
         false},
        {"a wrapping caption one row high",
         [](QWidget* p) {
             auto* l = new QLabel(kLargo, p);
             l->setWordWrap(true);
             l->setGeometry(0, 0, l->fontMetrics().horizontalAdvance(kLargo) * 2 / 3,
                            l->fontMetrics().height());
             return l;
         },
         true},
        {"a word wider than a wrapping caption",
         [](QWidget* p) {
             // A single word cannot be broken, and 30 pixels is narrower than it, so wrapping does
             // not help despite the 200-pixel height.
             auto* l = new QLabel(QStringLiteral("descodificación"), p);
             l->setWordWrap(true);
             l->setGeometry(0, 0, 30, 200);
             return l;
         },
         true},
        {"a caption shortened on purpose",
         [](QWidget* p) {
             auto* l = new EtiquetaClic(kLargo, p);
             // Eliding shortens the text on purpose, so the narrow box is not reported.
             l->SetElision(Qt::ElideMiddle);
             l->setGeometry(0, 0, 40, 20);
             return l;
         },
         false},
        {"a hidden caption",
         [](QWidget* p) {
             auto* l = new QLabel(kLargo, p);
             l->setGeometry(0, 0, 40, 20);
             // Only shown controls are checked, so a hidden one with the same narrow box gives no
             // line.
             l->hide();
             return l;
         },
         false},
        {"a check box too narrow for its words",
         [](QWidget* p) {
             auto* c = new QCheckBox(QStringLiteral("Player automático"), p);
             c->setGeometry(0, 0, 60, 24);
             return c;
         },
         true},
        {"a check box with room",
         [](QWidget* p) {
             auto* c = new QCheckBox(QStringLiteral("Player automático"), p);
             // Sized to its own size hint, which the test expects to hold the box and its words.
             c->setGeometry(0, 0, c->sizeHint().width(), c->sizeHint().height());
             return c;
         },
         false},
        {"a one-line box too narrow",
         [](QWidget* p) {
             auto* t = new QLineEdit(QStringLiteral("00:12:34,5"), p);
             t->setGeometry(0, 0, 30, 24);
             return t;
         },
         true},
        {"a text box that cannot scroll to its last lines",
         [](QWidget* p) {
             auto* t = new CajaTexto(p);
             // At 32 pixels high the four lines do not fit, and the test expects this box to offer
             // no way to scroll to the rest.
             t->setGeometry(0, 0, 200, 32);
             t->PonerTexto(QStringLiteral("uno\ndos\ntres\ncuatro"));
             return t;
         },
         true},
        {"the same box with a scroll bar",
         [](QWidget* p) {
             auto* t = new CajaTexto(p);
             t->setGeometry(0, 0, 200, 32);
             // With a scroll bar the last lines can be reached, so the same overflow is no longer
             // reported.
             t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
             t->PonerTexto(QStringLiteral("uno\ndos\ntres\ncuatro"));
             return t;
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QWidget ventana;
        ventana.resize(400, 300);
        QWidget* control = c.crear(&ventana);
        // Naming the control makes each report line start with Control and a quote, which is
        // checked below.
        control->setObjectName(QStringLiteral("Control"));
        ventana.show();
        // TextosRecortados ignores controls that are not shown, so the window has to be shown and
        // exposed before the check.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        const QStringList lineas = TextosRecortados(ventana);
        if (c.recortado) {
            // ASSERT rather than EXPECT, so front() is never called on an empty list.
            ASSERT_EQ(lineas.size(), 1) << lineas.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(lineas.front().startsWith(QStringLiteral("Control \"")))
                << lineas.front().toStdString();
        } else {
            EXPECT_TRUE(lineas.isEmpty()) << lineas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace tarvel
