#pragma once

#include <functional>

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "Design/Appearance.h"

namespace kestrivalon {

// A paragraph of rich text whose colours follow the appearance: the text is made again for the
// widget's appearance whenever its palette changes. Selectable and wrapping like a label.
//
// It lays its text out once per width and remembers each width's height: a page's layouts ask a
// paragraph's height at the same few widths again and again, and every layout shapes the whole
// text afresh, which for Arabic in the Quran font is the dearest step of opening a page. The
// remembered heights go when the text, the font, the style or the direction changes.
class RichLabel : public QWidget {
    Q_OBJECT

public:
    using Html = std::function<QString(Appearance)>;
    RichLabel(Html html, const QFont& font, QWidget* parent = nullptr);

    // Makes the text again, as for a new palette.
    void refresh();
    // The rich text shown now.
    QString text() const { return m_text; }
    QString plainText() const { return m_document.toPlainText(); }
    QString selectedText() const;

    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    // Selection by mouse, and links that a click activates.
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The hints come without laying the text out: its height follows the width it is given.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many times the text has been laid out, for tests of the remembered heights.
    int layoutCount() const { return m_layoutCount; }
    // The text as laid out at the widget's width, for tests of where its parts stand.
    const QTextDocument& document() const { return m_document; }

public Q_SLOTS:
    void copy() const;
    void selectAll();

Q_SIGNALS:
    void linkActivated(const QString& link);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Lays the text out at the width unless it already is.
    void layOut(int width) const;
    // Forgets the remembered heights. The document itself lays its text out again at once
    // whenever its text, font or options change, so the laid-out width stays true.
    void forgetHeights();
    void applyOptions();
    int positionAt(const QPointF& point) const;
    QString anchorAt(const QPointF& point) const;
    // The document's top in the widget.
    double top() const;

    Html m_html;
    QString m_text;
    mutable QTextDocument m_document;
    mutable int m_laidOutWidth = -1;
    mutable int m_layoutCount = 0;
    mutable QHash<int, int> m_heights;
    Qt::Alignment m_alignment = Qt::AlignLeading | Qt::AlignTop;
    Qt::TextInteractionFlags m_flags = Qt::TextSelectableByMouse;
    QTextCursor m_selection;
    bool m_selecting = false;
    QString m_pressedAnchor;
};

} // namespace kestrivalon
