#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Decides when a see-through model is drawn, whatever its distance: by `sortingLayer` ("Ground", "Default" or
/// "Effects", in this order), then by `sortingOrderInLayer`.
class SetSortingLayer : public BoardBehaviour {
public:
    void Start() override;
};

} // namespace vc
