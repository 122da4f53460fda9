/*
 * Shows a page as a vertically scrolling area with its content in a centred column of limited
 * width, and draws the small pieces pages are made of. The scroll area holds a canvas, the
 * canvas's layout places the column through PageColumn::place, and the column stacks the header,
 * the blocks and a closing stretch. The column's height follows from its width, so the page may
 * grow taller and scroll when it narrows. The page's background is kept in the viewport's palette
 * and renewed when the page's palette changes.
 */
#include "AppWindow/AppPage.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

#include "AppWindow/AppTheme.h"
#include "Design/AccessibleHeading.h"
#include "Design/TypeScale.h"

namespace kestrivalon {

QFont AppPageMetrics::titleFont()
{
    QFont font = TypeScale::pageTitle();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    return font;
}

QFont AppPageMetrics::subtitleFont()
{
    return TypeScale::pageSubtitle();
}

PageColumn::Placement PageColumn::place(double width)
{
    // Clamping turns a negative width into an empty column at 0. At 800 the column is 800 wide at
    // x 0; at 1401 it is 1100 wide and half of the free 301 is 150.5, floored to 150 so that the
    // left edge is a whole number.
    const double column = std::clamp(width, 0.0, maximumWidth);
    return {std::floor((std::max(width, 0.0) - column) / 2), column};
}

namespace {

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// Holds the page's column at its place: as wide as the page up to the maximum, centred beyond
// it, and as tall as the column needs at that width.
class PageCanvasLayout final : public QLayout {
public:
    explicit PageCanvasLayout(QWidget* parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
    }

    ~PageCanvasLayout() override
    {
        delete m_item;
    }

    void addItem(QLayoutItem* item) override
    {
        // The layout holds a single item and owns it: a second one replaces the first. Deleting an
        // item leaves its widget alive.
        delete m_item;
        m_item = item;
    }
    int count() const override { return m_item ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? m_item : nullptr; }
    QLayoutItem* takeAt(int index) override
    {
        if (index != 0) {
            return nullptr;
        }
        // The caller takes over the item, and clearing the member keeps the destructor from
        // deleting it too.
        return std::exchange(m_item, nullptr);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        if (!m_item) {
            return 0;
        }
        // The height is asked at the column's width, not the page's: on a page 1400 wide the
        // content wraps within 1100, padding included.
        const int columnWidth = rounded(PageColumn::place(width).width);
        return m_item->hasHeightForWidth() ? m_item->heightForWidth(columnWidth) : m_item->sizeHint().height();
    }

    QSize sizeHint() const override
    {
        const int width = m_item ? std::min(m_item->sizeHint().width(), rounded(PageColumn::maximumWidth)) : 0;
        return {width, heightForWidth(width)};
    }
    QSize minimumSize() const override
    {
        // The minimum height is 0 because the height needed depends on the width and is reported
        // through heightForWidth.
        return m_item ? QSize(m_item->minimumSize().width(), 0) : QSize();
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        if (!m_item) {
            return;
        }
        const PageColumn::Placement placement = PageColumn::place(rect.width());
        const int width = rounded(placement.width);
        // The column gets at least the canvas's full height, and more if its content needs it at
        // this width.
        m_item->setGeometry(QRect(rect.x() + rounded(placement.x), rect.y(), width,
            std::max(rect.height(), heightForWidth(rect.width()))));
    }

private:
    QLayoutItem* m_item = nullptr;
};

} // namespace

PageHeader::PageHeader(const QString& title, QWidget* subtitle, QWidget* accessory, QWidget* parent)
    : QWidget(parent)
    , m_title(new ThemedLabel(title, AppPageMetrics::titleFont(), AppTheme::text))
{
    markAsAccessibleHeading(m_title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(m_title);
    if (subtitle) {
        titles->addWidget(subtitle);
    }
    // The titles take the free width: the accessory keeps at least the row's 16 points (more
    // than the 12 the header asks for) from them.
    row->addLayout(titles, 1);
    if (accessory) {
        row->addWidget(accessory, 0, Qt::AlignBottom);
    }
}

void PageHeader::setTitle(const QString& title)
{
    m_title->setTextIfChanged(title);
}

QString PageHeader::title() const
{
    return m_title->text();
}

ThemedLabel* PageHeader::subtitleLabel(const QString& text)
{
    auto* label = new ThemedLabel(text, AppPageMetrics::subtitleFont(), AppTheme::secondaryText);
    label->setWordWrap(true);
    return label;
}

// Members are initialised in the order the class declares them: m_columnLayout is built on
// m_column, so the column must stay declared before it.
AppPage::AppPage(double spacing, PageHeader* header, QWidget* parent)
    : QScrollArea(parent)
    , m_header(header)
    , m_column(new QWidget)
    , m_columnLayout(new QVBoxLayout(m_column))
    , m_blocks(new QVBoxLayout)
{
    // Tab passes the scrolling area by for its controls, which it scrolls into sight as the focus
    // reaches them; a click on its empty space still takes the focus for the arrows and Page keys.
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(false);
    auto* canvasLayout = new PageCanvasLayout(canvas);
    canvasLayout->addWidget(m_column);

    QVBoxLayout* columnLayout = m_columnLayout;
    columnLayout->setContentsMargins(rounded(PageColumn::sidePadding), rounded(PageColumn::topPadding),
        rounded(PageColumn::sidePadding), rounded(PageColumn::bottomPadding));
    columnLayout->setSpacing(rounded(PageColumn::headerSpacing));
    if (m_header) {
        columnLayout->addWidget(m_header);
    }
    m_blocks->setContentsMargins(0, 0, 0, 0);
    m_blocks->setSpacing(rounded(spacing));
    columnLayout->addLayout(m_blocks);
    // Takes the spare height, so the blocks keep to the top of a page taller than its content.
    columnLayout->addStretch(1);

    setWidget(canvas);
    viewport()->setAutoFillBackground(true);
    applyBackground();
}

void AppPage::setHeader(PageHeader* header)
{
    // The present header is deleted before the new one takes the first place above the blocks, so
    // the same widget must not be passed again.
    if (m_header) {
        m_columnLayout->removeWidget(m_header);
        delete m_header;
    }
    m_header = header;
    m_columnLayout->insertWidget(0, m_header);
}

void AppPage::addBlock(QWidget* block)
{
    m_blocks->addWidget(block);
}

void AppPage::clearBlocks()
{
    // Taking an item out of the layout doesn't free its widget, so both are deleted. The widget
    // goes at once: pointers to the blocks are dead afterwards, and a block must not cause this
    // call from its own event or signal handler.
    while (QLayoutItem* item = m_blocks->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void AppPage::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    // The viewport's Base colour is set explicitly, so it doesn't follow the page's palette by
    // itself and has to be worked out again.
    if (event->type() == QEvent::PaletteChange) {
        applyBackground();
    }
}

void AppPage::applyBackground()
{
    const QColor background = AppTheme::color(AppTheme::window, *this);
    QPalette palette = viewport()->palette();
    if (palette.color(QPalette::Base) != background) {
        palette.setColor(QPalette::Base, background);
        viewport()->setPalette(palette);
    }
    viewport()->setBackgroundRole(QPalette::Base);
}

AppCard::AppCard(QWidget* parent)
    : QWidget(parent)
{
}

void AppCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the shape's edge.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    // A pen 1 wide reaches half a point to each side of its path. With the path inset by 0.5 and a
    // radius of 15.5, the border's outer edge meets the widget's edge with the full radius of 16.
    path.addRoundedRect(shape, cornerRadius - 0.5, cornerRadius - 0.5);
    painter.fillPath(path, AppTheme::color(AppTheme::card, *this));
    painter.setPen(QPen(AppTheme::color(AppTheme::cardBorder, *this), 1));
    painter.drawPath(path);
}

CardTitle::CardTitle(const QString& text, QWidget* parent)
    : ThemedLabel(text, TypeScale::cardTitle(), AppTheme::tertiaryText, parent)
{
    markAsAccessibleHeading(this);
}

namespace {

QFont sectionTitleFont()
{
    QFont font = TypeScale::sectionTitle();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.16);
    return font;
}

} // namespace

SectionTitle::SectionTitle(const QString& text, QWidget* parent)
    : ThemedLabel(text, sectionTitleFont(), AppTheme::text, parent)
{
    markAsAccessibleHeading(this);
}

Hairline::Hairline(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QString());
}

Hairline* Hairline::overlayTop(QWidget* widget, int y)
{
    auto* line = new Hairline(widget);
    line->m_y = y;
    line->setGeometry(0, y, widget->width(), 1);
    line->raise();
    // No layout places the line, so it watches the widget's resizes to keep its width. The widget
    // is its parent and deletes it.
    widget->installEventFilter(line);
    return line;
}

bool Hairline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(0, m_y, parentWidget()->width(), 1);
        // Keeps the line above children added since the last resize.
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void Hairline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::line, *this));
}

} // namespace kestrivalon
