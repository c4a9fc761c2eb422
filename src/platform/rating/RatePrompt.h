#pragma once

#include "engine/Event.h"

#include <string>

namespace vc {

/// Asks the player to rate the game, and remembers a rating or a refusal.
class RatePrompt {
public:
    struct Settings {
        std::string StorePage;
        std::string Message;
        std::string RateText, PostponeText, RefuseText;
    };

    void Init(Settings settings) { _settings = std::move(settings); }

    /// Unless the player has already rated or refused.
    void Show();
    void ForceShow();

    /// True for a rating, false for a refusal. Postponing raises nothing.
    Event<bool> OnAnswered;

private:
    void TakeAnswer(const std::string& answer);

    Settings _settings;
    bool _isShown = false;
};

} // namespace vc
