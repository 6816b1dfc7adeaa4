#pragma once
// The texts of the information window, in Windows-1252 and in the person's language.

#include <string>
#include <string_view>

#include "preview/audio/etiqueta_mp3.h"
#include "preview/audio/formato_wav.h"

namespace tarvel {

// Album, artist, comment, title and year, each without its trailing spaces and NULs.
std::string TextoInfoMp3(const EtiquetaMp3& etiqueta);

// Type, channels, rate and bits; the codec line for 24 bits; the spectrum line for 32 bits
// while the spectrum window is shown; the busy-file lines while the Player is shown.
std::string TextoInfoWav(const FormatoWav& formato, bool saVisible, bool playerVisible);

// The file the engine has loaded is no longer where it was.
std::string TextoNoExiste(std::string_view ruta);

// The engine has nothing loaded.
std::string TextoNadaQueReproducir();

}  // namespace tarvel
