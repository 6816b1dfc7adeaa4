// The Player's routines that fill the information window.

#include "mainwin/form1_interfaz.h"
#include "preview/acceso.h"
#include "preview/audio/etiqueta_mp3.h"
#include "preview/audio/formato_wav.h"
#include "preview/infofile.h"
#include "preview/lineas.h"
#include "preview/player.h"
#include "preview/reproductor.h"
#include "preview/sa.h"
#include "preview/textos_info.h"
#include "shell/acoples.h"
#include "shell/dialogos.h"
#include "shell/texto_qt.h"

namespace tarvel {
// The window is shown and raised on every call. Only a hidden one is docked first, through
// Acoplar; a window already on screen only gets its text replaced.
void Player::MostrarInfo(const std::string& texto) {
    InfoFile& info = registro_.Ventana<InfoFile>();
    info.PonerTexto(texto);
    // Placed as it appears; shown already, it stays where it is, moved by the person or not.
    if (info.isHidden()) info.Acoplar();
    info.show();
    info.raise();
}

void Player::InfoMp3(const std::string& ruta) {
    const EtiquetaMp3 etiqueta = LeerTagMp3(Archivos(registro_), ruta);
    // A faulty file is reported in an error dialog, parented on the main window when there is one
    // and on the Player otherwise. The tag's text is still shown afterwards.
    if (etiqueta.errorEnFichero) {
        InterfazPrincipal* form = Principal(registro_);
        DialogosActuales().error(form ? &form->ventana() : this, QStringLiteral("MP3"),
                                 Tr("Player", "Error! en fichero"));
    }
    MostrarInfo(TextoInfoMp3(etiqueta));
}

void Player::InfoWav(const std::string& ruta) {
    SistemaArchivosNativo& fs = Archivos(registro_);
    // Unlike Info_Click, a missing file here returns silently and leaves the window untouched.
    if (!fs.existeArchivo(ruta)) return;
    const auto formato = LeerFormatoWav(fs, ruta);
    if (!formato) return;  // unreadable: the window stays as it was
    SA* sa = registro_.Buscar<SA>();
    const bool saVisible = sa && sa->isVisible();
    const std::string texto = TextoInfoWav(*formato, saVisible, isVisible());
    // A 32-bit WAV hides a shown spectrum window. The text was already built knowing that window
    // was visible.
    if (saVisible && formato->bits == 32) sa->hide();
    MostrarInfo(texto);
}

void Player::Info_Click() {
    // The button toggles: a shown window is hidden, and nothing else is read or written.
    if (InfoFile* info = registro_.Buscar<InfoFile>(); info && info->isVisible()) {
        info->hide();
        return;
    }
    const auto medio = Motor(registro_).currentMedia();
    if (!medio) {
        MostrarInfo(TextoNadaQueReproducir());
        return;
    }
    const std::string& ruta = medio->sourceURL;
    if (!Archivos(registro_).existeArchivo(ruta)) {
        MostrarInfo(TextoNoExiste(ruta));
        return;
    }
    // The type is the last three characters, lower-cased, so "Tema.MP3" gives "mp3". Any other
    // type leaves the window as it was.
    const std::string tipo = Terminacion(ruta, 3);
    if (tipo == "mp3") {
        InfoMp3(ruta);
    } else if (tipo == "wav") {
        InfoWav(ruta);
    }
}

}  // namespace tarvel
