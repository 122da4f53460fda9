#pragma once

#include <QScrollArea>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace kestrivalon {

class ToneLabel;

// The card of a form section: rows stacked on a rounded fill, with a hairline between each two
// rows that are shown.
class FormCard : public QWidget {
    Q_OBJECT

public:
    explicit FormCard(QWidget* parent = nullptr);

    QVBoxLayout* rowsLayout() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_rows;
};

// One section of a grouped form: an optional header, the card of rows and an optional footer
// note. A section with no row shown hides its card.
class FormSection : public QWidget {
    Q_OBJECT

public:
    FormSection(const QString& header, const QString& footer, QWidget* parent = nullptr);

    // Adds a row to the card with the card's row padding, and returns it.
    QWidget* addRow(QWidget* row);
    // Removes and deletes every row.
    void clearRows();

    ToneLabel* headerLabel() const { return m_header; }
    ToneLabel* footerLabel() const { return m_footer; }
    void setHeader(const QString& text);
    void setFooter(const QString& text);
    FormCard* card() const { return m_card; }

private:
    ToneLabel* m_header;
    FormCard* m_card;
    ToneLabel* m_footer;
};

// A labelled row: the title (with an optional note beneath it) at the leading edge and the
// controls at the trailing edge.
class FormRow : public QWidget {
    Q_OBJECT

public:
    explicit FormRow(const QString& title, const QString& note = {}, QWidget* parent = nullptr);

    ToneLabel* titleLabel() const { return m_title; }
    ToneLabel* noteLabel() const { return m_note; }
    void setNote(const QString& note);
    // Appends a control to the trailing side. A pop-up list is labelled for screen readers by
    // its accessible name.
    QWidget* addControl(QWidget* control);
    QHBoxLayout* trailing() const { return m_trailing; }
    // Replaces the title column by a widget of the caller's (its texts are no longer shown).
    void setLeading(QWidget* leading);

private:
    QVBoxLayout* m_leading;
    ToneLabel* m_title;
    ToneLabel* m_note;
    QHBoxLayout* m_trailing;
};

// A grouped form that scrolls: sections stacked from the top with room between them.
class SettingsForm : public QScrollArea {
    Q_OBJECT

public:
    explicit SettingsForm(QWidget* parent = nullptr);

    FormSection* addSection(const QString& header = {}, const QString& footer = {});
    // Adds a section of the caller's own kind, which the form takes.
    template <class Section>
    Section* addSection(Section* section)
    {
        insertSection(section);
        return section;
    }
    // The sections in order.
    QList<FormSection*> sections() const;
    // Takes every section out and deletes it once control returns to the event loop, so a
    // section's own control may clear the form from its signal.
    void clearSections();

private:
    void insertSection(FormSection* section);

    QWidget* m_content;
    QVBoxLayout* m_sections;
};

} // namespace kestrivalon
