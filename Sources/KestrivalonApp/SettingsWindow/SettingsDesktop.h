#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDBusConnection>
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

    // Asks the user for a timetable file (comma- or tab-separated, or plain text) in a file
    // chooser over `parent`, without waiting for the answer: `chosen` gets the file's path later,
    // on the main thread, and never runs when the user cancels or `parent` is gone.
    virtual void chooseTimetableFile(QWidget* parent, std::function<void(const QString& path)> chosen) = 0;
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

// The running desktop's: the desktop's own file chooser through the XDG desktop portal where there
// is one, else Qt's file dialog; Qt's clipboard, the desktop's URL handler, and the first sound
// settings program found on the PATH (GNOME's, KDE's, PulseAudio's volume control).
class LinuxSettingsDesktop final : public SettingsDesktop {
public:
    explicit LinuxSettingsDesktop(QDBusConnection bus = QDBusConnection::sessionBus());

    // The dialog the program draws itself for the timetable file, where the desktop has no file
    // chooser of its own; window-modal over `parent`, not yet shown. Only choosing, no file
    // management (read-only). Every text it shows is the program's language: its buttons from our
    // own catalogue (`cancelText`; Qt's Arabic "&Open" also splits the word at the shortcut's
    // mark) and without the style's icons, Qt's own texts from our catalogue too (Qt ships none for
    // most of our languages), the sizes and dates in the language's locale. The folder's path reads
    // left to right in a right-to-left dialog, its slashes where they belong.
    static std::unique_ptr<QFileDialog> timetableFileDialog(QWidget* parent);
    void chooseTimetableFile(QWidget* parent, std::function<void(const QString& path)> chosen) override;
    std::optional<QString> clipboardText() override;
    bool openWebAddress(const QUrl& address) override;
    bool openSoundSettings() override;
    bool hasSoundSettings() const override;

private:
    QDBusConnection m_bus;
};

} // namespace kestrivalon
