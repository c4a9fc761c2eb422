#include "tour/Tour.h"

#include "app/AppWindow.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationManager.h"
#include "core/profile/MenuSaveData.h"
#include "harness/BoardRig.h"
#include "tour/TextCheck.h"

#include <fmt/core.h>

namespace vc {

GameRig::Options Tour::WithSettings(GameRig::Options options) const {
    options.windowSize = _settings.size;
    options.prepare = [this, prepare = options.prepare](Application& application) {
        MenuSaveData::Settings::SetLanguageIndex(_settings.languageIndex);
        Localization::ChangeLanguage(LocalizationManager::Instance().Languages()[_settings.languageIndex].code);
        if (prepare) prepare(application);
    };
    return options;
}

GameRig& Tour::Start(GameRig::Options options) {
    Stop();
    _game = std::make_unique<GameRig>(WithSettings(std::move(options)));
    return *_game;
}

BoardRig& Tour::StartBoard(const BoardData& save, GameRig::Options options) {
    Stop();
    _game = std::make_unique<BoardRig>(save, WithSettings(std::move(options)));
    return static_cast<BoardRig&>(*_game);
}

void Tour::Stop() {
    if (!_game) return;
    for (const std::string& error : _game->TakeErrors()) Fail(error);
    _game.reset();
}

void Tour::Shot(UI::EState expected, std::string_view suffix) {
    constexpr float OpeningSeconds = 0.6f;
    _game->RunFor(OpeningSeconds);
    const std::string name = fmt::format("{}{}{}", UI::NameOf(expected), suffix.empty() ? "" : "-", suffix);
    if (_game->WindowState() != expected)
        Fail(fmt::format("{}: the top window is {}", name, UI::NameOf(_game->WindowState())));
    Snapshot(name);
}

void Tour::Snapshot(const std::string& name) {
    _game->SaveScreenshot(fmt::format("{}/{}.png", _settings.folder, name));
    for (const std::string& problem : FindSpoiltTexts(*_game->GetWindow())) Fail(name + ": " + problem);
}

} // namespace vc
