#pragma once

#include <QScrollArea>
#include <QWidget>

#include "AppWindow/ThemedLabel.h"

class QVBoxLayout;

namespace kestrivalon {

// The fonts of a page header.
namespace AppPageMetrics {
// 26 points, bold.
QFont titleFont();
// 13 points, regular.
QFont subtitleFont();
} // namespace AppPageMetrics

// The geometry every page shares: a column at most 1100 points wide (padding included),
// centred where the page is wider, with 28 points at each side, 22 at the top and 32 below.
namespace PageColumn {
inline constexpr double maximumWidth = 1100;
inline constexpr double sidePadding = 28;
inline constexpr double topPadding = 22;
inline constexpr double bottomPadding = 32;
// Between the header and the content.
inline constexpr double headerSpacing = 22;

// The column's left edge and width, padding included, in a page `width` points wide.
struct Placement {
    double x = 0;
    double width = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};
Placement place(double width);
} // namespace PageColumn

// A page's header: the title (with a subtitle under it) on the leading side and an optional
// accessory on the trailing side, their bottoms on one line.
class PageHeader : public QWidget {
    Q_OBJECT

public:
    // The header takes ownership of both widgets; either may be null.
    PageHeader(const QString& title, QWidget* subtitle, QWidget* accessory, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // A subtitle of plain text in the subtitle's font and colour.
    static ThemedLabel* subtitleLabel(const QString& text);

private:
    ThemedLabel* m_title;
};

// One page of the app window: the header and the page's blocks, stacked with `spacing`
// between them, in a vertical scroll view on the window's background.
class AppPage : public QScrollArea {
    Q_OBJECT

public:
    AppPage(double spacing, PageHeader* header, QWidget* parent = nullptr);

    PageHeader* header() const { return m_header; }
    // Puts the header in place (a page may make it after the page); the page owns it.
    void setHeader(PageHeader* header);
    // Appends a block below the others; the page owns it.
    void addBlock(QWidget* block);
    // Replaces every block.
    void clearBlocks();
    // The widget that holds the header and the blocks.
    QWidget* column() const { return m_column; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyBackground();

    PageHeader* m_header;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    QVBoxLayout* m_blocks;
};

// A card: the content on the card colour in a rounded rectangle with a thin border. It adds no
// padding of its own.
class AppCard : public QWidget {
    Q_OBJECT

public:
    explicit AppCard(QWidget* parent = nullptr);

    static constexpr double cornerRadius = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The small heading of a card.
class CardTitle : public ThemedLabel {
    Q_OBJECT

public:
    explicit CardTitle(const QString& text, QWidget* parent = nullptr);
};

// The heading of a section of a page.
class SectionTitle : public ThemedLabel {
    Q_OBJECT

public:
    explicit SectionTitle(const QString& text, QWidget* parent = nullptr);
};

// The one-point separator line of the pages: as wide as it is given, 1 point high.
class Hairline : public QWidget {
    Q_OBJECT

public:
    explicit Hairline(QWidget* parent = nullptr);

    // Lays a hairline across the widget `y` points below its top edge, over its content; it
    // follows the widget's width.
    static Hairline* overlayTop(QWidget* widget, int y = 0);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_y = 0;
};

} // namespace kestrivalon
