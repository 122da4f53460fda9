#pragma once

#include <algorithm>
#include <vector>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QTextItem>

#include "Localization/BidiText.h"

namespace kestrivalon {

// A paint device that keeps the text drawn on it: each run of one script and direction where it was
// placed, with its width. `shownLeftToRight` reads it back from left to right, a right-to-left run
// as its glyphs stand (reversed, its brackets mirrored). Shapes and pictures are dropped.
class TextRunRecorder final : public QPaintDevice {
public:
    struct Run {
        double x;
        double baseline;
        double width;
        bool rightToLeft;
        QString text;

        double right() const { return x + width; }
    };

    explicit TextRunRecorder(QSize size)
        : m_size(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }

    const std::vector<Run>& runs() const { return m_engine.runs; }

    QString shownLeftToRight() const
    {
        std::vector<Run> runs = m_engine.runs;
        std::ranges::stable_sort(runs, {}, &Run::x);
        QString shown;
        for (const Run& run : runs) {
            QString text = run.text;
            if (run.rightToLeft) {
                std::ranges::reverse(text);
                for (QChar& character : text) {
                    character = character.mirroredChar();
                }
            }
            shown += text;
        }
        return BidiText::withoutIsolates(shown);
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& changed) override
        {
            if (changed.state() & QPaintEngine::DirtyTransform) {
                m_transform = changed.transform();
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& position, const QTextItem& item) override
        {
            const QPointF placed = m_transform.map(position);
            runs.push_back({placed.x(), placed.y(), item.width(), item.renderFlags().testFlag(QTextItem::RightToLeft),
                item.text()});
        }
        Type type() const override { return QPaintEngine::User; }

        std::vector<Run> runs;

    private:
        QTransform m_transform;
    };

    QSize m_size;
    mutable Engine m_engine;
};

} // namespace kestrivalon
