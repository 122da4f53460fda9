/*
 * Turns a volume or brightness level into a symbol, a bar and accessible texts. The functions are
 * static and keep no state: the caller runs the animations and hands paint() the bar's momentary
 * level and the progress of a symbol swap. paint() places icon and bar, mirrors them if needed,
 * then draws the symbols by symbolFrame() and the bar by barFillWidth(). The symbol follows the
 * HUD's own level, the bar only `barLevel`, so the two can differ while an animation runs.
 */
#include "Notch/LevelHUDView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include "Design/SymbolImage.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

double LevelHUDView::shownLevel(const LevelHUD& hud)
{
    // The finite check comes before the clamp because NaN fails every comparison and would not be
    // brought into range. Infinity also shows as 0, not as a full bar.
    if (hud.muted || !std::isfinite(hud.level)) {
        return 0;
    }
    return std::clamp(hud.level, 0.0, 1.0);
}

QString LevelHUDView::symbolName(const LevelHUD& hud)
{
    // No clamp is needed, as the level is only compared with thresholds: -0.2 gives the slashed
    // speaker and 1.5 three waves. Muting has no effect on the brightness symbols.
    const double level = std::isfinite(hud.level) ? hud.level : 0;
    if (hud.kind == LevelHUD::Kind::brightness) {
        return level < 0.5 ? QStringLiteral("sun.min.fill") : QStringLiteral("sun.max.fill");
    }
    if (hud.muted || level <= 0) {
        return QStringLiteral("speaker.slash.fill");
    }
    if (level < 0.34) {
        return QStringLiteral("speaker.wave.1.fill");
    }
    if (level < 0.67) {
        return QStringLiteral("speaker.wave.2.fill");
    }
    return QStringLiteral("speaker.wave.3.fill");
}

double LevelHUDView::barFillWidth(double level, double width)
{
    // A width of 0 or less is turned away first, since std::clamp needs its lower bound not to
    // exceed the upper. For a bar 100 wide, 0.45 fills 45 and 1.2 fills 100.
    if (!std::isfinite(level) || !std::isfinite(width) || width <= 0) {
        return 0;
    }
    return std::clamp(level * width, 0.0, width);
}

QString LevelHUDView::accessibilityLabel(const LevelHUD& hud)
{
    if (hud.kind == LevelHUD::Kind::brightness) {
        return QCoreApplication::translate("LevelHUDView", "Brightness", "Notch level display: what the bar shows");
    }
    return hud.muted
        ? QCoreApplication::translate("LevelHUDView", "Volume muted", "Notch level display: what the bar shows")
        : QCoreApplication::translate("LevelHUDView", "Volume", "Notch level display: what the bar shows");
}

QString LevelHUDView::accessibilityValue(const LevelHUD& hud)
{
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    // ICU hands over ownership of the formatter, so the unique_ptr frees it on both return paths.
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    const double level = shownLevel(hud);
    // Without a formatter the value is still readable, though not localized: 0.456 becomes "46%".
    if (U_FAILURE(status) || !format) {
        return QString::number(std::lround(level * 100)) + QLatin1Char('%');
    }
    // The percent format multiplies by 100 itself, so it is given the level as a share of 1.
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(level, text);
    // Both strings hold UTF-16. The length is passed because ICU's buffer need not end in a null,
    // and QString copies the characters before `text` goes away.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

Movement LevelHUDView::symbolReplace(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::along(Motion::easeInOut, 0.3);
}

SwapFrame LevelHUDView::symbolFrame(double progress, bool reduceMotion)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    if (reduceMotion) {
        return {.outgoingOpacity = 1 - p, .outgoingScale = 1, .incomingOpacity = p, .incomingScale = 1};
    }
    // The old symbol goes in the first 60 % of the time, the new one comes in the last 60 %.
    const double out = std::min(1.0, p / 0.6);
    // The phases overlap between 0.4 and 0.6. At 0.5, `out` is 0.83 and `in` 0.17, so both symbols
    // stand at opacity 0.17 and scale 0.58.
    const double in = std::max(0.0, (p - 0.4) / 0.6);
    constexpr double smallest = 0.5;
    return {.outgoingOpacity = 1 - out,
        .outgoingScale = 1 - (1 - smallest) * out,
        .incomingOpacity = in,
        .incomingScale = smallest + (1 - smallest) * in};
}

void LevelHUDView::paint(QPainter& painter, const QRectF& bounds, const LevelHUD& hud,
    std::optional<double> notchWidth, double barLevel, Qt::LayoutDirection direction, const LevelSymbolSwap& swap)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    // Lay out left to right, then mirror the x positions for a right-to-left layout.
    QRectF icon;
    QRectF bar;
    if (notchWidth) {
        // The room beside the housing is split evenly: bounds 400 wide with a notch of 200 leave
        // 100 per side, and the bar runs from 312 to 388.
        const double free = std::max(0.0, (bounds.width() - *notchWidth) / 2);
        icon = QRectF(bounds.left(), bounds.top(), free, bounds.height());
        bar = QRectF(bounds.right() - free + padding, bounds.center().y() - barHeight / 2,
            std::max(0.0, free - 2 * padding), barHeight);
    } else {
        // Without a housing, both share one padded row: in 200 wide bounds the icon takes 12 to 32
        // and the bar 40 to 188.
        const QRectF inner = bounds.adjusted(padding, 0, -padding, 0);
        icon = QRectF(inner.left(), inner.top(), symbolFrameWidth, inner.height());
        const double left = icon.right() + pillSpacing;
        bar = QRectF(left, bounds.center().y() - barHeight / 2, std::max(0.0, inner.right() - left), barHeight);
    }
    const auto mirrored = [&](const QRectF& rect) {
        // Reflects across the middle of the bounds: in 0 to 400, a bar from 312 to 388 lands at 12
        // to 88.
        return rightToLeft
            ? QRectF(bounds.left() + bounds.right() - rect.right(), rect.top(), rect.width(), rect.height())
            : rect;
    };
    icon = mirrored(icon);
    bar = mirrored(bar);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor symbolColor = hud.muted ? QColor(Theme::secondaryText) : QColor(Theme::primaryText);
    const double side = symbolSize * 1.2;
    const auto paintSymbol = [&](const QString& name, double scale, double opacity) {
        if (opacity <= 0 || scale <= 0) {
            return;
        }
        const double shown = side * scale;
        const double before = painter.opacity();
        // Multiplied by the painter's own opacity, so a fade set by the caller still applies to
        // the symbols.
        painter.setOpacity(before * opacity);
        SymbolImage::paint(painter, name, symbolColor,
            QRectF(icon.center().x() - shown / 2, icon.center().y() - shown / 2, shown, shown));
        painter.setOpacity(before);
    };
    if (swap.progress < 1 && !swap.from.isEmpty()) {
        const SwapFrame frame = symbolFrame(swap.progress, swap.reduceMotion);
        paintSymbol(swap.from, frame.outgoingScale, frame.outgoingOpacity);
        paintSymbol(symbolName(hud), frame.incomingScale, frame.incomingOpacity);
    } else {
        paintSymbol(symbolName(hud), 1, 1);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Theme::stepLine));
    painter.drawRoundedRect(bar, barHeight / 2, barHeight / 2);
    const double fill = barFillWidth(barLevel, bar.width());
    if (fill > 0) {
        // The fill grows from the leading end, which is the right one in a right-to-left layout.
        const double x = rightToLeft ? bar.right() - fill : bar.left();
        painter.setBrush(QColor(Theme::primaryText));
        // The horizontal radius shrinks with a short fill: a fill 2 wide gets 1 instead of 2.
        painter.drawRoundedRect(QRectF(x, bar.top(), fill, barHeight), std::min(barHeight, fill) / 2, barHeight / 2);
    }
    painter.restore();
}

} // namespace kestrivalon
