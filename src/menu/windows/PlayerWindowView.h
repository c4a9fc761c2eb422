#pragma once

#include "core/MenuView.h"

namespace vc {

/// The profile panel: the name from the social login, and the name that the player plays under.
class PlayerWindowView : public MenuView {
public:
    void OnEnable() override { ShowNames(); }
    void HandleOnAction(const GameEventArgs& e) override;

    static std::string GetShortenUserName(const std::string& name);

private:
    void ShowNames();

    /// Empty while nobody is logged in.
    std::string _userName;
};

} // namespace vc
