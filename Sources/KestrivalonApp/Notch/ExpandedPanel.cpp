/*
 * Draws the expanded notch and keeps child widgets over the drawing for clicks and accessibility.
 * Model signals lead to refresh(), which updates the spots, lays them out and asks for a repaint;
 * paintEvent() then works out the note and columns again from the model. Drawing and spots share
 * notePlace() and columnBox(), whose boxes count from the leading edge and go through placed()
 * before use. PeekView chooses between this panel and the peek card and stretches its choice over
 * itself.
 */
#include "Notch/ExpandedPanel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/NotchIconButton.h"
#include "Notch/NotchTheme.h"
#include "Notch/PeekCard.h"

namespace kestrivalon {

namespace {

constexpr double panelSideInset = 18;
constexpr double panelTopInset = 8;
constexpr double tabWidth = 36;
constexpr double tabHeight = 28;
constexpr double tabSpacing = 4;
constexpr double noteMinimumGap = 8;
constexpr double notePadding = 4;
constexpr double toolbarGap = 12;
constexpr double columnSpacing = 6;
constexpr double columnPadding = 9;
constexpr double columnRadius = 14;
constexpr double dotSide = 6;
constexpr double markLineHeight = 16;

// Used both to measure the note in notePlace() and to draw it, so that the box matches the text.
QFont noteFont()
{
    return UiFont::font(13, QFont::Medium);
}

// Adds up the rows that paintEvent() stacks, so a change to one needs the same change in the
// other. With a name 16 high and a time 23 high: 9 + 16 + 2 + 23 + 2 + 16 + 9 = 77.
double columnHeight()
{
    const double nameHeight = TextLine(QStringLiteral("A"), UiFont::font(13, QFont::DemiBold)).height();
    const double timeHeight = TextLine(QStringLiteral("0"), UiFont::font(19, QFont::DemiBold), true).height();
    return columnPadding + nameHeight + 2 + timeHeight + 2 + markLineHeight + columnPadding;
}

} // namespace

std::optional<ExpandedPanel::Note> ExpandedPanel::note(const std::optional<QString>& calendarWarning,
    const std::optional<QString>& pastDayTitle, const std::optional<QString>& hijri)
{
    if (calendarWarning) {
        return Note{Note::Kind::calendarWarning, *calendarWarning};
    }
    if (pastDayTitle) {
        return Note{Note::Kind::pastDay, *pastDayTitle};
    }
    if (hijri) {
        return Note{Note::Kind::hijri, *hijri};
    }
    return std::nullopt;
}

std::vector<ExpandedPanel::Column> ExpandedPanel::columns(
    const std::vector<PrayerEvent>& prayerDay, const PrayerStatus& status, const PrayerLog& log)
{
    std::vector<Column> result;
    for (const PrayerEvent& event : prayerDay) {
        Column column{.event = event, .isCurrent = false, .isMarked = false, .timeLeft = std::nullopt};
        column.isCurrent = status.current && *status.current == event;
        column.isMarked = log.isPrayed(event);
        // The check and the time left share one line of the column, so a marked prayer gets no
        // time left.
        if (column.isCurrent && !column.isMarked && status.currentEndsAt) {
            column.timeLeft = *status.currentEndsAt - status.now;
        }
        result.push_back(column);
    }
    return result;
}

ExpandedPanel::ExpandedPanel(AppModel& model, QWidget* parent)
    : NotchCard(model, parent)
    , m_noteSpot(new AccessibleSpot(QAccessible::StaticText, this))
{
    using Look = NotchIconButton::Look;
    // The order of the calls below is the order of m_tabs, and layoutChildren() places the tabs by
    // index: the first three lead, the others trail. A new tab needs changes there and in
    // notePlace(), which counts three and two as well.
    const auto tab = [this](const char* symbol, const QString& label) {
        auto* button = new NotchIconButton(QString::fromLatin1(symbol), label, Look::tab, this);
        m_tabs.push_back(button);
        return button;
    };
    // Today is what this panel already shows, so its tab is selected and has no click handler.
    tab("clock", QCoreApplication::translate("ExpandedPanel", "Today"))->setSelected(true);
    connect(tab("circle.dotted", QCoreApplication::translate("ExpandedPanel", "Tasbih")), &QAbstractButton::clicked,
        this, [this] { this->model().openTasbih(); });
    connect(tab("book.closed", QCoreApplication::translate("ExpandedPanel", "Adhkar")), &QAbstractButton::clicked, this,
        [this] {
            // Set before openApp(), so that the request is already in the model when the app
            // opens.
            this->model().setRequestedSection(AppSection::adhkar);
            this->model().openApp();
        });
    connect(tab("macwindow", QCoreApplication::translate("ExpandedPanel", "Open app")), &QAbstractButton::clicked, this,
        [this] { this->model().openApp(); });
    connect(tab("gearshape", QCoreApplication::translate("ExpandedPanel", "Settings")), &QAbstractButton::clicked, this,
        [this] { this->model().openSettings(); });
    // The list compiles because these signals share one member pointer type; a signal with other
    // parameters needs its own connect().
    for (const auto signal : {&AppModel::statusChanged, &AppModel::prayerDayChanged, &AppModel::prayerLogChanged,
             &AppModel::calendarOverlapChanged, &AppModel::hijriChanged, &AppModel::settingsChanged}) {
        connect(&model, signal, this, &ExpandedPanel::refresh);
    }
    // Fills the spots once before any signal arrives; the tabs and m_noteSpot must exist by now,
    // because the layout touches them.
    refresh();
}

// Nothing is cached: refresh(), layoutChildren() and paintEvent() each ask again, so they see the
// model as it is at that moment.
std::optional<ExpandedPanel::Note> ExpandedPanel::currentNote() const
{
    const AppModel& model = this->model();
    std::optional<QString> warning;
    if (model.calendarOverlap()) {
        warning = PrayerText::calendarWarning(
            *model.calendarOverlap(), [&model](Date date) { return model.timeText(date); },
            model.settings().calendarShowsTitles, model.settings().discreetNames);
    }
    std::optional<QString> hijri;
    if (model.hijri()) {
        hijri = localizedDescription(*model.hijri());
    }
    return note(warning, model.pastPrayerDayTitle(), hijri);
}

QSize ExpandedPanel::sizeHint() const
{
    return {440, 142};
}

void ExpandedPanel::refresh()
{
    const AppModel& model = this->model();
    const std::optional<Note> note = currentNote();
    m_noteSpot->setVisible(note.has_value());
    m_noteSpot->setAccessibleName(note ? note->text : QString());
    m_noteSpot->setToolTip(note && note->kind == Note::Kind::calendarWarning ? note->text : QString());

    std::vector<Column> shown;
    // Without a status or a prayer day the list stays empty, which hides every column spot;
    // paintEvent() writes a message under the same condition.
    if (model.status() && !model.prayerDay().empty()) {
        shown = columns(model.prayerDay(), *model.status(), model.prayerLog());
    }
    // Spots are added when needed and not deleted here: surplus ones are hidden in the loop below
    // and used again when the count grows.
    while (m_columnSpots.size() < shown.size()) {
        auto* spot = new AccessibleSpot(QAccessible::StaticText, this);
        // The columns take no clicks, so mouse events pass through to the panel beneath.
        spot->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_columnSpots.push_back(spot);
    }
    const bool discreet = model.settings().discreetNames;
    for (std::size_t i = 0; i < m_columnSpots.size(); ++i) {
        AccessibleSpot* spot = m_columnSpots[i];
        spot->setVisible(i < shown.size());
        if (i >= shown.size()) {
            continue;
        }
        const Column& column = shown[i];
        // The column is read as one: its name, its time and, while it runs, the time left.
        QStringList parts{displayName(column.event.prayer, discreet), model.timeText(column.event.date)};
        if (column.timeLeft) {
            parts << Countdown::string(*column.timeLeft, CountdownStyle::spoken);
        }
        spot->setAccessibleName(parts.join(listSeparator()));
        spot->setValue(
            column.isMarked ? QCoreApplication::translate("ExpandedPanel", "Prayed", "A marked prayer's column")
                            : QString());
    }
    // Must follow the loop above, because layoutChildren() counts the spots that are set visible.
    layoutChildren();
    update();
}

ExpandedPanel::NotePlace ExpandedPanel::notePlace(const Note& note) const
{
    // Between the left tabs and the right ones, ending 4 points before them, kept to the
    // trailing side of its room.
    const double left = panelSideInset + 3 * tabWidth + 2 * tabSpacing + tabSpacing + noteMinimumGap;
    const double right = width() - panelSideInset - 2 * tabWidth - 2 * tabSpacing - notePadding;
    const bool warning = note.kind == Note::Kind::calendarWarning;
    const double symbolSide = warning ? 13 * SymbolImage::squareScale : 0;
    const double symbolGap = warning ? 4 : 0;
    // At a width of 440, left is 146 and right is 338, so a note without a symbol has 192 points;
    // a text 100 wide then starts at 238. In a narrow panel the room stops at 0 instead of going
    // negative.
    const double room = std::max(0.0, right - left - symbolSide - symbolGap);
    // Measures the text after shrinking. The 0.8 has to match the one in paintEvent(), or the box
    // would no longer fit the drawn text.
    const double textWidth = TextLine::fitted(note.text, noteFont(), room, 0.8).width();
    const double start = right - (symbolSide + symbolGap + textWidth);
    return {
        .symbol = QRectF(start, panelTopInset + (tabHeight - symbolSide) / 2, symbolSide, symbolSide),
        .text = QRectF(start + symbolSide + symbolGap, panelTopInset, textWidth, tabHeight),
        .textRoom = room,
    };
}

// At a width of 440, five columns share 404 points less four gaps of 6, which makes 76 each;
// column 1 starts at 18 + 82 = 100 and column 4 ends at 422, the side inset. A count of 0 is
// treated as 1 to avoid dividing by zero.
QRectF ExpandedPanel::columnBox(std::size_t index, std::size_t count) const
{
    const double inner = std::max(0.0, width() - 2 * panelSideInset);
    const double n = static_cast<double>(std::max<std::size_t>(count, 1));
    const double columnWidth = std::max(0.0, (inner - columnSpacing * (n - 1)) / n);
    const double top = panelTopInset + tabHeight + toolbarGap;
    return {panelSideInset + static_cast<double>(index) * (columnWidth + columnSpacing), top, columnWidth, columnHeight()};
}

// No layout manager is involved, so the children are moved by hand; the drawing follows by itself,
// since it reads width() each time.
void ExpandedPanel::resizeEvent(QResizeEvent* event)
{
    NotchCard::resizeEvent(event);
    layoutChildren();
}

void ExpandedPanel::layoutChildren()
{
    // Three tabs from the leading edge, two at the trailing edge.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        // The trailing tabs are counted back from the far edge: at a width of 440, tab 3 starts at
        // 440 - 18 - 72 - 4 = 346 and tab 4 at 440 - 18 - 36 = 386.
        const double x = i < 3 ? panelSideInset + static_cast<double>(i) * (tabWidth + tabSpacing)
                               : width() - panelSideInset - static_cast<double>(m_tabs.size() - i) * tabWidth
                - static_cast<double>(m_tabs.size() - 1 - i) * tabSpacing;
        m_tabs[i]->setGeometry(placed(QRectF(x, panelTopInset, tabWidth, tabHeight)).toRect());
    }
    if (const std::optional<Note> note = currentNote()) {
        const NotePlace place = notePlace(*note);
        // A note without a symbol has a symbol box of zero size, which united() ignores, so the
        // spot covers the text alone.
        m_noteSpot->setGeometry(placed(place.symbol.united(place.text)).toAlignedRect());
    }
    std::size_t shown = 0;
    for (const AccessibleSpot* spot : m_columnSpots) {
        // isVisibleTo() ignores whether the panel itself is on screen. With isVisible() the count
        // would be 0 while the panel is hidden, as during construction, and the columns would get
        // no geometry.
        shown += spot->isVisibleTo(this) ? 1 : 0;
    }
    // The visible spots are the first ones in the list, because refresh() hides from the end, so
    // the index here is also the column's index.
    for (std::size_t i = 0; i < shown; ++i) {
        m_columnSpots[i]->setGeometry(placed(columnBox(i, shown)).toAlignedRect());
    }
}

void ExpandedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const AppModel& model = this->model();
    const bool discreet = model.settings().discreetNames;
    const double inner = std::max(0.0, width() - 2 * panelSideInset);

    if (const std::optional<Note> note = currentNote()) {
        const NotePlace place = notePlace(*note);
        const bool warning = note->kind == Note::Kind::calendarWarning;
        // Same font, room and smallest scale as in notePlace(), which gives the width already used
        // for the box.
        const TextLine text = TextLine::fitted(note->text, noteFont(), place.textRoom, 0.8);
        const Rgba color = warning              ? Ink::attention.resolved(Theme::appearance)
            : note->kind == Note::Kind::pastDay ? Theme::secondaryText
                                                : Ink::sacred.resolved(Theme::appearance);
        if (warning) {
            SymbolImage::paint(painter, QStringLiteral("calendar.badge.exclamationmark"), color, placed(place.symbol));
        }
        painter.setPen(QColor(color));
        text.draw(painter, placed(place.text), Qt::AlignLeft);
    }

    const double top = panelTopInset + tabHeight + toolbarGap;
    const std::optional<PrayerStatus>& status = model.status();
    // The message takes the place of the columns, starting at the same top edge; the tabs and the
    // note remain.
    if (!status || model.prayerDay().empty()) {
        painter.setPen(QColor(Theme::secondaryText));
        painter.setFont(UiFont::font(13));
        painter.drawText(QRectF(panelSideInset, top, inner, height() - top),
            Qt::TextWordWrap | Qt::AlignTop | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
            QCoreApplication::translate("ExpandedPanel",
                "Prayer times can't be calculated for this place today. Try another high-latitude rule in Settings."));
        return;
    }

    // The class name is needed in the call: the new variable already hides the function of the
    // same name within its own initializer.
    const std::vector<Column> columns = ExpandedPanel::columns(model.prayerDay(), *status, model.prayerLog());
    const QFont nameFont = UiFont::font(13, QFont::DemiBold);
    const QFont otherNameFont = UiFont::font(13, QFont::Medium);
    const QFont timeFont = UiFont::font(19, QFont::DemiBold);
    const QFont leftFont = UiFont::font(12, QFont::DemiBold);
    // Row heights come from sample characters and not from each text, so names and times line up
    // across columns even where one was shrunk. columnHeight() measures the same way.
    const double nameHeight = TextLine(QStringLiteral("A"), nameFont).height();
    const double timeHeight = TextLine(QStringLiteral("0"), timeFont, true).height();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        const QRectF box = placed(columnBox(i, columns.size()));
        if (column.isCurrent) {
            QPainterPath path;
            path.addRoundedRect(box, columnRadius, columnRadius);
            painter.fillPath(path, QColor(Ink::OnBlack::highlight));
        }
        // A column 76 wide leaves 72 for text; the running prayer's name gets 62 of it, as the dot
        // takes 6 and its gap 4.
        const double room = std::max(0.0, box.width() - 4);
        // The name row, centred, with the dot before the running prayer's name.
        const TextLine name = TextLine::fitted(displayName(column.event.prayer, discreet),
            column.isCurrent ? nameFont : otherNameFont, room - (column.isCurrent ? dotSide + 4 : 0), 0.75);
        // Dot, gap and name are centred as one unit, so the name alone sits slightly off the
        // middle.
        const double rowWidth = name.width() + (column.isCurrent ? dotSide + 4 : 0);
        const double rowLeft = box.center().x() - rowWidth / 2;
        const double nameTop = box.top() + columnPadding;
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        if (column.isCurrent) {
            // With a row from 100 to 150 and a name 40 wide, left to right puts the dot at 100 and
            // the name at 110; right to left puts the name at 100 and the dot at 144.
            const double dotX = rightToLeft ? rowLeft + rowWidth - dotSide : rowLeft;
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ink::prayerOnBlack(column.event.prayer).color(Theme::appearance));
            painter.drawEllipse(QRectF(dotX, nameTop + (nameHeight - dotSide) / 2, dotSide, dotSide));
        }
        // Has to be set again here, since drawing the dot switched the pen off.
        painter.setPen(QColor(column.isCurrent ? Theme::primaryText : Theme::secondaryText));
        const double nameX = rightToLeft || !column.isCurrent ? rowLeft : rowLeft + dotSide + 4;
        name.draw(painter, QRectF(nameX, nameTop, name.width(), nameHeight), Qt::AlignLeft);

        const TextLine time = TextLine::fitted(model.timeText(column.event.date), timeFont, room, 0.75, true);
        painter.setPen(QColor(Theme::primaryText));
        const double timeTop = nameTop + nameHeight + 2;
        time.draw(painter, QRectF(box.left(), timeTop, box.width(), timeHeight), Qt::AlignHCenter);

        // The line's height is reserved in every column, and it stays blank for a prayer that is
        // neither marked nor running with a known end.
        const QRectF markLine(box.left(), timeTop + timeHeight + 2, box.width(), markLineHeight);
        if (column.isMarked) {
            const double side = 12 * SymbolImage::squareScale;
            SymbolImage::paint(painter, QStringLiteral("checkmark"), Theme::accent,
                QRectF(markLine.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        } else if (column.timeLeft) {
            // Drawn in the compact style, while the spot's accessible name spells the same value
            // in the spoken one.
            const TextLine left = TextLine::fitted(
                Countdown::string(*column.timeLeft, CountdownStyle::compact), leftFont, room, 0.75, true);
            left.draw(painter, markLine, Qt::AlignHCenter);
        }
    }
}

// The cast gives both branches a common type, as pointers to two sibling classes have none. The
// card is a child of this view, which therefore deletes it, and the choice stays fixed for the
// view's lifetime.
PeekView::PeekView(AppModel& model, bool isExpanded, QWidget* parent)
    : QWidget(parent)
    , m_isExpanded(isExpanded)
    , m_card(isExpanded ? static_cast<NotchCard*>(new ExpandedPanel(model, this)) : new PeekCard(model, this))
{
    setFocusPolicy(Qt::NoFocus);
}

QSize PeekView::sizeHint() const
{
    return m_card->sizeHint();
}

void PeekView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The card fills the whole view; for an ExpandedPanel a new size leads on to its own
    // resizeEvent() and so to a new layout of its children.
    m_card->setGeometry(rect());
}

} // namespace kestrivalon
