#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QAbstractAnimation>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "Design/Appearance.h"
#include "Design/CrossFade.h"
#include "Localization/Localization.h"
#include "Notch/CollapsedEars.h"
#include "Notch/NotchShape.h"
#include "Prayer/PrayerStatus.h"
#include "PrayerFixtures.h"
#include "Reminders/Reminder.h"
#include "Tasbih/TasbihSession.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"

namespace kestrivalon::notchFixtures {

// 1 May 2025 in UTC, with prayer times a whole number of hours and minutes after midnight.
inline constexpr LocalDay day{2025, 5, 1};
inline const Date midnight = Date::fromUnixSeconds(1'746'057'600);

inline Date at(int hours, int minutes = 0)
{
    return midnight.addingTimeInterval(hours * 3600.0 + minutes * 60.0);
}

inline DaySchedule schedule()
{
    return {day, at(4, 10), at(5, 40), at(13, 0), at(16, 50), at(20, 30), at(22, 0)};
}

// The status at an instant of the schedule's day.
inline PrayerStatus statusAt(Date now)
{
    const DaySchedule today = schedule();
    PrayerStatus status{now, today, std::nullopt, std::nullopt, today.event(PrayerName::fajr)};
    const PrayerName order[] = {PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr, PrayerName::maghrib,
        PrayerName::isha};
    const std::optional<Date> ends[] = {today.sunrise, today.asr, today.maghrib, today.isha, std::nullopt};
    for (int i = 0; i < 5; ++i) {
        const PrayerEvent event = today.event(order[i]);
        if (event.date <= now) {
            status.current = event;
            status.currentEndsAt = ends[i] ? ends[i] : std::optional(at(28, 10));
        } else {
            status.next = event;
            break;
        }
    }
    if (status.current && status.current->prayer == PrayerName::fajr && now >= today.sunrise) {
        status.current.reset();
        status.currentEndsAt.reset();
    }
    if (now >= today.isha) {
        status.next = {PrayerName::fajr, at(28, 10), LocalDay(2025, 5, 2)};
    }
    return status;
}

// Ears around a 180-point imitated housing, a location set.
inline CollapsedEars::Input inputAt(Date now)
{
    CollapsedEars::Input input;
    input.hasLocation = true;
    input.status = statusAt(now);
    return input;
}

// Arabic texts for the pieces the notch shows, with the language's own digits in the counts.
inline FakeTranslator::Translations arabicTexts()
{
    return {
        {"Fajr", QStringLiteral("الفجر")},
        {"Dhuhr", QStringLiteral("الظهر")},
        {"Asr", QStringLiteral("العصر")},
        {"Maghrib", QStringLiteral("المغرب")},
        {"Isha", QStringLiteral("العشاء")},
        {"in %1", QStringLiteral("بعد %1")},
        {"now", QStringLiteral("الآن")},
        {"<1m", QStringLiteral("<١ د")},
        {"%1m", QStringLiteral("%L1 د")},
        {"%1h", QStringLiteral("%L1 س")},
        {"%1h %2m", QStringLiteral("%L1 س %L2 د")},
        {"%1 left", QStringLiteral("بقي %1")},
        {"Set location", QStringLiteral("حدّد الموقع")},
        {"No times", QStringLiteral("لا أوقات")},
        {"Suhoor", QStringLiteral("السحور")},
        {"Iftar", QStringLiteral("الإفطار")},
        {"%1/%2", QStringLiteral("%L1/%L2")},
    };
}

// An Asr alert as the notch shows it, for the tests that lay the notch out around one.
inline const Reminder asrAlert{"2026-05-04.asr.prayerTime", ReminderKind::prayerTime, PrayerName::asr,
    fixtures::utc(2026, 5, 4, 16, 50), fixtures::utc(2026, 5, 4, 16, 50), LocalDay(2026, 5, 4)};

// The session after `beads` counts.
inline TasbihSession counted(TasbihSession session, int beads)
{
    for (int bead = 0; bead < beads; ++bead) {
        session.increment();
    }
    return session;
}

// The pictures for a person to look at are drawn at twice the size, in both appearances and in a
// language of each direction.
inline constexpr double renderRatio = 2;

struct RenderLanguage {
    const char* code;
    Qt::LayoutDirection direction;
};

inline constexpr RenderLanguage renderLanguages[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}};
inline constexpr std::pair<Appearance, const char*> renderAppearances[]
    = {{Appearance::light, "light"}, {Appearance::dark, "dark"}};

// Runs `draw` once per language, with the language installed (and `arabic` for Arabic).
inline void forEachRenderLanguage(
    const FakeTranslator::Translations& arabic, const std::function<void(const RenderLanguage&)>& draw)
{
    for (const RenderLanguage& language : renderLanguages) {
        LocalizationScope scope(storedLanguage(language.code));
        Localization::install();
        FakeTranslator translator(std::string(language.code) == "ar" ? arabic : FakeTranslator::Translations{});
        translator.install();
        draw(language);
    }
}

// A picture of the top of a screen: the desktop's colour for the appearance, with the notch
// drawn black over it as the panel draws it.
inline QImage notchCanvas(QSizeF size, double devicePixelRatio, Appearance appearance, bool outline = true,
    double radius = 10)
{
    QImage image((size * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(appearance == Appearance::dark ? QColor(0x3A, 0x3D, 0x45) : QColor(0xD8, 0xDC, 0xE2));
    if (outline) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(NotchShape::plainPath(QRectF(QPointF(0, 0), size), radius), Qt::black);
    }
    return image;
}

// Saves a picture for a person to look at; the tests never read it back.
inline void saveRender(const QImage& image, const std::string& name)
{
    // A name may carry a subfolder ("pause-screen/ask-fajr-light-en").
    const QString path
        = QDir(QStringLiteral(KESTRIVALON_RENDER_DIR)).filePath(QString::fromStdString(name) + QStringLiteral(".png"));
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// Waits until no part of the widget is part-way through a fade (a widget at rest carries no look
// effect). A fixed wait is not enough: under the sanitizers a first layout of Arabic text can hold
// the loop longer than the fade lasts, and a picture taken then shows the cards still faint.
inline bool waitUntilAtRest(QWidget& widget, int timeoutMs = 10000)
{
    return QTest::qWaitFor(
        [&] {
            const auto children = widget.findChildren<QWidget*>();
            return std::none_of(children.begin(), children.end(),
                [](QWidget* child) { return qobject_cast<LookEffect*>(child->graphicsEffect()) != nullptr; });
        },
        timeoutMs);
}

// The animations running under a widget now. One change of a view moves several parts, each on
// its own animation on the wall clock; a strip of frames steps them all together.
inline std::vector<QPointer<QAbstractAnimation>> runningAnimations(QWidget& widget)
{
    std::vector<QPointer<QAbstractAnimation>> running;
    for (QAbstractAnimation* animation : widget.findChildren<QAbstractAnimation*>()) {
        if (!animation->group() && animation->state() == QAbstractAnimation::Running) {
            running.emplace_back(animation);
        }
    }
    return running;
}

// Puts each animation `ms` into its run, or at its end; one that ended and went is skipped.
inline void stepAnimations(const std::vector<QPointer<QAbstractAnimation>>& animations, int ms)
{
    for (const QPointer<QAbstractAnimation>& animation : animations) {
        if (animation && animation->state() != QAbstractAnimation::Stopped) {
            const int total = animation->totalDuration();
            animation->setCurrentTime(total < 0 ? ms : std::min(ms, total));
        }
    }
}

// Rows of frames laid out as one picture, each frame in a cell the size of the largest.
inline QImage frameStrip(const std::vector<std::vector<QImage>>& rows, const QColor& background)
{
    QSize cell;
    std::size_t columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
        for (const QImage& image : row) {
            cell = cell.expandedTo(image.size());
        }
    }
    QImage strip(cell.width() * static_cast<int>(columns), cell.height() * static_cast<int>(rows.size()),
        QImage::Format_ARGB32_Premultiplied);
    strip.fill(background);
    QPainter painter(&strip);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            painter.drawImage(cell.width() * static_cast<int>(column), cell.height() * static_cast<int>(row),
                rows[row][column]);
        }
    }
    return strip;
}

} // namespace kestrivalon::notchFixtures
