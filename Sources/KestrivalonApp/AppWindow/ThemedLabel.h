#pragma once

#include <QLabel>

#include "Design/AdaptiveColor.h"

namespace kestrivalon {

// A label whose text colour is a colour role: it follows the appearance of the palette it
// inherits, so a page turned dark (or kept light by its window) needs no second set of labels.
//
// Its leading and trailing alignments follow the label's layout direction, not its text's: QLabel
// on its own aligns by the direction of the text, so a Latin text (a place, a source, a text not
// yet translated) would sit at the left of a right-to-left page.
class ThemedLabel : public QLabel {
    Q_OBJECT

public:
    ThemedLabel(const QString& text, const QFont& font, AdaptiveColor role, QWidget* parent = nullptr);

    AdaptiveColor role() const { return m_role; }
    void setRole(AdaptiveColor role);
    // Sets the text only when it differs, so an unchanged label is not laid out again.
    void setTextIfChanged(const QString& text);
    // Hides QLabel's: keeps the alignment as asked (leading or trailing) and applies it on the side
    // the layout direction gives. An absolute alignment stays as it is.
    void setAlignment(Qt::Alignment alignment);

protected:
    void changeEvent(QEvent* event) override;
    // A label whose links take the keyboard shows the focus around its text.
    void paintEvent(QPaintEvent* event) override;

private:
    void applyRole();
    void applyAlignment();

    AdaptiveColor m_role;
    Qt::Alignment m_alignment;
    Qt::Alignment m_appliedAlignment;
    bool m_applying = false;
};

} // namespace kestrivalon
