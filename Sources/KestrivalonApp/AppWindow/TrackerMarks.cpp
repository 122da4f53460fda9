/*
 * Gives each prayer answer its symbol, colour and short title, and builds from them a combo box
 * for choosing a prayer's mark. Entries are tied to answers by their item data, which is the
 * answer's index in order(), or -1 for "No mark"; row numbers are not used for this. The owner
 * puts a mark in through setCurrent without a signal, and the user's pick comes out through
 * chosen.
 */
#include "AppWindow/TrackerMarks.h"

#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "AppWindow/AppTheme.h"
#include "Design/SymbolImage.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"

namespace kestrivalon {

namespace {

// The entry that stands for no answer keeps this as its data; the answers keep their index.
constexpr int noMarkData = -1;

} // namespace

QString MarkGlyph::symbol(PrayerAnswer answer)
{
    switch (answer) {
    case PrayerAnswer::prayed: return QStringLiteral("checkmark.circle");
    case PrayerAnswer::late: return QStringLiteral("clock");
    case PrayerAnswer::madeUp: return QStringLiteral("arrow.counterclockwise.circle");
    case PrayerAnswer::excused: return QStringLiteral("moon.circle");
    case PrayerAnswer::notPrayed: return QStringLiteral("xmark.circle");
    }
    return {};
}

AdaptiveColor MarkGlyph::color(PrayerAnswer answer)
{
    switch (answer) {
    case PrayerAnswer::prayed:
    case PrayerAnswer::late:
    case PrayerAnswer::madeUp: return AppTheme::done;
    case PrayerAnswer::excused: return AppTheme::excused;
    case PrayerAnswer::notPrayed: return AppTheme::tertiaryText;
    }
    return AppTheme::tertiaryText;
}

void MarkGlyph::paint(QPainter& painter, const QRectF& square, PrayerAnswer answer, Appearance appearance)
{
    SymbolImage::paint(painter, symbol(answer), color(answer).color(appearance), square);
}

const std::array<PrayerAnswer, 5>& MarkPopUp::order()
{
    static constexpr std::array answers{PrayerAnswer::prayed, PrayerAnswer::late, PrayerAnswer::madeUp,
        PrayerAnswer::excused, PrayerAnswer::notPrayed};
    return answers;
}

QString MarkPopUp::title(PrayerAnswer answer)
{
    switch (answer) {
    case PrayerAnswer::prayed: return QCoreApplication::translate("MarkPopUp", "On time", "Prayer tracker mark, short");
    case PrayerAnswer::late: return QCoreApplication::translate("MarkPopUp", "Late", "Prayer tracker mark, short");
    case PrayerAnswer::madeUp: return QCoreApplication::translate("MarkPopUp", "Made up", "Prayer tracker mark, short");
    case PrayerAnswer::excused: return QCoreApplication::translate("MarkPopUp", "Excused", "Prayer tracker mark, short");
    case PrayerAnswer::notPrayed:
        return QCoreApplication::translate("MarkPopUp", "Not prayed", "Prayer tracker mark, short");
    }
    return {};
}

QString MarkPopUp::noMarkTitle()
{
    return QCoreApplication::translate("MarkPopUp", "No mark");
}

// The static local is filled on the first call, with the titles as translated at that moment; a
// translation or font that changes later does not alter it. A widest title of 61.2 gives
// ceil(115.2) = 116.
int MarkPopUp::width()
{
    static const int measured = [] {
        const QFontMetricsF metrics(UiFont::font(13));
        double widest = metrics.horizontalAdvance(noMarkTitle());
        for (const PrayerAnswer answer : order()) {
            widest = std::max(widest, metrics.horizontalAdvance(title(answer)));
        }
        return static_cast<int>(std::ceil(widest + 54));
    }();
    return measured;
}

MarkPopUp::MarkPopUp(PrayerName prayer, std::optional<PrayerAnswer> current, QWidget* parent)
    : QComboBox(parent)
{
    setFont(UiFont::font(13));
    setAccessibleName(localizedName(prayer));
    setFixedWidth(width());
    const Appearance appearance = appearanceOf(*this);
    for (std::size_t index = 0; index < order().size(); ++index) {
        const PrayerAnswer answer = order()[index];
        addItem(QIcon(SymbolImage::pixmap(MarkGlyph::symbol(answer), AppTheme::text.color(appearance), 14, 2)),
            title(answer), static_cast<int>(index));
    }
    // The separator takes a row too: answers are rows 0 to 4, the separator is 5 and "No mark" is
    // 6.
    insertSeparator(count());
    addItem(noMarkTitle(), noMarkData);
    setCurrent(current);
    // QComboBox emits activated for the user's picks only, even when the entry picked is already
    // shown, so setCurrent does not lead here.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const int tag = itemData(index).toInt();
        Q_EMIT chosen(tag == noMarkData ? std::nullopt : std::optional(order()[static_cast<std::size_t>(tag)]));
    });
}

// Reads the choice back from the item data: 2 is made up, -1 is no answer.
std::optional<PrayerAnswer> MarkPopUp::current() const
{
    const int tag = currentData().toInt();
    return tag == noMarkData ? std::nullopt : std::optional(order()[static_cast<std::size_t>(tag)]);
}

void MarkPopUp::setCurrent(std::optional<PrayerAnswer> answer)
{
    int tag = noMarkData;
    if (answer) {
        // The position in order() is the data given to the entry in the constructor, so made up
        // becomes 2. An answer missing from order() would have no entry to find.
        tag = static_cast<int>(std::ranges::find(order(), *answer) - order().begin());
    }
    // Holds back the box's own change signals while the entry is set, so that listeners do not
    // take the owner's update for a choice.
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(tag));
}

} // namespace kestrivalon
