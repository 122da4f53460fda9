#pragma once

#include <optional>

#include <QComboBox>

#include "Design/AdaptiveColor.h"
#include "Prayer/PrayerName.h"
#include "Tracker/PrayerAnswer.h"

class QPainter;

namespace kestrivalon {

// The symbol of a tracker mark, in the mark's colour: the three answers that count as prayed in
// the accent, excused in grey, not prayed in the tertiary text colour.
namespace MarkGlyph {
QString symbol(PrayerAnswer answer);
AdaptiveColor color(PrayerAnswer answer);
// Draws the glyph filling the square.
void paint(QPainter& painter, const QRectF& square, PrayerAnswer answer, Appearance appearance);
} // namespace MarkGlyph

// The pop-up menu that chooses a prayer's mark: the five answers, a separator and "No mark".
// It shows whatever mark its owner passes and reports each choice the user makes; it never
// writes the tracker itself.
class MarkPopUp : public QComboBox {
    Q_OBJECT

public:
    MarkPopUp(PrayerName prayer, std::optional<PrayerAnswer> current, QWidget* parent = nullptr);

    // The answers in menu order.
    static const std::array<PrayerAnswer, 5>& order();
    // "On time", "Late", "Made up", "Excused", "Not prayed".
    static QString title(PrayerAnswer answer);
    static QString noMarkTitle();
    // One width for every menu: the widest title in the interface font plus 54 points, rounded
    // up, measured once per process.
    static int width();

    std::optional<PrayerAnswer> current() const;
    // Shows the mark without reporting it as a choice.
    void setCurrent(std::optional<PrayerAnswer> answer);

Q_SIGNALS:
    // The user chose an entry: an answer, or none for "No mark".
    void chosen(std::optional<kestrivalon::PrayerAnswer> answer);
};

} // namespace kestrivalon
