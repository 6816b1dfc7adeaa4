#include "shell/colores.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace tarvel {
namespace {

struct ColorSistema {
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
};

// Indexed like the system colour table the values refer to (scroll bar = 0 ... info
// background = 24), each mapped onto the palette role that plays the same part.
constexpr std::array<ColorSistema, 25> kSistema = {{
    {QPalette::Active, QPalette::Button},           // scroll bar
    {QPalette::Active, QPalette::Dark},             // desktop
    {QPalette::Active, QPalette::Highlight},        // active caption
    {QPalette::Inactive, QPalette::Highlight},      // inactive caption
    {QPalette::Active, QPalette::Window},           // menu
    {QPalette::Active, QPalette::Base},             // window
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // caption text
    {QPalette::Active, QPalette::Button},           // active border
    {QPalette::Inactive, QPalette::Button},         // inactive border
    {QPalette::Active, QPalette::Mid},              // application workspace
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Dark},             // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {QPalette::Active, QPalette::Light},            // button highlight
    {QPalette::Active, QPalette::Shadow},           // 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 3-D light
    {QPalette::Active, QPalette::ToolTipText},      // info text
    {QPalette::Active, QPalette::ToolTipBase},      // info background
}};

}  // namespace

QColor TraducirColor(std::uint32_t valor) {
    if (valor & 0x80000000u) {
        const std::uint32_t indice = valor & 0xFFFFu;
        const ColorSistema c = indice < kSistema.size() ? kSistema[indice] : kSistema[15];
        return QGuiApplication::palette().color(c.grupo, c.papel);
    }
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

}  // namespace tarvel
