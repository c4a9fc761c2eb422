#pragma once

#include "core/MenuBehaviour.h"
#include "core/profile/ItemNames.h"
#include "core/profile/MenuSaveData.h"

namespace vc {

/// Once a day, offers one of five bundles for an hour: a token, a die and the removal of adverts. It also
/// keeps the flag that the adverts are removed.
class SpecialOfferManager : public MenuBehaviour {
public:
    enum class ESale { None = -1, DRedTAirNAds, DYellowTDuckNAds, DGreenTWoolfNAds, DPurpleTFoxNAds, DBlueTRabbitNAds };

    struct SaleProduct {
        std::string_view productSuffix;
        ETokenName tokenProductId;
        EDiceName dieProductId;
        float productPrice = 0.99f;
    };

    static SpecialOfferManager& Instance();
    static bool IsOwnerAds() { return MenuSaveData::Ads::RemoveAds(); }

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

    ESale CurrProduct() const { return _currProduct; }
    /// Null while no bundle has been chosen.
    const SaleProduct* CurrentSaleProduct() const;
    /// Null for a number that is no bundle's.
    static const SaleProduct* FindSaleProduct(int bundle);
    /// The time left as "hours:minutes:seconds".
    std::string Countdown() const;

private:
    void Update() override;
    void FollowClockSetBack();
    void ControllCycleSales();
    void StartSale();
    static ESale SoldProduct();
    int SecondsLeft() const;

    Date_Time _timeSales;
    ESale _currProduct = ESale::None;
};

} // namespace vc
