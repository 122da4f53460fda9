#include "SettingsWindow/SettingsDesktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

namespace kestrivalon {

bool isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !address.host().isEmpty();
}

QString cancelText()
{
    return QCoreApplication::translate("SettingsDesktop", "Cancel", "Dialog button: close without doing anything");
}

std::unique_ptr<QFileDialog> LinuxSettingsDesktop::timetableFileDialog(QWidget* parent)
{
    const QString filter = QCoreApplication::translate("SettingsDesktop",
        "Timetables (*.csv *.tsv *.txt);;All files (*)", "File dialog filter of the mosque timetable import");
    auto dialog = std::make_unique<QFileDialog>(parent,
        QCoreApplication::translate("MosqueSettingsPane", "Choose your mosque's timetable (a CSV file)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(filter.split(QStringLiteral(";;")));
    dialog->setLabelText(QFileDialog::Accept,
        QCoreApplication::translate("SettingsDesktop", "Open", "File dialog button: open the chosen timetable"));
    dialog->setLabelText(QFileDialog::Reject, cancelText());
    return dialog;
}

std::optional<QString> LinuxSettingsDesktop::chooseTimetableFile(QWidget* parent)
{
    const std::unique_ptr<QFileDialog> dialog = timetableFileDialog(parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().constFirst();
}

std::optional<QString> LinuxSettingsDesktop::clipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

bool LinuxSettingsDesktop::openWebAddress(const QUrl& address)
{
    return isWebAddress(address) && QDesktopServices::openUrl(address);
}

namespace {

struct SoundSettingsProgram {
    QString path;
    QStringList arguments;
};

// The first sound settings program on the PATH: GNOME's, KDE's, then PulseAudio's volume control.
std::optional<SoundSettingsProgram> soundSettingsProgram()
{
    const std::pair<const char*, QStringList> programs[] = {
        {"gnome-control-center", {QStringLiteral("sound")}},
        {"systemsettings", {QStringLiteral("kcm_pulseaudio")}},
        {"pavucontrol", {}},
    };
    for (const auto& [name, arguments] : programs) {
        QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) {
            return SoundSettingsProgram{std::move(path), arguments};
        }
    }
    return std::nullopt;
}

} // namespace

bool LinuxSettingsDesktop::openSoundSettings()
{
    // Its own argument vector: no shell, no text built from a path.
    const auto program = soundSettingsProgram();
    return program && QProcess::startDetached(program->path, program->arguments);
}

bool LinuxSettingsDesktop::hasSoundSettings() const
{
    return soundSettingsProgram().has_value();
}

} // namespace kestrivalon
