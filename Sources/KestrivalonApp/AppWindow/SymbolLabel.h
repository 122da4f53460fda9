#pragma once

#include <QWidget>

#include "Design/AdaptiveColor.h"

namespace kestrivalon {

// A symbol image of a fixed size in a colour role, resolved for the palette the widget inherits
// each time it is painted, so the symbol follows the page's appearance like the text beside it.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    SymbolLabel(QString symbol, double size, AdaptiveColor role, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_size;
    AdaptiveColor m_role;
};

} // namespace kestrivalon
