#pragma once

#include <memory>

#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;
class QPointF;

namespace kestrivalon {

// A paragraph of interface text broken into centred lines no wider than a width: at most
// `maximumLines` of them, the font shrunk step by step down to `minimumScale` of its size
// before the last line is cut with an ellipsis. The pause screen's titles, details and the
// verse are set with it.
class WrappedText {
public:
    struct Options {
        double width = 0;
        int maximumLines = 0; // 0: as many as it takes
        double minimumScale = 1;
        // Extra space between lines, in points.
        double lineSpacing = 0;
        // Letter spacing in points (negative tightens a large title).
        double kerning = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };

    WrappedText();
    WrappedText(const QString& text, const QFont& font, const Options& options);

    // The size of the laid-out lines: the widest line by the lines' total height.
    QSizeF size() const;
    int lineCount() const;
    // The scale the font was set at (1 unless it had to shrink).
    double scale() const;
    bool isElided() const;
    // Draws the lines centred under `topCentre`.
    void draw(QPainter& painter, const QPointF& topCentre) const;

private:
    struct Layout;
    std::shared_ptr<const Layout> m_layout;
};

} // namespace kestrivalon
