#pragma once

#include <functional>

namespace kestrivalon {

// The callbacks the pause screen's buttons call; the controller fills them in and decides what
// each does. Main thread.
struct PauseScreenActions {
    std::function<void()> going{};
    std::function<void()> prayed{};
    std::function<void()> snooze{};
    std::function<void()> notNow{};
    std::function<void()> openTasbih{};
    std::function<void()> close{};
};

} // namespace kestrivalon
