#pragma once

// The legs of the tour. Each starts its own game, and lives in the file of its name.

#include "tour/Tour.h"

namespace vc {

void TourDeals(Tour& tour);
void TourMenu(Tour& tour);
void TourMotion(Tour& tour);
void TourMarket(Tour& tour);
void TourOnline(Tour& tour);
void TourBoard(Tour& tour);
void TourCity(Tour& tour);
void TourModels(Tour& tour);
void TourScenery(Tour& tour);
void TourServices(Tour& tour);

struct Leg {
    const char* name;
    void (*walk)(Tour&);
};

// clang-format off
inline constexpr Leg Legs[] = {
    {"online", TourOnline},
    {"menu", TourMenu},
    {"market", TourMarket},
    {"services", TourServices},
    {"board", TourBoard},
    {"deals", TourDeals},
    {"motion", TourMotion},
    {"models", TourModels},
    {"city", TourCity},
    {"scenery", TourScenery},
};
// clang-format on

} // namespace vc
