#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "Design/ButtonLabelStyle.h"

#include <cstring>
#include <iostream>
#include <memory>

// Tests that need a real window system: each run starts its own Xvfb with two monitors and openbox,
// then the QApplication on the xcb platform. Listing the tests (CTest's discovery) starts nothing.
int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    auto session = std::make_unique<kestrivalon::testing::XvfbSession>();
    if (!session->isRunning()) {
        std::cerr << "No X server for the x11 tests: " << session->failure().toStdString() << '\n';
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The tests' own Xvfb is the whole session, whatever desktop the tests were started from.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    QApplication::setApplicationName(QStringLiteral("KestrivalonTests"));
    QApplication::setOrganizationName(QStringLiteral("Kestrivalon"));
    int result = 0;
    {
        QApplication application(argc, argv);
        // The program's own style, as main() puts it around the desktop's.
        kestrivalon::ButtonLabelStyle::install();
        result = RUN_ALL_TESTS();
    }
    session.reset();
    return result;
}
