#include "SettingsWindow/SoundSettingsSection.h"

#include <algorithm>
#include <cmath>

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>

#include "Design/DigitRoll.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

constexpr int sliderSteps = 1000;
constexpr const char* volumeSliderProperty = "kestrivalonVolumeSlider";

QString percentSpoken(int percent)
{
    return QCoreApplication::translate("SoundSettingsSection", "%1 percent", "Accessibility value of the volume slider")
        .arg(percent);
}

// The volume slider as a screen reader meets it: its value is the percentage the row shows, in
// words ("80 percent"), and its numbers run from 0 to 100, not over the slider's finer steps.
class VolumeSliderInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit VolumeSliderInterface(QSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return percentSpoken(percent());
        }
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return percent(); }
    void setCurrentValue(const QVariant& value) override
    {
        slider()->setValue(static_cast<int>(std::lround(value.toDouble() * sliderSteps / 100.0)));
    }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override
    {
        if (name == increaseAction()) {
            slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (name == decreaseAction()) {
            slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        }
    }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
    int percent() const { return VolumeRow::percent(static_cast<double>(slider()->value()) / sliderSteps); }
};

QAccessibleInterface* volumeSliderFactory(const QString& /*className*/, QObject* object)
{
    auto* slider = qobject_cast<QSlider*>(object);
    if (slider != nullptr && slider->property(volumeSliderProperty).toBool()) {
        return new VolumeSliderInterface(slider);
    }
    return nullptr;
}

} // namespace

int VolumeRow::percent(double volume)
{
    if (!std::isfinite(volume)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::round(volume * 100.0), 0.0, 100.0));
}

VolumeRow::VolumeRow(SettingsContext& context, QWidget* parent)
    : FormRow(QCoreApplication::translate("SoundSettingsSection", "Reminder volume"), {}, parent)
    , m_context(context)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_percent(new ToneLabel({}, Tone::secondary, this))
    , m_percentRoll(DigitRoll::attach(m_percent))
{
    static const bool accessible = [] {
        QAccessible::installFactory(volumeSliderFactory);
        return true;
    }();
    (void)accessible;
    m_slider->setProperty(volumeSliderProperty, true);
    // Made before the mark (the slider's construction may ask for it), Qt's own would stay.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(m_slider);
        made != nullptr && dynamic_cast<VolumeSliderInterface*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // A form row like the others, so that its title lines up with theirs.
    auto* play = new FormSymbolButton(
        QStringLiteral("speaker.wave.2"), QCoreApplication::translate("SoundSettingsSection", "Play the sound"), this);
    m_slider->setRange(0, sliderSteps);
    m_slider->setSingleStep(sliderSteps / 100);
    m_slider->setPageStep(sliderSteps / 10);
    m_slider->setFixedWidth(180);
    m_slider->setAccessibleName(QCoreApplication::translate("SoundSettingsSection", "Volume"));
    m_percent->setFixedWidth(38);
    m_percent->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    addControl(play);
    addControl(m_slider);
    addControl(m_percent);

    // The stored volume when the row comes on screen; after that the slider is the user's.
    const double stored = context.model.settings().reminders.soundVolume();
    m_slider->setValue(static_cast<int>(std::lround(stored * sliderSteps)));
    showVolume(m_slider->value());

    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        showVolume(position);
        // A drag stores at its end; the keyboard and the track store every change.
        if (!m_slider->isSliderDown()) {
            store();
        }
    });
    connect(m_slider, &QSlider::sliderReleased, this, &VolumeRow::store);
    connect(play, &FormSymbolButton::clicked, this, [this] {
        m_context.model.playSound(ReminderSound::tone(m_context.model.settings().reminders.soundName()), true);
    });
}

QString VolumeRow::percentText() const
{
    return m_percent->text();
}

void VolumeRow::showVolume(int position)
{
    const int shown = percent(static_cast<double>(position) / sliderSteps);
    // The digits stay plain: a percentage is not a sentence to translate.
    // The digits roll up or down with the value, or cross-fade with reduce motion.
    const QString text = QString::number(shown) + QLatin1Char('%');
    const int direction = shown >= percent(m_shownVolume) ? 1 : -1;
    m_shownVolume = static_cast<double>(position) / sliderSteps;
    m_percentRoll->setText(text, direction,
        DigitRoll::Style::of(m_context.reduceMotion && m_context.reduceMotion()), m_percent->isVisible());
    QAccessibleValueChangeEvent changed(m_slider, shown);
    QAccessible::updateAccessibility(&changed);
}

void VolumeRow::store()
{
    const double volume = static_cast<double>(m_slider->value()) / sliderSteps;
    changeSettings(m_context.model, [volume](AppSettings& settings) { settings.reminders.setSoundVolume(volume); });
    m_context.model.playSound(ReminderSound::tone(m_context.model.settings().reminders.soundName()), true);
}

FormSection* SoundSettingsSection::add(SettingsForm& form, SettingsContext& context)
{
    AppModel& model = context.model;
    FormSection* section
        = form.addSection(QCoreApplication::translate("SoundSettingsSection", "Sound", "Settings section header"));
    section->addRow(new VolumeRow(context));
    section->addRow(switchRow(
        model, QCoreApplication::translate("SoundSettingsSection", "Soft start"),
        QCoreApplication::translate("SoundSettingsSection", "A long sound, like the adhan, fades in over 3 seconds."),
        [](const AppSettings& settings) { return settings.reminders.softStart(); },
        [](AppSettings& settings, bool value) { settings.reminders.setSoftStart(value); }));
    section->addRow(switchRow(
        model, QCoreApplication::translate("SoundSettingsSection", "Sound only in headphones"),
        QCoreApplication::translate("SoundSettingsSection", "Without headphones, the notch pulses silently."),
        [](const AppSettings& settings) { return settings.reminders.soundOnlyInHeadphones(); },
        [](AppSettings& settings, bool value) { settings.reminders.setSoundOnlyInHeadphones(value); }));
    section->addRow(switchRow(
        model, QCoreApplication::translate("SoundSettingsSection", "Silent during calls"),
        QCoreApplication::translate(
            "SoundSettingsSection", "No sound while another app uses the mic or camera. Nothing is recorded."),
        [](const AppSettings& settings) { return settings.reminders.silentDuringCalls(); },
        [](AppSettings& settings, bool value) { settings.reminders.setSilentDuringCalls(value); }));

    const QString pauseTitle = QCoreApplication::translate("SoundSettingsSection", "Pause screen at prayer time");
    auto* pauseRow = new FormRow(pauseTitle,
        QCoreApplication::translate("SoundSettingsSection",
            "A calm screen over every display asks if you're going to pray. Esc closes it. Never during calls."));
    auto* previewButton = new QPushButton(
        QCoreApplication::translate("SoundSettingsSection", "Preview", "Shows the pause screen as a preview"),
        pauseRow);
    QObject::connect(previewButton, &QPushButton::clicked, previewButton,
        [&model = context.model] { model.previewPauseScreen(); });
    auto update = [&model, previewButton] { previewButton->setEnabled(model.status().has_value()); };
    update();
    QObject::connect(&model, &AppModel::statusChanged, previewButton, update);
    pauseRow->addControl(previewButton);
    // The smallest switch, beside the Preview button; its label is the row's title, read but not
    // shown a second time.
    auto* pauseSwitch = new SwitchControl(pauseRow, SwitchControl::Size::mini);
    pauseSwitch->setAccessibleName(pauseTitle);
    bindSwitch(pauseSwitch, model, [](const AppSettings& settings) { return settings.pauseScreen; },
        [](AppSettings& settings, bool value) { settings.pauseScreen = value; });
    pauseRow->trailing()->setSpacing(10);
    pauseRow->addControl(pauseSwitch);
    section->addRow(pauseRow);

    FormRow* dark = switchRow(
        model, QCoreApplication::translate("SoundSettingsSection", "Always dark"),
        QCoreApplication::translate("SoundSettingsSection", "The pause screen stays dark when the desktop is light."),
        [](const AppSettings& settings) { return settings.pauseScreenAlwaysDark; },
        [](AppSettings& settings, bool value) { settings.pauseScreenAlwaysDark = value; });
    followSettings(model, dark, [dark](const AppSettings& settings) { dark->setEnabled(settings.pauseScreen); });
    section->addRow(dark);
    return section;
}

} // namespace kestrivalon
