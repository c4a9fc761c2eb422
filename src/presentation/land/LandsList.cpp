#include "presentation/land/LandsList.h"

#include "core/windows/UI.h"
#include "presentation/land/SelectableLandItem.h"
#include "rules/board/LandsManager.h"

#include <algorithm>

namespace vc {

void LandsList::Awake() {
    SubscribeToEvents();
}

void LandsList::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::LandsCreated: return CreateItems();
    case EMessage::BoardGameStarted:
        // To the end of the queue: the list picks after the items have filtered themselves, and after the
        // menu, the card and the top bar have cleared what they showed.
        UnsubscribeFromEvents();
        return SubscribeToEvents();
    case EMessage::PlayerTradeResourcesReceived:
        if (UI::IsPlayerWnd()) CheckFirstItem();
        return;
    default: return;
    }
}

void LandsList::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::ShowPlayerPropertiesBtnPressed) CheckFirstItem();
}

void LandsList::CreateItems() {
    std::vector<PropertyLand*> lands = LM().Properties();
    std::ranges::sort(lands, {}, &PropertyLand::ListPlace);
    const SceneObject content = Find("ScrollContent");
    for (PropertyLand* land : lands) {
        const SceneObject item = App().Scenes().Instantiate("BoardItem/SelectableLand", content);
        _itemViews.push_back(item.GetComponent<SelectableLandItem>());
        _itemViews.back()->SetLand(*land);
    }
}

void LandsList::CheckFirstItem() const {
    Find<ScrollRect>("ScrollView").ScrollToStart();
    for (SelectableLandItem* item : _itemViews)
        if (item->GameObject().ActiveSelf()) return Messenger::Notify(EMessage::LandItemSelected, item);
}

} // namespace vc
