/*
 * Builds the prayer list of a day as widgets: a heading with a tally, a row for each event, and
 * notes on how the times were set. What a row shows is worked out by functions of PrayerList from
 * the event, the status and the log, and PrayerRow turns the result into texts, fades and
 * painting. News arrives through the model's signals and setStatus, which lead to rebuild; it
 * keeps the rows while the events are the same and replaces them otherwise. A click goes the other
 * way, to the model, and the row's state changes when follow next reads the log.
 */
#include "AppWindow/PrayersSection.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "Design/AccessibleRole.h"
#include "AppWindow/AppPage.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/SymbolLabel.h"
#include "AppWindow/TrackerMarks.h"
#include "Design/KeptTextLine.h"
#include "Onboarding/RollingLabel.h"
#include "Design/FocusRing.h"
#include "Design/SymbolImage.h"
#include "Design/WidgetFade.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Localization/PartSeparator.h"
#include "Model/AppModel.h"
#include "Prayer/PrayerTimesCalculator.h"

namespace kestrivalon {

namespace {

// Goes through a fixed list rather than the set, so the names come in the order of the day; a
// sunrise in the set would be left out. The default locale supplies the commas and the "and".
QString joinedNames(const std::set<PrayerName>& prayers)
{
    QStringList names;
    for (const PrayerName prayer : {PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr, PrayerName::maghrib,
             PrayerName::isha}) {
        if (prayers.contains(prayer)) {
            names << localizedName(prayer);
        }
    }
    return QLocale().createSeparatedList(names);
}

// Sets its widgets side by side on one line, from the leading edge, each vertically centred; a
// hidden one takes no room. Where the line is narrower than they are, they share it as
// `PrayerList::lineShares` says, and a text given less than its width draws itself cut.
class OneLineLayout final : public QLayout {
public:
    explicit OneLineLayout(QWidget* parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
    }

    // takeAt gives null once the list is empty, which ends the loop. Only the layout items are
    // deleted here; the widgets belong to their parent widget.
    ~OneLineLayout() override
    {
        while (QLayoutItem* item = takeAt(0)) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    // Qt walks a layout by raising the index until it gets null, so an index past the end must
    // give null, as value() does, and not fail.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }

    // Adds up the widths and takes the greatest height of the items that show. The widths here are
    // the ones setGeometry shares out, so at this size nothing is cut.
    QSize sizeHint() const override
    {
        QSize size;
        for (const QLayoutItem* item : m_items) {
            if (!item->isEmpty()) {
                size = QSize(size.width() + item->sizeHint().width(), std::max(size.height(), item->sizeHint().height()));
            }
        }
        return size;
    }

    // However narrow, the line keeps its height and never wraps.
    QSize minimumSize() const override { return {0, sizeHint().height()}; }
    Qt::Orientations expandingDirections() const override { return {}; }

    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        std::vector<QLayoutItem*> shown;
        std::vector<double> widths;
        for (QLayoutItem* item : m_items) {
            // A widget item counts as empty while its widget is hidden, so a hidden link and its
            // separator leave their room to the time text.
            if (!item->isEmpty()) {
                shown.push_back(item);
                widths.push_back(item->sizeHint().width());
            }
        }
        const std::vector<double> shares = PrayerList::lineShares(widths, rect.width());
        // The direction is read at each placement, so a changed layout direction takes effect the
        // next time the line is laid out.
        const bool rightToLeft = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
        double x = 0;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            // Both edges are rounded from the running sum, not the width by itself, so neighbours
            // meet without a gap or overlap. Shares of 10.5 and 10.5 give 0 to 11 and 11 to 21,
            // which together still fill 21 pixels.
            const int left = static_cast<int>(std::round(x));
            const int right = static_cast<int>(std::round(x + shares[index]));
            const int height = std::min(rect.height(), shown[index]->sizeHint().height());
            const int top = rect.top() + (rect.height() - height) / 2;
            const int width = right - left;
            // QRect::right() is the last pixel inside the rectangle, so the true edge is one
            // further. In a line from 0 to 99, an item from 0 to 30 is placed at 99 + 1 - 30 = 70
            // when the text runs right to left.
            const int placedLeft = rightToLeft ? rect.right() + 1 - right : rect.left() + left;
            shown[index]->setGeometry(QRect(placedLeft, top, width, height));
            x += shares[index];
        }
    }

private:
    // The items are owned by the layout until takeAt hands one over to its caller.
    QList<QLayoutItem*> m_items;
};

} // namespace

// A row's time line in the 13-point system font with monospaced digits, on one line: where it is
// given less than its width it is drawn cut at its end with an ellipsis. It is read as its whole
// text. It stays outside the anonymous namespace since `PrayerRow`, which the header names, holds one.
class TimeLineText final : public QWidget {
public:
    TimeLineText()
        : m_role(AppTheme::secondaryText)
    {
        setFont(UiFont::font(13));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setAccessibleRole(this, QAccessible::StaticText);
        // An empty text still has the font's line height, so the widget has its height before the
        // first setText.
        m_hint = QSize(0, static_cast<int>(std::ceil(TextLine(QString(), font()).height())));
    }

    void setText(const QString& text)
    {
        if (text != m_text) {
            m_text = text;
            // Measured with the same font and the same last argument as paintEvent draws with; if
            // the two differed, a text could be cut although it had its full width. The size is
            // rounded up for the same reason.
            const TextLine line(m_text, font(), true);
            m_hint = QSize(static_cast<int>(std::ceil(line.width())), static_cast<int>(std::ceil(line.height())));
            setAccessibleName(text);
            // The width asked for has changed, so the layout around it must share out the line
            // again; update() alone would only repaint within the old width.
            updateGeometry();
            update();
        }
    }

    void setRole(AdaptiveColor role)
    {
        if (role != m_role) {
            m_role = role;
            update();
        }
    }

    QSize sizeHint() const override { return m_hint; }
    // A minimum width of 0 lets the line shrink as far as the column demands, while the height
    // stays that of the text.
    QSize minimumSizeHint() const override { return {0, m_hint.height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setLayoutDirection(layoutDirection());
        painter.setPen(m_role.color(appearanceOf(*this)));
        m_line.fitted(m_text, font(), width(), 1, true).draw(painter, rect(), Qt::AlignLeading | Qt::AlignVCenter);
    }

private:
    QString m_text;
    QSize m_hint;
    AdaptiveColor m_role;
    KeptTextLine m_line;
};

namespace {

// A rule that matches no case is given as middleOfTheNight, so the caller has a name to show
// whatever comes in.
HighLatitudeOption optionOf(prayertimes::HighLatitudeRule rule)
{
    switch (rule) {
    case prayertimes::HighLatitudeRule::middleOfTheNight: return HighLatitudeOption::middleOfTheNight;
    case prayertimes::HighLatitudeRule::seventhOfTheNight: return HighLatitudeOption::seventhOfTheNight;
    case prayertimes::HighLatitudeRule::twilightAngle: return HighLatitudeOption::twilightAngle;
    }
    return HighLatitudeOption::middleOfTheNight;
}

} // namespace

// One row of the list: the node on the timeline, the name and the time, the mark's control.
// A row is built once for its event and then follows the status and the log in place, so that
// a change of answer moves: the node gives way to the mark's glyph, the halo goes, the
// "Prayed" button and the menu cross-fade and the after-salah link fades in or out.
class PrayerRow final : public QWidget {
public:
    // Creates every control the row may ever need, whatever its state, and wires them to the
    // model; follow then decides what shows. The row is not complete until follow has been called
    // once, since the time text, the answer and the place in the list come from there.
    PrayerRow(AppModel& model, const PrayerEvent& event, bool reduceMotion)
        : m_model(model)
        , m_event(event)
        , m_reduceMotion(reduceMotion)
        , m_name(new ThemedLabel(localizedName(event.prayer), UiFont::font(14, QFont::Medium), AppTheme::secondaryText))
        , m_moon(new SymbolLabel(QStringLiteral("moon.haze"), 11, AppTheme::tertiaryText))
        , m_timeLine(new QWidget)
        , m_timeText(new TimeLineText)
        , m_link(new LinkButton(QCoreApplication::translate("PrayersSection", "After-salah tasbih")))
        , m_linkJoiner(joiner())
        , m_prayed(new QPushButton(QCoreApplication::translate("PrayersSection", "Prayed")))
        , m_menu(new MarkPopUp(event.prayer, std::nullopt))
        , m_change(new MovingValue(1, [this] { update(); }, this))
    {
        setMinimumHeight(56);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 2, 0);
        row->setSpacing(12);
        // Leaves the leading column free of widgets: paintEvent draws the timeline and the node
        // there.
        row->addSpacing(nodeColumn);

        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        auto* nameLine = new QHBoxLayout;
        nameLine->setSpacing(5);
        nameLine->addWidget(m_name);
        // The symbol is read as an image named by its rule.
        setAccessibleRole(m_moon, QAccessible::Graphic);
        nameLine->addWidget(m_moon);
        nameLine->addStretch(1);
        lines->addLayout(nameLine);

        // The time line and the link keep to one line of text; where the column is too narrow
        // for them, they give way by being cut at their ends.
        m_timeLine->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* timeLine = new OneLineLayout(m_timeLine);
        timeLine->addWidget(m_timeText);
        timeLine->addWidget(m_linkJoiner);
        timeLine->addWidget(m_link);
        // The link sets up the count and the section first and opens the app last, so that the
        // window comes up on the right page.
        QObject::connect(m_link, &QAbstractButton::clicked, &model, [&model] {
            model.startTasbih("afterSalah", false);
            model.setRequestedSection(AppSection::tasbih);
            model.openApp();
        });
        lines->addWidget(m_timeLine);
        row->addLayout(lines, 1);
        row->addSpacing(8);

        // The handlers below take copies of the prayer and the day and hold no pointer to the row,
        // because setting a mark can lead to a rebuild that replaces this row while its signal is
        // still running.
        const PrayerName prayer = event.prayer;
        const LocalDay day = event.day;
        m_prayed->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("checkmark"), Qt::white, 12, 2)));
        m_prayed->setFont(UiFont::font(13, QFont::Medium));
        m_prayed->setAccessibleName(
            QCoreApplication::translate("PrayersSection", "Mark %1 as prayed").arg(localizedName(prayer)));
        m_prayed->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                               " border-radius: 6px; padding: 5px 12px; }"
                                               "QPushButton:pressed { background: %2; }")
                                    .arg(AppTheme::accent.color(Appearance::light).name(),
                                        AppTheme::accent.color(Appearance::light).darker(115).name()));
        QObject::connect(m_prayed, &QPushButton::clicked, &model,
            [&model, prayer, day] { model.setMark(PrayerAnswer::prayed, prayer, day); });
        QObject::connect(m_menu, &MarkPopUp::chosen, &model, [&model, prayer, day](std::optional<PrayerAnswer> answer) {
            model.setMark(answer, prayer, day);
        });
        // The button and the menu share the trailing place, so that they can cross-fade.
        auto* trailing = new QGridLayout;
        trailing->setContentsMargins(0, 0, 0, 0);
        trailing->addWidget(m_prayed, 0, 0, Qt::AlignVCenter | Qt::AlignTrailing);
        trailing->addWidget(m_menu, 0, 0, Qt::AlignVCenter | Qt::AlignTrailing);
        row->addLayout(trailing);
        // Qt's bridge reads a drop-down list on Linux by its label, a sibling whose buddy it is:
        // the name says which prayer the menu marks.
        m_name->setBuddy(m_menu);

        // These fades own the question of whether the widgets show. Change it through setShown in
        // follow rather than on the widgets themselves, or the two would disagree.
        m_prayedFade = new WidgetFade(m_prayed, false);
        m_menuFade = new WidgetFade(m_menu, false);
        m_linkFade = new WidgetFade(m_link, false);
        m_linkJoinerFade = new WidgetFade(m_linkJoiner, false);
    }

    // rebuild compares this with the model's events to tell whether the rows can stay.
    const PrayerEvent& event() const { return m_event; }

    // Takes the row's state from the status and the log; `animate` moves what changed.
    void follow(const PrayerStatus& status, const std::optional<QString>& ruleNote, bool isFirst, bool isLast,
        bool animate)
    {
        const PrayerList::Row state = PrayerList::row(m_event, status, m_model.prayerLog());
        m_isFirst = isFirst;
        m_isLast = isLast;
        // Only a prayer still ahead that is not the next one keeps the quieter colour.
        const bool strong = state.hasCome || state.isNext;
        m_name->setFont(UiFont::font(14, state.isCurrent ? QFont::DemiBold : QFont::Medium));
        m_name->setRole(strong ? AppTheme::text : AppTheme::secondaryText);
        m_moon->setVisible(ruleNote.has_value());
        if (ruleNote) {
            m_moon->setToolTip(QCoreApplication::translate("PrayersSection", "Set by the high-latitude rule: %1").arg(*ruleNote));
            m_moon->setAccessibleName(
                QCoreApplication::translate("PrayersSection", "Set by the high-latitude rule, %1").arg(*ruleNote));
        }
        // Without a location the computer's own time zone turns the mosque's clock times into
        // instants.
        const auto& location = m_model.settings().location;
        const TimeZone zone = location ? location->timeZone() : TimeZone::current();
        m_timeText->setText(PrayerList::timeLine(m_event, status,
            PrayerList::iqamah(m_event, m_model.mosqueToday(), zone),
            [this](Date date) { return m_model.timeText(date); }));
        m_timeText->setRole(state.isCurrent ? AppTheme::emphasis : AppTheme::secondaryText);

        // The node and the controls share one movement, so that they start and settle together.
        const Movement movement = PrayerList::markChange(m_reduceMotion);
        if (m_menu->current() != state.answer) {
            m_menu->setCurrent(state.answer);
        }
        m_prayedFade->setShown(state.asksForMark(), movement, animate);
        m_menuFade->setShown(state.showsMenu(), movement, animate);
        m_linkFade->setShown(state.showsTasbihLink(), movement, animate);
        m_linkJoinerFade->setShown(state.showsTasbihLink(), movement, animate);
        // The node's change starts over only when the state differs. A rebuild for another reason,
        // such as a setting, must not make the node fade again.
        if (state != m_state) {
            // The node cross-fades from what it showed.
            m_previous = m_change->value() >= 0.5 ? m_state : m_previous;
            m_state = state;
            // Starts at 0, with only the old node visible, when the change is to move; at 1 the
            // new node stands at once.
            m_change->jumpTo(animate ? 0 : 1);
            if (animate) {
                m_change->moveTo(1, movement);
            }
        }
        update();
    }

    // The node's own value comes first, then those of the fades. The pointers are lent out and
    // must not be kept beyond the life of the row.
    std::vector<MovingValue*> movements() const
    {
        return {m_change, m_prayedFade->opacity(), m_menuFade->opacity(), m_linkFade->opacity(),
            m_linkJoinerFade->opacity()};
    }

    static constexpr int nodeColumn = 24;
    static constexpr double nodeSize = 18;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Appearance appearance = appearanceOf(*this);
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        // The node column is at the leading edge, so its middle is at 12 from the left, or at
        // width - 12 when the layout runs right to left.
        const double middleX = rightToLeft ? width() - nodeColumn / 2.0 : nodeColumn / 2.0;
        const double middleY = height() / 2.0;
        const QColor passed = SystemColors::tertiaryLabel.color(appearance);
        const QColor ahead = SystemColors::quaternaryLabel.color(appearance);

        // The timeline: down to the node, then on to the next row.
        if (!m_isFirst) {
            // The line above the node belongs to the time before the event: it has passed once the
            // event has come.
            painter.fillRect(QRectF(middleX - 1, 0, 2, middleY), m_state.hasCome ? passed : ahead);
        }
        if (!m_isLast) {
            // The line below covers the time after the event. In the current row that stretch is
            // not over yet, so the upper half is drawn as passed and the lower as ahead; the next
            // row's upper half continues it in the same tone.
            const bool lowerAhead = !m_state.hasCome || m_state.isCurrent;
            painter.fillRect(QRectF(middleX - 1, middleY, 2, height() - middleY), lowerAhead ? ahead : passed);
        }

        const QRectF node(middleX - nodeSize / 2, middleY - nodeSize / 2, nodeSize, nodeSize);
        // The value serves as an opacity, which must lie between 0 and 1 even if the movement
        // overshoots.
        const double change = std::clamp(m_change->value(), 0.0, 1.0);
        // At a value of 0.25 the old node is drawn at 75 % and the new one over it at 25 %; once
        // the change is complete the old one is skipped.
        if (change < 1) {
            painter.setOpacity(1 - change);
            paintNode(painter, node, m_previous, appearance);
        }
        painter.setOpacity(change);
        paintNode(painter, node, m_state, appearance);
    }

private:
    // The " · " before the after-salah link (a dash where a dot would read as a digit). A screen
    // reader passes it over: it is a separator, not a text.
    static ThemedLabel* joiner()
    {
        auto* label = new ThemedLabel(partSeparator(), UiFont::font(13), AppTheme::secondaryText);
        setAccessibleRole(label, QAccessible::Separator);
        return label;
    }

    // Draws the node for the state passed in, not for m_state, because a cross-fade draws two
    // states. The layers go from back to front: halo, background, then glyph or ring.
    void paintNode(QPainter& painter, const QRectF& node, const PrayerList::Row& state, Appearance appearance) const
    {
        const QColor prayerColour = Ink::prayerColor(m_event.prayer).color(appearance);
        painter.setPen(Qt::NoPen);
        if (state.showsHalo()) {
            QColor halo = prayerColour;
            halo.setAlphaF(halo.alphaF() * 0.18);
            painter.setBrush(halo);
            // The radius is (18 + 10) / 2 = 14 against the node's 9, so a rim of 5 stays visible
            // after the node is filled over it.
            painter.drawEllipse(node.center(), (nodeSize + 10) / 2, (nodeSize + 10) / 2);
        }
        // Filling with the window's colour hides the timeline behind the node; otherwise it would
        // run through the open rings.
        painter.setBrush(AppTheme::window.color(appearance));
        painter.drawEllipse(node);
        painter.setBrush(Qt::NoBrush);

        // A pen draws half its width to each side of its path, so the ellipse is drawn in by that
        // half to stay within the node. For a dashed ring of width 1.5 the pattern is about 1.33
        // and 1.67 line widths.
        const auto ring = [&](const QColor& colour, double lineWidth, bool dashed) {
            QPen pen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            if (dashed) {
                // 2 points drawn, 2.5 left out; Qt counts dashes in line widths.
                pen.setDashPattern({2 / lineWidth, 2.5 / lineWidth});
            }
            painter.setPen(pen);
            const double inset = lineWidth / 2;
            painter.drawEllipse(node.adjusted(inset, inset, -inset, -inset));
        };
        // An answer takes precedence over everything else, so the current prayer shows its glyph
        // too once answered, even when the answer is notPrayed. Without one, the ring is coloured
        // for the current prayer, dashed for one to come, and plain with a dot for one that has
        // passed.
        if (state.answer) {
            MarkGlyph::paint(painter, node, *state.answer, appearance);
        } else if (state.isCurrent) {
            ring(prayerColour, 2.5, false);
        } else if (!state.hasCome) {
            ring(AppTheme::dim.color(appearance), 1.5, true);
        } else {
            ring(AppTheme::dim.color(appearance), 1.5, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(AppTheme::dim.color(appearance));
            painter.drawEllipse(node.center(), 2, 2);
        }
    }

    AppModel& m_model;
    PrayerEvent m_event;
    bool m_reduceMotion;
    // What the row shows now, or is fading toward.
    PrayerList::Row m_state;
    // What the node fades from; it is painted only while m_change is below 1.
    PrayerList::Row m_previous;
    bool m_isFirst = false;
    bool m_isLast = false;
    ThemedLabel* m_name;
    SymbolLabel* m_moon;
    QWidget* m_timeLine;
    TimeLineText* m_timeText;
    LinkButton* m_link;
    ThemedLabel* m_linkJoiner;
    QPushButton* m_prayed;
    MarkPopUp* m_menu;
    MovingValue* m_change;
    WidgetFade* m_prayedFade = nullptr;
    WidgetFade* m_menuFade = nullptr;
    WidgetFade* m_linkFade = nullptr;
    WidgetFade* m_linkJoinerFade = nullptr;
};

// Counts the events whose time has come by `now`, and those of them with an answer other than
// notPrayed. With three due, one prayed, one notPrayed and one unanswered, the result is 1 of 3. A
// mark on a later prayer does not count yet, so marked never exceeds due.
PrayerList::Tally PrayerList::tally(const std::vector<PrayerEvent>& prayerDay, const PrayerLog& log, Date now)
{
    Tally result;
    for (const PrayerEvent& event : prayerDay) {
        if (event.date > now) {
            continue;
        }
        ++result.due;
        const std::optional<PrayerAnswer> answer = log.answer(event);
        if (answer && *answer != PrayerAnswer::notPrayed) {
            ++result.marked;
        }
    }
    return result;
}

QString PrayerList::tallyText(Tally tally)
{
    return QCoreApplication::translate(
        "PrayerTally", "%1 of %2 marked", "Today: prayers marked out of those whose time has come")
        .arg(tally.marked)
        .arg(tally.due);
}

// Gives the prayers of the day whose time the high-latitude rule has set. Without a location or
// events there is nothing to calculate, and front() below needs at least one event. The day is
// taken from the first event and stands for the whole list.
std::set<PrayerName> PrayerList::ruleTimes(const AppSettings& settings, const std::vector<PrayerEvent>& prayerDay)
{
    if (!settings.location || prayerDay.empty()) {
        return {};
    }
    // The timetable is passed on only when it is switched on; one that is stored but not in use
    // must not affect the result.
    const PrayerTimesCalculator calculator(*settings.location, settings.prayer,
        settings.useMosqueTimetable ? settings.mosqueTimetable : std::nullopt);
    return calculator.highLatitudeAdjusted(prayerDay.front().day);
}

// A rule chosen in the settings is named directly; only the automatic option needs the
// calculation's parameters to find out which rule is in effect.
QString PrayerList::ruleName(const AppSettings& settings)
{
    if (settings.prayer.highLatitude != HighLatitudeOption::automatic) {
        return localizedName(settings.prayer.highLatitude);
    }
    // Under the automatic option the method (an official one may bring its own rule) and the
    // library decide; name what they decide rather than guess it from the latitude.
    const double latitude = settings.location ? settings.location->latitude : 0;
    const prayertimes::CalculationParameters parameters = settings.prayer.adhanParameters(latitude);
    return localizedName(optionOf(parameters.effectiveHighLatitudeRule(latitude)));
}

// There are two whole sentences, as the verb must agree with the number of prayers and
// translations may differ in more than the verb. Both texts go into one arg() call, so a percent
// sign in the first is not taken for a placeholder. The caller makes sure the set is not empty.
QString PrayerList::ruleExplanation(const std::set<PrayerName>& ruled, const QString& ruleName)
{
    const QString names = joinedNames(ruled);
    if (ruled.size() == 1) {
        return QCoreApplication::translate("PrayersSection",
            "Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun's angle alone. "
            "You can change the rule in Settings → Calculation.",
            "One prayer (Fajr or Isha); the rule name in brackets")
            .arg(names, ruleName);
    }
    return QCoreApplication::translate("PrayersSection",
        "Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun's angle alone. "
        "You can change the rule in Settings → Calculation.",
        "Two prayers, e.g. Fajr and Isha; the rule name in brackets")
        .arg(names, ruleName);
}

Movement PrayerList::markChange(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.3, 1.0, 0});
}

// A current prayer answered notPrayed still asks, so the button stays until the prayer is marked
// as done in some way.
bool PrayerList::Row::asksForMark() const
{
    return isCurrent && (!answer || *answer == PrayerAnswer::notPrayed);
}

// Defined as the opposite of asksForMark, so the button and the menu, which share one place, never
// show together. Before the time has come the menu is not shown.
bool PrayerList::Row::showsMenu() const
{
    return hasCome && !asksForMark();
}

// An empty answer equals none of the three values, so an unanswered prayer shows no link.
bool PrayerList::Row::showsTasbihLink() const
{
    return isCurrent
        && (answer == PrayerAnswer::prayed || answer == PrayerAnswer::late || answer == PrayerAnswer::madeUp);
}

// Any answer ends the halo, notPrayed included, although the button still shows in that case.
bool PrayerList::Row::showsHalo() const
{
    return isCurrent && !answer;
}

// Derives the whole state of a row from one status, using its `now` instead of the clock, so that
// all rows of one pass agree. An event exactly at `now` has come, as in tally.
PrayerList::Row PrayerList::row(const PrayerEvent& event, const PrayerStatus& status, const PrayerLog& log)
{
    return {
        .isCurrent = status.current == event,
        .hasCome = event.date <= status.now,
        .isNext = status.next == event,
        .answer = log.answer(event.prayer, event.day),
    };
}

// Gives the mosque's iqamah as an instant on the event's own day, or nothing when there is no
// mosque day or it has no iqamah for this prayer.
std::optional<Date> PrayerList::iqamah(
    const PrayerEvent& event, const std::optional<MosqueDay>& mosqueToday, const TimeZone& zone)
{
    if (!mosqueToday) {
        return std::nullopt;
    }
    const std::optional<ClockTime> time = mosqueToday->iqamah(event.prayer);
    return time ? time->date(event.day, zone) : std::nullopt;
}

// The first part is the time, which becomes a range such as "13:10–16:45" for the current prayer
// when its end is known; a current Isha shows its start alone. "Next" and the range exclude each
// other. The iqamah is added last whenever there is one, whatever the row's state.
QStringList PrayerList::timeLineParts(const PrayerEvent& event, const PrayerStatus& status,
    std::optional<Date> iqamahTime, const std::function<QString(Date)>& timeText)
{
    QStringList parts{timeText(event.date)};
    const bool isCurrent = status.current == event;
    if (isCurrent && event.prayer != PrayerName::isha && status.currentEndsAt) {
        parts.front() += QStringLiteral("–") + timeText(*status.currentEndsAt);
    } else if (!isCurrent && status.next == event) {
        parts << QCoreApplication::translate("PrayersSection", "Next", "The next prayer in the Today list");
    }
    if (iqamahTime) {
        parts << QCoreApplication::translate("PrayersSection", "iqamah %1").arg(timeText(*iqamahTime));
    }
    return parts;
}

QString PrayerList::timeLine(const PrayerEvent& event, const PrayerStatus& status, std::optional<Date> iqamahTime,
    const std::function<QString(Date)>& timeText)
{
    return timeLineParts(event, status, iqamahTime, timeText).join(partSeparator());
}

// Shares the room so that narrow items keep their full width and the wide ones divide what
// remains. Widths of 30, 20 and 100 in a room of 120 are served from the narrowest: 20 of a fair
// 40, 30 of a fair 50, then the last 70, giving 30, 20 and 70. With enough room each gets its
// width, and the sum never exceeds the room.
std::vector<double> PrayerList::lineShares(const std::vector<double>& widths, double room)
{
    std::vector<std::size_t> order(widths.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions, not widths, so each share can be written back to the place of its item.
    std::ranges::stable_sort(order, {}, [&widths](std::size_t index) { return widths[index]; });
    std::vector<double> shares(widths.size(), 0.0);
    double left = std::max(0.0, room);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const std::size_t index = order[rank];
        // What a narrow item leaves of its fair part stays in `left` for the wider ones after it.
        // The upper bound is kept at 0 or more because std::clamp is undefined when it lies below
        // the lower one.
        shares[index] = std::clamp(left / static_cast<double>(order.size() - rank), 0.0, std::max(0.0, widths[index]));
        left -= shares[index];
    }
    return shares;
}

// Turns [words](address) into an HTML link and escapes everything else. The pieces between the
// links are escaped separately, because escaping the finished HTML would destroy the tags; a text
// without links comes back merely escaped.
QString PrayerList::linkedText(const QString& markdown, const QColor& colour)
{
    // The words may not contain a closing square bracket, nor the address a closing parenthesis or
    // a space; what does not fit stays ordinary text.
    static const QRegularExpression link(QStringLiteral(R"(\[([^\]]*)\]\(([^)\s]*)\))"));
    QString html;
    qsizetype from = 0;
    for (auto match = link.globalMatch(markdown); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        html += markdown.mid(from, found.capturedStart() - from).toHtmlEscaped();
        // All three values go in by one arg() call, so a percent sign in an address, as in "%20",
        // is not replaced by a later value.
        html += QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: none;\">%3</a>")
                    .arg(found.captured(2).toHtmlEscaped(), colour.name(), found.captured(1).toHtmlEscaped());
        from = found.capturedEnd();
    }
    return html + markdown.mid(from).toHtmlEscaped();
}

LinkButton::LinkButton(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(title);
    setFont(UiFont::font(13, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
}

// The width is the title, a gap of 2 and the chevron of 9; paintEvent uses the same numbers, so
// all must change together.
QSize LinkButton::sizeHint() const
{
    const TextLine title(text(), font());
    return {static_cast<int>(std::ceil(title.width() + 2 + 9)), static_cast<int>(std::ceil(title.height()))};
}

// Room for the gap and the chevron only, since the title can be cut. OneLineLayout works from
// sizeHint and does not ask for this minimum, so the button may become narrower still.
QSize LinkButton::minimumSizeHint() const
{
    return {2 + 9, sizeHint().height()};
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = AppTheme::accent.color(appearanceOf(*this));
    // The room for the title is kept from going negative for a button narrower than the 11 points
    // of gap and chevron.
    const TextLine& title = m_title.fitted(text(), font(), std::max(0, width() - 2 - 9), 1);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Centres the stretch from ascent to descent. With a height of 20, an ascent of 12 and a
    // descent of 4 the baseline is at 10 + 4 = 14, and the text fills 2 to 18.
    const double baseline = height() / 2.0 + (title.ascent() - title.descent()) / 2;
    const double textX = rightToLeft ? width() - title.width() : 0;
    painter.setPen(accent);
    title.draw(painter, QPointF(textX, baseline));
    // The chevron follows the title as drawn, cut or not; right to left it sits at the left edge
    // and the title ends at the right one.
    const double chevronX = rightToLeft ? 0 : title.width() + 2;
    SymbolImage::paint(painter, SymbolImage::chevron(true, layoutDirection()), accent,
        QRectF(chevronX, height() / 2.0 - 4.5, 9, 9));
    // A link shows the keyboard's place underlined, in the descent under its words.
    const double underline = std::min(baseline + 2, height() - 0.75);
    FocusRing::underline(painter, *this, QPointF(0.75, underline), QPointF(width() - 0.75, underline));
}

// Builds the fixed frame with an empty title, tally and rule note, then calls rebuild to fill it.
// The connections are made to `this`, so they end with the section.
PrayersSection::PrayersSection(AppModel& model, PrayerStatus status, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_status(std::move(status))
    , m_reduceMotion(reduceMotion)
    , m_title(new SectionTitle(QString()))
    , m_tally(new RollingLabel(QString(), Tone::secondary))
    , m_rows(new QVBoxLayout)
    , m_ruleNote(new QWidget)
    , m_ruleText(new ThemedLabel(QString(), UiFont::font(13), AppTheme::secondaryText))
{
    m_tally->setFont(UiFont::font(13));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(m_title, 0, Qt::AlignBaseline);
    heading->addStretch(1);
    heading->addWidget(m_tally, 0, Qt::AlignBaseline);
    column->addLayout(heading);

    m_rows->setSpacing(0);
    column->addLayout(m_rows);

    auto* footnote = new QVBoxLayout;
    footnote->setContentsMargins(0, 6, 0, 0);
    footnote->setSpacing(6);
    auto* noteRow = new QHBoxLayout(m_ruleNote);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->setSpacing(6);
    auto* moon = new SymbolLabel(QStringLiteral("moon.haze"), 13, AppTheme::secondaryText);
    noteRow->addWidget(moon, 0, Qt::AlignTop);
    m_ruleText->setWordWrap(true);
    noteRow->addWidget(m_ruleText, 1);
    footnote->addWidget(m_ruleNote);

    auto* calculated = m_calculatedNote = new ThemedLabel(QCoreApplication::translate("PrayersSection",
                                           "Calculated on this computer. Check the times with your mosque, or "
                                           "[use its timetable](kestrivalon-settings:mosque)."),
        UiFont::font(13), AppTheme::secondaryText);
    calculated->setTextFormat(Qt::RichText);
    // The translated text still holds its link in square brackets and is read back from the label
    // to be turned into HTML. The translation must keep the form [words](address), or no link
    // appears.
    calculated->setText(PrayerList::linkedText(calculated->text(), AppTheme::accent.color(Appearance::light)));
    calculated->setWordWrap(true);
    // QLabel emits linkActivated only while it does not open links by itself, and the handler
    // below depends on that signal.
    calculated->setOpenExternalLinks(false);
    calculated->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link opens the Mosque pane, never a browser, whatever its address.
    connect(calculated, &QLabel::linkActivated, this, [this] {
        m_model.setRequestedSettingsPane(SettingsPane::mosque);
        m_model.openSettings();
    });
    footnote->addWidget(calculated);
    column->addLayout(footnote);

    // Every source of change leads to the same full pass, so rebuild must be fit to run at any
    // time, and when nothing visible has changed.
    connect(&m_model, &AppModel::prayerDayChanged, this, &PrayersSection::rebuild);
    connect(&m_model, &AppModel::prayerLogChanged, this, &PrayersSection::rebuild);
    connect(&m_model, &AppModel::settingsChanged, this, &PrayersSection::rebuild);
    rebuild();
}

void PrayersSection::setStatus(const PrayerStatus& status)
{
    if (status != m_status) {
        m_status = status;
        rebuild();
    }
}

QString PrayersSection::tallyText() const
{
    return m_tally->text();
}

// Collects the values of all rows in list order. They belong to the rows, so a rebuild for other
// events makes the pointers stale; ask again after it.
std::vector<MovingValue*> PrayersSection::movements() const
{
    std::vector<MovingValue*> values;
    for (const PrayerRow* row : m_rowWidgets) {
        const std::vector<MovingValue*> parts = row->movements();
        values.insert(values.end(), parts.begin(), parts.end());
    }
    return values;
}

QWidget* PrayersSection::calculatedNote() const
{
    return m_calculatedNote;
}

// The rows are handed out as plain widgets, since PrayerRow is defined only here.
std::vector<QWidget*> PrayersSection::rows() const
{
    return {m_rowWidgets.begin(), m_rowWidgets.end()};
}

// Brings everything shown into line with the model and m_status. The rule times are found first,
// since the rows and the note both use them.
void PrayersSection::rebuild()
{
    const std::vector<PrayerEvent>& prayerDay = m_model.prayerDay();
    const std::set<PrayerName> ruleTimes = PrayerList::ruleTimes(m_model.settings(), prayerDay);
    const QString ruleName = ruleTimes.empty() ? QString() : PrayerList::ruleName(m_model.settings());

    m_title->setTextIfChanged(
        m_model.pastPrayerDayTitle().value_or(QCoreApplication::translate("PrayersSection", "Prayers")));
    m_tally->setRollingText(
        PrayerList::tallyText(PrayerList::tally(prayerDay, m_model.prayerLog(), m_status.now)), m_reduceMotion);

    // The rows of the same events follow in place (and move); another day's rows are new.
    const bool sameEvents = std::ranges::equal(prayerDay, m_rowWidgets, {}, {}, &PrayerRow::event);
    if (!sameEvents) {
        // A row may be rebuilt from its own button's signal (a mark it just set): it goes later.
        for (PrayerRow* row : m_rowWidgets) {
            // Deletion waits for the event loop, so the old rows must leave the layout and be
            // hidden now, or they would stand among the new ones until then.
            m_rows->removeWidget(row);
            row->hide();
            row->deleteLater();
        }
        m_rowWidgets.clear();
        for (const PrayerEvent& event : prayerDay) {
            auto* row = new PrayerRow(m_model, event, m_reduceMotion);
            m_rows->addWidget(row);
            m_rowWidgets.push_back(row);
        }
    }
    // New rows have no earlier state to move from, and in a hidden section nobody would see the
    // movement; in both cases the rows jump to their state.
    const bool animate = sameEvents && isVisible();
    for (std::size_t index = 0; index < m_rowWidgets.size(); ++index) {
        PrayerRow* row = m_rowWidgets[index];
        row->follow(m_status, ruleTimes.contains(row->event().prayer) ? std::optional(ruleName) : std::nullopt,
            index == 0, index + 1 == m_rowWidgets.size(), animate);
    }

    m_ruleNote->setVisible(!ruleTimes.empty());
    if (!ruleTimes.empty()) {
        m_ruleText->setTextIfChanged(PrayerList::ruleExplanation(ruleTimes, ruleName));
    }
    // Saying the times were calculated is untrue on a day the mosque's timetable gives them.
    m_calculatedNote->setVisible(!m_model.mosqueToday());
}

} // namespace kestrivalon
