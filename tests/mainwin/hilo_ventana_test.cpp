// The main window while an analysis runs on its own thread: the window keeps answering, and
// what the person does meanwhile (cancel, reset, a drop, closing the window) takes effect in
// the order the program has always given it.

#include "tests/mainwin/ventana_prueba.h"

namespace tarvel::prueba {
namespace {

class HiloVentana : public VentanaPrueba {
protected:
    HiloVentana() {
        proyecto("P\\Tema.vip", {"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav"});
        proyecto("P\\Otro.vip", {"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"});
        proyecto("Q\\Suelto.vip", {"D:\\Q\\s1.wav"});
        for (const char* f : {"t1.wav", "t2.wav", "o1.wav", "viejo.wav"}) {
            dir.crear(std::string("P\\Audio\\") + f);
        }
        dir.crear("Q\\s1.wav");
    }

    // The open button clicked, the dialog answered; returns at once.
    void empezarApertura(std::string_view rel) {
        dialogos->respuestas.push_back(nativo(rel));
        clic(Control<Button>(form(), "AbrirFichero"));
    }

    bool listasVacias() {
        for (const char* nombre : {"ListVip", "ListUtilizados", "ListProyectos", "ListBorrar"}) {
            if (!lineas(Control<QListView>(form(), nombre)).isEmpty()) return false;
        }
        return true;
    }
};

TEST_F(HiloVentana, TheOpenButtonReturnsAtOnceAndTheWindowKeepsAnsweringUntilTheEnd) {
    // Enough projects for an analysis far longer than a few ticks of a 5 ms timer.
    std::vector<std::string> tomas;
    for (int i = 0; i < 300; ++i)
        tomas.push_back("D:\\L\\Audio\\toma" + std::to_string(i) + ".wav");
    for (int i = 0; i < 150; ++i) proyecto("L\\Proyecto" + std::to_string(i) + ".vip", tomas);
    Form1& f = form();
    int tics = 0;
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        if (f.Ocupada()) ++tics;
    });
    pulso.start(5);
    empezarApertura("L\\Proyecto0.vip");
    EXPECT_TRUE(f.Ocupada());  // the click has returned; the analysis goes on
    ASSERT_TRUE(EsperarLibre(f));
    pulso.stop();
    EXPECT_GT(tics, 0);
    EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")).size(), 150);
    EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")).size(), 300);
}

TEST_F(HiloVentana, AResetClickedAfterACancelRunsWhenTheCancelledAnalysisEnds) {
    Form1& f = form();
    f.IntervaloCeder(0);
    bool pulsados = false;
    f.AlCeder([&] {
        if (pulsados || f.EstadoEnCurso()->referenciasUsadas.empty()) return;
        pulsados = true;
        clic(Control<Button>(f, "cmdCancelar"));
        clic(Control<Button>(f, "cmdReset"));
        // The reset waits: the cancelled analysis still runs its last steps.
        EXPECT_FALSE(lineas(Control<QListView>(f, "ListProyectos")).isEmpty());
        EXPECT_TRUE(f.Ocupada());
    });
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(EsperarLibre(f));
    ASSERT_TRUE(pulsados);
    EXPECT_TRUE(listasVacias());
    for (const char* oculto : {"ListVip", "ListUtilizados", "ListBorrar"}) {
        EXPECT_FALSE(Control<QListView>(f, oculto)->isVisible()) << oculto;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Control<QLabel>(f, QStringLiteral("TextNum1(%1)").arg(i))->isVisible());
    }
    EXPECT_FALSE(Control<QTimer>(f, "TimerLap")->isActive());
    EXPECT_TRUE(Control<QLineEdit>(f, "TextLapsoTotal")->text().isEmpty());
    EXPECT_FALSE(Control<Button>(f, "cmdCancelar")->isVisible());
    // A new analysis may start again.
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(EsperarLibre(f));
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
    EXPECT_EQ(lineas(Control<QListView>(f, "ListVip")),
              (QStringList{"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav"}));
}

TEST_F(HiloVentana, ADropWhileAnAnalysisRunsIsRefused) {
    Form1& f = form();
    f.IntervaloCeder(0);
    bool soltado = false;
    f.AlCeder([&] {
        if (soltado) return;
        soltado = true;
        soltarSinEsperar(Control<QListView>(f, "ListProyectos")->viewport(),
                         {url("Q\\Suelto.vip")});
    });
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(EsperarLibre(f));
    ASSERT_TRUE(soltado);
    EXPECT_EQ(f.analisis().proyecto, "D:\\P\\Tema.vip");
    EXPECT_EQ(lineas(Control<QListView>(f, "ListProyectos")),
              (QStringList{"1 --> D:\\P\\Otro.vip", "2 --> D:\\P\\Tema.vip"}));
    EXPECT_EQ(lineas(Control<QListView>(f, "ListBorrar")), QStringList{"D:\\P\\Audio\\viejo.wav"});
    // Once the analysis has ended, the same drop is made.
    soltar(Control<QListView>(f, "ListProyectos")->viewport(), {url("Q\\Suelto.vip")});
    EXPECT_EQ(f.analisis().proyecto, "D:\\Q\\Suelto.vip");
}

// The review stays open while list 3's projects are read one by one: what the person unmarks or
// takes out of it meanwhile stays so once the reading ends, unless that run built a new review.
TEST_F(HiloVentana, WhatThePersonChangesInTheReviewDuringADoubleClickStays) {
    Form1& f = form();
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(EsperarLibre(f));
    ASSERT_EQ(f.analisis().revision.lineas, Lista{"D:\\P\\Audio\\viejo.wav"});
    ASSERT_EQ(f.analisis().revision.marcas, std::vector<bool>{true});

    f.IntervaloCeder(0);
    bool cambiada = false;
    f.AlCeder([&] {
        if (cambiada) return;
        cambiada = true;
        f.analisis().revision.marcas[0] = false;  // as the review's check box does
    });
    QListView* l3 = Control<QListView>(f, "ListProyectos");
    const QPoint linea = l3->visualRect(l3->model()->index(0, 0)).center();
    QTest::mouseClick(l3->viewport(), Qt::LeftButton, {}, linea);
    QTest::mouseDClick(l3->viewport(), Qt::LeftButton, {}, linea);
    QTest::mouseRelease(l3->viewport(), Qt::LeftButton, {}, linea);
    ASSERT_TRUE(EsperarLibre(f));
    ASSERT_TRUE(cambiada);
    EXPECT_EQ(f.analisis().referenciasDelProyecto,
              (Lista{"D:\\P\\Audio\\t2.wav", "D:\\P\\Audio\\o1.wav"}));
    EXPECT_EQ(f.analisis().revision.marcas, std::vector<bool>{false});

    // A new open builds a new review, every line marked again.
    f.AlCeder({});
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(EsperarLibre(f));
    EXPECT_EQ(f.analisis().revision.marcas, std::vector<bool>{true});
}

TEST_F(HiloVentana, ClosingTheWindowMidRunStopsTheAnalysisAndLeavesNothingBehind) {
    Form1& f = form();
    f.IntervaloCeder(0);
    bool enMarcha = false;
    f.AlCeder([&] {
        if (f.EstadoEnCurso()->referenciasDelProyecto.empty()) return;
        enMarcha = true;
    });
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(QTest::qWaitFor([&] { return enMarcha; }, 10000));
    // The analysis waits for the window at this yield when the window goes.
    registro.DescargarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro.Cargada<Form1>());
    QTest::qWait(20);  // anything the analysis still sent goes nowhere

    // A new window starts empty, and analyses as ever.
    Form1& nueva = form();
    EXPECT_TRUE(listasVacias());
    EXPECT_FALSE(nueva.Ocupada());
    empezarApertura("P\\Tema.vip");
    ASSERT_TRUE(EsperarLibre(nueva));
    EXPECT_EQ(lineas(Control<QListView>(nueva, "ListVip")),
              (QStringList{"D:\\P\\Audio\\t1.wav", "D:\\P\\Audio\\t2.wav"}));
}

}  // namespace
}  // namespace tarvel::prueba
