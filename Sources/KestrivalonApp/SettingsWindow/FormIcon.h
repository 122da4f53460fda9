#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "Design/AdaptiveColor.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

// A symbol image in a colour token, drawn for the appearance of its window.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(QString symbol, AdaptiveColor colour, int size, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol, AdaptiveColor colour);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    AdaptiveColor m_colour;
    int m_size;
};

// The colour of a tone, for icons that go with a text of that tone.
AdaptiveColor toneColour(Tone tone);

// An icon before a text: warnings, notices and the rows of the privacy pane.
class FormIconLabel : public QWidget {
    Q_OBJECT

public:
    FormIconLabel(const QString& symbol, const QString& text, Tone tone, QWidget* parent = nullptr);

    SymbolView* icon() const { return m_icon; }
    ToneLabel* text() const { return m_text; }

private:
    SymbolView* m_icon;
    ToneLabel* m_text;
};

// A borderless button that is only a symbol, in the secondary colour; drawn at 35 % while
// disabled.
class FormSymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    FormSymbolButton(QString symbol, const QString& help, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
};

} // namespace kestrivalon
