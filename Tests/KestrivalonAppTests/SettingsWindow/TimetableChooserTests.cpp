#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "Localization/BidiText.h"
#include "Localization/Localization.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "TestSupport/TextRunRecorder.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

namespace {

// The desktop's file chooser as the XDG desktop portal offers it: OpenFile answers with the path of
// a request object, whose Response signal comes later with the user's choice (`response`: 0
// chosen, 1 cancelled). It keeps what it was asked.
class FakeFileChooserPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit FakeFileChooserPortal(const QString& busAddress)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("portal"));
        registered = bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                         QDBusConnection::ExportAllSlots)
            && bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    ~FakeFileChooserPortal() override { QDBusConnection::disconnectFromBus(QStringLiteral("portal")); }

    bool registered = false;
    uint response = 0;
    QString chosenUri;
    int calls = 0;
    QString title;
    QVariantMap options;

public Q_SLOTS:
    QDBusObjectPath OpenFile(
        const QString& /*parentWindow*/, const QString& askedTitle, const QVariantMap& askedOptions)
    {
        ++calls;
        title = askedTitle;
        options = askedOptions;
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
            + askedOptions.value(QStringLiteral("handle_token")).toString();
        // The user answers later.
        QTimer::singleShot(50, this, [this, path] {
            QDBusMessage answer = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            answer << response << QVariantMap{{QStringLiteral("uris"), QStringList{chosenUri}}};
            QDBusConnection(QStringLiteral("portal")).send(answer);
        });
        return QDBusObjectPath(path);
    }
};

QFileDialog* shownFileDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Every text the program's own dialog shows or gives a screen reader, by where it stands: its
// labels and buttons, the tool buttons' tips, its menus' rows, the list's column names and the type
// of a folder.
std::map<QString, QString> shownTexts(QFileDialog& dialog, const QString& folderName)
{
    std::map<QString, QString> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts[QStringLiteral("label ") + label->objectName()] = label->text();
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) {
            continue;
        }
        const QString where = QStringLiteral("button ") + button->objectName();
        if (!button->text().isEmpty()) {
            texts[where] = button->text();
        }
        if (!button->toolTip().isEmpty()) {
            texts[where + QStringLiteral(" tip")] = button->toolTip();
        }
    }
    for (const QAction* action : dialog.findChildren<QAction*>()) {
        if (!action->text().isEmpty() && !action->objectName().isEmpty()) {
            texts[QStringLiteral("action ") + action->objectName()] = action->text();
        }
    }
    const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const QAbstractItemModel* files = list->model();
    for (int column = 0; column < files->columnCount(list->rootIndex()); ++column) {
        texts[QStringLiteral("column %1").arg(column)] = files->headerData(column, Qt::Horizontal).toString();
    }
    for (int row = 0; row < files->rowCount(list->rootIndex()); ++row) {
        if (files->index(row, 0, list->rootIndex()).data().toString() == folderName) {
            texts[QStringLiteral("folder's type")] = files->index(row, 2, list->rootIndex()).data().toString();
        }
    }
    return texts;
}

// Whether a part of the text that `draw` writes on a right-to-left line reads as written: read right
// to left, a path's leading slash would stand at the far end ("home/user/").
bool drawsWhole(const QString& part, const std::function<void(QPainter&)>& draw)
{
    TextRunRecorder recorder(QSize(600, 40));
    {
        QPainter painter(&recorder);
        painter.setLayoutDirection(Qt::RightToLeft);
        draw(painter);
    }
    return recorder.shownLeftToRight().contains(part);
}

// The application's style for a while: one whose dialog buttons carry icons, as on a desktop whose
// theme asks for them.
class ButtonIconsStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class ButtonIconsScope {
public:
    ButtonIconsScope() { QApplication::setStyle(new ButtonIconsStyle); }
    ~ButtonIconsScope() { QApplication::setStyle(QStyleFactory::create(m_name)); }

    ButtonIconsScope(const ButtonIconsScope&) = delete;
    ButtonIconsScope& operator=(const ButtonIconsScope&) = delete;

private:
    QString m_name = QApplication::style()->name();
};

class OwnDialogFolder {
public:
    OwnDialogFolder()
    {
        QDir(folder.path()).mkdir(QStringLiteral("timetables"));
        QFile file(folder.filePath(QStringLiteral("mosque.csv")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("Date,Fajr\n");
        }
    }

    // The program's own dialog over this folder, in detail view, once its list is read.
    std::unique_ptr<QFileDialog> openDialog() const
    {
        std::unique_ptr<QFileDialog> dialog = LinuxSettingsDesktop::timetableFileDialog(nullptr);
        dialog->setDirectory(folder.path());
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_TRUE(waitUntil([&] { return list->model()->rowCount(list->rootIndex()) == 2; }));
        return dialog;
    }

    QTemporaryDir folder;
};

} // namespace

// Where the desktop has no chooser of its own, the dialog the program draws itself shows every text
// in the program's language, Qt's own texts too: Qt ships no catalogue for Swahili at all, and its
// Arabic had no "Folder".
TEST(TimetableChooserTest, TheProgramsOwnDialogSpeaksTheProgramsLanguage)
{
    OwnDialogFolder files;
    std::map<QString, QString> english;
    {
        LocalizationScope scope(storedLanguage("en"));
        Localization::install();
        english = shownTexts(*files.openDialog(), QStringLiteral("timetables"));
    }
    ASSERT_EQ(english[QStringLiteral("folder's type")], QStringLiteral("Folder"));
    ASSERT_GE(english.size(), 15u);
    for (const char* language : {"ar", "sw"}) {
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        const std::unique_ptr<QFileDialog> dialog = files.openDialog();
        const std::map<QString, QString> shown = shownTexts(*dialog, QStringLiteral("timetables"));
        EXPECT_EQ(shown.size(), english.size()) << language;
        for (const auto& [where, text] : shown) {
            EXPECT_NE(text, english[where]) << language << " " << where.toStdString() << " in English";
        }
        notchFixtures::saveRender(
            dialog->grab().toImage(), "settings/timetable-file-dialog-" + std::string(language));
    }
}

// Sizes and dates are the language's too, in its digits (Qt's list writes them in the system's
// locale); a folder's path reads left to right, its slashes in place, in a right-to-left dialog.
TEST(TimetableChooserTest, TheOwnDialogsNumbersAndPathReadAsTheLanguageWritesThem)
{
    OwnDialogFolder files;
    LocalizationScope scope(storedLanguage("ar"));
    Localization::install();
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const std::unique_ptr<QFileDialog> dialog = files.openDialog();
    const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    const QAbstractItemModel* model = list->model();
    QString size;
    QString date;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        if (model->index(row, 0, list->rootIndex()).data().toString() == QStringLiteral("mosque.csv")) {
            size = model->index(row, 1, list->rootIndex()).data().toString();
            date = model->index(row, 3, list->rootIndex()).data().toString();
        }
    }
    EXPECT_TRUE(size.contains(QStringLiteral("\u0661\u0660"))) << size.toStdString();
    EXPECT_FALSE(date.contains(QRegularExpression(QStringLiteral("[0-9A-Za-z]")))) << date.toStdString();

    EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
    auto* folder = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_NE(folder, nullptr);
    const QString path = folder->currentText();
    ASSERT_TRUE(path.startsWith(QLatin1Char('/'))) << path.toStdString();
    // Its box and the rows of its list draw the path with the application's direction.
    EXPECT_TRUE(drawsWhole(path, [&](QPainter& painter) {
        folder->style()->drawItemText(&painter, QRect(0, 0, 600, 40), Qt::AlignLeft | Qt::AlignVCenter,
            folder->palette(), true, path);
    })) << "the box";
    QStyleOptionViewItem row;
    row.initFrom(folder->view());
    row.rect = QRect(0, 0, 600, 40);
    row.direction = Qt::RightToLeft;
    const QModelIndex current = folder->model()->index(folder->currentIndex(), 0, folder->rootModelIndex());
    ASSERT_EQ(current.data().toString(), path);
    EXPECT_TRUE(drawsWhole(path, [&](QPainter& painter) { folder->itemDelegate()->paint(&painter, row, current); }))
        << "the list";
    // The same for the patterns of a filter: "(*.csv *.tsv *.txt)", never "(csv *.tsv *.txt.*".
    const auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filters, nullptr);
    const QString filter = filters->currentText();
    const QString patterns = filter.mid(filter.lastIndexOf(QLatin1Char('(')));
    ASSERT_EQ(patterns, QStringLiteral("(*.csv *.tsv *.txt)")) << filter.toStdString();
    EXPECT_TRUE(drawsWhole(patterns, [&](QPainter& painter) {
        filters->style()->drawItemText(&painter, QRect(0, 0, 600, 40), Qt::AlignLeft | Qt::AlignVCenter,
            filters->palette(), true, filter);
    })) << "the filter";
}

// On a desktop whose style puts icons on a dialog's buttons, right to left the icon took the
// label's margin: "إلغاء" touched the button's edge. The buttons are text buttons, their labels
// with room on both sides.
TEST(TimetableChooserTest, TheOwnDialogsButtonsAreTextButtonsWithTheirMargins)
{
    LocalizationScope scope(storedLanguage("ar"));
    Localization::install();
    const ButtonIconsScope icons;
    const std::unique_ptr<QFileDialog> dialog = LinuxSettingsDesktop::timetableFileDialog(nullptr);
    const auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(buttons->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ASSERT_EQ(buttons->buttons().size(), 2);
    for (const QAbstractButton* button : buttons->buttons()) {
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16)
            << button->text().toStdString();
    }
    dialog->close();
}

// The desktop's own chooser, where the portal offers one: asked with the program's title, button
// and filters; its choice comes back later, a cancel brings nothing, and no dialog of the program's
// own shows. Without a portal, the program's own dialog shows instead.
TEST(TimetableChooserTest, TheDesktopsOwnChooserIsAskedFirst)
{
    if (!PrivateBus::isInstalled()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    FakeFileChooserPortal portal(bus.address());
    ASSERT_TRUE(portal.registered);
    LinuxSettingsDesktop desktop(bus.connect(QStringLiteral("settings")));

    struct Case {
        const char* name;
        uint response;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"chosen", 0, QStringLiteral("/home/user/Central Mosque.csv")},
        {"cancelled", 1, std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        portal.response = testCase.response;
        portal.chosenUri = QStringLiteral("file:///home/user/Central%20Mosque.csv");
        const int callsBefore = portal.calls;
        std::optional<QString> chosen;
        desktop.chooseTimetableFile(&window, [&](const QString& path) { chosen = path; });
        EXPECT_FALSE(chosen) << "nothing waits for the user";
        ASSERT_TRUE(waitUntil([&] { return portal.calls == callsBefore + 1; }));
        QTest::qWait(300);
        EXPECT_EQ(chosen, testCase.expected);
        EXPECT_EQ(shownFileDialog(), nullptr);
    }
    EXPECT_EQ(portal.title, QStringLiteral("Choose your mosque's timetable (a CSV file)"));
    EXPECT_EQ(portal.options.value(QStringLiteral("accept_label")).toString(), QStringLiteral("Open"));
    EXPECT_TRUE(portal.options.contains(QStringLiteral("filters")));

    // A bus without a portal: the program's own dialog, over the window.
    PrivateBus bare;
    LinuxSettingsDesktop withoutPortal(bare.connect(QStringLiteral("settings-without-portal")));
    withoutPortal.chooseTimetableFile(&window, [](const QString&) {});
    ASSERT_TRUE(waitUntil([] { return shownFileDialog() != nullptr; }));
    QFileDialog* dialog = shownFileDialog();
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    dialog->reject();
    EXPECT_TRUE(waitUntil([] { return shownFileDialog() == nullptr; }));
}

#include "TimetableChooserTests.moc"
