/*
 * Supplies compile-time numbers and strings, grouped by feature, with no functions and no mutable
 * state. Being `inline constexpr`, each name has one definition across the program, and a changed
 * value reaches only code that is rebuilt. Several entries depend on one another, such as player
 * counts and ids, or limits that come as a minimum and a maximum; nothing here checks them, so
 * they have to be edited together. Text entries are plain `const char*`, so compare them by
 * content: `==` between two of them compares addresses.
 */
#pragma once

// The game's tuning table. Times are in seconds. Values that differ from one deployment to the next
// (addresses, ids, keys) are in assets/Data/Settings.ini.

namespace vc::Constants {

// Storage and scenes
inline constexpr const char* PlayerDataPath = "Data/PlayerData";
// Classes that mix in BoardShortcuts also have a SaveData() member, which hides this name in
// unqualified lookup; write Constants::SaveData there.
inline constexpr const char* SaveData = "Data";
inline constexpr const char* BoardSaveData = "BoardData";
// Saved games are found by file name, so after a rename existing files on a player's device are no
// longer picked up.
inline constexpr const char* SaveFileName = "Vellocarta.dat";
inline constexpr const char* BoardSaveFileName = "Board.dat";
inline constexpr const char* MenuSceneName = "Menu";
inline constexpr const char* BoardSceneName = "Board";
inline constexpr const char* ShareScreenshotName = "ShareScreenshot.png";

// Engine and frame
inline constexpr int MobileTargetFrameRate = 40;
// Milliseconds, unlike the other times. At 40 frames a second a frame lasts 25 ms, so a pause of
// 10 ms takes a good part of it.
inline constexpr int MobileThreadPauseMiliseconds = 10;
inline constexpr float PauseNormalTimeValue = 1;
// Tiny but not zero, so dividing by it stays finite: 1 / 1e-9 is about 1e9. As a factor it turns a
// minute into 0.00000006 seconds.
inline constexpr float PauseScaledTimeValue = 1e-9f;
inline constexpr int VellocartaMobileQualityLevelInd = 6;
inline constexpr int VellocartaStandaloneQualityLevelInd = 7;
inline constexpr int TargetScreenWidthResoluton = 1920;
inline constexpr int TargetScreenHeightResoluton = 1080;
inline constexpr int MinFPSToSwitchLODs = 30;
inline constexpr float DebugLoadingMinTime = 1;
inline constexpr int DebugLogsEventsCount = 10;

// Store, links and version
inline constexpr int VellocartaSymbol = 165;
inline constexpr const char* GooglePlayBundleId = "biz.orvik.vellocarta";
inline constexpr const char* AppStoreId = "id4708316652";
inline constexpr float RateAppDelayTimeValue = 3;
inline constexpr const char* AppVersion = "1.0";

// Keys and adverts
inline constexpr int InitialKeysCount = 2;
inline constexpr int MultiplayerKeysCost = 1;
inline constexpr int FacebookInvitePlayerKeysBonus = 5;
// 420 seconds are 7 minutes, and the 1800 below are 30 minutes.
inline constexpr float StaticAdWaitTime = 420;
inline constexpr float VideoAdWaitTime = 1800;
inline constexpr int VideoAdKeyReward = 1;

// Board and rules
inline constexpr int BoardSidesCount = 4;
inline constexpr float BoardWidth = 200;
// Spread evenly over the 4 sides, 40 squares make 10 a side. Changing either count changes that
// quotient, and it stays whole only while the sides divide the squares.
inline constexpr int LandsCount = 40;
// Transports and utilities are part of this count: 28 - 4 - 2 leaves 22 other properties.
inline constexpr int LandsPropertyCount = 28;
inline constexpr int LandTransportsCount = 4;
inline constexpr int LandUtilitiesCount = 2;
inline constexpr int LandMaxUpgradeLevel = 5;
inline constexpr int LandMinLevelDownValue = 1;
// A fraction, so the product need not be whole: 100 becomes 150, but 25 becomes 37.5, and storing
// that in an int drops the half.
inline constexpr float LandsRentMultiplier = 1.5f;
inline constexpr int LandIncomTaxValue = 200;
inline constexpr int LandLuxuryTaxValue = 100;
inline constexpr int LandStartNormalSalary = 200;
inline constexpr int LandStartHightSalary = 300;
inline constexpr int LandInfosMaxCount = 4;
inline constexpr float LandBuyAnimationDelay = 1.55f;
// The lowest sum of two dice, 1 + 1.
inline constexpr int DiceMinRollValue = 2;
inline constexpr int DiceMaxDoubledValue = 3;
// JailPayMoneyBtnPressed is documented in EInteraction.h as carrying this same 50; keep that
// comment in step when the fine changes.
inline constexpr int JailFreePayValue = 50;
inline constexpr int JailFreeCardsCount = 2;
inline constexpr int PlayerInJailThrowMax = 3;
inline constexpr int BoardMinPlayersCount = 2;
inline constexpr int BoardMaxPlayersCount = 4;
// Ids start at 0, so this is BoardMaxPlayersCount - 1: four players have the ids 0 to 3. Change
// both together.
inline constexpr int PlayerMaxId = 3;
inline constexpr int PlayerMoneyStartValue = 2000;

// Cards
inline constexpr int CardNearestRailroadRentRatio = 2;
inline constexpr int CardBankErrorBonus = 200;
// Penalties are stored as positive amounts, just like bonuses. The 50 here and the 50 of the next
// line differ only in name, so the code that applies them has to supply the sign.
inline constexpr int CardDoctorFeesPenalty = 50;
inline constexpr int CardSaleOfStockBonus = 50;
inline constexpr int CardHolidayFundMaturesBonus = 100;
inline constexpr int CardIncomeTaxRefundBonus = 20;
inline constexpr int CardYourBirthdayBonus = 10;
inline constexpr int CardLifeInsuranceBonus = 100;
inline constexpr int CardPayHospitalFeesPenalty = 100;
inline constexpr int CardPaySchoolFeesPenalty = 50;
inline constexpr int CardReceiveConsultancyFeeBonus = 25;
inline constexpr int CardStreetRepairsNormalLevelPenalty = 40;
inline constexpr int CardStreetRepairsHighLevelPenalty = 115;
inline constexpr int CardBeautyContestWonBonus = 10;
inline constexpr int CardYouInheritBonus = 100;
inline constexpr int CardBankPaysDividendBonus = 50;
inline constexpr int CardMakePropertiesRepairNormalPenalty = 25;
inline constexpr int CardMakePropertiesRepairHighPenalty = 100;
inline constexpr int CardPayPoorTaxPenalty = 15;
inline constexpr int CardChairmanOfTheBoard = 50;
inline constexpr int CardBuildingLoanMaturesBonus = 150;
inline constexpr float CardShowTimerValue = 10;

// Auction
inline constexpr float AuctionClosePopupDelay = 2.5f;
inline constexpr float AuctionTimerStartValue = 40;
inline constexpr int AuctionNextBetMinDifference = 9;

// Log and chat
inline constexpr int LogMessagesInitNumber = 10;
inline constexpr int LogSplitDataArrayLength = 3;
// Russian lines get a lower limit than English ones, here and for the chat below: 60 against 65,
// and 28 against 32.
inline constexpr int LogInfoMaxStrLengthEng = 65;
inline constexpr int LogInfoMaxStrLengthRus = 60;
inline constexpr int GameChatSplitDataArrayLength = 8;
inline constexpr int GameChatMaxStrLengthEng = 32;
inline constexpr int GameChatMaxStrLengthRus = 28;
inline constexpr const char* GeneralChanel = "GeneralChanel";

// Turn timers and online rooms
inline constexpr float PlayerMoveTime = 60;
inline constexpr float PlayerBeforeAutomoveTime = 5;
inline constexpr float PlayerBeforeTimeOverTime = 0.4f;
inline constexpr float PlayersConnectedStartDelayValue = 5;
inline constexpr float PlayersConnectedAutostartDelayValue = 30;
inline constexpr const char* PhotonGameVersion12AndBefore = "22";
// 25: a line of the game's chat carries only what was typed, and each device names its sender.
inline constexpr const char* PhotonAndroidGameVersion = "25";
inline constexpr const char* PhotoniOSGameVersion = "23";
inline constexpr const char* PhotonStandaloneGameVersion = "25";

// Token movement
inline constexpr float PlayerMoveHighValue = 7;
// Taken as factors on the base height of 7, the three jail ratios give 14, 17.5 and 22.4, and the
// one for a token in front gives 12.6. Raising the base therefore raises them all.
inline constexpr float PlayerMoveNormalHighJailRatio = 2;
inline constexpr float PlayerMoveYellowHighJailRatio = 2.5f;
inline constexpr float PlayerMoveGreenHighJailRatio = 3.2f;
inline constexpr float PlayerMoveHasTokenInFrontHightRatio = 1.8f;
// One hop up and down takes 0.18 + 0.18 = 0.36 seconds, so ten squares take about 3.6. With the
// corner ratio of 1.25 a hop takes 0.45.
inline constexpr float PlayerMoveUpTime = 0.18f;
inline constexpr float PlayerMoveDownTime = 0.18f;
inline constexpr float PlayerMoveNormalRatio = 1;
inline constexpr float PlayerRotateTime = 0.8f;
inline constexpr float PlayerMoveInCornerTimeRatio = 1.25f;
inline constexpr float PlayerMoveUpFromJailHightValue = 35;
inline constexpr float PlayerMoveUpAdvanceToHightValue = 10;
inline constexpr float PlayerMoveUpToTopTime = 0.4f;
// Time grows with distance: crossing the full BoardWidth of 200 takes 200 * 0.01 = 2 seconds.
inline constexpr float PlayerMoveToLandTimeByMeter = 0.01f;
inline constexpr float PlayerFloorOffset = 0.65f;

// Cameras
inline constexpr int CameraPlayModesNumber = 2;
inline constexpr int CameraTopPositionsNumber = 4;
inline constexpr float CameraMoveUsualTime = 0.9f;
// Relative to the usual 0.9 seconds, this ratio gives 1.8 and the next one 1.08.
inline constexpr float CameraTokenMoveToLandTimeRatio = 2;
inline constexpr float CameraMoveFromDiceTimeRatio = 1.2f;

// Player display
inline constexpr float PlayerStatusMoneyDeltaDelay = 3;
inline constexpr int PlayerNameMaxSymbolsCount = 10;
inline constexpr int PlayerMaxShortenNameSymbolsCount = 5;
inline constexpr int PlayerMinShortenNameSymbolsCount = 8;

// Computer players
inline constexpr float BotBeforeMakeMovePause = 0.8f;
inline constexpr float BotBeforeMakeDecisionPause = 0.8f;
inline constexpr float BotBeforeInJailTurnOverPause = 0.8f;
inline constexpr int BotAuctionMaxBetStepValue = 20;
// Three times the jail fine, so a bot holding exactly this much still has 100 after paying 50.
inline constexpr int BotPayInJailMinDecisionValue = 150;
inline constexpr int BotMaxUpgradesCountByMove = 3;
inline constexpr int BotAuctionMinBetValue = 10;
inline constexpr int BotAuctionMaxBetValue = 35;
inline constexpr float BotNormalRiseRatio = 0.1f;
inline constexpr float BotTradeProfitableRatio = 1.2f;
inline constexpr float BotTradeCompetitorGetFullSetRatio = 2;
// The four bounds have to stay in descending order, or a band between them vanishes. A balance of
// 1200 lies between 1000 and 1500. The starting money of 2000 sits exactly on the top bound, so
// `>` and `>=` treat a fresh player differently.
inline constexpr int BotVeryRichStateBoundValue = 2000;
inline constexpr int BotRichStateBoundValue = 1500;
inline constexpr int BotWealthyStateBoundValue = 1000;
inline constexpr int BotMediumStateBoundValue = 400;
// From here on, keep the minimum of each pair at or below its maximum, since the two are the ends
// of one range.
inline constexpr float BotMultiplayerAutoconnectMinTime = 15;
inline constexpr float BotMultiplayerAutoconnectMaxTime = 20;
inline constexpr float BotMultiplayerBeforeMakeDecisionMinPause = 2;
inline constexpr float BotMultiplayerBeforeMakeDecisionMaxPause = 5;
inline constexpr float BotMultiplayerDecitionMinTime = 5;
inline constexpr float BotMultiplayerDecitionMaxTime = 12;
inline constexpr float BotMultiplayerAuctionMakeDecisionMinPause = 1.5f;
inline constexpr float BotMultiplayerAuctionMakeDecisionMaxPause = 5;
// A probability, so it has to stay between 0 and 1.
inline constexpr float BotCreateMultiplayerGameProbability = 0.5f;
inline constexpr float BotMultiplayerCloseCardDesitionMinTime = 3;
inline constexpr float BotMultiplayerCloseCardDesitionMaxTime = 6;
inline constexpr float BotMultiplayerAutocreationDelay = 0.2f;
inline constexpr float BotAfterMoveDecisionTimeMinValue = 7;
inline constexpr float BotMultiplayerBeforeMakeMovePauseMinTime = 2;
inline constexpr float BotMultiplayerBeforeMakeMovePauseMaxTime = 4.5f;

// Reward wallet
inline constexpr const char* KinWinMultiplayerGamePayValue = "10";
inline constexpr float KinGetRewardMinimumPlayTime = 300;

// Menu mascot and profile
inline constexpr float MenuCharacterMinPointAnimationDelay = 12;
inline constexpr float MenuCharacterMaxPointAnimationDelay = 20;
inline constexpr float MenuCharacterAnimHappyDelay = 0.15f;
inline constexpr float MenuCharacterConfettiEnableDelay = 1;
inline constexpr float MenuAddKeyDelay = 2.7f;
inline constexpr float MenuCharacterIndignationDelay = 0.2f;
inline constexpr int MenuMaxUserNameLength = 15;
/// Far beyond what any name field takes. A longer stored name is cut or refused, since a huge one takes text layout
/// down.
inline constexpr int StoredNameMaxLength = 64;

// Special offers
inline constexpr int TimeReloadSalesInDay = 1;
// Together with the next two values this reads 0:59:59, or 3599 seconds, one short of a full hour.
inline constexpr int MaxSalesHour = 0;
inline constexpr int MaxSalesMinute = 59;
inline constexpr int MaxSalesSecond = 59;

// Sounds
inline constexpr int DieSoundsNumber = 4;
inline constexpr int FireworkSoundsNumber = 3;
inline constexpr float BoardCanUseSoundsDelay = 1;

// Colours
inline constexpr const char* PlaceholderFont = "#4C4C4CFF";
inline constexpr const char* BlackStandardFont = "#323232FF";
inline constexpr const char* PlayerColorBlue = "#004D8FFF";
inline constexpr const char* PlayerColorRed = "#C9131CFF";
inline constexpr const char* PlayerColorGreen = "#007927FF";
// GroupColorYellow repeats this value as a separate constant; changing one leaves the other as it
// was.
inline constexpr const char* PlayerColorYellow = "#FFBD25FF";
inline constexpr const char* GroupColorBrown = "#B45F28FF";
inline constexpr const char* GroupColorTurquoise = "#00A2AFFF";
inline constexpr const char* GroupColorPink = "#D283BAFF";
inline constexpr const char* GroupColorOrange = "#FF8B24FF";
inline constexpr const char* GroupColorRed = "#FF6349FF";
inline constexpr const char* GroupColorYellow = "#FFBD25FF";
inline constexpr const char* GroupColorGreen = "#63BF47FF";
inline constexpr const char* GroupColorPurple = "#724FADFF";
inline constexpr const char* GroupColorDarkGrey = "#777777FF";
inline constexpr const char* GroupColorTransport = "#777777FF";
inline constexpr const char* GroupColorElectricCompany = "#635D70FF";
inline constexpr const char* ColorBank = "#969696FF";
inline constexpr const char* MoneyPayColor = "#FB2200FF";
inline constexpr const char* MoneyRecieveColor = "#06C401FF";
inline constexpr const char* LandBoughtPriceColor = "#FFFFFFFF";
inline constexpr const char* MoneyTradeItemColor = "#656565FF";
inline constexpr const char* CardInfoNormalTextColor = "#323232FF";
inline constexpr const char* CardInfoHighlightedTextColor = "#000000FF";
// This colour and the next have six digits and no alpha pair, so whatever parses the table must
// accept both lengths.
inline constexpr const char* LocalPlayerLostColor = "#AAAAAC";
inline constexpr const char* NotLocalPlayerLostColor = "#D9D9D9";
inline constexpr const char* DisabledBtnColor = "#DDDDDDFF";
inline constexpr const char* EnabledBtnColor = "#FFFFFFFF";
inline constexpr const char* PlayerDisabled = "#9D9D9DFF";

} // namespace vc::Constants
