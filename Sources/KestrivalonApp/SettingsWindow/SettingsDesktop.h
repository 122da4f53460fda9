#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QUrl>

class QFileDialog;

class QWidget;

namespace kestrivalon {

// What the settings panes ask of the desktop: a file to import, the clipboard's text, opening a
// web address in the browser and opening the desktop's sound settings.
class SettingsDesktop {
public:
    virtual ~SettingsDesktop() = default;

    // Asks the user for a timetable file (comma- or tab-separated, or plain text) in a modal file
    // dialog over `parent`; nothing when the dialog is cancelled.
    virtual std::optional<QString> chooseTimetableFile(QWidget* parent) = 0;
    // The clipboard's plain text; nothing when it holds no text.
    virtual std::optional<QString> clipboardText() = 0;
    // Opens an http or https address in the user's browser. Any other scheme is refused (false).
    virtual bool openWebAddress(const QUrl& address) = 0;
    // Opens the desktop's sound settings; false when none of the known settings programs exists.
    virtual bool openSoundSettings() = 0;
    // Whether one of those programs exists; any thread.
    virtual bool hasSoundSettings() const = 0;

protected:
    SettingsDesktop() = default;
    SettingsDesktop(const SettingsDesktop&) = default;
    SettingsDesktop& operator=(const SettingsDesktop&) = default;
};

// Whether an address may be opened: http or https with a host.
bool isWebAddress(const QUrl& address);

// A dialog's Cancel in the program's own catalogue, not Qt's: Qt's Arabic names it with the bare
// imperative "ألغِ", which reads as a cut "الغ".
QString cancelText();

// The running desktop's: Qt's file dialog and clipboard, the desktop's URL handler, and the first
// sound settings program found on the PATH (GNOME's, KDE's, PulseAudio's volume control).
class LinuxSettingsDesktop final : public SettingsDesktop {
public:
    // The dialog that asks for the timetable file, not yet shown. Its buttons take their texts from
    // our own catalogue (`cancelText`; Qt's Arabic "&Open" also splits the word at the shortcut's
    // mark).
    static std::unique_ptr<QFileDialog> timetableFileDialog(QWidget* parent);
    std::optional<QString> chooseTimetableFile(QWidget* parent) override;
    std::optional<QString> clipboardText() override;
    bool openWebAddress(const QUrl& address) override;
    bool openSoundSettings() override;
    bool hasSoundSettings() const override;
};

} // namespace kestrivalon
