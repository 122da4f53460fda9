#pragma once

#include <QWidget>

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

class QPushButton;
class QSlider;

namespace kestrivalon {

class DigitRoll;
class SwitchControl;
class ToneLabel;

// The reminder volume: a slider whose position is the section's own while the user drags it.
// The end of a drag, and every change made with the keyboard or a click on the track,
// stores the volume once and plays the general tone at it.
class VolumeRow : public FormRow {
    Q_OBJECT

public:
    explicit VolumeRow(SettingsContext& context, QWidget* parent = nullptr);

    QSlider& slider() const { return *m_slider; }
    // The percentage shown, as "80%"; its digits roll as it changes.
    QString percentText() const;
    DigitRoll* percentRoll() const { return m_percentRoll; }
    // The whole percentage of a volume, halves away from zero, within 0…100.
    static int percent(double volume);

private:
    void store();
    void showVolume(int position);

    SettingsContext& m_context;
    QSlider* m_slider;
    ToneLabel* m_percent;
    DigitRoll* m_percentRoll;
    double m_shownVolume = 0;
};

// The Reminders pane's sound section: the volume, soft start, when the sound stays silent, and
// the pause screen with its preview and its dark choice.
class SoundSettingsSection {
public:
    SoundSettingsSection() = delete;

    static FormSection* add(SettingsForm& form, SettingsContext& context);
};

} // namespace kestrivalon
