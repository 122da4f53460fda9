/*
 * Shows the Tasbih page with one of two faces: a counter while the model holds a session, or
 * preset cards and a custom count while it holds none. Clicks change the session through the
 * model, and its tasbihChanged signal comes back to either refresh the counter in place or, when a
 * session has appeared or gone, rebuild the page with the other face. The widget pointers belong
 * to the face now shown and are null for the other, so the methods shared by both faces test them
 * first. The custom phrase and count live in the page itself and are put back into the controls
 * when the cards are built again.
 */
#include "AppWindow/TasbihSectionView.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "AppWindow/AppTheme.h"
#include "AppWindow/TasbihPageText.h"
#include "AppWindow/ThemedLabel.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Design/AccessibleMarks.h"
#include "Design/ButtonMotion.h"
#include "Design/CrossFade.h"
#include "Design/DigitRoll.h"
#include "Design/Motion.h"
#include "Design/QuranLine.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "SettingsWindow/SegmentedControl.h"
#include "Views/ProgressRing.h"

namespace kestrivalon {

namespace {

// Blends each channel, alpha included, in a straight line: 0.2 towards 0.6 at t = 0.25 gives 0.3.
// The clamp on t keeps the channels between the two colours if a movement runs past its end.
QColor mix(const QColor& from, const QColor& to, double t)
{
    const auto channel = [t](double a, double b) { return a + (b - a) * std::clamp(t, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
        static_cast<float>(channel(from.greenF(), to.greenF())), static_cast<float>(channel(from.blueF(), to.blueF())),
        static_cast<float>(channel(from.alphaF(), to.alphaF())));
}

QLabel* arabicLabel(const QString& text, double size, QWidget* parent)
{
    auto* label = new ThemedLabel(text, quranFont(size), AppTheme::text, parent);
    // Plain text keeps the label from reading any character of the phrase as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Its box reaches over the spacing around it (see `addArabicLine`); a click there belongs to
    // what lies beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Adds a line of Arabic to a layout by its trimmed box, as every Arabic line of the page stands.
void addArabicLine(QBoxLayout* layout, QLabel* label, double size, Qt::Alignment alignment = {})
{
    // The size must be the one the label's font was made with, because the box is worked out from
    // it; callers pass the same constant to arabicLabel and here.
    QLayoutItem* item = QuranLine::layoutItem(label, size);
    item->setAlignment(alignment);
    layout->addItem(item);
}

// A count as the custom card writes it: in the language's digits, without grouping.
QString customCountText(std::int64_t count)
{
    // The separator has to go because this text lands in the count field, and parseCount rejects
    // grouped digits: 1000 is written "1000", not "1,000".
    return QLocale().toString(static_cast<qlonglong>(count)).remove(QLocale().groupSeparator());
}

constexpr double counterArabicSize = 34;
constexpr double presetArabicSize = 26;
constexpr double customArabicSize = 22;

} // namespace

// The counter: a pulse that flashes with each bead, the ring of the phrase's progress, and the
// count over the phrase's target. Its hit area is the inscribed circle.
class TasbihCounterFace final : public QAbstractButton {
    using Motions = TasbihSectionView::Motions;

public:
    TasbihCounterFace(bool reduceMotion, QWidget* parent)
        : QAbstractButton(parent)
        , m_reduceMotion(reduceMotion)
        , m_ring(new CurveAnimation(this))
        , m_pulse(new MovingValue(0, [this] { update(); }, this))
        , m_colour(new MovingValue(0, [this] { update(); }, this))
        , m_roll(new DigitRoll(QString(), [this] { update(); }, this))
        , m_press(ButtonMotion::pressable(this))
    {
        setFixedSize(190, 190);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QCoreApplication::translate("TasbihPage", "Count"));
        // The face takes no focus, so keyboard counting goes through the page's Space shortcut,
        // not through the button's own key handling.
        setFocusPolicy(Qt::NoFocus);
        // Gives the animation a number to hold before the first show, since show reads its current
        // value as the starting point.
        m_ring->setStartValue(0.0);
        m_ring->setEndValue(0.0);
        connect(m_ring, &QVariantAnimation::valueChanged, this, [this] { update(); });
        // The flash reached, it fades: the second phase starts where the first ends.
        connect(m_pulse->animation(), &QAbstractAnimation::finished, this, [this] {
            // The end of the fade arrives here as well; by then the value is 0, so the test ends
            // the cycle instead of starting another fade.
            if (m_pulse->value() > 0) {
                m_pulse->moveTo(0, TasbihSectionView::motions(m_reduceMotion).pulseOff);
            }
        });
    }

    // Compares the session with the values kept from the last call and animates just the
    // differences. The first call has nothing to compare with and puts the ring and the colour
    // straight in place. A call with an unchanged session, such as after a settings write, leaves
    // the ring and the pulse alone.
    void show(const TasbihSession& session)
    {
        // A finished session draws a full ring whatever the phrase's own progress says.
        const double progress = session.isFinished() ? 1 : session.phraseProgress();
        const bool first = !m_shown;
        const std::int64_t total = session.totalCount();
        if (first) {
            m_ring->setStartValue(progress);
            m_ring->setEndValue(progress);
            m_ring->setCurrentTime(0);
        } else if (progress != m_progress) {
            // Starts from the value drawn at this moment, so a bead counted while the ring still
            // moves carries on without a jump.
            const double from = m_ring->currentValue().toDouble();
            if (m_reduceMotion) {
                m_ring->run(from, progress, Motion::easeOut, 0.15);
            } else {
                m_ring->run(from, progress, Spring{0.35, 1.0, 0});
            }
        }
        const Motions motions = TasbihSectionView::motions(m_reduceMotion);
        // The total is compared, not the phrase's own count, which can start over when the next
        // phrase begins.
        if (!first && total != m_total && motions.pulseOn.duration() > 0) {
            // Each bead flashes the pulse on, from wherever it stands; it then fades off.
            m_pulse->moveTo(1, motions.pulseOn);
        }
        const bool complete = session.isFinished() || session.isPhraseComplete();
        const std::int64_t count = session.current();
        // The ring's colour eases between the phrase's colour and the accent; the count rolls up
        // with a bead and back down with a reset or the next phrase.
        if (first) {
            m_colour->jumpTo(complete ? 1 : 0);
        } else {
            m_colour->moveTo(complete ? 1 : 0, motions.colour);
        }
        // The direction follows the comparison with the last count: 12 to 13 rolls with 1, 33 to 0
        // with -1. The last argument is false for the first count and while the face is hidden,
        // when there is no change to watch.
        m_roll->setText(countText(count), count >= m_count ? 1 : -1, motions.count, !first && isVisible());
        m_shown = true;
        // Stored after the comparisons above, which still need the previous values.
        m_progress = progress;
        m_total = total;
        m_count = count;
        m_target = session.currentPhrase().target();
        // The face is painted by hand, so a screen reader gets the same facts as one sentence, for
        // example "12 of 33" followed by the phrase.
        setAccessibleValue(this, QCoreApplication::translate("TasbihPage", "%1 of %2, %3")
                .arg(m_count)
                .arg(m_target)
                .arg(contentString(session.currentPhrase().transliteration())));
        update();
    }

    bool hitButton(const QPoint& position) const override
    {
        const QPointF centre = QRectF(rect()).center();
        // The radius is 95 for the 190 pixel face, so a corner, about 134 from the centre, does
        // not count. A click made by the Space shortcut does not pass through this test.
        return std::hypot(position.x() - centre.x(), position.y() - centre.y()) <= width() / 2.0;
    }

    DigitRoll* roll() const { return m_roll; }
    MovingValue* colour() const { return m_colour; }
    MovingValue* pulse() const { return m_pulse; }

    static QString countText(std::int64_t count)
    {
        // Goes through translation so that a language can choose how the digits are written, for
        // example with %L1.
        return QCoreApplication::translate("TasbihPage", "%1", "The tasbih count").arg(count);
    }

    double drawnProgress() const
    {
        // At rest the stored progress is used, so the ring shows the exact target and not the last
        // step of an animation.
        return m_ring->state() == QAbstractAnimation::Running ? m_ring->currentValue().toDouble() : m_progress;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Appearance appearance = appearanceOf(*this);
        // Applied before the first shape is drawn, so that the press affects the pulse, the ring
        // and the texts together.
        m_press->applyPress(painter);
        const QColor colour = mix(Ink::sacred.color(appearance), AppTheme::accent.color(appearance), m_colour->value());
        if (const double phase = m_pulse->value(); phase > 0) {
            // Off: the base scale and no colour; on: 7 % larger and the colour at 10 %.
            QColor fill = colour;
            // Phase drives both alpha and size. At 0.5 the alpha is 0.05 and the scale 0.94 *
            // 1.035 = 0.973, a radius of about 92; at 1 the radius is about 95.5, the face's full
            // width.
            fill.setAlphaF(0.10 * phase);
            const double scale = 0.94 * (1 + 0.07 * phase);
            const double radius = width() / 2.0 * scale;
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(QRectF(rect()).center(), radius, radius);
        }
        // The inset of 5 is half of the 10 passed to the ring, so a line that wide, centred on the
        // circle, ends at the widget's edge.
        const QRectF ring = QRectF(rect()).adjusted(5, 5, -5, -5);
        ProgressRing::paint(painter, ring, drawnProgress(), colour, 10, Ink::track.color(appearance));
        const QFont countFont = TasbihSectionView::countFont();
        const QFont targetFont = UiFont::font(13);
        const QFontMetricsF countMetrics(countFont);
        const QFontMetricsF targetMetrics(targetFont);
        // The two lines and the gap of 2 are centred as one block: heights of 58 and 16 make 76,
        // so the block starts at (190 - 76) / 2 = 57.
        const double total = countMetrics.height() + 2 + targetMetrics.height();
        const double top = (height() - total) / 2;
        painter.setPen(AppTheme::text.color(appearance));
        // Pen and font must be set before the roll paints, because its callback draws the text
        // with whatever the painter holds.
        painter.setFont(countFont);
        const QRectF countArea(0, top, width(), countMetrics.height());
        m_roll->paint(painter, countArea.adjusted(0, -4, 0, 4), countArea.height(),
            [&](const QString& text) { painter.drawText(countArea, Qt::AlignCenter, text); });
        painter.setPen(AppTheme::tertiaryText.color(appearance));
        painter.setFont(targetFont);
        painter.drawText(QRectF(0, top + countMetrics.height() + 2, width(), targetMetrics.height()), Qt::AlignCenter,
            QCoreApplication::translate("TasbihPage", "of %1", "Under the tasbih count: the phrase's target")
                .arg(m_target));
    }

private:
    bool m_reduceMotion;
    CurveAnimation* m_ring;
    MovingValue* m_pulse;
    MovingValue* m_colour;
    DigitRoll* m_roll;
    ButtonMotion* m_press;
    // What the last show displayed. The next show reads these to tell a change from a repeat, and
    // painting takes the progress and the target from them.
    bool m_shown = false;
    double m_progress = 0;
    std::int64_t m_total = 0;
    std::int64_t m_count = 0;
    std::int64_t m_target = 1;
};

// Gathers the page's timings for both motion settings, so callers pass the flag and need no
// branches of their own. The colour ease is the same in both, as it moves nothing on the page.
// With full motion a lone pulse takes 0.12 s out and 0.45 s back.
TasbihSectionView::Motions TasbihSectionView::motions(bool reduceMotion)
{
    if (reduceMotion) {
        return {
            .count = DigitRoll::Style::of(true),
            .colour = Movement::along(Motion::easeInOut, 0.25),
            .faces = Motion::reducedChange,
            .phrase = Motion::reducedChange,
            .phraseOut = {.opacity = 0},
            .phraseIn = {.opacity = 0},
            // Its only phase is off: the pulse never shows.
            .pulseOn = Movement::none(),
            .pulseOff = Movement::none(),
        };
    }
    // The phrase preview blurs away downward while the new one rises into place.
    return {
        .count = DigitRoll::Style::of(false, Movement::by(Spring{0.28, 0.85, 0})),
        .colour = Movement::along(Motion::easeInOut, 0.25),
        .faces = Movement::by(Spring{0.25, 0.85, 0}),
        .phrase = Movement::by(Spring{0.3, 1.0, 0}),
        .phraseOut = {.y = 8, .blur = 4, .opacity = 0},
        .phraseIn = {.y = 8, .blur = 4, .opacity = 0},
        // Out fast, back slowly.
        .pulseOn = Movement::along(Motion::easeOut, 0.12),
        .pulseOff = Movement::along(Motion::easeOut, 0.45),
    };
}

QFont TasbihSectionView::countFont()
{
    // Heavy is the weight below black.
    return UiFont::font(48, QFont::ExtraBold);
}

DigitRoll* TasbihSectionView::countRoll() const
{
    // Null while the preset cards show, as there is no counter then; ringColour and pulse answer
    // in the same way.
    return m_counter ? m_counter->roll() : nullptr;
}

bool TasbihSectionView::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down in the count field step the count, as the stepper beside it does.
    if (watched == m_countField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys from a numeric keypad carry the keypad modifier and still count as plain;
        // combinations with Shift, Ctrl or Alt go on to the field.
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // Steps from the stored count, which typing keeps current, and not from the text. Text
            // that does not parse is therefore replaced: with 33 stored, Up writes 34.
            setCustomCount(m_customCount + (key->key() == Qt::Key_Up ? 1 : -1));
            // Handled here, so the field does not see the key as well.
            return true;
        }
    }
    return AppPage::eventFilter(watched, event);
}

QAbstractButton* TasbihSectionView::counterButton() const
{
    return m_counter;
}

MovingValue* TasbihSectionView::ringColour() const
{
    return m_counter ? m_counter->colour() : nullptr;
}

MovingValue* TasbihSectionView::pulse() const
{
    return m_counter ? m_counter->pulse() : nullptr;
}

TasbihSectionView::TasbihSectionView(AppModel& model, bool reduceMotion, QWidget* parent)
    : AppPage(22, nullptr, parent)
    , m_model(model)
    , m_reduceMotion(reduceMotion)
{
    setHeader(new PageHeader(
        QCoreApplication::translate("TasbihPage", "Tasbih"), PageHeader::subtitleLabel(QCoreApplication::translate("TasbihPage", "The count also shows in the notch, and stays when you close the app.")),
        nullptr));
    // Space counts while the page is shown, wherever the window's focus is (after Ctrl+4 it sits on
    // the sidebar, whose Settings button would otherwise take the key); a focused text field still
    // takes its space first, as it claims printable keys before any shortcut.
    setFocusPolicy(Qt::ClickFocus);
    m_spaceCounts = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // Window scope makes the key work with the focus outside this page, on the sidebar for
    // instance.
    m_spaceCounts->setContext(Qt::WindowShortcut);
    connect(m_spaceCounts, &QShortcut::activated, this, [this] {
        if (m_counter) {
            // Goes through the button's click, so Space and the mouse reach the model along the
            // same path.
            m_counter->click();
        }
    });
    connect(&m_model, &AppModel::tasbihChanged, this, [this] {
        // A session that appears or goes needs the other face. A bead, a reset or a swapped preset
        // keeps the face, so its animations can run on from their present state.
        if (m_model.tasbih().has_value() != m_hadSession) {
            rebuild();
        } else {
            refreshCounter();
        }
    });
    // A settings write changes the shortcut's texts in place: the face, its focus and what is typed
    // in it stay.
    connect(&m_model, &AppModel::settingsChanged, this, &TasbihSectionView::refreshShortcutTexts);
    connect(&m_model, &AppModel::tasbihShortcutUnavailableChanged, this, &TasbihSectionView::refreshShortcutTexts);
    // Comes after the shortcut is created, because rebuild switches it on or off.
    rebuild();
}

TasbihSectionView::~TasbihSectionView()
{
    // The count field outlives this part of the page by a moment: losing the focus as it goes, it
    // would end its editing into a page already gone.
    if (m_countField) {
        m_countField->disconnect(this);
        m_countField->removeEventFilter(this);
    }
}

void TasbihSectionView::rebuild()
{
    // Between the presets and the counter the faces cross-fade: the old one leaves as a picture.
    const bool switchesFace = m_face && isVisible() && m_model.tasbih().has_value() != m_hadSession;
    if (switchesFace) {
        // Has to happen before clearBlocks, while m_face is still the old face on the page.
        CrossFade::leave(m_face, {.opacity = 0}, motions(m_reduceMotion).faces);
    }
    clearBlocks();
    // These pointers lead into the old face. They are cleared before the new one is built because
    // building already calls shared methods such as refreshShortcutTexts, which take a pointer
    // that is not null as a live widget.
    m_counter = nullptr;
    m_arabic = m_transliteration = m_meaning = m_hint = m_shortcutLine = nullptr;
    m_countField = nullptr;
    m_phrases = nullptr;
    m_counts = nullptr;
    m_customArabic = nullptr;
    m_stepper = nullptr;
    m_hadSession = m_model.tasbih().has_value();
    m_face = m_hadSession ? counterBlock() : presetsBlock();
    addBlock(m_face);
    // Without a session there is nothing to count, and with the shortcut off, Space stays with the
    // focused control on the cards.
    m_spaceCounts->setEnabled(m_hadSession);
    if (m_hadSession) {
        // The counter's labels are built empty and get their first texts here; the preset cards
        // fill themselves while being built.
        refreshCounter();
    }
    if (switchesFace) {
        CrossFade::animate(m_face, {.opacity = 0}, {}, motions(m_reduceMotion).faces);
    }
}

QWidget* TasbihSectionView::counterBlock()
{
    auto* block = new QWidget;
    auto* layout = verticalStack(block, 22);
    layout->setContentsMargins(0, 12, 0, 0);
    m_counter = new TasbihCounterFace(m_reduceMotion, block);
    // The click changes nothing on the face directly: the model counts, and its change signal
    // brings the new numbers back.
    connect(m_counter, &QAbstractButton::clicked, this, [this] { m_model.countTasbih(); });
    layout->addWidget(m_counter, 0, Qt::AlignHCenter);

    auto* phrase = new QWidget(block);
    auto* phraseLayout = verticalStack(phrase, 6);
    m_arabic = arabicLabel(QString(), counterArabicSize, phrase);
    m_transliteration = new ThemedLabel(QString(), UiFont::font(17, QFont::DemiBold), AppTheme::text, phrase);
    m_meaning = new ThemedLabel(QString(), UiFont::font(13), AppTheme::secondaryText, phrase);
    for (QLabel* label : {m_arabic, m_transliteration, m_meaning}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
    }
    addArabicLine(phraseLayout, m_arabic, counterArabicSize);
    phraseLayout->addWidget(m_transliteration);
    phraseLayout->addWidget(m_meaning);
    layout->addWidget(phrase);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    controls->addStretch(1);
    auto* reset = new QPushButton(QCoreApplication::translate("TasbihPage", "Reset"), block);
    // Reached with Tab but not focused by a click, so using the mouse here leaves the focus where
    // it was.
    reset->setFocusPolicy(Qt::TabFocus);
    connect(reset, &QPushButton::clicked, this, [this] {
        // Works on a copy and hands it back through setTasbih, so the change goes through the
        // model like the others. A session is still there afterwards, so the counter is refreshed
        // and not rebuilt.
        std::optional<TasbihSession> session = m_model.tasbih();
        if (session) {
            session->reset();
            m_model.setTasbih(std::move(session));
        }
    });
    controls->addWidget(reset);
    // A push button makes room for its menu's arrow beside the text; a tool button's style
    // draws the arrow over the text's end.
    auto* change = new QPushButton(QCoreApplication::translate("TasbihPage", "Change"), block);
    change->setFocusPolicy(Qt::TabFocus);
    auto* menu = new QMenu(change);
    // Held by value in the menu's actions, which outlive this function. A name that yields no
    // preset leaves the running session as it is.
    const auto replaceWith = [this](const char* preset) {
        if (std::optional<TasbihSession> session = TasbihSession::preset(preset)) {
            m_model.setTasbih(std::move(session));
        }
    };
    connect(menu->addAction(QCoreApplication::translate("TasbihPage", "After salah · 33 + 33 + 34")), &QAction::triggered, this,
        [replaceWith] { replaceWith("afterSalah"); });
    connect(menu->addAction(QCoreApplication::translate("TasbihPage", "Istighfar · 100")), &QAction::triggered, this,
        [replaceWith] { replaceWith("istighfar"); });
    change->setMenu(menu);
    controls->addWidget(change);
    m_hint = new ThemedLabel(QString(), UiFont::font(12), AppTheme::tertiaryText, block);
    controls->addWidget(m_hint);
    controls->addStretch(1);
    layout->addLayout(controls);
    return block;
}

// Brings the counter's face in line with the model's session. It runs for beads, resets and preset
// changes as well as for shortcut texts, and does nothing without a session or while the cards
// show.
void TasbihSectionView::refreshCounter()
{
    const std::optional<TasbihSession>& session = m_model.tasbih();
    if (!session || !m_counter) {
        return;
    }
    m_counter->show(*session);
    const Dhikr& phrase = session->currentPhrase();
    m_arabic->setText(contentString(phrase.arabic()));
    m_transliteration->setText(contentString(phrase.transliteration()));
    m_meaning->setText(localizedMeaning(phrase));
    // The closing words take the place of the counting hint, so the shortcut keys are not named
    // once the session is finished.
    m_hint->setText(session->isFinished() ? QCoreApplication::translate("TasbihPage", "Finished. May Allah accept it.")
                                          : TasbihPageText::countHint(m_model.settings().tasbihShortcut, m_model.tasbihShortcutError()));
}

QString TasbihSectionView::hintText() const
{
    return m_hint ? m_hint->text() : QString();
}

QWidget* TasbihSectionView::presetsBlock()
{
    auto* block = new QWidget;
    auto* layout = verticalStack(block, 22);
    auto* cards = new QWidget(block);
    auto* cardsLayout = verticalStack(cards, 14);
    auto* presets = new QHBoxLayout;
    presets->setSpacing(14);
    struct Preset {
        QString title;
        QString detail;
        const Dhikr& dhikr;
        const char* id;
    };
    const Preset list[] = {
        {QCoreApplication::translate("TasbihPage", "After salah"), QCoreApplication::translate("TasbihPage", "SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34"), Dhikr::subhanAllah(), "afterSalah"},
        {QCoreApplication::translate("TasbihPage", "Istighfar"), QCoreApplication::translate("TasbihPage", "Astaghfirullah, 100 times a day"), Dhikr::astaghfirullah(), "istighfar"},
    };
    int index = 0;
    for (const Preset& preset : list) {
        auto* card = new AppCard(cards);
        auto* cardLayout = verticalStack(card, 12, 18);
        auto* arabic = arabicLabel(contentString(preset.dhikr.arabic()), presetArabicSize, card);
        // The absolute flag is needed because the label's direction is right to left: without it
        // Qt would mirror "right" and put the text on the left.
        arabic->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        arabic->setLayoutDirection(Qt::RightToLeft);
        addArabicLine(cardLayout, arabic, presetArabicSize);
        auto* title = new ThemedLabel(preset.title, UiFont::font(15, QFont::DemiBold), AppTheme::text, card);
        auto* detail = new ThemedLabel(preset.detail, UiFont::font(12), AppTheme::tertiaryText, card);
        detail->setWordWrap(true);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(title);
        texts->addWidget(detail);
        cardLayout->addLayout(texts);
        // The stretch takes up spare height, so the Start buttons of neighbouring cards line up
        // even when one detail text wraps to more lines.
        cardLayout->addStretch(1);
        auto* start = symbolPushButton(QCoreApplication::translate("TasbihPage", "Start"), QString(), true, false, card);
        // The id is copied into the handler because the loop's preset is gone when the button is
        // clicked; it points to a string literal, which stays valid.
        connect(start, &QPushButton::clicked, this,
            [this, id = preset.id] { m_model.startTasbih(id, false); });
        cardLayout->addWidget(start, 0, Qt::AlignTrailing);
        // The index gives the order of appearance: 0 and 1 for these cards, then 2 for the custom
        // card below.
        StaggeredAppear::apply(card, index++, m_reduceMotion);
        presets->addWidget(card, 1);
    }
    cardsLayout->addLayout(presets);
    auto* custom = customCard();
    StaggeredAppear::apply(custom, 2, m_reduceMotion);
    cardsLayout->addWidget(custom);
    layout->addWidget(cards);
    m_shortcutLine = new ThemedLabel(QString(), UiFont::font(12), AppTheme::tertiaryText, block);
    layout->addWidget(m_shortcutLine);
    // Runs once the line's label exists, and decides whether the line shows at all.
    refreshShortcutTexts();
    return block;
}

// Serves both faces: the counter has the hint and the cards have the shortcut line, so the pointer
// that is set tells which text to renew.
void TasbihSectionView::refreshShortcutTexts()
{
    if (m_hint) {
        refreshCounter();
    }
    if (m_shortcutLine) {
        const std::optional<QString> line
            = TasbihPageText::presetsShortcutLine(m_model.settings().tasbihShortcut, m_model.tasbihShortcutError());
        m_shortcutLine->setText(line.value_or(QString()));
        // Hidden, not just emptied, so the layout keeps no gap for it when no shortcut works.
        m_shortcutLine->setVisible(line.has_value());
    }
}

QWidget* TasbihSectionView::customCard()
{
    auto* card = new AppCard;
    auto* layout = verticalStack(card, 14, 18);
    const std::vector<Dhikr>& phrases = TasbihSession::customPhrases();

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(new ThemedLabel(QCoreApplication::translate("TasbihPage", "Your own count"), UiFont::font(15, QFont::DemiBold), AppTheme::text, card));
    texts->addWidget(
        new ThemedLabel(QCoreApplication::translate("TasbihPage", "One phrase, as many times as you like"), UiFont::font(12), AppTheme::tertiaryText, card));
    top->addLayout(texts);
    top->addStretch(1);
    m_customArabic = arabicLabel(QString(), customArabicSize, card);
    // Undoes the wrapping arabicLabel turns on, so the phrase stays on one line beside the title.
    m_customArabic->setWordWrap(false);
    // The segment below names the phrase; the Arabic beside it only shows it.
    hideFromAccessibility(m_customArabic);
    addArabicLine(top, m_customArabic, customArabicSize, Qt::AlignTop);
    layout->addLayout(top);

    // The pickers' labels are not shown; they name the controls for screen readers.
    QStringList phraseTitles;
    for (const Dhikr& phrase : phrases) {
        phraseTitles << contentString(phrase.transliteration());
    }
    m_phrases = new SegmentedControl(phraseTitles, card);
    m_phrases->setAccessibleName(QCoreApplication::translate("TasbihPage", "Phrase"));
    connect(m_phrases, &SegmentedControl::activated, this, &TasbihSectionView::setCustomPhrase);
    layout->addWidget(m_phrases, 0, Qt::AlignLeading);

    auto* countRow = new QHBoxLayout;
    countRow->setSpacing(10);
    m_countField = new QLineEdit(card);
    m_countField->setFixedWidth(64);
    m_countField->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    m_countField->setAccessibleName(QCoreApplication::translate("TasbihPage", "Count"));
    // What parses is written at once, clamped; the text is tidied when editing ends.
    connect(m_countField, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The signal comes from typing and not from setText, so writing the field here does not
        // call this again. Typing 20000 stores 10000 and updates the segments while the field
        // still reads 20000. Text that does not parse, such as an emptied field, leaves the stored
        // count alone.
        if (const std::optional<std::int64_t> count = TasbihPageText::parseCount(text)) {
            m_customCount = *count;
            // Rewrites the field too, which is why the typed text is put back right after;
            // otherwise it would change under the user's hands.
            showCount();
            m_countField->setText(text);
        }
    });
    // Replaces what was typed with the stored count: 20000 turns into 10000, and an emptied field
    // gets its last count back.
    connect(m_countField, &QLineEdit::editingFinished, this, [this] { showCount(); });
    countRow->addWidget(m_countField);
    auto* stepper = new QWidget(card);
    auto* stepperLayout = new QVBoxLayout(stepper);
    stepperLayout->setContentsMargins(0, 0, 0, 0);
    stepperLayout->setSpacing(0);
    auto* up = new SymbolButton(QStringLiteral("chevron.up"), 9, AppTheme::secondaryText, QSize(18, 13), stepper);
    auto* down = new SymbolButton(QStringLiteral("chevron.down"), 9, AppTheme::secondaryText, QSize(18, 13), stepper);
    for (SymbolButton* arrow : {up, down}) {
        // Holding an arrow down repeats its click, and each repeat steps the count by one.
        arrow->setAutoRepeat(true);
        // The keys step the count in the field; the arrows are for the pointer.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(up, &QAbstractButton::clicked, this, [this] { setCustomCount(m_customCount + 1); });
    connect(down, &QAbstractButton::clicked, this, [this] { setCustomCount(m_customCount - 1); });
    stepperLayout->addWidget(up);
    stepperLayout->addWidget(down);
    countRow->addWidget(stepper);
    // One stepper for screen readers, as the arrows are one control: its value is the count.
    markAsAccessibleStepper(
        stepper, QCoreApplication::translate("TasbihPage", "Count"), 1, 10000,
        [this] { return static_cast<int>(m_customCount); }, [this](int count) { setCustomCount(count); });
    m_stepper = stepper;
    // Lets the page's eventFilter see the field's arrow keys before the field does.
    m_countField->installEventFilter(this);
    // The quick counts, each segment as wide as its number; none is chosen for another count.
    QStringList countTitles;
    // The titles follow the order of presetCounts, because a segment's index is used to look up
    // its number again.
    for (const std::int64_t count : TasbihPageText::presetCounts) {
        countTitles << customCountText(count);
    }
    m_counts = new SegmentedControl(countTitles, card, SegmentedControl::Widths::fitted);
    m_counts->setAccessibleName(QCoreApplication::translate("TasbihPage", "Count"));
    countRow->addWidget(m_counts);
    connect(m_counts, &SegmentedControl::activated, this,
        [this](int index) { setCustomCount(TasbihPageText::presetCounts.at(static_cast<std::size_t>(index))); });
    countRow->addStretch(1);
    auto* start = symbolPushButton(QCoreApplication::translate("TasbihPage", "Start"), QString(), true, false, card);
    connect(start, &QPushButton::clicked, this, &TasbihSectionView::startCustom);
    countRow->addWidget(start);
    layout->addLayout(countRow);

    // Runs last, with every control in place, and puts the kept choice and count into the new
    // card. They outlive the card, so they are back after a session has ended.
    setCustomPhrase(m_customPhrase);
    showCount();
    return card;
}

// The shared way in for the arrows, the keys, the quick counts and the screen reader's stepper.
// Callers may step past either end: 10001 is stored as 10000 and 0 as 1.
void TasbihSectionView::setCustomCount(std::int64_t count)
{
    m_customCount = TasbihPageText::clampedCount(count);
    showCount();
}

void TasbihSectionView::setCustomPhrase(int index)
{
    const int last = static_cast<int>(TasbihSession::customPhrases().size()) - 1;
    // Clamping needs at least one phrase; an empty list would make the upper bound -1.
    m_customPhrase = std::clamp(index, 0, last);
    if (m_phrases) {
        // Set from here as well as by the user's click, so a clamped or restored choice shows in
        // the segments too.
        m_phrases->setCurrentIndex(m_customPhrase);
    }
    if (m_customArabic) {
        const QString arabic
            = contentString(TasbihSession::customPhrases()[static_cast<std::size_t>(m_customPhrase)].arabic());
        // Choosing the phrase already shown leaves the label alone, so nothing fades for no
        // change.
        if (arabic != m_customArabic->text()) {
            const Motions motion = motions(m_reduceMotion);
            // The text is captured by value, so the swap can still set it after this function has
            // returned. While the label is not visible, as when the card is being built, the swap
            // is told not to animate.
            CrossFade::swap(
                m_customArabic, [this, arabic] { m_customArabic->setText(arabic); }, motion.phraseOut,
                motion.phraseIn, motion.phrase, m_customArabic->isVisible());
        }
    }
}

// Writes the stored count to the field, the screen reader's stepper and the quick counts together,
// so they agree. Each is tested first because none of them exists while the counter shows.
void TasbihSectionView::showCount()
{
    if (m_countField) {
        m_countField->setText(customCountText(m_customCount));
    }
    if (m_stepper) {
        // The stepper has no value of its own that could signal a change, so assistive tools are
        // told here.
        QAccessibleValueChangeEvent changed(m_stepper, static_cast<int>(m_customCount));
        QAccessible::updateAccessibility(&changed);
    }
    if (m_counts) {
        const std::optional<std::int64_t> preset = TasbihPageText::presetCount(m_customCount);
        const auto& counts = TasbihPageText::presetCounts;
        // The index is the position in presetCounts: 100 selects segment 1, while 34 matches none
        // and gives -1, which leaves no segment chosen.
        m_counts->setCurrentIndex(
            preset ? static_cast<int>(std::ranges::find(counts, *preset) - counts.begin()) : -1);
    }
}

std::optional<std::int64_t> TasbihSectionView::selectedPresetCount() const
{
    // Reads the choice back from the segments; an index of -1, or no card on the page, means no
    // quick count.
    if (m_counts && m_counts->currentIndex() >= 0) {
        return TasbihPageText::presetCounts.at(static_cast<std::size_t>(m_counts->currentIndex()));
    }
    return std::nullopt;
}

void TasbihSectionView::startCustom()
{
    const std::vector<Dhikr>& phrases = TasbihSession::customPhrases();
    // The index is capped once more at the last phrase before it is used to read the list.
    const Dhikr& phrase = phrases[static_cast<std::size_t>(std::min<int>(m_customPhrase, static_cast<int>(phrases.size()) - 1))];
    // Giving the model a session is all that is needed: its signal finds that one has appeared and
    // rebuilds the page as the counter.
    m_model.setTasbih(TasbihSession::custom(phrase, m_customCount));
}

} // namespace kestrivalon
