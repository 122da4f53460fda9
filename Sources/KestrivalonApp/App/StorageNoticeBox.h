#pragma once

#include <string>

#include <QString>
#include <QStringList>

#include "Settings/StorageNotice.h"

class QMessageBox;

namespace kestrivalon {

// The small window that tells the user about their saved data. It never blocks and never takes
// the focus from what the user is doing: it is shown without being activated.
struct StorageNoticeBox {
    StorageNoticeBox() = delete;

    struct Texts {
        QString title;
        QString text;
        QString informative;
        // Shown on asking for the details: where each copy is, and why nothing is saved.
        QString details;

        friend bool operator==(const Texts&, const Texts&) = default;
    };
    static Texts texts(const StorageNotice& notice);
    // Where the user finds a setting of the settings record again, by its key there: the title of
    // its settings pane (two for the reminders, whose fields are set on two panes), or of the app
    // window's section.
    static QStringList placesOf(const std::string& settingKey);

    // Shows the notice in `box`, made when null; the box deletes itself when closed.
    static QMessageBox* present(QMessageBox* box, const StorageNotice& notice);
};

} // namespace kestrivalon
