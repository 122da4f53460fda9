/*
 * Builds and paints one panel of the pause screen and swaps its middle part as the showing moves
 * from phase to phase. A phase signal leads to showPhase, which retires the old phase view, builds
 * the next one from the state and has placeChildren lay it out. Labels of an answer are remembered
 * with the functions that make their texts, so a settings change can rewrite them in place. The
 * model and the state are held by reference and must outlive the view.
 */
#include "PauseScreen/PauseScreenView.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPainter>

#include "Design/CrossFade.h"
#include "Design/Ink.h"
#include "Design/UiFont.h"
#include "Model/AppSettings.h"
#include "Notch/CardPicture.h"
#include "PauseScreen/PauseAskView.h"
#include "PauseScreen/PauseButtonRow.h"
#include "PauseScreen/PauseColumn.h"
#include "PauseScreen/PauseGlow.h"
#include "PauseScreen/PauseInk.h"
#include "PauseScreen/PauseLabel.h"
#include "PauseScreen/PauseScenery.h"
#include "Model/AppModel.h"
#include "PauseScreen/PauseTexts.h"
#include "PauseScreen/PauseTopBar.h"
#include "PauseScreen/PrayerTile.h"
#include "PauseScreen/RiseIn.h"
#include "Design/AccessibleHeading.h"

namespace kestrivalon {

namespace {

// Makes a label without an entry in `m_answerTexts`, so its text stays as given when the settings
// change; answerLabel adds that entry.
PauseLabel* answerLine(const QString& text, double size, QFont::Weight weight, AdaptiveColor color, double kerning = 0)
{
    return new PauseLabel(text,
        {.font = UiFont::font(size, weight), .color = color, .kerning = kerning, .maximumLines = 0, .minimumScale = 1});
}

} // namespace

PauseScreenView::PauseScreenView(AppModel& model, PauseScreenState& state, PauseScreenActions actions,
    PauseScreenEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_state(state)
    , m_actions(std::move(actions))
    , m_environment(environment)
    , m_scenery(new PauseScenery(state.variant(), this))
    , m_topBar(new PauseTopBar(state.isPreview(), this))
    , m_topBarRise(new RiseIn(1, environment.reduceMotion, this))
{
    // paintEvent fills the whole page itself, so Qt need not fill it from the palette first.
    setAutoFillBackground(false);
    applyAppearance();
    connect(m_topBarRise, &RiseIn::changed, this, &PauseScreenView::placeChildren);
    connect(&m_state, &PauseScreenState::phaseChanged, this, [this] { showPhase(true); });
    connect(&m_model, &AppModel::settingsChanged, this, &PauseScreenView::refreshAnswerTexts);
    // No signal announces the phase a showing starts with, so the first view is built here,
    // without a fade because there is no old view to leave.
    showPhase(false);
    m_topBarRise->start();
}

void PauseScreenView::setForcedAppearance(std::optional<Appearance> appearance)
{
    m_forcedAppearance = appearance;
    applyAppearance();
}

Appearance PauseScreenView::appearance() const
{
    return m_forcedAppearance.value_or(currentAppearance());
}

void PauseScreenView::applyAppearance()
{
    // The page's colour in the palette lets every part read the appearance from its own palette.
    m_applyingAppearance = true;
    // Starting from the application's palette keeps the desktop's colours for every role but the
    // two set below.
    QPalette page = QGuiApplication::palette();
    const Appearance chosen = appearance();
    page.setColor(QPalette::Window, Ink::Pause::background.color(chosen));
    page.setColor(QPalette::WindowText, Ink::text.color(chosen));
    setPalette(page);
    m_applyingAppearance = false;
    update();
}

void PauseScreenView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // While an appearance is forced the desktop's change is passed over; a later
    // setForcedAppearance reads the application's palette anew, so nothing is lost by that.
    if (event->type() == QEvent::ApplicationPaletteChange && !m_applyingAppearance && !m_forcedAppearance) {
        applyAppearance();
    }
}

QColor PauseScreenView::glowColor() const
{
    return PauseInk::alpha(PauseInk::tint(m_state.content()), 0.10, 0.12).color(appearance());
}

void PauseScreenView::finishEntrance()
{
    m_topBarRise->finish();
    if (auto* ask = qobject_cast<PauseAskView*>(m_phaseView.data())) {
        ask->finishEntrance();
    } else if (auto* column = qobject_cast<PauseColumn*>(m_phaseView.data())) {
        column->riseIn().finish();
    }
    // findChildren searches at every depth, so a tile inside a column is reached without the view
    // keeping a pointer to it.
    for (PrayerTile* tile : findChildren<PrayerTile*>()) {
        tile->finish();
    }
}

Movement PauseScreenView::phaseChange(bool reduceMotion)
{
    return Movement::along(Motion::easeOut, reduceMotion ? reducedPhaseChangeDuration : phaseChangeDuration);
}

void PauseScreenView::showPhase(bool animated)
{
    const Movement movement = phaseChange(m_environment.reduceMotion);
    if (QWidget* old = m_phaseView.data()) {
        // A picture of the old phase fades out over the new one's entrance, while the old view
        // itself goes at once: its title and buttons are no longer there for a screen reader, a
        // click or a key, only the fading picture. The picture is drawn on nothing, so the glow
        // and the scenery stay in sight behind it.
        if (animated) {
            CrossFade::leave(old, cardPicture(*old), {.opacity = 0}, movement);
        }
        // The picture has to be taken before this, while the old view is still on show. The phase
        // change may come from a button inside that view, so deleteLater lets the click handler
        // return before its widget is destroyed.
        old->hide();
        old->deleteLater();
    }
    // Must come before makePhaseView, whose answer builders enter their labels in this list.
    // Cleared afterwards, the new answer would no longer follow the settings.
    m_answerTexts.clear();
    m_phaseView = makePhaseView();
    m_phaseView->setParent(this);
    // Placed before show(), so the view first appears at its final size. The show() is needed
    // because setParent leaves a widget hidden.
    placeChildren();
    m_phaseView->show();
    m_phaseView->raise();
    // The bar starts 22 from the top and the phase view 56, so a bar taller than 34 would overlap
    // the view; raised last, it stays in front.
    m_topBar->raise();
    // The new phase fades in as a whole while its rows rise in.
    if (animated) {
        CrossFade::animate(m_phaseView, {.opacity = 0}, {}, movement);
    }
}

PauseLabel* PauseScreenView::answerLabel(std::function<QString(const PauseTexts&)> text, double size,
    QFont::Weight weight, AdaptiveColor color, double kerning)
{
    const PauseTexts texts(m_state, m_model.settings(), [this](Date date) { return m_model.timeText(date); });
    PauseLabel* label = answerLine(text(texts), size, weight, color, kerning);
    // The function is moved only now, after it has made the first text. The entry holds the label
    // through a QPointer, which turns null when the label is deleted with its column.
    m_answerTexts.emplace_back(label, std::move(text));
    return label;
}

// The title of an answer, which a screen reader announces as the heading it is.
PauseLabel* PauseScreenView::answerHeading(std::function<QString(const PauseTexts&)> text, double size, double kerning)
{
    PauseLabel* title = answerLabel(std::move(text), size, QFont::Bold, Ink::text, kerning);
    markAsAccessibleHeading(title);
    return title;
}

void PauseScreenView::refreshAnswerTexts()
{
    auto* column = qobject_cast<PauseColumn*>(m_phaseView.data());
    // The question registers no texts here, so in the ask phase a settings change ends at this
    // check.
    if (!column || m_answerTexts.empty()) {
        return;
    }
    const PauseTexts texts(m_state, m_model.settings(), [this](Date date) { return m_model.timeText(date); });
    column->change(
        [&] {
            for (const auto& [label, text] : m_answerTexts) {
                if (label) {
                    label->setText(text(texts));
                }
            }
        },
        Movement::none(), false);
}

QWidget* PauseScreenView::makePhaseView()
{
    const auto& phase = m_state.phase();
    switch (phase.kind()) {
    case PauseScreenState::Phase::Kind::ask:
        return new PauseAskView(m_model, m_state, m_actions, m_environment);
    case PauseScreenState::Phase::Kind::going: return goingView(phase.remindAt());
    // A snoozed phase can only be made with a date, so the fallback merely satisfies the optional.
    case PauseScreenState::Phase::Kind::snoozed: return snoozedView(phase.until().value_or(Date()));
    case PauseScreenState::Phase::Kind::prayed: return prayedView();
    }
    // Every kind has returned by now. For a value outside the enum this keeps the view non-null,
    // since showPhase uses it unchecked.
    return new QWidget;
}

QWidget* PauseScreenView::goingView(std::optional<Date> remindAt)
{
    // The count matches the last arguments of the addRow calls, 0 to 2 with title and detail
    // sharing 1; keep them in step when adding a row.
    auto* column = new PauseColumn(3, m_environment.reduceMotion);
    const QString symbol = QString::fromLatin1(PauseTexts::goingSymbol(m_state.variant()));
    column->addRow(new PrayerTile(PrayerTile::Mark::named(symbol), PauseInk::tint(m_state.content()),
                       m_environment.reduceMotion),
        0, 0);
    // `remindAt` is captured by value because the function is kept and called again after this
    // method has returned.
    column->addRow(
        answerHeading([remindAt](const PauseTexts& texts) { return texts.goingTitle(remindAt); }, 52, -1.2), 22, 1);
    column->addRow(answerLabel([remindAt](const PauseTexts& texts) { return texts.goingDetail(remindAt); }, 19,
                       QFont::Normal, Ink::textSecondary),
        12, 1);
    // This sentence depends on no setting, so a plain answerLine is enough.
    column->addRow(answerLine(PauseTexts::closesInAMoment(), 13, QFont::Normal, Ink::textTertiary), 22, 2);
    column->riseIn().start();
    return column;
}

QWidget* PauseScreenView::snoozedView(Date until)
{
    auto* column = new PauseColumn(2, m_environment.reduceMotion);
    column->addRow(answerHeading([until](const PauseTexts& texts) { return texts.snoozedTitle(until); }, 40, -1), 0, 0);
    column->addRow(answerLabel([](const PauseTexts& texts) { return texts.snoozedDetail(); }, 16, QFont::Normal,
                       Ink::textSecondary),
        12, 1);
    column->riseIn().start();
    return column;
}

QWidget* PauseScreenView::prayedView()
{
    auto* column = new PauseColumn(3, m_environment.reduceMotion);
    column->addRow(new PrayerTile(PrayerTile::Mark::check(), Ink::accent, m_environment.reduceMotion), 0, 0);
    // The title is fixed, but going through answerHeading gives it the heading mark for screen
    // readers.
    column->addRow(answerHeading([](const PauseTexts&) { return PauseTexts::prayedTitle(); }, 40, -1), 24, 1);
    column->addRow(answerLabel([](const PauseTexts& texts) { return texts.prayedDetail(); }, 16, QFont::Normal,
                       Ink::textSecondary),
        8, 1);
    // The other two answers say that the screen closes in a moment; this one has no such line and
    // offers a Close button instead.
    column->addRow(new PauseButtonRow(
                       {
                           {PauseTexts::tasbihLabel(), PillButtonStyle::Kind::secondary, m_actions.openTasbih},
                           {PauseTexts::closeLabel(), PillButtonStyle::Kind::plain, m_actions.close},
                       },
                       m_environment.reduceMotion),
        24, 2);
    column->riseIn().start();
    return column;
}

void PauseScreenView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

// Runs on every resize, on every step of the top bar's entrance and for each new phase view, so it
// must give the same result however often it is called.
void PauseScreenView::placeChildren()
{
    const int band = static_cast<int>(PauseScenery::bandHeight);
    m_scenery->setGeometry(0, height() - band, width(), band);
    const int barHeight = m_topBar->sizeHint().height();
    const double offset = m_topBarRise->offset(0);
    m_topBar->setGeometry(
        barSideMargin, barTopMargin + static_cast<int>(offset), width() - 2 * barSideMargin, barHeight);
    const double opacity = m_topBarRise->opacity(0);
    // The effect is made at the first step below full opacity and reused for the rest. At full
    // opacity it is removed, which also deletes it, so the bar is drawn directly again.
    if (opacity < 1) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_topBar->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_topBar);
            m_topBar->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    } else if (m_topBar->graphicsEffect()) {
        m_topBar->setGraphicsEffect(nullptr);
    }
    if (m_phaseView) {
        // On a panel of 1440 by 900 this gives 1360 by 614. Below 80 wide or 286 high the size is
        // held at 0 instead of turning negative.
        m_phaseView->setGeometry(sideMargin, topMargin, std::max(0, width() - 2 * sideMargin),
            std::max(0, height() - topMargin - bottomMargin));
    }
}

void PauseScreenView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRectF bounds(rect());
    painter.fillRect(bounds, Ink::Pause::background.color(appearance()));
    // The glow's colour is translucent, so it has to be painted after the page fill it tints.
    PauseGlow::paint(painter, bounds, glowColor());
}

} // namespace kestrivalon
