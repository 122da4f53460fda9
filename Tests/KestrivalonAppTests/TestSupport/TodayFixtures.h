#pragma once

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScrollArea>

#include "AppWindow/TodayView.h"
#include "AppWindow/WeekGrid.h"
#include "AppWindow/WeekRings.h"
#include "Design/Appearance.h"
#include "PrayerFixtures.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/ModelHarness.h"

namespace kestrivalon::todayFixtures {

// Thursday 1 May 2025, 17:10 in London (Asr).
inline const Date now = Date::fromUnixSeconds(1'746'115'800);

inline const std::pair<Appearance, const char*> appearances[]
    = {{Appearance::light, "light"}, {Appearance::dark, "dark"}};

// A week of marks before the day, and Fajr and Dhuhr of the day itself.
inline PrayerLog weekOfMarks(LocalDay today)
{
    PrayerLog log;
    const PrayerAnswer pattern[6][5] = {
        {PrayerAnswer::prayed, PrayerAnswer::prayed, PrayerAnswer::prayed, PrayerAnswer::prayed, PrayerAnswer::prayed},
        {PrayerAnswer::prayed, PrayerAnswer::late, PrayerAnswer::prayed, PrayerAnswer::madeUp, PrayerAnswer::prayed},
        {PrayerAnswer::excused, PrayerAnswer::excused, PrayerAnswer::excused, PrayerAnswer::excused,
            PrayerAnswer::excused},
        {PrayerAnswer::notPrayed, PrayerAnswer::prayed, PrayerAnswer::late, PrayerAnswer::prayed,
            PrayerAnswer::prayed},
        {PrayerAnswer::prayed, PrayerAnswer::prayed, PrayerAnswer::madeUp, PrayerAnswer::prayed, PrayerAnswer::late},
        {PrayerAnswer::prayed, PrayerAnswer::prayed, PrayerAnswer::prayed, PrayerAnswer::notPrayed,
            PrayerAnswer::prayed},
    };
    for (int back = 6; back >= 1; --back) {
        for (std::size_t prayer = 0; prayer < 5; ++prayer) {
            // The fourth day leaves Isha unmarked.
            if (back == 3 && prayer == 4) {
                continue;
            }
            log.set(pattern[6 - back][prayer], WeekRings::prayers()[prayer], today.adding(-back));
        }
    }
    log.set(PrayerAnswer::prayed, PrayerName::fajr, today);
    log.set(PrayerAnswer::late, PrayerName::dhuhr, today);
    return log;
}

inline AppModel& makeModel(ModelHarness& harness, bool withLocation, bool withMarks)
{
    harness.storeSettings(modelFixtures::settingsAt(withLocation ? std::optional(modelFixtures::london()) : std::nullopt));
    if (withMarks) {
        harness.store.savePrayerLog(weekOfMarks(LocalDay(2025, 5, 1)));
    }
    AppModel& model = harness.make();
    model.recompute(now);
    return model;
}

// The longest time line: a mosque's timetable with iqamah times, and the current prayer (Asr)
// marked prayed, so that its row reads start–end, its iqamah and the after-salah link.
inline AppModel& makeMosqueModel(ModelHarness& harness)
{
    using fixtures::at;
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    settings.mosqueTimetable = MosqueTimetable("East London Mosque",
        {{LocalDay(2025, 5, 1),
            MosqueDay(at(3, 52), at(5, 31), at(13, 3), at(17, 0), at(20, 26), at(22, 8),
                {{PrayerName::fajr, at(4, 30)}, {PrayerName::dhuhr, at(13, 30)}, {PrayerName::asr, at(17, 45)},
                    {PrayerName::maghrib, at(20, 31)}, {PrayerName::isha, at(22, 30)}})}},
        {});
    settings.useMosqueTimetable = true;
    harness.storeSettings(settings);
    PrayerLog log = weekOfMarks(LocalDay(2025, 5, 1));
    log.set(PrayerAnswer::prayed, PrayerName::asr, LocalDay(2025, 5, 1));
    harness.store.savePrayerLog(log);
    AppModel& model = harness.make();
    model.recompute(now);
    return model;
}

inline QPalette paletteFor(Appearance appearance)
{
    QPalette palette = QApplication::palette();
    const QColor window = appearance == Appearance::dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
    const QColor text = appearance == Appearance::dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x22, 0x22, 0x22);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, window);
    palette.setColor(QPalette::Button, appearance == Appearance::dark ? QColor(0x3A, 0x3A, 0x3C) : QColor(0xF6, 0xF6, 0xF6));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

// The whole page at its full height for the width, drawn in.
inline QImage render(TodayView& view, int width, Appearance appearance, double ratio = 2)
{
    view.setPalette(paletteFor(appearance));
    view.resize(width, 800);
    view.show();
    view.finishAnimations();
    QApplication::processEvents();
    const int height = std::max(400, view.widget()->heightForWidth(width));
    view.resize(width, height);
    QApplication::processEvents();
    QImage image(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    view.render(&image);
    return image;
}

// Arabic texts of the page's main pieces.
inline FakeTranslator::Translations arabicTexts()
{
    return {
        {"Fajr", QStringLiteral("الفجر")},
        {"Sunrise", QStringLiteral("الشروق")},
        {"Dhuhr", QStringLiteral("الظهر")},
        {"Asr", QStringLiteral("العصر")},
        {"Maghrib", QStringLiteral("المغرب")},
        {"Isha", QStringLiteral("العشاء")},
        {"Today", QStringLiteral("اليوم")},
        {"Adhkar & duas", QStringLiteral("الأذكار والأدعية")},
        {"Quran for feelings", QStringLiteral("القرآن للمشاعر")},
        {"Tasbih", QStringLiteral("التسبيح")},
        {"Prayers", QStringLiteral("الصلوات")},
        {"This week", QStringLiteral("هذا الأسبوع")},
        {"Coming up", QStringLiteral("قادم")},
        {"%1 in", QStringLiteral("%1 بعد")},
        {"%1 now, until %2", QStringLiteral("%1 الآن، حتى %2")},
        {"Prayed", QStringLiteral("صلّيت")},
        {"On time", QStringLiteral("في الوقت")},
        {"Late", QStringLiteral("متأخرة")},
        {"Made up", QStringLiteral("قضاء")},
        {"Excused", QStringLiteral("معذورة")},
        {"Not prayed", QStringLiteral("لم أصلِّ")},
        {"No mark", QStringLiteral("بلا علامة")},
        {"Excused days", QStringLiteral("أيام العذر")},
        {"Set your location", QStringLiteral("حدّد موقعك")},
        {"Open Settings", QStringLiteral("افتح الإعدادات")},
        {"Next", QStringLiteral("التالية")},
    };
}

} // namespace kestrivalon::todayFixtures
