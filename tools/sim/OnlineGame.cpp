/*
 * Plays one online game with several clients in one process, over a simulated network and one
 * shared clock. Play launches a client for each plan, then in every tick advances the network,
 * lets each client catch up and perhaps strikes one with a fault, until Ending has an answer.
 * Handlers on each client's bus meanwhile compare the state of its game with that of the others at
 * numbered checkpoints. At the end the clients' own reports are merged into one.
 */
#include "sim/OnlineGame.h"

#include "core/network/Network.h"
#include "engine/EnumName.h"
#include "players/BoardPlayer.h"
#include "sim/GameState.h"

#include <algorithm>
#include <fmt/format.h>

namespace vc {
namespace {

using EEntry = OnlineClient::EEntry;
using EFault = OnlineClient::EFault;

constexpr double TickSeconds = 0.02;
/// Past the moment at which a public room for two seats the computer player.
constexpr float LongestDawdle = 22;
constexpr float SecondsBetweenFaults[] = {8, 20, 60, 180};

constexpr EFault Passing[] = {EFault::LineStalls, EFault::DeviceFreezes, EFault::Idles, EFault::GoesToBackground,
                              EFault::Misbehaves};
constexpr EFault Final[] = {EFault::Surrenders, EFault::LineBreaks, EFault::LineDies};
// One fault in 15 is final: with 20 seconds between faults on average, that is one in about 300
// seconds if the victims are in the room.
constexpr int FaultsPerFinalOne = 15;

// Returns a reference into `choices`, which must not be empty and must outlive its use.
const auto& Pick(Random& random, const auto& choices) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

} // namespace

OnlineGame::OnlineGame(std::uint64_t seed, bool faults, Trace* trace)
    : _random(seed), _faults(faults), _trace(trace), _network(_random.Next()),
      _meanSecondsBetweenFaults(Pick(_random, SecondsBetweenFaults)) {
    DrawPlans();
    // Evenly spread from 0 to twice the mean, so a mean of 60 gives waits of 0 to 120 seconds.
    _nextFault = _random.Range(0.0f, 2 * _meanSecondsBetweenFaults);
}

void OnlineGame::DrawPlans() {
    const auto temper = ScriptedPerson::DrawTemper(_random);
    // One game in ten is played alone; of the others a third are private, which makes three in ten
    // of all.
    const bool alone = _random.Range(0, 10) == 0, isPrivate = !alone && _random.Range(0, 3) == 0;
    const int people = alone ? 1 : _random.Range(Constants::BoardMinPlayersCount, Constants::BoardMaxPlayersCount + 1);
    // A private room has just as many seats as people. A public one may have more: 3 people can
    // get any number of seats from 3 to the maximum.
    const int seats = isPrivate ? people : _random.Range(people, Constants::BoardMaxPlayersCount + 1);
    const std::string password = isPrivate ? "sesame" : "";

    // The first plan belongs to the host, who does not dawdle, so that the others have a room to
    // join. Its client is number 0, the one that gets the trace.
    _plans.push_back({alone ? EEntry::Searches : EEntry::Hosts, 0, seats, password, temper});
    while (std::ssize(_plans) < people)
        _plans.push_back({EEntry::Joins, _random.Range(0.0f, LongestDawdle), seats, password, temper});
    _report.setup = alone ? fmt::format("alone, {}", EnumName(temper))
                          : fmt::format("{} in a {} room for {}, {}", people, isPrivate ? "private" : "public", seats,
                                        EnumName(temper));
}

GameReport OnlineGame::Play() {
    try {
        for (const auto& plan : _plans) Launch(plan);
        std::optional<GameReport::EEnd> end;
        while (!(end = Ending())) {
            _now += TickSeconds;
            // The network moves first, so the frames of this tick see what has arrived by `_now`.
            _network.Advance(TickSeconds);
            for (const auto& client : _clients) client->RunUntil(_now);
            if (_faults && _now >= _nextFault) Strike();
        }
        _report.end = *end;
    } catch (const std::exception& error) {
        _report.errors.emplace_back(error.what());
    }
    GatherReports();
    return _report;
}

void OnlineGame::Launch(const OnlineClient::Plan& plan) {
    const std::size_t number = _clients.size();
    // The new client's application must still be the current one at the subscription below,
    // because the bus belongs to the current application.
    _clients.push_back(
        std::make_unique<OnlineClient>(_network.AddLine(), _random.Next(), plan, number == 0 ? _trace : nullptr));
    // The handler keeps its own count, so the same number stands for the same moment of the game
    // on each client, provided that all see these two messages in the same order.
    _checks.push_back(Messenger::OnAction().Subscribe([this, number, checkpoint = 0](const GameEventArgs& e) mutable {
        if (e.Message == EMessage::NextCurrentPlayerSetted || e.Message == EMessage::BeforeRollDice)
            Compare(number, checkpoint++);
        // Its owner reports each change before it can roll, so one that is still open has been lost.
        if (e.Message == EMessage::BeforeRollDice && BoardShortcuts::CurPlayer().HasMoneyChangesDue() &&
            !HasMoverForged())
            _report.violations.emplace_back("A change of money was lost");
    }));
}

// A mover that forges its own calls may send the roll before the money of its last deal has come back. Every client
// then applies that money a round trip later, in the same order, which the comparison of states watches.
bool OnlineGame::HasMoverForged() const {
    // Asked from within a client's handler, so the player and the turn are as that client sees
    // them. Both must match, so forging in an earlier turn excuses nothing.
    const int mover = BoardShortcuts::CurPlayer().OwnerId(), turn = Network::Instance().calls.Turn();
    return std::ranges::any_of(_clients, [&](const auto& client) { return client->HasForged(mover, turn); });
}

void OnlineGame::Compare(std::size_t client, std::size_t checkpoint) {
    auto state = GameState::Complete();
    // The first client to get here sets the state that the others are measured by. If client 2 is
    // first at checkpoint 7, clients 0 and 1 are compared with client 2. Each client counts up by
    // one, so a new checkpoint is exactly the next index.
    if (checkpoint == _checkpoints.size()) return _checkpoints.push_back(std::move(state));
    if (state != _checkpoints[checkpoint])
        _report.desyncs.push_back(
            fmt::format("On client {} {}", client, GameState::Difference(_checkpoints[checkpoint], state)));
}

void OnlineGame::Strike() {
    _nextFault = _now + _random.Range(0.0f, 2 * _meanSecondsBetweenFaults);
    OnlineClient& victim = *Pick(_random, _clients);
    // A victim outside the room is spared, and the next fault comes only after a new wait.
    if (victim.IsInRoom())
        victim.Suffer(_random.Range(0, FaultsPerFinalOne) == 0 ? Pick(_random, Final) : Pick(_random, Passing), _now);
}

// Those for whom the seats were meant have dropped out before they came, so it may wait for as long as it likes.
bool OnlineGame::IsLeftWaiting(OnlineClient& client) const {
    const Room& room = client.Rig().Game().State<Network>().client.CurrentRoom();
    return _faults && !client.Watcher().HasStarted() && client.IsInRoom() && room.open &&
           room.PlayerCount() < room.maxPlayers;
}

std::optional<GameReport::EEnd> OnlineGame::Ending() {
    using enum GameReport::EEnd;
    if (!_report.IsClean()) return Failed;
    bool playing = false;
    for (const auto& client : _clients) {
        // Screens, managers and clocks are read through the current application, so each client is
        // asked within its own scope.
        const Application::Scope scope(client->Rig().Game());
        if (!client->Rig().Errors().empty() || !client->Report().IsClean()) return Failed;
        // A client that is done no longer acts, so its stall clock would run out while others
        // still play.
        if (client->IsDone()) continue;
        if (client->Watcher().IsCapped()) return Capped;
        // One stalled client ends the game for all, as finished if it merely waits for seats to
        // fill and as stalled otherwise.
        if (client->Watcher().IsStalled()) return IsLeftWaiting(*client) ? Finished : Stalled;
        playing = true;
    }
    return playing ? std::nullopt : std::optional(Finished);
}

void OnlineGame::GatherReports() {
    // The shared clock is taken as it is, not added up over the clients.
    _report.seconds = _now;
    for (int number = 0; const auto& client : _clients) {
        const Application::Scope scope(client->Rig().Game());
        const GameReport& own = client->Report();
        // The clients count the turns of the same game, so the one that got furthest tells the
        // length.
        _report.turns = std::max(_report.turns, own.turns);
        // Each client's history follows a line with its number and its screen, which keeps the
        // merged histories apart.
        _report.history.push_back(fmt::format("Client {}: {}", number++, client->DescribeScreen()));
        _report.history.insert(_report.history.end(), own.history.begin(), own.history.end());
        _report.violations.insert(_report.violations.end(), own.violations.begin(), own.violations.end());
        for (std::string& error : client->Rig().TakeErrors()) _report.errors.push_back(std::move(error));
    }
}

} // namespace vc
