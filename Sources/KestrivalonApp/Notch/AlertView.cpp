/*
 * Builds the notch's reminder card, either an alert with two buttons or a one-row note, and keeps
 * its words, controls and painting in step. Static text functions turn a Reminder and a Context
 * into strings; title() and detail() take a fresh Context at each call. refresh() runs on the
 * model's signals: it settles the iftar link and the button text, then calls placeControls().
 * placeControls() and paintEvent() both go through layout() with the same arguments, so the child
 * widgets and the painted text agree on where things are.
 */
#include "Notch/AlertView.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "Design/Ink.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Localization/PartSeparator.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/NotchButton.h"
#include "Notch/NotchTheme.h"
#include "Support/Calendar.h"

namespace kestrivalon {

namespace {

constexpr double alertRowSpacing = 14;
constexpr double headerSpacing = 12;
constexpr double textSpacing = 1;
constexpr double linkSpacing = 10;
constexpr double buttonSpacing = 8;
constexpr double noteExtraTop = 4;
// A late alert says so from two minutes on.
constexpr double lateAfter = 120;

QFont titleFont(bool isPreReminder)
{
    return UiFont::font(isPreReminder ? 15 : 19, QFont::DemiBold);
}

QFont detailFont(bool isPreReminder)
{
    return UiFont::font(isPreReminder ? 13 : 14);
}

QFont linkFont()
{
    return UiFont::font(13, QFont::DemiBold);
}

// Measured on a fixed sample instead of the text shown, so the rows keep their height whatever the
// reminder says.
double lineHeight(const QFont& font)
{
    return TextLine(QStringLiteral("Ag"), font).height();
}

QColor prayerColor(PrayerName prayer)
{
    return Ink::prayerOnBlack(prayer).color(Theme::appearance);
}

// Reflects a rectangle about the card's vertical middle: in a card 360 wide, one from 18 to 176
// lands at 184 to 342. A null rectangle stands for a piece that isn't there, such as the link, and
// stays null.
QRectF mirrored(const QRectF& rect, double width, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft || rect.isNull()) {
        return rect;
    }
    return {width - rect.right(), rect.top(), rect.width(), rect.height()};
}

// The iftar dua link: its label in the prayer's colour, no chrome, its whole rectangle clickable.
class IftarLink : public QAbstractButton {
public:
    IftarLink(const QString& label, QColor color, QWidget* parent)
        : QAbstractButton(parent)
        , m_color(color)
    {
        setText(label);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override
    {
        const TextLine line(text(), linkFont());
        // Rounded up, since widget sizes are whole pixels and rounding down could leave the label
        // less room than it needs.
        return {static_cast<int>(std::ceil(line.width())), static_cast<int>(std::ceil(line.height()))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(isDown() ? m_color.darker(130) : m_color);
        TextLine::fitted(text(), linkFont(), width(), 1).draw(painter, QRectF(rect()), Qt::AlignLeading);
    }

private:
    QColor m_color;
};

} // namespace

// The model is held by reference and must outlive the card. The buttons exist only on an alert; on
// a note both pointers stay null, so code that touches them has to check first.
AlertView::AlertView(AppModel& model, Reminder reminder, bool isPreReminder, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_reminder(std::move(reminder))
    , m_isPreReminder(isPreReminder)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    installNotchAccessibility();
    if (!isPreReminder) {
        // Made without a label: the refresh() that ends the constructor writes it from the
        // settings.
        m_snooze = new NotchButton(QString(), false, std::nullopt, this);
        m_stop = new NotchButton(tr("Stop"), true, prayerColor(m_reminder.prayer), this);
        m_snooze->setMinimumScale(0.8);
        m_stop->setMinimumScale(0.8);
        connect(m_snooze, &QAbstractButton::clicked, this, [this] { m_model.snooze(); });
        connect(m_stop, &QAbstractButton::clicked, this, [this] { m_model.stopAlert(); });
    }
    // What the texts read: the names and snooze minutes, the Ramadan countdown, and the model's
    // instant, which moves a late start and a note's countdown on at each minute.
    for (const auto signal : {&AppModel::settingsChanged, &AppModel::ramadanChanged, &AppModel::nowChanged}) {
        connect(&model, signal, this, &AlertView::refresh);
    }
    refresh();
}

QString AlertView::title() const
{
    const Context values = context(m_model);
    return m_isPreReminder ? shortTitle(m_reminder, values) : alertTitle(m_reminder, values);
}

QString AlertView::detail() const
{
    const Context values = context(m_model);
    return m_isPreReminder ? shortDetail(m_reminder, values) : alertDetail(m_reminder, values);
}

// Can run any number of times: the link is created or dropped only when the iftar state changes,
// and the rest is written again. The link has to be settled before placeControls(), which reads
// m_link to divide the detail row.
void AlertView::refresh()
{
    const Context values = context(m_model);
    if (!m_isPreReminder) {
        m_iftar = isIftar(m_reminder, values);
        m_snooze->setText(snoozeLabel(values.snoozeMinutes));
        if (m_iftar && !m_link) {
            m_link = new IftarLink(tr("Iftar dua"), prayerColor(m_reminder.prayer), this);
            connect(m_link, &QAbstractButton::clicked, this, &AlertView::openIftarDua);
            // A child added to a parent that is already on screen stays hidden until it is shown.
            m_link->show();
        } else if (!m_iftar && m_link) {
            // Hidden now and deleted from the event loop: a click on it may be what changed the model.
            m_link->hide();
            m_link->deleteLater();
            m_link = nullptr;
        }
    }
    setAccessibleName(title());
    setAccessibleDescription(detail());
    // The link's place depends on the width of the detail text, so a new text moves it even when
    // the card keeps its size.
    placeControls();
    update();
}

// Gathers what the text functions need, so they can stay static. timeText captures the model by
// reference: a Context must not be used after the model is gone.
AlertView::Context AlertView::context(const AppModel& model)
{
    const AppSettings& settings = model.settings();
    return {
        // The moment the card is drawn: an alert back from a snooze between two minute ticks
        // counts its late start from then, not from the last tick.
        .now = model.currentInstant(),
        .discreetNames = settings.discreetNames,
        .hasRamadan = model.ramadan().has_value(),
        .snoozeMinutes = settings.reminders.snoozeMinutes(),
        .timeZone = settings.location ? settings.location->timeZone() : TimeZone::current(),
        .timeText = [&model](Date date) { return model.timeText(date); },
    };
}

QString AlertView::displayName(PrayerName prayer, bool discreet)
{
    return discreet ? discreetName(prayer) : localizedName(prayer);
}

QString AlertView::symbolName(const Reminder& reminder)
{
    if (reminder.kind == ReminderKind::adhkar) {
        return QStringLiteral("book.closed");
    }
    switch (reminder.prayer) {
    case PrayerName::fajr: return QStringLiteral("sun.horizon");
    case PrayerName::sunrise: return QStringLiteral("sunrise");
    case PrayerName::dhuhr: return QStringLiteral("sun.max");
    case PrayerName::asr: return QStringLiteral("sun.min");
    case PrayerName::maghrib: return QStringLiteral("sunset");
    case PrayerName::isha: return QStringLiteral("moon.stars");
    }
    return QStringLiteral("sun.max");
}

// The countdown runs to reminder.prayerDate whatever the kind, so for suhoor and endOfTime that
// date has to be the moment of the end. A prayerDate 900 seconds after context.now gives the text
// for 900.
QString AlertView::shortTitle(const Reminder& reminder, const Context& context)
{
    const QString name = displayName(reminder.prayer, context.discreetNames);
    // Every title that shows it reads "… in %1".
    const QString countdown = Countdown::string(
        reminder.prayerDate.timeIntervalSince(context.now), CountdownStyle::spoken, CountdownPlace::afterIn);
    switch (reminder.kind) {
    case ReminderKind::preReminder:
    case ReminderKind::prayerTime:
    case ReminderKind::friday: return tr("%1 in %2").arg(name, countdown);
    case ReminderKind::iqamah: return tr("%1 iqamah in %2").arg(name, countdown);
    case ReminderKind::suhoor: return tr("Suhoor ends in %1").arg(countdown);
    case ReminderKind::adhkar:
        // The prayer only selects the sentence here; isha stands for the last ten nights, not for
        // the prayer itself.
        switch (reminder.prayer) {
        case PrayerName::fajr: return tr("Time for the morning adhkar");
        case PrayerName::asr: return tr("Time for the evening adhkar");
        case PrayerName::isha: return tr("The last ten nights of Ramadan");
        default: return tr("Time for the adhkar");
        }
    case ReminderKind::endOfTime: return tr("%1 time ends in %2").arg(name, countdown);
    case ReminderKind::sunnahFast:
        return sunnahFastIsMonday(reminder, context.timeZone) ? tr("Tomorrow is Monday, a sunnah fast")
                                                              : tr("Tomorrow is Thursday, a sunnah fast");
    }
    return name;
}

QString AlertView::shortDetail(const Reminder& reminder, const Context& context)
{
    switch (reminder.kind) {
    case ReminderKind::sunnahFast: return tr("Make your niyyah and get up for suhoor");
    case ReminderKind::endOfTime: return tr("ends at %1").arg(context.timeText(reminder.prayerDate));
    case ReminderKind::adhkar:
        return tr("Open adhkar", "Second line of the adhkar reminder in the notch; a click on it opens the adhkar");
    default: return tr("at %1").arg(context.timeText(reminder.prayerDate));
    }
}

QString AlertView::alertTitle(const Reminder& reminder, const Context& context)
{
    return tr("It's time for %1").arg(displayName(reminder.prayer, context.discreetNames));
}

// The iftar line wins even when the alert is late; next, a start at least 120 seconds old is told
// with its age; otherwise the bare time stands. At 119 seconds the card still shows only the time,
// as it does for a prayerDate ahead of now, where the age is negative.
QString AlertView::alertDetail(const Reminder& reminder, const Context& context)
{
    const QString time = context.timeText(reminder.prayerDate);
    if (isIftar(reminder, context)) {
        return withPartSeparators(tr("Iftar · %1").arg(time));
    }
    const double elapsed = context.now.timeIntervalSince(reminder.prayerDate);
    if (elapsed >= lateAfter) {
        return withPartSeparators(
            tr("Started %1 ago · %2", "Notch alert that comes late, e.g. Started 25m ago · 15:24")
                .arg(Countdown::string(elapsed, CountdownStyle::compact), time));
    }
    return time;
}

// Looks at the prayer and the Ramadan countdown, not at reminder.kind; this class asks it only for
// alerts.
bool AlertView::isIftar(const Reminder& reminder, const Context& context)
{
    return reminder.prayer == PrayerName::maghrib && context.hasRamadan;
}

// A reminder of Sunday leads to Monday, weekday 2 when Sunday is 1; one of Wednesday leads to
// Thursday, 5, and so to false. Noon lies well away from midnight, where a clock change could tip
// the instant into a neighbouring day.
bool AlertView::sunnahFastIsMonday(const Reminder& reminder, const TimeZone& timeZone)
{
    const Date noon = reminder.day.adding(1).noon(timeZone);
    return Calendar(timeZone).weekday(noon) == 2;
}

QString AlertView::snoozeLabel(std::int64_t minutes)
{
    return withPartSeparators(tr("Later · %1 min").arg(minutes));
}

// Works from left to right and mirrors at the end. In a card 360 wide the inner area runs from 18
// to 342; an alert's icon ends at 58 and its text starts at 70, 272 wide. The buttons share 324
// less a gap of 8, so snooze runs from 18 to 176 and stop from 184 to 342.
AlertView::Layout AlertView::layout(QSizeF size, bool isPreReminder, bool hasIftarLink, double linkWidth,
    Qt::LayoutDirection direction)
{
    const double width = size.width();
    const double top = topPadding + (isPreReminder ? noteExtraTop : 0);
    const QRectF inner(horizontalPadding, top, std::max(0.0, width - 2 * horizontalPadding),
        std::max(0.0, size.height() - top - bottomPadding));
    const double titleHeight = lineHeight(titleFont(isPreReminder));
    const double detailHeight = lineHeight(detailFont(isPreReminder));
    const double iconSize = isPreReminder ? noteIconSize : alertIconSize;
    const double textHeight = titleHeight + textSpacing + detailHeight;
    const double headerHeight = std::max(iconSize, textHeight);
    // A static function has no button at hand, so a temporary one is asked for its height; this
    // ties layout() to a running QApplication, as with any QWidget.
    const double buttonHeight = isPreReminder ? 0 : NotchButton(QStringLiteral("Ag")).sizeHint().height();
    const double blockHeight = headerHeight + (isPreReminder ? 0 : alertRowSpacing + buttonHeight);
    // Spare height is split evenly above and below the block; in a card too low for it, the block
    // starts at the top of the inner area.
    const double headerTop = inner.top() + std::max(0.0, (inner.height() - blockHeight) / 2);
    const double headerMid = headerTop + headerHeight / 2;

    Layout result;
    result.icon = QRectF(inner.left(), headerMid - iconSize / 2, iconSize, iconSize);
    const double textLeft = result.icon.right() + headerSpacing;
    const double textWidth = std::max(0.0, inner.right() - textLeft);
    const double textTop = headerMid - textHeight / 2;
    result.title = QRectF(textLeft, textTop, textWidth, titleHeight);
    double detailWidth = textWidth;
    if (hasIftarLink && !isPreReminder) {
        const double shown = std::min(linkWidth, textWidth);
        // The link takes its room from the end of the detail row: of a text width of 272, a link
        // of 60 leaves the detail 202 and runs from 282 to 342.
        detailWidth = std::max(0.0, textWidth - shown - linkSpacing);
        result.link = QRectF(textLeft + detailWidth + linkSpacing, textTop + titleHeight + textSpacing, shown,
            detailHeight);
    }
    result.detail = QRectF(textLeft, textTop + titleHeight + textSpacing, detailWidth, detailHeight);
    if (!isPreReminder) {
        const double buttonTop = headerTop + headerHeight + alertRowSpacing;
        const double buttonWidth = std::max(0.0, (inner.width() - buttonSpacing) / 2);
        result.snoozeButton = QRectF(inner.left(), buttonTop, buttonWidth, buttonHeight);
        result.stopButton = QRectF(inner.right() - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    }
    // Mirrored last, so snooze lies on the right in a right-to-left card.
    for (QRectF* rect : {&result.icon, &result.title, &result.detail, &result.link, &result.snoozeButton,
             &result.stopButton}) {
        *rect = mirrored(*rect, width, direction);
    }
    return result;
}

double AlertView::linkWidth() const
{
    return m_link ? m_link->sizeHint().width() : 0;
}

void AlertView::placeControls()
{
    // The detail sits just before the link, so the link follows the detail's own width.
    const double detailNatural = TextLine(detail(), detailFont(m_isPreReminder), true).width();
    const Layout places = layout(QSizeF(size()), m_isPreReminder, m_link != nullptr, linkWidth(), layoutDirection());
    if (m_snooze) {
        m_snooze->setGeometry(places.snoozeButton.toAlignedRect());
        m_stop->setGeometry(places.stopButton.toAlignedRect());
    }
    if (m_link) {
        QRectF link = places.link;
        // The part of the detail's width that its text leaves unused. With 202 available and a
        // text of 120, the gap is 82 and the link moves from 282 to 200, 10 past the end of the
        // text. A text that fills its width leaves the link in place.
        const double gap = std::max(0.0, places.detail.width() - detailNatural);
        link.translate(layoutDirection() == Qt::RightToLeft ? gap : -gap, 0);
        m_link->setGeometry(link.toAlignedRect());
    }
}

// The section is requested before openApp(), so the request already stands in the model when the
// app is opened.
void AlertView::openIftarDua()
{
    m_model.stopAlert();
    if (m_model.requestedSection() != AppSection::adhkar) {
        m_model.setRequestedSection(AppSection::adhkar);
    }
    m_model.openApp();
}

// The symbol takes 45 % of the circle: 18 in an alert's 40, 15.3 in a note's 34. save() and
// restore() keep the pen, brush and render hint set here from reaching the texts drawn next.
void AlertView::paintIcon(QPainter& painter, const QRectF& rect, const Reminder& reminder)
{
    const QColor colour = prayerColor(reminder.prayer);
    QColor circle = colour;
    circle.setAlphaF(0.18F);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(circle);
    painter.drawEllipse(rect);
    const double symbol = rect.width() * 0.45;
    SymbolImage::paint(painter, symbolName(reminder), colour,
        QRectF(rect.center().x() - symbol / 2, rect.center().y() - symbol / 2, symbol, symbol));
    painter.restore();
}

void AlertView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    // Measured now: a note's countdown and an alert's late start move on while the card shows.
    const QString titleText = title();
    const QString detailText = detail();
    const double detailNatural = TextLine(detailText, detailFont(m_isPreReminder), true).width();
    const Layout places = layout(QSizeF(size()), m_isPreReminder, m_link != nullptr, linkWidth(), layoutDirection());
    paintIcon(painter, places.icon, m_reminder);
    const double titleScale = m_isPreReminder ? 0.8 : 0.75;
    painter.setPen(QColor(Theme::primaryText));
    TextLine::fitted(titleText, titleFont(m_isPreReminder), places.title.width(), titleScale)
        .draw(painter, places.title, Qt::AlignLeading);
    painter.setPen(QColor(Theme::secondaryText));
    const double detailScale = m_isPreReminder ? 0.8 : 1;
    // Capped near the text's natural width, with 1 to spare so that rounding does not make a text
    // that fits count as too wide.
    TextLine::fitted(detailText, detailFont(m_isPreReminder), std::min(places.detail.width(), detailNatural + 1),
        detailScale, true)
        .draw(painter, places.detail, Qt::AlignLeading);
}

void AlertView::resizeEvent(QResizeEvent* event)
{
    placeControls();
    QWidget::resizeEvent(event);
}

void AlertView::changeEvent(QEvent* event)
{
    // The buttons and the link change sides through their geometry, the painted pieces through a
    // repaint, so a new direction needs both.
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeControls();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace kestrivalon
