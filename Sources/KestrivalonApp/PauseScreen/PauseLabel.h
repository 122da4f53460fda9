#pragma once

#include <optional>

#include <QFont>
#include <QString>
#include <QWidget>

#include "Design/AdaptiveColor.h"
#include "PauseScreen/WrappedText.h"

namespace kestrivalon {

// A centred paragraph of the pause screen in one of the design's colours, wrapped to the width
// it is given; it takes no input and reads as its text to assistive technology.
class PauseLabel : public QWidget {
    Q_OBJECT

public:
    struct Style {
        QFont font{};
        AdaptiveColor color{};
        double kerning = 0;
        int maximumLines = 0;
        double minimumScale = 1;
    };

    PauseLabel(QString text, Style style, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const Style& style() const { return m_style; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WrappedText& layout(int width) const;

    QString m_text;
    Style m_style;
    mutable std::optional<std::pair<int, WrappedText>> m_layout;
};

} // namespace kestrivalon
