#pragma once

namespace vc {

/// What a person or a computer player asked for. A comment gives the data that a post carries.
enum class EInteraction {
    StartNewGameBtnPressed,
    WatchVideoAdBtnPressed,
    /// string: new room name: display name, a semicolon and the password
    CreateRoomBtnPressed,
    MultiplayerGameBtnPressed,
    FindGameBtnPressed,
    TutorialOpenBtnPressed,
    TutorialNextBtnPressed,
    TutorialPrevBtnPressed,
    TutorialCloseBtnPressed,
    WatchAdCanceledBtnPressed,
    RateAppPositiveBtnPressed,
    RateAppNegativeBtnPressed,
    ThanksForPurchaseOkBtnPressed,
    BuyItemForKinBtnPressed,
    KinWindowOpenBtnPressed,
    KinCreateBtnPressed,
    KinBackupBtnPressed,
    KinRestoreBtnPressed,
    PauseBtnPressed,
    ContinueBtnPressed,
    BackToPauseWindowBtnPressed,
    BuyPropBtnPressed,
    /// PropertyLand: the selected square
    MortPropBtnPressed,
    /// PropertyLand: the selected square
    UnMortPropBtnPressed,
    /// PropertyLand: the selected square
    LevelUpBtnPressed,
    /// PropertyLand: the selected square
    LevelDownBtnPressed,
    /// int: land id of the selected land
    AuctionBtnPressed,
    /// AbstractPlayer: the land menu's player; array of one PropertyLand: the selected square, or a null element when
    /// the player window is open
    TradeBtnPressed,
    /// int: player id of the status view
    ShowPlayerPropertiesBtnPressed,
    InfoViewBtnPressed,
    View3dBtnPressed,
    LandCloseBtnPressed,
    /// int: 50, the jail fine
    JailPayMoneyBtnPressed,
    JailUseCardBtnPressed,
    AuctionCancelBtnPressed,
    /// int: player id of the auction view
    AuctionPlayerBetBtnPressed,
    /// int: player id
    AuctionPlayerPassBtnPressed,
    /// int: player id; int: slider value
    AuctionPlayerBetValueChanged,
    TradeDealBtnPressed,
    TradeCancelBtnPressed,
    TradeTransferDeviceBtnPressed,
    CameraMoveRightBtnPressed,
    CameraMoveLeftBtnPressed,
    /// Land: the list item's square
    LandItemBtnPressed,
    /// int: item id; TradeItem::EType; int: owner's player id, -1 without owner
    TradeItemDropped,
    TradeItemDragBegan,
    /// Land: the mark's square (ownable squares only)
    LandMarkTouched,
    CloseCardBtnPressed,
    /// int: player id
    PlayerBankruptBtnPressed,
    BtnPressed,
    /// int: colour index 0 to 6, read by the handlers as ColorCustomizeItem::EColor; the button pressed
    PalitraBtnPressed,
    ShowSalesBtnPress,
    /// string: the chat line
    SendLobbyChatMessageBtnPressed,
    /// string: the chat line (not posted when the text is empty)
    SendGameChatMessageBtnPressed,
};

} // namespace vc
