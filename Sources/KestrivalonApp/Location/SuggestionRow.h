#pragma once

#include <QAbstractButton>
#include <QColor>

namespace kestrivalon {

// One suggestion of the place search: a pin, the place's name over its state and country, and
// on the first row (the one Return picks) a Return glyph. The pin takes the accent colour on
// the first row and on the row under the pointer.
class SuggestionRow : public QAbstractButton {
    Q_OBJECT

public:
    SuggestionRow(const QString& title, const QString& subtitle, bool isFirst, QWidget* parent = nullptr);

    bool isFirst() const { return m_isFirst; }
    bool isHovered() const { return m_isHovered; }
    // The colour the pin has on the first or hovered row.
    void setAccentColor(const QColor& colour);
    // The pin's colour as it is drawn now.
    QColor pinColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont calloutFont() const;

    QString m_title;
    QString m_subtitle;
    bool m_isFirst;
    bool m_isHovered = false;
    QColor m_accent;
};

} // namespace kestrivalon
