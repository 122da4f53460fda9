#pragma once

#include <functional>

#include <QStringList>
#include <QWidget>

#include "Onboarding/OnboardingContext.h"

class QLabel;
class QPushButton;

namespace kestrivalon {

class SettingsForm;
class StepDots;
class StepTransition;

// The onboarding window's content: four steps (location, calculation, reminders, ready) in a page
// area over a footer with the step dots and the buttons. Answers are written to the model the
// moment they are given, so leaving early keeps them. "Skip setup" and "Done" end the onboarding
// through `onFinish(false)`; Return does what the footer's prominent button does.
class OnboardingView : public QWidget {
    Q_OBJECT

public:
    static constexpr int contentWidth = 560;
    static constexpr int contentHeight = 520;
    static constexpr int lastStep = 3;
    // The question steps, which the dots count.
    static constexpr int questionCount = 3;

    // Which of the footer's parts a step shows.
    struct Footer {
        bool dots = false;
        bool skip = false;
        bool back = false;
        bool continueOn = false;
        bool done = false;

        bool operator==(const Footer&) const = default;
    };
    static Footer footerFor(int step);
    // "Step 2 of 3: Calculation", for screen readers.
    static QString dotsLabel(int step, const QStringList& titles);
    // The step names, "Location", "Calculation", "Reminders", "Ready", in the interface language.
    static QStringList stepTitles();

    OnboardingView(OnboardingContext& context, std::function<void(bool openAppNext)> onFinish,
        QWidget* parent = nullptr);

    int step() const { return m_step; }
    // Moves to the step, sliding the pages forward or back.
    void goTo(int step);
    // The page of the current step.
    QWidget* page() const { return m_page; }

    QPushButton& skipButton() const { return *m_skip; }
    QPushButton& backButton() const { return *m_back; }
    QPushButton& continueButton() const { return *m_continue; }
    QPushButton& doneButton() const { return *m_done; }
    StepDots& dots() const { return *m_dots; }
    const QStringList& titles() const { return m_titles; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeContent(int step);
    QWidget* question(const QString& question, const QString& note, SettingsForm* rows);
    SettingsForm* makeReminders();
    QWidget* makeReady();
    void updateFooter();
    bool reduceMotion() const;

    OnboardingContext& m_context;
    std::function<void(bool)> m_onFinish;
    QStringList m_titles;
    int m_step = 0;
    QWidget* m_pageArea;
    QWidget* m_page = nullptr;
    StepTransition* m_transition;
    QWidget* m_footer;
    StepDots* m_dots;
    QPushButton* m_skip;
    QPushButton* m_back;
    QPushButton* m_continue;
    QPushButton* m_done;
};

} // namespace kestrivalon
