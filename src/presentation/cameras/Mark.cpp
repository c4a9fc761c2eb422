/*
 * Finds the tapped square by its object's `number`, then sends a property on as an interaction and
 * any other to the log.
 */
#include "presentation/cameras/Mark.h"

#include "core/localization/Localization.h"
#include "rules/board/Land.h"
#include "rules/board/LandsManager.h"

namespace vc {

void Mark::OnPointerClick() const {
    Land& land = LM().GetLand(GameObject().Get<int>("number"));
    if (land.IsProperty())
        Messenger::Notify(EInteraction::LandMarkTouched, &land);
    else
        SetLogInfo(Localization::GetFormattedText("ThisIsLand", land.PainedName()));
}

} // namespace vc
