/*
 * Checks how a mosque timetable gets into the settings, is shown, renamed and removed. Text comes
 * from a chosen file, the clipboard or a direct load() call; it is decoded, limited in size and
 * parsed, then stored and switched on, and the pane's message reports the outcome. Most tests read
 * three things afterwards: the message, whether it is an error, and the harness's settings or
 * count of writes. The last ones keep a pane alive while the day or the settings change, to see
 * that its rows follow without being rebuilt.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Localization/Localization.h"
#include "SettingsWindow/MosqueSettingsPane.h"
#include "SettingsWindow/MosqueTimetableTexts.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "SettingsWindow/StepperControl.h"
#include "SettingsWindow/ToneLabel.h"
#include "TestSupport/LocalizationScope.h"
#include "Timetable/MosqueTimetableParser.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

namespace {

// Two rows are valid and the last has no date, so importing this gives 2 days and 1 skipped row.
// The second row leaves Fajr Iqamah and Jumuah blank and still counts as a day: those columns may
// be empty.
const char* const novemberTable = "Date,Fajr,Dhuhr,Asr,Maghrib,Isha,Fajr Iqamah,Jumuah\n"
                                  "2026-11-19,05:53,11:58,13:40,15:57,17:35,06:15,12:30\n"
                                  "2026-11-20,05:54,11:58,13:40,15:56,17:34,,\n"
                                  "not a date,05:55,11:58,13:39,15:56,17:34,,\n";

// A pane with everything it stands on. The order of the members matters: they are destroyed in
// reverse, so the pane goes before its context and the context before the harness. The context is
// optional because it can be made only after harness.make() has run.
struct Pane {
    explicit Pane(std::optional<AppSettings> stored = std::nullopt)
    {
        harness.make(stored);
        context.emplace(harness.context());
        pane = std::make_unique<MosqueSettingsPane>(*context);
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        // Leaving the function destroys the QFile, which flushes and closes it, so the bytes are
        // on disk before the path is imported.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    void importFile(const QString& path)
    {
        // The harness's desktop answers the file dialog with this path; an empty optional stands
        // for a cancelled dialog.
        harness.desktop.chosenFile = path;
        pane->importFile();
    }

    SettingsHarness harness;
    std::optional<SettingsContext> context;
    std::unique_ptr<MosqueSettingsPane> pane;
    QTemporaryDir folder;
};

} // namespace

TEST(MosqueSettingsPaneTest, ImportingAFileStoresItSwitchesItOnAndCountsTheSkippedRows)
{
    Pane pane;
    pane.importFile(pane.writeFile(QStringLiteral("Central Mosque 2026.csv"), novemberTable));
    const AppSettings settings = pane.harness.settings();
    // An assertion that stops the test, because the next lines dereference the optional.
    ASSERT_TRUE(settings.mosqueTimetable);
    EXPECT_EQ(settings.mosqueTimetable->name, "Central Mosque 2026");
    EXPECT_EQ(settings.mosqueTimetable->days.size(), 2u);
    EXPECT_TRUE(settings.useMosqueTimetable);
    EXPECT_EQ(pane.pane->message(), QStringLiteral("Imported 2 days. 1 rows couldn't be read and were skipped."));
    EXPECT_FALSE(pane.pane->messageIsError());
    // Storing first and switching on second means that no saved state has the switch on without a
    // timetable. Removal goes through the same states backwards.
    EXPECT_EQ(pane.harness.writes, 2) << "the timetable, then the switch";

    // Cancelling the dialog changes nothing, the message included.
    pane.harness.desktop.chosenFile.reset();
    pane.pane->importFile();
    EXPECT_EQ(pane.harness.writes, 2);
    EXPECT_EQ(pane.pane->message(), QStringLiteral("Imported 2 days. 1 rows couldn't be read and were skipped."));
}

TEST(MosqueSettingsPaneTest, EachFailureShowsItsLineInRedAndChangesNothing)
{
    // The bytes are a QByteArray and not a C string because the binary case holds zero bytes: its
    // length, 8, is given so that the data does not end at the first of them.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const QString notText = QStringLiteral("This file can't be read as text. Export it from your spreadsheet as CSV.");
    // The cases fail at different stages: the size limit, the decoding, then the parser. Bytes
    // 0x81 and 0x8D fail both decodings: they cannot start a character in UTF-8 and are undefined
    // in Windows-1252. One byte over maximumFileSize is enough to be refused.
    const Case cases[] = {
        {"binary", QByteArray("PK\x03\x04\x00\x00\x08\x00", 8), notText},
        {"undefined Windows-1252 byte", QByteArray("Date,Fajr\n\x81\x8D\n"), notText},
        {"too large", QByteArray(MosqueTimetableTexts::maximumFileSize + 1, 'a'),
            QStringLiteral("This file is too large for a timetable. Export only the timetable from your spreadsheet "
                           "as CSV.")},
        {"empty", QByteArray(" \n\n"), QStringLiteral("The file is empty.")},
        {"no valid rows", QByteArray("Date,Fajr,Dhuhr,Asr,Maghrib,Isha\nsoon,x,y,z,a,b\n"),
            QStringLiteral("No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).")},
        {"missing columns", QByteArray("Date,Dhuhr,Asr,Maghrib\n2026-11-19,11:58,13:40,15:57\n"),
            QStringLiteral("Missing columns: Fajr, Isha. The first row needs the column names: Date, Fajr, Dhuhr, Asr, "
                           "Maghrib, Isha.")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new pane for each case, so that neither a message nor a write is left over from the
        // one before.
        Pane pane;
        pane.importFile(pane.writeFile(QStringLiteral("table.csv"), testCase.bytes));
        EXPECT_EQ(pane.pane->message(), testCase.message);
        EXPECT_TRUE(pane.pane->messageIsError());
        EXPECT_EQ(pane.harness.writes, 0);
    }

    Pane unreadable;
    // The file was never written, so opening it fails. Only the start of the message is compared,
    // as the rest gives the system's reason.
    unreadable.importFile(unreadable.folder.filePath(QStringLiteral("gone.csv")));
    EXPECT_TRUE(unreadable.pane->message().startsWith(QStringLiteral("This file can't be read: ")));

    Pane clipboard;
    // A clipboard without text gets advice about copying, while blanks get as far as the parser
    // and its own message.
    clipboard.harness.desktop.clipboard = QString();
    clipboard.pane->paste();
    EXPECT_EQ(clipboard.pane->message(),
        QStringLiteral("The clipboard has no text. Copy the table from your spreadsheet first, with its header row."));
    EXPECT_TRUE(clipboard.pane->messageIsError());
    clipboard.harness.desktop.clipboard = QStringLiteral("  \n ");
    clipboard.pane->paste();
    EXPECT_EQ(clipboard.pane->message(), QStringLiteral("The file is empty.")) << "blanks are text for the parser";
}

// The missing columns are a list the program joins: in Arabic and Persian with the Arabic comma, as
// the same message's list of every column is written, never "Fajr, Isha" beside "Date، Fajr".
TEST(MosqueSettingsPaneTest, TheMissingColumnsAreJoinedAsTheLanguageJoinsAList)
{
    // The Arabic comma is U+060C, a different character from the ASCII comma expected for German.
    const std::pair<const char*, const char*> cases[] = {{"ar", "Fajr، Isha"}, {"fa", "Fajr، Isha"}, {"de", "Fajr, Isha"}};
    for (const auto& [language, missing] : cases) {
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        Pane pane;
        pane.importFile(pane.writeFile(
            QStringLiteral("table.csv"), QByteArray("Date,Dhuhr,Asr,Maghrib\n2026-11-19,11:58,13:40,15:57\n")));
        const QString message = pane.pane->message();
        EXPECT_TRUE(message.contains(QString::fromUtf8(missing))) << language << ": " << message.toStdString();
        // Both sides would be char pointers without the string_view, and != would compare
        // addresses instead of letters. For Arabic and Persian no ASCII comma with a space may
        // appear anywhere in the message, in either list.
        if (std::string_view(language) != "de") {
            EXPECT_FALSE(message.contains(QStringLiteral(", "))) << language << ": " << message.toStdString();
        }
    }
}

TEST(MosqueSettingsPaneTest, AByteOrderMarkNamesTheEncodingElseUtf8ThenWindows1252)
{
    // A nullopt text means that the bytes are refused. A byte-order mark is binding: after a UTF-8
    // mark, the byte E9 is an error and there is no second try as Windows-1252, although the same
    // "Caf\xE9" without the mark reads as "Café".
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QString> text;
    };
    const QByteArray table("Date,Fajr,Dhuhr,Asr,Maghrib,Isha\n2026-11-19,05:53,11:58,13:40,15:57,17:35\n");
    // Literals are split after a hex escape where the next character could be a hex digit:
    // "\xBFDa" would be read as one long escape. Lengths are given where the data holds zero
    // bytes. In the surrogate case 3D D8 4C DD is D83D DD4C in little endian, which is U+1F54C. A
    // lone C3 at the end is an unfinished UTF-8 sequence and must count as a failure, so that it
    // is read as "Ã" and not dropped.
    const Case cases[] = {
        {"Windows-1252 after UTF-8 fails", table + "Caf\xE9\n", QString::fromUtf8(table) + QStringLiteral("Caf\u00E9\n")},
        {"Windows-1252 ending in an accented letter", "Caf\xE9", QStringLiteral("Caf\u00E9")},
        {"Windows-1252 ending in a lead byte of UTF-8", "Date \xC3", QStringLiteral("Date \u00C3")},
        {"Windows-1252 euro sign", "\x80 5", QStringLiteral("\u20AC 5")},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "Date\n", QStringLiteral("Date\n")},
        {"UTF-8 byte-order mark before bytes that are no UTF-8", "\xEF\xBB\xBF" "Caf\xE9", std::nullopt},
        {"UTF-16 little endian", QByteArray("\xFF\xFE" "D\0a\0\t\0\x39\x06", 10), QStringLiteral("Da\t\u0639")},
        {"UTF-16 big endian", QByteArray("\xFE\xFF" "\0D\0a\x06\x39", 8), QStringLiteral("Da\u0639")},
        {"UTF-16 surrogate pair", QByteArray("\xFF\xFE" "\x3D\xD8\x4C\xDD", 6), QStringLiteral("\U0001F54C")},
        {"UTF-16 cut in a unit", QByteArray("\xFF\xFE" "D\0a", 5), std::nullopt},
        {"UTF-16 lone surrogate", QByteArray("\xFF\xFE" "\x3D\xD8" "a\0", 6), std::nullopt},
        {"UTF-16 holding a binary file", QByteArray("\xFF\xFE" "\x01\0", 4), std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(MosqueTimetableTexts::decode(testCase.bytes), testCase.text);
    }
}

TEST(MosqueSettingsPaneTest, RealExportsImportWithEveryLetterRead)
{
    const QString folder = QStringLiteral(KESTRIVALON_TEST_FIXTURES "/Timetables/");

    // A spreadsheet's "Unicode text": UTF-16 with a byte-order mark, tab-separated, CRLF.
    Pane unicode;
    // The fixture takes the whole way of an import, and its name without folder and extension
    // becomes the timetable's name.
    unicode.importFile(folder + QStringLiteral("unicode-text-export.txt"));
    EXPECT_EQ(unicode.pane->message(), QStringLiteral("Imported 3 days."));
    EXPECT_FALSE(unicode.pane->messageIsError());
    ASSERT_TRUE(unicode.harness.settings().mosqueTimetable);
    EXPECT_EQ(unicode.harness.settings().mosqueTimetable->name, "unicode-text-export");

    // An older spreadsheet's CSV whose last byte is an accented letter, with no final line break.
    const auto text = MosqueTimetableTexts::readFile(folder + QStringLiteral("windows-1252-no-final-newline.csv"));
    ASSERT_TRUE(text.has_value()) << text.error().toStdString();
    // The accented letter is the very last byte, so a decoder that waits for more input would lose
    // it.
    EXPECT_TRUE(text->endsWith(QStringLiteral(";Th\u00E9"))) << text->right(8).toStdString();
}

TEST(MosqueSettingsPaneTest, OnlyRegularFilesAreReadSoAPipeCannotHangTheWindow)
{
    Pane pane;
    const QString pipe = pane.folder.filePath(QStringLiteral("table.csv"));
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does. The name ends in .csv, so the extension cannot give it away; the kind of file has to
    // be checked.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    pane.importFile(pipe);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(pane.pane->message(), QStringLiteral("This file can't be read as text. Export it from your spreadsheet as CSV."));
    EXPECT_TRUE(pane.pane->messageIsError());

    // A directory gets the system's own reason, unlike the pipe, which is reported as not being
    // text.
    pane.importFile(pane.folder.path());
    EXPECT_EQ(pane.pane->message(), QStringLiteral("This file can't be read: Is a directory"));
    EXPECT_EQ(pane.harness.writes, 0);
}

namespace {

// A timetable of `days` consecutive days from 1 January 2026, with a header row.
QString timetableOfDays(std::size_t days)
{
    QString text = QStringLiteral("Date,Fajr,Dhuhr,Asr,Maghrib,Isha,Fajr Iqamah\n");
    const TimeZone utc = TimeZone::utc();
    // Counting from noon in UTC, where no day is longer or shorter than 86,400 seconds, makes each
    // step land on the next date. Day 0 is 2026-01-01, day 31 is 2026-02-01, and day 3659, the
    // last of 3660, is 2036-01-08.
    const Date first = utc.instantOf(2026, 1, 1, 12);
    for (std::size_t day = 0; day < days; ++day) {
        const WallClockFields fields = utc.wallClockFields(first.addingTimeInterval(86'400.0 * static_cast<double>(day)));
        text += QString::asprintf("%04d-%02d-%02d,05:53,11:58,13:40,15:57,17:35,06:15\n", fields.year, fields.month,
            fields.day);
    }
    return text;
}

} // namespace

TEST(MosqueSettingsPaneTest, ATimetableBeyondWhatCanBeKeptIsRefusedAndNothingChanges)
{
    Pane pane;
    // One day over the limit is refused as a whole; the timetable is not cut to the first 3660
    // days.
    pane.pane->load(timetableOfDays(MosqueTimetableTexts::maximumDays + 1), QStringLiteral("Decades"));
    EXPECT_EQ(pane.pane->message(),
        QStringLiteral("This timetable has 3661 days, more than the 3660 that can be kept. Import a part of it, such "
                       "as one year."));
    EXPECT_TRUE(pane.pane->messageIsError());
    EXPECT_EQ(pane.harness.writes, 0);
    EXPECT_FALSE(pane.harness.settings().mosqueTimetable);

    // Exactly the limit is still accepted, which fixes the boundary between 3660 and 3661.
    pane.pane->load(timetableOfDays(MosqueTimetableTexts::maximumDays), QStringLiteral("Ten years"));
    EXPECT_EQ(pane.pane->message(), QStringLiteral("Imported 3660 days."));
    ASSERT_TRUE(pane.harness.settings().mosqueTimetable);
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->days.size(), MosqueTimetableTexts::maximumDays);
}

TEST(MosqueSettingsPaneTest, ATimetableTheStoreRefusesIsNotReportedAsImported)
{
    Pane pane;
    // The settings file is near its limit: the settings grow by the timetable and are refused.
    const qsizetype storedSize = QByteArray::fromStdString(pane.harness.settings().toJson().dump()).size();
    // The limit is measured from the settings as they are now, so it stays tight if they gain
    // fields. 200 spare bytes leave room for small changes, but 3660 days need far more.
    pane.harness.model.defaults.largestBytes = storedSize + 200;
    pane.pane->load(timetableOfDays(MosqueTimetableTexts::maximumDays), QStringLiteral("Ten years"));
    EXPECT_EQ(pane.pane->message(),
        QStringLiteral("The timetable could not be saved, so it was not imported. The times stay as they were."));
    EXPECT_TRUE(pane.pane->messageIsError());
    // Neither half of the import may remain: a switch left on without a timetable would be as
    // wrong as a timetable said to be refused but kept.
    EXPECT_FALSE(pane.harness.settings().mosqueTimetable);
    EXPECT_FALSE(pane.harness.settings().useMosqueTimetable);

    // Room again: the same text is taken.
    pane.harness.model.defaults.largestBytes.reset();
    pane.pane->load(timetableOfDays(3), QStringLiteral("Three days"));
    EXPECT_EQ(pane.pane->message(), QStringLiteral("Imported 3 days."));
    EXPECT_TRUE(pane.harness.settings().useMosqueTimetable);
}

TEST(MosqueSettingsPaneTest, ATimetableTakenButNotSavedIsSaidToBeLostAtQuit)
{
    Pane pane;
    // A full disk, a folder that cannot be written: the store holds the settings in memory only.
    pane.harness.model.defaults.failures.emplace(std::string(SettingsStore::appSettingsKey), StoreOutcome::notWritten);
    pane.pane->load(timetableOfDays(MosqueTimetableTexts::maximumDays), QStringLiteral("Ten years"));
    EXPECT_EQ(pane.pane->message(),
        QStringLiteral("The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits."));
    EXPECT_TRUE(pane.pane->messageIsError());
    // Unlike a refusal, this outcome keeps the timetable and the switch for the running program,
    // so the message is an error although the import took effect.
    ASSERT_TRUE(pane.harness.settings().mosqueTimetable);
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->days.size(), MosqueTimetableTexts::maximumDays);
    EXPECT_TRUE(pane.harness.settings().useMosqueTimetable);

    // Saved again: the next import says so.
    pane.harness.model.defaults.failures.clear();
    pane.pane->load(timetableOfDays(3), QStringLiteral("Three days"));
    EXPECT_EQ(pane.pane->message(), QStringLiteral("Imported 3 days."));
}

TEST(MosqueSettingsPaneTest, AMillionPastedRowsAreRefusedBeforeParsing)
{
    Pane pane;
    // Each row has 41 characters, so the text is about 41 million long. It is built before the
    // timer starts, so that only paste() is measured.
    pane.harness.desktop.clipboard = QStringLiteral("Date,Fajr,Dhuhr,Asr,Maghrib,Isha\n")
        + QStringLiteral("2026-11-19,05:53,11:58,13:40,15:57,17:35\n").repeated(1'000'000);
    QElapsedTimer timer;
    timer.start();
    pane.pane->paste();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(pane.pane->message(),
        QStringLiteral("The copied text is too large for a timetable. Copy only the timetable, with its header row."));
    EXPECT_TRUE(pane.pane->messageIsError());
    EXPECT_EQ(pane.harness.writes, 0);
}

TEST(MosqueSettingsPaneTest, PasteNamesRenameTrimsAndRemovalSwitchesOffFirst)
{
    Pane pane;
    pane.harness.desktop.clipboard = QString::fromLatin1(novemberTable);
    pane.pane->paste();
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->name, "My mosque");

    // Lets queued updates of the pane run before the name field is fetched; the field is fetched
    // again after the next round for the same reason.
    QCoreApplication::processEvents();
    QLineEdit* field = pane.pane->nameField();
    ASSERT_NE(field, nullptr);
    // Taken before the field is cleared, so the count below also covers the steps that must not
    // write: clearing, the leading blanks, the trailing blank and the later blank name.
    const int writes = pane.harness.writes;
    field->setText(QString());
    // The two leading blanks trim to nothing and are not stored, each letter of East gives one
    // write, and the blank after it trims to the name already stored.
    QTest::keyClicks(field, QStringLiteral("  East \t"));
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->name, "East");
    QCoreApplication::processEvents();
    field = pane.pane->nameField();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("  "));
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->name, "East") << "blank names are not stored";
    EXPECT_EQ(pane.harness.writes, writes + 4) << "E, Ea, Eas, East";

    pane.pane->paste();
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->name, "East") << "a paste keeps the stored name";

    // Each entry is the switch and whether a timetable exists, read at the moment the model
    // announces a change, so the order of the steps can be checked and not just the end state.
    std::vector<std::pair<bool, bool>> seen;
    QObject::connect(&*pane.harness.model.model, &AppModel::settingsChanged, [&] {
        const AppSettings settings = pane.harness.settings();
        seen.emplace_back(settings.useMosqueTimetable, settings.mosqueTimetable.has_value());
    });
    // Sets the answer beforehand, so askToRemove() does not wait for someone to press a button.
    pane.pane->setRemovalAnswer(false);
    pane.pane->askToRemove();
    EXPECT_TRUE(seen.empty()) << "cancelled";
    pane.pane->setRemovalAnswer(true);
    pane.pane->askToRemove();
    // First the switch goes off with the timetable still there, then the timetable goes. The pair
    // {true, false}, a switch on with nothing behind it, must not be seen.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}}));
    EXPECT_EQ(pane.pane->message(), QStringLiteral("The timetable is removed; times are calculated again."));
    EXPECT_FALSE(pane.pane->messageIsError());
}

TEST(MosqueSettingsPaneTest, SummaryTexts)
{
    const TimeZone london = *TimeZone::named("Europe/London");
    const auto at = [&](int hour, int minute, double second) {
        return std::optional<Date>(london.instantOf(2026, 11, 19, hour, minute, second));
    };
    // Clock minutes are compared and seconds dropped: 13:05 less 12:58 is 7, although only 6
    // minutes 20 seconds lie between the two times. In the same way 05:00 and 05:00:59 are the
    // same.
    EXPECT_EQ(MosqueTimetableTexts::difference(ClockTime::make(13 * 60 + 5), at(12, 58, 40), london),
        QStringLiteral("+7 min"));
    EXPECT_EQ(MosqueTimetableTexts::difference(ClockTime::make(5 * 60), at(5, 0, 59), london), QStringLiteral("same"));
    // The difference does not wrap at midnight: 00:10 is minute 10 and 23:50 is minute 1430, which
    // gives 10 - 1430 = -1420. The sign is the typographic minus U+2212, not a hyphen.
    EXPECT_EQ(MosqueTimetableTexts::difference(ClockTime::make(10), at(23, 50, 0), london),
        QStringLiteral("\u22121420 min"));
    // With no time in the timetable there is nothing to subtract, so a dash is shown and not
    // "same" or zero.
    EXPECT_EQ(MosqueTimetableTexts::difference(std::nullopt, at(5, 0, 0), london), QStringLiteral("\u2014"));
    // The index counts from zero: 0 is the first khutbah and 2 is number 3.
    EXPECT_EQ(MosqueTimetableTexts::khutbahTitle(0), QStringLiteral("First khutbah"));
    EXPECT_EQ(MosqueTimetableTexts::khutbahTitle(2), QStringLiteral("Khutbah 3"));
    EXPECT_EQ(MosqueTimetableTexts::nameOfFile(QStringLiteral("/tmp/Central Mosque 2026.csv")),
        QStringLiteral("Central Mosque 2026"));
    EXPECT_EQ(MosqueTimetableTexts::coverage(MosqueTimetable("Empty", {}, {})), QStringLiteral("No days"));
}

TEST(MosqueSettingsPaneTest, TheRemovalQuestionsButtonsShowTheirWholeLabelsInArabic)
{
    LocalizationScope scope(storedLanguage("ar"));
    Localization::install();
    const std::unique_ptr<QMessageBox> box = MosqueSettingsPane::makeRemovalBox(nullptr);
    box->show();
    // The buttons get their final widths from the layout when the box is shown, so measuring has
    // to wait until then.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
    // Cancel is the default, so pressing Enter by habit does not remove the timetable.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("إلغاء"));
    ASSERT_EQ(box->buttons().size(), 2);
    for (QAbstractButton* button : box->buttons()) {
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        // The advance is the width of the whole label in the button's own font; 8 more pixels
        // leave it some margin at the sides.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->text().toStdString();
    }
    box->close();
}

// Qt's own Arabic names the file dialog's buttons "ألغِ" (read as a cut "الغ") and "اف&تح" (the
// word split at the shortcut's mark); the dialog takes both from the program's catalogue.
TEST(MosqueSettingsPaneTest, TheFileDialogsButtonsReadWholeInArabic)
{
    LocalizationScope scope(storedLanguage("ar"));
    Localization::install();
    const std::unique_ptr<QFileDialog> dialog = LinuxSettingsDesktop::timetableFileDialog(nullptr);
    // A native dialog would have no Qt buttons to find, so Qt's own widgets are asked for. This
    // has to be set before show().
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QStringList texts;
    for (QAbstractButton* button : buttons->buttons()) {
        texts << button->text();
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->text().toStdString();
    }
    // The order of the buttons depends on the platform's layout, so both lists are sorted. The
    // exact comparison also rules out a shortcut mark left inside a word.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("إلغاء"), QStringLiteral("فتح")}));
    notchFixtures::saveRender(dialog->grab().toImage(), "settings/timetable-file-dialog-ar");
    dialog->close();
}

TEST(MosqueSettingsPaneTest, ImportingAFileIsThePanesProminentAction)
{
    Pane pane;
    // The button is found by its label, ending in the single character "…"; three dots would not
    // match.
    QPushButton* import = nullptr;
    for (QPushButton* button : pane.pane->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Import CSV file…")) {
            import = button;
        }
    }
    ASSERT_NE(import, nullptr);
    // The colours are looked up for the appearance the button has now, so the check holds in light
    // and dark alike.
    EXPECT_EQ(import->palette().color(QPalette::Button), Ink::accent.color(appearanceOf(*import)));
    EXPECT_EQ(import->palette().color(QPalette::ButtonText), Ink::onAccent.color(appearanceOf(*import)));
}

namespace {

// The texts a section shows now.
QStringList sectionTexts(const QWidget& section)
{
    QStringList texts;
    for (const ToneLabel* label : section.findChildren<ToneLabel*>()) {
        // isVisibleTo asks whether the label would show if the section did, so the answer does not
        // depend on the section being on screen. Hidden labels are left out, as they may still
        // hold an earlier text.
        if (label->isVisibleTo(&section) && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

} // namespace

// The pane stays open from one prayer day to the next, and is shown again a day later: each time
// its Today row and its warning are those of the day it is.
TEST(MosqueSettingsPaneTest, TodaysRowAndTheWarningFollowThePrayerDayWhileThePaneIsOpen)
{
    const TimeZone london = *TimeZone::named("Europe/London");
    // The harness's clock starts at noon on 1 May, well inside the first of the two days the
    // timetable covers.
    SettingsHarness harness(london.instantOf(2025, 5, 1, 12));
    AppSettings stored = modelFixtures::settingsAt(modelFixtures::london());
    stored.useMosqueTimetable = true;
    // Fajr differs between the days, 03:53 and 03:41, so its text tells which day's row is shown.
    // There is deliberately no row for 3 May.
    stored.mosqueTimetable = MosqueTimetableParser::parse("Date,Fajr,Dhuhr,Asr,Maghrib,Isha\n"
                                                          "2025-05-01,03:53,13:05,17:02,20:30,22:07\n"
                                                          "2025-05-02,03:41,13:04,17:03,20:31,22:09\n",
        "East")
                                 .timetable;
    harness.make(stored);
    AppModel& model = *harness.model.model;
    model.start();
    SettingsContext context = harness.context();
    MosqueSettingsPane pane(context);
    pane.resize(620, 900);
    pane.show();
    // The expected text is formatted by the model, so the test does not depend on how it writes a
    // time.
    const auto fajrText = [&](int day, int hour, int minute) {
        return model.timeText(london.instantOf(2025, 5, day, hour, minute));
    };

    ASSERT_NE(pane.todaySection(), nullptr);
    EXPECT_TRUE(sectionTexts(*pane.todaySection()).contains(fajrText(1, 3, 53)));
    EXPECT_FALSE(pane.warningRow()->isVisibleTo(&pane));

    harness.model.runUntil(london.instantOf(2025, 5, 2, 12));
    // Makes sure that the model itself has moved to 2 May, so that a failure below points to the
    // pane.
    ASSERT_EQ(model.prayerDay().front().day, LocalDay(2025, 5, 2));
    const QStringList second = sectionTexts(*pane.todaySection());
    EXPECT_TRUE(second.contains(fajrText(2, 3, 41))) << second.join(u'|').toStdString();
    EXPECT_FALSE(second.contains(fajrText(1, 3, 53)));
    EXPECT_FALSE(pane.warningRow()->isVisibleTo(&pane));

    // Closed over the next start of a day, shown again: the day the timetable has no row for.
    pane.hide();
    harness.model.runUntil(london.instantOf(2025, 5, 3, 12));
    pane.show();
    // Nothing but hide() and show() touches the pane between the two days, so the texts must have
    // been refreshed either while it was hidden or on being shown.
    const QStringList third = sectionTexts(*pane.todaySection());
    EXPECT_TRUE(third.contains(QStringLiteral("This timetable has no row for today."))) << third.join(u'|').toStdString();
    EXPECT_FALSE(third.contains(fajrText(2, 3, 41)));
    EXPECT_TRUE(pane.warningRow()->isVisibleTo(&pane));
}

// A settings write changes the rows in place: the focused control, the scroll position and the
// name field with its undo history stay the same objects.
TEST(MosqueSettingsPaneTest, ASettingsWriteKeepsTheFocusTheScrollPositionAndTheNamesUndoHistory)
{
    AppSettings stored = modelFixtures::settingsAt(modelFixtures::london());
    stored.useMosqueTimetable = true;
    stored.mosqueTimetable = MosqueTimetableParser::parse(novemberTable, "East").timetable;
    Pane pane(stored);
    MosqueSettingsPane& form = *pane.pane;
    // A height of 260 is less than the form needs, which gives the scroll bar a range to move in;
    // the assertion on 40 below fails if the range is too short.
    form.resize(560, 260);
    form.show();
    // focusWidget() returns null while no window of the program is active, so the checks on focus
    // need this first.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.verticalScrollBar()->setValue(40);
    ASSERT_EQ(form.verticalScrollBar()->value(), 40);

    QLineEdit* field = form.nameField();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // Puts the cursor at the end with nothing selected; typing over a selection would replace
    // "East" instead of adding to it.
    field->end(false);
    const int writes = pane.harness.writes;
    // Typing the blank makes "East ", which trims to the stored name and writes nothing; the four
    // letters write once each.
    QTest::keyClicks(field, QStringLiteral(" Side"));
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.harness.writes, writes + 4) << "East S, Si, Sid, Side";
    EXPECT_EQ(pane.harness.settings().mosqueTimetable->name, "East Side");
    // A rebuilt form would hand out a different field, so the same pointer shows that the write
    // updated the form in place.
    EXPECT_EQ(form.nameField(), field);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(form.verticalScrollBar()->value(), 40);
    // QLineEdit::setText clears the undo history, so the pane must not write the stored name back
    // into the field while it is being typed.
    EXPECT_TRUE(field->isUndoAvailable());

    auto* stepper = form.findChild<StepperControl*>();
    ASSERT_NE(stepper, nullptr);
    stepper->setFocus();
    // A second kind of write, from a control outside the name field, which must leave the field,
    // the focus and the scroll position alone just as well.
    QTest::keyClick(stepper, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.harness.settings().reminders.iqamahReminderMinutes(), stepper->value());
    EXPECT_GT(stepper->value(), 0);
    EXPECT_EQ(form.findChild<StepperControl*>(), stepper);
    EXPECT_EQ(QApplication::focusWidget(), stepper);
    EXPECT_EQ(form.verticalScrollBar()->value(), 40);
    EXPECT_EQ(form.nameField(), field);

    // The whole typing undoes back to the stored name it started from.
    ASSERT_TRUE(field->isUndoAvailable());
    // QLineEdit merges typed letters into undo steps of its own choosing, so the loop runs until
    // none is left instead of counting them.
    while (field->isUndoAvailable()) {
        field->undo();
    }
    EXPECT_EQ(field->text(), QStringLiteral("East"));
}
