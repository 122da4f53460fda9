#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "AppWindow/AppPage.h"
#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AppSidebar.h"
#include "AppWindow/AppWindowController.h"
#include "AppWindow/AppWindowView.h"
#include "AppWindow/ThemedLabel.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

const Date start = Date::fromUnixSeconds(1'746'093'600);

// The app window shown and made the active window, so that it takes keys and shortcuts.
void showActive(AppWindowController& controller)
{
    controller.show();
    QApplication::setActiveWindow(controller.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));
}

struct SectionRow {
    AppSection section;
    const char* title;
    const char* symbol;
    int digit;
};

} // namespace

TEST(AppSectionInfoTest, TitlesSymbolsAndShortcutsFollowTheSectionOrder)
{
    const SectionRow rows[] = {
        {AppSection::today, "Today", "sun.horizon", 1},
        {AppSection::adhkar, "Adhkar & duas", "book.closed", 2},
        {AppSection::feelings, "Quran for feelings", "heart", 3},
        {AppSection::tasbih, "Tasbih", "circle.dotted", 4},
    };
    for (const SectionRow& row : rows) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(sectionTitle(row.section), QString::fromUtf8(row.title));
        EXPECT_EQ(sectionSymbol(row.section), QString::fromUtf8(row.symbol));
        EXPECT_EQ(sectionShortcutDigit(row.section), row.digit);
        EXPECT_EQ(sectionShortcut(row.section), QKeySequence(QStringLiteral("Ctrl+%1").arg(row.digit)));
    }
    EXPECT_EQ(fromRawValue<AppSection>("feelings"), AppSection::feelings);
    EXPECT_EQ(fromRawValue<AppSection>("settings"), std::nullopt);
}

TEST(PageColumnTest, FillsNarrowPagesAndCentresAnElevenHundredPointColumnInWideOnes)
{
    EXPECT_EQ(PageColumn::place(800), (PageColumn::Placement{0, 800}));
    EXPECT_EQ(PageColumn::place(1100), (PageColumn::Placement{0, 1100}));
    EXPECT_EQ(PageColumn::place(1400), (PageColumn::Placement{150, 1100}));
    EXPECT_EQ(PageColumn::place(-5), (PageColumn::Placement{0, 0}));
}

TEST(AppWindowTest, ShowBuildsOneWindowThatClosingOnlyHides)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    AppWindowController controller(model, harness.defaults);
    EXPECT_EQ(controller.window(), nullptr);

    controller.show();
    QWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Today — Kestrivalon"));
    EXPECT_EQ(window->minimumSize(), QSize(1000, 600));
    controller.view()->setSelection(AppSection::feelings);

    controller.show();
    EXPECT_EQ(controller.window(), window);

    // Closing leaves the application running and the window kept, on its section.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(window->testAttribute(Qt::WA_DeleteOnClose));
    QSignalSpy quits(qApp, &QCoreApplication::aboutToQuit);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(quits.count(), 0);
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(controller.view()->selection(), AppSection::feelings);
}

TEST(AppWindowTest, FrameIsSavedUnderItsKeyAndRestoredByTheNextRun)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    QByteArray saved;
    {
        AppWindowController controller(model, harness.defaults);
        controller.show();
        EXPECT_EQ(controller.window()->size(), QSize(1220, 760));
        controller.window()->setGeometry(40, 50, 1300, 700);
        controller.window()->close();
        ASSERT_TRUE(harness.defaults.data(AppWindowController::frameKey).has_value());
        saved = *harness.defaults.data(AppWindowController::frameKey);
        EXPECT_EQ(saved, controller.window()->saveGeometry());
    }
    // The next run's window takes the saved frame (as the platform fits it to the screen there),
    // not the centred default.
    AppWindowController restarted(model, harness.defaults);
    restarted.show();
    const QWidget* window = restarted.window();
    ASSERT_NE(window, nullptr);
    QWidget reference;
    reference.setMinimumSize(1000, 600);
    ASSERT_TRUE(reference.restoreGeometry(saved));
    EXPECT_EQ(window->geometry(), reference.geometry());
}

TEST(AppWindowTest, SectionRequestsAreTakenAndCleared)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    AppWindowController controller(model, harness.defaults);

    // Made before the window ever existed: the window opens on it.
    model.setRequestedSection(AppSection::tasbih);
    controller.show();
    EXPECT_EQ(controller.view()->selection(), AppSection::tasbih);
    EXPECT_EQ(model.requestedSection(), std::nullopt);

    // Made while it is open: taken through the change.
    model.setRequestedSection(AppSection::adhkar);
    EXPECT_EQ(controller.view()->selection(), AppSection::adhkar);
    EXPECT_EQ(model.requestedSection(), std::nullopt);

    // For the section already shown: the page stays, the request is still cleared.
    QWidget* page = controller.view()->page();
    model.setRequestedSection(AppSection::adhkar);
    EXPECT_EQ(controller.view()->page(), page);
    EXPECT_EQ(model.requestedSection(), std::nullopt);
}

TEST(AppWindowTest, SidebarClicksAndShortcutsSwitchSectionsAndEmptySpaceKeepsOne)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    AppWindowController controller(model, harness.defaults);
    controller.show();
    AppWindowView& view = *controller.view();
    AppSidebar& sidebar = *view.sidebar();
    QApplication::setActiveWindow(controller.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));

    // The rows are the sidebar's list, which lies at its top-left.
    QWidget* list = sidebar.list();
    QTest::mouseClick(list, Qt::LeftButton, {}, sidebar.rowRect(2).center().toPoint());
    EXPECT_EQ(view.selection(), AppSection::feelings);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(sidebar.width() / 2, sidebar.height() - 100));
    EXPECT_EQ(view.selection(), AppSection::feelings);

    QWidget* page = view.page();
    QTest::keySequence(controller.window(), QKeySequence(QStringLiteral("Ctrl+4")));
    EXPECT_EQ(view.selection(), AppSection::tasbih);
    EXPECT_NE(view.page(), page);
    QTest::keySequence(controller.window(), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(view.selection(), AppSection::today);
    QTest::keySequence(controller.window(), QKeySequence(QStringLiteral("Ctrl+5")));
    EXPECT_EQ(view.selection(), AppSection::today);

    QSignalSpy settings(&model, &AppModel::openSettingsRequested);
    sidebar.settingsButton()->click();
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(sidebar.width(), 210);
}

// The sidebar is a list the keyboard reaches: Tab comes to it, the arrows go from row to row and
// each row they reach is the section shown; they never run past the first or the last row.
TEST(AppWindowTest, TabReachesTheSidebarAndItsArrowsSwitchSections)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    AppWindowController controller(model, harness.defaults);
    showActive(controller);
    AppWindowView& view = *controller.view();
    SidebarSectionList* list = view.sidebar()->list();

    view.sidebar()->settingsButton()->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 80 && !list->hasFocus(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(list->hasFocus());

    const struct {
        Qt::Key key;
        AppSection shown;
    } presses[] = {
        {Qt::Key_Up, AppSection::today},
        {Qt::Key_Down, AppSection::adhkar},
        {Qt::Key_Down, AppSection::feelings},
        {Qt::Key_Down, AppSection::tasbih},
        {Qt::Key_Down, AppSection::tasbih},
        {Qt::Key_Up, AppSection::feelings},
        {Qt::Key_Home, AppSection::today},
        {Qt::Key_End, AppSection::tasbih},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString());
        QTest::keyClick(list, press.key);
        EXPECT_EQ(view.selection(), press.shown);
        EXPECT_EQ(list->selection(), press.shown);
        // The list keeps the keyboard while the pages change beside it.
        EXPECT_TRUE(list->hasFocus());
    }
}

TEST(AppWindowTest, TheWindowStaysLightOnADarkDesktop)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(todayFixtures::paletteFor(Appearance::dark));
    AppWindowController controller(model, harness.defaults);
    controller.show();
    EXPECT_EQ(appearanceOf(*controller.window()), Appearance::light);
    EXPECT_EQ(appearanceOf(*controller.view()->page()), Appearance::light);
    QApplication::setPalette(desktop);
}

// Ctrl+4 leaves the focus on the sidebar's Settings button; Space there still counts the bead
// the page names, and opens nothing.
TEST(AppWindowTest, SpaceOnTheTasbihPageCountsWhereverTheFocusWas)
{
    ModelHarness harness(start);
    AppModel& model = harness.make();
    AppWindowController controller(model, harness.defaults);
    showActive(controller);
    model.startTasbih("afterSalah", false);
    QTest::keySequence(controller.window(), QKeySequence(QStringLiteral("Ctrl+4")));
    // The new page is shown by the event loop, which always runs before the user's next key.
    QApplication::processEvents();
    ASSERT_EQ(controller.view()->selection(), AppSection::tasbih);
    QToolButton* settingsButton = controller.view()->sidebar()->settingsButton();
    settingsButton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(settingsButton->hasFocus());

    QSignalSpy settings(&model, &AppModel::openSettingsRequested);
    QTest::keyClick(settingsButton, Qt::Key_Space);
    QTest::keyClick(settingsButton, Qt::Key_Space);
    EXPECT_EQ(model.tasbih()->totalCount(), 2);
    EXPECT_EQ(settings.count(), 0);

    // Another section shown, Space is the focused control's again.
    QTest::keySequence(controller.window(), QKeySequence(QStringLiteral("Ctrl+1")));
    settingsButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(settingsButton, Qt::Key_Space);
    EXPECT_EQ(model.tasbih()->totalCount(), 2);
    EXPECT_EQ(settings.count(), 1);
}

// The page names the global keys from the model's one record of whether they registered, the
// one the notch counter and the General pane read: keys held elsewhere are not promised.
TEST(AppWindowTest, TheTasbihPageNamesTheGlobalKeysOnlyWhileTheyWork)
{
    ModelHarness harness(start);
    harness.hotKeys.available = false;
    AppModel& model = harness.make();
    // The keys are registered when the model starts, as at the program's start.
    model.start();
    ASSERT_TRUE(model.tasbihShortcutError().has_value());
    AppWindowController controller(model, harness.defaults);
    controller.show();
    controller.view()->setSelection(AppSection::tasbih);
    auto texts = [&controller] {
        QStringList shown;
        for (const QLabel* label : controller.view()->page()->findChildren<QLabel*>()) {
            shown << label->text();
        }
        return shown.join(QLatin1Char('\n'));
    };
    EXPECT_FALSE(texts().contains(QStringLiteral("in any app"))) << texts().toStdString();
    model.startTasbih("afterSalah", false);
    EXPECT_TRUE(texts().contains(QStringLiteral("press Space to count")));
    EXPECT_FALSE(texts().contains(QStringLiteral("in any app"))) << texts().toStdString();

    // The keys come free: the next registration works and the page names them at once.
    harness.hotKeys.available = true;
    AppSettings settings = model.settings();
    settings.tasbihShortcut = TasbihShortcut::controlOptionCommandT;
    model.setSettings(settings);
    ASSERT_FALSE(model.tasbihShortcutError().has_value());
    EXPECT_TRUE(texts().contains(QStringLiteral("Ctrl+Alt+Super+T in any app"))) << texts().toStdString();
}

namespace {

struct LabelSideRow {
    Qt::LayoutDirection direction;
    bool wrapped;
    Qt::Alignment asked;
    bool onTheRight;
};

// The horizontal middle of the label's inked pixels, as a fraction of its width.
double inkCentre(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last < 0 ? -1 : (first + last) / 2.0 / image.width();
}

} // namespace

TEST(ThemedLabelTest, LeadingAndTrailingFollowThePageDirectionWhateverTheTextsDirection)
{
    const LabelSideRow rows[] = {
        {Qt::LeftToRight, false, Qt::AlignLeading, false},
        {Qt::RightToLeft, false, Qt::AlignLeading, true},
        {Qt::RightToLeft, true, Qt::AlignLeading, true},
        {Qt::RightToLeft, true, Qt::AlignTrailing, false},
        {Qt::LeftToRight, true, Qt::AlignRight | Qt::AlignAbsolute, true},
        {Qt::RightToLeft, false, Qt::AlignLeft | Qt::AlignAbsolute, false},
    };
    for (const LabelSideRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.direction << " wrapped " << row.wrapped << " asked " << row.asked);
        QWidget page;
        page.setLayoutDirection(row.direction);
        // Latin text: on its own, QLabel would align it by the text's direction.
        auto* label = new ThemedLabel(QStringLiteral("Adhkar & duas"), QFont(), AdaptiveColor::fixed({0x000000}));
        label->setWordWrap(row.wrapped);
        label->setAlignment(row.asked | Qt::AlignVCenter);
        label->setParent(&page);
        label->setGeometry(0, 0, 400, 40);
        const double centre = inkCentre(*label);
        ASSERT_GE(centre, 0);
        EXPECT_EQ(centre > 0.5, row.onTheRight) << centre;
    }
}

TEST(ThemedLabelTest, AnAlignmentSetThroughQLabelIsKeptWhenTheDirectionChanges)
{
    QWidget page;
    auto* label = new ThemedLabel(QStringLiteral("Fajr"), QFont(), AdaptiveColor::fixed({0x000000}), &page);
    label->setGeometry(0, 0, 400, 40);
    static_cast<QLabel*>(label)->setAlignment(Qt::AlignCenter);
    page.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    label->setAlignment(Qt::AlignLeading);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    page.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
}
