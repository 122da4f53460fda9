#pragma once

#include <QFont>

namespace kestrivalon {

// The title fonts of the app window's pages.
class TypeScale {
public:
    TypeScale() = delete;

    // 26 points, bold.
    static QFont pageTitle();
    // 13 points, regular.
    static QFont pageSubtitle();
    // 16 points, semibold.
    static QFont sectionTitle();
    // 13 points, semibold.
    static QFont cardTitle();
};

} // namespace kestrivalon
