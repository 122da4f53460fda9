// The main views in the shipped translations: pictures of the notch's cards, Today, the pause
// screen and the settings panes in the right-to-left languages (under renders/languages in the build
// folder, for a reader of each to look at), and a check that German, the longest of the others,
// fits everywhere in them without a text cut or running out of its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "AppWindow/AppPage.h"
#include "AppWindow/AppWindowController.h"
#include "AppWindow/PrayerDial.h"
#include "AppWindow/PrayerDialGeometry.h"
#include "AppWindow/PrayersSection.h"
#include "AppWindow/SplitColumns.h"
#include "AppWindow/TodayView.h"
#include "Design/QuranFont.h"
#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Notch/AlertView.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/PeekCard.h"
#include "Notch/PrayerQuestionView.h"
#include "Notch/TasbihView.h"
#include "Onboarding/LocationStep.h"
#include "PauseScreen/PauseContent.h"
#include "PauseScreen/PauseScreenView.h"
#include "PrayerFixtures.h"
#include "SettingsWindow/ReminderCheckSection.h"
#include "SettingsWindow/SettingsPaneInfo.h"
#include "SettingsWindow/SettingsView.h"
#include "TestSupport/FakeScheduler.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/TodayFixtures.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

namespace {

// Each view is handed to `look` shown and laid out, under a name for its picture.
using Look = std::function<void(QWidget& view, const std::string& name)>;

struct LocatedModel {
    explicit LocatedModel(Date now)
        : harness(now)
    {
        harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
        harness.make().recompute(now);
    }
    AppModel& model() { return *harness.model; }
    ModelHarness harness;
};

// A changed text's new height goes up the widget tree one posted layout request per level of
// nesting: sends them until they have reached the window.
void settleLayouts()
{
    for (int level = 0; level < 32; ++level) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void showLaidOut(QWidget& view, QSize size)
{
    view.resize(size);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
}

void notchCards(const Look& look)
{
    // Asr on a Monday in London: a running countdown, a current prayer to ask about.
    LocatedModel located(fixtures::utc(2026, 5, 4, 17, 0));
    PeekCard peek(located.model());
    showLaidOut(peek, {360, 158});
    look(peek, "notch-peek");
    ExpandedPanel panel(located.model());
    showLaidOut(panel, {440, 142});
    look(panel, "notch-expanded");
    PrayerQuestionView question(located.model(), *located.model().status()->current);
    showLaidOut(question, {300, 108});
    look(question, "notch-question");
    const PrayerEvent current = *located.model().status()->current;
    const Reminder alertReminder{Reminder::makeID(current.day, current.prayer, ReminderKind::prayerTime),
        ReminderKind::prayerTime, current.prayer, current.date, current.date, current.day};
    AlertView alert(located.model(), alertReminder, false);
    showLaidOut(alert, {372, 118});
    look(alert, "notch-alert");
    const PrayerEvent next = located.model().status()->next;
    const Reminder noteReminder{Reminder::makeID(next.day, next.prayer, ReminderKind::preReminder),
        ReminderKind::preReminder, next.prayer, next.date - 600, next.date, next.day};
    AlertView note(located.model(), noteReminder, true);
    showLaidOut(note, {372, 118});
    look(note, "notch-note");
    TasbihSession session = TasbihSession::afterSalah();
    for (int bead = 0; bead < 12; ++bead) {
        session.increment();
    }
    located.model().setTasbih(session);
    TasbihView tasbih(located.model());
    showLaidOut(tasbih, {340, 132});
    look(tasbih, "notch-tasbih");
}

// The page beside the sidebar in the app window at its least and at its first size, and the
// narrowest page that puts the prayer list beside the dial (with the page's scroll bar), where
// the list has least room.
void todayAtWindowSizes(AppModel& model, const std::string& name, const Look& look)
{
    const int besideSidebar = 211;
    const int listBesideDial = static_cast<int>(SplitColumns::dialAndPrayers().breakpoint + 2 * PageColumn::sidePadding)
        + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const int width : {AppWindowController::minimumWidth - besideSidebar, listBesideDial,
             AppWindowController::defaultWidth - besideSidebar}) {
        TodayView view(model);
        todayFixtures::render(view, width, Appearance::light);
        look(view, name + "-" + std::to_string(width));
    }
}

void today(const Look& look)
{
    ModelHarness harness(todayFixtures::now);
    todayAtWindowSizes(todayFixtures::makeModel(harness, true, true), "today", look);

    ModelHarness mosqueHarness(todayFixtures::now);
    AppModel& mosqueModel = todayFixtures::makeMosqueModel(mosqueHarness);
    EXPECT_EQ(mosqueModel.status()->current->prayer, PrayerName::asr);
    todayAtWindowSizes(mosqueModel, "today-mosque", look);
}

void pauseScreen(const Look& look)
{
    using Phase = PauseScreenState::Phase;
    // 2026-05-08, a Friday, 13:00 UTC.
    const Date prayerTime = Date::fromUnixSeconds(1'778'245'200.0);
    const LocalDay friday(2026, 5, 8);
    ModelHarness harness(prayerTime + 5);
    AppModel& model = harness.make();
    const std::tuple<PauseVariant, PrayerName, Phase, const char*> showings[] = {
        {PauseVariant::prayer(PrayerName::fajr), PrayerName::fajr, Phase::ask(), "fajr-ask"},
        {PauseVariant::jumuah(), PrayerName::dhuhr, Phase::ask(), "jumuah-ask"},
        {PauseVariant::iftar(), PrayerName::maghrib, Phase::ask(), "iftar-ask"},
        {PauseVariant::prayer(PrayerName::asr), PrayerName::asr, Phase::going(), "asr-going"},
        {PauseVariant::prayer(PrayerName::isha), PrayerName::isha, Phase::snoozed(prayerTime + 600), "isha-snoozed"},
        {PauseVariant::prayer(PrayerName::dhuhr), PrayerName::dhuhr, Phase::prayed(), "dhuhr-prayed"},
    };
    for (const auto& [variant, prayer, phase, name] : showings) {
        const Reminder reminder{Reminder::makeID(friday, prayer, ReminderKind::prayerTime), ReminderKind::prayerTime,
            prayer, prayerTime, prayerTime, friday};
        PauseScreenState state(PauseScreenState::Values{
            .reminder = reminder,
            .isPreview = false,
            .mode = PauseScreenState::Mode::adhan,
            .variant = variant,
            .content = PauseContent(variant),
            .event = reminder.event(),
            .endsAt = prayerTime + 3 * 3600,
            .phase = Phase::ask(),
        });
        state.setPhase(phase);
        PauseScreenView view(model, state, {}, {.clock = harness.clock, .scheduler = harness.scheduler, .reduceMotion = false});
        view.setForcedAppearance(Appearance::light);
        showLaidOut(view, {1440, 900});
        view.finishEntrance();
        QApplication::processEvents();
        look(view, std::string("pause-") + name);
    }
}

void settingsPanes(const Look& look)
{
    SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
    AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    model.recompute(notchFixtures::at(14, 0));
    auto context = harness.context();
    for (const SettingsPane pane : allCases<SettingsPane>()) {
        std::unique_ptr<QWidget> detail(makeSettingsPane(pane, context));
        detail->setAutoFillBackground(true);
        // The Reminders pane's health check runs when it comes on screen; its rows change with the
        // result, and so does the height the pane needs.
        auto* healthCheck = detail->findChild<ReminderCheckSection*>();
        std::optional<QSignalSpy> runs;
        if (healthCheck != nullptr) {
            runs.emplace(healthCheck, &ReminderCheckSection::checked);
        }
        int height = 620;
        showLaidOut(*detail, {599, height});
        if (runs) {
            EXPECT_TRUE(waitUntil([&] { return !runs->isEmpty(); })) << "the health check finishes its run";
            settleLayouts();
        }
        if (auto* form = qobject_cast<QScrollArea*>(detail.get())) {
            height = std::max(height, form->widget()->heightForWidth(form->viewport()->width()));
            height = std::max(height, form->widget()->sizeHint().height());
        }
        showLaidOut(*detail, {599, height});
        look(*detail, "settings-" + std::string(rawValue(pane)));
    }
}

// A place whose name starts with a Latin word, as Arabic stores Hay-on-Wye: the onboarding's card,
// Today's chip and the Location pane, each read place first.
void latinFirstPlace(const Look& look)
{
    SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
    Location place = modelFixtures::london();
    place.name = "Hay، المملكة المتحدة";
    AppModel& model = harness.make(modelFixtures::settingsAt(place));
    model.recompute(notchFixtures::at(14, 0));
    OnboardingContext onboarding{.model = model, .locationService = harness.locationService};
    LocationStep step(onboarding, [] {});
    step.setAutoFillBackground(true);
    showLaidOut(step, {560, 420});
    look(step, "onboarding-latin-first-place");
    TodayView today(model, true);
    showLaidOut(today, {900, 700});
    look(today, "today-latin-first-place");
    auto context = harness.context();
    std::unique_ptr<QWidget> pane(makeSettingsPane(SettingsPane::location, context));
    pane->setAutoFillBackground(true);
    showLaidOut(*pane, {599, 700});
    look(*pane, "settings-location-latin-first-place");
}

void everyView(const Look& look)
{
    notchCards(look);
    today(look);
    pauseScreen(look);
    settingsPanes(look);
}

// The view drawn as it shows: the notch's cards on the black panel, the rest on their own page.
QImage picture(QWidget& view, const std::string& name, double ratio)
{
    if (name.starts_with("notch")) {
        QImage image = notchFixtures::notchCanvas(QSizeF(view.size()), ratio, Appearance::light, true, 18);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

// The texts of the prayer rows' time lines and after-salah links: a time line keeps to one line of
// text, so in a narrow list column its pieces are cut at their ends, as they are meant to be.
QStringList oneLineTexts(QWidget& view)
{
    QStringList texts;
    for (const LinkButton* link : view.findChildren<LinkButton*>()) {
        texts << link->text();
        for (const QWidget* piece : link->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!piece->accessibleName().isEmpty()) {
                texts << piece->accessibleName();
            }
        }
    }
    return texts;
}

// Whether a reported line is about one of the texts: a cut one ("Cut to 75 points: text") or one
// too wide for its label or button ("button 77 of 119 “text”").
bool namesOneOf(const QString& line, const QStringList& texts)
{
    return std::ranges::any_of(texts, [&line](const QString& text) {
        return line.endsWith(QStringLiteral(": ") + text) || line.contains(QChar(0x201C) + text + QChar(0x201D));
    });
}

// Labels and buttons on show whose text needs more room than they were given: a single line
// wider than the label or the button, wrapped lines taller than the label.
QStringList overflowingTexts(QWidget& view)
{
    QStringList found;
    const auto visible = [&view](const QWidget* widget) {
        return widget->isVisibleTo(&view) && widget->width() > 0 && !widget->visibleRegion().isEmpty();
    };
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (!visible(label) || label->text().trimmed().isEmpty()) {
            continue;
        }
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height() + 1
                                           : label->minimumSizeHint().width() > label->width() + 1;
        if (cut) {
            found << QStringLiteral("label %1×%2 “%3”").arg(label->width()).arg(label->height()).arg(label->text());
        }
    }
    for (QAbstractButton* button : view.findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().trimmed().isEmpty()) {
            continue;
        }
        if (button->sizeHint().width() > button->width() + 1) {
            found << QStringLiteral("button %1 of %2 “%3”")
                         .arg(button->width())
                         .arg(button->sizeHint().width())
                         .arg(button->text());
        }
    }
    return found;
}

} // namespace

TEST(LocalizedViewsTest, PicturesInArabicPersianAndUrdu)
{
    QuranFont::registerFont();
    for (const char* language : {"ar", "fa", "ur"}) {
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft) << language;
        const auto save = [&](QWidget& view, const std::string& name) {
            EXPECT_EQ(view.layoutDirection(), Qt::RightToLeft) << name;
            notchFixtures::saveRender(picture(view, name, 2), "languages/" + name + "-" + language);
        };
        everyView(save);
        latinFirstPlace(save);
    }
}

// The program's own log of painted texts it had to cut, in English, in German (the longest of the
// left-to-right languages) and in Arabic; in German, and on the Today page in all three, also every
// label and button that is too small. A prayer's time line is left out: it keeps to one line and is
// cut in a narrow list column.
TEST(LocalizedViewsTest, NoTextIsCutInEnglishGermanOrArabicAndGermanFitsItsLabels)
{
    QuranFont::registerFont();
    for (const char* language : {"en", "de", "ar"}) {
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        if (std::string(language) == "de") {
            ASSERT_EQ(QCoreApplication::translate("PrayerName", "Sunrise", "Time of sunrise (ends Fajr; not a prayer)"),
                QStringLiteral("Sonnenaufgang"))
                << "the German catalogue is installed";
        }
        QLoggingCategory::setFilterRules(QStringLiteral("kestrivalon.text.info=true"));
        LogCapture log(LogCapture::Lowest::info);
        everyView([&](QWidget& view, const std::string& name) {
            // Only what is drawn at the view's own size counts, not what was measured on the way there.
            log.clear();
            notchFixtures::saveRender(picture(view, name, 1), "languages/" + name + "-" + language);
            const QStringList oneLine = oneLineTexts(view);
            QStringList cut = log.lines().filter(QStringLiteral("kestrivalon.text"));
            cut.removeIf([&oneLine](const QString& line) { return namesOneOf(line, oneLine); });
            EXPECT_TRUE(cut.isEmpty()) << language << " " << name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
            // Today's rows hold labels side by side that a narrow column can squeeze below their text.
            if (std::string(language) == "de" || name.starts_with("today")) {
                QStringList overflowing = overflowingTexts(view);
                overflowing.removeIf([&oneLine](const QString& line) { return namesOneOf(line, oneLine); });
                EXPECT_TRUE(overflowing.isEmpty()) << language << " " << name << ":\n" << overflowing.join(QLatin1Char('\n')).toStdString();
            }
        });
        QLoggingCategory::setFilterRules(QString());
    }
}

namespace {

// Columns of the dial's canvas, at its edges and beyond it, where a label has left ink.
QStringList inkAtTheCanvasEdges(PrayerDial& dial)
{
    QImage image(dial.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The dial's own drawing only, without the window colour that rendering a widget alone fills in.
    dial.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int canvasWidth = static_cast<int>(std::floor(PrayerDialGeometry::canvasWidth * PrayerDialGeometry::scale(dial.width())));
    QStringList found;
    for (int x = 0; x < image.width(); ++x) {
        if (x >= 2 && x < canvasWidth - 2) {
            continue;
        }
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 60) {
                found << QStringLiteral("(%1, %2)").arg(x).arg(y);
                break;
            }
        }
    }
    return found;
}

} // namespace

// Late in the evening, with Maghrib marked: the check widens its label on the dial's right, and
// Sunrise's label (long in German) stands on its left. Every label stays on the dial, at the
// window's least and first sizes, and none is cut.
TEST(LocalizedViewsTest, TheDialsLabelsKeepToTheDialInEnglishGermanAndArabic)
{
    QuranFont::registerFont();
    const Date evening = todayFixtures::now.addingTimeInterval(4 * 3600);
    for (const char* language : {"en", "de", "ar"}) {
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        ModelHarness harness(evening);
        harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
        PrayerLog marks = todayFixtures::weekOfMarks(LocalDay(2025, 5, 1));
        marks.set(PrayerAnswer::prayed, PrayerName::maghrib, LocalDay(2025, 5, 1));
        harness.store.savePrayerLog(marks);
        AppModel& model = harness.make();
        model.recompute(evening);
        ASSERT_EQ(model.status()->current->prayer, PrayerName::maghrib);
        QLoggingCategory::setFilterRules(QStringLiteral("kestrivalon.text.info=true"));
        LogCapture log(LogCapture::Lowest::info);
        todayAtWindowSizes(model, "today-evening", [&](QWidget& page, const std::string& name) {
            auto& view = static_cast<TodayView&>(page);
            ASSERT_NE(view.dial(), nullptr);
            log.clear();
            const QStringList ink = inkAtTheCanvasEdges(*view.dial());
            EXPECT_TRUE(ink.isEmpty()) << language << " " << name << " " << view.dial()->width() << ": "
                                       << ink.join(QLatin1Char(' ')).toStdString();
            const QStringList cut = log.lines().filter(QStringLiteral("kestrivalon.text"));
            EXPECT_TRUE(cut.isEmpty()) << language << " " << name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
            notchFixtures::saveRender(view.dial()->grab().toImage(), "languages/dial-" + name + "-" + language);
        });
        QLoggingCategory::setFilterRules(QString());
    }
}

// A middle dot beside Arabic-Indic digits reads as a zero.
TEST(LocalizedViewsTest, TheSnoozeLabelsDotGivesWayToADashBesideArabicDigits)
{
    {
        LocalizationScope scope(storedLanguage("en"));
        Localization::install();
        EXPECT_EQ(AlertView::snoozeLabel(2), QStringLiteral("Later \u00B7 2 min"));
    }
    LocalizationScope scope(storedLanguage("ar"));
    Localization::install();
    EXPECT_EQ(AlertView::snoozeLabel(2), QStringLiteral("\u0644\u0627\u062D\u0642\u064B\u0627 \u2013 \u0662 \u062F"));
}

// A few numbers are plain decimal digits in every language, though the language writes its other
// numbers in its own digits: a pause screen's rak'ah counts, the notch tasbih counter's target
// (its slash before the digits, right to left too) and the Hijri year in its texts.
TEST(LocalizedViewsTest, RakahCountsTheTasbihTargetAndTheHijriYearArePlainDecimalInEveryLanguage)
{
    const struct {
        const char* language;
        bool ownDigits;
    } languages[] = {{"en", false}, {"ar", true}, {"fa", true}, {"bn", true}};
    const IslamicDay ramadan{IslamicDay::Kind::ramadan, LocalDay(2027, 2, 8), HijriDate(1448, 9, 1)};
    for (const auto& [language, ownDigits] : languages) {
        SCOPED_TRACE(language);
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        EXPECT_EQ(QLocale().zeroDigit() != QStringLiteral("0"), ownDigits);

        QStringList counts;
        for (const PauseChip& chip : PauseContent(PauseVariant::prayer(PrayerName::isha)).chips) {
            counts << chip.count.value_or(QString());
        }
        EXPECT_EQ(counts, (QStringList{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_TRUE(PauseContent::passed(PrayerName::dhuhr).summary().contains(QStringLiteral("4 ")));

        EXPECT_EQ(TasbihView::targetText(33), QStringLiteral("/ 33"));

        EXPECT_TRUE(localizedDescription(HijriDate(1448, 5, 2)).contains(QStringLiteral("1448")));
        EXPECT_TRUE(localizedTitle(ramadan).contains(QStringLiteral("1448")));
    }
}
