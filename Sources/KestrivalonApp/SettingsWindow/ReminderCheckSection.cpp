#include "SettingsWindow/ReminderCheckSection.h"

#include <algorithm>
#include <map>
#include <optional>

#include <QGuiApplication>
#include <QPointer>
#include <QShowEvent>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Model/AppModel.h"
#include "Observers/SystemEvents.h"
#include "Settings/LaunchAtLogin.h"
#include "SettingsWindow/CheckRow.h"
#include "SettingsWindow/FormTransition.h"
#include "SettingsWindow/ReminderCheckTexts.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "SettingsWindow/ToneLabel.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

// The memory of the last result for the life of the process; main thread only.
std::vector<ReminderCheck>& storedLastChecks()
{
    static std::vector<ReminderCheck> checks;
    return checks;
}

} // namespace

ReminderCheckSection::ReminderCheckSection(SettingsContext& context, QWidget* parent)
    : FormSection(QString(), QString(), parent)
    , m_context(context)
    , m_checks(storedLastChecks())
    , m_checkedAt(context.clock.now())
{
    for (const ReminderCheck& check : m_checks) {
        auto* row = new CheckRow(check);
        connect(row, &CheckRow::fixRequested, this, &ReminderCheckSection::apply);
        addRow(row);
    }
    card()->setVisible(!m_checks.empty());
    setHeader(title());
    showFooter();

    AppModel& model = context.model;
    // The model tells only real changes: an equal value written back starts no run.
    connect(&model, &AppModel::settingsChanged, this, &ReminderCheckSection::refreshWhileShown);
    connect(&context.systemEvents, &SystemEvents::systemWoke, this, &ReminderCheckSection::refreshWhileShown);
    // Coming back from the desktop's sound settings, for instance.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            refreshWhileShown();
        }
    });
    // The minute tick: "Checked 5 minutes ago." moves on once a minute, never more often.
    connect(&model, &AppModel::nowChanged, this, &ReminderCheckSection::showFooter);
}

const std::vector<ReminderCheck>& ReminderCheckSection::lastChecks()
{
    return storedLastChecks();
}

std::vector<CheckRow*> ReminderCheckSection::rows() const
{
    std::vector<CheckRow*> rows;
    QVBoxLayout* layout = card()->rowsLayout();
    for (int index = 0; index < layout->count(); ++index) {
        if (auto* row = qobject_cast<CheckRow*>(layout->itemAt(index)->widget())) {
            rows.push_back(row);
        }
    }
    return rows;
}

QString ReminderCheckSection::title() const
{
    return ReminderCheckTexts::title(needsAttention(m_checks));
}

int ReminderCheckSection::needsAttention(const std::vector<ReminderCheck>& checks)
{
    return static_cast<int>(std::ranges::count(checks, ReminderCheck::Level::warning, &ReminderCheck::level));
}

QString ReminderCheckSection::checkedLine(Date now) const
{
    return ReminderCheckTexts::checkedLine(m_checkedAt, now);
}

void ReminderCheckSection::refresh()
{
    // The run works with the settings as they are now, whatever changes while it reads.
    const AppSettings settings = m_context.model.settings();
    const QPointer<ReminderCheckSection> self(this);
    QThreadPool& reads = m_context.backgroundReads;
    const LaunchAtLogin& login = m_context.launchAtLogin;
    const SettingsDesktop& desktop = m_context.desktop;
    const AudioOutput& audio = m_context.audioOutput;
    reads.start([settings, self, &reads, &login, &desktop, &audio] {
        // Both may wait on the file system: the autostart entry, the programs on the PATH.
        const MachineState machine{
            .loginEnabled = login.isEnabled(),
            .soundSettingsAvailable = desktop.hasSoundSettings(),
        };
        // Back on the main thread through the pool, which outlives every service read here.
        QMetaObject::invokeMethod(
            &reads,
            [settings, self, machine, &login, &audio] {
                // The sound server's state is a copy the main thread keeps current: reading it
                // waits for nothing, and it may not be read from another thread.
                std::vector<ReminderCheck> checks = checksFor(settings, machine, audio.current(), login.isAvailable());
                storedLastChecks() = checks;
                if (self) {
                    self->showResult(std::move(checks));
                }
            },
            Qt::QueuedConnection);
    });
}

void ReminderCheckSection::apply(ReminderCheck::Fix fix)
{
    switch (fix) {
    case ReminderCheck::Fix::turnOnOpenAtLogin:
        // A failure is not reported here: the run below shows whether the entry is there.
        (void)m_context.launchAtLogin.setEnabled(true);
        break;
    case ReminderCheck::Fix::openSoundSettings:
        (void)m_context.desktop.openSoundSettings();
        break;
    }
    refresh();
}

void ReminderCheckSection::showEvent(QShowEvent* event)
{
    FormSection::showEvent(event);
    // Coming on screen; a window brought back by the window manager is no new appearance.
    if (!event->spontaneous()) {
        refresh();
    }
}

std::vector<ReminderCheck> ReminderCheckSection::checksFor(const AppSettings& settings, const MachineState& machine,
    const std::optional<AudioOutput::State>& audio, bool loginAvailable)
{
    std::vector<ReminderCheck> checks = ReminderHealth::checks(settings, audio, loginAvailable, machine.loginEnabled);
    // A fix is offered only where it works: without a sound settings program there is nothing
    // to open.
    if (!machine.soundSettingsAvailable) {
        for (ReminderCheck& check : checks) {
            if (check.fix == ReminderCheck::Fix::openSoundSettings) {
                check.fix.reset();
            }
        }
    }
    return checks;
}

void ReminderCheckSection::showResult(std::vector<ReminderCheck> checks)
{
    const bool animated = isVisible();
    const bool reduceMotion = m_context.reduceMotion && m_context.reduceMotion();

    // Rows are matched by the check's id: a row that stays changes in place.
    std::map<std::string, CheckRow*> previous;
    for (CheckRow* row : rows()) {
        previous.emplace(row->check().id, row);
    }
    QVBoxLayout* layout = card()->rowsLayout();
    for (std::size_t index = 0; index < checks.size(); ++index) {
        const ReminderCheck& check = checks[index];
        CheckRow* row = nullptr;
        if (const auto found = previous.find(check.id); found != previous.end()) {
            row = found->second;
            previous.erase(found);
            row->setCheck(check, animated, reduceMotion);
            layout->removeWidget(row);
        } else {
            row = new CheckRow(check);
            connect(row, &CheckRow::fixRequested, this, &ReminderCheckSection::apply);
            addRow(row);
            layout->removeWidget(row);
            if (animated) {
                FormTransition::fadeIn(*row, reduceMotion);
            }
        }
        layout->insertWidget(static_cast<int>(index), row);
        row->show();
    }
    for (const auto& [id, row] : previous) {
        layout->removeWidget(row);
        row->deleteLater();
    }

    m_checks = std::move(checks);
    m_checkedAt = m_context.clock.now();
    const QString header = title();
    if (header != headerLabel()->text()) {
        if (animated) {
            FormTransition::crossFade(*headerLabel(), [this, &header] { setHeader(header); }, reduceMotion);
        } else {
            setHeader(header);
        }
    }
    showFooter();
    card()->setVisible(!m_checks.empty());
    Q_EMIT checked();
}

void ReminderCheckSection::showFooter()
{
    setFooter(checkedLine(m_context.clock.now()));
}

void ReminderCheckSection::refreshWhileShown()
{
    if (isVisible()) {
        refresh();
    }
}

} // namespace kestrivalon
