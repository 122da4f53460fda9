/*
 * Builds the candidate texts of a countdown, measures them and returns the finished line. line()
 * drives the work: ladder() lists the rungs in order of preference, choose() measures them with
 * the font they are later drawn in, and the chosen rung is laid out.
 */
#include "Notch/EarCountdown.h"

#include <QCoreApplication>

#include "Design/UiFont.h"
#include "Localization/Countdown.h"

namespace kestrivalon {

namespace {

QString label(const QString& countdown, bool isUntil)
{
    if (!isUntil) {
        return countdown;
    }
    return QCoreApplication::translate("EarCountdown", "in %1",
        "Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes")
        .arg(countdown);
}

} // namespace

std::vector<EarCountdown::Rung> EarCountdown::ladder(double interval, bool isUntil)
{
    std::vector<Rung> rungs;
    const auto add = [&](const QString& text, std::initializer_list<double> sizes) {
        const QString shown = label(text, isUntil);
        for (const double size : sizes) {
            rungs.push_back({shown, size, false});
        }
    };
    const CountdownPlace place = isUntil ? CountdownPlace::afterIn : CountdownPlace::alone;
    if (const auto minutes = Countdown::fullMinutes(interval, place)) {
        add(*minutes, {14, 13});
    }
    if (const auto spelled = Countdown::spelledOut(interval, place)) {
        add(*spelled, {14, 13, 12});
    }
    // The wordings above are optional, but these two are added for any interval, so the ladder has
    // at least seven rungs and both back() and the indexing in line() are valid.
    add(Countdown::string(interval, CountdownStyle::compact), {14, 13, 12, 11, 10.5});
    add(Countdown::wholeHours(interval), {14, 12});
    rungs.back().mayShrink = true;
    return rungs;
}

// Stops measuring at the first fit: widths 60, 52 and 48 with 50 available give 2, and so does 40
// available. An empty list gives 0, which must not be used as an index.
std::size_t EarCountdown::choose(const std::vector<Rung>& rungs, const std::function<double(const Rung&)>& width,
    double available)
{
    for (std::size_t index = 0; index < rungs.size(); ++index) {
        if (width(rungs[index]) <= available) {
            return index;
        }
    }
    return rungs.empty() ? 0 : rungs.size() - 1;
}

QFont EarCountdown::font(double size)
{
    return UiFont::font(size, QFont::DemiBold);
}

TextLine EarCountdown::line(double interval, bool isUntil, double width)
{
    const std::vector<Rung> rungs = ladder(interval, isUntil);
    const std::size_t chosen = choose(
        rungs, [](const Rung& rung) { return TextLine(rung.text, font(rung.size), true).width(); }, width);
    const Rung& rung = rungs[chosen];
    if (rung.mayShrink) {
        return TextLine::fitted(rung.text, font(rung.size), width, minimumScale, true);
    }
    return TextLine(rung.text, font(rung.size), true);
}

} // namespace kestrivalon
