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

// One element a screen reader must find on a page: its role, its name (exactly, or its start
// where a passage's text follows), its value and whether it says it is the selected one.
struct Seen {
    QAccessible::Role role = QAccessible::NoRole;
    QString name{};
    QString value{};
    bool selected = false;
    bool nameStarts = false;
};

QString described(const AccessibleElement& element)
{
    return QStringLiteral("%1 \"%2\" = \"%3\"%4")
        .arg(static_cast<int>(element.role))
        .arg(element.name.left(40), element.value, element.selected ? QStringLiteral(" selected") : QString());
}

} // namespace

TEST(PageAccessibilityTest, EachDevotionalPageShowsItsRolesNamesValuesAndSelections)
{
    const auto library = shippedLibrary();
    const std::vector<Verse> ikhlas = library->quran().verses(*VerseRange::make(112, 1, 4));
    ASSERT_FALSE(ikhlas.empty());
    ASSERT_TRUE(ikhlas.front().basmala);
    const QString ikhlasBasmala = QString::fromStdString(*ikhlas.front().basmala);
    const std::vector<Verse> sharh = library->quran().verses(*VerseRange::make(94, 5, 6));
    ASSERT_FALSE(sharh.empty());
    const QString sharhOpening = QString::fromStdString(sharh.front().arabicWithoutBasmala).left(12);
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
                model.setTasbih(std::nullopt);
                auto page = std::make_unique<TasbihSectionView>(model, true);
                page->setCustomPhrase(1);
                return page;
            },
            {
                {QAccessible::StaticText, "After salah"},
                {QAccessible::Button, "Start"},
                {QAccessible::StaticText, "Your own count"},
                {QAccessible::CheckBox, "Alhamdulillah"},
                {QAccessible::EditableText, "Count", "100"},
                // The stepper's two arrows are one control.
                {QAccessible::SpinBox, "Count", "100"},
                {QAccessible::CheckBox, "1000"},
            },
            // The custom card's Arabic only shows the phrase its segment names.
            {QString::fromStdString(TasbihSession::customPhrases()[1].arabic())}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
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
            const auto found = std::ranges::find_if(elements, [&wanted](const AccessibleElement& element) {
                return element.role == wanted.role
                    && (wanted.nameStarts ? element.name.startsWith(wanted.name) : element.name == wanted.name);
            });
            ASSERT_NE(found, elements.end()) << wanted.name.toStdString() << " among\n" << all.join("\n").toStdString();
            EXPECT_EQ(found->value, wanted.value) << wanted.name.toStdString();
            EXPECT_EQ(found->selected, wanted.selected) << wanted.name.toStdString();
        }
        for (const QString& text : page.unseen) {
            EXPECT_TRUE(std::ranges::none_of(elements, [&text](const AccessibleElement& element) {
                return element.name.contains(text) || element.value.contains(text);
            })) << text.toStdString();
        }
    }
}
