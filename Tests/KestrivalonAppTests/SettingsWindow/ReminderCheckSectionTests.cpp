/*
 * Runs the reminder health check on a RemindersSettingsPage and looks at the rows, fix buttons,
 * header and footer it shows for a given state of settings, sound output and open at login. The
 * state for the first run is set on the SettingsHarness before a ShownPane is built, because
 * showing the page starts that run. Runs finish later, so a test notes the number of checked
 * signals, acts, and waits for the number to grow. The last result is shared through
 * ReminderCheckSection and outlives a page, which lets a new page show rows before a run of its
 * own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "SettingsWindow/CheckRow.h"
#include "SettingsWindow/ReminderCheckSection.h"
#include "SettingsWindow/RemindersSettingsPage.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

namespace {

using Level = ReminderCheck::Level;
using Fix = ReminderCheck::Fix;

// What one row shows: its level, its title and the title of its button ("" without one).
struct ShownRow {
    Level level;
    QString title;
    QString button;

    // Compares all three members, which lets EXPECT_EQ compare whole vectors of rows, their order
    // and number included.
    friend bool operator==(const ShownRow&, const ShownRow&) = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the same
// namespace as ShownRow; without it a failed comparison would not print readable rows.
std::ostream& operator<<(std::ostream& out, const ShownRow& row)
{
    return out << static_cast<int>(row.level) << " " << row.title.toStdString() << " [" << row.button.toStdString()
               << "]";
}

// Title and button are read from the widgets rather than from the checks, so a row that was not
// updated on screen is noticed. A row without a fix has a null fixButton, which becomes an empty
// string here.
std::vector<ShownRow> shownRows(const ReminderCheckSection& section)
{
    std::vector<ShownRow> shown;
    for (const CheckRow* row : section.rows()) {
        shown.push_back({row->check().level, row->label().title().text(),
            row->fixButton() != nullptr ? row->fixButton()->text() : QString()});
    }
    return shown;
}

// The machine as a healthy one answers: open at login on, a loud enough output.
AudioOutput::State speakers(float volume = 0.5F)
{
    // The volume of 0.5 is far above the 0.005 that a case below expects to be reported as muted.
    // No headphones are connected, so a setting that allows sound in headphones only finds none.
    return {.isHeadphones = false, .isMuted = false, .volume = volume};
}

// A Reminders pane on screen over the harness, with its first run finished.
class ShownPane {
public:
    // The spy is attached while the page is still hidden, so the run that show() starts is counted
    // however soon it finishes.
    explicit ShownPane(SettingsHarness& harness)
        : context(harness.context())
        , page(std::make_unique<RemindersSettingsPage>(context))
        , runs(&section(), &ReminderCheckSection::checked)
    {
        page->resize(720, 900);
        page->show();
        // The fatal ASSERT macros cannot be used in a constructor, so a first run that does not
        // finish is reported and the test still goes on.
        EXPECT_TRUE(waitUntil([this] { return runs.count() >= 1; })) << "coming on screen runs the checks";
    }

    ReminderCheckSection& section() const { return page->checkSection(); }
    // Waits for the runs started since `before` runs had finished.
    bool waitForRuns(qsizetype before, qsizetype count = 1)
    {
        // With before at 4 and count at 3 this waits for the seventh signal. It accepts more,
        // since other runs may finish in the meantime, and returns false if the wait ends without
        // them. The caller has to read before ahead of the action that starts the run.
        return waitUntil([&] { return runs.count() >= before + count; });
    }

    // Members are initialised in this order: the page needs the context, and the spy needs the
    // page through section(). Destruction goes the other way, so the page is gone before its
    // context.
    SettingsContext context;
    std::unique_ptr<RemindersSettingsPage> page;
    QSignalSpy runs;
};

} // namespace

TEST(ReminderCheckSectionTest, EachCaseGivesItsRowsLevelsFixesAndCountedTitle)
{
    // The English catalogue gives the count its singular.
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> settings;
        std::optional<AudioOutput::State> audio;
        // The cases fill these three flags by position. Swapping two of them would still compile
        // and would quietly change what the cases test.
        bool loginAvailable = true;
        bool loginEnabled = true;
        bool soundSettingsProgram = true;
        std::vector<ShownRow> rows;
        QString title;
    };
    const QString allSet = QStringLiteral("Reminders: all set");
    const ShownRow remindersOn{Level::ok, QStringLiteral("Reminders are on"), {}};
    const ShownRow london{Level::ok, QStringLiteral("Times for London"), {}};
    const ShownRow opensAtLogin{Level::ok, QStringLiteral("Opens at login"), {}};
    const ShownRow hear{Level::ok, QStringLiteral("You'll hear reminders"), {}};
    const ShownRow muted{Level::warning, QStringLiteral("Your computer is muted"), QStringLiteral("Sound Settings…")};
    // The counted title covers warnings only: an info row, such as "No headphones connected",
    // leaves it at "all set". An unavailable open at login gives an info row whether its enabled
    // flag is true or false, as two of the cases show. With no prayers on, the sound row turns to
    // info although the speakers work, so the count is 1.
    const std::vector<Case> cases = {
        {"all ok", {}, speakers(), true, true, true, {remindersOn, london, opensAtLogin, hear}, allSet},
        {"no prayers on", [](AppSettings& settings) { settings.reminders.setEnabledPrayers({}); }, speakers(), true,
            true, true,
            {{Level::warning, QStringLiteral("Reminders are off"), {}}, london, opensAtLogin,
                {Level::info, QStringLiteral("Sound is off"), {}}},
            QStringLiteral("Reminders: 1 thing to check")},
        {"no location", [](AppSettings& settings) { settings.location.reset(); }, speakers(), true, true, true,
            {remindersOn, {Level::warning, QStringLiteral("No location"), {}}, opensAtLogin, hear},
            QStringLiteral("Reminders: 1 thing to check")},
        {"open at login off", {}, speakers(), true, false, true,
            {remindersOn, london, {Level::warning, QStringLiteral("Doesn't open at login"), QStringLiteral("Turn on")},
                hear},
            QStringLiteral("Reminders: 1 thing to check")},
        {"open at login unavailable", {}, speakers(), false, true, true,
            {remindersOn, london, {Level::info, QStringLiteral("Open at login"), {}}, hear}, allSet},
        {"muted", {}, AudioOutput::State{.isHeadphones = false, .isMuted = true, .volume = 0.5F}, true, true, true,
            {remindersOn, london, opensAtLogin, muted}, QStringLiteral("Reminders: 1 thing to check")},
        {"near-zero volume", {}, speakers(0.005F), true, true, true, {remindersOn, london, opensAtLogin, muted},
            QStringLiteral("Reminders: 1 thing to check")},
        {"no output device", {}, std::nullopt, true, true, true,
            {remindersOn, london, opensAtLogin,
                {Level::warning, QStringLiteral("No sound output"), QStringLiteral("Sound Settings…")}},
            QStringLiteral("Reminders: 1 thing to check")},
        {"headphones only, none connected",
            [](AppSettings& settings) { settings.reminders.setSoundOnlyInHeadphones(true); }, speakers(), true, true,
            true, {remindersOn, london, opensAtLogin, {Level::info, QStringLiteral("No headphones connected"), {}}},
            allSet},
        {"muted, and no sound settings program to open", {},
            AudioOutput::State{.isHeadphones = false, .isMuted = true, .volume = 0.5F}, true, true, false,
            {remindersOn, london, opensAtLogin, {Level::warning, QStringLiteral("Your computer is muted"), {}}},
            QStringLiteral("Reminders: 1 thing to check")},
        {"two warnings: no location, muted", [](AppSettings& settings) { settings.location.reset(); },
            AudioOutput::State{.isHeadphones = false, .isMuted = true, .volume = 0.5F}, false, false, true,
            {remindersOn, {Level::warning, QStringLiteral("No location"), {}},
                {Level::info, QStringLiteral("Open at login"), {}}, muted},
            QStringLiteral("Reminders: 2 things to check")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SettingsHarness harness;
        AppSettings stored = modelFixtures::settingsAt(modelFixtures::london());
        // Cases that leave the settings alone hold an empty std::function, and calling that would
        // throw.
        if (testCase.settings) {
            testCase.settings(stored);
        }
        // These values are what the first run is to find, so they are in place before the pane
        // comes on screen.
        harness.model.audioOutput.state = testCase.audio;
        harness.launchAtLogin.available = testCase.loginAvailable;
        harness.launchAtLogin.enabled = testCase.loginEnabled;
        harness.desktop.soundSettingsAvailable = testCase.soundSettingsProgram;
        harness.make(stored);
        ShownPane pane(harness);

        EXPECT_EQ(shownRows(pane.section()), testCase.rows);
        EXPECT_EQ(pane.section().headerLabel()->text(), testCase.title);
        // lastChecks is static and holds the result that a page built later starts from; here it
        // must equal what this section shows.
        EXPECT_EQ(pane.section().checks(), ReminderCheckSection::lastChecks());
    }
}

TEST(ReminderCheckSectionTest, TheLevelIsTheRowsAccessibleValueAndItsTextsItsName)
{
    SettingsHarness harness;
    harness.launchAtLogin.enabled = false;
    harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    ShownPane pane(harness);
    const std::vector<CheckRow*> rows = pane.section().rows();
    ASSERT_EQ(rows.size(), 4u);

    // The rows come in the order reminders, location, open at login, sound. The third warns
    // because enabled was set to false above, the fourth because of the audio state the harness
    // has when a test does not set one.
    const std::vector<QString> values = {QStringLiteral("OK"), QStringLiteral("OK"),
        QStringLiteral("Needs attention"), QStringLiteral("Needs attention")};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The interface belongs to Qt's accessibility cache, so it is not deleted here.
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&rows[index]->label());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->text(QAccessible::Value), values[index]);
        EXPECT_EQ(element->childCount(), 0) << "one element for the icon and both texts";
    }
    // The name joins the row's title and its detail with a comma, so a screen reader gets both
    // from the one element.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&rows[1]->label())->text(QAccessible::Name),
        QStringLiteral("Times for London, Calculated on this computer; your location is never sent to us."));
    // None of the rows above is at the info level, so its wording is checked directly.
    EXPECT_EQ(CheckRow::levelText(Level::info), QStringLiteral("Note"));
    EXPECT_EQ(CheckRow::icon(Level::warning).symbol, QStringLiteral("exclamationmark.circle"));
    EXPECT_EQ(CheckRow::icon(Level::ok).symbol, QStringLiteral("checkmark.circle"));
    EXPECT_EQ(CheckRow::icon(Level::info).symbol, QStringLiteral("info.circle"));
}

TEST(ReminderCheckSectionTest, AFixIsCarriedOutAndTheChecksRunAgain)
{
    SettingsHarness harness;
    harness.launchAtLogin.enabled = false;
    harness.model.audioOutput.state = AudioOutput::State{.isHeadphones = false, .isMuted = true, .volume = 0.5F};
    harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    ShownPane pane(harness);
    std::vector<CheckRow*> rows = pane.section().rows();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_NE(rows[2]->fixButton(), nullptr);

    // Registration refused: no message, and the warning stays.
    harness.launchAtLogin.failure = LaunchAtLoginError(LaunchAtLoginError::Kind::fileSystem, QStringLiteral("denied"));
    // Read before the click, because a run counted before this line would leave the wait below
    // looking for one more than the click starts.
    qsizetype before = pane.runs.count();
    rows[2]->fixButton()->click();
    ASSERT_TRUE(pane.waitForRuns(before));
    // The counter also goes up for a refused attempt, so 1 shows that the button did try to
    // register.
    EXPECT_EQ(harness.launchAtLogin.changes, 1);
    EXPECT_EQ(pane.section().rows()[2]->check().level, Level::warning);

    harness.launchAtLogin.failure.reset();
    before = pane.runs.count();
    pane.section().rows()[2]->fixButton()->click();
    ASSERT_TRUE(pane.waitForRuns(before));
    // Runs are neither cancelled nor merged: one started before the fix may finish first.
    ASSERT_TRUE(waitUntil([&] { return pane.section().rows()[2]->check().level == Level::ok; }));
    EXPECT_TRUE(harness.launchAtLogin.enabled);
    EXPECT_EQ(pane.section().rows()[2], rows[2]) << "the row changes in place";
    EXPECT_EQ(shownRows(pane.section())[2], (ShownRow{Level::ok, QStringLiteral("Opens at login"), {}}));
    // Open at login is fixed by now and the muted output is the one warning left.
    EXPECT_EQ(ReminderCheckSection::needsAttention(pane.section().checks()), 1);

    before = pane.runs.count();
    // This pointer was fetched before the runs above. Using it still relies on rows being updated
    // in place rather than replaced.
    rows[3]->fixButton()->click();
    // Checked straight after the click, with no wait between: the sound settings are opened during
    // the click itself and not at the end of the run.
    EXPECT_EQ(harness.desktop.soundSettingsOpened, 1);
    // Unmuted in the sound settings: the run the fix started sees it.
    harness.model.audioOutput.state = speakers();
    ASSERT_TRUE(pane.waitForRuns(before));
    EXPECT_EQ(shownRows(pane.section())[3], (ShownRow{Level::ok, QStringLiteral("You'll hear reminders"), {}}));
    EXPECT_EQ(pane.section().headerLabel()->text(), QStringLiteral("Reminders: all set"));
}

TEST(ReminderCheckSectionTest, RunsOnEveryTriggerOnlyWhileShownAndEachOneFinishes)
{
    SettingsHarness harness;
    harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    ShownPane pane(harness);
    AppModel& model = *harness.model.model;
    ReminderCheckSection& section = pane.section();
    // Gives events left over from showing the page time to be handled, so that they are not taken
    // for the effect of the first trigger below.
    QTest::qWait(50);

    // A changed setting, also one of another section: the run sees the value it was started with.
    qsizetype before = pane.runs.count();
    changeSettings(model, [](AppSettings& settings) { settings.location.reset(); });
    ASSERT_TRUE(pane.waitForRuns(before));
    EXPECT_EQ(section.rows()[1]->check().level, Level::warning);
    before = pane.runs.count();
    // Toggling makes sure that the new value differs from the stored one; writing a fixed value
    // might change nothing and then start no run.
    changeSettings(model, [](AppSettings& settings) { settings.reminders.setSoftStart(!settings.reminders.softStart()); });
    ASSERT_TRUE(pane.waitForRuns(before));

    // An equal value written back changes nothing and runs nothing.
    before = pane.runs.count();
    changeSettings(model, [](AppSettings&) {});
    // A run that must not happen cannot be waited for, so 100 ms are allowed for one to appear
    // before the count is compared.
    QTest::qWait(100);
    EXPECT_EQ(pane.runs.count(), before);

    // A wake, and the application becoming active again.
    Q_EMIT harness.model.events.systemWoke();
    // The value of before is still current here, because the comparison above has just shown that
    // no run finished since it was read.
    ASSERT_TRUE(pane.waitForRuns(before));
    before = pane.runs.count();
    // The signal is emitted by hand, so the test does not depend on the desktop really giving the
    // application the focus.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(pane.waitForRuns(before));

    // Runs started together are neither cancelled nor merged.
    before = pane.runs.count();
    // Three calls in a row must give three finished runs. If they were merged into one, a single
    // signal would come and the wait for three would fail.
    section.refresh();
    section.refresh();
    section.refresh();
    ASSERT_TRUE(pane.waitForRuns(before, 3));

    // Hidden, nothing starts a run.
    pane.page->hide();
    // A run started while the page was still visible may finish after hide(), so the count is read
    // only after this pause.
    QTest::qWait(50);
    before = pane.runs.count();
    // The location was removed earlier in this test and comes back while the page is hidden. The
    // warning can therefore clear only through the run that showing the page starts, which the
    // last expectation checks.
    changeSettings(model, [](AppSettings& settings) { settings.location = modelFixtures::london(); });
    Q_EMIT harness.model.events.systemWoke();
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QTest::qWait(100);
    EXPECT_EQ(pane.runs.count(), before);
    // Coming on screen again does.
    pane.page->show();
    ASSERT_TRUE(pane.waitForRuns(before));
    EXPECT_EQ(section.rows()[1]->check().level, Level::ok);
}

TEST(ReminderCheckSectionTest, APaneBuiltAgainShowsTheLastResultAtOnce)
{
    SettingsHarness harness;
    harness.launchAtLogin.enabled = false;
    harness.model.audioOutput.state = speakers();
    // No location and open at login switched off are the two warnings that the header and
    // needsAttention report below; the speakers are set so that sound does not add a third.
    harness.make(modelFixtures::settingsAt(std::nullopt));
    std::vector<ShownRow> first;
    {
        // The inner block destroys the first pane, so the rows seen later cannot come from its
        // widgets.
        ShownPane pane(harness);
        first = shownRows(pane.section());
        ASSERT_EQ(first.size(), 4u);
    }
    auto context = harness.context();
    // This page is never shown and no events are processed after it is built, so all that is read
    // from it below was put there by its construction.
    RemindersSettingsPage again(context);
    EXPECT_EQ(shownRows(again.checkSection()), first) << "before its own run";
    EXPECT_EQ(again.checkSection().headerLabel()->text(), QStringLiteral("Reminders: 2 things to check"));
    EXPECT_EQ(again.checkSection().footerLabel()->text(),
        QStringLiteral("Checked just now. We check again after every wake."));
    EXPECT_EQ(ReminderCheckSection::needsAttention(again.checkSection().checks()), 2);
}

TEST(ReminderCheckSectionTest, TheFooterSaysJustNowFor59SecondsThenHowLongAgoAtEachMinute)
{
    const QLocale previous;
    // The footer's wording depends on the default locale, which is fixed here and put back at the
    // end.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    const QString again = QStringLiteral(" We check again after every wake.");
    // The model's minute tick comes 0.05 s after each whole minute.
    struct Case {
        double afterWholeMinute;
        std::vector<QString> atTicks;
    };
    const std::vector<Case> cases = {
        // The next tick is 59 s after the run, the one after 119 s.
        {1.05, {QStringLiteral("Checked just now."), QStringLiteral("Checked 1 minute ago.")}},
        // Run on the tick: the next is exactly 60 s later.
        {0.05, {QStringLiteral("Checked 1 minute ago."), QStringLiteral("Checked 2 minutes ago.")}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.afterWholeMinute);
        // This number is a multiple of 60. Any other value would shift the ticks away from 0.05
        // seconds after minute, and the expected ages would no longer hold.
        const Date minute = Date::fromUnixSeconds(1'746'093'600);
        SettingsHarness harness(minute + testCase.afterWholeMinute);
        harness.make(modelFixtures::settingsAt(modelFixtures::london()));
        harness.model.model->start();
        ShownPane pane(harness);
        // The harness's clock stands still while the pane waits for its first run, so the time of
        // the check equals the start time down to the fraction.
        EXPECT_EQ(pane.section().checkedAt(), minute + testCase.afterWholeMinute);
        EXPECT_EQ(pane.section().footerLabel()->text(), QStringLiteral("Checked just now.") + again);
        for (std::size_t tick = 0; tick < testCase.atTicks.size(); ++tick) {
            // The clock moves to 60.05 and then 120.05 seconds after the whole minute. Less a
            // start at 1.05 that makes ages of 59 and 119 seconds; less a start at 0.05 it makes
            // 60 and 120.
            harness.model.runUntil(minute + 60.0 * static_cast<double>(tick + 1) + 0.05);
            EXPECT_EQ(pane.section().footerLabel()->text(), testCase.atTicks[tick] + again) << "tick " << tick;
        }
    }
    QLocale::setDefault(previous);
}

TEST(ReminderCheckSectionTest, ADetailTakesTheHeightOfItsWrappedTextAtEveryWidth)
{
    SettingsHarness harness;
    // With open at login off and no output device, two of the rows are warnings, so their texts
    // are among those measured.
    harness.launchAtLogin.enabled = false;
    harness.model.audioOutput.state = std::nullopt;
    harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    {
        // The last result, in English, is what the German pane first shows: its run then puts
        // longer texts into rows already laid out.
        LocalizationScope scope(storedLanguage("en"));
        Localization::install();
        ShownPane english(harness);
    }
    LocalizationScope scope(storedLanguage("de"));
    Localization::install();
    ShownPane pane(harness);
    // A detail counts as cut when its text, wrapped at the present width, needs more height than
    // the label has. The list holds width, height and text of such labels, so a failure names
    // them.
    const auto cutDetails = [&pane] {
        QStringList cut;
        for (const CheckRow* row : pane.section().rows()) {
            const ToneLabel& detail = row->label().detail();
            if (detail.heightForWidth(detail.width()) > detail.height()) {
                cut << QStringLiteral("%1×%2 %3").arg(detail.width()).arg(detail.height()).arg(detail.text());
            }
        }
        return cut;
    };
    // The same pane is resized from narrow to wide, so its rows have to give up height again as
    // well as take it.
    for (const int width : {360, 460, 599, 800}) {
        pane.page->resize(width, 700);
        // The layout follows a resize only once events are processed, so the condition is polled
        // for up to two seconds instead of being read at once.
        EXPECT_TRUE(waitUntil([&] { return cutDetails().isEmpty(); }, std::chrono::seconds(2)))
            << width << ": " << cutDetails().join(QStringLiteral("; ")).toStdString();
    }
    // Confirms that the German texts did replace the English ones, since otherwise the loop above
    // would have measured the shorter texts.
    EXPECT_EQ(pane.section().rows()[2]->label().detail().text(),
        QStringLiteral("Nach einem Neustart warten die Erinnerungen, bis Sie Kestrivalon öffnen."));
}

TEST(ReminderCheckSectionTest, PicturesAllSetAndWithTwoWarningsLightAndDarkEnglishAndArabic)
{
    for (const char* language : {"en", "ar"}) {
        // Made anew in each round, so the language is set back before the next one is installed.
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        for (const bool warnings : {false, true}) {
            for (const bool dark : {false, true}) {
                SettingsHarness harness;
                harness.launchAtLogin.enabled = true;
                harness.model.audioOutput.state
                    = AudioOutput::State{.isHeadphones = false, .isMuted = warnings, .volume = 0.6F};
                // Wrapping the location in an optional gives both branches of the conditional one
                // type. A missing location and the muted output above are the two warnings of the
                // pictures that have any.
                harness.make(modelFixtures::settingsAt(warnings ? std::nullopt : std::optional(modelFixtures::london())));
                ShownPane pane(harness);
                // Past the rows' fade.
                QTest::qWait(600);
                EXPECT_EQ(ReminderCheckSection::needsAttention(pane.section().checks()), warnings ? 2 : 0);
                pane.page->setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
                // Makes the page paint its own background from the palette, so the dark colours
                // also lie behind the rows in the grabbed picture.
                pane.page->setAutoFillBackground(true);
                pane.page->resize(599, 900);
                // Lets the new palette and size take effect before the page is grabbed.
                QTest::qWait(50);
                // The name joins state, palette and language, for example
                // health-two-warnings-dark-ar. Two values of each give eight different names, so
                // no picture overwrites another. The image is only saved here; the expectation
                // above is on the number of warnings.
                notchFixtures::saveRender(pane.page->grab().toImage(),
                    std::string("settings-reminders/health-") + (warnings ? "two-warnings" : "all-set") + "-"
                        + (dark ? "dark" : "light") + "-" + language);
            }
        }
    }
}
