// The reminder sound: one tone at a time at the user's volume, with the soft start, the
// headphones-only rule and the media pause for the tone's length.

#include "Model/AppModel.h"

#include <QLoggingCategory>

#include "System/AudioOutput.h"
#include "System/MediaPause.h"
#include "System/SoundPlayer.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcSound, "kestrivalon.sound")

// A tone longer than this fades in over fadeSteps steps fadeInterval apart.
constexpr double softStartMinimumLength = 3;
constexpr int fadeSteps = 15;
constexpr double fadeInterval = 0.2;
// Media stay paused this much longer than the tone lasts.
constexpr double mediaPauseMargin = 0.5;

} // namespace

void AppModel::playSound(const ReminderSound& sound, bool isPreview)
{
    if (sound.isSilent()) {
        return;
    }
    const ReminderSettings& settings = m_storedSettings.reminders;
    if (!isPreview && settings.soundOnlyInHeadphones()) {
        // The sound server's state as last reported: no round trip at alert time.
        const auto output = m_services.audioOutput.current();
        if (!output || !output->isHeadphones) {
            return;
        }
    }
    stopSound();

    SoundPlayer& player = m_services.soundPlayer;
    std::string tone = *sound.toneName();
    std::optional<double> length = player.length(tone);
    if (!length) {
        tone = std::string(ReminderSettings::defaultSoundName);
        length = player.length(tone);
        if (!length) {
            return;
        }
    }
    const auto volume = static_cast<float>(settings.soundVolume());
    const bool fades = settings.softStart() && *length > softStartMinimumLength;
    if (const auto played = player.play(tone, fades ? 0.0F : volume); !played) {
        qCWarning(lcSound) << "The reminder sound" << tone.c_str() << "did not play:" << played.error().description();
        return;
    }
    // Paused only once the tone really plays: no music stops for a sound that never comes.
    if (settings.pauseMediaAtAdhan() && !isPreview) {
        m_services.mediaPause.pause(*length + mediaPauseMargin);
    }
    m_sound = ++m_soundsStarted;
    if (fades) {
        fadeStep(m_sound, 1, volume);
    }
}

// Arms step `step` of the fade of sound number `sound`: 0.2 s later it sets a `step`
// fifteenth of the target, unless another sound started or the sound was stopped meanwhile.
void AppModel::fadeStep(unsigned sound, int step, float target)
{
    m_fadeStep.start(fadeInterval, 0, [this, sound, step, target] {
        if (m_sound != sound) {
            return;
        }
        m_services.soundPlayer.setVolume(static_cast<float>(step) * target / static_cast<float>(fadeSteps));
        if (step < fadeSteps) {
            fadeStep(sound, step + 1, target);
        }
    });
}

void AppModel::stopSound()
{
    m_fadeStep.cancel();
    if (m_sound == 0) {
        return;
    }
    // A tone that played to its end is still remembered, so its paused media come back here.
    m_services.mediaPause.resume();
    m_services.soundPlayer.stop();
    m_sound = 0;
}

} // namespace kestrivalon
