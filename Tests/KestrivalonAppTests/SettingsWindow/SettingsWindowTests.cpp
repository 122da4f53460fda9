#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "Design/SymbolImage.h"
#include "SettingsWindow/LocationSettingsPane.h"
#include "SettingsWindow/SettingsPaneInfo.h"
#include "SettingsWindow/SettingsSidebar.h"
#include "SettingsWindow/SettingsView.h"
#include "SettingsWindow/SettingsWindowController.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

TEST(SettingsWindowTest, PanesComeInThreeGroupsWithTitlesAndSymbols)
{
    std::vector<int> groups;
    for (const SettingsPane pane : allCases<SettingsPane>()) {
        groups.push_back(settingsPaneGroup(pane));
        EXPECT_FALSE(settingsPaneTitle(pane).isEmpty());
        EXPECT_TRUE(SymbolImage::contains(settingsPaneSymbol(pane))) << settingsPaneSymbol(pane).toStdString();
    }
    EXPECT_EQ(groups, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(settingsPaneTitle(SettingsPane::alerts), QStringLiteral("Alerts & notes"));
    EXPECT_EQ(settingsPaneTitle(SettingsPane::hijri), QStringLiteral("Hijri & Ramadan"));
}

TEST(SettingsWindowTest, ShowBuildsOneFixedWindowThatKeepsItsPaneWhenClosed)
{
    SettingsHarness harness;
    harness.make();
    SettingsWindowController controller(harness.context());
    EXPECT_EQ(controller.window(), nullptr);
    controller.show();
    SettingsView* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrivalon Settings"));
    EXPECT_EQ(window->size(), QSize(800, 620));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->selection(), SettingsPane::general);

    window->select(SettingsPane::mosque);
    window->close();
    EXPECT_FALSE(window->isVisible());
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->selection(), SettingsPane::mosque);
    EXPECT_EQ(window->navigationTitle(), QStringLiteral("Mosque"));
}

TEST(SettingsWindowTest, RequestedPaneIsTakenOnFirstShowAndWhileOpenThenCleared)
{
    SettingsHarness harness;
    AppModel& model = harness.make();
    SettingsWindowController controller(harness.context());
    model.setRequestedSettingsPane(SettingsPane::location);
    controller.show();
    EXPECT_EQ(controller.window()->selection(), SettingsPane::location);
    EXPECT_EQ(model.requestedSettingsPane(), std::nullopt);

    model.setRequestedSettingsPane(SettingsPane::calculation);
    EXPECT_EQ(controller.window()->selection(), SettingsPane::calculation);
    EXPECT_EQ(model.requestedSettingsPane(), std::nullopt);

    // The user's own choice afterwards stays; asking for the pane shown keeps it and clears.
    controller.window()->select(SettingsPane::about);
    controller.show();
    EXPECT_EQ(controller.window()->selection(), SettingsPane::about);
    model.setRequestedSettingsPane(SettingsPane::about);
    EXPECT_EQ(controller.window()->selection(), SettingsPane::about);
    EXPECT_EQ(model.requestedSettingsPane(), std::nullopt);
}

TEST(SettingsWindowTest, SidebarClicksAndKeysSelectAndNothingDeselects)
{
    SettingsHarness harness;
    harness.make();
    SettingsView view(harness.context());
    view.resize(800, 620);
    view.show();
    SettingsSidebar& sidebar = view.sidebar();
    QTest::mouseClick(&sidebar, Qt::LeftButton, {}, sidebar.rowRect(SettingsPane::hijri).center());
    EXPECT_EQ(view.selection(), SettingsPane::hijri);
    // Between two groups, and below the last row: no row, no change.
    QTest::mouseClick(&sidebar, Qt::LeftButton, {},
        QPoint(100, sidebar.rowRect(SettingsPane::about).bottom() + 40));
    EXPECT_EQ(view.selection(), SettingsPane::hijri);
    QTest::keyClick(&sidebar, Qt::Key_Down);
    EXPECT_EQ(view.selection(), SettingsPane::privacy);
    QTest::keyClick(&sidebar, Qt::Key_Up);
    QTest::keyClick(&sidebar, Qt::Key_Up);
    EXPECT_EQ(view.selection(), SettingsPane::mosque);
}

TEST(SettingsWindowTest, APaneIsBuiltAnewEachTimeItIsSelected)
{
    SettingsHarness harness;
    harness.make();
    SettingsView view(harness.context());
    QPointer<QWidget> first = view.detail();
    view.select(SettingsPane::notch);
    view.select(SettingsPane::general);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(view.detail(), nullptr);
}

TEST(SettingsWindowTest, ShowingAfterARequestOpensTheRequestedPane)
{
    SettingsHarness harness;
    AppModel& model = harness.make();
    SettingsWindowController controller(harness.context());
    model.setRequestedSettingsPane(SettingsPane::mosque);
    controller.show();
    SettingsView* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->selection(), SettingsPane::mosque);
}

TEST(SettingsWindowTest, ReopeningTheWindowFillsTheManualPlaceFromTheStoredPlaceAgain)
{
    SettingsHarness harness;
    harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    SettingsWindowController controller(harness.context());
    controller.show();
    SettingsView* window = controller.window();
    ASSERT_NE(window, nullptr);
    window->select(SettingsPane::location);
    QWidget* detail = window->detail();
    auto* pane = qobject_cast<LocationSettingsPane*>(detail);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->nameField().text(), QStringLiteral("London"));

    // Typed and not saved: kept while the pane stays on screen, given up when it comes back.
    QTest::keyClicks(&pane->nameField(), QStringLiteral(" Bridge"));
    pane->latitudeField().setText(QStringLiteral("12"));
    EXPECT_EQ(pane->nameField().text(), QStringLiteral("London Bridge"));
    window->close();
    controller.show();
    EXPECT_EQ(window->detail(), detail) << "the same pane, shown again";
    EXPECT_EQ(pane->nameField().text(), QStringLiteral("London"));
    EXPECT_EQ(pane->latitudeField().text(), QStringLiteral("51.5074"));
}
