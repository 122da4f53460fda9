#include "PauseScreen/PauseAskView.h"

#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include "Design/Ink.h"
#include "Design/UiFont.h"
#include "Model/AppSettings.h"
#include "PauseScreen/PauseButtonRow.h"
#include "PauseScreen/PauseColumn.h"
#include "PauseScreen/PauseInk.h"
#include "PauseScreen/PauseLabel.h"
#include "Model/AppModel.h"
#include "PauseScreen/RiseIn.h"
#include "PauseScreen/VerseBlock.h"
#include "PauseScreen/WindowBar.h"
#include "Timers/Clock.h"
#include "Timers/Scheduler.h"
#include "Design/AccessibleHeading.h"

namespace kestrivalon {

namespace {

using Mode = PauseScreenState::Mode;

// The start of the next whole minute after the instant.
Date nextWholeMinute(Date date)
{
    const double seconds = date.timeIntervalSinceReferenceDate();
    return Date(std::floor(seconds / 60.0) * 60.0 + 60.0);
}

} // namespace

PauseAskView::PauseAskView(AppModel& model, PauseScreenState& state, PauseScreenActions actions,
    PauseScreenEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_state(state)
    , m_actions(std::move(actions))
    , m_environment(environment)
    , m_column(new PauseColumn(rowCount, environment.reduceMotion, this))
    , m_minuteTimer(environment.scheduler.makeTimer(this))
    , m_mode(state.mode())
{
    connect(m_minuteTimer, &WallClockTimer::fired, this, [this] {
        refresh(m_environment.clock.now());
        armMinuteTimer();
    });
    connect(m_minuteTimer, &WallClockTimer::clockChanged, this, [this] {
        refresh(m_environment.clock.now());
        armMinuteTimer();
    });
    connect(&m_model, &AppModel::settingsChanged, this, [this] { build(m_environment.clock.now()); });
    build(m_environment.clock.now());
    m_column->riseIn().start();
    armMinuteTimer();
}

void PauseAskView::armMinuteTimer()
{
    m_minuteTimer->arm(nextWholeMinute(m_environment.clock.now()), 1.0);
}

void PauseAskView::refresh(Date date)
{
    const Mode before = m_mode;
    build(date);
    if (m_mode != before) {
        fadeIn();
    }
}

void PauseAskView::finishEntrance()
{
    m_column->riseIn().finish();
    m_column->setGraphicsEffect(nullptr);
}

void PauseAskView::fadeIn()
{
    auto* effect = new QGraphicsOpacityEffect(m_column);
    effect->setOpacity(0);
    m_column->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(static_cast<int>(modeChangeDuration * 1000));
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QAbstractAnimation::finished, m_column, [column = m_column] { column->setGraphicsEffect(nullptr); });
    fade->start();
}

void PauseAskView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_column->setGeometry(rect());
}

void PauseAskView::build(Date date)
{
    const AppSettings& settings = m_model.settings();
    const PauseTexts texts(m_state, settings, [this](Date instant) { return m_model.timeText(instant); });
    const Mode mode = m_state.mode(date);
    const Date moment = texts.moment(date, mode);
    const bool discreet = settings.discreetNames;
    const AdaptiveColor tint = PauseInk::tint(m_state.content());
    const bool reduceMotion = m_environment.reduceMotion;
    m_mode = mode;

    m_column->clearRows();
    double spacing = 0;
    if (const auto eyebrowText = texts.eyebrow(moment, mode)) {
        m_column->addRow(
            new PauseLabel(*eyebrowText, {.font = UiFont::font(15, QFont::DemiBold), .color = Ink::textSecondary}), 0,
            eyebrow);
        spacing = 6;
    }
    // A long name in another language shrinks before it wraps to a second line.
    auto* titleLabel = new PauseLabel(texts.title(),
        {.font = UiFont::font(84, QFont::Bold), .color = Ink::text, .kerning = -2.94, .maximumLines = 2,
            .minimumScale = 0.6});
    markAsAccessibleHeading(titleLabel);
    m_column->addRow(titleLabel, spacing, title);
    m_column->addRow(
        new PauseLabel(texts.subtitle(mode), {.font = UiFont::font(19), .color = Ink::textSecondary}), 12, subtitle);
    if (!discreet) {
        m_column->addRow(
            new PauseLabel(m_state.content().summary(), {.font = UiFont::font(15), .color = Ink::textTertiary}), 6,
            summary);
    }
    if (const auto end = m_state.endsAt()) {
        m_column->addRow(new WindowBar({
                             .startLabel = texts.barStartLabel(),
                             .startTime = m_model.timeText(m_state.event().date),
                             .endLabel = texts.barEndLabel(),
                             .endTime = m_model.timeText(*end),
                             .fraction = texts.barFraction(moment).value_or(0),
                             .note = texts.note(moment, *end, mode),
                             .tint = tint,
                         }),
            28, bar);
    }
    if (!discreet && mode == Mode::adhan) {
        m_column->addRow(new VerseBlock(m_state.content()), 26, verse);
    } else if (!discreet && mode == Mode::passed) {
        m_column->addRow(new VerseBlock(PauseContent::passed(m_state.event().prayer)), 26, PauseColumn::noRise);
    }
    const PauseTexts::Buttons labels = texts.buttons(mode);
    const bool offersSnooze = mode == Mode::adhan;
    m_column->addRow(new PauseButtonRow(
                         {
                             {labels.primary, PillButtonStyle::Kind::primary, m_actions.going},
                             {labels.secondary, PillButtonStyle::Kind::secondary,
                                 offersSnooze ? m_actions.snooze : m_actions.prayed},
                             {PauseTexts::notNowLabel(), PillButtonStyle::Kind::plain, m_actions.notNow},
                         },
                         reduceMotion),
        26, buttons);
    m_built = true;
}

} // namespace kestrivalon
