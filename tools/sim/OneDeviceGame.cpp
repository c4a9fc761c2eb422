/*
 * Plays one game from seed to report, in one application or in several that follow each other.
 * Play launches a rig, then lets the person act and runs a frame until Ending has an answer. With
 * resume on, NoteSave keeps a snapshot after changes of player; at a random moment Restart closes
 * the application, launches another on the same store and compares the resumed game with the
 * snapshot. The report and the random generator outlive each launch.
 */
#include "sim/OneDeviceGame.h"

#include "app/UserFolders.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/GameData.h"
#include "engine/EnumName.h"
#include "players/BoardPlayer.h"
#include "sim/GameState.h"

#include <fmt/format.h>

namespace vc {
namespace {

// An amount listed twice is drawn twice as often: 1000 comes up 2 times in 8, 500 once.
constexpr int StartMoneys[] = {500, 1000, 1000, 1500, 1500, 2000, 2000, 3000};
constexpr float MinRunSeconds = 5, MaxRunSeconds = 900;
/// For the results window and the fireworks.
constexpr float SecondsAfterGameOver = 5;

} // namespace

OneDeviceGame::OneDeviceGame(std::uint64_t seed, bool resume, std::string storeFolder, Trace* trace)
    : _random(seed), _resume(resume), _storeFolder(std::move(storeFolder)), _trace(trace) {
    DrawSetup();
}

void OneDeviceGame::DrawSetup() {
    _seats = {ESeat::Person};
    const int players = _random.Range(Constants::BoardMinPlayersCount, Constants::BoardMaxPlayersCount + 1);
    while (std::ssize(_seats) < Constants::BoardMaxPlayersCount) {
        const ESeat taken = _random.Range(0, 3) == 0 ? ESeat::Person : ESeat::Computer;
        // One person is seated already, so with 3 players the next two seats are taken and the
        // rest stay empty. A taken seat goes to a person one time in three.
        const ESeat seat = std::ssize(_seats) < players ? taken : ESeat::Empty;
        // Inserting at a random place, the end included, mixes the empty seats and the first
        // person among the others.
        _seats.insert(_seats.begin() + _random.Range(0, static_cast<int>(_seats.size()) + 1), seat);
    }
    _startMoney = StartMoneys[_random.Range(0, static_cast<int>(std::size(StartMoneys)))];
    _temper = ScriptedPerson::DrawTemper(_random);

    for (const ESeat seat : _seats) _report.setup += fmt::format("{} ", EnumName(seat));
    _report.setup += fmt::format("with {}, {}", _startMoney, EnumName(_temper));
}

GameReport OneDeviceGame::Play() {
    try {
        Launch(_storeFolder.empty() ? nullptr : OpenPreferences(_storeFolder), false);
        while (!Ending()) {
            _person->Act();
            _rig->Frame();
            if (_witness) _witness->AfterFrame();
            if (IsTimeToStop()) Restart();
        }
        _report.end = *Ending();
        // The screen must be described before Close destroys the person and the rig.
        if (_report.end == GameReport::EEnd::Stalled) _watcher->Note(_person->DescribeScreen());
        if (_report.end == GameReport::EEnd::Finished) _rig->RunFor(SecondsAfterGameOver);
    } catch (const std::exception& error) {
        _report.errors.emplace_back(error.what());
    }
    Close();
    return _report;
}

void OneDeviceGame::Launch(std::shared_ptr<Preferences> store, bool resume) {
    _rig = std::make_unique<GameRig>(GameRig::Options{
        .scene = Constants::BoardSceneName,
        .seed = _random.Next(),
        .preferences = std::move(store),
        .prepare =
            [this, resume](Application&) {
                if (!_storeFolder.empty()) _witness = std::make_unique<StoreWitness>();
                // A game found in the store is resumed even when Launch was asked for a new one,
                // so the witness has to be made first.
                PrepareMenuChoices(resume || (_witness && _witness->FoundGame()));
                _watcher = std::make_unique<GameWatcher>(_report, _trace);
                _turns = _watcher->OnNextPlayer.Subscribe([this] { NoteSave(); });
            },
    });
    _person = std::make_unique<ScriptedPerson>(*_rig, *_watcher, _random.Next(), _temper);
    // Compared with the clock of the application just launched, so each launch draws its own
    // moment.
    _stopAt = _random.Range(MinRunSeconds, MaxRunSeconds);
}

void OneDeviceGame::PrepareMenuChoices(bool resume) const {
    GameData::Get().StartMoney = _startMoney;
    GameData::Get().ResumeGame = resume;
    for (int id = 0; id < std::ssize(_seats); ++id) {
        MenuSaveData::Player& seat = MenuSaveData::Players().emplace_back(id);
        seat.SetActive(_seats[id] != ESeat::Empty);
        seat.SetName(EnumName(static_cast<BoardPlayer::EColorType>(id)));
        seat.SetHuman(_seats[id] == ESeat::Person);
    }
}

void OneDeviceGame::NoteSave() {
    // While the current player stays in jail the older snapshot is kept. Without _resume there is
    // never a snapshot, and so never a restart.
    if (_resume && !BoardShortcuts::CurPlayer().StayInJail()) _saved = GameState::Complete();
}

bool OneDeviceGame::IsTimeToStop() const {
    // Between a change of player and OnNextPlayer the snapshot is still that of an earlier turn,
    // so the stop waits until NoteSave has had its chance.
    return _saved && !_watcher->IsOver() && !_watcher->IsChangingPlayer() && App().Time().UnscaledNow() > _stopAt;
}

void OneDeviceGame::Restart() {
    const bool orderly = _random.Range(0, 2) == 0;
    _watcher->Note(orderly ? "The application quits" : "The application is killed");
    if (orderly) _rig->Game().Quit();
    // Fetched before Close, which destroys the rig; the next application goes on from this store.
    const auto store = _rig->Store();
    Close();
    Launch(store, true);
    CompareWithSave();
}

void OneDeviceGame::CompareWithSave() {
    // A copy, because a change of player while the resumed game runs would make NoteSave replace
    // _saved.
    const nlohmann::ordered_json saved = *_saved;
    // If the game does not start in time there is nothing to compare, and the loop in Play goes on
    // to find its ending.
    if (!_rig->RunUntil([this] { return _watcher->HasStarted(); })) return;
    const std::string difference = GameState::Difference(saved, GameState::Complete());
    if (!difference.empty()) _report.violations.push_back("In the resumed game " + difference);
    for (std::string& fault : GameState::BrokenInvariants()) _report.violations.push_back(std::move(fault));
}

std::optional<GameReport::EEnd> OneDeviceGame::Ending() const {
    using enum GameReport::EEnd;
    // Asked first, so a game that is over but has faults counts as failed.
    if (!_rig->Errors().empty() || !_report.IsClean()) return Failed;
    if (_watcher->IsOver()) return Finished;
    if (_watcher->IsCapped()) return Capped;
    if (_watcher->IsStalled()) return Stalled;
    return std::nullopt;
}

void OneDeviceGame::Close() {
    if (!_rig) return;
    // Added up, since a game with restarts is spread over several applications.
    _report.seconds += _rig->Game().Time().UnscaledNow();
    for (std::string& error : _rig->TakeErrors()) _report.errors.push_back(std::move(error));
    // The person was built on the rig, so it goes first.
    _person.reset();
    _witness.reset();
    _rig.reset();
}

} // namespace vc
