// What a screen reader finds walking each window: its headings (as headings, not as text that
// says "heading") and the chosen chip of a row, exposed as selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QStringList>

#include "AppWindow/AdhkarView.h"
#include "AppWindow/DayFormat.h"
#include "AppWindow/FeelingsView.h"
#include "AppWindow/TasbihSectionView.h"
#include "AppWindow/TodayView.h"
#include "AppWindow/WeekGrid.h"
#include "AppWindow/WeekRings.h"
#include "Content/ContentViews/ReadingViews.h"
#include "SettingsWindow/AboutSettingsPane.h"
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
