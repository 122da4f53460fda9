/*
 * Builds the onboarding's pages one at a time and moves between them. The constructor lays out a
 * page area, a divider and a footer, then builds step 0 itself; later changes go through goTo,
 * which discards the old page, builds the next one with makeContent and brings the footer in line
 * with m_step. When the window is visible, a StepTransition is handed pictures of both pages, and
 * the real page stays hidden until it reports that it has finished. Pages are not kept for a later
 * visit, so what the user chose has to live in the model.
 */
#include "Onboarding/OnboardingView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "Design/AccessibleHeading.h"
#include "Design/AccessibleMarks.h"
#include "Design/AppIcon.h"
#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Design/ProminentButton.h"
#include "Design/UiFont.h"
#include "Model/AppModel.h"
#include "Onboarding/CalculationStep.h"
#include "Onboarding/LocationStep.h"
#include "Onboarding/RollingLabel.h"
#include "Onboarding/StepDots.h"
#include "Onboarding/StepTransition.h"
#include "Design/AccessibleRole.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"
#include "Views/ReturnActivation.h"
#include "Views/WheelGuard.h"

namespace kestrivalon {

namespace {

constexpr int footerInsetX = 20;
constexpr int footerInsetY = 14;
constexpr int largeControlHeight = 30;

// The page area: the pages fill it, and the picture of a change covers it.
class PageArea final : public QWidget {
public:
    using QWidget::QWidget;

    // Set by OnboardingView and replaced on each step change. The pointer must never outlive its
    // page, because the resize handler uses it without any other check than for null.
    QWidget* page = nullptr;
    StepTransition* transition = nullptr;

protected:
    // Neither the page nor the transition is in a layout, so their size is set here by hand. The
    // area gets its real size after the constructor has run, which makes this the call that first
    // fits page 0. The null checks cover a resize that comes before the pointers are set.
    void resizeEvent(QResizeEvent* /*event*/) override
    {
        if (page != nullptr) {
            page->setGeometry(rect());
        }
        if (transition != nullptr) {
            transition->setGeometry(rect());
        }
    }
};

// The footer: the buttons in a row, and the dots over its middle whatever the buttons' widths.
class FooterBar final : public QWidget {
public:
    using QWidget::QWidget;

    StepDots* dots = nullptr;

protected:
    // The dots are left out of the row's layout and placed by their size hint. In a footer 560
    // wide, dots 60 wide start at x = 250, whether or not Back is showing beside Continue.
    void resizeEvent(QResizeEvent* /*event*/) override
    {
        if (dots != nullptr) {
            QRect frame(QPoint(), dots->sizeHint());
            frame.moveCenter(rect().center());
            dots->setGeometry(frame);
        }
    }
};

QPushButton* footerButton(const QString& title, bool prominent, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setFont(UiFont::font(13));
    button->setMinimumHeight(largeControlHeight);
    button->setMinimumWidth(80);
    // In a dialog, an auto-default button becomes the default as it takes the focus. With this
    // off, Return keeps its meaning wherever the focus is.
    button->setAutoDefault(false);
    if (prominent) {
        // Filled with the accent, as the window's one default action.
        makeProminent(*button);
        // The font is read back from the button and changed, not built anew, so its size and
        // family stay as they are and just the weight differs.
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    return button;
}

QLabel* centredLabel(const QString& text, const QFont& font, Tone tone, QWidget* parent)
{
    auto* label = new ToneLabel(text, tone, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Steps 0 to 2 ask something and step 3 does not. Step 0 shows dots, skip and continue; steps 1
// and 2 add back; step 3 shows done alone, so the footer offers no way back from the ready page.
OnboardingView::Footer OnboardingView::footerFor(int step)
{
    const bool asking = step < lastStep;
    return {.dots = asking, .skip = asking, .back = step > 0 && asking, .continueOn = asking, .done = !asking};
}

QString OnboardingView::dotsLabel(int step, const QStringList& titles)
{
    // Steps count from 0 but are spoken from 1, in the digits of the default locale. All three
    // values go into one arg() call, so a "%1" inside a title would not be filled in again. A step
    // beyond the list gives an empty title, not a failure.
    return QCoreApplication::translate("OnboardingView", "Step %1 of %2: %3",
        "For screen readers: the onboarding's step number, the number of steps and the step's name")
        .arg(QLocale().toString(step + 1), QLocale().toString(questionCount), titles.value(step));
}

// The order must match the cases in makeContent, since the step number is the index into this
// list.
QStringList OnboardingView::stepTitles()
{
    return {
        QCoreApplication::translate("OnboardingView", "Location", "Onboarding step"),
        QCoreApplication::translate("OnboardingView", "Calculation", "Onboarding step"),
        QCoreApplication::translate("OnboardingView", "Reminders", "Onboarding step"),
        QCoreApplication::translate("OnboardingView", "Ready", "Onboarding step"),
    };
}

// The finish callback is called without a check, so it must not be empty. The context is held by
// reference and must outlive the view.
OnboardingView::OnboardingView(
    OnboardingContext& context, std::function<void(bool openAppNext)> onFinish, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_onFinish(std::move(onFinish))
    , m_titles(stepTitles())
{
    WheelGuard::install();
    ReturnActivation::install();
    setFixedSize(contentWidth, contentHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* area = new PageArea(this);
    m_pageArea = area;
    m_transition = new StepTransition(area);
    area->transition = m_transition;
    // The area takes the height the divider and footer leave. The footer needs at least 14 + 30 +
    // 14 = 58, so of the 520 at most 461 remain for a page.
    layout->addWidget(area, 1);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(1);
    QPalette dividerPalette = divider->palette();
    // A plain frame line is drawn in the palette's WindowText colour, so the separator's ink goes
    // into that role.
    dividerPalette.setColor(QPalette::WindowText, Ink::separator.color(appearanceOf(*this)));
    divider->setPalette(dividerPalette);
    layout->addWidget(divider);

    auto* footer = new FooterBar(this);
    m_footer = footer;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(footerInsetX, footerInsetY, footerInsetX, footerInsetY);
    row->setSpacing(10);
    m_skip = footerButton(QCoreApplication::translate("OnboardingView", "Skip setup"), false, footer);
    m_back = footerButton(QCoreApplication::translate("OnboardingView", "Back"), false, footer);
    m_continue = footerButton(QCoreApplication::translate("OnboardingView", "Continue"), true, footer);
    m_done = footerButton(QCoreApplication::translate("OnboardingView", "Done"), true, footer);
    row->addWidget(m_skip);
    // The stretch keeps Skip at the leading edge and pushes the others to the trailing one.
    // Continue and Done never show together, so they take the same place in turn.
    row->addStretch(1);
    row->addWidget(m_back);
    row->addWidget(m_continue);
    row->addWidget(m_done);
    m_dots = new StepDots(questionCount, 0, footer);
    // One element for screen readers, named by the step it is at.
    setAccessibleRole(m_dots, QAccessible::StaticText);
    footer->dots = m_dots;
    layout->addWidget(footer);

    connect(m_skip, &QPushButton::clicked, this, [this] { m_onFinish(false); });
    connect(m_done, &QPushButton::clicked, this, [this] { m_onFinish(false); });
    connect(m_back, &QPushButton::clicked, this, [this] { goTo(m_step - 1); });
    connect(m_continue, &QPushButton::clicked, this, [this] { goTo(m_step + 1); });
    // m_page is read when the transition ends, not when it starts, so the page shown is the
    // current one even if the step changed again in between.
    connect(m_transition, &StepTransition::finished, this, [this] {
        if (m_page != nullptr) {
            m_page->show();
        }
    });

    // The first page cannot come from goTo(0): m_step is already 0, and goTo returns at once for
    // the current step. The footer's widgets must exist by now, because updateFooter touches all
    // of them.
    m_page = makeContent(0);
    area->page = m_page;
    m_page->setGeometry(area->rect());
    updateFooter();
}

bool OnboardingView::reduceMotion() const
{
    return m_context.reduceMotion && m_context.reduceMotion();
}

// The order matters: the old page is pictured before it is hidden, m_step is set before the footer
// reads it, and the new page gets its size before it is pictured. Steps outside 0 to 3 are
// ignored, and so is the current step, which would otherwise be rebuilt for nothing.
void OnboardingView::goTo(int step)
{
    if (step < 0 || step > lastStep || step == m_step) {
        return;
    }
    const bool forward = step > m_step;
    // With the window hidden there is nothing to animate: no pictures are taken and the new page
    // is simply marked as shown.
    const bool animated = isVisible();
    QPixmap outgoing;
    if (animated && m_page != nullptr) {
        outgoing = m_page->grab();
    }
    if (m_page != nullptr) {
        // A step is often left from inside one of its own widgets' handlers (Return in the place
        // search): the page is hidden at once and deleted once that handler is done.
        m_page->hide();
        m_page->deleteLater();
    }
    m_step = step;
    m_page = makeContent(step);
    // Must change together with m_page. The old page is deleted soon after, and the next resize
    // would otherwise reach it through the area's pointer.
    static_cast<PageArea*>(m_pageArea)->page = m_page;
    // A new child widget starts at a default size. Without this, the incoming picture would not
    // match the area.
    m_page->setGeometry(m_pageArea->rect());
    updateFooter();
    if (animated) {
        const QPixmap incoming = m_page->grab();
        // Hidden again so that the real page does not show beside its moving picture; the handler
        // for the transition's finished signal shows it.
        m_page->hide();
        m_transition->run(outgoing, incoming, forward, reduceMotion());
    } else {
        m_page->show();
    }
}

void OnboardingView::updateFooter()
{
    const Footer footer = footerFor(m_step);
    m_skip->setVisible(footer.skip);
    m_back->setVisible(footer.back);
    m_continue->setVisible(footer.continueOn);
    m_done->setVisible(footer.done);
    m_dots->setVisible(footer.dots);
    // On the ready page m_step is 3, while the three dots stand for steps 0 to 2, so the dots are
    // left untouched there.
    if (footer.dots) {
        // The flag is false while the window is hidden, as in the call from the constructor, and
        // whenever less motion is asked for.
        m_dots->setCurrent(m_step, isVisible() && !reduceMotion());
        m_dots->setAccessibleName(dotsLabel(m_step, m_titles));
    }
}

void OnboardingView::keyPressEvent(QKeyEvent* event)
{
    // The prominent button is the default action, as in a dialog; a field that takes Return
    // itself (the city search) and a focused button or drop-down, which Return presses, never
    // let it come here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The keypad's Enter carries the keypad modifier, which is masked out above, so it counts
        // as plain Return; Shift+Return goes on to the base class. The action is a click and not a
        // direct goTo, so the key follows the same path as the mouse and a disabled button would
        // ignore it.
        QPushButton* action = m_step < lastStep ? m_continue : m_done;
        action->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns a new page, already a child of the page area but not yet placed or shown; the caller
// does both. The location step moves on by itself once a place is stored, but the footer's
// Continue does not ask for one, so the later pages have to cope with no location.
QWidget* OnboardingView::makeContent(int step)
{
    switch (step) {
    case 0:
        return question(QCoreApplication::translate("OnboardingView", "Where do you pray?"),
            QCoreApplication::translate("OnboardingView",
                "Used on this computer to calculate prayer times. Never sent to us; city level is enough."),
            new LocationStep(m_context, [this] { goTo(1); }));
    case 1:
        // The motion setting is passed as a function, so the step can ask for the current value
        // each time and not just the one at its creation.
        return question(QCoreApplication::translate("OnboardingView", "How should the times be calculated?"),
            QCoreApplication::translate("OnboardingView",
                "We picked the usual settings for your country. If your mosque differs, change them here, or import "
                "its timetable later in Settings \u2192 Mosque."),
            new CalculationStep(m_context.model, [this] { return reduceMotion(); }));
    case 2:
        return question(QCoreApplication::translate("OnboardingView", "How should we remind you?"),
            QCoreApplication::translate("OnboardingView",
                "A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like."),
            makeReminders());
    default:
        return makeReady();
    }
}

QWidget* OnboardingView::question(const QString& question, const QString& note, SettingsForm* rows)
{
    auto* page = new QWidget(m_pageArea);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QVBoxLayout;
    header->setContentsMargins(20, 28, 20, 4);
    header->setSpacing(6);
    auto* title = new ToneLabel(question, Tone::primary, page);
    // The title-2 style, bold.
    title->setFont(UiFont::font(17, QFont::Bold));
    title->setWordWrap(true);
    markAsAccessibleHeading(title);
    header->addWidget(title);
    auto* explanation = new ToneLabel(note, Tone::secondary, page);
    explanation->setFont(UiFont::font(13));
    explanation->setWordWrap(true);
    header->addWidget(explanation);
    layout->addLayout(header);
    // The rows arrive without a parent. From here the page owns them, and they are deleted with
    // it.
    rows->setParent(page);
    // The rows' scrolling form takes the focus: a screen reader names it by the question.
    rows->setAccessibleName(question);
    layout->addWidget(rows, 1);
    return page;
}

// Each switch gets one function that reads its setting and one that writes it, both working on the
// settings passed in, so they hold no pointer to this view. The form has no parent until
// question() adopts it.
SettingsForm* OnboardingView::makeReminders()
{
    AppModel& model = m_context.model;
    auto* form = new SettingsForm;
    FormSection* section = form->addSection();
    section->addRow(switchRow(model, QCoreApplication::translate("OnboardingView", "Alert at prayer time"), {},
        [](const AppSettings& settings) { return settings.reminders.alertAtPrayerTime(); },
        [](AppSettings& settings, bool on) { settings.reminders.setAlertAtPrayerTime(on); }));
    section->addRow(switchRow(model, QCoreApplication::translate("OnboardingView", "Silent during calls"),
        QCoreApplication::translate(
            "OnboardingView", "No sound while another app uses the mic or camera. Nothing is recorded."),
        [](const AppSettings& settings) { return settings.reminders.silentDuringCalls(); },
        [](AppSettings& settings, bool on) { settings.reminders.setSilentDuringCalls(on); }));
    section->addRow(switchRow(model, QCoreApplication::translate("OnboardingView", "Sound only in headphones"),
        QCoreApplication::translate("OnboardingView", "Without headphones, the notch pulses silently."),
        [](const AppSettings& settings) { return settings.reminders.soundOnlyInHeadphones(); },
        [](AppSettings& settings, bool on) { settings.reminders.setSoundOnlyInHeadphones(on); }));
    return form;
}

// The page holds two alternative sets of lines and shows one of them: the hint to add a location
// while the model has no prayer status, or the next prayer with its two lines of text. Both are
// built up front, so a status that arrives while the page is open just switches them.
QWidget* OnboardingView::makeReady()
{
    AppModel& model = m_context.model;
    auto* page = new QWidget(m_pageArea);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(0);
    layout->addStretch(1);

    auto* icon = new QLabel(page);
    const double ratio = devicePixelRatioF();
    // The icon is drawn in device pixels and then marked with the ratio. At a ratio of 1.5 it is
    // 108 pixels wide and still takes 72 in the layout.
    QPixmap picture = QPixmap::fromImage(AppIcon::image(static_cast<int>(72 * ratio)));
    picture.setDevicePixelRatio(ratio);
    icon->setPixmap(picture);
    icon->setAlignment(Qt::AlignHCenter);
    // Only a picture: the title under it speaks.
    hideFromAccessibility(icon);
    layout->addWidget(icon);
    layout->addSpacing(14);

    // The large-title style, bold.
    auto* title = centredLabel(QCoreApplication::translate("OnboardingView", "Bismillah", "The ready page's title"),
        UiFont::font(26, QFont::Bold), Tone::primary, page);
    title->setObjectName(QStringLiteral("title"));
    markAsAccessibleHeading(title);
    layout->addWidget(title);

    auto* missing = centredLabel(
        QCoreApplication::translate("OnboardingView", "Add your location in Settings to see prayer times in the notch."),
        UiFont::font(13), Tone::secondary, page);
    missing->setObjectName(QStringLiteral("missingLocation"));
    // The gaps are widgets, not layout spacing, because they have to be hidden along with the line
    // they belong to. Otherwise the hidden set would still take up height and push the visible
    // lines off centre.
    auto* missingGap = new QWidget(page);
    missingGap->setFixedHeight(14);
    layout->addWidget(missingGap);
    layout->addWidget(missing);

    // The title-3 style, medium; its digits roll when the time left changes.
    auto* next = new RollingLabel({}, Tone::primary, page);
    next->setFont(UiFont::font(15, QFont::Medium));
    next->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    next->setWordWrap(true);
    next->setObjectName(QStringLiteral("nextPrayer"));
    auto* nextGap = new QWidget(page);
    nextGap->setFixedHeight(6);
    layout->addWidget(nextGap);
    layout->addWidget(next);
    auto* calm = centredLabel(
        QCoreApplication::translate("OnboardingView", "No rush. From here on, we're with you at every prayer time."),
        UiFont::font(13), Tone::secondary, page);
    auto* calmGap = new QWidget(page);
    calmGap->setFixedHeight(14);
    layout->addWidget(calmGap);
    layout->addWidget(calm);
    auto* hint = centredLabel(QCoreApplication::translate("OnboardingView",
                                  "Your prayer times are in the notch. Hover it to peek, click it to open."),
        UiFont::font(12), Tone::tertiary, page);
    auto* hintGap = new QWidget(page);
    hintGap->setFixedHeight(22);
    layout->addWidget(hintGap);
    layout->addWidget(hint);
    layout->addStretch(1);

    // Drawn from the model's status each time it changes, so the countdown follows the minute.
    auto refresh = [this, &model, missing, missingGap, next, nextGap, calm, calmGap, hint, hintGap] {
        const std::optional<PrayerStatus>& status = model.status();
        missing->setVisible(!status);
        missingGap->setVisible(!status);
        // The casts give the list a single element type, which the loop over a braced list
        // requires.
        for (QWidget* widget : {static_cast<QWidget*>(next), nextGap, static_cast<QWidget*>(calm), calmGap,
                 static_cast<QWidget*>(hint), hintGap}) {
            widget->setVisible(status.has_value());
        }
        if (status) {
            next->setRollingText(LocationStep::nextPrayerText(*status), reduceMotion());
        }
    };
    // The page is the connection's context object, so both connections end when it is deleted. The
    // lambda holds plain pointers to the page's children and must not run after that.
    connect(&model, &AppModel::statusChanged, page, refresh);
    connect(&model, &AppModel::nowChanged, page, refresh);
    // The signals report later changes only, so the first state is drawn here.
    refresh();
    return page;
}

} // namespace kestrivalon
