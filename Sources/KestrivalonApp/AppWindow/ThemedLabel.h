#pragma once

#include <QLabel>

#include "Design/AdaptiveColor.h"

namespace kestrivalon {

// A label whose text colour is a colour role: it follows the appearance of the palette it
// inherits, so a page turned dark (or kept light by its window) needs no second set of labels.
class ThemedLabel : public QLabel {
    Q_OBJECT

public:
    ThemedLabel(const QString& text, const QFont& font, AdaptiveColor role, QWidget* parent = nullptr);

    AdaptiveColor role() const { return m_role; }
    void setRole(AdaptiveColor role);
    // Sets the text only when it differs, so an unchanged label is not laid out again.
    void setTextIfChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyRole();

    AdaptiveColor m_role;
    bool m_applying = false;
};

} // namespace kestrivalon
