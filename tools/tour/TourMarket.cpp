#include "tour/Legs.h"

namespace vc {
namespace {

using enum UI::EState;

void VisitTokens(Tour& tour, GameRig& game) {
    tour.Shot(MarketWindow);
    const Vector2 middle = game.CentreOf(game.Find("CarouselSurface"));
    game.Drag(middle, {middle.x / 2, middle.y});
    game.RunFor(1.5f);
    tour.Shot(MarketWindow, "dragged");
}

void VisitDice(Tour& tour, GameRig& game) {
    game.Press("BTN_Dice");
    game.Press("Palitra/BTN_Red");
    tour.Shot(MarketWindow, "dice");
    for (int step = 0; step < 4; ++step) game.Press("BTN_NextItem");
    game.RunFor(1);
    tour.Shot(MarketWindow, "special-dice");
}

// Bought for real, in a game of its own, so that the menu behind the thanks is as a buyer sees it, and the market's
// pictures still show the bundle's items for sale.
void BuyTheOffer(Tour& tour) {
    GameRig& game = tour.Start();
    game.RunFor(0.5f);
    game.Press("BTN_Sales");
    game.RunFor(0.5f);
    tour.Snapshot("SalesWindow");
    game.Press("BTN_BuyProduct");
    game.PressWhenUsable("PurchaseSheet/BTN_Buy");
    game.RunFor(0.5f);
    tour.Shot(ThanksForPurchaseWindow);
    game.Press("ThanksForPurchaseWindow/BTN_OK");
    game.RunFor(1);
    tour.Shot(MainMenuWindow, "confetti");
    tour.Stop();
}

} // namespace

void TourMarket(Tour& tour) {
    BuyTheOffer(tour);
    GameRig& game = tour.Start();
    game.RunFor(0.5f);
    game.Press("BTN_OpenMarket");
    VisitTokens(tour, game);
    VisitDice(tour, game);
    game.Press("BTN_MultiplayerKeysGroup");
    tour.Shot(MarketWindow, "keys");
    game.Press("BTN_RemoveAdsGroup");
    tour.Shot(MarketWindow, "adverts");
}

} // namespace vc
