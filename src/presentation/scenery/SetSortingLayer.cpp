#include "presentation/scenery/SetSortingLayer.h"

#include <stdexcept>

namespace vc {
namespace {

/// Qt sorts by distance plus a bias, so one step of order has to outweigh any distance in the scene.
constexpr float BiasPerOrder = -2000;
constexpr int OrdersPerLayer = 10;

int RankOfLayer(const std::string& layer) {
    if (layer == "Ground") return -1;
    if (layer == "Default") return 0;
    if (layer == "Effects") return 1;
    throw std::invalid_argument("There is no sorting layer " + layer);
}

} // namespace

void SetSortingLayer::Start() {
    BoardBehaviour::Start();
    const int layer = RankOfLayer(Setting<std::string>("sortingLayer", "Default"));
    const int order = layer * OrdersPerLayer + Setting<int>("sortingOrderInLayer");
    GameObject().Set("depthBias", BiasPerOrder * static_cast<float>(order));
}

} // namespace vc
