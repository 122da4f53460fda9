/*
 * Builds the page where a person picks a feeling, by chip or in typed words, and reads its
 * passages one at a time. The content store's state drives rebuild, which makes the whole page
 * anew and then fills the typed row and the reading area. select saves the chosen id in the user
 * defaults and refreshes both parts, while go changes only the index and lets showPassage swap the
 * passage and bring the counter, the buttons and the row highlights up to date. The widget
 * pointers are null while their widgets do not exist, so code that can run at such a time tests
 * them first.
 */
#include "AppWindow/FeelingsView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AppWindow/AppTheme.h"
#include "AppWindow/FeelingsChoice.h"
#include "AppWindow/ThemedLabel.h"
#include "Content/ContentStore.h"
#include "Content/ContentViews/FlowLayout.h"
#include "Content/ContentViews/ReadingServices.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Design/AccessibleHeading.h"
#include "Design/AccessibleMarks.h"
#include "Design/CrossFade.h"
#include "Design/DigitRoll.h"
#include "Design/FocusRing.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/TypeScale.h"
#include "Design/UiFont.h"
#include "Design/WidgetFade.h"
#include "Localization/Localization.h"
#include "Model/AppModel.h"
#include "Settings/UserDefaults.h"
#include "Views/SystemSearchField.h"

namespace kestrivalon {

namespace {

// One line of a row of "In this set", read in its own direction (an English preview left to right on
// a Persian page) and cut at its end to the width.
TextLine rowLine(const QString& text, const QFont& font, double width)
{
    return TextLine(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width), font);
}

// One row of the "In this set" card: the number, the reference and a one-line preview.
class PassageRow final : public QAbstractButton {
public:
    PassageRow(int position, QString label, QString preview, QWidget* parent)
        : QAbstractButton(parent)
        , m_position(position)
        , m_label(std::move(label))
        , m_preview(std::move(preview))
        , m_highlight(new MovingValue(0, [this] { update(); }, this))
    {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(m_label);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Tab reaches the row, while a click does not give it the focus.
        setFocusPolicy(Qt::TabFocus);
    }

    int position() const { return m_position; }
    // The highlight eases in and out over 0.18 s while the row is on screen.
    void setCurrent(bool current)
    {
        if (current != m_current) {
            m_current = current;
            if (isVisible()) {
                m_highlight->moveTo(current ? 1 : 0, Movement::along(Motion::easeOut, 0.18));
            } else {
                // A row that is not on screen takes its state at once. sideColumn relies on this:
                // the new card appears with its current row already highlighted.
                m_highlight->jumpTo(current ? 1 : 0);
            }
        }
    }
    bool isCurrent() const { return m_current; }
    MovingValue* highlight() const { return m_highlight; }

    QSize sizeHint() const override
    {
        const QFontMetricsF label(UiFont::font(12, QFont::DemiBold));
        const QFontMetricsF preview(UiFont::font(11));
        // Two lines with 2 between them and 6 above and below, the same distances paintEvent uses:
        // heights of 15 and 13 give 15 + 2 + 13 + 12 = 42. Change both places together, or the
        // preview gets cut.
        return QSize(200, static_cast<int>(std::ceil(label.height() + 2 + preview.height() + 12)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A painter drawing the row into a picture rather than the screen leaves the direction
        // open; the leading and trailing sides below are the row's own in both.
        painter.setLayoutDirection(layoutDirection());
        const Appearance appearance = appearanceOf(*this);
        if (const double highlight = m_highlight->value(); highlight > 0) {
            QPainterPath background;
            background.addRoundedRect(QRectF(rect()), 8, 8);
            QColor fill = AppTheme::accent.color(appearance);
            // The moving value scales the tint, so halfway through the ease the fill has an alpha
            // of 0.06.
            fill.setAlphaF(0.12 * highlight);
            painter.fillPath(background, fill);
        }
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QFont numberFont = UiFont::font(11, QFont::Bold);
        const QFont labelFont = UiFont::font(12, QFont::DemiBold);
        const QFont previewFont = UiFont::font(11);
        const QFontMetricsF labelMetrics(labelFont);
        const double top = 6;
        // The number keeps to the texts' side of its box; the reference and the preview start
        // beside it, at the row's reading start. (The painter mirrors a plain left or right in a
        // right-to-left row, so the sides are asked for as leading and trailing.)
        const QRectF numberRect(rtl ? width() - 8 - 14 : 8, top, 14, labelMetrics.height());
        painter.setFont(numberFont);
        painter.setPen((m_current ? AppTheme::accent : AppTheme::tertiaryText).color(appearance));
        painter.drawText(numberRect, Qt::AlignTrailing | Qt::AlignVCenter,
            QCoreApplication::translate("FeelingsView", "%1", "A passage's number in the set").arg(m_position + 1));
        // The texts take what the number leaves. In a row 200 wide they are 160 wide, starting at
        // 32, or at 8 when right to left, where they end at 168, again 10 short of the number's
        // box.
        const double textLeft = rtl ? 8 : 8 + 14 + 10;
        const double textWidth = width() - 8 - 14 - 10 - 8;
        const QRectF labelRect(textLeft, top, textWidth, labelMetrics.height());
        painter.setPen((m_current ? AppTheme::text : AppTheme::secondaryText).color(appearance));
        rowLine(m_label, labelFont, textWidth).draw(painter, labelRect, Qt::AlignLeading);
        const QFontMetricsF previewMetrics(previewFont);
        painter.setPen(AppTheme::tertiaryText.color(appearance));
        rowLine(m_preview, previewFont, textWidth)
            .draw(painter, QRectF(textLeft, labelRect.bottom() + 2, textWidth, previewMetrics.height()), Qt::AlignLeading);
        // Painted last, so that the ring lies over the highlight and the texts.
        FocusRing::paint(painter, *this, QRectF(rect()), 8);
    }

private:
    int m_position;
    QString m_label;
    QString m_preview;
    bool m_current = false;
    MovingValue* m_highlight;
};

// The "Context" box under a passage.
class NoteBox final : public QWidget {
public:
    NoteBox(const QString& note, QWidget* parent)
        : QWidget(parent)
    {
        auto* layout = verticalStack(this, 4, 12);
        layout->addWidget(new ThemedLabel(QCoreApplication::translate("FeelingsView", "Context"), UiFont::font(11, QFont::DemiBold), AppTheme::tertiaryText, this));
        auto* text = new ThemedLabel(note, UiFont::font(13), AppTheme::secondaryText, this);
        text->setWordWrap(true);
        // Without this a QLabel guesses the format, and a note containing something like a tag
        // could be shown as rich text instead of as written.
        text->setTextFormat(Qt::PlainText);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, AppTheme::primaryAt(0.04).color(appearanceOf(*this)));
    }
};

QString passageReference(const VerseRange& range)
{
    return ReadingText::copiedReference({range.description()});
}

} // namespace

FeelingsView::PassageMotion FeelingsView::passageMotion(int direction, bool reduceMotion, bool rightToLeft)
{
    // With reduced motion the passages only fade: no shift and no blur, whatever the direction.
    if (reduceMotion) {
        return {.insertion = {.opacity = 0}, .removal = {.opacity = 0}, .movement = Motion::reducedChange};
    }
    // Forward, the new passage comes from the end of the reading direction.
    const double towardsEnd = rightToLeft ? -direction : direction;
    // The two passages travel the same way. Forward in a left-to-right page, the new one comes in
    // from +18 and the old one leaves to -12; in a right-to-left page the signs swap, to -18 and
    // +12.
    return {
        .insertion = {.x = towardsEnd * 18, .blur = 4, .opacity = 0},
        .removal = {.x = towardsEnd * -12, .blur = 4, .opacity = 0},
        .movement = Movement::along(Motion::entrance, 0.3),
    };
}

Movement FeelingsView::closestFade()
{
    return Movement::along(Motion::easeOut, 0.18);
}

FeelingsView::FeelingsView(AppModel& model, bool reduceMotion, QWidget* parent)
    : AppPage(22, nullptr, parent)
    , m_model(model)
    , m_reduceMotion(reduceMotion)
{
    setHeader(new PageHeader(QCoreApplication::translate("FeelingsView", "How do you feel?"),
        PageHeader::subtitleLabel(QCoreApplication::translate("FeelingsView", "Choose a feeling and read verses about it, in a fixed order.")), nullptr));
    // The page's own arrow keys, for a key that reaches the page when no shortcut took it (a text
    // field keeps its arrows and Space).
    installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
    connect(&m_model.content(), &ContentStore::stateChanged, this, &FeelingsView::rebuild);
    // The first build does not wait for the signal, since the store may already be loaded and have
    // no change to announce.
    rebuild();
}

void FeelingsView::showEvent(QShowEvent* event)
{
    AppPage::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Only a show from within the application asks for the content.
    if (!event->spontaneous()) {
        m_model.content().loadIfNeeded();
    }
}

std::string FeelingsView::selectedID() const
{
    // The defaults hold the only record of the choice, so it is read afresh on each call. Without
    // a stored value the id is empty.
    return m_model.defaults().string(FeelingsChoice::selectedKey).value_or(std::string());
}

const Feeling* FeelingsView::chosenFeeling() const
{
    const ContentLibrary* library = m_model.content().state().library();
    // Null while the content is not loaded, and when no feeling has the stored id. The pointer
    // leads into the library's own list, so the click handlers call this again each time instead
    // of keeping it.
    return library ? FeelingsChoice::chosen(library->feelings(), selectedID()) : nullptr;
}

void FeelingsView::select(const std::string& id)
{
    // Choosing the current feeling again must not send the reader back to its first passage.
    if (id == selectedID()) {
        return;
    }
    // Saved before anything is refreshed, because rebuildTyped and rebuildReading both find the
    // choice through selectedID.
    m_model.defaults().set(Json(id), FeelingsChoice::selectedKey);
    // The index belongs to the previous feeling's passages, so a new feeling starts at its first
    // one.
    m_index = 0;
    m_direction = 1;
    if (m_chips) {
        for (FilterChip* chip : m_chips->findChildren<FilterChip*>()) {
            // rebuild stores each feeling's id as its chip's object name. The chips are only
            // restyled here, so the one just clicked survives its own click.
            chip->setSelected(chip->objectName().toStdString() == id);
        }
    }
    rebuildTyped();
    rebuildReading(true);
}

void FeelingsView::rebuild()
{
    clearBlocks();
    // All the pointers are cleared before the switch, because the loading and failure branches
    // return without making these widgets, and the other methods take null to mean that there is
    // nothing to update.
    m_search = nullptr;
    m_closest = m_chips = m_reading = m_passageCard = m_passageArea = m_passage = m_setList = nullptr;
    m_closestFade = nullptr;
    m_counter = nullptr;
    m_counterRoll = nullptr;
    m_previous = m_next = nullptr;
    m_contextButton = nullptr;
    const ContentStore::State& state = m_model.content().state();
    switch (state.kind()) {
    case ContentStore::State::Kind::idle:
    case ContentStore::State::Kind::loading: addBlock(new ContentLoadingView); return;
    case ContentStore::State::Kind::failed:
        addBlock(new ContentUnavailableView(QCoreApplication::translate("FeelingsView", "Verses couldn't load"), QStringLiteral("exclamationmark.triangle"),
            QString::fromStdString(state.failure())));
        return;
    case ContentStore::State::Kind::loaded: break;
    }
    const ContentLibrary& library = *state.library();

    auto* typed = new QWidget;
    auto* typedLayout = verticalStack(typed, 10);
    m_search = new SystemSearchField(0, typed);
    m_search->setPrompt(QCoreApplication::translate("FeelingsView", "Or say it in your words, e.g. “worried about exams”"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setMaximumWidth(440);
    typedLayout->addWidget(m_search);
    m_closest = new QWidget(typed);
    auto* closestLayout = new QHBoxLayout(m_closest);
    closestLayout->setContentsMargins(0, 0, 0, 0);
    closestLayout->setSpacing(8);
    typedLayout->addWidget(m_closest);
    m_closestFade = new WidgetFade(m_closest, false);
    // Runs when the fade-out has ended and does the emptying that rebuildTyped skips while the row
    // is leaving. The recorded ids and the no-match flag go together with the chips they describe.
    m_closestFade->setGone([this] {
        discardItems(m_closest->layout());
        m_closestIDs.clear();
        m_showsNoMatch = false;
    });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_typed = text;
        rebuildTyped();
    });
    connect(m_search, &SystemSearchField::submitted, this, [this] {
        // The library is fetched at the moment of submitting rather than captured. The search runs
        // again on the typed text instead of using the ids of the row, so it does not depend on
        // whether that row is showing. Without a match the current choice stays.
        const ContentLibrary* loaded = m_model.content().state().library();
        if (!loaded) {
            return;
        }
        const auto found = FeelingsChoice::matches(m_typed, loaded->feelings(), Localization::currentLanguage());
        if (!found.empty()) {
            select(found.front()->id);
        }
    });
    addBlock(typed);

    m_chips = new QWidget;
    auto* flow = new FlowLayout(8, 8, m_chips);
    const std::string selected = selectedID();
    for (const Feeling& feeling : library.feelings()) {
        auto* chip = new FilterChip(ReadingText::contentText(feeling.title), feeling.id == selected, AppTheme::accent,
            true, m_chips);
        // select finds the chip again by this name.
        chip->setObjectName(QString::fromStdString(feeling.id));
        // The id is captured by value, because the loop's reference is gone by the time of a
        // click.
        connect(chip, &QAbstractButton::clicked, this, [this, id = feeling.id] { select(id); });
        flow->addWidget(chip);
    }
    addBlock(m_chips);

    m_reading = new QWidget;
    verticalStack(m_reading, 18);
    addBlock(m_reading);
    // Both fill containers made above, so they come last. Nothing old is left to fade out here,
    // hence no cross-fade.
    rebuildTyped();
    rebuildReading(false);
}

void FeelingsView::rebuildTyped()
{
    const ContentLibrary* library = m_model.content().state().library();
    // There is no row to fill until rebuild has reached the loaded state.
    if (!m_closest || !library) {
        return;
    }
    // The row comes and goes with a fade; going, it keeps its chips until it is gone.
    const bool shows = FeelingsChoice::showsClosest(m_typed);
    m_closestFade->setShown(shows, closestFade(), isVisible());
    if (!shows) {
        return;
    }
    // The row is made anew on each change of text or choice, so its chips, the recorded ids and
    // the no-match flag always describe the same search.
    discardItems(m_closest->layout());
    m_closestIDs.clear();
    m_showsNoMatch = false;
    const auto found = FeelingsChoice::matches(m_typed, library->feelings(), Localization::currentLanguage());
    // rebuild gave this widget its QHBoxLayout, which makes the cast valid.
    auto* layout = static_cast<QHBoxLayout*>(m_closest->layout());
    if (found.empty()) {
        m_showsNoMatch = true;
        layout->addWidget(new ThemedLabel(
            QCoreApplication::translate("FeelingsView", "No feeling matched these words. Choose one below."), UiFont::font(12), AppTheme::tertiaryText, m_closest));
    } else {
        layout->addWidget(new ThemedLabel(QCoreApplication::translate("FeelingsView", "Closest"), UiFont::font(12), AppTheme::tertiaryText, m_closest));
        const std::string selected = selectedID();
        for (const Feeling* feeling : found) {
            auto* chip = new FilterChip(ReadingText::contentText(feeling->title), feeling->id == selected,
                AppTheme::accent, false, m_closest);
            connect(chip, &QAbstractButton::clicked, this, [this, id = feeling->id] { select(id); });
            layout->addWidget(chip);
            m_closestIDs.append(QString::fromStdString(feeling->id));
        }
    }
    // Takes up the spare width, so the label and chips keep together at the reading start.
    layout->addStretch(1);
}

void FeelingsView::rebuildReading(bool crossFade)
{
    const ContentLibrary* library = m_model.content().state().library();
    if (!m_reading || !library) {
        return;
    }
    const Movement fade = readingFade(m_reduceMotion);
    if (crossFade) {
        // The old reading area stays as a picture in its place and fades out over the new one,
        // which fades in beneath it.
        CrossFade::leave(m_reading, {.opacity = 0}, fade);
    }
    // Must follow CrossFade::leave, which needs the old contents still in place for its picture.
    discardItems(m_reading->layout());
    // These widgets went with the old contents. A null m_passage also tells showPassage that no
    // passage is leaving, so the first passage of a new card appears without a slide of its own.
    m_passageCard = m_passageArea = m_passage = m_setList = nullptr;
    m_counter = nullptr;
    m_counterRoll = nullptr;
    m_previous = m_next = nullptr;
    m_contextButton = nullptr;
    const Feeling* feeling = chosenFeeling();
    // Nothing chosen yet, or a stored id the library does not know: the page shows a prompt and
    // the sources in place of a passage.
    if (!feeling) {
        auto* prompt = new AppCard(m_reading);
        auto* row = new QHBoxLayout(prompt);
        row->setContentsMargins(18, 18, 18, 18);
        row->setSpacing(14);
        // The button serves only as a picture here, so it takes no clicks and no focus and is
        // hidden from screen readers.
        auto* icon = new SymbolButton(QStringLiteral("hand.point.up.left"), 18, AppTheme::accent, QSize(22, 22), prompt);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setFocusPolicy(Qt::NoFocus);
        hideFromAccessibility(icon);
        row->addWidget(icon, 0, Qt::AlignVCenter);
        auto* text = new ThemedLabel(
            QCoreApplication::translate("FeelingsView", "Choose how you feel above. The verses come one at a time, so you can read slowly."), UiFont::font(13),
            AppTheme::secondaryText, prompt);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        m_reading->layout()->addWidget(prompt);
        m_reading->layout()->addWidget(new ContentSourcesFooter(*library, m_reading));
        return;
    }
    auto* area = new QWidget(m_reading);
    auto* layout = new ReadingLayout(ReadingText::ReadingColumns{}, area);
    auto* main = new QWidget(area);
    auto* mainLayout = verticalStack(main, 18);
    auto* card = new AppCard(main);
    m_passageCard = card;
    // readingCard already calls showPassage, at which point m_setList is still null. The rows made
    // afterwards by sideColumn therefore set their own highlight.
    verticalStack(card, 0)->addWidget(readingCard(*feeling, *library));
    mainLayout->addWidget(card);
    mainLayout->addWidget(new ContentSourcesFooter(*library, main));
    // When the side column is the taller one, the extra height goes below the footer and the card
    // is not stretched.
    mainLayout->addStretch(1);
    layout->addWidget(main);
    layout->addWidget(sideColumn(*feeling, *library));
    m_reading->layout()->addWidget(area);
    if (m_reading->isVisible()) {
        // On screen the new area shows at once, under the old one's picture, rather than on the
        // loop's next turn as a layout would show it.
        area->show();
    }
    if (crossFade) {
        // Started once the area is complete and laid in place, since the fade runs from invisible
        // to the area's normal look.
        CrossFade::animate(area, {.opacity = 0}, {}, fade);
    }
}

Movement FeelingsView::readingFade(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.32, 1.0, 0});
}

QWidget* FeelingsView::readingCard(const Feeling& feeling, const ContentLibrary& library)
{
    auto* card = new QWidget;
    auto* layout = verticalStack(card, 18, 24);
    auto* header = new QHBoxLayout;
    auto* heading = new ThemedLabel(
        ReadingText::contentText(feeling.heading), UiFont::font(17, QFont::DemiBold), AppTheme::text, card);
    heading->setWordWrap(true);
    markAsAccessibleHeading(heading);
    header->addWidget(heading, 1, Qt::AlignBaseline);
    m_counter = new ThemedLabel(QString(), UiFont::font(12, QFont::Medium), AppTheme::tertiaryText, card);
    m_counterRoll = DigitRoll::attach(m_counter);
    header->addWidget(m_counter, 0, Qt::AlignBaseline);
    layout->addLayout(header);

    m_passageArea = new QWidget(card);
    verticalStack(m_passageArea, 0);
    layout->addWidget(m_passageArea);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(10);
    // The arrows point back to the start of the reading direction and on to its end.
    const Qt::LayoutDirection direction = card->layoutDirection();
    m_previous = symbolPushButton(QCoreApplication::translate("FeelingsView", "Previous"),
        SymbolImage::chevron(false, direction), false, false, card);
    m_next = symbolPushButton(QCoreApplication::translate("FeelingsView", "Next verse"),
        SymbolImage::chevron(true, direction), true, true, card);
    connect(m_previous, &QAbstractButton::clicked, this, [this] {
        if (const Feeling* chosen = chosenFeeling()) {
            // The step counts from the passage on screen, not from the raw index, which can lie
            // past the end if the content changed. With an index of 4 and 3 passages, passage 2 is
            // showing and Previous goes to 1. go turns down a target before the first passage.
            go(FeelingsChoice::shownPosition(m_index, static_cast<int>(chosen->passages.size())) - 1);
        }
    });
    connect(m_next, &QAbstractButton::clicked, this, [this] {
        if (const Feeling* chosen = chosenFeeling()) {
            go(FeelingsChoice::shownPosition(m_index, static_cast<int>(chosen->passages.size())) + 1);
        }
    });
    // The arrow keys are the buttons' own shortcuts, so they move the passage wherever the focus
    // is in the window (a focused button would otherwise spend them on moving the focus). Each key
    // points the way its button's chevron points: in a right-to-left language "Previous" stands on
    // the right and takes the Right Arrow. A text field that has the focus keeps its arrows. The
    // shortcut clicks at once, unlike a button's own (which presses for a tenth of a second and
    // drops the presses that come meanwhile), so each press of a held key moves one passage.
    const bool rightToLeft = direction == Qt::RightToLeft;
    for (auto [button, step] : {std::pair{m_previous, -1}, std::pair{m_next, 1}}) {
        // The shortcut is the button's child, so a new card replaces the keys along with the
        // buttons. click() does nothing on a disabled button, so at either end of the set the key
        // moves nothing.
        auto* shortcut = new QShortcut(QKeySequence(FeelingsChoice::passageKey(step, rightToLeft)), button);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
    navigation->addWidget(m_previous);
    navigation->addWidget(m_next);
    navigation->addStretch(1);
    // Without passages there is nothing to copy or open, and m_contextButton stays null, which
    // showPassage tests for.
    if (!feeling.passages.empty()) {
        auto* copy = new CopyButton(
            [this, &library] {
                // The card outlives a change of passage, so the passage is worked out at the time
                // of the click. One captured here would go stale after the first move.
                const Feeling* chosen = chosenFeeling();
                if (!chosen || chosen->passages.empty()) {
                    return;
                }
                const FeelingPassage& passage
                    = chosen->passages[static_cast<std::size_t>(
                        FeelingsChoice::shownPosition(m_index, static_cast<int>(chosen->passages.size())))];
                copyVerses(library.quran().verses(passage.ref), passageReference(passage.ref), library);
            },
            card, m_reduceMotion);
        navigation->addWidget(copy);
        auto* context = symbolPushButton(QCoreApplication::translate("FeelingsView", "Read in context"), QStringLiteral("arrow.up.right"), false, true, card);
        context->setToolTip(QCoreApplication::translate("FeelingsView", "Opens the passage on %1").arg(QLatin1String(ReadingText::readingSiteName)));
        connect(context, &QAbstractButton::clicked, this, [this] {
            const Feeling* chosen = chosenFeeling();
            if (!chosen || chosen->passages.empty()) {
                return;
            }
            const FeelingPassage& passage = chosen->passages[static_cast<std::size_t>(
                FeelingsChoice::shownPosition(m_index, static_cast<int>(chosen->passages.size())))];
            // The link can be missing. showPassage hides the button in that case, and the click
            // checks once more before opening.
            if (const std::optional<QUrl> link = ReadingText::openableLink(passage.ref.contextURL())) {
                LinkOpener::shared().open(*link);
            }
        });
        m_contextButton = context;
        navigation->addWidget(context);
    }
    layout->addLayout(navigation);
    // Comes last because it fills the counter, the passage area and the buttons made above. The -1
    // says that no passage was shown before, so the counter appears without rolling.
    showPassage(-1);
    return card;
}

QWidget* FeelingsView::passageView(const Feeling& feeling, const ContentLibrary& library, int position)
{
    auto* view = new QWidget;
    auto* layout = verticalStack(view, 14);
    if (feeling.passages.empty()) {
        // A feeling without passages has nothing to read; the navigation stays off.
        auto* empty = new ThemedLabel(
            QCoreApplication::translate("FeelingsView", "There are no verses for this feeling yet."), UiFont::font(13), AppTheme::secondaryText, view);
        empty->setWordWrap(true);
        layout->addWidget(empty);
        return view;
    }
    // The position must already lie within the passages; showPassage passes a clamped one. The
    // empty case has returned above.
    const FeelingPassage& passage = feeling.passages[static_cast<std::size_t>(position)];
    const std::vector<Verse> verses = library.quran().verses(passage.ref);
    layout->addWidget(new ArabicPassage(verses, 30, view));
    layout->addWidget(new TranslationText(verses, 16, view));
    layout->addWidget(new TranslatorNotes(verses, 12, view));
    layout->addWidget(
        new ThemedLabel(contentString(passage.ref.label()), UiFont::font(12, QFont::DemiBold), AppTheme::accent, view));
    // The context box appears only for a passage that has a note.
    if (passage.note) {
        layout->addWidget(new NoteBox(contentString(*passage.note), view));
    }
    return view;
}

void FeelingsView::showPassage(int previousShown)
{
    const Feeling* feeling = chosenFeeling();
    const ContentLibrary* library = m_model.content().state().library();
    if (!feeling || !library || !m_passageArea) {
        return;
    }
    const int count = static_cast<int>(feeling->passages.size());
    // The clamped index decides everything below. m_index itself is left alone and put right by
    // the next move.
    const int shown = FeelingsChoice::shownPosition(m_index, count);
    // Kept before m_passage is replaced, because both passages are on the page during the change.
    QWidget* old = m_passage;
    m_passage = passageView(*feeling, *library, shown);
    m_passage->setParent(m_passageArea);
    m_passageArea->layout()->addWidget(m_passage);
    if (old) {
        // Out of the layout, the old passage no longer takes up height and is not moved, so the
        // area sizes itself for the new one alone.
        m_passageArea->layout()->removeWidget(old);
        // The outgoing passage stays where it was, over the incoming one, while it leaves.
        old->setGeometry(QRect(QPoint(0, 0), old->size()));
        old->raise();
        const PassageMotion motion = passageMotion(m_direction, m_reduceMotion, layoutDirection() == Qt::RightToLeft);
        // The old widget has to live until its animation ends. Each one captures its own pointer,
        // so quick moves can leave several on their way out without mixing them up.
        CrossFade::animate(old, {}, motion.removal, motion.movement, 0, [old] { old->deleteLater(); });
        CrossFade::animate(m_passage, motion.insertion, {}, motion.movement);
    }
    if (m_counter) {
        // The digits roll forward or back with the move; a new card shows its count at once.
        m_counterRoll->setText(count == 0 ? QString() : counterText(), m_direction,
            DigitRoll::Style::of(m_reduceMotion, passageMotion(m_direction, m_reduceMotion, layoutDirection() == Qt::RightToLeft).movement),
            previousShown >= 0 && m_counter->isVisible());
        m_counter->setVisible(count > 0);
    }
    if (m_previous) {
        // Of 3 passages with the first shown, -1 is refused and 1 allowed, so only Next is on.
        // With a single passage, or none, both are off.
        m_previous->setEnabled(FeelingsChoice::canMove(shown - 1, count));
        m_next->setEnabled(FeelingsChoice::canMove(shown + 1, count));
    }
    // With no passages `shown` is still 0, so the count is checked before indexing.
    if (m_contextButton && count > 0) {
        const FeelingPassage& passage = feeling->passages[static_cast<std::size_t>(shown)];
        m_contextButton->setVisible(ReadingText::openableLink(passage.ref.contextURL()).has_value());
    }
    for (QAbstractButton* row : setRows()) {
        auto* passageRow = static_cast<PassageRow*>(row);
        passageRow->setCurrent(passageRow->position() == shown);
    }
}

QString FeelingsView::counterText() const
{
    const Feeling* feeling = chosenFeeling();
    if (!feeling || feeling->passages.empty()) {
        return {};
    }
    const int count = static_cast<int>(feeling->passages.size());
    // Positions count from zero and readers from one: index 0 of 5 passages reads "1 of 5".
    return QCoreApplication::translate("FeelingsView", "%1 of %2", "The passage shown of the feeling's passages")
        .arg(FeelingsChoice::shownPosition(m_index, count) + 1)
        .arg(count);
}

std::vector<QAbstractButton*> FeelingsView::setRows() const
{
    std::vector<QAbstractButton*> rows;
    if (m_setList) {
        for (auto* row : m_setList->findChildren<QAbstractButton*>()) {
            // PassageRow has no Q_OBJECT, so findChildren cannot search for it by type and the
            // buttons are filtered here. The static casts in showPassage and setHighlights rely on
            // this filter.
            if (dynamic_cast<PassageRow*>(row)) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

std::vector<MovingValue*> FeelingsView::setHighlights() const
{
    std::vector<MovingValue*> highlights;
    for (QAbstractButton* row : setRows()) {
        highlights.push_back(static_cast<PassageRow*>(row)->highlight());
    }
    return highlights;
}

void FeelingsView::go(int target)
{
    const Feeling* feeling = chosenFeeling();
    // Refuses targets outside the set, so callers may pass a step past either end.
    if (!feeling || !FeelingsChoice::canMove(target, static_cast<int>(feeling->passages.size()))) {
        return;
    }
    const int shown = FeelingsChoice::shownPosition(m_index, static_cast<int>(feeling->passages.size()));
    // Both comparisons are needed. If the index is 9 and only 3 passages exist, passage 2 is
    // showing; clicking its row matches `shown` but not m_index, so the call goes on and brings
    // the index back to 2.
    if (target == shown && target == m_index) {
        return;
    }
    // Compares with the old index, so it has to come before the assignment. showPassage then uses
    // the direction for the slide and for the counter's roll.
    m_direction = FeelingsChoice::direction(m_index, target);
    m_index = target;
    showPassage(shown);
    showPassageCardTop();
}

void FeelingsView::showPassageCardTop()
{
    // A passage opens with its card in sight from the top, the heading and the counter above the
    // verses: when the page has scrolled past the card's top (the reader scrolled down through a
    // long passage, or clicked a row of "In this set" standing below the card), it scrolls back
    // so that the card starts just below the top of the view. A card whose top is in sight is
    // left alone.
    if (!m_passageCard || !widget()) {
        return;
    }
    // Measured within the scrolled widget, so it compares directly with the scroll bar's value.
    // With the card's top at 300 and the page scrolled to 900, the page goes back to 288; a top at
    // 5 gives 0, not -7.
    const int top = m_passageCard->mapTo(widget(), QPoint(0, 0)).y();
    if (top < verticalScrollBar()->value()) {
        verticalScrollBar()->setValue(std::max(0, top - 12));
    }
}

QWidget* FeelingsView::sideColumn(const Feeling& feeling, const ContentLibrary& library)
{
    auto* side = new QWidget;
    auto* layout = verticalStack(side, 16);
    auto* set = new AppCard(side);
    auto* setLayout = verticalStack(set, 6, 14);
    auto* title = new CardTitle(QCoreApplication::translate("FeelingsView", "In this set"), set);
    setLayout->addWidget(title);
    setLayout->addSpacing(4);
    const int count = static_cast<int>(feeling.passages.size());
    const int shown = FeelingsChoice::shownPosition(m_index, count);
    for (int position = 0; position < count; ++position) {
        const FeelingPassage& passage = feeling.passages[static_cast<std::size_t>(position)];
        const std::vector<Verse> verses = library.quran().verses(passage.ref);
        QString preview;
        // The preview comes from the passage's first verse: its translation, or the Arabic text
        // where the translation is empty. A range without verses leaves the line blank.
        if (!verses.empty()) {
            preview = contentString(verses.front().translation.empty() ? verses.front().arabicWithoutBasmala
                                                                  : verses.front().translation);
        }
        auto* row = new PassageRow(position, contentString(passage.ref.label()), preview, set);
        // Set directly on the row, because showPassage reaches rows only through m_setList, which
        // is assigned after this loop.
        row->setCurrent(position == shown);
        connect(row, &QAbstractButton::clicked, this, [this, position] { go(position); });
        setLayout->addWidget(row);
    }
    m_setList = set;
    layout->addWidget(set);
    if (feeling.dua) {
        const RelatedDua& dua = *feeling.dua;
        auto* card = new AppCard(side);
        auto* duaLayout = verticalStack(card, 10, 14);
        duaLayout->addWidget(new CardTitle(QCoreApplication::translate("FeelingsView", "A dua"), card));
        auto* duaTitle = new ThemedLabel(
            ReadingText::contentText(dua.title), UiFont::font(14, QFont::DemiBold), AppTheme::text, card);
        duaTitle->setWordWrap(true);
        duaLayout->addWidget(duaTitle);
        if (dua.ref) {
            const std::vector<Verse> verses = library.quran().verses(*dua.ref);
            duaLayout->addWidget(new ArabicPassage(verses, 21, card));
            duaLayout->addWidget(new TranslationText(verses, 12.5, card));
            duaLayout->addWidget(new TranslatorNotes(verses, 11, card));
            auto* row = new QHBoxLayout;
            row->addWidget(
                new ThemedLabel(contentString(dua.ref->label()), UiFont::font(11, QFont::DemiBold), AppTheme::accent, card));
            row->addStretch(1);
            // The dua stays the same for as long as this card exists, so its verses and reference
            // are captured once, by value, unlike the passage's copy button, which looks up the
            // current passage on each click.
            row->addWidget(new CopyButton(
                [verses, reference = passageReference(*dua.ref), &library] { copyVerses(verses, reference, library); },
                card, m_reduceMotion));
            duaLayout->addLayout(row);
        }
        // Separate from the verses above: a dua can have a source link, a verse reference, both or
        // neither.
        if (dua.source) {
            duaLayout->addWidget(new SourceLink(*dua.source, card), 0, Qt::AlignLeading);
        }
        layout->addWidget(card);
    }
    layout->addStretch(1);
    return side;
}

bool FeelingsView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys can arrive with the keypad modifier, as they do on macOS and from a numeric
        // keypad, so it counts as unmodified. Other combinations pass through.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // The same keys as the buttons' shortcuts, mirrored in a right-to-left language.
            const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
            for (QAbstractButton* button : {m_previous, m_next}) {
                const int step = button == m_next ? 1 : -1;
                // The buttons are null while no reading card is shown. At either end of the set
                // the disabled button leaves the key unhandled, and it goes on to AppPage.
                if (button && key->key() == FeelingsChoice::passageKey(step, rightToLeft) && button->isEnabled()) {
                    button->click();
                    return true;
                }
            }
        }
    }
    return AppPage::eventFilter(watched, event);
}

} // namespace kestrivalon
