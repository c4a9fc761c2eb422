#pragma once

namespace vc {

/// What happened. A comment gives the data that a post carries; objects travel as pointers. Some names
/// double as the names of sound clips.
enum class EMessage {
    /// int: new coins (never below 0)
    CurrencyCoinsChanged,
    /// int: new lifetime coins
    CurrencyLifetimeCoinsChanged,
    /// int: new keys
    CurrencyKeysChanged,
    /// int: new keys
    CurrencyKeysAdded,
    /// UI::EState: new state; UI::EState: previous state
    UIStateChanged,
    UICustomizationStateChanged,
    PlayerNameChanged,
    SingleplayerSlotDataChanged,
    /// CustomizationItem: the focused item
    CustomizationItemFocused,
    /// CustomizationItem: the item focused last
    CustomizationItemUnfocused,
    /// CustomizationItem
    CustomizationItemSelected,
    /// CustomizationItem
    CustomizationItemPurchased,
    VideoAdWatched,
    SoundStateChanged,
    MusicStateChanded,
    /// bool: enabled
    NotificationsStateChanged,
    ConfettiEnabled,
    /// TutorialManager::EState: the page, clamped to the tutorial's range
    TutorialStateChanged,
    FeedbackSent,
    LanguageIndexChanged,
    /// bool: the answer was positive
    GameRated,
    /// string: first name, one space, last name from the social login
    UserNameChanged,
    FacebookLogOuted,
    /// UpdateManager::UpdateData
    PlatformUpdateRequired,
    MenuWindowsHandlerStarted,
    KinAccountRetrived,
    /// int: wallet balance, in whole gems
    KinBalanceChanged,
    /// int: price of the focused item, in whole gems; string: its product id, which the payment is stored with
    KinEnoughBalanceToPurchaseAppeared,
    KinNotEnoughBalanceToPurchaseAppeared,
    /// string: the product id of a payment that has reached the game's wallet, so that this very item is granted
    KinBuyItemTransactionSent,
    KinNoConnection,
    KinTransactionSucceed,
    KinTransactionFailed,
    KinServerLoginSucceed,
    KinServerLoginFailed,
    KinVerifyFailed,
    MultiplayerJobbyJoined,
    /// MenuNetManager::EState; list of PhotonRoom: the rooms, else null
    MultiplayerStateChanged,
    /// UpdateManager::UpdateData
    MultiplayerUpgradeRequired,
    BeforeMultiplayerOpened,
    MultiplayerPlayersDisconnected,
    IncorrectPasswordAppeared,
    PurchasedOffer,
    BeforeExitToMenu,
    BoardGameStarted,
    /// string: the log line
    UILogInfoSetted,
    /// SelectableLandItem: the first active item of the list
    LandItemSelected,
    /// int: id of the player whose bid turn it is; int: current high bet
    AuctionBetPlayerSetted,
    TurnResultsHandle,
    /// TurnManager::EState: new state
    TurnStateChanged,
    /// TurnManager::EType: new type; TurnManager::EState: current state
    TurnTypeChanged,
    CameraStateChanged,
    CameraMovingStateChanged,
    /// int: trade item id; int: item type number; int: player id
    BeforeTradeItemEffectExecute,
    BeforeTradeItemResetIdleOrder,
    CameraToDiceMovementCompleted,
    PanCameraReadyToRoll,
    LandCameraActivated,
    LandCameraDeactivated,
    PlayersCountSetted,
    /// int: dice sum; int: the current player's id, read from its result record
    BeforePlayerMoveByDiceResults,
    /// Land: destination; Land: the square the move starts from
    PlayerMoveStarted,
    /// Land: destination; int: 0 after a move step by step, 1 after a teleport move down
    PlayerMoveCompleted,
    /// int: board side of the teleport
    PlayerTeleportMoveSideChanged,
    /// Land: next square of the step
    PlayerStepStarted,
    /// Land: the square the current player now stands on
    PlayerStepCompleted,
    PlayerTeleportStarted,
    /// int: player id; int: change of money
    PlayerMoneyValueChanged,
    /// int: roll value
    PlayerInJailRolledDouble,
    /// int: roll value
    PlayerInJailFreeByTerm,
    PlayerInJailRollCompleted,
    /// int: player id (money went below 0)
    PlayerPreBankrupt,
    /// int: player id (money back to 0 or more)
    PlayerAvoidBankruptcy,
    /// int: winner's player id; Land: the auctioned square; int: winning bet
    PlayerWonAuction,
    /// int: player id; bool: the player created the trade
    PlayerTradeRoleSetted,
    /// BoardPlayer: recipient; TradingData: lands, money, jail-free cards
    PlayerSentTradingData,
    /// BoardPlayer: receiver
    PlayerTradeResourcesReceived,
    /// PlayerInJailManager::EOutOfJailType
    PlayerGetOutOfJail,
    PlayerBeforeTimeOver,
    /// int: current player id
    PlayerMoveTimeOver,
    /// int: player id
    PlayerTradeMoneyReseted,
    /// int: sum of the dice; bool: all dice show the same number
    DiceRollCompleted,
    DiceMaxDoubleValueReached,
    LandsCreated,
    LandReached,
    LandFreePropertyReached,
    /// int: owner's player id
    LandCompetitorPropertyReached,
    /// RealEstateLand
    LandUpgraded,
    /// RealEstateLand
    LandDowngraded,
    /// int: land id
    LandMortgaged,
    /// int: land id
    LandUnmortgaged,
    LandsReturnedToBank,
    /// string: the card type's name; string: the card's text in the active language; Card::EEffectType
    BeforeCardOpened,
    CardGoToJailExecuted,
    /// ELand: target square (posted only for a valid target)
    CardAdvanceToLandExecuted,
    CardBonusExecuted,
    CardPenaltyExecuted,
    CardClosed,
    /// int: current square id minus 3
    CardGoBack3SpacesExecuted,
    GameOver,
    /// GameOverManager::ResultData; int: place index (0 = first)
    PlayersResultsSetted,
    PlayerResultDataChanged,
    BeforeUpdateWinnerResultData,
    /// int: new current player id
    NextCurrentPlayerSetted,
    BeforeRollDice,
    BeforeTurnEnd,
    BeforeAutorollExecute,
    /// int: id of the player who starts it; int: land id; int: that player's money
    BeforeAuctionStarts,
    AuctionFinishedWithoutWinner,
    /// Land: the auctioned square
    AuctionFinished,
    /// int: player id; PlayerAuctionManager::EState
    PlayerAuctionManagerStateChanged,
    /// int: player id; int: minimum bid
    PlayerAuctionManagerMinSldrValueSetted,
    /// int: player id; int: bet
    BeforePlayerBet,
    /// int: player id; int: last bet
    BeforePlayerPass,
    /// int: id of the player traded with; int array: land ids; int: id of the player who trades
    TradeManagerBeforeTradeStarted,
    /// TradeManager::EState; TradeOffer: the player and its TradingData
    TradeManagerBeforeDeal,
    TradeManagerBeforeCancel,
    TradeManagerItemsPositionsReset,
    /// int: player id; bool: lost by disconnection
    PlayerLost,
    FireWorkCreated,
    GoToJailExecuted,
    /// PropertyLand
    LandBought,
    /// int: new level
    RealEstateLevelChanged,
    TradeExchangeCompleted,
    /// int: random 1 to 4 (picks the sound variant)
    DieHitExecuted,
    TimerCountdownExecuted,
    /// TradeOffer: the demand; TradeOffer: the offer
    BotBeforeTradeStarted,
    NetworkRoomCreated,
    /// string: store product id
    ProductPurchased,
    RestorePurchased,
    AfterRemoveAds,
    NewMonthAds,
    NewSales,
    NoSales,
    FixedProduct,
    PurchasedAllProducts,
    LobbyChatSendedMessage,
    /// object: the message text
    NewMessageInLobbyChatAppeared,
    /// bool: connected
    LobbyChatConnectionStateChanged,
    /// string: the message
    ChatMessageSent,
};

} // namespace vc
