#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "Content/ContentViews/ReadingServices.h"
#include "Content/ContentViews/ReadingViews.h"
#include "SettingsWindow/StepperControl.h"

namespace kestrivalon::keyboardWalk {

// A window brought to where a walk starts: shown, active and holding no focus. `show(true)`
// builds it anew; `show(false)` may give the one already built, put back on its page.
struct Scene {
    std::string name{};
    std::function<QWidget*(bool fresh)> show{};
    // Set where Space has a job of its own on the page (the tasbih counts, wherever the focus
    // is): Space must raise this number by one and press nothing.
    std::function<int()> spaceCount{};
};

// What one walk met: the controls in the order of Tab, and how many of them answered the keys
// they were tried with (a text field takes text and counts as met).
struct Walk {
    std::vector<std::string> stops;
    int pressed = 0;
};

inline std::string nameOf(const QWidget* widget)
{
    QString name = widget->accessibleName();
    if (name.isEmpty()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            name = button->text();
        }
    }
    return std::string(widget->metaObject()->className()) + " \"" + name.toStdString() + "\"";
}

// Closes what a press opened over the window: a menu, a drop-down's list, a message box.
inline void closeTransients()
{
    for (int guard = 0; guard < 8; ++guard) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        } else {
            return;
        }
    }
}

// Presses a key on the focused control as a person would; a message box it opens (which runs
// its own loop) is closed again from inside that loop.
inline void press(QWidget* widget, Qt::Key key)
{
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] { closeTransients(); });
    closer.start();
    QTest::keyClick(widget, key);
    closer.stop();
}

// The pixels of the widget's visible part, as the widget draws them.
inline QImage visiblePicture(QWidget* widget)
{
    const QRect visible = widget->visibleRegion().boundingRect();
    return visible.isEmpty() ? QImage() : widget->grab(visible).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline int differingPixels(const QImage& one, const QImage& other)
{
    if (one.isNull() || one.size() != other.size()) {
        return one.isNull() && other.isNull() ? 0 : 1 << 20;
    }
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int step = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            count += step > 24 ? 1 : 0;
        }
    }
    return count;
}

// Whether the focused widget draws its focus where it can be seen: its visible part looks
// different with the focus than without it.
inline bool showsFocus(QWidget* widget)
{
    const QImage focused = visiblePicture(widget);
    widget->clearFocus();
    const QImage unfocused = visiblePicture(widget);
    widget->setFocus(Qt::TabFocusReason);
    return !focused.isNull() && differingPixels(focused, unfocused) >= 12;
}

// Tabs from the start of the window until the focus comes round again (or `until` stops are
// met), checking on the way, when `checkRings`, that each control shows its focus.
inline std::vector<QPointer<QWidget>> tabThrough(
    QWidget* window, const std::string& where, bool checkRings, std::size_t until = 400)
{
    std::vector<QPointer<QWidget>> chain;
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    QTest::keyClick(window, Qt::Key_Tab);
    while (chain.size() < until) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused->window() != window || (!chain.empty() && focused == chain.front())) {
            break;
        }
        if (std::ranges::any_of(chain, [focused](const QPointer<QWidget>& met) { return met.data() == focused; })) {
            ADD_FAILURE() << where << ": Tab comes back to " << nameOf(focused) << " without going round";
            break;
        }
        chain.emplace_back(focused);
        if (checkRings) {
            EXPECT_TRUE(showsFocus(focused)) << where << ": " << nameOf(focused) << " shows no focus";
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return chain;
}

class RecordingOpener final : public LinkOpener {
public:
    RecordingOpener() { LinkOpener::setShared(this); }
    ~RecordingOpener() override { LinkOpener::setShared(nullptr); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;
    void open(const QUrl& /*url*/) override { ++opened; }
    int opened = 0;
};

// Presses `key` on the control and tells whether it did what a click does.
inline bool pressesLikeAClick(QWidget* control, Qt::Key key)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        const QPointer<QAbstractButton> alive = button;
        press(button, key);
        // A press whose action takes the button away (the page goes on to its next face) ends
        // the click's signal before every receiver has it.
        return clicks.size() == 1 || alive == nullptr;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A text's link: Return follows it, as in a browser; Space is left to scrolling.
        if (key != Qt::Key_Return) {
            return true;
        }
        QSignalSpy followed(label, &QLabel::linkActivated);
        press(label, key);
        return followed.size() == 1;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QTest::keyClick(combo, key);
        const bool opened = combo->view() != nullptr && combo->view()->isVisible();
        closeTransients();
        return opened;
    }
    if (qobject_cast<SourceLink*>(control) != nullptr) {
        RecordingOpener opener;
        press(control, key);
        return opener.opened == 1;
    }
    return false;
}

// A control that holds a choice or a value (a list, a segmented control, a stepper, a slider):
// one of the arrows changes what it shows, and the opposite arrow goes back.
inline bool arrowsMove(QWidget* control)
{
    // A stepper shows its value beside it, in its row, or in a note of its section.
    QPointer<QWidget> row = control->window();
    const std::pair<Qt::Key, Qt::Key> arrows[]
        = {{Qt::Key_Right, Qt::Key_Left}, {Qt::Key_Left, Qt::Key_Right}, {Qt::Key_Down, Qt::Key_Up}, {Qt::Key_Up, Qt::Key_Down}};
    QPointer<QWidget> alive = control;
    auto* stepper = qobject_cast<StepperControl*>(control);
    for (const auto& [there, back] : arrows) {
        const QImage before = visiblePicture(row);
        const auto valueBefore = stepper != nullptr ? stepper->value() : 0;
        press(control, there);
        // A stepper's value may reach its row's text only once it is stored.
        if (stepper != nullptr && alive != nullptr && stepper->value() != valueBefore) {
            press(control, back);
            return true;
        }
        // A choice that rebuilt what showed it has moved.
        if (alive == nullptr || row == nullptr || !control->isVisible()) {
            return true;
        }
        if (differingPixels(before, visiblePicture(row)) > 0) {
            if (control->hasFocus()) {
                press(control, back);
            }
            return true;
        }
    }
    return false;
}

inline bool isTextField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr
        || qobject_cast<const QPlainTextEdit*>(widget) != nullptr || qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

inline bool isActivated(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr
        || qobject_cast<const SourceLink*>(widget) != nullptr || qobject_cast<const QLabel*>(widget) != nullptr;
}

// The control at `index` of the tab order, walking the window again from its start when the
// one met before is gone (a press rebuilt the page, moved to another section or step).
inline QWidget* stopAt(const Scene& scene, QWidget*& window, std::vector<QPointer<QWidget>>& chain,
    const std::vector<std::string>& names, std::size_t index, bool fresh)
{
    QWidget* control = index < chain.size() ? chain[index].data() : nullptr;
    if (control == nullptr || !control->isVisible() || !control->isEnabled() || fresh) {
        window = scene.show(fresh);
        chain = tabThrough(window, scene.name, false, names.size());
        control = index < chain.size() ? chain[index].data() : nullptr;
    }
    if (control == nullptr) {
        ADD_FAILURE() << scene.name << ": the walk again does not reach " << names[index];
        return nullptr;
    }
    // A press may change a control's words ("Show more" becomes "Show less"), not its kind.
    const std::string kind = std::string(control->metaObject()->className()) + " ";
    if (!names[index].starts_with(kind)) {
        ADD_FAILURE() << scene.name << ": the walk again meets " << nameOf(control) << " where it met " << names[index];
        return nullptr;
    }
    control->setFocus(Qt::TabFocusReason);
    return control;
}

inline bool isGone(const std::vector<QPointer<QWidget>>& chain, std::size_t index)
{
    const QWidget* widget = index < chain.size() ? chain[index].data() : nullptr;
    return widget == nullptr || !widget->isVisible() || !widget->isEnabled();
}

// The keyboard walk of one window: Tab through every focusable control, each showing its focus
// within what is visible; then press each as a person would. Return (and Space, unless the page
// gives Space a job of its own) do what a click does on a button, chip, switch or link, and open
// a drop-down; a list, segmented control or stepper moves with the arrows; a text field takes
// text and is left alone.
inline Walk walk(const Scene& scene)
{
    Walk walked;
    QWidget* window = scene.show(true);
    std::vector<QPointer<QWidget>> chain = tabThrough(window, scene.name, true);
    for (const QPointer<QWidget>& control : chain) {
        walked.stops.push_back(nameOf(control));
    }
    for (std::size_t index = 0; index < walked.stops.size(); ++index) {
        QWidget* control = stopAt(scene, window, chain, walked.stops, index, false);
        if (control == nullptr) {
            continue;
        }
        const std::string where = scene.name + ": " + walked.stops[index];
        if (isTextField(control)) {
            ++walked.pressed;
            continue;
        }
        if (!isActivated(control)) {
            EXPECT_TRUE(arrowsMove(control)) << where << " does not move with the arrow keys";
            ++walked.pressed;
            continue;
        }
        EXPECT_TRUE(pressesLikeAClick(control, Qt::Key_Return)) << where << ": Return does not press it";
        closeTransients();
        // A press that took the control away (a page or step that changed) is tried again on a
        // window built anew.
        control = stopAt(scene, window, chain, walked.stops, index, isGone(chain, index));
        if (control == nullptr) {
            continue;
        }
        if (scene.spaceCount && qobject_cast<QComboBox*>(control) == nullptr && !isTextField(control)) {
            const int before = scene.spaceCount();
            const bool clicked = qobject_cast<QAbstractButton*>(control) != nullptr && [&] {
                QSignalSpy pressed(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked);
                press(control, Qt::Key_Space);
                return pressed.size() > 0;
            }();
            EXPECT_EQ(scene.spaceCount(), before + 1) << where << ": Space does not count";
            EXPECT_FALSE(clicked) << where << ": Space presses the control instead of counting";
        } else {
            EXPECT_TRUE(pressesLikeAClick(control, Qt::Key_Space)) << where << ": Space does not press it";
        }
        closeTransients();
        ++walked.pressed;
    }
    return walked;
}

} // namespace kestrivalon::keyboardWalk
