#include "PauseScreen/LandmarkLayer.h"

#include "PauseScreen/SVGPath.h"

namespace kestrivalon {

const std::map<Landmark, std::vector<LandmarkLayer>>& LandmarkLayer::all()
{
    static const auto layers = [] {
        std::map<Landmark, std::vector<LandmarkLayer>> parsed;
        for (const auto& [landmark, specs] : landmarkDrawings()) {
            auto& list = parsed[landmark];
            list.reserve(specs.size());
            for (const auto& spec : specs) {
                list.push_back(LandmarkLayer{spec.style, SVGPath::path(spec.data), spec.lit});
            }
        }
        return parsed;
    }();
    return layers;
}

} // namespace kestrivalon
