// What a screen reader finds walking each window: its headings (as headings, not as text that
// says "heading") and the chosen chip of a row, exposed as selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include "AppWindow/AdhkarView.h"
#include "AppWindow/AppSidebar.h"
#include "AppWindow/AppWindowController.h"
#include "AppWindow/AppWindowView.h"
#include "AppWindow/DayFormat.h"
#include "AppWindow/FeelingsView.h"
#include "AppWindow/PrayerDialGeometry.h"
#include "AppWindow/TasbihSectionView.h"
#include "AppWindow/TodayView.h"
#include "AppWindow/TrackerMarks.h"
#include "AppWindow/WeekGrid.h"
#include "AppWindow/WeekRings.h"
#include "Content/ContentViews/ReadingViews.h"
#include "SettingsWindow/AboutSettingsPane.h"
#include "TestSupport/AccessibleWalk.h"
#include "TestSupport/DevotionalFixtures.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::devotionalFixtures;

namespace {

// What the walk found: the names of the headings, and of the elements that say they are selected
// or could be, in the order of the tree.
struct Walk {
    QStringList headings;
    QStringList selected;
    QStringList selectable;
};

void walk(QAccessibleInterface* element, Walk& found)
{
    if (!element) {
        return;
    }
    if (element->role() == QAccessible::Heading) {
        found.headings.append(element->text(QAccessible::Name));
    }
    if (element->state().selectable) {
        found.selectable.append(element->text(QAccessible::Name));
        if (element->state().selected) {
            found.selected.append(element->text(QAccessible::Name));
        }
    }
    for (int index = 0; index < element->childCount(); ++index) {
        walk(element->child(index), found);
    }
}

Walk walkWindow(QWidget& window)
{
    window.resize(1100, 2400);
    window.show();
    QApplication::processEvents();
    Walk found;
    walk(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

bool containsAll(const QStringList& list, const QStringList& wanted)
{
    return std::ranges::all_of(wanted, [&list](const QString& name) { return list.contains(name); });
}

} // namespace

TEST(PageAccessibilityTest, EachWindowNamesItsHeadingsAsHeadings)
{
    const auto library = shippedLibrary();
    DevotionalModel devotional(library);
    ASSERT_TRUE(devotional.load());
    ModelHarness today(todayFixtures::now);
    AppModel& todayModel = todayFixtures::makeModel(today, true, true);
    SettingsHarness settings;
    settings.make();
    SettingsContext context = settings.context();

    const struct {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
        QStringList headings;
    } windows[] = {
        {"Today",
            [&] {
                auto view = std::make_unique<TodayView>(todayModel, true);
                // A day opened under the rings brings its marks' heading.
                WeekSection* week = view->findChild<WeekSection*>();
                EXPECT_NE(week, nullptr);
                if (week) {
                    week->select(week->rings()[5]->day());
                }
                return view;
            },
            {"This week", "Coming up", DayFormat::longDate(WeekGrid::days(todayModel)[5])}},
        {"Adhkar", [&] { return std::make_unique<AdhkarView>(devotional.model(), std::function<void()>{}, true); },
            {"Adhkar & duas"}},
        {"Feelings",
            [&] {
                auto page = std::make_unique<FeelingsView>(devotional.model(), true);
                page->select("sad");
                return page;
            },
            {"How do you feel?", "When your heart feels heavy", "In this set"}},
        {"Tasbih", [&] { return std::make_unique<TasbihSectionView>(devotional.model(), true); }, {"Tasbih"}},
        {"About", [&] { return std::make_unique<AboutSettingsPane>(context); }, {"Kestrivalon"}},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.window);
        std::unique_ptr<QWidget> made = window.make();
        const Walk found = walkWindow(*made);
        EXPECT_TRUE(containsAll(found.headings, window.headings)) << found.headings.join(" | ").toStdString();
    }
}

TEST(PageAccessibilityTest, TheChosenChipOfARowIsSelectedAndTheOthersSelectable)
{
    DevotionalModel setup(shippedLibrary());
    ASSERT_TRUE(setup.load());
    FeelingsView page(setup.model(), true);
    page.select("sad");
    Walk found = walkWindow(page);
    const FilterChip* sad = page.findChild<FilterChip*>(QStringLiteral("sad"));
    ASSERT_NE(sad, nullptr);
    EXPECT_EQ(found.selected, QStringList{sad->text()});
    EXPECT_GT(found.selectable.size(), 5);

    // Choosing another feeling moves the selection.
    page.select("anxious");
    found = walkWindow(page);
    const FilterChip* anxious = page.findChild<FilterChip*>(QStringLiteral("anxious"));
    ASSERT_NE(anxious, nullptr);
    EXPECT_EQ(found.selected, QStringList{anxious->text()});
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(const_cast<FilterChip*>(anxious));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->role(), QAccessible::Button);
    EXPECT_TRUE(chip->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

namespace {

// One element a screen reader finds in the app window: its role, name, value and whether it is
// the chosen one of its row.
struct Reading {
    QAccessible::Role role;
    QString name;
    QString value;
    bool selected = false;
};

std::string describe(const std::vector<AccessibleElement>& walk)
{
    std::string text;
    for (const AccessibleElement& element : walk) {
        text += std::to_string(static_cast<int>(element.role)) + " | " + element.name.toStdString() + " | "
            + element.value.toStdString() + (element.selected ? " | selected" : "") + "\n";
    }
    return text;
}

// Whether the readings come in the walk in this order (other elements may stand between them).
bool readsInOrder(const std::vector<AccessibleElement>& walk, const std::vector<Reading>& readings)
{
    auto at = walk.begin();
    for (const Reading& reading : readings) {
        at = std::find_if(at, walk.end(), [&reading](const AccessibleElement& element) {
            return element.role == reading.role && element.name == reading.name && element.value == reading.value
                && element.selected == reading.selected;
        });
        if (at == walk.end()) {
            ADD_FAILURE() << "not found in order: " << reading.name.toStdString() << " (" << reading.value.toStdString()
                          << ")";
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace

// The app window as a screen reader walks it: a window, the sidebar's sections as a list with the
// one shown selected and its Settings button, then the Today page: its headings, the chips, the
// dial as one summary, the prayer list's controls (each mark menu labelled by its prayer), each
// day's ring with its count of marks as its value (the open day selected), the legend, and the
// coming days as one element each. Separators and the dial's parts are not read.
TEST(PageAccessibilityTest, TheAppWindowsWalkReadsTheSidebarAndTheTodayPage)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    AppWindowController controller(model, harness.defaults, [] { return true; });
    controller.show();
    QApplication::setActiveWindow(controller.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));
    auto* week = controller.view()->page()->findChild<WeekSection*>();
    ASSERT_NE(week, nullptr);
    const std::vector<DayRing*> rings = week->rings();
    week->select(rings[5]->day());
    QApplication::processEvents();

    const auto date = [&rings](std::size_t index) { return DayFormat::longDate(rings[index]->day()); };
    const QString marked = QStringLiteral("%1 of 5 marked");
    const QString dial = PrayerDialGeometry::accessibilityText(*model.status(), [&model](Date instant) {
        return model.timeText(instant);
    });
    const QString rule = QStringLiteral("Set by the high-latitude rule, Seventh of the night");
    const std::vector<Reading> readings = {
        {QAccessible::Window, QStringLiteral("Today — Kestrivalon"), {}, false},
        {QAccessible::ListItem, QStringLiteral("Today"), {}, true},
        {QAccessible::ListItem, QStringLiteral("Adhkar & duas"), {}, false},
        {QAccessible::ListItem, QStringLiteral("Quran for feelings"), {}, false},
        {QAccessible::ListItem, QStringLiteral("Tasbih"), {}, false},
        {QAccessible::Button, QStringLiteral("Settings"), {}, false},
        {QAccessible::Heading, TodayText::dateText(todayFixtures::now, modelFixtures::london().timeZone()), {}, false},
        {QAccessible::Button, model.locationName(), {}, false},
        {QAccessible::StaticText, dial, {}, false},
        {QAccessible::Heading, QStringLiteral("Prayers"), {}, false},
        {QAccessible::StaticText, QStringLiteral("2 of 3 marked"), {}, false},
        {QAccessible::StaticText, QStringLiteral("Fajr"), {}, false},
        {QAccessible::Graphic, rule, {}, false},
        {QAccessible::ComboBox, QStringLiteral("On time"), QStringLiteral("On time"), false},
        {QAccessible::ComboBox, QStringLiteral("Late"), QStringLiteral("Late"), false},
        {QAccessible::Button, QStringLiteral("Mark Asr as prayed"), {}, false},
        {QAccessible::StaticText, QStringLiteral("Next"), {}, false},
        {QAccessible::Graphic, rule, {}, false},
        {QAccessible::Heading, QStringLiteral("This week"), {}, false},
        {QAccessible::Button, date(0), marked.arg(5), false},
        {QAccessible::Button, date(3), marked.arg(4), false},
        {QAccessible::Button, date(5), marked.arg(5), true},
        {QAccessible::Button, date(6), marked.arg(2), false},
        {QAccessible::StaticText, QStringLiteral("Made up"), {}, false},
        {QAccessible::StaticText, QStringLiteral("No mark"), {}, false},
        {QAccessible::CheckBox, QStringLiteral("Excused days"), {}, false},
        {QAccessible::Heading, date(5), {}, false},
        {QAccessible::Heading, QStringLiteral("Coming up"), {}, false},
        {QAccessible::StaticText, QStringLiteral("Thursday fast, Sunnah fast, Today"), {}, false},
        {QAccessible::StaticText, QStringLiteral("Jumu'ah, Friday prayer, Tomorrow"), {}, false},
    };
    std::vector<AccessibleElement> walk = accessibleElements(*controller.window());
    EXPECT_TRUE(readsInOrder(walk, readings)) << describe(walk);
    // What is only drawn, or already said by the element around it, is not read on its own.
    for (const QString& unread : {QStringLiteral(" · "), QStringLiteral("Sunnah fast"), QStringLiteral("Tomorrow")}) {
        EXPECT_EQ(std::ranges::count(walk, unread, &AccessibleElement::name), 0) << unread.toStdString();
    }
    // Each mark menu is named by its prayer's label, as Qt's bridge names a drop-down list on
    // Linux: the list's two past prayers, then the open day's five.
    QStringList labels;
    for (MarkPopUp* menu : controller.window()->findChildren<MarkPopUp*>()) {
        if (menu->isVisibleTo(controller.window())) {
            for (const auto& relation : QAccessible::queryAccessibleInterface(menu)->relations(QAccessible::Label)) {
                labels << relation.first->text(QAccessible::Name);
            }
        }
    }
    EXPECT_EQ(labels, (QStringList{"Fajr", "Dhuhr", "Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"}));

    // The keyboard moves the selection down the list; the walk follows.
    SidebarSectionList* list = controller.view()->sidebar()->list();
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    walk = accessibleElements(*controller.window());
    const std::vector<Reading> moved = {
        {QAccessible::ListItem, QStringLiteral("Today"), {}, false},
        {QAccessible::ListItem, QStringLiteral("Adhkar & duas"), {}, true},
    };
    EXPECT_TRUE(readsInOrder(walk, moved)) << describe(walk);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(list)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Adhkar & duas"));
    EXPECT_TRUE(focused->state().focused);
}
