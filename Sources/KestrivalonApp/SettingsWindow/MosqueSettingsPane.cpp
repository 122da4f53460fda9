/*
 * Shows the mosque timetable kept in the settings and lets the user import, paste, rename, switch
 * on or remove it, with today's mosque times set against the calculated ones. There are two
 * layouts, with and without a timetable: build makes the fitting one, refresh updates it in place
 * and calls build only when the timetable has come or gone, and refreshDay redraws the parts that
 * depend on the day. User actions write through changeSettings, and the model's settingsChanged
 * signal leads back to refresh. The message and the typed name live in members, not only in
 * widgets, because a rebuild replaces the widgets.
 */
#include "SettingsWindow/MosqueSettingsPane.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include "Design/ProminentButton.h"
#include "Localization/DisplayTexts.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/MosqueTimetableTexts.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

QPushButton* button(const QString& title, QWidget* parent)
{
    auto* made = new QPushButton(title, parent);
    made->setFont(FormFonts::body());
    return made;
}

// Drops spaces and tabs only; other white space, such as a line break, stays. For two spaces, "My
// mosque" and a tab (12 characters) start stops at 2 and end at 11, which leaves the 9 characters
// between. In a text of blanks alone start runs up to end, and the result is empty.
QString trimmedOfBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar character) { return character == QLatin1Char(' ') || character == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start))) {
        ++start;
    }
    while (end > start && blank(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

} // namespace

MosqueSettingsPane::MosqueSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
    , m_context(context)
{
    // Has to come before build, which creates the name field from m_nameText.
    if (const auto& timetable = context.model.settings().mosqueTimetable) {
        m_nameText = QString::fromStdString(timetable->name);
    }
    build();
    // A settings write changes the rows in place (the focus, the scroll position and the name
    // field's undo history stay); only a timetable coming or going changes the layout.
    connect(&context.model, &AppModel::settingsChanged, this, &MosqueSettingsPane::refresh);
    // Today's row and the warning follow the prayer day, also while the pane stays open.
    connect(&context.model, &AppModel::prayerDayChanged, this, &MosqueSettingsPane::refreshDay);
    // Redraws only when the day has moved on from the one shown, so an ordinary tick of the clock
    // costs one comparison. In the layout without a timetable m_shownDay is empty and the tick
    // does nothing.
    connect(&context.model, &AppModel::nowChanged, this, [this] {
        if (m_shownDay && *m_shownDay != today()) {
            refreshDay();
        }
    });
}

void MosqueSettingsPane::showEvent(QShowEvent* event)
{
    SettingsForm::showEvent(event);
    // Coming on screen (a window the window manager brings back is no new appearance): the field
    // shows the stored name, and the day's parts the day it is now.
    if (event->spontaneous()) {
        return;
    }
    const auto& timetable = m_context.model.settings().mosqueTimetable;
    // Typed text that was never stored is given up here. A field the user emptied, for example,
    // shows the stored name again, because rename does not store a blank name.
    m_nameText = timetable ? QString::fromStdString(timetable->name) : QString();
    // setText clears the undo history and moves the cursor, so it is called only when the text
    // differs.
    if (m_name != nullptr && m_name->text() != m_nameText) {
        m_name->setText(m_nameText);
    }
    refreshDay();
}

TimeZone MosqueSettingsPane::timeZone() const
{
    const std::optional<Location>& location = m_context.model.settings().location;
    return location ? TimeZone::namedOrCurrent(location->timeZoneIdentifier) : TimeZone::current();
}

// The day of the model's first prayer event wins over the calendar date, which keeps the pane on
// the same day as the rest of the model. The clock and the zone decide only when the prayer day
// has no events.
LocalDay MosqueSettingsPane::today() const
{
    const std::vector<PrayerEvent>& day = m_context.model.prayerDay();
    if (!day.empty()) {
        return day.front().day;
    }
    return LocalDay::containing(m_context.model.now(), timeZone());
}

// A dash stands for a time the timetable does not give. A time that is given but yields no instant
// on this day in this zone is shown by its own description, so it is not mistaken for a missing
// one.
QString MosqueSettingsPane::timeText(std::optional<ClockTime> time, LocalDay day) const
{
    if (!time) {
        return QStringLiteral("\u2014");
    }
    if (const std::optional<Date> instant = time->date(day, timeZone())) {
        return m_context.model.timeText(*instant);
    }
    return QString::fromStdString(time->description());
}

// Called once for each layout built. It starts from the stored message, so a message outlives a
// rebuild, and it points m_messageLine at the new label for refresh to update.
ToneLabel* MosqueSettingsPane::messageLine()
{
    auto* line = new ToneLabel(m_message, m_messageIsError ? Tone::failure : Tone::secondary);
    line->setFont(FormFonts::callout());
    line->setWordWrap(true);
    line->setVisible(!m_message.isEmpty());
    m_messageLine = line;
    return line;
}

void MosqueSettingsPane::build()
{
    clearSections();
    // These pointers name widgets of the sections just cleared. Those of the timetable layout stay
    // null when the other layout is built, which is why load tests m_name before using it.
    m_name = nullptr;
    m_messageLine = nullptr;
    m_coverage = nullptr;
    m_iqamah = nullptr;
    m_warning = nullptr;
    m_todaySection = nullptr;
    m_jumuahSection = nullptr;
    // Forgetting the shown day makes the next refreshDay fill the new, empty sections even if the
    // texts are the same as before.
    m_shownDay.reset();
    m_shownCells.clear();
    m_shownJumuah.clear();
    const bool withTimetable = m_context.model.settings().mosqueTimetable.has_value();
    // Must be set before the refresh at the end: with the old value refresh would see a mismatch
    // and call build again, without end.
    m_builtWithTimetable = withTimetable;

    if (!withTimetable) {
        FormSection* section = addSection(
            QCoreApplication::translate("MosqueSettingsPane", "Mosque timetable", "Settings section header"),
            QCoreApplication::translate("MosqueSettingsPane",
                "A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, "
                "Maghrib, "
                "Isha. Iqamah columns such as \"Fajr Iqamah\" or \"Zuhr Jamaat\" and a \"Jumuah\" column are read too. "
                "Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or "
                "export the sheet as CSV."));
        auto* intro = new ToneLabel(QCoreApplication::translate("MosqueSettingsPane",
            "Pray with your community: import your mosque's timetable, and the notch and "
            "reminders follow its times."));
        intro->setWordWrap(true);
        section->addRow(intro);
        auto* buttons = new QWidget;
        auto* layout = new QHBoxLayout(buttons);
        layout->setContentsMargins(0, 0, 0, 0);
        QPushButton* import = button(QCoreApplication::translate("MosqueSettingsPane", "Import CSV file…"), buttons);
        import->setDefault(true);
        makeProminent(*import);
        QPushButton* pasteButton = button(QCoreApplication::translate("MosqueSettingsPane", "Paste table"), buttons);
        layout->addWidget(import);
        layout->addWidget(pasteButton);
        layout->addStretch(1);
        connect(import, &QPushButton::clicked, this, &MosqueSettingsPane::importFile);
        connect(pasteButton, &QPushButton::clicked, this, &MosqueSettingsPane::paste);
        section->addRow(buttons);
        // The message line is the one member widget both layouts have, so refresh can write to it
        // before it asks whether there is a timetable.
        section->addRow(messageLine());
        return;
    }
    // This only creates the widgets; coverage, footer, warning, comparison and Jumu'ah rows get
    // their content from the refresh that follows.
    addTimetableSections();
    refresh();
}

void MosqueSettingsPane::refresh()
{
    const AppSettings& settings = m_context.model.settings();
    // After a rebuild nothing is left to do here, because build ends in its own refresh or has no
    // timetable to show.
    if (m_builtWithTimetable != settings.mosqueTimetable.has_value()) {
        build();
        return;
    }
    m_messageLine->setText(m_message);
    m_messageLine->setTone(m_messageIsError ? Tone::failure : Tone::secondary);
    m_messageLine->setVisible(!m_message.isEmpty());
    // The widgets used below exist only in the layout with a timetable.
    if (!settings.mosqueTimetable) {
        return;
    }
    m_coverage->setText(MosqueTimetableTexts::coverage(*settings.mosqueTimetable));
    // The iqamah reminder can be changed only while the mosque's times are in use; its value is
    // kept when the row is disabled.
    m_iqamah->setEnabled(settings.useMosqueTimetable);
    m_todaySection->setFooter(QCoreApplication::translate("MosqueSettingsPane",
        "Calculated with %1. A positive difference means the mosque is later.", "%1: a calculation method")
                                  .arg(localizedName(settings.prayer.method)));
    refreshDay();
}

// Returns one flat list with five texts for each prayer, in the order of the headers in
// comparisonGrid; the two must change together. The list is empty when the timetable has no row
// for the day, which refreshDay turns into a line of text. Holding finished texts lets refreshDay
// find out by a plain comparison whether anything visible has changed.
QStringList MosqueSettingsPane::comparisonCells(const MosqueTimetable& timetable, LocalDay day) const
{
    const auto row = timetable.days.find(day);
    if (row == timetable.days.end()) {
        return {};
    }
    const AppModel& model = m_context.model;
    const std::optional<DaySchedule> schedule = model.calculatedSchedule(day);
    const TimeZone zone = timeZone();
    QStringList cells;
    for (const PrayerName prayer : prayers) {
        // Without a schedule for the day the mosque's times are still listed, with a dash in the
        // calculated column.
        const std::optional<Date> calculated = schedule ? std::optional<Date>(schedule->time(prayer)) : std::nullopt;
        cells << localizedName(prayer) << timeText(row->second.begins(prayer), day)
              << timeText(row->second.iqamah(prayer), day)
              << (calculated ? model.timeText(*calculated) : QStringLiteral("\u2014"))
              << MosqueTimetableTexts::difference(row->second.begins(prayer), calculated, zone);
    }
    return cells;
}

QWidget* MosqueSettingsPane::comparisonGrid(const QStringList& cells)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(8);
    const QStringList headers{QCoreApplication::translate("MosqueSettingsPane", "Prayer", "Column header"),
        QCoreApplication::translate("MosqueSettingsPane", "Mosque", "Column header"),
        QCoreApplication::translate("MosqueSettingsPane", "Iqamah", "Column header"),
        QCoreApplication::translate("MosqueSettingsPane", "Calculated", "Column header"),
        QCoreApplication::translate("MosqueSettingsPane", "Difference", "Column header")};
    const auto alignment = [](int column) { return column == 0 ? Qt::AlignLeading : Qt::AlignTrailing; };
    for (int column = 0; column < headers.size(); ++column) {
        auto* header = new ToneLabel(headers.at(column), Tone::secondary, grid);
        header->setFont(FormFonts::caption());
        layout->addWidget(header, 0, column, alignment(column));
    }
    for (int index = 0; index < cells.size(); ++index) {
        // Splits the flat list into rows of five, below the header in grid row 0. Index 7, for
        // example, gives column 7 % 5 = 2 and grid row 1 + 7 / 5 = 2: the iqamah of the second
        // prayer.
        const int column = index % headers.size();
        auto* cell = new ToneLabel(cells.at(index), column < 2 ? Tone::primary : Tone::secondary, grid);
        layout->addWidget(cell, 1 + index / headers.size(), column, alignment(column));
    }
    // The prayer column takes the spare width, which keeps the time columns together at the
    // trailing edge.
    layout->setColumnStretch(0, 1);
    return grid;
}

void MosqueSettingsPane::refreshDay()
{
    const AppSettings& settings = m_context.model.settings();
    // The second test matters when the model already has a timetable but the pane still has the
    // layout without one: the day and clock signals can arrive before refresh has rebuilt it, and
    // the widgets below would be null.
    if (!settings.mosqueTimetable || m_builtWithTimetable != true) {
        return;
    }
    const MosqueTimetable& timetable = *settings.mosqueTimetable;
    const LocalDay day = today();
    // With the mosque's times switched off the calculation is used anyway, so a missing day is no
    // reason to warn.
    m_warning->setVisible(settings.useMosqueTimetable && !timetable.covers(day));

    QStringList cells = comparisonCells(timetable, day);
    QStringList jumuah;
    for (const ClockTime time : timetable.jumuah) {
        jumuah << timeText(time, day);
    }
    // Rows are rebuilt only when their texts differ, so two days with equal times keep the same
    // widgets. The test of m_shownDay forces the first fill after a build: an empty list would
    // otherwise equal the cleared m_shownCells or m_shownJumuah, and neither the line about the
    // missing row would appear nor the empty Jumu'ah section be hidden.
    const bool sameCells = m_shownDay.has_value() && cells == m_shownCells;
    const bool sameJumuah = m_shownDay.has_value() && jumuah == m_shownJumuah;
    // Comes after both comparisons, which need to know whether a day had been shown before this
    // call.
    m_shownDay = day;
    if (!sameCells) {
        m_todaySection->clearRows();
        m_todaySection->addRow(cells.isEmpty()
                ? new ToneLabel(QCoreApplication::translate("MosqueSettingsPane", "This timetable has no row for today."),
                      Tone::secondary)
                : comparisonGrid(cells));
        // The move empties cells, so it has to follow the last use of the list above.
        m_shownCells = std::move(cells);
    }
    if (!sameJumuah) {
        m_jumuahSection->clearRows();
        for (qsizetype position = 0; position < jumuah.size(); ++position) {
            auto* khutbah = new FormRow(MosqueTimetableTexts::khutbahTitle(static_cast<std::size_t>(position)));
            khutbah->addControl(new ToneLabel(jumuah.at(position), Tone::secondary, khutbah));
            m_jumuahSection->addRow(khutbah);
        }
        // A timetable without Jumu'ah times hides the whole section, header included.
        m_jumuahSection->setVisible(!jumuah.isEmpty());
        m_shownJumuah = std::move(jumuah);
    }
}

void MosqueSettingsPane::addTimetableSections()
{
    AppModel& model = m_context.model;

    FormSection* section
        = addSection(QCoreApplication::translate("MosqueSettingsPane", "Timetable", "Settings section header"),
            QCoreApplication::translate("MosqueSettingsPane",
                "Days the timetable doesn't cover use the calculation. The file stays on this computer."));
    section->addRow(switchRow(model, QCoreApplication::translate("MosqueSettingsPane", "Use the mosque's times"), {},
        [](const AppSettings& values) { return values.useMosqueTimetable; },
        [](AppSettings& values, bool on) { values.useMosqueTimetable = on; }));
    auto* nameRow
        = new FormRow(QCoreApplication::translate("MosqueSettingsPane", "Mosque", "Name field of the timetable"));
    m_name = new QLineEdit(m_nameText, nameRow);
    m_name->setAccessibleName(
        QCoreApplication::translate("MosqueSettingsPane", "Mosque", "Name field of the timetable"));
    m_name->setFixedWidth(280);
    // textEdited reports the user's typing but not setText, so filling the field from code does
    // not write the settings. Each edit is stored at once, and the refresh this sets off leaves
    // the name field alone, so the cursor stays in place.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_nameText = text;
        rename();
    });
    connect(m_name, &QLineEdit::returnPressed, this, &MosqueSettingsPane::rename);
    nameRow->addControl(m_name);
    section->addRow(nameRow);
    auto* coverRow
        = new FormRow(QCoreApplication::translate("MosqueSettingsPane", "Covers", "The days a timetable covers"));
    m_coverage = new ToneLabel(QString(), Tone::secondary, coverRow);
    coverRow->addControl(m_coverage);
    section->addRow(coverRow);
    m_iqamah = stepperRow(
        model, QCoreApplication::translate("MosqueSettingsPane", "Remind me before iqamah"),
        ReminderSettings::iqamahReminderRange, 5,
        [](const AppSettings& values) { return values.reminders.iqamahReminderMinutes(); },
        [](AppSettings& values, std::int64_t minutes) { values.reminders.setIqamahReminderMinutes(minutes); },
        [](std::int64_t minutes) {
            // Zero minutes means no reminder, so the stepper reads "Off" there instead of "0 min".
            return minutes == 0
                ? QCoreApplication::translate("MosqueSettingsPane", "Off", "No iqamah reminder")
                : QCoreApplication::translate("MosqueSettingsPane", "%1 min", "Minutes before the iqamah").arg(minutes);
        });
    section->addRow(m_iqamah);
    auto* warning = new FormIconLabel(QStringLiteral("exclamationmark.triangle"),
        QCoreApplication::translate(
            "MosqueSettingsPane", "Today isn't in this timetable, so today's times are calculated."),
        Tone::warning);
    warning->text()->setFont(FormFonts::callout());
    // Keeps what addRow returns, so that refreshDay can show or hide it as the day and the switch
    // change.
    m_warning = section->addRow(warning);
    section->addRow(messageLine());

    // This section and the next start empty and are filled by refreshDay.
    m_todaySection = addSection(
        QCoreApplication::translate("MosqueSettingsPane", "Today", "Settings section header: today's mosque times"));
    m_jumuahSection
        = addSection(QCoreApplication::translate("MosqueSettingsPane", "Jumu'ah", "Settings section header"));

    FormSection* actions = addSection();
    auto* buttons = new QWidget;
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* import = button(QCoreApplication::translate("MosqueSettingsPane", "Import another file…"), buttons);
    QPushButton* pasteButton = button(QCoreApplication::translate("MosqueSettingsPane", "Paste table"), buttons);
    QPushButton* removeButton = button(QCoreApplication::translate("MosqueSettingsPane", "Remove timetable"), buttons);
    layout->addWidget(import);
    layout->addWidget(pasteButton);
    layout->addStretch(1);
    layout->addWidget(removeButton);
    connect(import, &QPushButton::clicked, this, &MosqueSettingsPane::importFile);
    connect(pasteButton, &QPushButton::clicked, this, &MosqueSettingsPane::paste);
    connect(removeButton, &QPushButton::clicked, this, &MosqueSettingsPane::askToRemove);
    actions->addRow(buttons);
}

// The members are set before refresh because refresh may rebuild the pane, and the new message
// line takes its text from them.
void MosqueSettingsPane::setMessage(const QString& message, bool isError)
{
    m_message = message;
    m_messageIsError = isError;
    refresh();
}

void MosqueSettingsPane::importFile()
{
    // The chooser answers later; the pane may have been rebuilt by then.
    m_context.desktop.chooseTimetableFile(window(), [pane = QPointer<MosqueSettingsPane>(this)](const QString& path) {
        // The pane may be gone when the answer comes; the QPointer is null then and the chosen
        // path is dropped.
        if (!pane) {
            return;
        }
        const std::expected<QString, QString> text = MosqueTimetableTexts::readFile(path);
        if (!text) {
            pane->setMessage(text.error(), true);
            return;
        }
        // An imported file passes on a name made from its path, whereas a paste keeps the name of
        // the timetable it replaces.
        pane->load(*text, MosqueTimetableTexts::nameOfFile(path));
    });
}

void MosqueSettingsPane::paste()
{
    const std::optional<QString> text = m_context.desktop.clipboardText();
    if (!text || text->isEmpty()) {
        setMessage(QCoreApplication::translate("MosqueSettingsPane",
                       "The clipboard has no text. Copy the table from your spreadsheet first, with its header row."),
            true);
        return;
    }
    // Checked before load, so an oversized clipboard is refused without being converted or parsed.
    if (text->size() > MosqueTimetableTexts::maximumFileSize) {
        setMessage(QCoreApplication::translate("MosqueSettingsPane",
                       "The copied text is too large for a timetable. Copy only the timetable, with its header row."),
            true);
        return;
    }
    // The name is copied into a QString before load runs, so it stays valid when load replaces the
    // timetable that stored refers to.
    const auto& stored = m_context.model.settings().mosqueTimetable;
    load(*text,
        stored ? QString::fromStdString(stored->name)
               : QCoreApplication::translate("MosqueSettingsPane", "My mosque", "Name of a pasted timetable"));
}

// Takes a timetable in steps, each of which can end with its own message: parse, check the number
// of days, store, see whether the model kept it, switch it on, store the trimmed name, and see
// whether the settings were saved.
void MosqueSettingsPane::load(const QString& text, const QString& name)
{
    AppModel& model = m_context.model;
    std::optional<MosqueTimetableParser::Result> parsed;
    try {
        // Both handlers return before the settings are touched, so text that cannot be parsed
        // leaves the present timetable as it was.
        parsed = MosqueTimetableParser::parse(text.toStdString(), name.toStdString());
    } catch (const MosqueTimetableParser::ParseError& error) {
        setMessage(MosqueTimetableTexts::describe(error), true);
        return;
    } catch (const std::exception& error) {
        setMessage(QCoreApplication::translate("MosqueSettingsPane", "This file can't be read: %1")
                       .arg(QString::fromUtf8(error.what())),
            true);
        return;
    }
    const MosqueTimetableParser::Result& result = *parsed;
    const std::size_t days = result.timetable.days.size();
    // A timetable of exactly maximumDays days is still accepted.
    if (days > MosqueTimetableTexts::maximumDays) {
        setMessage(MosqueTimetableTexts::tooManyDaysText(days), true);
        return;
    }
    changeSettings(model, [&](AppSettings& settings) { settings.mosqueTimetable = result.timetable; });
    // The model keeps only what the store could save (a full settings file refuses a large
    // timetable): the pane says what was kept, not what was asked for.
    if (model.settings().mosqueTimetable != result.timetable) {
        setMessage(MosqueTimetableTexts::notKeptText(), true);
        return;
    }
    // A separate write after the check above, so a timetable that was not kept does not turn the
    // mosque's times on.
    changeSettings(model, [](AppSettings& settings) { settings.useMosqueTimetable = true; });
    // On a first import the rebuild set off by the write above may already have made the name
    // field from the old m_nameText, so both the member and the field are brought up to date here.
    m_nameText = QString::fromStdString(result.timetable.name);
    if (m_name != nullptr) {
        m_name->setText(m_nameText);
    }
    // A name taken from a file with blanks at its ends is stored trimmed.
    rename();
    // Taken, but held only until the program quits (a full disk, a folder that cannot be written).
    if (!model.settingsAreSaved()) {
        setMessage(MosqueTimetableTexts::notSavedText(), true);
        return;
    }
    setMessage(MosqueTimetableTexts::importedText(static_cast<std::int64_t>(days), result.skippedRows), false);
}

// Only the stored name is trimmed; m_nameText and the field keep what was typed, so a space can be
// typed between two words. "My mosque" with a space after it trims to the stored name and causes
// no write. A blank name is not stored either, and the previous one stays.
void MosqueSettingsPane::rename()
{
    const QString trimmed = trimmedOfBlanks(m_nameText);
    const auto& stored = m_context.model.settings().mosqueTimetable;
    if (trimmed.isEmpty() || !stored || QString::fromStdString(stored->name) == trimmed) {
        return;
    }
    // The check of stored above guarantees that there is a timetable to rename.
    changeSettings(
        m_context.model, [&](AppSettings& settings) { settings.mosqueTimetable->name = trimmed.toStdString(); });
}

std::unique_ptr<QMessageBox> MosqueSettingsPane::makeRemovalBox(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning,
        QCoreApplication::translate("MosqueSettingsPane", "Remove the mosque timetable?"),
        QCoreApplication::translate("MosqueSettingsPane",
            "Prayer times go back to the calculation. You can import the file again at any time."),
        QMessageBox::Cancel, parent);
    box->addButton(QCoreApplication::translate("MosqueSettingsPane", "Remove", "Removes the mosque timetable"),
        QMessageBox::DestructiveRole);
    // Return then cancels, so removing takes a deliberate choice.
    box->setDefaultButton(QMessageBox::Cancel);
    box->button(QMessageBox::Cancel)->setText(cancelText());
    // Some platform styles put icons on standard buttons; clearing them makes Cancel match the
    // added button.
    for (QAbstractButton* button : box->buttons()) {
        button->setIcon(QIcon());
    }
    return box;
}

void MosqueSettingsPane::askToRemove()
{
    bool confirmed = false;
    // An answer set beforehand takes the place of the dialog, so the removal can run without
    // waiting for a user.
    if (m_removalAnswer) {
        confirmed = *m_removalAnswer;
    } else {
        const std::unique_ptr<QMessageBox> box = makeRemovalBox(window());
        box->exec();
        // The Remove button is an added one, not a standard one, so the answer is read from the
        // role of the clicked button. Cancel, or no button at all, counts as no.
        confirmed = box->clickedButton() != nullptr && box->buttonRole(box->clickedButton()) == QMessageBox::DestructiveRole;
    }
    if (confirmed) {
        remove();
    }
}

void MosqueSettingsPane::remove()
{
    // The switch goes off before the timetable goes, so listeners to the settings do not meet
    // mosque times in use with no timetable behind them.
    changeSettings(m_context.model, [](AppSettings& settings) { settings.useMosqueTimetable = false; });
    changeSettings(m_context.model, [](AppSettings& settings) { settings.mosqueTimetable.reset(); });
    // Keeps the old name out of the name field that a later import builds.
    m_nameText.clear();
    // Comes after both writes, so the text appears in the layout without a timetable.
    setMessage(
        QCoreApplication::translate("MosqueSettingsPane", "The timetable is removed; times are calculated again."),
        false);
}

} // namespace kestrivalon
