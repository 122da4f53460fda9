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

std::optional<QString> LinuxSettingsDesktop::chooseTimetableFile(QWidget* parent)
{
    const QString filter = QCoreApplication::translate("SettingsDesktop",
        "Timetables (*.csv *.tsv *.txt);;All files (*)", "File dialog filter of the mosque timetable import");
    QFileDialog dialog(parent,
        QCoreApplication::translate("MosqueSettingsPane", "Choose your mosque's timetable (a CSV file)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filter.split(QStringLiteral(";;")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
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

bool LinuxSettingsDesktop::openSoundSettings()
{
    // Each with its own argument vector: no shell, no text built from a path.
    const std::pair<const char*, QStringList> programs[] = {
        {"gnome-control-center", {QStringLiteral("sound")}},
        {"systemsettings", {QStringLiteral("kcm_pulseaudio")}},
        {"pavucontrol", {}},
    };
    for (const auto& [name, arguments] : programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty() && QProcess::startDetached(path, arguments)) {
            return true;
        }
    }
    return false;
}

} // namespace kestrivalon
