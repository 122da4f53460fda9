#include <gtest/gtest.h>

#include <QApplication>

#include "Design/ButtonLabelStyle.h"
#include "TestSupport/StoreWriterProcess.h"

// The application's tests run inside one QApplication on the offscreen platform, so widgets can be
// created, laid out and grabbed to images without a display (also when started by hand).
int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication::setApplicationName(QStringLiteral("KestrivalonTests"));
    QApplication::setOrganizationName(QStringLiteral("Kestrivalon"));
    QApplication application(argc, argv);
    // The program's own style, as main() puts it around the desktop's.
    kestrivalon::ButtonLabelStyle::install();
    // A copy of the application's store that a two-process test started.
    if (qEnvironmentVariableIsSet(kestrivalon::storeWriter::variable)) {
        return kestrivalon::storeWriter::run();
    }
    return RUN_ALL_TESTS();
}
