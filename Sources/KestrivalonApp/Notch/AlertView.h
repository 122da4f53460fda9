#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "Prayer/PrayerName.h"
#include "Reminders/Reminder.h"
#include "Support/Date.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

class AppModel;
class NotchButton;

// The card under the ears when a reminder is due. The prayer-time alert shows the prayer's
// symbol, "It's time for …", a detail line (the time, a late start, or the iftar line with a link
// to the iftar dua) and two buttons, snooze and stop; every other reminder but the Friday note
// shows as a one-row note with a countdown and no buttons. It keeps no state: its texts are worked
// out from the model each time it is drawn, and it is drawn again when the model's settings,
// Ramadan countdown or instant change; a click outside its controls reaches the root view.
class AlertView : public QWidget {
    Q_OBJECT

public:
    // What the texts are worked out from: the model's values at the moment the card is drawn.
    struct Context {
        // The clock's instant then (not the model's last minute tick).
        Date now;
        bool discreetNames = false;
        // The model keeps a Ramadan countdown (only while Ramadan is observed).
        bool hasRamadan = false;
        // As stored in the settings; the model snoozes for at least a minute.
        std::int64_t snoozeMinutes = 10;
        // The location's zone, the system's without a location.
        TimeZone timeZone = TimeZone::utc();
        // A date written as a prayer time.
        std::function<QString(Date)> timeText;
    };

    // Where the pieces go in a card of the given size; a pure function of the size and the
    // layout, mirrored for right-to-left.
    struct Layout {
        QRectF icon;
        QRectF title;
        QRectF detail;
        // Beside the detail while the iftar link shows; empty otherwise.
        QRectF link;
        QRectF snoozeButton;
        QRectF stopButton;
    };

    static constexpr double horizontalPadding = 18;
    static constexpr double topPadding = 8;
    static constexpr double bottomPadding = 14;
    static constexpr double alertIconSize = 40;
    static constexpr double noteIconSize = 34;

    AlertView(AppModel& model, Reminder reminder, bool isPreReminder, QWidget* parent = nullptr);

    const Reminder& reminder() const { return m_reminder; }
    bool isPreReminder() const { return m_isPreReminder; }
    // The texts shown now; the title and detail of whichever layout is shown, from the model's
    // values of this moment.
    QString title() const;
    QString detail() const;
    bool showsIftarLink() const { return m_iftar; }
    NotchButton* snoozeButton() const { return m_snooze; }
    NotchButton* stopButton() const { return m_stop; }
    // The iftar dua link; none unless it shows.
    QAbstractButton* iftarLink() const { return m_link; }

    // The model's values for the texts.
    static Context context(const AppModel& model);

    // The prayer's name, or its discreet name.
    static QString displayName(PrayerName prayer, bool discreet);
    // "book.closed" for adhkar, else the prayer's own symbol.
    static QString symbolName(const Reminder& reminder);
    static QString shortTitle(const Reminder& reminder, const Context& context);
    static QString shortDetail(const Reminder& reminder, const Context& context);
    static QString alertTitle(const Reminder& reminder, const Context& context);
    static QString alertDetail(const Reminder& reminder, const Context& context);
    // The Maghrib alert of a day of Ramadan.
    static bool isIftar(const Reminder& reminder, const Context& context);
    // The fast the note announces is the day after the reminder's day, weekday taken at noon.
    static bool sunnahFastIsMonday(const Reminder& reminder, const TimeZone& timeZone);
    static QString snoozeLabel(std::int64_t minutes);

    static Layout layout(QSizeF size, bool isPreReminder, bool hasIftarLink, double linkWidth,
        Qt::LayoutDirection direction);

    // Paints the symbol: a tinted circle with the prayer's symbol in it.
    static void paintIcon(QPainter& painter, const QRectF& rect, const Reminder& reminder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Follows the model: names, the iftar line and link, the snooze minutes, and the countdowns
    // and the late start, which move on with the model's instant.
    void refresh();
    void placeControls();
    void openIftarDua();
    double linkWidth() const;

    AppModel& m_model;
    Reminder m_reminder;
    bool m_isPreReminder;
    bool m_iftar = false;
    NotchButton* m_snooze = nullptr;
    NotchButton* m_stop = nullptr;
    QAbstractButton* m_link = nullptr;
};

} // namespace kestrivalon
