/*
 * Shows a tasbih session as a card with two faces, one for counting and one for the finished
 * session, and animates the changes between states. The model owns the session: clicks and resets
 * go to it, and its signals lead to refresh(), which compares the new session with the copy kept
 * here, starts the matching animations, replaces the copy and lays out the children. Text, digits
 * and the progress line are painted, while buttons and accessibility spots are child widgets, so
 * layout and painting must compute the same positions. Painting reads the animations' current
 * values, with a resting value for those that are stopped.
 */
#include "Notch/TasbihView.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "Design/Motion.h"
#include "Design/QuranLine.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Design/WidgetFade.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/CardPicture.h"
#include "Notch/NotchButton.h"
#include "Notch/NotchIconButton.h"
#include "Notch/NotchShape.h"
#include "Notch/NotchTheme.h"
#include "SettingsWindow/GeneralSettingsPane.h"

namespace kestrivalon {

namespace {

// Positions are worked out from the left as leading and then passed through placed(), which gives
// the rectangle for the view's direction.
constexpr double sideInset = 20;
constexpr double topInset = 8;
constexpr double rowSpacing = 12;
constexpr double lineHeight = 4;
constexpr double glyphSide = 24;
// The buttons reach this far past the count's trailing edge.
constexpr double buttonOverhang = 6;
constexpr double arabicSize = 24;
constexpr double phraseSpacing = 2;
constexpr double countSpacing = 3;
constexpr double finishedButtonSpacing = 8;

QFont countFont()
{
    return UiFont::font(40, QFont::DemiBold);
}

QFont targetFont()
{
    return UiFont::font(17, QFont::DemiBold);
}

QFont transliterationFont()
{
    return UiFont::font(14, QFont::DemiBold);
}

QFont captionFont()
{
    return UiFont::font(11, QFont::Medium);
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString tasbihCompleteText()
{
    return QCoreApplication::translate("TasbihView", "Tasbih complete");
}

QString dhikrTotalText(const TasbihSession& session)
{
    // The plural form takes an int, so the 64-bit total is capped at a billion before it is
    // narrowed; a larger total is shown as that cap.
    const int total = static_cast<int>(std::min<std::int64_t>(session.totalTarget(), 1'000'000'000));
    return QCoreApplication::translate("TasbihView", "%n dhikr", "Tasbih complete: how many dhikr were counted", total);
}

QString countText(std::int64_t count)
{
    return QCoreApplication::translate("TasbihView", "%1", "Tasbih count").arg(count);
}

// The target as drawn: it has no letter to take a direction from, so it is given the view's. Right
// to left its slash then stands at its right, beside the count: "33 / ١٢", read from the right.
QString targetLine(std::int64_t target, Qt::LayoutDirection direction)
{
    const QString text = TasbihView::targetText(target);
    // U+200F is the invisible right-to-left mark: it sets the text's direction without adding a
    // visible character.
    return direction == Qt::RightToLeft ? QChar(0x200F) + text : text;
}

// The height of the count's digits above their baseline: the count's box is its digits, not the
// font's whole line, so the phrase and the count share one bottom edge.
double countCapHeight()
{
    return QFontMetricsF(countFont()).capHeight();
}

Rgba fillColor(bool accent)
{
    return accent ? Theme::accent : Ink::OnBlack::progress;
}

} // namespace

// The first count decides which kind of caption can appear. Before it the caption is a hint on how
// to count; after it only the next phrase is announced, and only while the current one is complete
// and another follows. So 12 of 33 gives no caption, and 33 of 33 on the last phrase gives none
// either.
std::optional<TasbihView::Caption> TasbihView::caption(
    const TasbihSession& session, TasbihShortcut shortcut, bool shortcutRegistered)
{
    if (session.totalCount() > 0) {
        const std::optional<Dhikr> next = session.nextPhrase();
        if (session.isPhraseComplete() && next) {
            return Caption{
                QCoreApplication::translate("TasbihView", "Next: %1", "Tasbih: the phrase after the one just completed")
                    .arg(text(next->transliteration())),
                true};
        }
        return std::nullopt;
    }
    // A shortcut that could not be registered is treated like one that is off, so the hint does
    // not name keys that would do nothing.
    const QString keys = shortcutRegistered ? shortcutKeys(shortcut) : QString();
    if (keys.isEmpty()) {
        return Caption{QCoreApplication::translate("TasbihView", "Click anywhere to count"), false};
    }
    return Caption{QCoreApplication::translate("TasbihView", "Click anywhere or press %1",
                       "Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T")
                       .arg(keys),
        false};
}

QString TasbihView::shortcutKeys(TasbihShortcut shortcut)
{
    // The same names as the settings pane where the keys are chosen.
    return shortcut == TasbihShortcut::off ? QString() : GeneralSettingsPane::keyText(shortcut);
}

// Splits the width among the phrases in proportion to their targets, after taking out the gaps
// between them. With targets 33, 33 and 34, a total of 100 and 300 points left after the gaps, the
// segments are 99, 99 and 102 wide. The result has one entry per phrase in the phrases' order,
// which paintLine() needs to blend two states entry by entry.
std::vector<TasbihView::Segment> TasbihView::segments(const TasbihSession& session, double width)
{
    const auto& phrases = session.phrases();
    const std::size_t count = phrases.size();
    std::vector<Segment> result;
    // Without this return, count - 1 below would wrap round to a huge unsigned number.
    if (count == 0) {
        return result;
    }
    // At least 1, since the segment widths are divided by it.
    const double total = static_cast<double>(std::max<std::int64_t>(session.totalTarget(), 1));
    // An infinite or NaN width counts as 0: the segments then have no width but keep their fills.
    const double available = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    const double room = std::max(0.0, available - segmentGap * static_cast<double>(count - 1));
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(session.phraseIndex(), 0));
    // A NaN passes through the clamp, which is why the fill below tests the value again before
    // using it.
    const double progress = std::clamp(session.phraseProgress(), 0.0, 1.0);
    double x = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Segment segment;
        segment.x = x;
        segment.width = std::max(0.0, static_cast<double>(phrases[i].target()) * room / total);
        if (session.isFinished()) {
            segment.fill = 1;
            segment.isAccent = true;
        } else {
            // Phrases before the current one are full and those after it empty. At index 1 with
            // progress 0.5, three phrases get 1, 0.5 and 0.
            segment.fill = i < index ? 1.0 : i == index ? (std::isfinite(progress) ? progress : 0.0) : 0.0;
            segment.isAccent = i == index && session.isPhraseComplete();
        }
        result.push_back(segment);
        x += segment.width + segmentGap;
    }
    return result;
}

double TasbihView::bumpScale(double seconds, bool reduceMotion)
{
    constexpr double low = 0.94;
    constexpr double down = 0.06;
    if (reduceMotion || seconds <= 0 || seconds >= bumpSeconds) {
        return 1;
    }
    if (seconds < down) {
        return 1 - (1 - low) * Motion::easeInOut.value(seconds / down);
    }
    // A spring of 0.5 s with a bounce of 0.3, cut off where the keyframe ends.
    constexpr Spring back{0.5, 0.7, 0};
    return low + (1 - low) * back.value(seconds - down);
}

// The children get this widget as parent, which deletes them with it. Nothing is animated from
// here: m_session is still empty when refresh() runs at the end, so the card opens in its resting
// state.
TasbihView::TasbihView(AppModel& model, QWidget* parent)
    : NotchCard(model, parent)
    , m_prayerTimes(new NotchIconButton(QStringLiteral("clock"),
          QCoreApplication::translate("TasbihView", "Show prayer times"), NotchIconButton::Look::glyph, this))
    , m_reset(new NotchIconButton(QStringLiteral("arrow.counterclockwise"),
          QCoreApplication::translate("TasbihView", "Reset"), NotchIconButton::Look::glyph, this))
    , m_close(new NotchIconButton(QStringLiteral("xmark"), QCoreApplication::translate("TasbihView", "Close"),
          NotchIconButton::Look::glyph, this))
    , m_finishedCloseGlyph(new NotchIconButton(QStringLiteral("xmark"),
          QCoreApplication::translate("TasbihView", "Close"), NotchIconButton::Look::glyph, this))
    , m_again(new NotchButton(QCoreApplication::translate("TasbihView", "Again"), true, std::nullopt, this))
    , m_finishedClose(new NotchButton(QCoreApplication::translate("TasbihView", "Close"), false, std::nullopt, this))
    , m_phraseSpot(new AccessibleSpot(QAccessible::Button, this))
    , m_countSpot(new AccessibleSpot(QAccessible::StaticText, this))
    , m_captionSpot(new AccessibleSpot(QAccessible::StaticText, this))
    , m_finishedTitleSpot(new AccessibleSpot(QAccessible::StaticText, this))
    , m_finishedTotalSpot(new AccessibleSpot(QAccessible::StaticText, this))
    , m_bump(new QVariantAnimation(this))
    , m_phraseSlide(new CurveAnimation(this))
    , m_lineGrowth(new CurveAnimation(this))
    , m_faceSwitch(new CurveAnimation(this))
    , m_countRoll(new CurveAnimation(this))
{
    connect(m_prayerTimes, &QAbstractButton::clicked, this, [this] { this->model().showPrayerTimes(); });
    // Counting by activating the phrase, as a click on the panel counts.
    m_phraseSpot->setAction(QStringLiteral("count"), [this] { this->model().countTasbih(); });
    // Clicks on the phrase and the count are the panel's: they count through the root view.
    for (AccessibleSpot* spot : {m_phraseSpot, m_countSpot, m_captionSpot, m_finishedTitleSpot, m_finishedTotalSpot}) {
        // Without this the spots, lying above the painted text, would take the clicks meant for
        // counting.
        spot->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(m_reset, &QAbstractButton::clicked, this, &TasbihView::resetSession);
    connect(m_again, &QAbstractButton::clicked, this, &TasbihView::resetSession);
    for (QAbstractButton* button :
        std::initializer_list<QAbstractButton*>{m_close, m_finishedCloseGlyph, m_finishedClose}) {
        connect(button, &QAbstractButton::clicked, this, [this] { this->model().closeTasbih(); });
    }
    // The value runs linearly from 0 to bumpSeconds over as many seconds, so it is the elapsed
    // time that bumpScale() expects.
    m_bump->setStartValue(0.0);
    m_bump->setEndValue(bumpSeconds);
    m_bump->setDuration(static_cast<int>(bumpSeconds * 1000));
    for (QVariantAnimation* animation :
        std::initializer_list<QVariantAnimation*>{m_bump, m_phraseSlide, m_lineGrowth, m_faceSwitch, m_countRoll}) {
        // Each step only asks for a repaint; paintEvent() fetches the values itself. The qOverload
        // picks the update() without arguments.
        connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    // Forgetting the old index ends the drawing of the phrase that slid out.
    connect(m_phraseSlide, &QAbstractAnimation::finished, this, [this] {
        m_previousPhraseIndex.reset();
        update();
    });
    // The buttons are child widgets and not part of paintEvent(), so their opacity has to be
    // stepped separately from the painted face.
    connect(m_faceSwitch, &QVariantAnimation::valueChanged, this, &TasbihView::fadeFaceButtons);
    // By the time finished is emitted the animation is stopped, so fadeFaceButtons() reads the
    // resting value 1 and leaves the buttons fully opaque. The picture of the old face is released
    // here too.
    connect(m_faceSwitch, &QAbstractAnimation::finished, this, [this] {
        m_outgoingFace = QPixmap();
        fadeFaceButtons();
        update();
    });
    // The session, the prayer status, the settings and the shortcut's registration all affect what
    // is shown, so a change in one of them runs the same full refresh.
    for (const auto signal : {&AppModel::tasbihChanged, &AppModel::statusChanged, &AppModel::settingsChanged,
             &AppModel::tasbihShortcutUnavailableChanged}) {
        connect(&model, signal, this, &TasbihView::refresh);
    }
    refresh();
}

QSize TasbihView::sizeHint() const
{
    return {340, 132};
}

Movement TasbihView::countRoll(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.2, 0.85, 0});
}

Movement TasbihView::faceSwitch(bool reduceMotion)
{
    return reduceMotion ? Movement::along(Motion::easeOut, 0.2) : Movement::by(Spring{0.4, 1, 0});
}

// A stopped animation still holds a value from its last run or its start, so the state is checked
// and the caller says what rest means: 1 for progress, bumpSeconds for the bump.
double TasbihView::animationValue(const QVariantAnimation* animation, double idle) const
{
    return animation->state() != QAbstractAnimation::Stopped ? animation->currentValue().toDouble() : idle;
}

// Works on a copy and hands it back to the model. m_session is left alone, so that refresh() can
// still compare old with new and animate the reset.
void TasbihView::resetSession()
{
    // Back to the first bead of the first phrase; the phrases stay.
    if (std::optional<TasbihSession> session = model().tasbih()) {
        session->reset();
        model().setTasbih(std::move(session));
    }
}

void TasbihView::refresh()
{
    const std::optional<TasbihSession>& next = model().tasbih();
    const double lineWidth = std::max(0.0, width() - 2 * sideInset);
    // Animations need an old and a new session and a visible card; otherwise the new state is
    // simply taken over.
    if (m_session && next && isVisible()) {
        if (next->isFinished() != m_session->isFinished()) {
            // The face going is pictured as it stands now, before anything of the change moves.
            // An effect on the card (the root view's reveal) is left out of the picture.
            QGraphicsEffect* effect = graphicsEffect();
            const bool effectOn = effect && effect->isEnabled();
            if (effectOn) {
                effect->setEnabled(false);
            }
            m_outgoingFace = cardPicture(*this);
            // Only an effect that was on before is turned on again; one that was already disabled
            // stays so.
            if (effectOn) {
                effect->setEnabled(true);
            }
            m_faceSwitch->run(0, 1, faceSwitch(reduceMotion()));
        }
        if (next->totalCount() != m_session->totalCount()) {
            // Starting an animation that is already running does nothing, so it is stopped first:
            // a second count during a bump starts the bump afresh. Under reduce motion the stop
            // alone leaves the scale at 1.
            m_bump->stop();
            if (!reduceMotion()) {
                m_bump->start();
            }
            // The old session's fills at today's line width, from which paintLine() grows to the
            // new ones.
            m_previousSegments = segments(*m_session, lineWidth);
            if (reduceMotion()) {
                m_lineGrowth->run(0, 1, Motion::easeOut, 0.15);
            } else {
                m_lineGrowth->run(0, 1, Spring{0.3, 1, 0});
            }
        }
        if (next->current() != m_session->current()) {
            // Serves twice in painting: as the digits that leave, and to tell whether the roll
            // goes up or down.
            m_previousCount = m_session->current();
            m_countRoll->run(0, 1, countRoll(reduceMotion()));
        }
        // A session that has just finished starts no slide, since the finished face paints no
        // phrase.
        if (next->phraseIndex() != m_session->phraseIndex() && !next->isFinished()) {
            m_previousPhraseIndex = m_session->phraseIndex();
            if (reduceMotion()) {
                m_phraseSlide->run(0, 1, Motion::easeOut, 0.2);
            } else {
                m_phraseSlide->run(0, 1, Spring{0.42, 1, 0});
            }
        }
    }
    // Replaced only now, because the comparisons and the face's picture above need the old
    // session.
    m_session = next;
    if (m_session) {
        m_phraseSpot->setAccessibleName(text(m_session->currentPhrase().transliteration()));
        m_countSpot->setAccessibleName(QCoreApplication::translate("TasbihView", "%1 of %2", "Tasbih count of its target")
                                           .arg(m_session->current())
                                           .arg(m_session->currentPhrase().target()));
    }
    // The layout comes first: it decides which buttons are visible, and fadeFaceButtons() sets the
    // opacity by that.
    layoutChildren();
    fadeFaceButtons();
    update();
}

// Fades in the buttons of the face that is arriving. Those of the face that leaves are already
// hidden and live on in its picture.
void TasbihView::fadeFaceButtons()
{
    const double shown = std::clamp(animationValue(m_faceSwitch, 1), 0.0, 1.0);
    for (QWidget* button : std::initializer_list<QWidget*>{
             m_prayerTimes, m_reset, m_close, m_finishedCloseGlyph, m_again, m_finishedClose}) {
        // isVisibleTo() asks whether the button would show with its card, so it holds even while
        // the card itself is hidden. Hidden buttons go back to full opacity.
        WidgetFade::setOpacity(button, button->isVisibleTo(this) ? shown : 1.0);
    }
}

void TasbihView::resizeEvent(QResizeEvent* event)
{
    NotchCard::resizeEvent(event);
    layoutChildren();
}

// Shows, names and places the child widgets for the current face; with no session both flags are
// false and all of them are hidden. It runs after each refresh and resize. The spots and buttons
// have to match what the paint methods draw, so a changed distance must be changed in both places.
void TasbihView::layoutChildren()
{
    const bool counting = m_session && !m_session->isFinished();
    const bool finished = m_session && m_session->isFinished();
    // The button to the prayer times appears only while the model has a status.
    m_prayerTimes->setVisible(counting && model().status().has_value());
    m_reset->setVisible(counting);
    m_close->setVisible(counting);
    m_finishedCloseGlyph->setVisible(finished);
    m_again->setVisible(finished);
    m_finishedClose->setVisible(finished);
    m_phraseSpot->setVisible(counting);
    m_countSpot->setVisible(counting);
    const double inner = std::max(0.0, width() - 2 * sideInset);
    const AppSettings& settings = model().settings();
    const std::optional<Caption> line = counting
        ? caption(*m_session, settings.tasbihShortcut, !model().tasbihShortcutUnavailable())
        : std::nullopt;
    m_captionSpot->setVisible(line.has_value());
    if (counting) {
        const CountingPlaces places = countingPlaces(*m_session);
        m_phraseSpot->setGeometry(placed(places.phrase).toAlignedRect());
        m_countSpot->setGeometry(placed(places.counts).toAlignedRect());
        if (line) {
            const TextLine captionLine = TextLine::fitted(line->text, captionFont(), inner, 0.85);
            m_captionSpot->setAccessibleName(line->text);
            // The caption starts 28 points below the row: 12, the line's 4, and 12 again, the same
            // sum as in paintCounting().
            m_captionSpot->setGeometry(placed(QRectF(sideInset, places.rowBottom + rowSpacing + lineHeight + rowSpacing,
                                                  captionLine.width(), captionLine.height()))
                                           .toAlignedRect());
        }
    }
    m_finishedTitleSpot->setVisible(finished);
    m_finishedTotalSpot->setVisible(finished);

    // The counting view's buttons, in a row whose trailing edge overhangs the count.
    double trailing = width() - sideInset + buttonOverhang;
    // Goes from the trailing edge inward, and a hidden button takes no room. At width 340 the row
    // ends at 326, so close stands at 302, reset at 278 and prayer times at 254, each before
    // mirroring.
    for (NotchIconButton* button : {m_close, m_reset, m_prayerTimes}) {
        if (button->isVisibleTo(this)) {
            trailing -= glyphSide;
            button->setGeometry(placed(QRectF(trailing, topInset, glyphSide, glyphSide)).toRect());
        }
    }
    // This one does not overhang: at width 340 it starts at 296 and ends at the side inset.
    m_finishedCloseGlyph->setGeometry(
        placed(QRectF(width() - sideInset - glyphSide, topInset, glyphSide, glyphSide)).toRect());

    // The finished view's two buttons sit at the leading edge, under its line.
    const TextLine title(tasbihCompleteText(), UiFont::font(17, QFont::DemiBold));
    // Only its height is used, so the buttons can be placed even when there is no session to take
    // a total from.
    const TextLine total(QStringLiteral("0"), UiFont::font(12));
    if (finished) {
        // Leaves the close glyph's width free, as paintFinished() does, so the title's spot does
        // not reach under it.
        const double room = std::max(0.0, inner - glyphSide);
        const TextLine totalLine = TextLine::fitted(dhikrTotalText(*m_session), UiFont::font(12), room, 1);
        m_finishedTitleSpot->setAccessibleName(tasbihCompleteText());
        m_finishedTitleSpot->setGeometry(
            placed(QRectF(sideInset, topInset, std::min(title.width(), room), title.height())).toAlignedRect());
        m_finishedTotalSpot->setAccessibleName(dhikrTotalText(*m_session));
        m_finishedTotalSpot->setGeometry(
            placed(QRectF(sideInset, topInset + title.height() + 2, totalLine.width(), totalLine.height()))
                .toAlignedRect());
    }
    // Adds up the stack that paintFinished() draws. With a title 20 high and a total 15 high it is
    // 8 + 20 + 2 + 15 + 12 + 4 + 12 = 73.
    const double buttonsTop = topInset + title.height() + 2 + total.height() + rowSpacing + lineHeight + rowSpacing;
    const QSize again = m_again->sizeHint();
    const QSize close = m_finishedClose->sizeHint();
    m_again->setGeometry(placed(QRectF(sideInset, buttonsTop, again.width(), again.height())).toRect());
    m_finishedClose->setGeometry(
        placed(QRectF(sideInset + again.width() + finishedButtonSpacing, buttonsTop, close.width(), close.height()))
            .toRect());
}

QString TasbihView::targetText(std::int64_t target)
{
    return QStringLiteral("/ ") + QString::number(target);
}

void TasbihView::paintEvent(QPaintEvent*)
{
    if (!m_session) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    // Held within 0 to 1 because it serves as an opacity; with no switch under way it is 1.
    const double shown = std::clamp(animationValue(m_faceSwitch, 1), 0.0, 1.0);
    if (!m_outgoingFace.isNull() && shown < 1) {
        // The two faces cross-fade: at 0.25 the old picture has opacity 0.75 and the new face
        // 0.25.
        painter.setOpacity(1 - shown);
        painter.drawPixmap(QPointF(0, 0), m_outgoingFace);
    }
    // The methods below multiply their own fades into this opacity; setting theirs outright would
    // make parts of the face ignore the switch.
    painter.setOpacity(shown);
    if (m_session->isFinished()) {
        paintFinished(painter, *m_session);
    } else {
        paintCounting(painter, *m_session);
    }
}

// Finds where the phrase and the count stand, before mirroring: callers pass the rectangles
// through placed(). Painting takes only rowBottom from here and works out the rest with the same
// formulas, so the two must stay in step.
TasbihView::CountingPlaces TasbihView::countingPlaces(const TasbihSession& session) const
{
    const double right = width() - sideInset;
    const double inner = std::max(0.0, right - sideInset);
    const TextLine count(countText(session.current()), countFont(), true);
    const TextLine target(targetLine(session.currentPhrase().target(), layoutDirection()), targetFont(), true);
    const double countTop = topInset + glyphSide;
    const double countHeight = countCapHeight();
    // The phrase: its Arabic line, trimmed for the Quran font, over the transliteration.
    const QuranLine::Trim trim = QuranLine::trim(arabicSize);
    const Dhikr& phrase = session.currentPhrase();
    // Measured unfitted, so the row's height does not change with the width left for the phrase.
    const TextLine arabic(text(phrase.arabic()), QuranLine::font(arabicSize));
    const TextLine latin(text(phrase.transliteration()), transliterationFont());
    // Ends at the transliteration's baseline, so only its ascent counts; the descent is added
    // later to the phrase's rectangle alone.
    const double phraseHeight = arabic.height() - trim.top - trim.bottom + phraseSpacing + latin.ascent();
    // The lower of the two bottoms, which keeps a tall phrase from starting above the top inset. A
    // count from 32 with digits 29 high ends at 61; a phrase 45 high would end at 53, so the row
    // ends at 61 and the phrase starts at 16.
    const double rowBottom = std::max(countTop + countHeight, topInset + phraseHeight);
    const double countsWidth = count.width() + countSpacing + target.width();
    const double phraseRoom = std::max(0.0, inner - countsWidth - rowSpacing);
    return {
        .rowBottom = rowBottom,
        .phrase = QRectF(sideInset, rowBottom - phraseHeight, phraseRoom, phraseHeight + latin.descent()),
        .counts = QRectF(right - countsWidth, countTop, countsWidth, countHeight),
    };
}

// Paints from top to bottom: the phrase and the count, the progress line, then the caption. Each
// moving part reads its own animation, so a quick series of counts can restart one while another
// is still under way.
void TasbihView::paintCounting(QPainter& painter, const TasbihSession& session)
{
    const double right = width() - sideInset;
    const double inner = std::max(0.0, right - sideInset);

    // The count and its target, bottom-trailing under the buttons.
    const TextLine count(countText(session.current()), countFont(), true);
    const double roll = animationValue(m_countRoll, 1);
    const std::optional<TextLine> outgoing
        = roll < 1 ? std::optional(TextLine(countText(m_previousCount), countFont(), true)) : std::nullopt;
    const TextLine target(targetLine(session.currentPhrase().target(), layoutDirection()), targetFont(), true);
    const double countTop = topInset + glyphSide;
    const double countHeight = countCapHeight();

    // The phrase: its Arabic line, trimmed for the Quran font, over the transliteration.
    const QFont arabicFont = QuranLine::font(arabicSize);
    const QuranLine::Trim trim = QuranLine::trim(arabicSize);
    const double rowBottom = countingPlaces(session).rowBottom;
    // Uses the new count's width even while the old one is still rolling out, so the phrase does
    // not change its size during the roll.
    const double phraseRoom = std::max(0.0, inner - count.width() - countSpacing - target.width() - rowSpacing);

    // Draws one phrase shifted vertically by the offset; it is called twice during a slide. It
    // builds upward from the row's bottom, so a phrase shrunk to fit keeps its transliteration on
    // the same baseline.
    const auto paintPhrase = [&](const Dhikr& phrase, double offset, double opacity) {
        if (opacity <= 0) {
            return;
        }
        const TextLine arabic = TextLine::fitted(text(phrase.arabic()), arabicFont, phraseRoom, 0.85);
        const TextLine latin
            = TextLine::fitted(text(phrase.transliteration()), transliterationFont(), phraseRoom, 0.85);
        const double latinBaseline = rowBottom + offset;
        const double arabicBottom = latinBaseline - latin.ascent() - phraseSpacing;
        // Adding the trim lowers the Arabic line by the blank space that countingPlaces() left out
        // of the phrase's height.
        const double arabicBaseline = arabicBottom - arabic.descent() + trim.bottom;
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.setPen(QColor(Ink::sacred.color(Theme::appearance)));
        // The rectangle serves only to find the x for the view's direction; its height plays no
        // part.
        arabic.draw(painter, QPointF(placed(QRectF(sideInset, 0, arabic.width(), 0)).left(), arabicBaseline));
        painter.setPen(QColor(Theme::primaryText));
        latin.draw(painter, QPointF(placed(QRectF(sideInset, 0, latin.width(), 0)).left(), latinBaseline));
        painter.restore();
    };

    painter.save();
    painter.setClipRect(QRectF(0, 0, width(), rowBottom + 6));
    const double slide = animationValue(m_phraseSlide, 1);
    // The old phrase leaves upward while the new one rises into place: at 0.5 they stand 12 points
    // above and below the row, each at half opacity. Under reduce motion they only cross-fade.
    const double travel = reduceMotion() ? 0 : 24;
    // The index was taken from the old session but the phrases are the new one's, so it is checked
    // against the new list before use.
    if (m_previousPhraseIndex && *m_previousPhraseIndex >= 0
        && *m_previousPhraseIndex < static_cast<std::int64_t>(session.phrases().size())) {
        paintPhrase(session.phrases()[static_cast<std::size_t>(*m_previousPhraseIndex)], -travel * slide, 1 - slide);
    }
    paintPhrase(session.currentPhrase(), travel * (1 - slide), slide);
    painter.restore();

    // The count bumps about its bottom-trailing corner.
    const double countsWidth = count.width() + countSpacing + target.width();
    const QRectF counts = placed(QRectF(right - countsWidth, countTop, countsWidth, countHeight));
    const double scale = bumpScale(animationValue(m_bump, bumpSeconds), reduceMotion());
    painter.save();
    const QPointF anchor(layoutDirection() == Qt::RightToLeft ? counts.left() : counts.right(), counts.bottom());
    // Moving to the anchor, scaling and moving back keeps that corner still: at 0.94 a point 50
    // away from it is drawn 47 away.
    painter.translate(anchor);
    painter.scale(scale, scale);
    painter.translate(-anchor);
    // The digits' box ends at their baseline, so its bottom edge is the baseline itself.
    const double baseline = countTop + countHeight;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    painter.setPen(QColor(Theme::primaryText));
    // A new count rolls in (up as it counts, down after a reset), or only fades in.
    const RollFrame frame
        = RollFrame::at(roll, reduceMotion() ? 0 : countHeight * 0.8, session.current() >= m_previousCount ? 1 : -1);
    const double countX = rightToLeft ? counts.right() - count.width() : counts.left();
    if (outgoing) {
        painter.save();
        painter.setOpacity(painter.opacity() * frame.outgoingOpacity);
        // Aligned by its own width at the count's leading edge, so 9 and 10 share that edge while
        // they cross.
        outgoing->draw(painter, QPointF(rightToLeft ? counts.right() - outgoing->width() : counts.left(),
                                    baseline + frame.outgoingY));
        painter.restore();
    }
    painter.save();
    painter.setOpacity(painter.opacity() * frame.incomingOpacity);
    count.draw(painter, QPointF(countX, baseline + frame.incomingY));
    painter.restore();
    painter.setPen(QColor(Theme::tertiaryText));
    // The target does not roll, but it is drawn before the restore and so bumps together with the
    // count.
    target.draw(painter, QPointF(rightToLeft ? counts.left() : counts.right() - target.width(), baseline));
    painter.restore();

    const double lineTop = rowBottom + rowSpacing;
    paintLine(painter, session, lineTop, animationValue(m_lineGrowth, 1));

    const AppSettings& settings = model().settings();
    // The same call as in layoutChildren(), so the caption read out by assistive tools is the one
    // drawn.
    if (const auto line = caption(session, settings.tasbihShortcut, !model().tasbihShortcutUnavailable())) {
        const TextLine captionLine = TextLine::fitted(line->text, captionFont(), inner, 0.85);
        painter.setPen(QColor(line->isAccent ? Theme::accent : Theme::secondaryText));
        captionLine.draw(painter,
            placed(QRectF(sideInset, lineTop + lineHeight + rowSpacing, captionLine.width(), captionLine.height())),
            Qt::AlignLeft);
    }
}

// Paints the finished face's texts and line; its buttons are child widgets placed by
// layoutChildren() from the same heights.
void TasbihView::paintFinished(QPainter& painter, const TasbihSession& session)
{
    const double inner = std::max(0.0, width() - 2 * sideInset - glyphSide);
    const TextLine title = TextLine::fitted(tasbihCompleteText(), UiFont::font(17, QFont::DemiBold), inner, 1);
    const TextLine subtitle = TextLine::fitted(dhikrTotalText(session), UiFont::font(12), inner, 1);
    painter.setPen(QColor(Theme::primaryText));
    title.draw(painter, placed(QRectF(sideInset, topInset, title.width(), title.height())), Qt::AlignLeft);
    painter.setPen(QColor(Theme::secondaryText));
    const double subtitleTop = topInset + title.height() + 2;
    subtitle.draw(painter, placed(QRectF(sideInset, subtitleTop, subtitle.width(), subtitle.height())), Qt::AlignLeft);
    // A line progress of 1 draws the final fills at once, with no growth.
    paintLine(painter, session, subtitleTop + subtitle.height() + rowSpacing, 1);
}

// Draws each phrase's track and its fill over it. Only the fill is blended from the old state;
// widths and colours are the new session's from the first frame.
void TasbihView::paintLine(QPainter& painter, const TasbihSession& session, double top, double lineProgress)
{
    const double lineWidth = std::max(0.0, width() - 2 * sideInset);
    const std::vector<Segment> now = segments(session, lineWidth);
    // Old and new fills are paired by position, so sessions with different numbers of phrases are
    // not blended.
    const bool blend = lineProgress < 1 && m_previousSegments.size() == now.size();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Segment& segment = now[i];
        const QRectF track = placed(QRectF(sideInset + segment.x, top, segment.width, lineHeight));
        NotchShape::fillCapsule(painter, track, Theme::stepLine);
        double fill = segment.fill;
        if (blend) {
            // From 0.2 to 0.4, a line progress of 0.5 gives a fill of 0.3.
            fill = m_previousSegments[i].fill + (segment.fill - m_previousSegments[i].fill) * lineProgress;
        }
        fill = std::clamp(fill, 0.0, 1.0);
        // Mirrored as a rectangle of its own, so the fill grows from the track's leading edge in
        // both directions.
        const QRectF filled = placed(QRectF(sideInset + segment.x, top, segment.width * fill, lineHeight));
        NotchShape::fillCapsule(painter, filled, fillColor(segment.isAccent));
    }
}

} // namespace kestrivalon
