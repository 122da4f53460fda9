#pragma once

#include <array>

#include <QIcon>
#include <QImage>

namespace kestrivalon {

// The application's icon: the brand mark in white on a black tile with rounded corners, the
// colours of the notch panel at the top of the screen. The desktop finds it installed in the
// hicolor theme under the application's id; windows use the same drawing when the theme has
// none (a build run from its folder).
class AppIcon {
public:
    AppIcon() = delete;

    // The name of the icon, the desktop entry and the metadata: the application's id.
    static constexpr const char* name = "org.kestrivalon.Kestrivalon";
    // The sizes desktops and software centres ask the hicolor theme for.
    static constexpr std::array<int, 9> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

    // The icon drawn into a square image `size` pixels wide.
    static QImage image(int size);
    // The installed icon if the theme has it, else the icon drawn at every size.
    static QIcon icon();
};

} // namespace kestrivalon
