#pragma once

#include <QWidget>

namespace kestrivalon {

// The key cap "esc" and "always closes this screen" beside it; one element for assistive
// technology: "Escape always closes this screen".
class EscHint : public QWidget {
    Q_OBJECT

public:
    static constexpr double keyHeight = 16;
    static constexpr double keyPadding = 6;
    static constexpr double keyRadius = 5;
    static constexpr double spacing = 8;

    explicit EscHint(QWidget* parent = nullptr);

    static QString keyText();
    static QString hintText();
    static QString spokenText();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrivalon
