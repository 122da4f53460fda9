#pragma once

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

namespace kestrivalon {

// A widget in a window of its own, shown and made the active window, so that it takes keys as it
// would in the app window. The event loop turns once, as it would before a person's first key.
inline void showInActiveWindow(QWidget& widget, QSize size = {1000, 800})
{
    widget.resize(size);
    widget.show();
    QApplication::setActiveWindow(&widget);
    QTest::qWait(1);
}

} // namespace kestrivalon
