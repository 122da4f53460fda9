/*
 * Builds and paints scrolling grouped forms: a form stacks sections, a section puts its rows on a
 * card, and a labelled row pairs texts with controls. Rows and sections made by the caller are
 * reparented as they enter a layout, so the widget tree then owns them. Empty headers, footers and
 * notes are hidden and take up no room. Clearing takes widgets out of their layout at once but
 * leaves their deletion to the event loop. The layout of sections ends in a stretch, and insertion
 * counts on it staying last.
 */
#include "SettingsWindow/SettingsForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

// Used both for the padding of a row and for the ends of the hairlines, so the lines stay flush
// with the row padding: on a card 400 wide they run from x 12 to x 388.
constexpr int rowPaddingX = 12;
constexpr int rowPaddingY = 7;

} // namespace

FormCard::FormCard(QWidget* parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(0, 3, 0, 3);
    // With no spacing, the top of a row is also the bottom of the shown row before it, which is
    // where paintEvent draws the hairline.
    m_rows->setSpacing(0);
}

void FormCard::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    // The half-pixel inset centres the one-pixel outline on the pixels of the edge. Without it
    // half of the stroke would fall outside the widget and be cut off.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Ink::separator.color(appearance), 1));
    painter.setBrush(Ink::fill.color(appearance));
    painter.drawRoundedRect(frame, 8, 8);
    // The hairlines lie on whole coordinates, where antialiasing would smear each over two pixel
    // rows.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Ink::separator.color(appearance), 1));
    bool first = true;
    for (int index = 0; index < m_rows->count(); ++index) {
        QWidget* row = m_rows->itemAt(index)->widget();
        // Spacers and nested layouts have no widget. isHidden() is true just for a row that was
        // itself hidden, whatever its ancestors' state. With rows A, B (hidden) and C, one line is
        // drawn, at the top of C.
        if (row == nullptr || row->isHidden()) {
            continue;
        }
        if (!first) {
            const int y = row->geometry().top();
            painter.drawLine(rowPaddingX, y, width() - rowPaddingX, y);
        }
        first = false;
    }
}

FormSection::FormSection(const QString& header, const QString& footer, QWidget* parent)
    : QWidget(parent)
    , m_header(new ToneLabel(header, Tone::primary, this))
    , m_card(new FormCard(this))
    , m_footer(ToneLabel::note(footer, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_header->setFont(FormFonts::header());
    m_header->setContentsMargins(4, 0, 4, 0);
    m_header->setVisible(!header.isEmpty());
    m_footer->setContentsMargins(4, 0, 4, 0);
    m_footer->setVisible(!footer.isEmpty());
    layout->addWidget(m_header);
    layout->addWidget(m_card);
    layout->addWidget(m_footer);
}

QWidget* FormSection::addRow(QWidget* row)
{
    // Replaces any contents margins the row had set on itself before it was added.
    row->setContentsMargins(rowPaddingX, rowPaddingY, rowPaddingX, rowPaddingY);
    m_card->rowsLayout()->addWidget(row);
    return row;
}

void FormSection::clearRows()
{
    QVBoxLayout* rows = m_card->rowsLayout();
    // takeAt hands over the layout item but not its widget, so the two are released separately.
    // The widget is hidden first because it remains a child of the card until deleteLater takes
    // effect, and the delay lets a control inside a row call this from its own signal.
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void FormSection::setHeader(const QString& text)
{
    m_header->setText(text);
    m_header->setVisible(!text.isEmpty());
}

void FormSection::setFooter(const QString& text)
{
    m_footer->setText(text);
    m_footer->setVisible(!text.isEmpty());
}

FormRow::FormRow(const QString& title, const QString& note, QWidget* parent)
    : QWidget(parent)
    , m_leading(new QVBoxLayout)
    , m_title(new ToneLabel(title, Tone::primary, this))
    , m_note(ToneLabel::note(note, this))
    , m_trailing(new QHBoxLayout)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(12);
    m_leading->setContentsMargins(0, 0, 0, 0);
    m_leading->setSpacing(2);
    m_title->setWordWrap(true);
    m_leading->addWidget(m_title);
    m_leading->addWidget(m_note);
    m_note->setVisible(!note.isEmpty());
    m_trailing->setContentsMargins(0, 0, 0, 0);
    m_trailing->setSpacing(8);
    // The stretch gives the spare width to the text column, which pushes the controls to the
    // trailing edge.
    layout->addLayout(m_leading, 1);
    layout->addLayout(m_trailing);
}

void FormRow::setNote(const QString& note)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

QWidget* FormRow::addControl(QWidget* control)
{
    m_trailing->addWidget(control, 0, Qt::AlignVCenter);
    // On Linux Qt names a pop-up list by its current entry, as GTK does, and leaves its title to
    // the label it is labelled by: a label of the row, hidden (the row may show another title, or
    // none), says it to screen readers.
    if (auto* picker = qobject_cast<QComboBox*>(control); picker != nullptr && !picker->accessibleName().isEmpty()) {
        // The name is read once, here, so a picker needs its accessible name before it is added;
        // one set later creates no label.
        auto* title = new QLabel(picker->accessibleName(), this);
        title->setObjectName(QStringLiteral("pickerTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setBuddy(picker);
        title->hide();
    }
    return control;
}

void FormRow::setLeading(QWidget* leading)
{
    // The labels are hidden rather than deleted, so titleLabel() and noteLabel() stay valid.
    m_title->hide();
    m_note->hide();
    m_leading->insertWidget(0, leading);
}

SettingsForm::SettingsForm(QWidget* parent)
    : QScrollArea(parent)
    , m_content(new QWidget)
    , m_sections(new QVBoxLayout(m_content))
{
    // Tab passes the scrolling area by for its controls, which it scrolls into sight as the focus
    // reaches them; a click on its empty space still takes the focus for the arrows and Page keys.
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    m_sections->setContentsMargins(20, 16, 20, 20);
    m_sections->setSpacing(18);
    // Takes up the height left under the sections, so that a short form stays packed at the top.
    m_sections->addStretch(1);
    setWidget(m_content);
}

FormSection* SettingsForm::addSection(const QString& header, const QString& footer)
{
    auto* section = new FormSection(header, footer, m_content);
    insertSection(section);
    return section;
}

// The stretch is the last item, so count() - 1 is the place just before it: 0 in an empty form, 2
// when two sections are already there.
void SettingsForm::insertSection(FormSection* section)
{
    section->setParent(m_content);
    // Before the closing stretch.
    m_sections->insertWidget(m_sections->count() - 1, section);
}

QList<FormSection*> SettingsForm::sections() const
{
    QList<FormSection*> list;
    for (int index = 0; index < m_sections->count(); ++index) {
        // The stretch has no widget, and qobject_cast turns that null into null, so it is left out
        // of the list.
        if (auto* section = qobject_cast<FormSection*>(m_sections->itemAt(index)->widget())) {
            list.append(section);
        }
    }
    return list;
}

void SettingsForm::clearSections()
{
    // Walks the list that sections() built, not the layout, so removing items does not disturb the
    // loop. The closing stretch is left in place for later insertions.
    for (FormSection* section : sections()) {
        m_sections->removeWidget(section);
        section->hide();
        section->deleteLater();
    }
}

} // namespace kestrivalon
