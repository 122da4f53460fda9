#pragma once

#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include <QPainterPath>

#include "PauseScreen/Landmark.h"

namespace kestrivalon {

// One layer of a landmark's drawing: a path on the art board and how it is painted. The art
// board is 1440 × 250 with y growing downward; every building stands on y = 226, near x = 760.
struct LandmarkLayer {
    static constexpr double boardWidth = 1440.0;
    static constexpr double boardHeight = 250.0;
    static constexpr double groundY = 226.0;

    enum class Ink { line, tint };

    struct Fill {
        Ink ink = Ink::tint;
        double opacity = 1.0;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    struct Stroke {
        Ink ink = Ink::line;
        double width = 1.0;
        double opacity = 1.0;
        // Lengths on the art board, empty for a solid line.
        std::vector<double> dash;
        double phase = 0.0;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };
    // Hides what earlier layers drew inside the path, then outlines it.
    struct Backdrop {
        double width = 1.0;
        friend bool operator==(const Backdrop&, const Backdrop&) = default;
    };
    using Style = std::variant<Fill, Stroke, Backdrop>;

    // One row of the drawings table: the path as SVG path data.
    struct Source {
        Style style;
        std::string_view data;
        bool lit = false;
    };

    // Every landmark's layers in drawing order, parsed once on first use (safe against
    // concurrent first use) and kept for the life of the process.
    static const std::map<Landmark, std::vector<LandmarkLayer>>& all();

    Style style;
    QPainterPath path;
    bool lit = false;
};

// The drawings of every landmark, one source a layer in drawing order; made on first use.
const std::map<Landmark, std::vector<LandmarkLayer::Source>>& landmarkDrawings();

} // namespace kestrivalon
