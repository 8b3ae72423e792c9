#pragma once
// Command ids of the game server's protocol, one name per id, grouped by feature. Each comment names
// the request class and the reply class ("push" for what the server sends unasked, "not read" where
// the client drops the answer). The stand-in servers keep their own literal numbers on purpose, so that
// they check the client from outside.

namespace cmd {

// Session and login
constexpr int kHandshake = 0;              // CmdSendHandshake / CmdReceiveHandshake
constexpr int kLogin = 1;                  // CmdSendLogin / header only
constexpr int kKeepAlive = 50;             // SendGeneral / not read
constexpr int kError = 999;                // push: ReceiveError
constexpr int kGetPlayerInfo = 1001;       // CmdSendGetPlayerInfo / CmdReceiveGetPlayerInfo
constexpr int kNotifyUserId = 1004;        // push: CmdReceiveNotifyUserId
constexpr int kNotifyNewSign = 1007;       // push: CmdReceiveNotifyUserId
constexpr int kBuyMissItem = 1009;         // SendBuyMissItem / ReceiveBuyMissItemSuccess
constexpr int kInvalidSign = 1012;         // push: ReceiveGeneral
constexpr int kChangeGameSocialId = 1019;  // SendRequestChangeGameSocialId / CmdReceiveNotifyUserId
constexpr int kDeviceInfo = 1021;          // SendDeviceInfo / not read
constexpr int kSourceDownload = 1050;      // SendSourceDownload / none
constexpr int kSignedInElsewhere = 1051;   // push: ReceiveGeneral

// Farm load and storage
constexpr int kGetFarmData = 2001;       // CmdSendGetFarmData / ReceiveGetFieldData
constexpr int kGetCoopData = 3001;       // SendGetCoopData / ReceiveGetCoopData
constexpr int kGetAnimalData = 3002;     // SendGetAnimalData / ReceiveGetAnimalData
constexpr int kGetMachineData = 5001;    // SendGetMachineData / ReceiveGetMachineData
constexpr int kGetMapItemData = 7001;    // SendGetMapItemData / ReceiveGetMapItemData
constexpr int kGetFruitTreeData = 8001;  // SendGetFruitTreeData / ReceiveGetFruitTreeData
constexpr int kGroupFruitData = 8006;    // push: ReceiveGetGroupFruitData
constexpr int kGetStorageData = 9003;    // SendGetStorageData / ReceiveStorageData
constexpr int kUpgradeStorage = 9004;    // SendUpgradeStorage / not read
constexpr int kNotifyItemDrop = 9006;    // push: NotifyItemDrop
constexpr int kGetPosStorage = 9007;     // SendGetPosStorage / ReceiveGetPosStorage
constexpr int kGetDataPetCoop = 16001;   // SendGetDataPetCoop / ReceiveGetDataPetCoop
constexpr int kGetDataPet = 16002;       // SendGetDataPet / ReceiveGetDataPet

// Map placement
constexpr int kPutAnimalIntoCoop = 3003;  // SendPutAnimalIntoCoop / ReceivePutNewAnimalInCoop
constexpr int kPlaceObject = 9001;        // SendPlaceObject / ReceivePlaceObject
constexpr int kMoveObject = 9002;         // SendMoveObject / not read

// Speed-ups, machine queues and building
constexpr int kSpeedUpBuilding = 1010;     // SendSpeedUpBuilding / ReceiveSpeedUpBuilding
constexpr int kSpeedUpGrowing = 1011;      // SendSpeedUpGrowing / not read
constexpr int kExpandQueueMachine = 5004;  // SendExpandQueueMachine / not read
constexpr int kFinishBuilt = 5006;         // SendFinishBuilt / ReceiveFinishBuildMachine
constexpr int kRefreshEnqueue = 5008;      // SendRefreshEnqueue / not read

// Fields, animals, machines, trees and pets
constexpr int kSeedingOnField = 2002;    // SendSeedingOnField / not read
constexpr int kHarvestOnField = 2003;    // SendHarvestOnField / not read
constexpr int kFeedAnimal = 3004;        // SendFeedAnimal / not read
constexpr int kHarvestAnimal = 3005;     // SendHarvestAnimal / not read
constexpr int kHarvestProduct = 5002;    // SendHarvestProduct / not read
constexpr int kEnqueueProduct = 5003;    // SendEnqueueProduct / not read
constexpr int kUpgradeMachine = 5007;    // SendUpgradeMachine / not read
constexpr int kClearMapItem = 7002;      // SendClearMapItem / not read
constexpr int kHarvestFruitTree = 8002;  // SendHarvestFruitTree / not read
constexpr int kCutFruitTree = 8004;      // SendCutFruitTree / not read
constexpr int kReviveFruitTree = 8007;   // SendReviveFruitTree / not read
constexpr int kPutFoodPetHouse = 16003;  // SendPutFood / ReceivePushFoodPetHouse
constexpr int kFeedPet = 16005;          // SendFeedPet / not read
constexpr int kCallPet = 16006;          // SendCallPet / not read
constexpr int kPlayPet = 16007;          // SendPlayPet / not read

// Farm name, visits, store vote, gift codes
constexpr int kVoteTillora = 1014;           // SendRequestVoteTillora / not dispatched
constexpr int kChangeFarmName = 1016;        // SendRequestChangeFarmName / not read
constexpr int kSetPermitVisitFriend = 1031;  // SendSetPermitVisitFriend / not read
constexpr int kGiftCode = 18001;             // SendGiftCode / ReceiveGift

// Order boat
constexpr int kGetDataOrderBoat = 6001;          // SendGetDataOrderBoat / ReceiveGetDataOrderBoat
constexpr int kFillCrateOrderBoat = 6002;        // SendFillCrateOrderBoat / ReceiveFillOrderBoat
constexpr int kNeedHelpOrderBoat = 6003;         // SendNeedHelpOrderBoat / ReceiveNeedHelpOrder
constexpr int kHelpOrderBoat = 6004;             // SendHelpOrderBoat / ReceiveHelpOrderBoat
constexpr int kCastOffOrderBoat = 6005;          // SendCastOffOrderBoat / ReceiveCastOffOrderBoat
constexpr int kDepartureOrderBoat = 6006;        // SendDepartureOrderBoat / ReceiveDepartureOrder
constexpr int kBuildDockOrderBoat = 6007;        // SendBuildDockOrderBoat / ReceiveGeneral
constexpr int kFinishBuildDockOrderBoat = 6008;  // SendFinishBuildDockOrderBoat / ReceiveGeneral
constexpr int kNotifyHelpOrderBoat = 6009;       // push: NotifyHelpOrderBoat

// Orders and the truck
constexpr int kGetOrderNpc = 10001;        // SendGetOrderNpc / ReceiveDataOrderNpc
constexpr int kDeliverOrder = 10002;       // SendDeliverOrder / ReceiveDeliverOrder
constexpr int kDeleteOrder = 10003;        // SendDeleteOrder / ReceiveTimeRenewOrder
constexpr int kGetNewOrder = 10009;        // SendGetNewOrder / ReceiveDataNewOrder
constexpr int kGetTruckData = 10010;       // SendGetTruckData / ReceiveTruckData
constexpr int kReceiveTruckBonus = 10011;  // SendReceiveTruckBonus / ReceiveTruckDataBonus
constexpr int kBonusOrder = 10012;         // reply or push: ReceiveBonusOrder, body not given; not read

// Roadside shop, its lock, the newspaper and pets for sale
constexpr int kCreatePassLockShop = 1060;    // SendCreatePassLockShop / ReceiveGeneral
constexpr int kUnlockPassLockShop = 1061;    // SendUnlockPassLockShop / ReceiveGeneral
constexpr int kClearLockShop = 1062;         // SendClearLockShop / ReceiveGeneral
constexpr int kForgetPassShop = 1063;        // SendForgetPassShop / ReceiveForgetPassShop
constexpr int kNewPassLockShop = 1064;       // SendNewPassLockShop / ReceiveGeneral
constexpr int kAnswerForgetPass = 1065;      // SendAnswerForgetPass / ReceiveGeneral
constexpr int kDoneTimeForgetPass = 1066;    // SendDoneTimeForgetPass / ReceiveGeneral
constexpr int kPutOnShop = 11001;            // SendRequestPutOnShop / not read
constexpr int kGetShopData = 11002;          // SendGetShopData / ReceiveGetShopData
constexpr int kBuyRoadsideItem = 11003;      // SendRequestBuyRoadsideItem / ReceiveBuyRoadsideItem
constexpr int kRemoveSellingItem = 11004;    // SendRequestRemoveSellingItem / not read
constexpr int kCreateAd = 11005;             // SendRequestCreateAd / not read
constexpr int kGetSoldItemMoney = 11006;     // SendRequestGetSoldItemMoney / not read
constexpr int kExpandShop = 11007;           // SendRequestExpandShop / not read
constexpr int kBuyAds = 11008;               // SendRequestBuyAds / not read
constexpr int kNotifyItemSold = 11009;       // push: ReceiveNotifyItemSold
constexpr int kBuyNpcShop = 11010;           // SendRequestBuyNPCShop / ReceiveBuyNPCShop
constexpr int kBuyPet = 16004;               // SendBuyPet / ReceivePutNewAnimalInCoop
constexpr int kGetDataNewspaper = 21001;     // SendGetDataNewspaper / ReceiveGetNewspaperData
constexpr int kGetDataNewspaperAds = 21002;  // SendGetDataNewspaperAds / ReceiveGetNewspaperAdsData
constexpr int kBuyDiscount = 21003;          // SendRequestBuyDiscount / header only

// Payment and promotions
constexpr int kUpdateRuby = 1002;              // SendUpdateXu / ReceiveNotifyUpdateRubyGold
constexpr int kUseCardTelco = 1017;            // SendUseCardTelco / ReceiveUseCardTelco
constexpr int kLogSms = 1018;                  // SendRequestLogSms, never sent
constexpr int kGetEventInfo = 1023;            // SendGetEventInfo / ReceiveGetEventInfo
constexpr int kInfoPaySea = 1024;              // SendInfoPaySea / ReceiveInfoPaySea
constexpr int kUpdateGold = 1027;              // SendUpdateGold / ReceiveNotifyUpdateRubyGold
constexpr int kGetDataPayRubi = 1029;          // SendGetDataPayRubi / ReceiveGetDataPayRubi
constexpr int kReceiveGiftPayRubi = 1030;      // SendReceiveGiftPayRubi / ReceiveGiftPayRubi
constexpr int kGetLinkPayAtm = 1032;           // SendGetLinkPayAtm / ReceiveGetLinkPayAtm
constexpr int kReceiptApple = 1033;            // SendReceiptApple (never sent) / ReceiveReceiptAppleValidate
constexpr int kNotifyPurchase = 1035;          // push: NotifyPurchase
constexpr int kGetInfoExchange = 1036;         // SendGetInfoExchange / ReceiveInfoExchange
constexpr int kBuyItemOnGoogle = 1037;         // SendBuyItemOnGoogle / ReceiveBuyItemGoogle
constexpr int kGetInfoPaymentUrl = 1038;       // SendGetInfoPaymentUrl / ReceiveGetInfoPaymentUrl
constexpr int kGetInfoIapPayment = 1039;       // SendGetInfoIAPPayment / ReceiveGetInfoIAPPayment
constexpr int kPromoteFirstPay = 1055;         // SendGeneral / ReceivePromoteFirstPay
constexpr int kNotifyFirstPay = 1056;          // push: NotifyFirstPay
constexpr int kLogFirstPayPopup = 1057;        // SendLogFirstPayPopup / not read
constexpr int kFirstPayShown = 1058;           // SendGeneral / not read
constexpr int kOtpVerifyPaymentSea = 1070;     // SendOtpVerifyPaymentSea / ReceiveGeneral
constexpr int kGetInfoPackageSellOff = 18003;  // SendGetInfoPackageSellOff / ReceiveGetInfoPackageSellOff
constexpr int kBuyPackageSellOff = 18004;      // SendBuyPackageSellOff / ReceiveGeneral

// Friends, visits and social logins
constexpr int kGetPlayerInfoSocial = 1015;     // SendGetPlayerInfoSocial / ReceiveGetSocialPlayerInfo
constexpr int kSetInfoSocial = 1020;           // SendSetInfoSocial / ReceiveSetSocialInfo
constexpr int kAuthenTokenVuri = 1040;         // SendAuthenTokenVuri / ReceiveSetSocialInfo
constexpr int kGetFriendData = 12001;          // SendGetFriendData / the visited farm's load replies
constexpr int kGetFriendList = 12002;          // SendGetFriendList / ReceiveGetFriendList
constexpr int kGetInfoFriendFacebook = 12003;  // SendGetInfoFriendFacebook / ReceiveGetInfoFriendFacebook
constexpr int kGetDataNpcFriend = 12004;       // SendGetDataNPCFriend / ReceiveGetFriendList
constexpr int kFollow = 12005;                 // SendFollow / not read
constexpr int kGetFollowing = 12006;           // SendGetFollowing / ReceiveGetFollowing
constexpr int kGetFollower = 12007;            // SendGetFollower / ReceiveGetFollower
constexpr int kDefollow = 12008;               // SendDefollow / not read
constexpr int kSaveAvatarFace = 12009;         // SendResSaveAvatarFace / not read
constexpr int kGetInfoFriendVuri = 12010;      // SendGetInfoFriendFacebook / ReceiveGetInfoFriendFacebook
constexpr int kResetAccountVuri = 19040;       // SendResetAccountVuri / ReceiveGeneral
constexpr int kGetHelpGiftList = 20001;        // SendGetHelpGiftListData / ReceiveHelpGiftData
constexpr int kSpinHelpGift = 20002;           // SendSpinHelpGift / ReceiveSpinHelpGift

// Guilds (game socket; the chat socket's are in cmd::chat)
constexpr int kGetAllGuild = 23001;             // SendGetAllGuild / ReceiveGetAllGuild
constexpr int kGetGuild = 23003;                // SendGetGuild / ReceiveGuildData
constexpr int kCreateGuild = 23004;             // SendCreateGuild / ReceiveCreateGuild
constexpr int kJoinGuild = 23006;               // SendJoinGuild / ReceiveJoinGuild
constexpr int kNotifyGuild = 23007;             // push: NotifyGuild
constexpr int kLeaveGuild = 23008;              // SendLeaveGuild / ReceiveLeaveGuild
constexpr int kUnlockGuild = 23009;             // SendUnlockGuild / not read
constexpr int kGetDataGuild = 23011;            // SendGetDataGuild / ReceiveGetDataGuild
constexpr int kGetListMemberRequire = 23012;    // SendGetListMemberRequire / ReceiveGetMemberJoinGuild
constexpr int kFinishUnlockGuild = 23013;       // SendFinishUnlockGuild / not read
constexpr int kQuickFinishUnlockGuild = 23014;  // SendQuickFinishUnlockGuild / not read
constexpr int kGetShopGuild = 23015;            // SendGetShopGuild / ReceiveGetDataShopGuild
constexpr int kSellItemGuild = 23016;           // SendSellItemGuild / ReceiveSellItemGuild
constexpr int kBuyItemGuild = 23017;            // SendBuyItemGuild / ReceiveBuyItemGuild
constexpr int kEditInfoGuild = 23018;           // SendEditInfoGuild / ResponseEditInfoGuild
constexpr int kKickMemGuild = 23019;            // SendKickMemGuild / ReceiveKickMemGuild
constexpr int kGetMoneyShopGuild = 23020;       // SendGetMoneyShop / ReceiveGetMoneyShopGuild
constexpr int kGetDataShopUser = 23021;         // SendGetDataShopUser / ReceiveDataShopUserGuild
constexpr int kResponseJoinGuild = 23025;       // SendResponseJoinGuild / ReceiveResponsetJoinGuild
constexpr int kNotifySellItemGuild = 23026;     // push: NotifySellItemGuild
constexpr int kNotifyBuyItemGuild = 23027;      // push: NotifyBuyItemGuild
constexpr int kSearchGuild = 23050;             // SendSearchGuild / ReceiveGetAllGuild

// Land expansion, the mine building and decorations
constexpr int kGetExpansionData = 7004;     // SendGetExpansionData / ReceiveGetExpansionData
constexpr int kGetDataMine = 9008;          // SendGetDataMine / ReceiveGetDataMine
constexpr int kBuildMine = 9009;            // SendBuildMine / ReceiveGeneral
constexpr int kFinishBuildMine = 9010;      // SendFinishBuildMine / ReceiveGeneral
constexpr int kMining = 9011;               // SendMining / ReceiveDataMining
constexpr int kHarvestMine = 9012;          // SendHarvestMine / not read
constexpr int kExpandLand = 9016;           // SendExpandLand / not read
constexpr int kGetDecoData = 15001;         // SendRequestGetDecoData / ReceiveGetDecoData
constexpr int kStoreDeco = 15002;           // SendRequestStoreDeco / not read
constexpr int kCollectProductDeco = 15003;  // SendCollectProductDeco / ReceiveCollectRewardDeco
constexpr int kGetDynamicDataDeco = 15004;  // SendGetDynamicDataDeco / ReceiveDynamicDataDeco

// Helper, auto-play and the lucky box
constexpr int kGetLuckyBox = 9017;           // SendGetLuckyBox / ReceiveLuckyBox
constexpr int kReceiveLuckyBox = 9018;       // SendReceiveLuckyBox / ReceiveGeneral
constexpr int kCancelLuckyBox = 9019;        // SendCancelLuckyBox / not read
constexpr int kHireZava = 11011;             // SendHireZava / ReceiveHireZava
constexpr int kRequestItemHireZava = 11012;  // SendRequestItemHireZava / ReceiveRequestItemHireZava
constexpr int kBuyItemHireZava = 11013;      // SendBuyItemHireZava / ReceiveBuyItemHireZava
constexpr int kCollectItemHireZava = 11014;  // SendCollectItemHireZava / not read
constexpr int kGetDataZava = 11015;          // SendGetDataZava / ReceiveGetDataZava
constexpr int kCancelItemHireZava = 11016;   // SendCancelItemHireZava / not read
constexpr int kGetDataAutoPlay = 20020;      // SendGetDataAutoPlay / ReceiveDataAutoPlay
constexpr int kBuyPackAutoPlay = 20021;      // SendBuyPackAutoPlay / ReceiveBuyPackAutoPlay
constexpr int kItemAutoMap = 20022;          // SendItemAutoMap / not read
constexpr int kActiveDogCare = 20023;        // SendActiveDogCare / ReceiveActiveDogcare
constexpr int kActiveUfos = 20024;           // SendActiveUfos / ReceiveActiveUfos

// Fishing and lobster pools
constexpr int kGetFishingData = 17001;       // SendGetFishingData / ReceiveGetDataFishing
constexpr int kUnlockFishTent = 17002;       // SendUnlockFishTent / header only
constexpr int kFinishFishTent = 17003;       // SendFinishFishTent / header only
constexpr int kBuildBoatFishing = 17004;     // SendBuildBoatFishing / ReceiveBuildBoatFishing
constexpr int kSailOutFishing = 17005;       // SendSailOutFishing / ReceiveSailOut
constexpr int kSailInFishing = 17006;        // SendSailInFishing / ReceiveSailInFishing
constexpr int kUpgradeLobsterPool = 17007;   // SendUpgradeLobsterPool / ReceiveUpgradeLopsterPool
constexpr int kQuickBuildFishTent = 17008;   // SendQuickBuildFishTent / header only
constexpr int kQuickSailIn = 17009;          // SendQuickSailIn / ReceiveGetBoatOutputData
constexpr int kGetBoatOutputData = 17010;    // SendGetBoatOutPutData / ReceiveGetBoatOutputData
constexpr int kBuildLobster = 17011;         // SendBuildLobster / header only
constexpr int kQuickBuildLobster = 17012;    // SendQuickBuildLobster / header only
constexpr int kFinishBuildLobster = 17013;   // SendFinishBuildLobster / header only
constexpr int kMoveLobster = 17014;          // SendMoveLobster / not read
constexpr int kQuickProduceLobster = 17015;  // SendQuickProduceLobster / ReceiveQuickProduceLobsterPool
constexpr int kHarvestLobster = 17016;       // SendHarvestLobster / ReceiveHarvestLobsterPool

// Bees and honey
constexpr int kGetHoneyData = 20003;  // SendGetGeneralData / answered by kBeehiveTreeData and kBushFlowerData
constexpr int kPutBee = 20004;        // SendPutBee / ResponsePlaceBee
constexpr int kCollectHoney = 20005;  // SendCollectHoney / ResponseCollectHoney
constexpr int kUpgradeBeehiveTree = 20006;  // SendUpgradeBeehiveTree / ResponseUpgradeBeehive
constexpr int kCutBushFlower = 20007;       // SendCutBushFlower / not read
constexpr int kBeehiveTreeData = 20010;     // reply: ResponseDataBeehiveTree
constexpr int kBushFlowerData = 20011;      // reply: ResponseDataBushFlower
constexpr int kQuickFullNectar = 20012;     // SendQuickFullNectar / ResponseQuickFullNectar

// Mine map and the train gate
constexpr int kGetDataMineMap = 7005;        // SendGetDataMineMap / ReceiveMineMapData
constexpr int kUseToolMineMap = 7006;        // SendUseToolMineMap / not read
constexpr int kReceiveGiftMineMap = 7007;    // SendReceiveGiftMineMap / ReceiveGiftMineMap
constexpr int kUnlockTrainGate = 7008;       // SendUnlockTrainGate / ReceiveGeneral
constexpr int kFinishBuildTrainGate = 7009;  // SendFinishBuildTrainGate / ReceiveGeneral
constexpr int kFeedMonsterMineMap = 7010;    // SendFeedMonsterMineMap / not read
constexpr int kFinishMineMap = 7015;         // SendFinishMineMap / ReceiveFinishMineMap
constexpr int kDropItemMineMap = 7016;       // push: ReceiveDropItemMineMap
constexpr int kStepTutMineMap = 7017;        // SendStepTutMineMap / not read
constexpr int kUseListToolMineMap = 7019;    // SendUserListToolMineMap / not read

// Weekly feeding event
constexpr int kGetEventVereDaz = 22013;        // SendGetEventVereDaz / ReceiveEventVereDaz
constexpr int kFeedVereDaz = 22014;            // SendFeedVereDaz / ReceiveFeedVereDaz
constexpr int kChangeVereDazFood = 22015;      // SendRequestChangeVereDazFood / ReceiveChangeVereDazFood
constexpr int kRecoverCombo = 22016;           // SendRequestRecoverCombo / ReceiveRecoverCombo
constexpr int kRankingList = 22017;            // SendRequestRankingList / ReceiveRankingList
constexpr int kRewardInfo = 22018;             // SendRequestRewardInfo / ReceiveRequestRewardInfo
constexpr int kClaimReward = 22019;            // SendRequestClaimReward / ReceiveClaimReward
constexpr int kGetSpinVereDazInfo = 22020;     // SendGetSpinVereDazInfo / ReceiveGetSpinVereDaz
constexpr int kChoosePackSpinVereDaz = 22021;  // SendChoosePackSpinVereDaz / ReceiveChoosePackSpinVereDaz
constexpr int kSufferSpinVereDaz = 22022;      // SendSufferSpinVereDaz / ReceiveSufferSpinVereDaz
constexpr int kClaimSpinVereDaz = 22023;       // SendClaimmSpinVereDaz / ReceiveClaimSpinReward

// Lucky spin
constexpr int kGetSpinCar = 9020;  // SendGetSpinCar / ReceiveGetSpinCar
constexpr int kSpinCar = 9021;     // SendSpinCar / ReceiveSpinCar
constexpr int kBuySpinCar = 9022;  // SendBuySpinCar / ReceiveBuySpinCar

// Christmas event (never started; the dispatcher drops its replies)
constexpr int kGetNoelEventStatics = 22001;  // SendGetNoelEventStatics / ReceiveNoelEventStatic
constexpr int kGetMyNoelEventInfo = 22002;   // SendGetMyNoenEventInfo / not read
constexpr int kGetListItemToSelect = 22003;  // SendGetListItemToSelect / not read
constexpr int kSelectItemEvent = 22004;      // SendSelectItemEvent / not read
constexpr int kFeedNoelItem = 22005;         // SendRequestFeedNoelItem / ReceiveNoelFeedItemResult
constexpr int kSelectNoelBonus = 22006;      // SendSelectNoelBonus / ReceiveNoelSelectBonus
constexpr int kGetNoelRanking = 22007;       // SendGetNoelRanking / not read

// Horse-year event (never started)
constexpr int kDrawLuckHorse = 22008;      // SendDrawLuckHorse2014 / ReceiveDrawLuckHorse2014
constexpr int kBuyItemEvent = 22009;       // SendBuyItemEvent / ReceiveBuyItemEvent
constexpr int kExchangeLuckHorse = 22010;  // SendExchangeLuckHorse2014 / ReceiveExchangeLuckHorse2014
constexpr int kGetDataHorse = 22011;       // SendGetDataHorse2014 / ReceiveGetDataHorse2014

// Zoo event
constexpr int kGetEventAnimalData = 24001;  // SendGetEventAnimalData / ReceiveGetEventAnimal
constexpr int kFeedEventAnimal = 24002;     // SendFeedEventAnimal / ReceiveFeedEventAnimal
constexpr int kGetAnimalItemList = 24003;   // SendGetAnimalItemList (never sent) / not read
constexpr int kBuyKey = 24004;              // SendBuyKey / header only
constexpr int kUnlockCuteAnimal = 24005;    // SendUnlockCutAmial / header only
constexpr int kQuickUnlockAnimal = 24006;   // SendQuickUnlockAnimal / header only
constexpr int kFinishUnlockAnimal = 24007;  // SendFinishUnlockAnimal / header only
constexpr int kFriendEventAnimal = 24008;   // SendRequestFriendEventAnimal / ReceiveFriendEventAnimal

// Tutorial, achievements and notices
constexpr int kUpdateStatusTut = 1006;       // SendUpdateStatusTut / not read
constexpr int kGetTutFinish = 1042;          // SendGetTutFinish / ReceiveGetTutFinish
constexpr int kGetListNotice = 9013;         // CmdRequestGetListNotice / CmdGetListNotice
constexpr int kGetContentNotice = 9014;      // CmdRequestGetContentNotice / CmdGetContentNotice
constexpr int kGetBonusNotice = 9015;        // CmdRequestGetBonusItem / CmdReceiveGetGiftNotice
constexpr int kGetAchievementData = 9023;    // SendGetAchivementData / ReceiveAchivementData
constexpr int kGetRewardAchievement = 9024;  // SendGetRewardAchivement / ReceiveGetRewardAchivement
constexpr int kGetAchievementDetail = 9025;  // SendGetAchivementDetail / ReceiveAchivementDetail

// The chat socket has a command space of its own; the handshake, login and error are those above.
namespace chat {
constexpr int kNotifyChatGuild = 23007;    // push: NotifyChatGuild
constexpr int kMsgChat = 23022;            // SendMsgChat / not read
constexpr int kGetGuildChat = 23023;       // SendGetGuildChat / ReceiveGetChatGuild
constexpr int kGetCountChatGuild = 23024;  // SendGetCountChatGuild / ReceiveGetCountChatGuild
constexpr int kGetListOnline = 23051;      // SendGetListOnline / ReceiveGetListOnline
}  // namespace chat

}  // namespace cmd
