#pragma once

#include <cstdint>

#include <QFont>

#include "AppWindow/AppPage.h"
#include "Design/CrossFade.h"
#include "Design/DigitRoll.h"

class QAbstractButton;
class QLineEdit;
class QShortcut;

namespace kestrivalon {

class AppModel;
class CurveAnimation;
class SegmentedControl;
class TasbihCounterFace;

// The window's face of the one tasbih session: without a session, two preset cards and a card
// for a custom count; with one, a large counter with the current phrase and its controls.
class TasbihSectionView : public AppPage {
    Q_OBJECT

public:
    TasbihSectionView(AppModel& model, bool reduceMotion, QWidget* parent = nullptr);
    ~TasbihSectionView() override;

    // How the page moves: the count's roll, the ring's change of colour, the switch between the
    // presets and the counter, the custom card's phrase preview, and the pulse of a bead in its
    // two phases (on, then off; neither runs under reduce motion, so the pulse never shows).
    struct Motions {
        DigitRoll::Style count;
        Movement colour;
        Movement faces;
        Movement phrase;
        Look phraseOut;
        Look phraseIn;
        Movement pulseOn;
        Movement pulseOff;
    };
    static Motions motions(bool reduceMotion);
    // The counter's count: 48 points, heavy.
    static QFont countFont();

    bool showsCounter() const { return m_counter != nullptr; }
    std::int64_t customCount() const { return m_customCount; }
    int customPhrase() const { return m_customPhrase; }
    // Writes the count as the count field does: clamped to 1…10000.
    void setCustomCount(std::int64_t count);
    void setCustomPhrase(int index);
    // Starts the custom session, as its Start button does.
    void startCustom();
    QLineEdit* countField() const { return m_countField; }
    // The quick count segment that is on, if any.
    std::optional<std::int64_t> selectedPresetCount() const;
    QString hintText() const;
    // The face shown, the counter's roll, ring colour (0 the phrase's, 1 the accent) and pulse (0
    // off, 1 on), and the custom card's phrase preview, for tests to step.
    QWidget* face() const { return m_face; }
    DigitRoll* countRoll() const;
    MovingValue* ringColour() const;
    MovingValue* pulse() const;
    QLabel* customArabic() const { return m_customArabic; }
    // The counter's face, the button a click or Space counts with; null on the presets face.
    QAbstractButton* counterButton() const;
    // The custom card's stepper beside the count field, and its two segmented pickers; null on
    // the counter face.
    QWidget* countStepper() const { return m_stepper; }
    SegmentedControl* phrasePicker() const { return m_phrases; }
    SegmentedControl* countPicker() const { return m_counts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void refreshCounter();
    // The texts that name the counting shortcut, the only part of the page that follows the settings.
    void refreshShortcutTexts();
    QWidget* counterBlock();
    QWidget* presetsBlock();
    QWidget* customCard();
    void showCount();

    AppModel& m_model;
    bool m_reduceMotion;
    int m_customPhrase = 0;
    std::int64_t m_customCount = 100;
    QWidget* m_face = nullptr;
    TasbihCounterFace* m_counter = nullptr;
    QLabel* m_arabic = nullptr;
    QLabel* m_transliteration = nullptr;
    QLabel* m_meaning = nullptr;
    QLabel* m_hint = nullptr;
    // The presets' line about the shortcut, hidden while there is nothing to say.
    QLabel* m_shortcutLine = nullptr;
    QLineEdit* m_countField = nullptr;
    SegmentedControl* m_phrases = nullptr;
    SegmentedControl* m_counts = nullptr;
    QLabel* m_customArabic = nullptr;
    QWidget* m_stepper = nullptr;
    bool m_hadSession = false;
    QShortcut* m_spaceCounts = nullptr;
};

} // namespace kestrivalon
