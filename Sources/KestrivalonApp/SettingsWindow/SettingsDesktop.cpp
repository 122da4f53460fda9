#include "SettingsWindow/SettingsDesktop.h"

#include <QClipboard>
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QDialogButtonBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyledItemDelegate>

#include "Localization/BidiText.h"
#include "System/FileChooserPortal.h"

namespace kestrivalon {

namespace {

// Qt's own texts of its file dialog, under Qt's contexts, listed so that lupdate puts them into our
// catalogues: Qt ships no catalogue for most of the program's languages, and its Arabic lacks some
// (the type column's "Folder") or reads badly. The program's translator is installed after Qt's,
// so it is asked first. Everything the dialog can show while a file is chosen, read-only.
[[maybe_unused]] constexpr struct {
    const char* source;
    const char* comment;
} qtFileDialogTexts[] = {
    QT_TRANSLATE_NOOP3("QFileDialog", "Look in:", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "File &name:", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Files of type:", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Back", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Go back", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Forward", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Go forward", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Parent Directory", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Go to the parent directory", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Create New Folder", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Create a New Folder", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "List View", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Change to list view mode", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Detail View", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Change to detail view mode", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Sidebar", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "List of places and bookmarks", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Files", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Recent Places", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Remove", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&Rename", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&Delete", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "Show &hidden files", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "&New Folder", ""),
    // Put before a column's name in the header's menu ("Show Size").
    QT_TRANSLATE_NOOP3("QFileDialog", "Show ", ""),
    QT_TRANSLATE_NOOP3(
        "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.", ""),
    QT_TRANSLATE_NOOP3("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Name", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Size", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms"),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Date Modified", ""),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Computer", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
    QT_TRANSLATE_NOOP3("QPlatformTheme", "OK", ""),
};

// Qt's file list writes sizes and dates in the system's locale, which need not be the program's
// language: here they are the language's, as everything else the dialog shows.
class LocaleFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const bool written = index.column() == sizeColumn || index.column() == dateColumn;
        if (role != Qt::DisplayRole || files == nullptr || !written) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        if (index.column() == dateColumn) {
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        }
        return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    }

private:
    // QFileSystemModel's columns: name, size, type, date modified.
    static constexpr int sizeColumn = 1;
    static constexpr int dateColumn = 3;
};

// A folder's path, and a filter's patterns, read left to right in every language. Qt draws a combo
// box's label, and the rows of its list, in the application's direction whatever the box's own, so in
// a right-to-left window "/home/user" would read "home/user/" and "(*.csv *.txt)" "(csv *.txt.*": the
// part is isolated, left to right, as it is drawn (the boxes' items themselves stay as Qt reads them).
using Isolating = QString (*)(const QString&);

class IsolatingLabelStyle final : public QProxyStyle {
public:
    explicit IsolatingLabelStyle(Isolating isolating)
        : m_isolating(isolating)
    {
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
        const QString& text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, m_isolating(text), role);
    }

private:
    Isolating m_isolating;
};

class IsolatingRows final : public QStyledItemDelegate {
public:
    IsolatingRows(Isolating isolating, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_isolating(isolating)
    {
    }

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return m_isolating(QStyledItemDelegate::displayText(value, locale));
    }

private:
    Isolating m_isolating;
};

// "Timetables (*.csv *.tsv *.txt)": the patterns in brackets at the end.
QString isolatedPatterns(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !filter.endsWith(QLatin1Char(')'))) {
        return filter;
    }
    return filter.left(open) + BidiText::isolated(filter.mid(open));
}

void isolateTexts(QFileDialog& dialog, const QString& boxName, Isolating isolating)
{
    auto* box = dialog.findChild<QComboBox*>(boxName);
    if (box == nullptr) {
        return;
    }
    // Made after the box, so deleted after it.
    auto* style = new IsolatingLabelStyle(isolating);
    style->setParent(&dialog);
    box->setStyle(style);
    box->setItemDelegate(new IsolatingRows(isolating, box));
}

QString timetableFilters()
{
    return QCoreApplication::translate("SettingsDesktop", "Timetables (*.csv *.tsv *.txt);;All files (*)",
        "File dialog filter of the mosque timetable import");
}

QString chooserTitle()
{
    return QCoreApplication::translate("MosqueSettingsPane", "Choose your mosque's timetable (a CSV file)");
}

QString openText()
{
    return QCoreApplication::translate("SettingsDesktop", "Open", "File dialog button: open the chosen timetable");
}

void showOwnTimetableDialog(QWidget* parent, const std::function<void(const QString&)>& chosen)
{
    QFileDialog* dialog = LinuxSettingsDesktop::timetableFileDialog(parent).release();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, chosen);
    dialog->open();
}

} // namespace

LinuxSettingsDesktop::LinuxSettingsDesktop(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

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
    auto dialog = std::make_unique<QFileDialog>(parent, chooserTitle());
    // The desktop's own chooser is asked for through the portal; without one, always this dialog
    // (a platform theme's native one would speak the system's language, not the program's).
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ReadOnly);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setProxyModel(new LocaleFileColumns(dialog.get()));
    dialog->setNameFilters(timetableFilters().split(QStringLiteral(";;")));
    dialog->setLabelText(QFileDialog::Accept, openText());
    dialog->setLabelText(QFileDialog::Reject, cancelText());
    if (dialog->isRightToLeft()) {
        isolateTexts(*dialog, QStringLiteral("lookInCombo"), &BidiText::isolated);
        isolateTexts(*dialog, QStringLiteral("fileTypeCombo"), &isolatedPatterns);
    }
    // Text buttons: right to left, the style's icon stood where the label's margin is, and the label
    // touched the button's edge.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        for (QAbstractButton* button : buttons->buttons()) {
            button->setIcon(QIcon());
        }
    }
    return dialog;
}

void LinuxSettingsDesktop::chooseTimetableFile(QWidget* parent, std::function<void(const QString& path)> chosen)
{
    const QStringList filters = timetableFilters().split(QStringLiteral(";;"));
    const FileChooserPortal::Request request{
        .title = chooserTitle(),
        .acceptLabel = openText(),
        .filters = {{filters.value(0), {QStringLiteral("*.csv"), QStringLiteral("*.tsv"), QStringLiteral("*.txt")}},
            {filters.value(1), {QStringLiteral("*")}}},
        .parentWindow = FileChooserPortal::parentWindowHandle(parent),
    };
    QObject* context = parent != nullptr ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    FileChooserPortal::openFile(m_bus, request, context,
        [over = QPointer<QWidget>(parent), chosen = std::move(chosen)](const FileChooserPortal::Answer& answer) {
            switch (answer.outcome) {
            case FileChooserPortal::Outcome::chosen: chosen(answer.path); return;
            case FileChooserPortal::Outcome::cancelled: return;
            case FileChooserPortal::Outcome::unavailable: showOwnTimetableDialog(over, chosen); return;
            }
        });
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
