#pragma once

#include "core/BaseBehaviour.h"
#include "engine/Utf8.h"

namespace vc {

/// Shortens the line on its object as the text named by the setting `watched` grows towards it.
class ScalerLine : public BaseBehaviour {
public:
    void Update() override { Image(GameObject()).SetFillAmount(ScaleLine(Setting<Text>("watched").GetText())); }

    static float ScaleLine(std::string_view line) { return 1 - Step * std::max(0, Utf8::Length(line) - Min); }

private:
    static constexpr int Min = 8;
    static constexpr float Step = 0.05f;
};

} // namespace vc
