/*
 * Starts one game at a time for the legs of the tour, takes pictures of it and gathers what went
 * wrong. A leg starts a game, drives the rig it gets back, and calls Shot or Snapshot on the way.
 * Shot checks the top window and hands over to Snapshot, which waits for pictures to load, saves
 * the file and looks for spoilt texts. Failures are added to one list and do not throw, so a leg
 * goes on after them.
 */
#include "tour/Tour.h"

#include "app/AppWindow.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationManager.h"
#include "core/profile/MenuSaveData.h"
#include "harness/BoardRig.h"
#include "tour/TextCheck.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <fmt/core.h>
#include <thread>

namespace vc {
namespace {

constexpr int LoadingStatus = 2;

/// The source of a visible picture that is still being read, if any.
QString LoadingPicture(const QQuickItem& item) {
    // A hidden item ends the search in its branch, so pictures in windows that are not shown never
    // hold up a shot.
    if (!item.isVisible()) return {};
    if (item.inherits("QQuickImageBase") && item.property("status").toInt() == LoadingStatus)
        return item.property("source").toString();
    for (const QQuickItem* child : item.childItems())
        if (QString source = LoadingPicture(*child); !source.isEmpty()) return source;
    return {};
}

/// Pictures are read on a thread of their own, which reports back in events that the rig's frames leave alone. A
/// player would see them a moment later, so the tour waits for them before it takes a picture.
void AwaitPictures(Tour& tour, const std::string& name, const QQuickWindow& window) {
    using Clock = std::chrono::steady_clock;
    // One limit of five seconds covers all the pictures of a shot together, not each of them.
    // Running out of it is noted as a problem, and the screen is saved all the same.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    for (QString source; !(source = LoadingPicture(*window.contentItem())).isEmpty();) {
        if (Clock::now() > deadline)
            return tour.Fail(fmt::format("{}: the picture {:.60} never loaded", name, source.toStdString()));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Delivers the queued events of this one type, to any receiver, and leaves the others in
        // the queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
    }
}

} // namespace

GameRig::Options Tour::WithSettings(GameRig::Options options) const {
    options.windowSize = _settings.size;
    // The caller's hook is copied into the new one before it is replaced, and runs last, so it
    // finds the language already set.
    options.prepare = [this, prepare = options.prepare](Application& application) {
        MenuSaveData::Settings::SetLanguageIndex(_settings.languageIndex);
        Localization::ChangeLanguage(LocalizationManager::Instance().Languages()[_settings.languageIndex].code);
        if (prepare) prepare(application);
    };
    return options;
}

GameRig& Tour::Start(GameRig::Options options) {
    // The old game has to be gone before the new one is built; assigning to _game alone would have
    // both alive for a while. References returned by earlier calls end here.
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
    // The errors live in the rig, so they are taken before it is destroyed.
    for (const std::string& error : _game->TakeErrors()) Fail(error);
    _game.reset();
}

void Tour::Shot(UI::EState expected, std::string_view suffix) {
    constexpr float OpeningSeconds = 0.6f;
    _game->RunFor(OpeningSeconds);
    const std::string name = fmt::format("{}{}{}", UI::NameOf(expected), suffix.empty() ? "" : "-", suffix);
    // A wrong window is still pictured, under the name of the expected one, which shows what was
    // there instead.
    if (_game->WindowState() != expected)
        Fail(fmt::format("{}: the top window is {}", name, UI::NameOf(_game->WindowState())));
    Snapshot(name);
}

void Tour::Snapshot(const std::string& name) {
    AwaitPictures(*this, name, *_game->GetWindow());
    _game->SaveScreenshot(fmt::format("{}/{}.png", _settings.folder, name));
    for (const std::string& problem : FindSpoiltTexts(*_game->GetWindow())) Fail(fmt::format("{}: {}", name, problem));
}

} // namespace vc
