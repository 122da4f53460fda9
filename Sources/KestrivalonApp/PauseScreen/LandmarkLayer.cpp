/*
 * Parses the path data of the landmark drawings into painter paths on the first call and returns
 * that same map afterwards, with each landmark's layers in the order of their sources.
 */
#include "PauseScreen/LandmarkLayer.h"

#include "PauseScreen/SVGPath.h"

namespace kestrivalon {

const std::map<Landmark, std::vector<LandmarkLayer>>& LandmarkLayer::all()
{
    static const auto layers = [] {
        std::map<Landmark, std::vector<LandmarkLayer>> parsed;
        for (const auto& [landmark, sources] : landmarkDrawings()) {
            auto& list = parsed[landmark];
            list.reserve(sources.size());
            for (const auto& source : sources) {
                list.push_back(LandmarkLayer{source.style, SVGPath::path(source.data), source.lit});
            }
        }
        return parsed;
    }();
    return layers;
}

} // namespace kestrivalon
