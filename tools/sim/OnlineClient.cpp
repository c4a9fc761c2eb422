/*
 * Runs one application as a device with its own line, frame rate and scripted person, driven from
 * outside by a shared clock. RunUntil makes the frames that are due, and after each of them Act
 * moves the client through its stages: lobby, entering, board and, if it lands in the menu, the
 * return. Suffer injects faults by acting on the line, by delaying the next frame or by setting
 * flags that later frames read. Whatever touches the game needs this client's application to be
 * the current one, hence the scopes.
 */
#include "sim/OnlineClient.h"

#include "core/network/Network.h"
#include "core/roots/LevelManager.h"
#include "core/roots/RootGame.h"
#include "engine/EnumName.h"
#include "harness/Lobby.h"

namespace vc {
namespace {

constexpr std::string_view RoomName = "Harbour";
constexpr float FrameRates[] = {10, 15, 20, 24, 30, 40};
constexpr float LongestDelay = 0.4f;
constexpr float LobbyPatience = 60, LongestStall = 10, LongestIdle = 200;
/// Now and then long enough for the service to give the client up.
constexpr float LongestBackground = wire::SilenceLimitSeconds + 2;

} // namespace

OnlineClient::OnlineClient(std::shared_ptr<SimulatedLine> line, std::uint64_t seed, Plan plan, Trace* trace)
    : _random(seed), _plan(std::move(plan)), _line(std::move(line)),
      _frameSeconds(1 / FrameRates[_random.Range(0, static_cast<int>(std::size(FrameRates)))]) {
    // Squared, since most lines are quick.
    const float slowness = _random.Range(0.0f, 1.0f);
    // A slowness of 0.5 gives 0.05 seconds each of delay and jitter; 1 gives 0.2 each, together
    // LongestDelay.
    _line->delay = _line->jitter = LongestDelay / 2 * slowness * slowness;

    // It captures the constructor's parameters by reference, so the rig must run it before the
    // constructor returns.
    const auto prepare = [&](Application& application) {
        application.Provide<Dialer>(_line);
        _watcher = std::make_unique<GameWatcher>(_report, trace);
        _refusals =
            Network::Instance().calls.OnRefused.Subscribe([this](const std::string& why) { _watcher->Note(why); });
        _calls = Network::Instance().client.OnCall.Subscribe(
            [this](const wire::StampedCall& stamped) { Remember(stamped.call); });
    };
    _rig = std::make_unique<GameRig>(GameRig::Options{.seed = _random.Next(), .prepare = prepare});
    _person = std::make_unique<ScriptedPerson>(*_rig, *_watcher, _random.Next(), _plan.temper);
    _rig->Frame();
    Lobby::Open(*_rig);
}

bool OnlineClient::IsInRoom() {
    return _rig->Game().State<Network>().client.IsInRoom();
}

void OnlineClient::RunUntil(double now) {
    // At 10 frames a second and a clock that ticks every 0.02 seconds, about one call in five runs
    // a frame. When a fault has moved _nextFrame ahead, the frames in between are left out and not
    // made up for.
    for (; _nextFrame <= now; _nextFrame += _frameSeconds) {
        const Application::Scope scope(_rig->Game());
        // The first frame due after a spell in the background ends the pause.
        if (std::exchange(_paused, false)) App().SetPaused(false);
        _rig->Frame(_frameSeconds);
        Act(now);
    }
}

void OnlineClient::Act(double now) {
    switch (_stage) {
    case EStage::InLobby: return Enter(now);
    case EStage::Entering:
        if (LevelManager::IsBoardScene()) _stage = EStage::OnBoard;
        // Being back at the multiplayer window means that the attempt to enter came to nothing, so
        // Enter gets another go.
        if (UI::IsMultiplayerWnd()) _stage = EStage::InLobby;
        return;
    case EStage::OnBoard:
        if (_watcher->IsOver()) _stage = EStage::Done;
        if (LevelManager::IsMenuScene()) _stage = EStage::Returning;
        if (now >= _idleUntil) _person->Act();
        return;
    case EStage::Returning: return CheckReturn();
    case EStage::Done: return;
    }
}

void OnlineClient::Enter(double now) {
    if (now > _plan.dawdle + LobbyPatience) _stage = EStage::Done;
    if (now < _plan.dawdle || !Lobby::IsReady(*_rig)) return;
    switch (_plan.entry) {
    case EEntry::Hosts: Lobby::Host(*_rig, RoomName, _plan.seats, _plan.password); break;
    case EEntry::Searches: _rig->Press("BTN_FindGame"); break;
    case EEntry::Joins:
        // The stage stays InLobby, so joining is tried again at the next frame, for instance until
        // the host has made the room.
        if (!Lobby::Join(*_rig, RoomName, _plan.password)) return;
    }
    _stage = EStage::Entering;
}

void OnlineClient::CheckReturn() {
    // Gives a message window a second to appear before its absence is held against the game.
    _rig->RunFor(1);
    if (!_leftWillingly && !_watcher->IsOver() && UI::State() != UI::EState::MessageWindow)
        _report.violations.emplace_back("The game was broken off without a message");
    _stage = EStage::Done;
}

void OnlineClient::Remember(const wire::Call& call) {
    // A later call replaces the earlier one with the same key, so the map grows only with new
    // pairs of name and view.
    _callsHeard[{call.name, call.viewId}] = call;
}

// Calls that were heard before, anybody's, sent again in the present turn and some with other numbers.
void OnlineClient::ForgeCalls() {
    constexpr int Numbers[] = {
        -1, 0, 1, 2, 3, 39, 40, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const Network& network = Network::Instance();
    // Recorded with the member and turn of this moment, which HasForged compares with those of a
    // suspicious roll.
    _forged = std::pair(network.client.LocalId(), network.calls.Turn());
    // The call is copied, so the changes below do not reach the remembered one. About a third of
    // the calls are sent, and in those about a third of the whole numbers are replaced.
    for (auto [key, call] : _callsHeard) {
        if (_random.Range(0, 3) != 0) continue;
        NetValues values = wire::DecodeValues(call.payload).value();
        for (NetValue& value : values)
            if (std::holds_alternative<int>(value) && _random.Range(0, 3) == 0)
                value = Numbers[_random.Range(0, static_cast<int>(std::size(Numbers)))];
        // The last value of a call is its turn. It is set after the loop, which may have put one
        // of Numbers there.
        values.back() = Network::Instance().calls.Turn();
        call.payload = wire::EncodeValues(values);
        Network::Instance().client.SendToRoom(call);
    }
}

void OnlineClient::Suffer(EFault fault, double now) {
    const Application::Scope scope(_rig->Game());
    _watcher->Note("FAULT " + std::string(EnumName(fault)));
    switch (fault) {
    case EFault::LineStalls: return _line->Stall(_random.Range(1.0f, LongestStall));
    // The maximum keeps a short freeze from cutting a longer one that is still running.
    case EFault::DeviceFreezes: _nextFrame = std::max(_nextFrame, now + _random.Range(1.0f, LongestStall)); return;
    case EFault::Idles: _idleUntil = now + _random.Range(0.0f, LongestIdle); return;
    case EFault::GoesToBackground:
        App().SetPaused(_paused = true);
        // No frame runs until then, so the application stays paused and silent for the whole
        // spell.
        _nextFrame = std::max(_nextFrame, now + _random.Range(1.0f, LongestBackground));
        return;
    case EFault::Misbehaves: return ForgeCalls();
    case EFault::Surrenders:
        // Before the board is reached there is no game to give up, and the fault passes without
        // effect.
        if (!LevelManager::IsBoardScene()) return;
        _leftWillingly = true;
        return RootGame::Instance().GoToMenu();
    case EFault::LineBreaks: return _line->Cut();
    // Unlike Cut, this leaves the line standing but stalled for good.
    case EFault::LineDies: return _line->Stall(std::numeric_limits<double>::infinity());
    }
}

} // namespace vc
