#include "System/HotKeys.h"

#include <X11/keysym.h>

namespace kestrivalon {

std::optional<HotKeyCombination> HotKeyCombination::of(TasbihShortcut shortcut)
{
    switch (shortcut) {
    case TasbihShortcut::off:
        return std::nullopt;
    case TasbihShortcut::controlOptionT:
        return HotKeyCombination{XK_t, control | alt};
    case TasbihShortcut::optionCommandT:
        return HotKeyCombination{XK_t, alt | super};
    case TasbihShortcut::controlOptionCommandT:
        return HotKeyCombination{XK_t, control | alt | super};
    }
    return std::nullopt;
}

HotKeyCombination HotKeyCombination::escape()
{
    return {XK_Escape, 0};
}

} // namespace kestrivalon
