// What a screen reader finds walking each window: its headings (as headings, not as text that
// says "heading") and the chosen chip of a row, exposed as selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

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
#include "AppWindow/PrayersSection.h"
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
#include "Views/SystemSearchField.h"

using namespace kestrivalon;
using namespace kestrivalon::devotionalFixtures;

namespace {

// What the walk found: the names of the headings, and of the elements that say they are selected
// or could be, in the order of the tree.
struct Walk {
    QStringList headings;
    // Always a subset of selectable, because the walk looks at the selected state only inside its
    // selectable branch.
    QStringList selected;
    QStringList selectable;
};

// Visits the tree depth first and records a parent before its children, which gives the lists
// their tree order. It only appends, so the caller hands in an empty Walk to get the names of one
// window.
void walk(QAccessibleInterface* element, Walk& found)
{
    // Qt answers null for an object or child index that has no accessible interface. Such a branch
    // ends here instead of being dereferenced.
    if (!element) {
        return;
    }
    // The role decides, not the name: a plain label with heading-like words has another role and
    // is left out.
    if (element->role() == QAccessible::Heading) {
        found.headings.append(element->text(QAccessible::Name));
    }
    // An element that claims to be selected without being selectable is recorded in neither list,
    // so a chip must expose both states to count as chosen.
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

// Shows the window and reads its tree once. The result holds copies of the names, so it stays
// valid after the window changes or is destroyed, but it does not follow later changes: walk again
// after each one.
Walk walkWindow(QWidget& window)
{
    window.resize(1100, 2400);
    window.show();
    // Showing a widget posts layout and other events. They have to be delivered before the tree is
    // read, or the walk could see the page half built.
    QApplication::processEvents();
    Walk found;
    // The interface belongs to Qt's accessibility cache, so nothing is deleted here.
    walk(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

// Tests for a subset only: order, repeats and extra names in the list do not matter. With the list
// {A, B, C}, wanted {C, A} passes and {A, D} fails; an empty wanted list passes.
bool containsAll(const QStringList& list, const QStringList& wanted)
{
    return std::ranges::all_of(wanted, [&list](const QString& name) { return list.contains(name); });
}

} // namespace

TEST(PageAccessibilityTest, EachWindowNamesItsHeadingsAsHeadings)
{
    const auto library = shippedLibrary();
    DevotionalModel devotional(library);
    // A fatal check, so no view is built on a model whose content did not load.
    ASSERT_TRUE(devotional.load());
    ModelHarness today(todayFixtures::now);
    AppModel& todayModel = todayFixtures::makeModel(today, true, true);
    SettingsHarness settings;
    settings.make();
    SettingsContext context = settings.context();

    // Each row keeps a factory rather than a finished widget, so one window at a time is built,
    // inside the loop. The factories capture the models above by reference and may run only while
    // those locals live. The expected headings, in contrast, are worked out here, before any view
    // exists.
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
                // The fatal ASSERT macros return without a value, which does not compile in a
                // lambda that returns a widget. A non-fatal check with the null test after it does
                // the same work here.
                EXPECT_NE(week, nullptr);
                if (week) {
                    // Index 5 must match the index into WeekGrid::days in this row's expected
                    // headings: the date of the day opened here is the heading looked for.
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
                // The selection comes before the walk because two of the three headings expected
                // below belong to the chosen feeling's set.
                page->select("sad");
                return page;
            },
            {"How do you feel?", "When your heart feels heavy", "In this set"}},
        {"Tasbih", [&] { return std::make_unique<TasbihSectionView>(devotional.model(), true); }, {"Tasbih"}},
        {"About", [&] { return std::make_unique<AboutSettingsPane>(context); }, {"Kestrivalon"}},
    };
    for (const auto& window : windows) {
        // Adds the window's name to a failure inside this pass, since all rows share the same
        // check.
        SCOPED_TRACE(window.window);
        // Owned by this pass of the loop, so the window is gone before the next one is built.
        std::unique_ptr<QWidget> made = window.make();
        const Walk found = walkWindow(*made);
        // Non-fatal, so one window lacking a heading does not keep the others from being checked.
        // The message lists the headings that were found.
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
    // The chip's object name is the same id that select takes, so the lookup does not depend on
    // the text shown. That text is then read from the chip for the comparison.
    const FilterChip* sad = page.findChild<FilterChip*>(QStringLiteral("sad"));
    ASSERT_NE(sad, nullptr);
    // Compares the whole list, so it fails when no element is selected and also when a second one
    // is.
    EXPECT_EQ(found.selected, QStringList{sad->text()});
    // The chosen chip is in this list too, so at least six selectable elements are needed, five of
    // them not chosen.
    EXPECT_GT(found.selectable.size(), 5);

    // Choosing another feeling moves the selection.
    page.select("anxious");
    // The same page is walked afresh. A leftover selection on the first chip would give two names
    // here and fail the comparison below.
    found = walkWindow(page);
    const FilterChip* anxious = page.findChild<FilterChip*>(QStringLiteral("anxious"));
    ASSERT_NE(anxious, nullptr);
    EXPECT_EQ(found.selected, QStringList{anxious->text()});
    // Qt's query takes a pointer to a non-const object, hence the cast; the chip itself is not
    // changed.
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(const_cast<FilterChip*>(anxious));
    ASSERT_NE(chip, nullptr);
    // Being selectable is a state and leaves the role alone: the chip is still announced as a
    // button and must still offer the press action.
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

// Builds the failure text, one line for each element, with the role as its number in
// QAccessible::Role. A selected list item named Today with no value gives "34 | Today |  |
// selected".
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
    // Marks where the next search starts and only moves forward, which is what enforces the order.
    auto at = walk.begin();
    for (const Reading& reading : readings) {
        // Takes the earliest match, which leaves the most elements for the readings still to come.
        // If any in-order match exists, this finds it.
        at = std::find_if(at, walk.end(), [&reading](const AccessibleElement& element) {
            // All four fields have to agree, so an element with the right name but the wrong value
            // or selection is passed over and the reading is reported as not found.
            return element.role == reading.role && element.name == reading.name && element.value == reading.value
                && element.selected == reading.selected;
        });
        // Only the first missing reading is named, because the position is lost once the search
        // has run to the end.
        if (at == walk.end()) {
            ADD_FAILURE() << "not found in order: " << reading.name.toStdString() << " (" << reading.value.toStdString()
                          << ")";
            return false;
        }
        // Steps past the match so that one element cannot answer two readings. The high-latitude
        // rule is listed twice below and therefore needs two graphics in the walk.
        ++at;
    }
    return true;
}

// One element a screen reader must find on a page: its role, its name (exactly, or its start
// where a passage's text follows), its value, whether it says it is the selected one and, where
// given, whether it is the checked one (a chosen segment).
struct Seen {
    // The field order matters to the rows that are filled by position: role, name, value,
    // selected, nameStarts. Rows that skip fields name the ones they set and take these defaults
    // for the rest.
    QAccessible::Role role = QAccessible::NoRole;
    QString name{};
    QString value{};
    bool selected = false;
    bool nameStarts = false;
    std::optional<bool> checked{};
};

// Gives one line for an element in a failure message, such as 43 "Count" = "0 of 3". The name is
// cut to 40 characters to keep long passages short.
QString described(const AccessibleElement& element)
{
    return QStringLiteral("%1 \"%2\" = \"%3\"%4")
        .arg(static_cast<int>(element.role))
        .arg(element.name.left(40), element.value, element.selected ? QStringLiteral(" selected") : QString());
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
    // Keyboard focus takes effect only in an active window, and the end of this test reads the
    // focused state, so the test stops here if activation never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));
    auto* week = controller.view()->page()->findChild<WeekSection*>();
    ASSERT_NE(week, nullptr);
    const std::vector<DayRing*> rings = week->rings();
    // Opening a day adds its date as a heading and five more mark menus, both of which are
    // expected further down.
    week->select(rings[5]->day());
    QApplication::processEvents();

    const auto date = [&rings](std::size_t index) { return DayFormat::longDate(rings[index]->day()); };
    // A template: arg returns a new string and leaves this one unchanged, so marked.arg(5) and
    // marked.arg(4) can both be made from it.
    const QString marked = QStringLiteral("%1 of 5 marked");
    // The expected summary comes from the geometry code with the model's own time format. The test
    // thus checks that the text arrives as one element with this role, not how it is worded.
    const QString dial = PrayerDialGeometry::accessibilityText(*model.status(), [&model](Date instant) {
        return model.timeText(instant);
    });
    const QString rule = QStringLiteral("Set by the high-latitude rule, Seventh of the night");
    // The next prayer's time line is read whole, "Next" after its time.
    const QString nextTimeLine = PrayerList::timeLine(model.prayerDay()[3], *model.status(), std::nullopt,
        [&model](Date instant) { return model.timeText(instant); });
    // The expected line is computed by the list's own code, so this pins the part that matters
    // here, the closing word, independently of the walk.
    ASSERT_TRUE(nextTimeLine.endsWith(QStringLiteral("Next")));
    // The order of the rows is part of the test, while unlisted elements may stand between them:
    // rings 1, 2 and 4 are simply not named. A mark menu carries its current choice as both name
    // and value; the prayer it belongs to is checked through its label further down.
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
        {QAccessible::StaticText, nextTimeLine, {}, false},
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
        // Compares whole names, so "Tomorrow" inside the Friday prayer's combined name does not
        // count; only an element named exactly that would.
        EXPECT_EQ(std::ranges::count(walk, unread, &AccessibleElement::name), 0) << unread.toStdString();
    }
    // Each mark menu is named by its prayer's label, as Qt's bridge names a drop-down list on
    // Linux: the list's two past prayers, then the open day's five.
    QStringList labels;
    for (MarkPopUp* menu : controller.window()->findChildren<MarkPopUp*>()) {
        // findChildren also returns menus that are hidden inside the window, and those must not
        // add labels.
        if (menu->isVisibleTo(controller.window())) {
            // Each relation pairs an interface with its kind, and the first half is the label. A
            // menu without a label adds nothing, so it shows up as a missing name in the
            // comparison below.
            for (const auto& relation : QAccessible::queryAccessibleInterface(menu)->relations(QAccessible::Label)) {
                labels << relation.first->text(QAccessible::Name);
            }
        }
    }
    // Order and repeats count: two names from the prayer list and five from the open day make
    // seven.
    EXPECT_EQ(labels, (QStringList{"Fajr", "Dhuhr", "Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"}));

    // The keyboard moves the selection down the list; the walk follows.
    SidebarSectionList* list = controller.view()->sidebar()->list();
    // Focus is set first because the checks on focusChild and the focused state depend on it, not
    // just on the key reaching the list.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    // The earlier walk is a snapshot from before the key press, so the tree has to be read again.
    walk = accessibleElements(*controller.window());
    const std::vector<Reading> moved = {
        {QAccessible::ListItem, QStringLiteral("Today"), {}, false},
        {QAccessible::ListItem, QStringLiteral("Adhkar & duas"), {}, true},
    };
    EXPECT_TRUE(readsInOrder(walk, moved)) << describe(walk);
    // Asks the list which of its rows has the focus. The row, not the list as a whole, must
    // answer, so that a screen reader announces the section just reached.
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(list)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Adhkar & duas"));
    EXPECT_TRUE(focused->state().focused);
}

TEST(PageAccessibilityTest, EachDevotionalPageShowsItsRolesNamesValuesAndSelections)
{
    const auto library = shippedLibrary();
    const std::vector<Verse> ikhlas = library->quran().verses(*VerseRange::make(112, 1, 4));
    // These checks guard the calls to front and the dereference of basmala below, which would be
    // undefined on an empty result.
    ASSERT_FALSE(ikhlas.empty());
    ASSERT_TRUE(ikhlas.front().basmala);
    const QString ikhlasBasmala = QString::fromStdString(*ikhlas.front().basmala);
    const std::vector<Verse> sharh = library->quran().verses(*VerseRange::make(94, 5, 6));
    ASSERT_FALSE(sharh.empty());
    // Only the first 12 characters are kept and matched as a start, so the expectation does not
    // depend on how the rest of the passage is joined.
    const QString sharhOpening = QString::fromStdString(sharh.front().arabicWithoutBasmala).left(12);
    // Each factory receives its model as an argument, unlike the heading test, because the loop
    // gives every page a new one. The factory may change that model before or after it builds the
    // view.
    const struct {
        const char* page;
        std::function<std::unique_ptr<QWidget>(AppModel&)> make;
        std::vector<Seen> seen;
        // Texts no element may carry: what is hidden from screen readers.
        QStringList unseen;
    } pages[] = {
        {"Adhkar, morning and evening",
            [](AppModel& model) { return std::make_unique<AdhkarView>(model, std::function<void()>{}, true); },
            {
                {QAccessible::Heading, "Adhkar & duas"},
                {QAccessible::EditableText, "Search"},
                {QAccessible::Button, "Morning & evening", "", true},
                {QAccessible::Button, "After prayer", "", false},
                {QAccessible::Button, "Add to favourites"},
                {QAccessible::Button, "Copy as text"},
                // A passage's basmala and verses are one text; its translation another.
                {.role = QAccessible::StaticText, .name = ikhlasBasmala + "\n", .nameStarts = true},
                {.role = QAccessible::StaticText, .name = "1 Say, \"He is Allah", .nameStarts = true},
                {QAccessible::Link, "Sunan Abi Dawud 5082"},
                {QAccessible::Button, "Count", "0 of 3"},
                {QAccessible::Link, "Read on sunnah.com"},
                {.role = QAccessible::StaticText, .name = "سُبْحَانَ اللَّهِ وَبِحَمْدِهِ", .nameStarts = true},
                {QAccessible::Button, "Start tasbih"},
                {QAccessible::Link, "Sahih Muslim 2702"},
            },
            {}},
        {"Adhkar, a favourite counted for the day",
            [](AppModel& model) {
                const AdhkarItem& quls = model.content().state().library()->adhkar().front().items.front();
                model.content().toggleFavourite(quls.id);
                // Three presses complete this item, so its counter is expected to read "Done" and
                // not a fraction such as "0 of 3". They happen before the view exists, so the page
                // has to take the state from the model.
                for (int press = 0; press < 3; ++press) {
                    model.content().increment(quls);
                }
                auto page = std::make_unique<AdhkarView>(model, std::function<void()>{}, true);
                page->select("favourites");
                return page;
            },
            {
                {QAccessible::Button, "Favourites", "", true},
                {QAccessible::Button, "Morning & evening", "", false},
                {QAccessible::Button, "Remove from favourites"},
                {QAccessible::Button, "Count", "Done"},
                {QAccessible::Button, "Start again"},
            },
            {}},
        {"Feelings, sad, with words typed",
            [](AppModel& model) {
                auto page = std::make_unique<FeelingsView>(model, true);
                page->select("sad");
                // Typing must not move the choice: the row expects the Sad chip still selected
                // beside the "Closest" text, and the typed word as the field's value while its
                // name stays the prompt.
                page->searchField()->setText(QStringLiteral("worried"));
                return page;
            },
            {
                {QAccessible::Heading, "How do you feel?"},
                {QAccessible::EditableText, "Or say it in your words, e.g. “worried about exams”", "worried"},
                {QAccessible::StaticText, "Closest"},
                {QAccessible::Button, "Sad", "", true},
                {QAccessible::Button, "Grateful", "", false},
                {QAccessible::Heading, "When your heart feels heavy"},
                {QAccessible::StaticText, "1 of 7"},
                {.role = QAccessible::StaticText, .name = sharhOpening, .nameStarts = true},
                {QAccessible::StaticText, "Ash-Sharh 94:5-6"},
                {QAccessible::Button, "Previous"},
                {QAccessible::Button, "Next verse"},
                {QAccessible::Button, "Read in context"},
                {QAccessible::Heading, "In this set"},
                {QAccessible::Button, "Ad-Duha 93:3-5"},
                {QAccessible::Heading, "A dua"},
                {QAccessible::StaticText, "The supplication of Yunus in the belly of the whale"},
                {QAccessible::StaticText, "Al-Anbiya 21:87"},
            },
            {}},
        {"Tasbih, counting",
            [](AppModel& model) {
                model.startTasbih("afterSalah", true);
                // One count after the start is what makes the expected value "1 of 33".
                model.countTasbih();
                return std::make_unique<TasbihSectionView>(model, true);
            },
            {
                {QAccessible::Heading, "Tasbih"},
                {QAccessible::Button, "Count", "1 of 33, SubhanAllah"},
                {QAccessible::StaticText, "SubhanAllah"},
                {QAccessible::StaticText, "Glory be to Allah"},
                {QAccessible::Button, "Reset"},
                {QAccessible::ButtonMenu, "Change"},
                {QAccessible::StaticText, "Click the circle or press Space to count", "", false, true},
            },
            {}},
        {"Tasbih, presets",
            [](AppModel& model) {
                // Clears the session before the view is built, so the page shows the preset cards
                // and not a running count.
                model.setTasbih(std::nullopt);
                auto page = std::make_unique<TasbihSectionView>(model, true);
                // A zero-based index, so 1 is the second phrase. It ties together the checked
                // "Alhamdulillah" segment, the group's value and customPhrases()[1] in the unseen
                // list; change them together.
                page->setCustomPhrase(1);
                return page;
            },
            {
                {QAccessible::StaticText, "After salah"},
                {QAccessible::Button, "Start"},
                {QAccessible::StaticText, "Your own count"},
                // Each segmented picker is one group named by its hidden label and valued by its
                // chosen segment, each segment a radio button.
                {QAccessible::Grouping, "Phrase", "Alhamdulillah"},
                {.role = QAccessible::RadioButton, .name = "SubhanAllah", .checked = false},
                {.role = QAccessible::RadioButton, .name = "Alhamdulillah", .checked = true},
                {QAccessible::EditableText, "Count", "100"},
                // The stepper's two arrows are one control.
                {QAccessible::SpinBox, "Count", "100"},
                {QAccessible::Grouping, "Count", "100"},
                {.role = QAccessible::RadioButton, .name = "100", .checked = true},
                {.role = QAccessible::RadioButton, .name = "1000", .checked = false},
            },
            // The custom card's Arabic only shows the phrase its segment names.
            {QString::fromStdString(TasbihSession::customPhrases()[1].arabic())}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        // A new model for each page keeps favourites, counts and the tasbih of one row out of the
        // next. It is declared before the widget, so the widget that uses it is destroyed first.
        DevotionalModel setup(library);
        ASSERT_TRUE(setup.load());
        std::unique_ptr<QWidget> made = page.make(setup.model());
        made->resize(1100, 2400);
        made->show();
        QApplication::processEvents();
        const std::vector<AccessibleElement> elements = accessibleElements(*made);
        QStringList all;
        for (const AccessibleElement& element : elements) {
            all.append(described(element));
        }
        for (const Seen& wanted : page.seen) {
            // Every search starts at the beginning, so the order of the rows does not matter here.
            // Only role and name pick the element, and the first match is the one checked: three
            // controls named "Count" on the presets page are told apart by role alone.
            const auto found = std::ranges::find_if(elements, [&wanted](const AccessibleElement& element) {
                return element.role == wanted.role
                    && (wanted.nameStarts ? element.name.startsWith(wanted.name) : element.name == wanted.name);
            });
            // Fatal because the lines below dereference the result. It ends the whole test, so the
            // remaining pages are not run after a missing element.
            ASSERT_NE(found, elements.end()) << wanted.name.toStdString() << " among\n" << all.join("\n").toStdString();
            // A row that gives no value still checks one: the element's value must then be empty.
            // The same holds for selected, which defaults to false.
            EXPECT_EQ(found->value, wanted.value) << wanted.name.toStdString();
            EXPECT_EQ(found->selected, wanted.selected) << wanted.name.toStdString();
            // The outer test asks whether the row states a checked state at all, so a stated false
            // is compared too, as for the "1000" segment.
            if (wanted.checked) {
                EXPECT_EQ(found->checked, *wanted.checked) << wanted.name.toStdString();
            }
        }
        for (const QString& text : page.unseen) {
            // Looks for the text anywhere in a name or value, so a hidden phrase is also caught
            // when it is read as part of a longer text.
            EXPECT_TRUE(std::ranges::none_of(elements, [&text](const AccessibleElement& element) {
                return element.name.contains(text) || element.value.contains(text);
            })) << text.toStdString();
        }
    }
}
