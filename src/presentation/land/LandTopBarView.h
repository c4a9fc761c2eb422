#pragma once

#include "core/BoardView.h"

namespace vc {

class AbstractPlayer;
class PropertyLand;

/// The bar above a property: its name, owner and level, and who owns each square of its group.
class LandTopBarView : public BoardView {
public:
    void Awake() override;
    void OnDisable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    /// The last owner shown that was not the bank.
    BoardPlayer* Player() const { return _player; }

private:
    struct GroupSlot {
        SceneObject object, currentMark;
        Image owner;
    };

    /// Null changes nothing.
    void SetInfo(const PropertyLand* land);
    void SetOwnerInfo(AbstractPlayer& owner);
    void CheckGroupInfo(const PropertyLand& land) const;
    void UpdateLvlImg(int level) const;
    void ClearInfo();

    void OnAuctionWon(int winnerId, const PropertyLand* land) const;
    void OnTradeResourcesReceived();
    void OnPlayerLost(int playerId);

    Text _txtPropName, _txtOwnerName;
    Image _imgGroup, _faceOwner;
    SceneObject _levelGo;
    std::vector<GroupSlot> _slots;
    const PropertyLand* _pickedLand = nullptr;
    BoardPlayer* _player = nullptr;
};

} // namespace vc
