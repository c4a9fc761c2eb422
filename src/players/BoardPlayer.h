#pragma once

#include "engine/Picture.h"
#include "players/AbstractPlayer.h"
#include "players/holdings/PlayerLandsManager.h"
#include "players/jail/PlayerInJailManager.h"

namespace vc {

class PlayerAuctionManager;
class PlayerTradeManager;

/// A player with a token, which is its scene object. It holds the money and the square, offers the requests of a
/// turn, and leaves holdings, jail, auctions and trades to its managers. It outlives its place in the roster.
class BoardPlayer : public AbstractPlayer {
public:
    enum class EColorType { Blue, Red, Green, Yellow };

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    /// A tap on the token.
    void OnPointerClick() const;

    EColorType ColorType() const { return static_cast<EColorType>(ID()); }
    const char* GetColorString() const override;
    /// The name of the colour.
    std::string ToString() const override;
    /// The name as the status bar has room for it.
    std::string ShortenName() const;
    /// The avatar.
    const std::optional<Picture>& Face() const { return _face; }
    /// The dice that this player throws online.
    const std::string& DieName() const { return _dieName; }
    void SetDieName(std::string name) { _dieName = std::move(name); }

    bool IsCurrent() const override;
    bool IsLost() const;
    /// A person at this device plays this token.
    bool IsPersonHere() const { return IsHuman() && (IsSinglePlayer() || IsLocalPlayer()); }

    int Money() const { return _money; }
    /// Without announcing a change; the rules use `ChangeMoneyValue`.
    void SetMoney(int money);
    /// Called on every client alike.
    void ChangeMoneyValue(int delta);
    /// Online, the rules have asked for a change that the owner has not reported yet.
    bool HasMoneyChangesDue() const { return !_changesDue.empty(); }
    bool IsPreBankrupt() const { return _money < 0; }
    /// The rent that the current player still owes this player. It lives for one turn.
    int DebtFromCurPlayer() const { return _debtFromCurPlayer; }
    void SetDebtFromCurPlayer(int debt) { _debtFromCurPlayer = debt; }

    int LandId() const { return _landId; }
    Land& GetLand() const;
    /// Records the square; it does not move the token.
    void SetLand(const Land& land);
    /// Records the square and stands the token on it.
    void PlaceOn(const Land& land);
    /// The side of the board that the token is on; 0 while players are still missing.
    int TokenSide() const;
    /// The sum of the player's last roll.
    int RollValue() const { return _rollValue; }
    void SetRollValue(int sum) { _rollValue = sum; }

    // The requests of a turn, made on the current player.
    void SendBeforeRollDiceMsg();
    void SendBeforeTurnOverMsg();
    void SendBunkruptMsg();

    bool MoveOrderSetted() const { return _moveOrderSetted; }
    void ActivateMoveOrderSetted();

    PlayerLandsManager& Landowner() const { return *_landowner; }
    PlayerAuctionManager& Auctioneer() const { return *_auctioneer; }
    PlayerTradeManager& Trader() const { return *_trader; }
    PlayerInJailManager& Jailer() const { return *_jailer; }

    const std::vector<PropertyLand*>& Lands() const { return Landowner().Lands(); }
    bool HasLands() const override { return !Lands().empty(); }
    bool CanLevelUp(const RealEstateLand& land) const { return Landowner().CanLevelUp(land); }
    bool CanLevelDown(const RealEstateLand& land) const { return Landowner().CanLevelDown(land); }
    bool CanUnMortgage(const PropertyLand& land) const { return Landowner().CanUnMortgage(land); }
    void GetLandForDeal(PropertyLand& land, int money) { Landowner().GetLandForDeal(land, money); }

    bool InJail() const { return Jailer().InJail(); }
    /// In jail, with escape rolls left.
    bool StayInJail() const { return InJail() && Jailer().CantExitBuyAttempt(); }
    bool CanPayForGetOutJail() const { return Jailer().CanPayForGetOut(); }
    const std::vector<FreeCard*>& FreeCards() const { return Jailer().FreeCards(); }
    bool HasJailFreeCard() const override { return !FreeCards().empty(); }
    void GetFreeCard(FreeCard& card) { Jailer().GetFreeCard(card); }

    /// Online, the owner's application is in the background.
    bool onBackground = false;

protected:
    explicit BoardPlayer(EType type) : AbstractPlayer(type) {}

    /// Fills the four slots below with `AddManager`, in their order. The id is known by then.
    virtual void CreateManagers() = 0;
    virtual void SetName() = 0;
    virtual void SetAvatar() {}
    virtual int GetIdFromOwnerId() const;
    virtual void OnNextPlayerSetted();

    /// `T` is made from the player.
    template <class T, class Player> static T* AddManager(Player& player) {
        return &player.GameObject().template AddComponent<T>(player);
    }
    /// On one device: the saved name, else that of the menu's seat, else `word` and the seat's number.
    std::string SeatName(std::string_view word) const;

    PlayerLandsManager* _landowner = nullptr;
    PlayerAuctionManager* _auctioneer = nullptr;
    PlayerTradeManager* _trader = nullptr;
    PlayerInJailManager* _jailer = nullptr;
    std::optional<Picture> _face;

private:
    void AddTwins();
    void TakeStartingState();
    void ShowMoveEffect(bool shown) const { _moveEffectGo.SetActive(shown); }

    void SendBeforeRollDiceExecute(int playerId);
    void SendBeforeTurnOverExecute(int playerId);
    void SendBunkruptBtnPressed(int playerId);
    void ChangeMoneyExecute(int delta);
    void SendPlayerPreBankruptMsgExecute();
    void MoveOrderSettedExecute() { _moveOrderSetted = true; }
    void SendPlayerJoinedGameLogMsg();

    int _money = 0, _debtFromCurPlayer = 0, _landId = 0, _rollValue = Constants::DiceMinRollValue;
    /// The changes of money that the rules have asked for and the owner has yet to send. No other is accepted.
    std::vector<int> _changesDue;
    bool _moveOrderSetted = false;
    std::string _dieName;
    SceneObject _moveEffectGo;
};

} // namespace vc
