/*
 * Draws a paragraph of rich text from a QTextDocument and lets the reader select it, copy it and
 * follow its links. The text comes from a function of the appearance, so a palette change runs it
 * again and loads the result only if it differs. One document serves both measuring and drawing:
 * heightForWidth may leave it wrapped to a trial width, so painting and hit testing first call
 * layOut with the real width. Measured heights are cached by width and must be forgotten whenever
 * text, font, style or text options change. The selection is a cursor into that document, shared
 * by mouse, keys and menu.
 */
#include "Content/ContentViews/RichLabel.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocumentFragment>

#include "Design/AccessibleMarks.h"

namespace kestrivalon {

RichLabel::RichLabel(Html html, const QFont& font, QWidget* parent)
    : QWidget(parent)
    , m_html(std::move(html))
{
    setFont(font);
    m_document.setUndoRedoEnabled(false);
    m_document.setDocumentMargin(0);
    // Reads the font back from the widget, because setFont fills in attributes the given font
    // leaves open from the inherited one.
    m_document.setDefaultFont(this->font());
    applyOptions();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setTextInteractionFlags(m_flags);
    // Read as text, named by its plain text; a plain widget is read as a panel.
    markAsAccessibleText(this);
    refresh();
}

// Compares the new HTML with the last one loaded, so a palette change that yields the same text
// keeps the selection and the cached heights.
void RichLabel::refresh()
{
    QString text = m_html(appearanceOf(*this));
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    // The old cursor's positions belong to the text about to be replaced, so the selection is
    // dropped first.
    m_selection = QTextCursor();
    m_document.setHtml(m_text);
    forgetHeights();
    setAccessibleName(m_document.toPlainText());
    // The new text may need another height at the same width, so the parent layout has to ask
    // again.
    updateGeometry();
    update();
}

QString RichLabel::selectedText() const
{
    // Going through a fragment gives line breaks between paragraphs, where the cursor's own
    // selected text would hold Unicode paragraph separators.
    return m_selection.hasSelection() ? m_selection.selection().toPlainText() : QString();
}

void RichLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        applyOptions();
        update();
    }
}

// Focus comes by click only, so Tab passes the paragraph by, yet a clicked one can receive the
// copy and select keys. Taking selection away also clears what was selected.
void RichLabel::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    m_flags = flags;
    const bool interactive = flags & (Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setFocusPolicy(interactive ? Qt::ClickFocus : Qt::NoFocus);
    if (flags & Qt::TextSelectableByMouse) {
        setCursor(Qt::IBeamCursor);
    } else {
        unsetCursor();
    }
    if (!(flags & Qt::TextSelectableByMouse)) {
        m_selection = QTextCursor();
    }
}

// Hands the document the horizontal half of the alignment and the widget's direction; the vertical
// half is applied by top(). Unchanged options return early, which spares a new layout and keeps
// the cached heights.
void RichLabel::applyOptions()
{
    QTextOption option = m_document.defaultTextOption();
    const Qt::Alignment horizontal = m_alignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    if (option.alignment() == horizontal && option.wrapMode() == QTextOption::WordWrap
        && option.textDirection() == layoutDirection()) {
        return;
    }
    option.setAlignment(horizontal);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    m_document.setDefaultTextOption(option);
    forgetHeights();
}

void RichLabel::forgetHeights()
{
    m_heights.clear();
}

// Wraps the document only when the width differs from the last one used, and counts the layouts
// really done.
void RichLabel::layOut(int width) const
{
    if (width != m_laidOutWidth) {
        m_document.setTextWidth(width);
        m_laidOutWidth = width;
        ++m_layoutCount;
    }
}

int RichLabel::heightForWidth(int width) const
{
    // Negative widths count as 0, since a negative text width would tell the document not to wrap
    // at all.
    width = std::max(width, 0);
    const auto found = m_heights.constFind(width);
    if (found != m_heights.constEnd()) {
        return *found;
    }
    layOut(width);
    // Rounds up so that the last line is not cut off: a text 40.2 high asks for 41.
    const int height = static_cast<int>(std::ceil(m_document.size().height()));
    m_heights.insert(width, height);
    return height;
}

QSize RichLabel::sizeHint() const
{
    // A paragraph wraps to whatever width its column gives, and its height comes from that width:
    // the hint is only a modest width and one line, so that asking it lays nothing out.
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 40, metrics.height()};
}

QSize RichLabel::minimumSizeHint() const
{
    // No minimum width, so a narrow column can shrink the paragraph and let it wrap further.
    return {0, QFontMetrics(font()).height()};
}

// The vertical offset of the text, valid only for the current layout, so layOut comes first. In a
// widget 100 high, a text 60 high starts at 20 when centred, 40 at the bottom and 0 otherwise.
// Text taller than the widget starts at 0, which keeps its first line in view.
double RichLabel::top() const
{
    const double free = height() - m_document.size().height();
    if (free <= 0) {
        return 0;
    }
    if (m_alignment & Qt::AlignVCenter) {
        return free / 2;
    }
    return m_alignment & Qt::AlignBottom ? free : 0;
}

void RichLabel::copy() const
{
    if (m_selection.hasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void RichLabel::selectAll()
{
    if (m_flags & Qt::TextSelectableByMouse) {
        m_selection = QTextCursor(&m_document);
        m_selection.select(QTextCursor::Document);
        update();
    }
}

bool RichLabel::event(QEvent* event)
{
    // Copy and Select All are the paragraph's own keys while it has the focus.
    if (event->type() == QEvent::ShortcutOverride && (m_flags & Qt::TextSelectableByMouse)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            // Accepting the override makes Qt deliver the keys to keyPressEvent instead of firing
            // a window shortcut that uses the same combination.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void RichLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        m_document.setDefaultFont(font());
        forgetHeights();
        updateGeometry();
        break;
    case QEvent::StyleChange:
        forgetHeights();
        updateGeometry();
        break;
    case QEvent::LayoutDirectionChange:
        applyOptions();
        update();
        break;
    case QEvent::PaletteChange: refresh(); break;
    default: break;
    }
}

void RichLabel::paintEvent(QPaintEvent*)
{
    layOut(width());
    QPainter painter(this);
    painter.translate(0, top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document draws with the Text role, so the widget's own foreground role is mapped onto
    // it.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    if (m_selection.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = m_selection;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    m_document.documentLayout()->draw(&painter, context);
}

int RichLabel::positionAt(const QPointF& point) const
{
    layOut(width());
    // Takes the offset off again to get document coordinates. The fuzzy hit finds the nearest
    // position for points beside the text, and a miss, reported as -1, becomes 0.
    const int position = m_document.documentLayout()->hitTest(point - QPointF(0, top()), Qt::FuzzyHit);
    return std::max(position, 0);
}

QString RichLabel::anchorAt(const QPointF& point) const
{
    if (!(m_flags & Qt::LinksAccessibleByMouse)) {
        return {};
    }
    layOut(width());
    return m_document.documentLayout()->anchorAt(point - QPointF(0, top()));
}

void RichLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press on a link is remembered for the release and starts no selection.
    m_pressedAnchor = anchorAt(event->position());
    if (m_pressedAnchor.isEmpty() && (m_flags & Qt::TextSelectableByMouse)) {
        const int position = positionAt(event->position());
        if ((event->modifiers() & Qt::ShiftModifier) && !m_selection.isNull()) {
            // Shift moves only the free end: with the anchor at 5, a Shift-click at 12 selects
            // from 5 to 12.
            m_selection.setPosition(position, QTextCursor::KeepAnchor);
        } else {
            m_selection = QTextCursor(&m_document);
            m_selection.setPosition(position);
        }
        m_selecting = true;
        update();
    }
    event->accept();
}

void RichLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        m_selection.setPosition(positionAt(event->position()), QTextCursor::KeepAnchor);
        update();
    } else if (m_flags & Qt::LinksAccessibleByMouse) {
        if (!anchorAt(event->position()).isEmpty()) {
            setCursor(Qt::PointingHandCursor);
        } else if (m_flags & Qt::TextSelectableByMouse) {
            setCursor(Qt::IBeamCursor);
        } else {
            unsetCursor();
        }
    }
    event->accept();
}

void RichLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_selecting) {
        m_selecting = false;
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Only platforms with a separate mouse selection, such as X11, get the text here; the
        // ordinary clipboard is left to copy().
        if (m_selection.hasSelection() && clipboard->supportsSelection()) {
            clipboard->setText(selectedText(), QClipboard::Selection);
        }
    }
    // A link opens only when press and release hit the same address, so dragging off it cancels.
    // The stored address is cleared before the signal goes out.
    const QString anchor = std::exchange(m_pressedAnchor, QString());
    if (!anchor.isEmpty() && anchor == anchorAt(event->position())) {
        Q_EMIT linkActivated(anchor);
    }
    event->accept();
}

void RichLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && (m_flags & Qt::TextSelectableByMouse)) {
        m_selection = QTextCursor(&m_document);
        m_selection.setPosition(positionAt(event->position()));
        m_selection.select(QTextCursor::WordUnderCursor);
        update();
        event->accept();
        return;
    }
    // QWidget handles a double click as another press, which leads back to mousePressEvent.
    QWidget::mouseDoubleClickEvent(event);
}

void RichLabel::keyPressEvent(QKeyEvent* event)
{
    // The conditions sit in the called methods: copy() leaves the clipboard alone without a
    // selection, and selectAll() does nothing where text is not selectable.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void RichLabel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!(m_flags & Qt::TextSelectableByMouse)) {
        QWidget::contextMenuEvent(event);
        return;
    }
    // The commands keep the wording, and the translations, of Qt's own text menus.
    const char* const context = "QWidgetTextControl";
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QCoreApplication::translate(context, "&Copy"), this, &RichLabel::copy);
    copyAction->setEnabled(m_selection.hasSelection());
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate(context, "Select All"), this, &RichLabel::selectAll);
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

} // namespace kestrivalon
