/*
 * Turns UI state changes into analytics events, and offers SendEvent as the static call through
 * which other code reaches the Analytics service.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/windows/UI.h"

namespace vc {

void AnalyticsManager::SendEvent(const std::string& name, const Analytics::Parameters& parameters) {
    App().Service<Analytics>().CustomEvent(name, parameters);
}

void AnalyticsManager::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::UIStateChanged) return;
    const auto state = e.Data0.As<UI::EState>();
    // A state named Shop would be sent as Menu.ShopOpened.
    if (state != UI::EState::None && state != UI::EState::MainMenuWindow)
        SendEvent("Menu." + std::string(UI::NameOf(state)) + "Opened");
}

} // namespace vc
