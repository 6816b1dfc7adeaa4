// Renders the program's look into PNG files, at 100 % and 200 %, to judge it without a
// screen: every window skin over a desktop-like backdrop (what shows through the key colour),
// the same with the reserved control regions outlined, and sheets of button faces and sliders.
//
//   shell_muestrario <carpeta de salida> [regiones.tsv]
//
// regiones.tsv comes from `python3 assets/generar.py --regiones regiones.tsv`.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <map>
#include <vector>

#include "shell/boton.h"
#include "shell/deslizador.h"
#include "shell/piel.h"
#include "shell/svg.h"
#include "shell/ventana_piel.h"
#include "shell/vestuario.h"

using namespace tarvel;

namespace {

// A skin's resource name and the colour passed to RenderizarPiel as its key.
struct Ventana {
    const char* nombre;
    QRgb clave;
};

// Eleven skins, each rendered by Pieles. Maquetas keeps its own table of colours and flags for the
// same names, separate from this one.
const Ventana kVentanas[] = {
    {"form1", qRgb(255, 0, 0)},     {"acerca", qRgb(255, 255, 255)}, {"player", qRgb(0, 0, 255)},
    {"playlist", qRgb(0, 0, 255)},  {"infofile", qRgb(0, 0, 255)},   {"sa", qRgb(255, 255, 255)},
    {"bacup", qRgb(255, 0, 0)},     {"paraborrar", qRgb(255, 0, 0)}, {"carpeta", qRgb(0, 0, 255)},
    {"recuperar", qRgb(255, 0, 0)}, {"perdidos", qRgb(255, 0, 0)},
};

// A diagonal gradient from the top-left to the bottom-right corner. It is RGB32, so the backdrop
// has no alpha.
QImage Escritorio(QSize s) {
    QImage img(s, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, s.width(), s.height());
    g.setColorAt(0, QColor(92, 110, 128));
    g.setColorAt(1, QColor(150, 160, 140));
    p.fillRect(img.rect(), g);
    return img;
}

// What the window looks like on a desktop: the key colour is not painted.
QImage SobreEscritorio(const Piel& piel, int margen) {
    // The output is the physical skin plus margen logical pixels on every side, times dpr. For
    // example, a 200x100 pantalla at dpr 2 with margen 12 gives 248x148. The key colour is taken
    // from logica's pixel (0,0).
    const qreal dpr = piel.pantalla.devicePixelRatio();
    const QSize s = piel.pantalla.size() + QSize(2 * margen, 2 * margen) * dpr;
    QImage out = Escritorio(s);
    const QRgb clave = piel.logica.pixel(0, 0);
    for (int y = 0; y < piel.pantalla.height(); ++y) {
        for (int x = 0; x < piel.pantalla.width(); ++x) {
            // Each physical pixel is tested against the logical image at int(x / dpr): at dpr 2,
            // physical (5,3) reads logica (2,1). Pixels that match the key are left showing the
            // backdrop.
            const QRgb l = piel.logica.pixel(int(x / dpr), int(y / dpr));
            if (l != clave)
                out.setPixel(x + margen * dpr, y + margen * dpr, piel.pantalla.pixel(x, y));
        }
    }
    return out;
}

void Guardar(const QImage& img, const QString& ruta) {
    // A failed write only warns, so the remaining images are still produced.
    if (!img.save(ruta)) qWarning("No se pudo escribir %s", qPrintable(ruta));
}

// One line of the regions file: the control's name, its rectangle in the skin's logical pixels,
// and a free-text note that Colocar searches for a button description.
struct Zona {
    QString control;
    QRect r;
    QString nota;
};
using Zonas = std::multimap<QString, Zona>;

// For each skin, writes name_100.png and name_200.png, then one more render at dpr 1 with every
// region of that window drawn in cyan over it. The painter is translated by the same margin of 12,
// so each rectangle lands on the skin's origin.
void Pieles(const QString& dir, const Zonas& zonas) {
    for (const Ventana& v : kVentanas) {
        const QString svg = QStringLiteral(":/tarvel/ventanas/%1.svg").arg(v.nombre);
        for (int dpr : {1, 2}) {
            const Piel piel = RenderizarPiel(svg, v.clave, dpr);
            Guardar(SobreEscritorio(piel, 12),
                    QStringLiteral("%1/%2_%3.png").arg(dir, v.nombre).arg(dpr * 100));
        }
        QImage z = SobreEscritorio(RenderizarPiel(svg, v.clave, 1), 12);
        QPainter p(&z);
        p.translate(12, 12);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(9);
        p.setFont(f);
        // All regions filed under this window. A window with none is saved without outlines.
        const auto [desde, hasta] = zonas.equal_range(QString::fromLatin1(v.nombre));
        for (auto it = desde; it != hasta; ++it) {
            const QRect r = it->second.r;
            p.fillRect(r, QColor(0, 255, 255, 40));
            p.setPen(QColor(0, 255, 255, 200));
            // The outline is inset by one pixel on the right and bottom so that it stays inside
            // the rectangle.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(QColor(220, 255, 255));
            p.drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, it->second.control);
        }
        p.end();
        Guardar(z, QStringLiteral("%1/%2_zonas.png").arg(dir, v.nombre));
    }
}

// Rows of button faces on a piece of panel, every glyph in every state, as the controls draw
// them (a real Button grabbed in each state would look the same; the faces are what differ).
void Botones(const QString& dir) {
    // Glyph names are the resource files' names without their last extension. Files whose names
    // contain "_pequeno" are skipped.
    const QStringList glifos = QDir(QStringLiteral(":/tarvel/glifos")).entryList();
    QStringList nombres;
    for (const QString& g : glifos) {
        if (!g.contains(QStringLiteral("_pequeno"))) nombres << QFileInfo(g).completeBaseName();
    }
    for (int dpr : {1, 2}) {
        const int celda = 48;
        // One row 36 logical pixels high per glyph. The image is allocated at s times dpr with its
        // device pixel ratio set, so painting below uses logical coordinates.
        const QSize s(40 + 13 * celda, 24 + nombres.size() * 36);
        QImage img(s * dpr, QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(QColor(38, 41, 46));
        QPainter p(&img);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(QColor(150, 158, 166));
        int y = 16;
        for (const QString& n : nombres) {
            int x = 8;
            p.drawText(QRect(0, y, 8 + 90, 30), Qt::AlignVCenter, n);
            x = 100;
            for (TamanoBoton t :
                 {TamanoBoton::Grande, TamanoBoton::Mediano, TamanoBoton::Pequeno}) {
                const CarasBoton c = CrearCaras(n, t, dpr);
                // Four faces for each size, each advanced by that size's width plus 6, with 12
                // more between sizes.
                for (const QPixmap& cara : {c.normal, c.encima, c.pulsado, c.seleccionado}) {
                    p.drawPixmap(x, y, cara);
                    x += TamanoDe(t).width() + 6;
                }
                x += 12;
            }
            y += 36;
        }
        p.end();
        Guardar(img, QStringLiteral("%1/botones_%2.png").arg(dir).arg(dpr * 100));
    }
}

// Three horizontal sliders, 200x14, at values 0, 30 and 90 with SetMax(90), then one vertical
// slider, 14x70, at 60. Each is a child of anfitrion, grabbed into the sheet, and destroyed at the
// end of its scope.
void Deslizadores(const QString& dir, QWidget& anfitrion) {
    for (int dpr : {1, 2}) {
        QImage img(QSize(440, 90) * dpr, QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(QColor(38, 41, 46));
        QPainter p(&img);
        int y = 10;
        for (int valor : {0, 30, 90}) {
            Slider s(&anfitrion);
            s.setGeometry(0, 0, 200, 14);
            s.SetPosition(1);
            s.SetMax(90);
            VestirDeslizador(s);
            s.SetValue(valor);
            p.drawPixmap(10, y, s.grab());
            y += 24;
        }
        Slider v(&anfitrion);
        v.setGeometry(0, 0, 14, 70);
        VestirDeslizador(v);
        v.SetValue(60);
        p.drawPixmap(240, 10, v.grab());
        p.end();
        Guardar(img, QStringLiteral("%1/deslizadores_%2.png").arg(dir).arg(dpr * 100));
    }
}

// What each region holds in the mock-ups: sample contents in the program's own words.
struct Contenido {
    // Chooses the widget Colocar builds. The meaning of texto and estilo depends on tipo: a
    // leading '+' checks a Casilla, Lista texto is a class name for Lineas, Pantalla estilo "left"
    // aligns left, and Medidor texto is "deslizador:N", "espectro" or a bar height in pixels.
    enum Tipo {
        Casilla,
        Etiqueta,
        Pantalla,
        Lista,
        ListaCasillas,
        Icono,
        Barra,
        Texto,
        Medidor,
        Caja
    };
    Tipo tipo;
    QString texto;
    QString estilo;
};

// Sample paths reused by Lineas for the list contents.
const QStringList kRutas = {
    QStringLiteral("D:\\Sesiones\\2009\\Banda\\Audio\\Bombo_01.wav"),
    QStringLiteral("D:\\Sesiones\\2009\\Banda\\Audio\\Caja_arriba_02.wav"),
    QStringLiteral("D:\\Sesiones\\2009\\Banda\\Audio\\Voz principal toma 3.wav"),
    QStringLiteral("D:\\Sesiones\\2009\\Banda\\Audio\\Guitarra acústica L.wav"),
    QStringLiteral("D:\\Sesiones\\2009\\Banda\\Audio\\Coros_estribillo.wav"),
    QStringLiteral("D:\\Sesiones\\2009\\Banda\\Mezcla\\Tema 1 master.wav"),
    QStringLiteral("E:\\Archivo\\Directo Teatro\\Público ambiente.mp3"),
};

// Keyed by window and control joined with "/", which matches how Colocar builds its lookup from a
// region. A region without an entry gets no widget.
std::map<QString, Contenido> Contenidos() {
    using C = Contenido;
    const QString panel = QStringLiteral("color: #c9ced4; font: 12px 'DejaVu Sans';");
    const QString naranja =
        QStringLiteral("background: #ffe0c0; color: #202020; font: 12px 'DejaVu Sans';");
    const QString creditos = QStringLiteral(
        "color: #edf6f6; font: bold 12px 'DejaVu Sans'; qproperty-alignment: AlignCenter;");
    return {
        {"form1/CheckSubPath", {C::Casilla, "Incluir subcarpetas", ""}},
        {"form1/CheckBAK", {C::Casilla, "Incluir Vip_BAK", ""}},
        {"form1/CheckPlayer", {C::Casilla, "Player automático", ""}},
        {"form1/CheckToolTips", {C::Casilla, "+Ver tooltips de listas", ""}},
        {"form1/TextDecode", {C::Caja, "Leyendo: D:\\Sesiones\\2009\\Banda\\Tema 1.vip", naranja}},
        {"form1/LabelCount(0)", {C::Etiqueta, "Archivos del proyecto: 7", panel}},
        {"form1/LabelCount(1)", {C::Etiqueta, "Tema 1.vip", panel}},
        {"form1/LabelAdd(0)", {C::Etiqueta, "Utilizados: 212", panel}},
        {"form1/LabelCheck(0)", {C::Etiqueta, "Proyectos: 9", panel}},
        {"form1/ListVip", {C::Lista, "", ""}},
        {"form1/ListUtilizados", {C::Lista, "", ""}},
        {"form1/ListProyectos", {C::Lista, "proyectos", ""}},
        {"form1/ListBorrar", {C::Lista, "4", ""}},
        {"form1/LabelAviso / ListPath",
         {C::Etiqueta, "Descodificando datos... esperar a que termine.",
          "background: #ff8080; color: #1a1a1a; font: bold 18pt 'DejaVu Sans'; "
          "qproperty-alignment: AlignCenter;"}},
        {"form1/ImageInfoVip", {C::Icono, "info", ""}},
        {"form1/XP_ProgressBar1", {C::Barra, "", ""}},
        {"form1/TextLapsoTotal", {C::Pantalla, "00:12.4", ""}},
        {"form1/TimeDeco", {C::Pantalla, "00:09.8", ""}},
        {"form1/LabelD",
         {C::Etiqueta, "Tiempo descodificación", "color: #9aa2ab; font: 10px 'DejaVu Sans';"}},
        {"form1/Label1",
         {C::Etiqueta, "Estado del Player", "color: #9aa2ab; font: 10px 'DejaVu Sans';"}},
        {"form1/ImagePlayPauSt(0..2)", {C::Icono, "estado_reproduciendo", ""}},
        {"form1/RecuperaBorrados",
         {C::Etiqueta, "Recuperar borrados",
          "color: #ffb000; font: 12px 'DejaVu Sans'; text-decoration: underline;"}},
        {"form1/About",
         {C::Etiqueta, "Acerca de...",
          "color: #ffb000; font: 12px 'DejaVu Sans'; text-decoration: underline;"}},
        {"form1/LabelVol",
         {C::Etiqueta, "Vol",
          "color: #9aa2ab; font: 9px 'DejaVu Sans'; qproperty-alignment: AlignCenter;"}},
        {"form1/ShapeVol", {C::Medidor, "128", ""}},
        {"acerca/Etiquetas(0)", {C::Etiqueta, "Versión: 1.3", creditos}},
        {"acerca/Etiquetas(1)",
         {C::Etiqueta, "Aplicación para la limpieza de proyectos", creditos}},
        {"acerca/Etiquetas(2)", {C::Etiqueta, "Para Samplitude/Sequoia", creditos}},
        {"player/PictureLD + LabelDisplay",
         {C::Pantalla, "  >>>> Voz principal toma 3 -- 03:12 <<<< ", "left"}},
        {"player/Picture1 + LabelTime", {C::Pantalla, "00:42", ""}},
        {"player/Picture2 + LabelVol", {C::Pantalla, "-50 dB", ""}},
        {"player/mp3Baud", {C::Pantalla, "128 kbps", ""}},
        {"player/SliderTime", {C::Medidor, "deslizador:70", ""}},
        {"player/SliderVol", {C::Medidor, "deslizador:40", ""}},
        {"playlist/Label1",
         {C::Etiqueta, " Play list ",
          "color: #d3d8de; font: bold 12px 'DejaVu Sans'; border: 1px solid #5b626b; "
          "border-radius: 3px;"}},
        {"playlist/ListFiles", {C::Lista, "corta", ""}},
        {"playlist/Image", {C::Icono, "info", ""}},
        {"playlist/CheckToolTips", {C::Casilla, "+Act/desactivar ToolTip lista.", ""}},
        {"playlist/Files", {C::Etiqueta, "6", panel}},
        {"playlist/LabelNvip", {C::Etiqueta, "1", panel}},
        {"playlist/ShapeVol", {C::Medidor, "80", ""}},
        {"infofile/ImageInfo(0) / ImageInfo(1)", {C::Icono, "archivo_audio", ""}},
        {"infofile/TextInfo",
         {C::Caja,
          "Voz principal toma 3.wav\n\nCanales: 2\nFrecuencia: 44100 Hz\nResolución: 24 bits",
          naranja}},
        {"sa/Label1",
         {C::Etiqueta, "Spectral VU", "color: #d3d8de; font: bold 12px 'DejaVu Sans';"}},
        {"sa/Picture1 + LabelTime", {C::Pantalla, "00:42", ""}},
        {"sa/WindowsMediaPlayer", {C::Medidor, "espectro", ""}},
        {"sa/ShapeVol", {C::Medidor, "120", ""}},
        {"bacup/CheckBorrar", {C::Casilla, "+Borrar lista 4 \"Archivos no utilizados\"", ""}},
        {"bacup/CheckBackup", {C::Casilla, "+Hacer copia de seguridad de archivos", ""}},
        {"bacup/CheckRuta", {C::Casilla, "Elegir ruta y nombre de Backup", ""}},
        {"bacup/CheckBorraAsociados", {C::Casilla, "Borrar todos los asociados      ------>", ""}},
        {"bacup/ImageInfoVip", {C::Icono, "info", ""}},
        {"bacup/LabelInfo",
         {C::Etiqueta, "Copiados 57 archivos en D:\\Back",
          "color: #7dff9a; font: 12px 'DejaVu Sans';"}},
        {"bacup/XP_Bar", {C::Barra, "", ""}},
        {"paraborrar/LabelErase", {C::Etiqueta, "Archivos a borrar: 57", panel}},
        {"paraborrar/ListBorrar", {C::ListaCasillas, "", ""}},
        {"paraborrar/Label1",
         {C::Etiqueta,
          " Los items que estén desactivados, no se borrarán     También se pueden eliminar "
          "pulsando tecla <Supr>",
          "color: #d3d8de; font: bold 12px 'DejaVu Sans';"}},
        {"paraborrar/CheckAudio", {C::Casilla, "+Reporducir audio de cada item ->", ""}},
        {"paraborrar/ImageInfoSound", {C::Icono, "info", ""}},
        {"paraborrar/CheckBorrado", {C::Casilla, "Simular el borrado, excepto asociados -->", ""}},
        {"paraborrar/ImageInfoVip", {C::Icono, "info", ""}},
        {"paraborrar/ImagePlayPauSt(0..2)", {C::Icono, "estado_pausa", ""}},
        {"paraborrar/LabelVol",
         {C::Etiqueta, "Vol",
          "color: #9aa2ab; font: 9px 'DejaVu Sans'; qproperty-alignment: AlignCenter;"}},
        {"paraborrar/ShapeVol", {C::Medidor, "150", ""}},
        {"carpeta/ListDrive", {C::ListaCasillas, "unidades", ""}},
        {"carpeta/TextCarpeta", {C::Texto, "Copia2", ""}},
        {"carpeta/Aviso",
         {C::Caja, "Escribir nombre de la carpeta de seguridad",
          "background: #eeeeee; color: #202020; font: 12px 'DejaVu Sans';"}},
        {"carpeta/ImageInfoVip", {C::Icono, "info", ""}},
        {"recuperar/Label1",
         {C::Etiqueta, "Hay: 12 Archivos borrados  03/11/2009 a las 21:07:45", panel}},
        {"recuperar/ListRecuperar", {C::Lista, "", ""}},
        {"perdidos/TextEncontrados",
         {C::Etiqueta, "Encontrados: 3 archivos perdidos o desubicados", panel}},
        {"perdidos/ListPerdidos", {C::Lista, "perdidos", ""}},
    };
}

// "proyectos" gives nine numbered lines, "unidades" three drive roots, and "perdidos" five lines
// with a 100-dash separator. "corta" gives the first six paths and "4" gives an empty list. Any
// other class, empty included, gives kRutas three times over, which is 21 lines.
QStringList Lineas(const QString& clase) {
    if (clase == "proyectos") {
        QStringList l;
        for (int i = 1; i <= 9; ++i)
            l << QStringLiteral("%1 --> D:\\Sesiones\\2009\\Banda\\Tema %1.vip").arg(i);
        return l;
    }
    if (clase == "unidades") return {"C:\\", "D:\\", "E:\\"};
    if (clase == "perdidos") {
        return {"1 --> D:\\Sesiones\\2009\\Banda\\Tema 1.vip", kRutas[2], QString(100, '-'),
                "2 --> D:\\Sesiones\\2009\\Banda\\Tema 2.vip", kRutas[4]};
    }
    if (clase == "corta") return kRutas.mid(0, 6);
    if (clase == "4") return {};
    QStringList l;
    for (int i = 0; i < 3; ++i) l << kRutas;
    return l;
}

QPixmap Espectro(QSize s) {
    QPixmap pm(s);
    pm.fill(QColor(11, 12, 14));
    QPainter p(&pm);
    const int n = 32;
    // 32 bars share the width less 20 pixels of side margins.
    const qreal w = qreal(s.width() - 20) / n;
    for (int i = 0; i < n; ++i) {
        // The height falls off with the bar's index and wobbles with a sine. Bar 0 gets (H - 30) *
        // (0.25 + 0.7 * 1 * 0.7) = 0.74 * (H - 30).
        const qreal h =
            (s.height() - 30) * (0.25 + 0.7 * std::exp(-i / 9.0) * (0.7 + 0.3 * std::sin(i * 1.7)));
        QLinearGradient g(0, s.height(), 0, 0);
        g.setColorAt(0, QColor(201, 122, 0));
        g.setColorAt(1, QColor(255, 208, 102));
        // Each bar leaves one pixel free on each side and sits 10 pixels above the bottom edge.
        p.fillRect(QRectF(10 + i * w + 1, s.height() - 10 - h, w - 2, h), g);
    }
    return pm;
}

// A region whose note describes a button gets a Button with that size and glyph, whatever
// Contenidos holds for it. For example, the note "`Mediano` button, glyph `stop`" gives size
// Mediano and glyph "stop". Other regions get the widget their Contenido entry asks for, or
// nothing.
void Colocar(VentanaPiel& v, const QString& ventana, const Zona& z,
             const std::map<QString, Contenido>& contenidos) {
    static const QRegularExpression boton(
        QStringLiteral("`(Grande|Mediano|Pequeno)` button, glyph `([a-z_]+)"));
    const auto m = boton.match(z.nota);
    if (m.hasMatch()) {
        auto* b = new Button(&v);
        b->move(z.r.topLeft());
        const QString t = m.captured(1);
        VestirBoton(*b, m.captured(2),
                    t == "Grande"    ? TamanoBoton::Grande
                    : t == "Mediano" ? TamanoBoton::Mediano
                                     : TamanoBoton::Pequeno);
        return;
    }
    const auto it = contenidos.find(ventana + "/" + z.control);
    if (it == contenidos.end()) return;
    const Contenido& c = it->second;
    const qreal dpr = v.devicePixelRatioF();
    switch (c.tipo) {
        case Contenido::Casilla: {
            // A leading '+' is dropped from the shown text and makes the box start checked.
            auto* w = new QCheckBox(c.texto.startsWith('+') ? c.texto.mid(1) : c.texto, &v);
            w->setChecked(c.texto.startsWith('+'));
            w->setGeometry(z.r);
            break;
        }
        case Contenido::Etiqueta:
        case Contenido::Caja: {
            auto* w = new QLabel(c.texto, &v);
            // A Caja gets 3px of padding, centring and word wrap; an Etiqueta keeps its style as
            // given, without wrapping.
            w->setStyleSheet(c.estilo + (c.tipo == Contenido::Caja ? " padding: 3px;" : ""));
            if (c.tipo == Contenido::Caja) w->setAlignment(Qt::AlignCenter);
            w->setWordWrap(c.tipo == Contenido::Caja);
            w->setGeometry(z.r);
            break;
        }
        case Contenido::Pantalla: {
            auto* w = new QLabel(c.texto, &v);
            w->setStyleSheet(QStringLiteral(
                "color: #ffb000; font: bold 12px 'DejaVu Sans Mono'; background: transparent;"));
            w->setAlignment(c.estilo == "left" ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignCenter);
            w->setGeometry(z.r);
            break;
        }
        case Contenido::Lista:
        case Contenido::ListaCasillas: {
            auto* w = new QListWidget(&v);
            w->setGeometry(z.r);
            const QStringList l = Lineas(c.texto);
            w->addItems(l);
            if (c.tipo == Contenido::ListaCasillas) {
                for (int i = 0; i < w->count(); ++i) {
                    // Every fourth item starting at index 2 is unchecked: items 2, 6, 10 and so
                    // on.
                    w->item(i)->setCheckState(i % 4 == 2 ? Qt::Unchecked : Qt::Checked);
                }
            }
            // Row 2 is selected only when the list has more than two rows.
            if (w->count() > 2) w->setCurrentRow(2);
            // The "4" list stays empty and gets a large "4" label over it. The label is created
            // after the list, so it stacks above it.
            if (l.isEmpty() && c.texto == "4") {
                auto* num = new QLabel(QStringLiteral("4"), &v);
                num->setStyleSheet(QStringLiteral(
                    "color: #30353b; font: bold 48pt 'DejaVu Sans'; background: transparent;"));
                num->setAlignment(Qt::AlignCenter);
                num->setGeometry(z.r);
            }
            break;
        }
        case Contenido::Icono: {
            auto* w = new QLabel(&v);
            w->setPixmap(Icono(c.texto, z.r.size(), dpr));
            w->setGeometry(z.r);
            break;
        }
        case Contenido::Barra: {
            auto* w = new QProgressBar(&v);
            w->setRange(0, 100);
            w->setValue(62);
            w->setGeometry(z.r);
            break;
        }
        case Contenido::Texto: {
            auto* w = new QLineEdit(c.texto, &v);
            w->setGeometry(z.r);
            break;
        }
        case Contenido::Medidor: {
            if (c.texto.startsWith("deslizador")) {
                auto* s = new Slider(&v);
                s->setGeometry(z.r);
                s->SetPosition(1);
                s->SetMax(90);
                VestirDeslizador(*s);
                // section(':', 1) takes the text after the colon: "deslizador:70" gives 70.
                s->SetValue(c.texto.section(':', 1).toInt());
            } else if (c.texto == "espectro") {
                auto* w = new QLabel(&v);
                w->setPixmap(Espectro(z.r.size()));
                w->setGeometry(z.r);
            } else {
                // Any other texto is a bar height in pixels, drawn up from the region's bottom.
                // For a region with top 100 and height 200 (bottom 299), "128" gives a bar from y
                // 172 to 299.
                const int h = c.texto.toInt();
                auto* w = new QLabel(&v);
                w->setStyleSheet(QStringLiteral("background: #80ff80;"));
                w->setGeometry(z.r.left(), z.r.bottom() + 1 - h, z.r.width(), h);
            }
            break;
        }
    }
}

// Every window built as its engineers will build it: the skin, and controls on its regions.
void Maquetas(const QString& dir, const Zonas& zonas) {
    const auto contenidos = Contenidos();
    // Each window's colour and flag are passed straight to VentanaPiel.
    const std::map<QString, std::pair<quint32, bool>> claves = {
        {"form1", {0x0000FF, false}},   {"acerca", {0xFFFFFF, true}},
        {"player", {0xFF0000, true}},   {"playlist", {0xFF0000, true}},
        {"infofile", {0xFF0000, true}}, {"sa", {0xFFFFFF, true}},
        {"bacup", {0x0000FF, true}},    {"paraborrar", {0x0000FF, true}},
        {"carpeta", {0xFF0000, true}},  {"recuperar", {0x0000FF, false}},
        {"perdidos", {0x0000FF, true}},
    };
    for (const auto& [nombre, clave] : claves) {
        VentanaPiel v(QStringLiteral(":/tarvel/ventanas/%1.svg").arg(nombre), clave.first,
                      clave.second);
        const auto [desde, hasta] = zonas.equal_range(nombre);
        for (auto it = desde; it != hasta; ++it) Colocar(v, nombre, it->second, contenidos);
        // Polished before grabbing so that the application's style sheet has reached the window
        // and its new children.
        v.ensurePolished();
        QImage img = v.grab().toImage();
        // The backdrop is the grab plus 12 logical pixels on each side, scaled by the grab's
        // ratio. Setting the same ratio on out makes the drawing at (12,12) logical.
        QImage out = Escritorio(img.size() + QSize(24, 24) * img.devicePixelRatio());
        out.setDevicePixelRatio(img.devicePixelRatio());
        QPainter p(&out);
        // Clipping to the window's mask, moved by the margin, lets only the window's shape cover
        // the backdrop.
        p.setClipRegion(v.mask().translated(12, 12));
        p.drawImage(12, 12, img);
        p.end();
        Guardar(out, QStringLiteral("%1/%2_maqueta_%3.png")
                         .arg(dir, nombre)
                         .arg(int(v.devicePixelRatioF() * 100)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform when none is set, so the images render without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without an output folder, prints the usage and exits with code 2.
    if (argc < 2) {
        qWarning("uso: shell_muestrario <carpeta de salida> [regiones.tsv]");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    Zonas zonas;
    // The regions file is optional. An unreadable file quietly leaves no regions.
    if (argc > 2) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (f.open(QIODevice::ReadOnly)) {
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QStringList c = in.readLine().split(QLatin1Char('\t'));
                // Only lines with exactly seven tab-separated fields are used: window, control, x,
                // y, width, height and note. Any other line is skipped.
                if (c.size() == 7) {
                    zonas.emplace(
                        c[0],
                        Zona{c[1], QRect(c[2].toInt(), c[3].toInt(), c[4].toInt(), c[5].toInt()),
                             c[6]});
                }
            }
        }
    }
    // Set before any rendering so that every widget built below is styled.
    app.setStyleSheet(EstiloTarvel());
    Pieles(dir, zonas);
    Maquetas(dir, zonas);
    Botones(dir);
    // A host for the sliders; it is never shown.
    QWidget anfitrion;
    Deslizadores(dir, anfitrion);
    return 0;
}
