/*
 * Shows the pause screen's question as a column of rows and keeps it in step with the time. The
 * constructor builds the rows, fills them once and starts the entrance; from then on a timer armed
 * for each coming minute, a clock change or a settings change leads back to the same update. That
 * update works out the mode for the given instant, then sets texts, bar, verses and buttons
 * together. Only a change of mode seen by an animated refresh is played as a movement. The model
 * and state are held by reference and must outlive the view.
 */
#include "PauseScreen/PauseAskView.h"

#include <cmath>

#include "Design/AccessibleHeading.h"
#include "Design/Ink.h"
#include "Design/UiFont.h"
#include "Model/AppModel.h"
#include "Model/AppSettings.h"
#include "PauseScreen/PauseButtonRow.h"
#include "PauseScreen/PauseColumn.h"
#include "PauseScreen/PauseInk.h"
#include "PauseScreen/PauseLabel.h"
#include "PauseScreen/RiseIn.h"
#include "PauseScreen/VerseBlock.h"
#include "PauseScreen/WindowBar.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"

namespace kestrivalon {

namespace {

using Mode = PauseScreenState::Mode;

// The start of the next whole minute after the instant.
Date nextWholeMinute(Date date)
{
    const double seconds = date.timeIntervalSinceReferenceDate();
    // The result lies strictly after the instant: 125 s gives 180, and exactly 120 also gives 180,
    // so the timer is not armed for the moment it just fired at.
    return Date(std::floor(seconds / 60.0) * 60.0 + 60.0);
}

} // namespace

// Pairs the timing of the fade with whether things may also move; reduced motion keeps a fade of
// its own duration but no movement.
PauseAskView::ModeChange PauseAskView::modeChange(bool reduceMotion)
{
    if (reduceMotion) {
        return {Movement::along(Motion::easeOut, reducedModeChangeDuration), false};
    }
    return {Movement::along(Motion::easeOut, modeChangeDuration), true};
}

PauseAskView::PauseAskView(AppModel& model, PauseScreenState& state, PauseScreenActions actions,
    PauseScreenEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_state(state)
    , m_actions(std::move(actions))
    , m_environment(environment)
    , m_column(new PauseColumn(rowCount, environment.reduceMotion, this))
    , m_eyebrow(new PauseLabel({}, {.font = UiFont::font(15, QFont::DemiBold), .color = Ink::textSecondary}))
    // A long name in another language shrinks before it wraps to a second line.
    , m_title(new PauseLabel({},
          {.font = UiFont::font(84, QFont::Bold), .color = Ink::text, .kerning = -2.94, .maximumLines = 2,
              .minimumScale = 0.6}))
    , m_subtitle(new PauseLabel({}, {.font = UiFont::font(19), .color = Ink::textSecondary}))
    , m_summary(new PauseLabel({}, {.font = UiFont::font(15), .color = Ink::textTertiary}))
    , m_adhanVerse(new VerseBlock(state.content()))
    , m_passedVerse(new VerseBlock(PauseContent::passed(state.event().prayer)))
    , m_buttons(new PauseButtonRow(
          {
              {QString(), PillButtonStyle::Kind::primary, {}},
              {QString(), PillButtonStyle::Kind::secondary, {}},
              {PauseTexts::notNowLabel(), PillButtonStyle::Kind::plain, m_actions.notNow},
          },
          environment.reduceMotion))
    , m_minuteTimer(environment.scheduler.makeTimer(this))
    , m_mode(state.mode())
{
    markAsAccessibleHeading(m_title);
    m_column->addRow(m_eyebrow, 0, eyebrow, false);
    m_column->addRow(m_title, 6, title);
    m_column->addRow(m_subtitle, 12, subtitle);
    m_column->addRow(m_summary, 6, summary);
    // Whether there is a bar is settled here, once: without an end to the time no row is made, and
    // the update skips the bar.
    if (const auto end = state.endsAt()) {
        m_bar = new WindowBar({});
        m_column->addRow(m_bar, 28, bar);
    }
    m_column->addRow(m_adhanVerse, 26, verse, false);
    // The hadith comes with the end of the time by its own fade, not by the rise.
    m_column->addRow(m_passedVerse, 26, PauseColumn::noRise, false);
    m_column->addRow(m_buttons, 26, buttons);

    connect(m_minuteTimer, &WallClockTimer::fired, this, [this] {
        refresh(m_environment.clock.now());
        armMinuteTimer();
    });
    // When the clock is changed, the minute armed for no longer fits, so the texts are brought up
    // to date and the timer is armed afresh.
    connect(m_minuteTimer, &WallClockTimer::clockChanged, this, [this] {
        refresh(m_environment.clock.now());
        armMinuteTimer();
    });
    connect(&m_model, &AppModel::settingsChanged, this, [this] { update(m_environment.clock.now(), false); });
    // The rows need their texts and their shown or hidden state before the entrance starts, so
    // this first pass runs without animation.
    update(m_environment.clock.now(), false);
    m_column->riseIn().start();
    armMinuteTimer();
}

void PauseAskView::armMinuteTimer()
{
    m_minuteTimer->arm(nextWholeMinute(m_environment.clock.now()), 1.0);
}

void PauseAskView::refresh(Date date)
{
    update(date, true);
}

void PauseAskView::finishEntrance()
{
    m_column->riseIn().finish();
}

void PauseAskView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The column is placed by hand rather than by a layout, so it has to follow each new size
    // here.
    m_column->setGeometry(rect());
}

void PauseAskView::update(Date date, bool animated)
{
    const AppSettings& settings = m_model.settings();
    const PauseTexts texts(m_state, settings, [this](Date instant) { return m_model.timeText(instant); });
    const Mode mode = m_state.mode(date);
    const Date moment = texts.moment(date, mode);
    const bool discreet = settings.discreetNames;
    const bool modeChanged = mode != m_mode;
    // Stored on each pass, so a mode change counts once; if a settings change is the first to
    // notice it, the new mode appears without animation.
    m_mode = mode;
    // Once the time has passed the question speaks of the missed prayer's fard alone.
    const PauseContent content
        = mode == Mode::passed ? PauseContent::passed(m_state.event().prayer) : m_state.content();
    const ModeChange motion = modeChange(m_environment.reduceMotion);
    const bool moves = animated && modeChanged;

    // The closure refers to this function's locals, so the column has to run it before its change
    // call returns.
    const auto edit = [&] {
        const auto eyebrowText = texts.eyebrow(moment, mode);
        m_eyebrow->setText(eyebrowText.value_or(QString()));
        // A missing eyebrow text hides the row instead of leaving an empty line.
        m_column->setRowShown(m_eyebrow, eyebrowText.has_value());
        m_title->setText(texts.title());
        m_subtitle->setText(texts.subtitle(mode));
        m_summary->setText(content.summary());
        m_column->setRowShown(m_summary, !discreet);
        if (m_bar) {
            // Relies on the state still having the end it had when the bar was made.
            const Date end = *m_state.endsAt();
            // The bar gets a movement only when the mode changes in an animated refresh and motion
            // is not reduced; a plain minute tick passes none.
            m_bar->setValues(
                {
                    .startLabel = texts.barStartLabel(),
                    .startTime = m_model.timeText(m_state.event().date),
                    .endLabel = texts.barEndLabel(),
                    .endTime = m_model.timeText(end),
                    .fraction = texts.barFraction(moment).value_or(0),
                    .note = texts.note(moment, end, mode),
                    .tint = PauseInk::tint(m_state.content()),
                },
                moves && motion.moves ? motion.fades : Movement::none());
        }
        // The two verse rows depend on different modes, so at most one is shown, and discreet
        // names hide both.
        m_column->setRowShown(m_adhanVerse, !discreet && mode == Mode::adhan);
        m_column->setRowShown(m_passedVerse, !discreet && mode == Mode::passed);
        const PauseTexts::Buttons labels = texts.buttons(mode);
        // Replaces the blank labels and empty actions the row was built with. The second button
        // changes its meaning with the mode: it snoozes during the adhan and marks the prayer as
        // prayed otherwise, so label and action must be set together.
        m_buttons->setButtons({
            {labels.primary, PillButtonStyle::Kind::primary, m_actions.going},
            {labels.secondary, PillButtonStyle::Kind::secondary,
                mode == Mode::adhan ? m_actions.snooze : m_actions.prayed},
            {PauseTexts::notNowLabel(), PillButtonStyle::Kind::plain, m_actions.notNow},
        });
    };
    m_column->change(edit, moves ? motion.fades : Movement::none(), motion.moves);
}

} // namespace kestrivalon
