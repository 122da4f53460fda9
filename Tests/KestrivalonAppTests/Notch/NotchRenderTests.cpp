// Draws the notch's resting states, the level display, the progress ring, the brand mark and the
// symbol set into PNG files under the build folder, in light and dark and in English and Arabic,
// for a person to compare with the designs. The pictures are not compared by the tests; drawing
// them checks that every state paints.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include "Design/BrandMark.h"
#include "Design/Ink.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/Localization.h"
#include "Notch/CollapsedView.h"
#include "Notch/LevelHUDView.h"
#include "Notch/NotchRootView.h"
#include "Notch/NotchTheme.h"
#include "Notch/PrayerQuestionView.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/ModelScenario.h"
#include "TestSupport/NotchFixtures.h"
#include "Views/ProgressRing.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

// One picture of the resting ears. The name becomes part of the PNG's file name, so it has to be
// unique among the cases and the extra pictures RestingEars draws.
struct EarsCase {
    const char* name;
    // A function and not a finished value, so an input is built only when its case is drawn,
    // within the language being rendered.
    std::function<CollapsedEars::Input()> input;
};

// The order counts: RestingEars takes the tasbih case by its position, 8, for the pill picture. A
// case added before it shifts that index, so new ones belong at the end.
std::vector<EarsCase> earsCases()
{
    return {
        {"next-hours", [] { return inputAt(at(11, 37)); }},
        {"next-minutes", [] { return inputAt(at(12, 37)); }},
        {"running", [] { return inputAt(at(14, 0)); }},
        {"running-prayed",
            [] {
                // The same moment as "running", so the two pictures differ by the prayed flag
                // alone.
                auto input = inputAt(at(14, 0));
                input.runningPrayed = true;
                return input;
            }},
        {"ending-unmarked",
            [] {
                auto input = inputAt(at(16, 41));
                // Taken from the status of this very input, so the prayer shown as ending is the
                // one that is running at 16:41.
                input.endingUnmarkedPrayer = input.status->current;
                return input;
            }},
        {"ramadan-iftar",
            [] {
                auto input = inputAt(at(20, 18));
                // The second moment repeats the input's own 20:18 and has to move with it. With
                // iftar at 20:30, twelve minutes are left.
                input.ramadan = RamadanCountdown{RamadanCountdown::Target::iftar, at(20, 30), at(20, 18)};
                return input;
            }},
        {"no-location", [] { return CollapsedEars::Input{}; }},
        {"no-times",
            [] {
                CollapsedEars::Input input;
                // Apart from this flag the input is the default one that "no-location" uses: a
                // place is known, but there is no status to take a prayer from.
                input.hasLocation = true;
                return input;
            }},
        {"tasbih",
            [] {
                auto input = inputAt(at(14, 0));
                // Twelve counts into a session that finishes at its hundredth, so the badge is
                // drawn part-way.
                input.tasbih = counted(TasbihSession::afterSalah(), 12);
                return input;
            }},
    };
}

// Paints the ears straight through CollapsedView's static painter, with no widget or model, once
// per appearance. A notchWidth is the housing the ears sit beside; without one they are drawn as a
// free-standing pill. Name, appearance and language form the file name, so a name used twice in
// one language would stand for the same file.
void renderEars(const std::string& name, const CollapsedEars::Input& input, QSizeF size,
    std::optional<double> notchWidth, const RenderLanguage& language)
{
    for (const auto& [appearance, appearanceName] : renderAppearances) {
        // For the pill, 13 is half its height of 26, which makes both ends full half circles. A
        // pill of another height needs another radius here.
        const double radius = notchWidth ? 10 : 13;
        QImage image = notchCanvas(size, renderRatio, appearance, true, radius);
        QPainter painter(&image);
        // choose() turns the raw input into what the ears show, as a first step before painting.
        // The direction is handed over because there is no widget whose layout direction could be
        // read.
        CollapsedView::paintEars(painter, QRectF(QPointF(), size), CollapsedEars::choose(input), notchWidth,
            language.direction);
        // The painter lives until the end of the loop's body, so it is ended by hand to finish
        // with the image before that is saved.
        painter.end();
        saveRender(image, "ears-" + name + "-" + appearanceName + "-" + language.code);
    }
}

} // namespace

TEST(NotchRenderTest, RestingEars)
{
    forEachRenderLanguage(arabicTexts(), [](const RenderLanguage& language) {
        for (const EarsCase& testCase : earsCases()) {
            // The width is the housing plus an ear of 76 on each side: 180 + 2 * 76 = 332. The 180
            // passed on its own must match the one in the size, or the ears would be laid out
            // around a housing of the wrong width.
            renderEars(testCase.name, testCase.input(), {180 + 2 * 76, 24}, 180, language);
        }
        // A deeper housing, compact ears, and the pill without a housing.
        renderEars("housing-200x33", inputAt(at(11, 37)), {200 + 2 * 76, 33}, 200, language);
        // Compact ears leave out the name, so each gets 54 instead of 76 and the whole is 180 + 2
        // * 54 = 288 wide.
        auto compact = inputAt(at(11, 37));
        compact.showsName = false;
        renderEars("compact", compact, {180 + 2 * 54, 24}, 180, language);
        renderEars("pill", inputAt(at(11, 37)), {168, 26}, std::nullopt, language);
        // Index 8 is the ninth entry of earsCases(), "tasbih".
        renderEars("pill-tasbih", earsCases()[8].input(), {168, 26}, std::nullopt, language);
    });
}

// Takes the way the program does, from model to widget to picture, where RestingEars feeds the
// painter inputs made by hand. The settings are stored before the model is made, and the model is
// recomputed at the fake clock's time before a view reads it.
TEST(NotchRenderTest, CollapsedViewBoundToTheModel)
{
    forEachRenderLanguage(arabicTexts(), [](const RenderLanguage& language) {
        ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
        harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
        AppModel& model = harness.make();
        model.recompute(harness.clock.current);
        for (const auto& [appearance, appearanceName] : renderAppearances) {
            CollapsedView view(model, 180);
            view.setLayoutDirection(language.direction);
            // 180 for the housing and 76 for each ear. The view is never shown, so nothing else
            // gives it a size.
            view.resize(332, 24);
            QImage image = notchCanvas(QSizeF(332, 24), renderRatio, appearance);
            // DrawChildren without DrawWindowBackground keeps the widget's own background out of
            // the picture, so the canvas painted beforehand stays visible around the ears.
            view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            saveRender(image, std::string("collapsed-view-") + appearanceName + "-" + language.code);
        }
    });
}

TEST(NotchRenderTest, LevelDisplay)
{
    // The first entry is used again for the pill below, so it should stay the plain volume case.
    // The muted one keeps a level of 0.6 beside its flag, to show how a level that is set but
    // silent is drawn.
    const std::pair<const char*, LevelHUD> huds[] = {
        {"volume", {LevelHUD::Kind::volume, 0.45, false}},
        {"volume-muted", {LevelHUD::Kind::volume, 0.6, true}},
        {"brightness", {LevelHUD::Kind::brightness, 0.8, false}},
    };
    forEachRenderLanguage(arabicTexts(), [&](const RenderLanguage& language) {
        for (const auto& [name, hud] : huds) {
            for (const auto& [appearance, appearanceName] : renderAppearances) {
                const QSizeF size(180 + 2 * 76, 24);
                QImage image = notchCanvas(size, renderRatio, appearance);
                QPainter painter(&image);
                // The level to draw is passed apart from the display itself, so that an animation
                // can show values in between. Here it is the settled one that shownLevel() gives.
                LevelHUDView::paint(painter, QRectF(QPointF(), size), hud, 180, LevelHUDView::shownLevel(hud),
                    language.direction);
                painter.end();
                saveRender(image, std::string("level-") + name + "-" + appearanceName + "-" + language.code);
            }
        }
        const QSizeF pill(168, 26);
        // One appearance is enough for the pill; the radius is again half of its height of 26.
        QImage image = notchCanvas(pill, renderRatio, Appearance::dark, true, 13);
        QPainter painter(&image);
        // 0.45 repeats the level of huds[0]; a change to that entry has to be made here as well.
        LevelHUDView::paint(painter, QRectF(QPointF(), pill), huds[0].second, std::nullopt, 0.45, language.direction);
        painter.end();
        saveRender(image, std::string("level-pill-") + language.code);
    });
}

// Two rows of four rings, at empty, a quarter, 0.6 and full: large ones on the appearance's
// background, and below them small ones as the ear has them.
TEST(NotchRenderTest, ProgressRings)
{
    for (const auto& [appearance, appearanceName] : renderAppearances) {
        // The pixel size is the logical 240 by 120 times the ratio. Setting the same ratio on the
        // image lets all the drawing below use logical coordinates.
        QImage image(QSize(4 * 60, 2 * 60) * renderRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(renderRatio);
        image.fill(appearance == Appearance::dark ? QColor(0x1E, 0x1E, 0x1E) : Qt::white);
        QPainter painter(&image);
        const double values[] = {0, 0.25, 0.6, 1};
        for (int i = 0; i < 4; ++i) {
            // Each cell is 60 wide with a ring of 40 and a margin of 10, so the ring for 0.6, at i
            // = 2, starts at x = 130.
            ProgressRing::paint(painter, QRectF(10 + 60 * i, 10, 40, 40), values[i], Ink::accent.color(appearance), 4,
                Ink::track.color(appearance));
        }
        // The notch ear's size, on black.
        painter.fillRect(QRectF(0, 60, 240, 60), Qt::black);
        for (int i = 0; i < 4; ++i) {
            // Centred under the large ring of the same value: 25 + 5 and 10 + 20 both give 30
            // within the cell. The colours are the dark ones in both pictures, because this row is
            // on black either way.
            ProgressRing::paint(painter, QRectF(25 + 60 * i, 85, 10, 10), values[i],
                Ink::sacred.color(Appearance::dark), 2, Ink::track.color(Appearance::dark));
        }
        painter.end();
        saveRender(image, std::string("progress-ring-") + appearanceName);
    }
}

// Shows how the mark and the star fit boxes that are not square, and how the menu bar icon looks
// at two pixel densities.
TEST(NotchRenderTest, BrandMark)
{
    for (const auto& [appearance, appearanceName] : renderAppearances) {
        const QColor background = appearance == Appearance::dark ? QColor(0x1E, 0x1E, 0x1E) : Qt::white;
        const QColor ink = appearance == Appearance::dark ? Qt::white : Qt::black;
        QImage image(QSize(300, 140) * renderRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(renderRatio);
        image.fill(background);
        QPainter painter(&image);
        painter.setPen(QColor(128, 128, 128));
        // A square, a wide and a tall box. The grey outline marks the bounds given to draw(), so a
        // mark that is stretched, off centre or too large can be seen.
        for (const QRectF& box : {QRectF(10, 10, 120, 120), QRectF(140, 10, 64, 32), QRectF(140, 60, 32, 64)}) {
            painter.drawRect(box);
            BrandMark::draw(painter, box, ink);
        }
        // The same icon is asked for its 16-point pixmap at ratios 1 and 2, and the two are placed
        // side by side to compare their sharpness.
        const QIcon icon = BrandMark::menuBarIcon(16, ink);
        painter.drawPixmap(QPointF(220, 20), icon.pixmap(QSize(16, 16), 1.0));
        painter.drawPixmap(QPointF(250, 20), icon.pixmap(QSize(16, 16), 2.0));
        painter.fillPath(RubAlHizb::path(QRectF(220, 60, 13, 13)), Ink::accent.color(appearance));
        painter.fillPath(RubAlHizb::path(QRectF(250, 60, 40, 20)), Ink::accent.color(appearance));
        painter.end();
        saveRender(image, std::string("brand-mark-") + appearanceName);
    }
}

TEST(NotchRenderTest, SymbolSet)
{
    const QStringList names = SymbolImage::names();
    // With no names there would be no rows, the image would be empty and the painter could not
    // begin.
    ASSERT_FALSE(names.isEmpty());
    const int columns = 8;
    const QSizeF cell(110, 62);
    // Rounds up, so a last row that is only partly filled still gets its space: 17 names give (17
    // + 7) / 8 = 3 rows.
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    QImage image((QSizeF(columns * cell.width(), rows * cell.height()) * renderRatio).toSize(),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(renderRatio);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int i = 0; i < names.size(); ++i) {
        // Fills the grid row by row: index 10 is column 2 of row 1, so its cell starts at (220,
        // 62).
        const QPointF origin((i % columns) * cell.width(), (i / columns) * cell.height());
        SymbolImage::paint(painter, names[i], Theme::primaryText, QRectF(origin + QPointF(43, 6), QSizeF(24, 24)));
        SymbolImage::paint(painter, names[i], Theme::accent, QRectF(origin + QPointF(8, 12), QSizeF(12, 12)));
        painter.setPen(QColor(Theme::secondaryText));
        // The name is fitted into the cell's width less a margin of 2 on either side, 106 in all,
        // starting 36 down and so clear of the large symbol, which ends at 30.
        TextLine::fitted(names[i], UiFont::font(9), cell.width() - 4, 0.7)
            .draw(painter, QRectF(origin.x() + 2, origin.y() + 36, cell.width() - 4, 20), Qt::AlignHCenter);
    }
    painter.end();
    saveRender(image, "symbols");
}

// Puts each state on the model by hand and draws the whole root view, so the cards are seen in
// place under the notch. No reminder has to come due for it.
TEST(NotchRenderTest, AlertCardsInTheRootView)
{
    const Date asrTime = fixtures::utc(2026, 5, 4, 16, 50);
    // 4 March 2026 is in Ramadan: the Maghrib alert is the iftar alert.
    const Date iftarTime = fixtures::utc(2026, 3, 4, 17, 50);
    // The reminder's day is worked out in UTC. That agrees with London's day here, since both
    // times used fall in the late afternoon.
    const auto reminderAt = [](ReminderKind kind, PrayerName prayer, Date time) {
        const LocalDay day = LocalDay::containing(time, TimeZone::utc());
        return Reminder{Reminder::makeID(day, prayer, kind), kind, prayer, time, time, day};
    };
    // Filled by position, so a case that gives an opening has to write out tucked as well.
    struct Case {
        const char* name;
        Date now;
        NotchState state;
        bool tucked = false;
        // Seconds into the opening from the resting notch; none: settled.
        std::optional<double> opening{};
    };
    // The clock is set apart from the reminder's time, which gives the late alert (25 minutes
    // after) and the note before (10 minutes ahead) their wording.
    const std::vector<Case> cases{
        {"alert", asrTime, NotchState::alert(reminderAt(ReminderKind::prayerTime, PrayerName::asr, asrTime))},
        {"alert-late", asrTime + 25 * 60,
            NotchState::alert(reminderAt(ReminderKind::prayerTime, PrayerName::asr, asrTime))},
        {"alert-iftar", iftarTime,
            NotchState::alert(reminderAt(ReminderKind::prayerTime, PrayerName::maghrib, iftarTime))},
        {"note-before", asrTime - 600,
            NotchState::preReminder(reminderAt(ReminderKind::preReminder, PrayerName::asr, asrTime))},
        {"note-adhkar", asrTime,
            NotchState::preReminder(reminderAt(ReminderKind::adhkar, PrayerName::isha, asrTime))},
        {"collapsed", asrTime, NotchState::collapsed()},
        {"tucked", asrTime, NotchState::collapsed(), true},
        {"opening-alert-0.15s", asrTime,
            NotchState::alert(reminderAt(ReminderKind::prayerTime, PrayerName::asr, asrTime)), false, 0.15},
    };
    // A copy of the common texts with this test's own added. The keys are the English source
    // strings and must match them exactly to be found; %L1 puts the number in the locale's digits.
    FakeTranslator::Translations texts = arabicTexts();
    texts.insert({
        {"It's time for %1", QStringLiteral("حان وقت %1")},
        {"Later · %1 min", QStringLiteral("لاحقًا · %L1 د")},
        {"Stop", QStringLiteral("إيقاف")},
        {"Iftar · %1", QStringLiteral("الإفطار · %1")},
        {"Iftar dua", QStringLiteral("دعاء الإفطار")},
        {"Started %1 ago · %2", QStringLiteral("بدأ قبل %1 · %2")},
        {"%1 in %2", QStringLiteral("%1 بعد %2")},
        {"at %1", QStringLiteral("في %1")},
        {"The last ten nights of Ramadan", QStringLiteral("العشر الأواخر من رمضان")},
        {"Open adhkar", QStringLiteral("افتح الأذكار")},
    });
    for (const RenderLanguage& language : renderLanguages) {
        LocalizationScope scope(storedLanguage(language.code));
        Localization::install();
        // English gets an empty table, so the same steps serve both languages. Scope and
        // translator live for one round of the loop and are gone before the next language starts.
        FakeTranslator arabic(std::string(language.code) == "ar" ? texts : FakeTranslator::Translations{});
        arabic.install();
        for (const Case& test : cases) {
            // A new harness and model for each case, so neither the clock nor a state carries over
            // from the one before.
            ModelHarness harness(test.now);
            harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
            AppModel& model = harness.make();
            model.recompute(harness.clock.current);
            model.setGeometry({true, 180, 24, 76});
            model.setTuckedInFullScreen(test.tucked);
            const QSizeF size(440, 170);
            NotchRootView root(model);
            root.setLayoutDirection(language.direction);
            root.resize(size.toSize());
            // A frame from the middle of the opening needs a real transition, so the root is shown
            // and exposed first. The transition is set before the state, because the change of
            // state is what uses it.
            if (test.opening) {
                root.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
                root.setNextTransition(Theme::openAnimation);
                model.setPresentedState(test.state);
                // Held at 0.15 seconds, so the pictures for both appearances show the same frame
                // however long the drawing takes.
                root.holdAnimationsAt(*test.opening);
            } else {
                model.setPresentedState(test.state);
            }
            for (const auto& [appearance, appearanceName] : renderAppearances) {
                QImage image = notchCanvas(size, renderRatio, appearance, false);
                // The root is drawn alike for both appearances; only the canvas behind it differs.
                root.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                saveRender(image, std::string("root-") + test.name + "-" + appearanceName + "-" + language.code);
            }
        }
    }
}

// Frame strips of the notch's motions, one row per language, for a look by eye: the snoozed
// alert coming back over the prayer question, and the question giving way to the tasbih offer.
TEST(NotchRenderTest, MotionFrameStrips)
{
    const Date asrTime = fixtures::utc(2026, 5, 4, 16, 50);
    const Reminder asrAlert{"2026-05-04.asr.prayerTime", ReminderKind::prayerTime, PrayerName::asr, asrTime,
        asrTime, LocalDay(2026, 5, 4)};
    const PrayerEvent dhuhr{PrayerName::dhuhr, fixtures::utc(2026, 5, 4, 12, 0), LocalDay(2026, 5, 4)};
    FakeTranslator::Translations texts = arabicTexts();
    texts.insert({
        {"It's time for %1", QStringLiteral("حان وقت %1")},
        {"Later · %1 min", QStringLiteral("لاحقًا · %L1 د")},
        {"Stop", QStringLiteral("إيقاف")},
        {"Did you pray %1?", QStringLiteral("هل صليت %1؟")},
        {"Prayed", QStringLiteral("صليت")},
        {"Not prayed", QStringLiteral("لم أصلِّ")},
        {"Marked as prayed", QStringLiteral("سُجّلت صلاتك")},
        {"The after-salah tasbih?", QStringLiteral("تسبيح ما بعد الصلاة؟")},
        {"Start tasbih", QStringLiteral("ابدأ التسبيح")},
        {"Not now", QStringLiteral("ليس الآن")},
    });
    // Seconds from the start of a motion, closer together early on, where the most changes. Both
    // groups of strips use them, one column per moment.
    const std::vector<double> moments{0, 0.04, 0.08, 0.12, 0.16, 0.24, 0.32, 0.45};
    const QSize size(420, 170);
    for (const bool reduce : {false, true}) {
        // Eight columns of 420 and two rows of 170 make 3360 by 340. The 2 here, the row loop's
        // limit and the entries taken from renderLanguages belong together.
        QImage strip(size.width() * static_cast<int>(moments.size()), size.height() * 2,
            QImage::Format_ARGB32_Premultiplied);
        strip.fill(QColor(0xD8, 0xDC, 0xE2));
        for (int row = 0; row < 2; ++row) {
            const RenderLanguage& language = renderLanguages[row];
            LocalizationScope scope(storedLanguage(language.code));
            Localization::install();
            FakeTranslator arabic(std::string(language.code) == "ar" ? texts : FakeTranslator::Translations{});
            arabic.install();
            // Neither settings nor a recompute are needed here: the cards come only from the
            // states set by hand below.
            ModelHarness harness(asrTime);
            AppModel& model = harness.make();
            model.setGeometry({true, 180, 24, 76});
            NotchRootView root(model);
            root.setReduceMotion(reduce);
            root.setLayoutDirection(language.direction);
            root.resize(size);
            root.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
            model.setPresentedState(NotchState::prayerQuestion(dhuhr));
            // Ten seconds is far past the end of the question's own arrival, so it stands still
            // before the alert starts to replace it.
            root.holdAnimationsAt(10);
            // Set for the one change that follows and cleared right after it, so the opening
            // motion is used for the alert alone.
            root.setNextTransition(Theme::openAnimation);
            model.setPresentedState(NotchState::alert(asrAlert));
            root.setNextTransition(std::nullopt);
            for (std::size_t i = 0; i < moments.size(); ++i) {
                // Each moment counts from the start of the transition, not from the frame before.
                root.holdAnimationsAt(moments[i]);
                QPainter painter(&strip);
                // Every frame has a painter of its own, so the shift starts from zero each time:
                // frame 3 of the second row lands at (1260, 170).
                painter.translate(static_cast<int>(i) * size.width(), row * size.height());
                root.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            }
        }
        saveRender(strip, std::string("motion/card-replacing-card") + (reduce ? "-reduced" : ""));
    }

    // The question giving way to the offer after "Prayed", on the black of the notch.
    AppSettings quiet = modelFixtures::settingsAt(modelFixtures::london());
    // With every reminder off, nothing takes the notch away from the prayer question while the
    // clock runs past Dhuhr.
    quiet.reminders.setAlertAtPrayerTime(false);
    quiet.reminders.setPreReminderMinutes(0);
    quiet.reminders.setAdhkarReminders(false);
    quiet.reminders.setEndOfTimeMinutes(0);
    // Only read for the time of Dhuhr, from the same settings the model is started with, so the
    // two agree on it.
    const DaySchedule day = scheduleOn(quiet, fixtures::utc(2026, 5, 4, 12, 0));
    const QSize card(332, 108);
    for (const bool reduce : {false, true}) {
        QImage strip(
            card.width() * static_cast<int>(moments.size()), card.height() * 2, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::black);
        for (int row = 0; row < 2; ++row) {
            const RenderLanguage& language = renderLanguages[row];
            LocalizationScope scope(storedLanguage(language.code));
            Localization::install();
            FakeTranslator arabic(std::string(language.code) == "ar" ? texts : FakeTranslator::Translations{});
            arabic.install();
            ModelHarness harness(day.dhuhr - 300);
            AppModel& model = startModel(harness, quiet);
            // Started five minutes before Dhuhr and run to one minute after it, which brings up
            // the question about the prayer before, Fajr, as nobody has answered it.
            harness.runUntil(day.dhuhr + 60);
            // Stops the test here if no question came up, since the next line reads the event.
            ASSERT_TRUE(model.notchState().event());
            PrayerQuestionView view(model, *model.notchState().event());
            view.setReduceMotion(reduce);
            view.setLayoutDirection(language.direction);
            view.resize(card);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            model.answerQuestion(PrayerAnswer::prayed);
            CurveAnimation* change = view.faceSwitchAnimation();
            // The answer has started the change of faces. Pausing it keeps real time from moving
            // it on between frames; from here only setCurrentTime() does.
            change->pause();
            for (std::size_t i = 0; i < moments.size(); ++i) {
                // Seconds to whole milliseconds, held to the end of the motion. The full motion
                // lasts about 240 ms, so the moments 0.32 and 0.45 both show the settled offer;
                // the reduced one, at about 200 ms, is settled from 0.24 on.
                change->setCurrentTime(std::min(change->duration(), static_cast<int>(moments[i] * 1000)));
                QPainter painter(&strip);
                painter.translate(static_cast<int>(i) * card.width(), row * card.height());
                view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            }
        }
        // The suffix keeps the reduced strip from taking the place of the full one.
        saveRender(strip, std::string("motion/question-to-offer") + (reduce ? "-reduced" : ""));
    }
}
