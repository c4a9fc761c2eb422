/*
 * Turns each game message into one JSON object on a line of its own, with the message's three data
 * slots reduced to plain values. ToJson tests the type a slot holds and picks a form for it, and
 * ListOf gathers the slots for both Write and DataOf, so the two show data alike.
 */
#include "sim/Trace.h"

#include "players/BoardPlayer.h"
#include "players/trade/TradeOffer.h"
#include "rules/board/LandsManager.h"
#include "rules/results/ResultData.h"
#include "sim/GameState.h"

#include <nlohmann/json.hpp>

namespace vc {
namespace {

using Json = nlohmann::ordered_json;

Json Describe(const TradingData& data) {
    return {{"lands", LandsManager::GetPropertyLandsIds(data.lands)},
            {"money", data.money},
            {"cards", data.freeCards.size()}};
}

// An offer without a player gets -1, the number that ToJson also gives the bank.
Json Describe(const TradeOffer& offer) {
    return {{"player", offer.tradePlayer ? offer.tradePlayer->ID() : -1}, {"gives", Describe(offer.tradeData)}};
}

Json ToJson(const Payload& slot) {
    if (slot.IsNull()) return nullptr;
    if (slot.Is<int>()) return slot.As<int>();
    if (slot.Is<bool>()) return slot.As<bool>();
    if (slot.Is<std::string>()) return slot.As<std::string>();
    if (slot.Is<std::vector<int>>()) return slot.As<std::vector<int>>();
    if (slot.Is<TradingData>()) return Describe(slot.As<TradingData>());
    if (slot.Is<TradeOffer>()) return Describe(slot.As<TradeOffer>());
    if (slot.IsEnum()) return slot.EnumNumber();
    if (slot.Is<Land*>()) return slot.As<Land*>()->ID();
    if (slot.Is<ResultData*>()) return slot.As<ResultData*>()->ID();
    if (slot.Is<AbstractPlayer*>()) return slot.As<AbstractPlayer*>()->IsBank() ? -1 : slot.As<AbstractPlayer*>()->ID();
    return slot.ToString();
}

// Only nulls at the end are dropped, so a value keeps its position: 5, null, null becomes [5], but
// null, 7, null becomes [null,7].
Json ListOf(const EventArgsBase& e) {
    Json list = Json::array({ToJson(e.Data0), ToJson(e.Data1), ToJson(e.Data2)});
    while (!list.empty() && list.back().is_null()) list.erase(list.size() - 1);
    return list;
}

bool CarriesState(EMessage message) {
    return message == EMessage::BoardGameStarted || message == EMessage::PlayerMoveCompleted ||
           message == EMessage::NextCurrentPlayerSetted;
}

} // namespace

// Opening empties a file that already exists. A failure throws here, before a game is played.
Trace::Trace(const std::string& path) : _file(path) {
    if (!_file) throw std::runtime_error("Cannot write " + path);
}

void Trace::Write(const GameEventArgs& e) {
    Json line{{"game", _game}, {"message", NameOf(e.Message)}, {"data", ListOf(e)}};
    // The summary is added for three messages only; other lines have no "state" key.
    if (CarriesState(e.Message)) line["state"] = GameState::Summary();
    _file << line.dump() << '\n';
}

std::string Trace::DataOf(const EventArgsBase& e) {
    return ListOf(e).dump();
}

} // namespace vc
