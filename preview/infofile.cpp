#include "preview/infofile.h"

#include "preview/acceso.h"
#include "preview/piezas.h"
#include "shell/acoples.h"
#include "shell/colocacion.h"
#include "shell/colores.h"
#include "shell/regiones.h"
#include "shell/rotulos_piel.h"
#include "shell/texto_qt.h"

namespace tarvel {
namespace {

constexpr std::uint32_t kAzul = 0x00FF0000;  // the see-through colour

}  // namespace

InfoFile::InfoFile(RegistroVentanas& registro)
    : VentanaPiel(QStringLiteral(":/tarvel/ventanas/infofile.svg"), kAzul, true),
      registro_(registro) {
    setWindowTitle(Tr("InfoFile", "Informaci\xF3n"));
    // Not in the task bar, and no focus taken from the list that was clicked.
    setWindowFlag(Qt::Tool);
    setAttribute(Qt::WA_ShowWithoutActivating);

    cmdSalir = NuevoBoton(this, regiones::infofile::cmdSalir, "cerrar", TamanoBoton::Pequeno,
                          Tr("InfoFile", "Cerrar la aplicaci\xF3n"));
    const char* iconos[2] = {"archivo_audio", "archivo_audio_alt"};
    for (std::size_t i = 0; i < 2; ++i) {
        ImageInfo[i] = new QLabel(this);
        ImageInfo[i]->setGeometry(regiones::infofile::ImageInfo);
        ImageInfo[i]->setPixmap(Icono(QLatin1String(iconos[i]),
                                      regiones::infofile::ImageInfo.size(), devicePixelRatioF()));
    }
    ImageInfo[1]->hide();
    PonerRotulos(*this, Rotulos::kInfoFile);
    TextInfo = new CajaTexto(this);
    TextInfo->setGeometry(regiones::infofile::TextInfo);
    // Nine lines fit: the format of a WAV with the note for a shown Player. Every fixed line
    // the window writes reads whole on one row at the role's 10 px; only a long path or tag
    // value wraps.
    TextInfo->SetAltoLinea(12);
    TextInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PonerRol(*TextInfo, "informacion");
    TextInfo->PonerTexto(QStringLiteral("TextInfo"));
    TextInfo->setObjectName(QStringLiteral("TextInfo"));
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (std::size_t i = 0; i < ImageInfo.size(); ++i) {
        ImageInfo[i]->setObjectName(QStringLiteral("ImageInfo(%1)").arg(i));
    }
    connect(cmdSalir, &Button::Click, this, [this] { registro_.Descargar<InfoFile>(); });
    // Moved by the person: it stays docked where they left it.
    connect(this, &VentanaPiel::movimientoTerminado, this, [this] {
        if (const QWidget* player = VentanaPlayer(registro_)) FijarAcople(*this, *player);
    });
}

void InfoFile::Acoplar() {
    const QWidget* player = VentanaPlayer(registro_);
    const QWidget* principal = VentanaPrincipal(registro_);
    const QWidget* ancla = principal ? principal : player;
    if (!ancla) return;
    // Below the Player's Info button where that covers none of the main window's controls;
    // else beside the main window, else below it, clear of the docked play list.
    std::vector<QPoint> primero;
    std::vector<QRect> ocupadas;
    if (player && player->isVisible()) {
        primero.push_back(player->pos() + kInfoFileTrasBotonPlayer);
        if (const QWidget* lista = VentanaPlayList(registro_); lista && lista->isVisible()) {
            ocupadas.emplace_back(player->pos() + kPlayListDesdePlayer,
                                  lista->frameGeometry().size());
        }
    }
    ColocarJunto(*this, *ancla, primero, std::move(ocupadas));
    // It follows a shown Player only: a hidden one jumps to its dock when it shows.
    if (player && player->isVisible()) FijarAcople(*this, *player);
}

void InfoFile::PonerTexto(const std::string& texto) {
    TextInfo->PonerTexto(ConSaltos(texto));
}

void InfoFile::Form_DblClick() {
    if (const QWidget* player = VentanaPlayer(registro_); player && player->isVisible()) {
        Acoplar();
    }
}

void InfoFile::mouseDoubleClickEvent(QMouseEvent* e) {
    VentanaPiel::mouseDoubleClickEvent(e);
    Form_DblClick();
}

}  // namespace tarvel
