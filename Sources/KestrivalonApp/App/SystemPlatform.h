#pragma once

#include <memory>

#include "App/AppDelegate.h"
#include "Model/AppServices.h"

namespace kestrivalon {

class UserDefaults;

// The display texts of the interface language: the prayer names and the countdown.
DisplayTexts interfaceDisplayTexts();

// The platform layers of a Linux desktop session, made once by the program: one connection to the
// sound server shared by the audio layers, Qt's X connection shared by the X11 layers, the session
// bus for the media players, Evolution Data Server for the calendars, the wall clock and its timers,
// the system events, the content folder, the offline gazetteer and the updater. Each layer that
// finds its service missing stays quiet. Made after `Localization::install()`, which fixes the
// language the content and the place names are read in; outlives the delegate it equips.
class SystemPlatform {
public:
    explicit SystemPlatform(UserDefaults& defaults);
    ~SystemPlatform();

    SystemPlatform(const SystemPlatform&) = delete;
    SystemPlatform& operator=(const SystemPlatform&) = delete;

    AppPlatform appPlatform();

private:
    struct Layers;
    std::unique_ptr<Layers> m_layers;
};

} // namespace kestrivalon
