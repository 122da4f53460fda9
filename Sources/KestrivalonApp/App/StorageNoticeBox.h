#pragma once

#include <QString>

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

        friend bool operator==(const Texts&, const Texts&) = default;
    };
    static Texts texts(const StorageNotice& notice);

    // Shows the notice in `box`, made when null; the box deletes itself when closed.
    static QMessageBox* present(QMessageBox* box, const StorageNotice& notice);
};

} // namespace kestrivalon
