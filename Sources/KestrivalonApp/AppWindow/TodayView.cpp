/*
 * Builds the page for the current day: a header with the date, a subtitle and two chips that lead
 * into Settings, above either two rows of prayer content or a centred empty state. Model signals
 * drive it. The header is refilled in place; the body passes a new status to the widgets already
 * up, and is rebuilt when it switches between rows and empty state. The wording comes from
 * functions that take their input as arguments and touch no widget.
 */
#include "AppWindow/TodayView.h"

#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppWindow/AppTheme.h"
#include "AppWindow/ComingUpSection.h"
#include "AppWindow/DayFormat.h"
#include "AppWindow/PrayerDial.h"
#include "AppWindow/PrayersSection.h"
#include "AppWindow/SplitColumns.h"
#include "AppWindow/SymbolLabel.h"
#include "AppWindow/WeekRings.h"
#include "Design/ButtonMotion.h"
#include "Design/FocusRing.h"
#include "Design/HitShape.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/BidiText.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"

namespace kestrivalon {

namespace {


// A symbol and a text side by side, as a label of the header.
class IconLabel final : public QWidget {
public:
    // Both children are made without a parent; adding them to the row's layout gives them to this
    // widget. The text takes all the spare width, so the symbol stays at the leading edge.
    IconLabel(const QFont& font, AdaptiveColor colour, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_icon(new SymbolLabel(QString(), 13, colour))
        , m_text(new ThemedLabel(QString(), font, colour))
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 2, 0, 0);
        row->setSpacing(6);
        row->addWidget(m_icon);
        row->addWidget(m_text, 1);
    }

    void set(const QString& symbol, const QString& text)
    {
        m_text->setTextIfChanged(text);
        m_icon->setSymbol(symbol);
    }

private:
    SymbolLabel* m_icon;
    ThemedLabel* m_text;
};

// The page's rows need a little room at the top of the second, with a line over it.
QWidget* secondRow(QWidget* row)
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 24, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    Hairline::overlayTop(holder);
    return holder;
}

} // namespace

// The zone decides which day the instant falls in: the same moment can be one date in the
// location's zone and the next date in another.
QString TodayText::dateText(Date now, const TimeZone& zone)
{
    return DayFormat::longDate(LocalDay::containing(now, zone));
}

// Never negative: a date 90 units behind now gives 0, and so does a span that is infinite or not a
// number, so the countdown text always gets a finite value.
double TodayText::remaining(Date date, Date now)
{
    const double span = date - now;
    return std::isfinite(span) && span > 0 ? span : 0;
}

// The caller supplies the clock format through timeText, while the time left is measured from the
// countdown's own now. Any target other than the end of suhoor is worded as iftar.
TodayText::RamadanLine TodayText::ramadanLine(
    const RamadanCountdown& countdown, const std::function<QString(Date)>& timeText)
{
    const QString time = timeText(countdown.date);
    const QString left = Countdown::string(remaining(countdown.date, countdown.now), CountdownStyle::compact);
    if (countdown.target == RamadanCountdown::Target::suhoorEnds) {
        return {QCoreApplication::translate("TodayView", "Suhoor ends at %1 · in %2").arg(time, left),
            QStringLiteral("moon.stars.fill")};
    }
    return {QCoreApplication::translate("TodayView", "Iftar at %1 · in %2").arg(time, left),
        QStringLiteral("sun.horizon.fill")};
}

// The timetable is named only when three things hold: there are mosque times for today, a
// timetable is stored, and its use is switched on. If one is missing, the text falls back to the
// calculation method and the Asr school.
QString TodayText::methodText(const AppSettings& settings, const std::optional<MosqueDay>& mosqueToday)
{
    if (mosqueToday && settings.mosqueTimetable && settings.useMosqueTimetable) {
        return QCoreApplication::translate(
            "TodayView", "%1 timetable", "The mosque timetable in use; the value is its name")
            .arg(QString::fromStdString(settings.mosqueTimetable->name));
    }
    const QString school = settings.prayer.asrMethod == AsrMethod::hanafi
        ? QCoreApplication::translate("TodayView", "Hanafi Asr")
        : QCoreApplication::translate("TodayView", "Standard Asr");
    return localizedName(settings.prayer.method) + QStringLiteral(" · ") + school;
}

// The location is the one thing that picks the wording: without it the user is asked to choose a
// city, with it the text points to the high-latitude rule.
TodayText::EmptyState TodayText::emptyState(bool hasLocation)
{
    if (!hasLocation) {
        return {QCoreApplication::translate("TodayView", "Set your location"),
            QCoreApplication::translate("TodayView",
                "Kestrivalon calculates prayer times on this computer. Choose your city to start.")};
    }
    return {QCoreApplication::translate("TodayView", "No prayer times today"),
        QCoreApplication::translate("TodayView",
            "The times can't be calculated for this place today. Try another high-latitude rule in Settings.")};
}

ChipButton::ChipButton(QString symbol, const QString& title, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(std::move(symbol))
    , m_motion(new ButtonMotion(this))
{
    setText(title);
    setFont(UiFont::font(13));
    setFixedHeight(30);
    setCursor(Qt::ArrowCursor);
}

// The width from sizeHint depends on the title, so a new one needs a new layout. refreshHeader
// calls this on every model signal it listens to, and the comparison makes the unchanged case cost
// nothing more.
void ChipButton::setTitle(const QString& title)
{
    if (title != text()) {
        setText(title);
        updateGeometry();
        update();
    }
}

// Measuring and painting both go through this text, so the width reserved in sizeHint belongs to
// the string that is drawn.
QString ChipButton::shownTitle() const
{
    return BidiText::followingLayout(text(), layoutDirection() == Qt::RightToLeft);
}

QSize ChipButton::sizeHint() const
{
    const TextLine title(shownTitle(), font());
    // Leading inset, icon, gap, title and trailing inset: a title 50.3 wide needs 86.3, rounded up
    // to 87 so it is not cut. The 8, 12 and 6 must match the offsets in paintEvent, and 30 the
    // fixed height.
    return {static_cast<int>(std::ceil(8 + 12 + 6 + title.width() + 10)), 30};
}

// Presses in the corners outside the rounded shape do not count, so the area that reacts matches
// the one filled in paintEvent.
bool ChipButton::hitButton(const QPoint& position) const
{
    return HitShape::insideRoundedRect(rect(), cornerRadius, position);
}

void ChipButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    const QRectF bounds = rect();
    m_motion->applyPress(painter);
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    // The fill's strength goes from 0.05 at hover 0 to 0.08 at hover 1.
    painter.fillPath(shape, AppTheme::primaryAt(0.05 + 0.03 * m_motion->hover()).color(appearance));

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const TextLine& title = m_title.line(shownTitle(), font());
    // The icon sits at the leading edge, mirrored by hand because the chip paints itself. In a
    // chip 100 wide it starts at 8 with the title from 26; right to left it starts at 80 and the
    // title ends at 74.
    const double iconX = rightToLeft ? bounds.right() - 8 - 12 : bounds.left() + 8;
    SymbolImage::paint(
        painter, m_symbol, AppTheme::secondaryText.color(appearance), QRectF(iconX, bounds.center().y() - 6, 12, 12));
    painter.setPen(AppTheme::text.color(appearance));
    const double textX = rightToLeft ? iconX - 6 - title.width() : iconX + 12 + 6;
    // The point is the text's baseline. With a height of 30, an ascent of 12 and a descent of 4 it
    // lies at 19, so the text spans 7 to 23, centred on 15.
    title.draw(painter, QPointF(textX, bounds.center().y() + (title.ascent() - title.descent()) / 2));
    FocusRing::paint(painter, *this, bounds, 8);
}

TodayView::TodayView(AppModel& model, bool reduceMotion, QWidget* parent)
    : AppPage(24, nullptr, parent)
    , m_model(model)
    , m_reduceMotion(reduceMotion)
    , m_subtitle(new QWidget)
    , m_hijri(PageHeader::subtitleLabel(QString()))
    , m_ramadan(new IconLabel(UiFont::font(13, QFont::Medium), AppTheme::text))
    , m_locationChip(new ChipButton(QStringLiteral("mappin.and.ellipse"), QString()))
    , m_methodChip(new ChipButton(QStringLiteral("clock"), QString()))
{
    auto* subtitle = new QVBoxLayout(m_subtitle);
    subtitle->setContentsMargins(0, 0, 0, 0);
    subtitle->setSpacing(3);
    subtitle->addWidget(m_hijri);
    subtitle->addWidget(m_ramadan);

    auto* chips = new QWidget;
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    chipRow->addWidget(m_locationChip);
    chipRow->addWidget(m_methodChip);
    m_locationChip->setToolTip(QCoreApplication::translate("TodayView", "Change the location in Settings"));
    m_methodChip->setToolTip(QCoreApplication::translate("TodayView", "Change the calculation method in Settings"));
    connect(m_locationChip, &QAbstractButton::clicked, this, [this] {
        // The pane is requested before Settings is opened, so the request is already in the model
        // when openSettings runs.
        m_model.setRequestedSettingsPane(SettingsPane::location);
        m_model.openSettings();
    });
    connect(m_methodChip, &QAbstractButton::clicked, this, [this] {
        m_model.setRequestedSettingsPane(SettingsPane::calculation);
        m_model.openSettings();
    });

    setHeader(new PageHeader(QString(), m_subtitle, chips));

    for (const auto signal : {&AppModel::nowChanged, &AppModel::hijriChanged, &AppModel::ramadanChanged,
             &AppModel::settingsChanged, &AppModel::statusChanged, &AppModel::prayerDayChanged}) {
        connect(&m_model, signal, this, &TodayView::refreshHeader);
    }
    // Of the header's signals only these two also reach the body: a clock tick alone rewrites the
    // header and leaves the rows untouched.
    connect(&m_model, &AppModel::statusChanged, this, &TodayView::refreshBody);
    connect(&m_model, &AppModel::settingsChanged, this, &TodayView::refreshBody);
    // The signals report later changes, so the first fill is done here. It has to follow
    // setHeader, because refreshHeader writes the title through header().
    refreshHeader();
    refreshBody();
}

PrayerDial* TodayView::dial() const
{
    return m_dial;
}

void TodayView::refreshHeader()
{
    const auto& location = m_model.settings().location;
    // The date follows the chosen location's time zone; the current zone stands in until there is
    // a location.
    header()->setTitle(TodayText::dateText(m_model.now(), location ? location->timeZone() : TimeZone::current()));
    if (const auto& hijri = m_model.hijri()) {
        m_hijri->setTextIfChanged(localizedDescription(*hijri));
    }
    m_hijri->setVisible(m_model.hijri().has_value());
    if (const auto& ramadan = m_model.ramadan()) {
        const TodayText::RamadanLine line
            = TodayText::ramadanLine(*ramadan, [this](Date date) { return m_model.timeText(date); });
        // The cast holds because the constructor puts an IconLabel, a type local to this source,
        // in m_ramadan and nothing here replaces it.
        static_cast<IconLabel*>(m_ramadan)->set(line.symbol, line.text);
    }
    m_ramadan->setVisible(m_model.ramadan().has_value());
    // With neither line to show, the whole subtitle is hidden, not just its two labels.
    m_subtitle->setVisible(m_model.hijri() || m_model.ramadan());
    m_locationChip->setTitle(m_model.locationName());
    m_methodChip->setTitle(TodayText::methodText(m_model.settings(), m_model.mosqueToday()));
}

// Three outcomes: rows that are up take the new status, an empty state that is up stays unless its
// wording must change, and anything else is rebuilt. A status that disappears while rows are shown
// falls through to the rebuild, as does the first call, when there is no body yet.
void TodayView::refreshBody()
{
    const std::optional<PrayerStatus>& status = m_model.status();
    if (status && m_showsRows && m_dial) {
        // Updating in place keeps the dial and the prayer list as the same widgets from one status
        // to the next.
        m_dial->setStatus(*status);
        m_prayers->setStatus(*status);
        return;
    }
    const bool hasLocation = m_model.settings().location.has_value();
    if (!status && !m_showsRows && m_body) {
        // The empty state's texts follow the location; any other settings write leaves it (and
        // the focus on its button) alone.
        if (m_emptyWithLocation != hasLocation) {
            clearBlocks();
            addBlock(m_body = makeEmptyState());
            m_emptyWithLocation = hasLocation;
        }
        return;
    }
    clearBlocks();
    m_showsRows = status.has_value();
    m_body = status ? makeRows(*status) : makeEmptyState();
    // Records which wording the empty state was built with, for the comparison above; it is unset
    // while rows are shown.
    m_emptyWithLocation = status ? std::nullopt : std::optional(hasLocation);
    addBlock(m_body);
}

// Sets m_dial and m_prayers as it builds, since refreshBody later passes new statuses to them. The
// week and coming-up sections get just the model and are not kept in members.
QWidget* TodayView::makeRows(const PrayerStatus& status)
{
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(24);

    auto* first = new QWidget;
    auto* firstLayout = new SplitColumnsLayout(SplitColumns::dialAndPrayers(), first);
    m_dial = new PrayerDial(m_model, status, m_reduceMotion);
    m_prayers = new PrayersSection(m_model, status, m_reduceMotion);
    firstLayout->addWidget(m_dial);
    firstLayout->addWidget(m_prayers);
    rows->addWidget(first);

    auto* second = new QWidget;
    auto* secondLayout = new SplitColumnsLayout(SplitColumns::weekAndComingUp(), second);
    secondLayout->addWidget(new WeekSection(m_model, m_reduceMotion));
    secondLayout->addWidget(new ComingUpSection(m_model));
    rows->addWidget(secondRow(second));
    return body;
}

QWidget* TodayView::makeEmptyState()
{
    const TodayText::EmptyState texts = TodayText::emptyState(m_model.settings().location.has_value());
    auto* empty = new QWidget;
    empty->setMinimumHeight(320);
    auto* column = new QVBoxLayout(empty);
    column->setSpacing(8);
    // This stretch and the one after the button share the spare height, which centres the content
    // within the minimum of 320.
    column->addStretch(1);
    column->addWidget(new SymbolLabel(QStringLiteral("location.slash"), 40, AppTheme::secondaryText), 0, Qt::AlignCenter);
    auto* title = new ThemedLabel(texts.title, UiFont::font(20, QFont::DemiBold), AppTheme::text);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* description = new ThemedLabel(texts.description, UiFont::font(13), AppTheme::secondaryText);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    column->addWidget(description);
    auto* button = new QPushButton(QCoreApplication::translate("TodayView", "Open Settings"));
    button->setFont(UiFont::font(13));
    // Unlike the chips, this button opens Settings without requesting a pane.
    connect(button, &QPushButton::clicked, &m_model, &AppModel::openSettings);
    column->addWidget(button, 0, Qt::AlignCenter);
    column->addStretch(1);
    return empty;
}

// Gathers the moving values of the dial, the prayer list and the week. The week section has no
// member of its own, so it is looked up among the children.
std::vector<MovingValue*> TodayView::movements() const
{
    std::vector<MovingValue*> values;
    const auto add = [&values](const std::vector<MovingValue*>& more) {
        values.insert(values.end(), more.begin(), more.end());
    };
    if (m_dial) {
        add(m_dial->movements());
    }
    if (m_prayers) {
        add(m_prayers->movements());
    }
    for (const auto* week : findChildren<WeekSection*>()) {
        add(week->movements());
    }
    return values;
}

// The dial's draw-in is finished first, and the values are gathered after that. Each is then
// brought to its end, and the week section finishes its own animations last.
void TodayView::finishAnimations()
{
    if (m_dial) {
        m_dial->finishDrawIn();
    }
    for (MovingValue* value : movements()) {
        value->finish();
    }
    for (auto* week : findChildren<WeekSection*>()) {
        week->finishAnimations();
    }
}

} // namespace kestrivalon
