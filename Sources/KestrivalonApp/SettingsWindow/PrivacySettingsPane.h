#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

class Updater;

// The Privacy pane: what stays on this computer, every connection this build makes, and that
// nothing else is sent. No controls.
class PrivacySettingsPane : public SettingsForm {
    Q_OBJECT

public:
    // One listed connection.
    struct Connection {
        QString id;
        QString who;
        QString why;
        QString when;

        friend bool operator==(const Connection&, const Connection&) = default;
    };

    explicit PrivacySettingsPane(Updater& updater, QWidget* parent = nullptr);

    // The connections this build makes: the desktop's location service, and the update check
    // when the build names a feed (`feedHost`) and the updater runs.
    static std::vector<Connection> connections(bool updaterAvailable, const std::optional<QString>& feedHost);
};

} // namespace kestrivalon
