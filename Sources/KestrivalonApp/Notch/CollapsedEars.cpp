/*
 * Decides what the ears beside the notch show at rest and what a screen reader says for them, as
 * plain data with no drawing. choose() tries the rows in a fixed order: tasbih, no location, an
 * ending unmarked prayer, then Ramadan, prayer and no times. The helpers for the last three fill
 * the same CollapsedEars, and their leading flag says whether they may take the leading ear too.
 * The row is set along with the leading ear and later steers labelFor(), so the label has to be
 * made after it.
 */
#include "Notch/CollapsedEars.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "Design/Ink.h"
#include "Design/UiFont.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Notch/EarCountdown.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {

// A Ramadan countdown this close (or past, or undefined) is drawn in the attention colour.
constexpr double ramadanAttentionSeconds = 900;

QString prayerName(PrayerName prayer, bool discreet)
{
    return displayName(prayer, discreet);
}

// The time left as the ears' spoken sentences have it, each after "in".
QString spoken(double seconds)
{
    return Countdown::string(seconds, CountdownStyle::spoken, CountdownPlace::afterIn);
}

const Rgba attention = Ink::attention.resolved(Theme::appearance);

// A spacing of 0 goes with the rows that put no name beside the symbol; the others pass 4 or 5 to
// part the two.
void setSymbol(CollapsedEars& ears, const char* symbol, double size, Rgba color, double spacing)
{
    ears.mark = CollapsedEars::Mark::symbol;
    ears.symbol = QString::fromLatin1(symbol);
    ears.markSize = size;
    ears.markColor = color;
    ears.markSpacing = spacing;
}

// Without showsName the leading text is left untouched and the mark stands alone.
void setName(CollapsedEars& ears, const CollapsedEars::Input& input, QString name)
{
    if (input.showsName) {
        ears.leadingText = std::move(name);
        ears.leadingTextSize = 13;
        ears.leadingTextColor = Theme::primaryText;
        ears.leadingMinimumScale = 0.8;
    }
}

void setFixedText(CollapsedEars& ears, QString text, Rgba color)
{
    ears.trailing = CollapsedEars::Trailing::text;
    ears.trailingText = std::move(text);
    ears.trailingColor = color;
}

// Rows 4 to 6 decide the trailing ear (and, unless the leading one is taken, that too).
bool chooseRamadan(CollapsedEars& ears, const CollapsedEars::Input& input, bool leading)
{
    if (!input.ramadan) {
        return false;
    }
    const RamadanCountdown& ramadan = *input.ramadan;
    const double remaining = ramadan.date - ramadan.now;
    const bool suhoor = ramadan.target == RamadanCountdown::Target::suhoorEnds;
    // With leading false, the row and mark stay as the ending prayer set them, and only the
    // trailing ear is filled below.
    if (leading) {
        ears.row = CollapsedEars::Row::ramadan;
        setSymbol(ears, suhoor ? "moon.stars.fill" : "sun.horizon.fill", 10, attention, 5);
        setName(ears, input,
            suhoor ? QCoreApplication::translate("CollapsedView", "Suhoor",
                "Notch ear: the Ramadan countdown to the end of suhoor")
                   : QCoreApplication::translate("CollapsedView", "Iftar",
                       "Notch ear: the Ramadan countdown to iftar"));
    }
    // A date already past, or a difference that is not a number, counts as 0 instead of reaching
    // the countdown.
    const double shown = std::isnan(remaining) ? 0 : std::max(0.0, remaining);
    ears.trailing = CollapsedEars::Trailing::countdown;
    ears.interval = shown;
    ears.isUntil = false;
    // Written as "not greater" because a comparison with NaN is false: NaN, a past date and
    // exactly 900 seconds get the attention colour, 901 seconds does not.
    ears.trailingColor = !(remaining > ramadanAttentionSeconds) ? attention : Theme::secondaryText;
    return true;
}

bool choosePrayer(CollapsedEars& ears, const CollapsedEars::Input& input, bool leading)
{
    if (!input.status) {
        return false;
    }
    const auto prayer = CollapsedEars::earPrayer(*input.status);
    if (leading) {
        ears.row = CollapsedEars::Row::prayer;
        ears.markSpacing = 5;
        if (input.runningPrayed) {
            ears.mark = CollapsedEars::Mark::check;
            ears.symbol = QStringLiteral("checkmark.circle.fill");
            // A mark that stands alone is one step larger, here 12 instead of 11 and for the dot 7
            // instead of 6.
            ears.markSize = input.showsName ? 11 : 12;
            ears.markColor = Theme::done;
        } else {
            ears.mark = CollapsedEars::Mark::dot;
            ears.markSize = input.showsName ? 6 : 7;
            ears.markColor = Theme::sky(input.status).color;
        }
        setName(ears, input, prayerName(prayer.event.prayer, input.discreetNames));
    }
    ears.trailing = CollapsedEars::Trailing::countdown;
    ears.interval = prayer.interval;
    ears.isUntil = !prayer.isRunning;
    ears.trailingColor = input.runningPrayed ? Theme::secondaryText : Theme::primaryText;
    return true;
}

// The end of the chain: it needs nothing from the input and cannot decline, so it returns no bool.
void chooseNoTimes(CollapsedEars& ears, bool leading)
{
    if (leading) {
        ears.row = CollapsedEars::Row::noTimes;
        setSymbol(ears, "exclamationmark.triangle", 11, attention, 0);
    }
    setFixedText(ears, QCoreApplication::translate("CollapsedView", "No times",
        "Notch ear: no prayer times can be computed"), Theme::secondaryText);
}

void chooseTrailingFromLaterRows(CollapsedEars& ears, const CollapsedEars::Input& input)
{
    // The first helper that succeeds ends the search, and passing false keeps the hourglass and
    // name already in the leading ear.
    if (!chooseRamadan(ears, input, false) && !choosePrayer(ears, input, false)) {
        chooseNoTimes(ears, false);
    }
}

// Expects the row that choose() set: the tasbih and endingPrayer cases dereference their optional
// without a check, as those rows are chosen only when it holds a value. Rows that break out of the
// switch are worded from the input below it.
QString labelFor(const CollapsedEars& ears, const CollapsedEars::Input& input)
{
    switch (ears.row) {
    case CollapsedEars::Row::tasbih: {
        const TasbihSession& session = *input.tasbih;
        return QCoreApplication::translate("CollapsedView", "Tasbih: %1, %2 of %3",
            "Notch, for screen readers: the tasbih phrase and its count")
            .arg(QString::fromStdString(session.currentPhrase().transliteration()))
            .arg(session.current())
            .arg(session.currentPhrase().target());
    }
    case CollapsedEars::Row::noLocation:
        return QCoreApplication::translate("CollapsedView", "Kestrivalon. Set location.",
            "Notch, for screen readers, when no location is set");
    case CollapsedEars::Row::endingPrayer:
        // The same test as in choose(), so the sentence gives the time left exactly when the
        // trailing ear does.
        if (input.status && input.status->currentEndsAt) {
            return QCoreApplication::translate("CollapsedView", "%1 time ends in %2",
                "Notch, for screen readers: a prayer and the time left in it")
                .arg(prayerName(input.endingUnmarkedPrayer->prayer, input.discreetNames),
                    spoken(*input.status->currentEndsAt - input.status->now));
        }
        break;
    case CollapsedEars::Row::ramadan:
    case CollapsedEars::Row::prayer:
    case CollapsedEars::Row::noTimes: break;
    }
    // Ramadan comes before the prayer status, as in the choice of the trailing ear, so that label
    // and countdown speak of the same thing.
    if (input.ramadan) {
        const double left = std::max(0.0, input.ramadan->date - input.ramadan->now);
        return input.ramadan->target == RamadanCountdown::Target::suhoorEnds
            ? QCoreApplication::translate("CollapsedView", "Suhoor ends in %1",
                "Notch, for screen readers: the Ramadan countdown").arg(spoken(left))
            : QCoreApplication::translate("CollapsedView", "Iftar in %1",
                "Notch, for screen readers: the Ramadan countdown").arg(spoken(left));
    }
    if (input.status) {
        const auto prayer = CollapsedEars::earPrayer(*input.status);
        const QString name = prayerName(prayer.event.prayer, input.discreetNames);
        return prayer.isRunning
            ? QCoreApplication::translate("CollapsedView", "%1 time ends in %2",
                "Notch, for screen readers: a prayer and the time left in it")
                  .arg(name, spoken(prayer.interval))
            : QCoreApplication::translate("CollapsedView", "Next prayer: %1 in %2",
                "Notch, for screen readers: the next prayer and the time until it")
                  .arg(name, spoken(prayer.interval));
    }
    return QCoreApplication::translate("CollapsedView", "Kestrivalon. Prayer times unavailable.",
        "Notch, for screen readers, when there are no times");
}

} // namespace

// The order of the branches is the priority: a tasbih session shows even without a location, and
// an ending unmarked prayer takes the leading ear from a Ramadan countdown.
CollapsedEars CollapsedEars::choose(const Input& input)
{
    CollapsedEars ears;
    ears.leadingTextColor = Theme::primaryText;
    if (input.tasbih) {
        const TasbihSession& session = *input.tasbih;
        ears.row = Row::tasbih;
        ears.leadingText = QString::fromStdString(session.currentPhrase().transliteration());
        ears.leadingTextSize = 11;
        ears.leadingMinimumScale = 0.7;
        ears.trailing = Trailing::tasbih;
        ears.tasbih = session;
        ears.showsSeparator = true;
    } else if (!input.hasLocation) {
        ears.row = Row::noLocation;
        setSymbol(ears, "location.fill", 11, Theme::accent, 0);
        setFixedText(ears, QCoreApplication::translate("CollapsedView", "Set location",
            "Notch ear: no location is set yet"), Theme::primaryText);
    } else if (input.endingUnmarkedPrayer) {
        ears.row = Row::endingPrayer;
        setSymbol(ears, "hourglass", 10, attention, 4);
        setName(ears, input, prayerName(input.endingUnmarkedPrayer->prayer, input.discreetNames));
        if (input.status && input.status->currentEndsAt) {
            ears.trailing = Trailing::timeLeft;
            ears.interval = *input.status->currentEndsAt - input.status->now;
            ears.trailingText = Countdown::string(ears.interval, CountdownStyle::compact);
            ears.trailingColor = attention;
        } else {
            chooseTrailingFromLaterRows(ears, input);
        }
    } else if (!chooseRamadan(ears, input, true) && !choosePrayer(ears, input, true)) {
        chooseNoTimes(ears, true);
    }
    if (ears.row != Row::tasbih) {
        // The tasbih row has set its separator already; the others get one only with both a
        // location and a status, so a Ramadan countdown without a status has none.
        ears.showsSeparator = input.hasLocation && input.status.has_value();
    }
    ears.accessibilityLabel = labelFor(ears, input);
    // Dropped during a tasbih session or a Ramadan countdown, when the label can speak of
    // something other than the running prayer.
    if (input.status && input.runningPrayed && !input.tasbih && !input.ramadan) {
        ears.accessibilityValue = QCoreApplication::translate("CollapsedView", "Prayed",
            "Notch, for screen readers: the running prayer is marked");
    }
    return ears;
}

// Compares everything but the interval first, on copies with both intervals set to 0. Differing
// intervals then matter only for a countdown, and only if their ladders differ. A timeLeft ear
// needs no such check, since its formatted time is in trailingText and has been compared already.
bool CollapsedEars::drawsAlike(const CollapsedEars& other) const
{
    CollapsedEars mine = *this;
    CollapsedEars theirs = other;
    mine.interval = theirs.interval = 0;
    if (mine != theirs) {
        return false;
    }
    return interval == other.interval || trailing != Trailing::countdown
        || EarCountdown::ladder(interval, isUntil) == EarCountdown::ladder(other.interval, other.isUntil);
}

// A running prayer counts only when its end is known: with 1800 seconds to go it gives that
// prayer, 1800 and true. Otherwise the next prayer is returned with the seconds until it starts
// and false.
CollapsedEars::EarPrayer CollapsedEars::earPrayer(const PrayerStatus& status)
{
    if (status.current && status.currentEndsAt) {
        return {*status.current, *status.currentEndsAt - status.now, true};
    }
    return {status.next, status.next.date - status.now, false};
}

bool CollapsedEars::isDetailOpen(const NotchState& presented, const std::optional<PrayerStatus>& status,
    const PrayerLog& log)
{
    switch (presented.kind()) {
    case NotchState::Case::peek: return true;
    case NotchState::Case::expanded:
        // The order matters: status and its current prayer are tested before they are
        // dereferenced. An expanded notch counts as open only for a running prayer other than isha
        // that has a known end and is not yet marked in the log.
        return status && status->current && status->current->prayer != PrayerName::isha && status->currentEndsAt
            && !log.isPrayed(*status->current);
    default: return false;
    }
}

QFont CollapsedEars::font(double size, QFont::Weight weight)
{
    return UiFont::font(size, weight);
}

} // namespace kestrivalon
