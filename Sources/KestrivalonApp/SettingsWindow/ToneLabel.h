#pragma once

#include <QLabel>

namespace kestrivalon {

// The colour role of a text in the settings forms, resolved for the appearance it is drawn in.
enum class Tone { primary, secondary, tertiary, failure, warning };

// A label whose colour follows its tone and the appearance of the window it sits in, so that the
// same form reads in light and dark.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    explicit ToneLabel(const QString& text = {}, Tone tone = Tone::primary, QWidget* parent = nullptr);

    // The note style of the forms: caption size, secondary, wrapping from the leading edge over
    // the whole width of its row.
    static ToneLabel* note(const QString& text, QWidget* parent = nullptr);

    Tone tone() const { return m_tone; }
    void setTone(Tone tone);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTone();

    Tone m_tone;
};

// The fonts of the settings forms, in design points.
namespace FormFonts {
// 13 points: titles and values.
QFont body();
// 11 points: notes under a control and section footers.
QFont caption();
// 12 points: message lines.
QFont callout();
// 11.5 points: the details of a health-check row.
QFont subheadline();
// 13 points, bold: section headers.
QFont header();
} // namespace FormFonts

} // namespace kestrivalon
