#include "preview/infofile.h"

#include "preview/acceso.h"
#include "preview/piezas.h"
#include "shell/acoples.h"
#include "shell/colores.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kAzul = 0x00FF0000;  // the see-through colour
constexpr std::uint32_t kFondoTexto = 0x00C0E0FF;

}  // namespace

InfoFile::InfoFile(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/infofile.svg"), kAzul, true),
      registro_(registro) {
    setWindowTitle(QStringLiteral("Información"));
    // Not in the task bar, and no focus taken from the list that was clicked.
    setWindowFlag(Qt::Tool);
    setAttribute(Qt::WA_ShowWithoutActivating);

    cmdSalir = NuevoBoton(this, 230, 3, "cerrar", TamanoBoton::Pequeno,
                          QStringLiteral("Cerrar la aplicación"));
    const char* iconos[2] = {"archivo_audio", "archivo_audio_alt"};
    for (std::size_t i = 0; i < 2; ++i) {
        ImageInfo[i] = new QLabel(this);
        ImageInfo[i]->setGeometry(12, 38, 36, 36);
        ImageInfo[i]->setPixmap(Icono(QLatin1String(iconos[i]), {36, 36}, devicePixelRatioF()));
    }
    ImageInfo[1]->hide();
    TextInfo = new CajaTexto(this);
    TextInfo->setGeometry(58, 36, 190, 112);
    {
        QFont f = TextInfo->font();
        f.setPixelSize(10);
        TextInfo->setFont(f);
    }
    // Nine lines fit: the format of a WAV with the note for a shown Player.
    TextInfo->SetAltoLinea(12);
    TextInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextInfo->setStyleSheet(QStringLiteral("QTextEdit { color: #1a1c20; background: %1;"
                                           " border: none; border-radius: 3px; padding: 2px; }")
                                .arg(TraducirColor(kFondoTexto).name()));
    TextInfo->PonerTexto(QStringLiteral("TextInfo"));
    connect(cmdSalir, &Button::Click, this, [this] { registro_.Descargar<InfoFile>(); });

    // Loaded while the play list is out: straight to its place beside the Player.
    const QWidget* player = VentanaPlayer(registro_);
    const QWidget* lista = VentanaPlayList(registro_);
    if (player && lista && lista->isVisible()) move(player->pos() + kInfoFileTrasBotonPlayer);
}

void InfoFile::PonerTexto(const std::string& texto) {
    TextInfo->PonerTexto(ConSaltos(texto));
}

void InfoFile::Form_DblClick() {
    if (const QWidget* player = VentanaPlayer(registro_); player && player->isVisible()) {
        move(player->pos() + kInfoFileTrasBotonPlayer);
    }
}

void InfoFile::mouseDoubleClickEvent(QMouseEvent* e) {
    VentanaPiel::mouseDoubleClickEvent(e);
    Form_DblClick();
}

}  // namespace tarvel
