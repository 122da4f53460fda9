// Draws every notch card (tasbih counter, prayer question, Friday note, peek card, expanded
// panel) and the status item's image into PNG files under the build folder, in light and dark and
// in English and Arabic, for a person to compare with the designs. The pictures are not compared;
// drawing them checks that every card paints.

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>

#include <QIcon>
#include <QPainter>

#include "Design/BrandMark.h"
#include "Design/QuranFont.h"
#include "Localization/Localization.h"
#include "Notch/ExpandedPanel.h"
#include "Notch/FridayView.h"
#include "Notch/PeekCard.h"
#include "Notch/PrayerQuestionView.h"
#include "Notch/TasbihView.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

// Adds the cards' texts to the shared Arabic ones. merge() leaves keys that are already there
// alone, so a shared text keeps its wording. The bare "%1" becomes "%L1", which makes QString::arg
// write numbers in the default locale's form.
FakeTranslator::Translations cardArabicTexts()
{
    FakeTranslator::Translations texts = arabicTexts();
    texts.merge(FakeTranslator::Translations{
        {"Did you pray %1?", QStringLiteral("هل صلّيت %1؟")},
        {"Prayed", QStringLiteral("صلّيت")},
        {"Not prayed", QStringLiteral("لم أصلِّ")},
        {"Marked as prayed", QStringLiteral("سُجّلت صلاتك")},
        {"The after-salah tasbih?", QStringLiteral("تسبيح ما بعد الصلاة؟")},
        {"Start tasbih", QStringLiteral("ابدأ التسبيح")},
        {"Not now", QStringLiteral("ليس الآن")},
        {"Today is Jumu'ah", QStringLiteral("اليوم الجمعة")},
        {"The last hour of Friday", QStringLiteral("آخر ساعة من الجمعة")},
        {"Jumu'ah at %1", QStringLiteral("الجمعة %1")},
        {"%1 at %2", QStringLiteral("%1 %2")},
        {"Ghusl", QStringLiteral("الغسل")},
        {"Your best clothes and perfume", QStringLiteral("أحسن الثياب والطيب")},
        {"Go to the mosque early", QStringLiteral("التبكير إلى المسجد")},
        {"Listen to the khutbah in silence", QStringLiteral("الإنصات للخطبة")},
        {"Read Surah al-Kahf", QStringLiteral("قراءة سورة الكهف")},
        {"Send much salawat on the Prophet", QStringLiteral("الإكثار من الصلاة على النبي")},
        {"Make dua in the last hour after Asr", QStringLiteral("الدعاء في آخر ساعة بعد العصر")},
        {"Next: %1", QStringLiteral("التالي: %1")},
        {"Click anywhere to count", QStringLiteral("انقر في أي مكان للعد")},
        {"Click anywhere or press %1", QStringLiteral("انقر في أي مكان أو اضغط %1")},
        {"Tasbih complete", QStringLiteral("اكتمل التسبيح")},
        {"Again", QStringLiteral("مرة أخرى")},
        {"Close", QStringLiteral("إغلاق")},
        {"%1", QStringLiteral("%L1")},
        {"Suhoor", QStringLiteral("السحور")},
    });
    return texts;
}

void forEachCardLanguage(const std::function<void(const RenderLanguage&)>& draw)
{
    // The font has to be registered before the first card is drawn, or its text would fall back to
    // another font.
    QuranFont::registerFont();
    forEachRenderLanguage(cardArabicTexts(), draw);
}

// The card on the black notch panel, over the desktop's colour for the appearance. The notch
// itself is dark in both; the pictures show that nothing in it follows the desktop.
void renderCard(QWidget& card, QSize size, const std::string& name, const RenderLanguage& language)
{
    // Set on the card itself, before it is shown, so that the layouts run once in the right
    // direction.
    card.setLayoutDirection(language.direction);
    card.resize(size);
    // Shown, so that its layouts place the buttons before it is drawn.
    card.show();
    // An EXPECT, so a card that is not exposed in time is reported but still drawn and saved.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&card));
    for (const auto& [appearance, appearanceName] : renderAppearances) {
        QImage image = notchCanvas(QSizeF(size) + QSizeF(0, 0), renderRatio, appearance, true, 18);
        // DrawChildren without DrawWindowBackground keeps the widget from filling its own
        // background over the black notch already on the canvas.
        card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The name carries card, appearance and language, so no picture overwrites another within
        // a run.
        saveRender(image, "card-" + name + "-" + appearanceName + "-" + language.code);
    }
}

// A model with a location and therefore prayer times at the given instant. The settings are stored
// before make() builds the model, and recompute() then fills its status. The harness owns the
// model, so this object must outlive the views drawn from it.
struct LocatedModel {
    explicit LocatedModel(Date now)
        : harness(now)
    {
        AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
        settings.calendarShowsTitles = true;
        harness.storeSettings(settings);
        harness.make().recompute(now);
    }
    AppModel& model() { return *harness.model; }
    ModelHarness harness;
};

} // namespace

TEST(NotchCardRenderTest, TasbihCounter)
{
    forEachCardLanguage([](const RenderLanguage& language) {
        // The bead counts sit at the turns of the session: 33 completes the first phrase, 45 is 12
        // beads into the second, and 100 finishes the whole.
        const std::pair<const char*, int> cases[]
            = {{"fresh", 0}, {"counting", 12}, {"phrase-complete", 33}, {"second-phrase", 45}, {"finished", 100}};
        for (const auto& [name, beads] : cases) {
            // A new model for each count, declared before the view so that the view is gone first.
            LocatedModel located(fixtures::utc(2026, 5, 4, 14, 0));
            located.model().setTasbih(counted(TasbihSession::afterSalah(), beads));
            TasbihView view(located.model());
            renderCard(view, {340, 132}, std::string("tasbih-") + name, language);
        }
    });
}

TEST(NotchCardRenderTest, PrayerQuestion)
{
    forEachCardLanguage([](const RenderLanguage& language) {
        LocatedModel located(fixtures::utc(2026, 5, 4, 17, 0));
        // 17:00 UTC is 18:00 in London, within Asr. The dereference relies on that: at an hour
        // with no running prayer, current would be empty. The event is copied, so it does not hang
        // on the status.
        const PrayerEvent event = *located.model().status()->current;
        PrayerQuestionView view(located.model(), event);
        renderCard(view, {300, 108}, "question", language);
    });
}

TEST(NotchCardRenderTest, FridayNote)
{
    forEachCardLanguage([](const RenderLanguage& language) {
        // The prayer is what selects the note, so the names on the left are just for the files.
        const std::pair<const char*, PrayerName> moments[]
            = {{"morning", PrayerName::fajr}, {"before-jumuah", PrayerName::dhuhr}, {"last-hour", PrayerName::maghrib}};
        for (const auto& [name, prayer] : moments) {
            // Friday 8 May 2026, four hours before the prayer's time.
            LocatedModel located(fixtures::utc(2026, 5, 8, 8, 50));
            // With the clock at 08:50 UTC, 13:00 is 4 h 10 min away, which is the countdown the
            // first two notes show; for Maghrib, 19:00 is 10 h 10 min away.
            const Date prayerDate = fixtures::utc(2026, 5, 8, prayer == PrayerName::maghrib ? 19 : 13, 0);
            const Reminder reminder{
                "friday", ReminderKind::friday, prayer, prayerDate, prayerDate, LocalDay(2026, 5, 8)};
            FridayView view(located.model(), reminder);
            // The size comes from the view, as the note's height changes with the number of
            // sunnahs it lists.
            renderCard(view, view.sizeHint(), std::string("friday-") + name, language);
        }
    });
}

TEST(NotchCardRenderTest, PeekCard)
{
    forEachCardLanguage([](const RenderLanguage& language) {
        {
            LocatedModel located(fixtures::utc(2026, 5, 4, 17, 0));
            PeekCard card(located.model());
            renderCard(card, {360, 158}, "peek-running", language);
        }
        {
            // Between sunrise and Dhuhr.
            LocatedModel located(fixtures::utc(2026, 5, 4, 9, 30));
            PeekCard card(located.model());
            renderCard(card, {360, 158}, "peek-waiting", language);
        }
        {
            // No settings are stored and recompute() is not called, so the card has to paint
            // without a location or prayer times.
            ModelHarness harness(fixtures::utc(2026, 5, 4, 9, 30));
            PeekCard card(harness.make());
            renderCard(card, {360, 158}, "peek-no-status", language);
        }
        {
            // In Ramadan, Asr marked: the time of iftar takes the trailing slot.
            LocatedModel located(fixtures::utc(2026, 3, 4, 16, 0));
            AppModel& model = located.model();
            // Copied out before the mark is set, since marking may change the status it comes
            // from.
            const PrayerEvent running = *model.status()->current;
            model.setMark(PrayerAnswer::prayed, running.prayer, running.day);
            PeekCard card(model);
            renderCard(card, {360, 158}, "peek-ramadan", language);
        }
    });
}

TEST(NotchCardRenderTest, ExpandedPanel)
{
    forEachCardLanguage([](const RenderLanguage& language) {
        {
            LocatedModel located(fixtures::utc(2026, 5, 4, 17, 0));
            ExpandedPanel panel(located.model());
            renderCard(panel, {440, 142}, "expanded", language);
        }
        {
            // 00:30 UTC is 01:30 in London during summer time, so the date has changed but Fajr
            // has not come.
            LocatedModel located(fixtures::utc(2026, 5, 4, 0, 30));
            // Before Fajr the panel names the day before, as the model words it.
            ExpandedPanel panel(located.model());
            renderCard(panel, {440, 142}, "expanded-after-midnight", language);
        }
        {
            // As with the peek card, a bare harness gives the panel no prayer times to fill its
            // columns.
            ModelHarness harness(fixtures::utc(2026, 5, 4, 9, 30));
            ExpandedPanel panel(harness.make());
            renderCard(panel, {440, 142}, "expanded-no-status", language);
        }
    });
}

TEST(NotchCardRenderTest, StatusItemImageAtOneAndTwoTimes)
{
    // A light and a dark panel: the mask takes the panel's text colour.
    const std::pair<QColor, QColor> panels[]
        = {{QColor(0xEE, 0xEE, 0xEE), Qt::black}, {QColor(0x24, 0x24, 0x24), Qt::white}};
    for (const double scale : {1.0, 2.0}) {
        // The pixel size grows with the scale, 160 by 48 at 2x, while the device pixel ratio set
        // next lets the drawing below keep using 80 by 24 coordinates.
        QImage image(QSize(80, 24) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        for (int i = 0; i < 2; ++i) {
            painter.fillRect(QRectF(40 * i, 0, 40, 24), panels[i].first);
            const QIcon icon = BrandMark::menuBarIcon(16, panels[i].second);
            // Centred in its 40 by 24 half: (40 - 16) / 2 = 12 across and (24 - 16) / 2 = 4 down.
            // Passing the scale asks for a 32-pixel pixmap at 2x, so the icon stays sharp.
            painter.drawPixmap(QPointF(40 * i + 12, 4), icon.pixmap(QSize(16, 16), scale));
        }
        // Painting is ended before the image is saved, so that nothing is still drawing on it.
        painter.end();
        saveRender(image, scale == 1 ? "status-item-1x" : "status-item-2x");
        EXPECT_EQ(image.size(), QSize(80, 24) * scale);
    }
}
