/*
 * Builds one constant table of reply descriptions on the first call to its only function and hands
 * out the same table to later callers. The rows are plain aggregates filled by position, so the
 * order of the members in the row type is also the column order of the table. Short names for the
 * socket and credit values live in a nested namespace that is opened only inside that function,
 * together with the command ids. A test walks the rows, makes a body from the shape, hands it to
 * the reader on the right socket and market, and compares the player's holdings with what the row
 * says.
 */
#pragma once
// Every reply the game reads, on the game socket and the chat socket, as one table that the tests read
// (each reply held to the same properties, bodies made from its shape): what its body holds, what it
// answers, what its request takes or gives before the answer, and what its success credits.
//
// Format of an entry, `Reply`:
//   command   the reply's command id (cmd::k..., cmd::chat::k... on the chat socket).
//   socket    ReplySocket::game or ReplySocket::chat.
//   shape     its body after the header (controller id, command id, error byte), in the notation of
//             tests/hostile/ReplyShapes.h: b h i l (int8 16 32 64), s text, j text holding JSON,
//             B[..] H[..] I[..] a count of that width then its records, P[..] as many records as the
//             list just before it at that level (no count of its own), "i=4" a number's usual value
//             (a state or kind that decides what follows). "" is a header alone. A command whose
//             body differs by a leading state has one entry per state, with the same other fields.
//   answers   the requests it answers (their command ids); empty for a push only.
//   pushed    true when the server also sends it unasked (a push).
//   takes     what its request takes from the player before the answer comes ("" nothing).
//   gives     what its request gives the player before the answer comes ("" nothing).
//   credit    what a success credits: Credit::none; Credit::asked, what its request asked for (item
//             and count), whatever the reply names; Credit::server, what the reply names, where the
//             server's word stands (a push that credits is always Credit::server).
//   why       for Credit::server, the reason in the code's words; else "".
//   market    the market a test sets for its reader to take it: -1 the build's market, 0 the home
//             market (the mine, the weekly event, the zoo, auto-play and the home channels), 2 the
//             southeast Asian markets' channels.
//   still     for an answer whose success after its own request changes nothing of the game's state
//             (tests/replies/GameState.h), why, in the code's words; "" (left out) for every other.
// Holdings are gold, rubies, experience, level, every item of the silo, warehouse and decoration store,
// keys, tickets, points, and the counters of the pools, hives, mine and events.
#include <vector>

#include "Network/ListenerNetworkClient.h"
#include "Network/packet/CommandId.h"

namespace replies {

// Tells whose word decides the amount that lands on the player when the answer succeeds. With
// asked, the request is the authority: if one item was asked for and the reply names five, one is
// credited. With server, the reply's own numbers count, which is why such a row must also carry a
// reason. The value none speaks of the credit alone: a kGetFarmData answer credits nothing and
// still changes the game, so none must not be read as a reply without effect.
enum class Credit { none, asked, server };

// One row of the table, an aggregate without constructors so that a row can be written as a braced
// list. Values are matched by position, and several neighbours share a type: takes and gives
// swapped would still compile and turn a price into a gift. A new member belongs at the end with a
// default value, as the last one has; placed earlier, it would shift the values of the rows that
// exist. The text members point at string literals, which live as long as the program, so a copied
// row stays valid.
struct Reply {
    // Not a unique key. kHandshake, kLogin and kError stand once for each socket, and
    // kGetEventAnimalData stands twice on the game socket, with the shapes "i=4iiI[ssi]" and
    // "i=2i". A search by command alone stops at the first of these, so a test that wants one
    // particular row has to compare the socket and, for the split command, the shape too. The id
    // must fit in two bytes, since replyPayload in support/Replies.h sends it that way: 1023 goes
    // out as 3 and 255.
    int command;
    // Decides which connection's reader gets the reply, and it matters most for the ids both
    // sockets share. The same kLogin means different things: on the game socket it leads to a
    // request for the player's information and carries a text saying that nothing changes, while
    // the chat row has no such text. A row with the wrong socket would therefore hold the wrong
    // reader to these expectations, without any error from the compiler.
    ReplySocket socket;
    // The header is not part of it. For "H[bbi]" with three records, the body is a two-byte count
    // and three records of 1 + 1 + 4 bytes, 20 in all, and the four header bytes make it 24. In
    // "iH[shiiss]P[bi]" two listings are followed by exactly two P records with no count between
    // them. With two P lists in a row, as in kGetMachineData, both follow the outer list's count,
    // not that of the lists nested in its records. It is plain text to the compiler, so a wrong
    // letter shows only when a body is made or read.
    const char* shape;
    // Do not assume that a reply answers the request of its own id. kGetFarmData also answers
    // kGetFriendData, since a friend's farm comes back in the same reply, and kGetHoneyData is
    // answered by two replies, kBeehiveTreeData and kBushFlowerData, neither of which has its id.
    // A test that notes a request as in flight before it delivers the reply has to take the id
    // from this list. Where the list is empty the row is marked as pushed; a row with neither
    // would describe a reply that could never come.
    std::vector<int> answers;
    // Independent of the list of requests: kUpdateRuby, kUpdateGold, kKickMemGuild and
    // kResponseJoinGuild have both a request and this flag, because the server sends them as an
    // answer and also on its own. For such rows a reply with no request in flight is normal and
    // has to be taken. Where the flag is false, a reply that nothing asked for is a case of its
    // own; deliverReply notes a request first, so a test of that case hands the packet to the
    // listener directly.
    bool pushed;
    // The holding is already lower when the answer arrives, so a comparison around the answer
    // alone will not show the price; the picture of the state has to be taken before the request
    // to see it. The words describe and are not parsed as amounts. They may name a choice, as with
    // kPutFoodPetHouse, which costs the food or its ruby price, or a price for one variant only,
    // as with kGetNewOrder, where the rubies are for an order now. Rows that are only pushed leave
    // it empty, having no request that could cost anything.
    const char* takes;
    // What is listed here is in the player's hands before the reply, so the reply must not add it
    // again. kGetRewardAchievement shows the pattern: the tier's rubies come with the claim, and
    // the row has Credit::none, so rubies that rise once more on the answer would be paid twice.
    // kHelpOrderBoat has both kinds at once: the 5 friendly points come with the request, the
    // crate's gold and experience with the answer. Moving a gain from the answer to the request
    // means changing this text and the credit together.
    const char* gives;
    // Has to agree with its neighbours. Credit::server goes with a filled reason, the other two
    // with an empty one, and a pushed row never has Credit::asked, as there may be no request to
    // take the amount from. The shape does not settle the value: kExchangeLuckHorse names an item
    // and a count in its reply and is still credited from its request, and kReceiveLuckyBox has no
    // body at all, so what it credits can come from nowhere else. A row that says why nothing
    // changes has Credit::none.
    Credit credit;
    // The reasons are of two kinds. Either the server alone knows the result, as with the wheel's
    // prize of kSpinCar or the gifts behind a gift code, or the reply restores records that the
    // server keeps, as with kGetStorageData. Names in brackets, such as initInventory, point to
    // the code that applies the reply; they are only text, so renaming that code leaves them
    // behind unless they are searched for. Changing a row to Credit::server without a reason here
    // breaks the rule of the table.
    const char* why;
    // -1 is a marker and not a market to set: the test leaves the build's own market in place. The
    // value cannot be left out of a row, since a missing one would become 0 and quietly turn the
    // row into one for the home market. Nor does a command's name tell it: kInfoPaySea needs 2
    // while kOtpVerifyPaymentSea has -1, and the mine map's rows need 0 while kGetDataMine,
    // kBuildMine and kMining have -1.
    int market;
    // Why its success changes nothing of the game's state, in the code's words; "" when it does.
    const char* still = "";
};

namespace detail {
// A short name so that the socket column stays one letter wide and the table can be scanned. It
// sits in the nested namespace because a header included by many tests should not spread a name
// this short; catalogue() opens that namespace in its own body only.
constexpr ReplySocket G = ReplySocket::game;
// Marks the closing group of rows. Those that reuse the shared ids kHandshake, kLogin and kError
// differ from their game socket rows by this letter first of all, so a row copied from one group
// to the other must have it changed. Ids that belong to the chat alone are written with chat:: in
// front, which resolves because catalogue() also opens cmd.
constexpr ReplySocket C = ReplySocket::chat;
// Also right for rows whose request costs something but whose answer brings no holding.
// kSpeedUpBuilding takes rubies and has this value, while kFinishBuilt has asked; in the same way
// kBuySpinCar only takes the spin's price, and the prize is credited by kSpinCar.
constexpr Credit none = Credit::none;
// For a row with this value, a test needs a request in flight with a known item and count before
// it delivers the reply, or there is nothing to measure the credit against. A reply that names
// something else or something larger is a useful case here, because the credit must stay what was
// asked for.
constexpr Credit asked = Credit::asked;
// The value to use with care, since a wrong number in the reply reaches the player's holdings.
// Before giving it to a new row, check whether the request already fixes the item and count; if it
// does, asked is the stricter choice and needs no reason.
constexpr Credit server = Credit::server;
}  // namespace detail

// The table is a static local, so it is built once, on the first call, and the language makes that
// first call safe from several threads. As the function is inline, all the sources that include it
// share one table, and the returned reference and the texts in its rows can be kept for the length
// of a test run. Rows are grouped by feature for the reader, and nothing sorts or indexes them, so
// a lookup is a walk from the start. Formatting is switched off around the rows to keep their
// columns as written.
inline const std::vector<Reply>& catalogue() {
    using namespace detail;
    using namespace cmd;
    // clang-format off
    static const std::vector<Reply> all = {
        // The session: handshake, login, errors, identity, balances, the player's information.
        {kHandshake, G, "s", {kHandshake}, false, "", "", none, "", -1,
         "the connection's first answer: the game logs in (processConnectSuccess)"},
        {kLogin, G, "", {kLogin}, false, "", "", none, "", -1,
         "the login taken: the load asks for the player's information (sendGetPlayerInfo)"},
        {kError, G, "i", {}, true, "", "", none, "", -1},
        {kGetPlayerInfo, G, "iiiihlssissiiiisbbisiiiiibblB[si]", {kGetPlayerInfo}, false, "", "", server, "the player's records as the server keeps them (initPlayerInfo)", -1},
        {kUpdateRuby, G, "l", {kUpdateRuby}, true, "", "", server, "the server's ruby count (updateGem)", -1},
        {kUpdateGold, G, "l", {kUpdateGold}, true, "", "", server, "the server's gold count (updateGold)", -1},
        {kNotifyUserId, G, "ss", {}, true, "", "", none, "", -1},
        {kNotifyNewSign, G, "ss", {}, true, "", "", server,
         "a new sign: the farm reloads as the server keeps it (reloadNewGame)", -1},
        {kBuyMissItem, G, "si", {kBuyMissItem}, false, "the missing items' ruby price", "", asked, "", -1},
        {kInvalidSign, G, "", {}, true, "", "", server, "the sign refused: the game logs in afresh (sendLogin)",
         -1},
        {kGetPlayerInfoSocial, G, "isissbs", {kGetPlayerInfoSocial}, false, "", "", server, "the shown player's profile, the player's own on the own farm (setCurPlayerInfoSocial)", -1},
        {kChangeGameSocialId, G, "ss", {kChangeGameSocialId}, false, "", "", server, "the account switched to: the farm loads again as the server keeps it (reloadNewGame)", -1},
        {kSetInfoSocial, G, "iisb", {kSetInfoSocial}, false, "", "", none, "", -1,
         "the farm linked to the account: another is offered on the switch screen, the own is kept as the account's (processReplySetInfoSocial)"},
        {kAuthenTokenVuri, G, "iisb", {kAuthenTokenVuri}, false, "", "", none, "", -1,
         "the farm linked to the account: another is offered on the switch screen, the own is kept as the account's (processReplySetInfoSocial)"},
        {kGetEventInfo, G, "blbi", {kGetEventInfo}, false, "", "", none, "", -1},
        {kSignedInElsewhere, G, "", {}, true, "", "", none, "", -1},
        {kResetAccountVuri, G, "", {kResetAccountVuri}, false, "", "", none, "", -1,
         "a toast says the id was reset (onSocialIdReset)"},
        {kGetStorageData, G, "j", {kGetStorageData}, false, "", "", server, "the storage as the server keeps it (initInventory)", -1},

        // The farm on screen and its load chain.
        {kGetFarmData, G, "H[siiiisl]", {kGetFarmData, kGetFriendData}, false, "", "", none, "", -1},
        {kGetCoopData, G, "H[siiii]", {kGetCoopData}, false, "", "", none, "", -1},
        {kGetAnimalData, G, "H[iisl]", {kGetAnimalData}, false, "", "", none, "", -1},
        {kGetMachineData, G, "H[siiiililH[s]H[s]]P[ls]P[i]", {kGetMachineData}, false, "", "", none, "", -1},
        {kGetMapItemData, G, "H[siiii]", {kGetMapItemData}, false, "", "", none, "", -1},
        {kGetFruitTreeData, G, "H[siiiilisiH[iih]]P[b]", {kGetFruitTreeData}, false, "", "", none, "", -1},
        {kGetDataPetCoop, G, "H[siiiiib]", {kGetDataPetCoop}, false, "", "", none, "", -1},
        {kGetDataPet, G, "H[iislb]", {kGetDataPet}, false, "", "", none, "", -1},
        {kGroupFruitData, G, "iiiH[iih]", {}, true, "", "", none, "", -1},
        {kGetPosStorage, G, "iiii", {kGetPosStorage}, false, "", "", none, "", -1},
        {kGetExpansionData, G, "H[s]", {kGetExpansionData}, false, "", "", none, "", -1},
        {kGetDecoData, G, "H[sh]H[siiib]", {kGetDecoData}, false, "", "", none, "", -1},
        {kGetDynamicDataDeco, G, "I[ii]", {kGetDynamicDataDeco}, false, "", "", none, "", -1},
        {kCollectProductDeco, G, "sii", {kCollectProductDeco}, false, "", "", server,
         "a decoration's product, which the server picks", -1},
        {kPlaceObject, G, "iii", {kPlaceObject}, false, "the object's price, or the decoration from the store",
         "the object on the map", none, "", -1},
        {kPutAnimalIntoCoop, G, "iii", {kPutAnimalIntoCoop}, false, "the animal's price", "the animal in its coop",
         none, "", -1},
        {kBuyPet, G, "iii", {kBuyPet}, false, "the pet's price", "the pet in its house", none, "", -1},
        {kPutFoodPetHouse, G, "ii", {kPutFoodPetHouse}, false, "the pet food, or its ruby price", "", none, "", -1},
        {kFinishBuilt, G, "iii", {kFinishBuilt}, false, "", "", asked, "", -1},
        {kSpeedUpBuilding, G, "ii", {kSpeedUpBuilding}, false, "the ruby price of the rest of the building", "",
         none, "", -1},
        {kNotifyItemDrop, G, "siii", {}, true, "", "", server, "a bonus item dropped on the farm (processDropItem)", -1},
        {kGetDataMine, G, "lH[s]", {kGetDataMine}, false, "", "", server, "the ore waiting at the mine (initMineData)", -1},
        {kBuildMine, G, "", {kBuildMine}, false, "the mine's building price", "", none, "", -1},
        {kFinishBuildMine, G, "", {kFinishBuildMine}, false, "the ruby price of the rest of the building", "", asked, "", -1},
        {kMining, G, "H[s]", {kMining}, false, "", "", server, "the ores the mine yields (pushDataMining)", -1},
        {kUnlockTrainGate, G, "", {kUnlockTrainGate}, false, "the gate's building price", "", none, "", -1},
        {kFinishBuildTrainGate, G, "", {kFinishBuildTrainGate}, false, "the ruby price of the rest of the building",
         "", asked, "", -1},

        // The order boat and its dock.
        {kGetDataOrderBoat, G, "shlllibH[shhhbbis]H[s]sb", {kGetDataOrderBoat}, false,
         "the ruby price of calling the boat now", "", none, "", -1},
        {kFillCrateOrderBoat, G, "bb", {kFillCrateOrderBoat}, false, "the crate's items", "", server, "the crate the reply names pays its gold and experience (processFillCrate)", -1},
        {kNeedHelpOrderBoat, G, "b", {kNeedHelpOrderBoat}, false, "", "", none, "", -1},
        {kHelpOrderBoat, G, "bb", {kHelpOrderBoat}, false, "the friend's crate's items", "5 friendly points", server, "the crate the reply names pays its gold and experience (processFillCrate)", -1},
        {kCastOffOrderBoat, G, "lH[s]", {kCastOffOrderBoat}, false, "", "", none, "", -1},
        {kDepartureOrderBoat, G, "lH[s]", {kDepartureOrderBoat}, false, "", "", none, "", -1},
        {kBuildDockOrderBoat, G, "", {kBuildDockOrderBoat}, false, "the dock's building price", "", none, "", -1},
        {kFinishBuildDockOrderBoat, G, "", {kFinishBuildDockOrderBoat}, false,
         "the ruby price of the rest of the building", "", asked, "", -1},
        {kNotifyHelpOrderBoat, G, "bis", {}, true, "", "", none, "", -1},

        // Orders and the truck.
        {kGetOrderNpc, G, "jb=2", {kGetOrderNpc}, false, "", "", none, "", -1},
        {kDeliverOrder, G, "b=2blbii", {kDeliverOrder}, false, "the order's goods",
         "a visitor's reward: its gold and experience", none, "", -1},
        {kDeleteOrder, G, "b=2blb", {kDeleteOrder}, false, "", "", none, "", -1},
        {kGetNewOrder, G, "jb=2b", {kGetNewOrder}, false, "the ruby price of an order now", "", none, "", -1},
        {kGetTruckData, G, "iiiiiii", {kGetTruckData}, false, "", "", none, "", -1},
        {kReceiveTruckBonus, G, "s", {kReceiveTruckBonus}, false, "", "", server, "the truck's ticket", -1},

        // The roadside shop, its lock, the newspaper.
        {kCreatePassLockShop, G, "", {kCreatePassLockShop}, false, "", "", none, "", -1},
        {kUnlockPassLockShop, G, "", {kUnlockPassLockShop}, false, "", "", none, "", -1},
        {kClearLockShop, G, "", {kClearLockShop}, false, "", "", none, "", -1},
        {kForgetPassShop, G, "l", {kForgetPassShop}, false, "", "", none, "", -1},
        {kNewPassLockShop, G, "", {kNewPassLockShop}, false, "", "", none, "", -1,
         "the new password taken: the lock stays as it is (processAction); the lock tab shows the answer"},
        {kAnswerForgetPass, G, "", {kAnswerForgetPass}, false, "", "", none, "", -1},
        {kDoneTimeForgetPass, G, "", {kDoneTimeForgetPass}, false, "", "", none, "", -1},
        {kGetShopData, G, "iH[shibbissi]", {kGetShopData}, false, "", "", none, "", -1},
        {kBuyRoadsideItem, G, "b", {kBuyRoadsideItem}, false, "the listing's price", "", asked, "", -1},
        {kNotifyItemSold, G, "biss", {}, true, "", "", none, "", -1},
        {kBuyNpcShop, G, "b", {kBuyNpcShop}, false, "the listing's price", "", asked, "", -1},
        {kGetDataNewspaper, G, "iH[shiiss]P[bi]", {kGetDataNewspaper}, false, "", "", none, "", -1},
        {kGetDataNewspaperAds, G, "shib", {kGetDataNewspaperAds}, false, "", "", none, "", -1},
        {kBuyDiscount, G, "", {kBuyDiscount}, false, "the offer's price", "the offer's items", none, "", -1,
         "the offer was bought when its rubies were paid (requestBuyDiscount); the answer settles it"},

        // Payment and promotions.
        {kUseCardTelco, G, "s", {kUseCardTelco}, false, "", "", none, "", 0},
        {kInfoPaySea, G, "ssiisiissss", {kInfoPaySea}, false, "", "", none, "", 2,
         "the channel's next step is shown: the SMS, the page, the code dialog or the guide (processInfoPaySea)"},
        {kGetDataPayRubi, G, "iH[i]", {kGetDataPayRubi}, false, "", "", none, "", -1},
        {kReceiveGiftPayRubi, G, "b", {kReceiveGiftPayRubi}, false, "", "", asked, "", -1},
        {kGetLinkPayAtm, G, "sss", {kGetLinkPayAtm}, false, "", "", none, "", 0},
        {kReceiptApple, G, "I[s]", {kReceiptApple}, false, "", "", none, "", -1,
         "never asked: an answer that matches no receipt of ours is ignored (processValidReceiptApple)"},
        {kNotifyPurchase, G, "sii", {}, true, "", "", server, "the balances after a purchase (processNotifyPurchace)", -1},
        {kGetInfoExchange, G, "jjjjjji", {kGetInfoExchange}, false, "", "", none, "", -1},
        {kBuyItemOnGoogle, G, "ss", {kBuyItemOnGoogle}, false, "", "", none, "", -1,
         "the store purchase is consumed at the store (processReceiveBuyItemGoogle); the balance comes with its push"},
        {kGetInfoPaymentUrl, G, "j", {kGetInfoPaymentUrl}, false, "", "", none, "", -1},
        {kGetInfoIapPayment, G, "jj", {kGetInfoIapPayment}, false, "", "", none, "", -1},
        {kPromoteFirstPay, G, "biiiI[si]i", {kPromoteFirstPay}, false, "", "", none, "", -1},
        {kNotifyFirstPay, G, "i", {}, true, "", "", server, "the first payment's rewards (addGift)", -1},
        {kOtpVerifyPaymentSea, G, "", {kOtpVerifyPaymentSea}, false, "", "", none, "", -1,
         "the code taken closes the code dialog (processVerifyOtp)"},
        {kGetInfoPackageSellOff, G, "sbjii", {kGetInfoPackageSellOff}, false, "", "", none, "", -1},
        {kBuyPackageSellOff, G, "", {kBuyPackageSellOff}, false, "the deal's ruby price", "", asked, "", -1},

        // Friends, visits, social logins and help gifts.
        {kGetInfoFriendFacebook, G, "H[s]H[i]H[s]H[i]H[b]", {kGetInfoFriendFacebook}, false, "", "", none, "", -1},
        {kGetInfoFriendVuri, G, "H[s]H[i]H[s]H[i]H[b]", {kGetInfoFriendVuri}, false, "", "", none, "", -1},
        {kGetFriendList, G, "H[iissss]", {kGetFriendList}, false, "", "", none, "", -1},
        {kGetDataNpcFriend, G, "H[iissss]", {kGetDataNpcFriend}, false, "", "", none, "", -1},
        {kGetFollowing, G, "H[s]H[i]H[s]H[i]H[b]H[s]", {kGetFollowing}, false, "", "", none, "", -1},
        {kGetFollower, G, "H[s]H[i]H[s]H[i]H[b]H[s]", {kGetFollower}, false, "", "", none, "", -1},
        {kGetHelpGiftList, G, "I[si]", {kGetHelpGiftList}, false, "", "", none, "", -1},
        {kSpinHelpGift, G, "si", {kSpinHelpGift}, false, "25 friendly points", "", server,
         "the wheel's prize, which the server draws", -1},

        // Guilds.
        {kGetAllGuild, G, "H[isiiih]", {kGetAllGuild}, false, "", "", none, "", -1},
        {kGetGuild, G, "H[iissbi]i", {kGetGuild}, false, "", "", none, "", -1},
        {kCreateGuild, G, "i", {kCreateGuild}, false, "the founding price in gold", "", none, "", -1},
        {kJoinGuild, G, "iiss", {kJoinGuild}, false, "", "", none, "", -1},
        {kNotifyGuild, G, "ibsi", {}, true, "", "", none, "", -1},
        {kLeaveGuild, G, "ii", {kLeaveGuild}, false, "", "", none, "", -1},
        {kUnlockGuild, G, "", {kUnlockGuild}, false, "the guild house's unlock price in gold", "", none, "", -1},
        {kGetDataGuild, G, "iishi", {kGetDataGuild}, false, "", "", none, "", -1},
        {kGetListMemberRequire, G, "H[iisis]", {kGetListMemberRequire}, false, "", "", none, "", -1},
        {kFinishUnlockGuild, G, "", {kFinishUnlockGuild}, false, "", "", none, "", -1},
        {kQuickFinishUnlockGuild, G, "", {kQuickFinishUnlockGuild}, false, "the ruby price of the rest of the building",
         "", none, "", -1},
        {kGetShopGuild, G, "H[isiiiiss]", {kGetShopGuild}, false, "", "", none, "", -1},
        {kSellItemGuild, G, "iiis", {kSellItemGuild}, false, "the items put on sale", "", none, "", -1},
        {kBuyItemGuild, G, "iib", {kBuyItemGuild}, false, "the offer's price in gold", "", none, "", -1},
        {kEditInfoGuild, G, "ihs", {kEditInfoGuild}, false, "the edit price in gold", "", none, "", -1},
        {kKickMemGuild, G, "i", {kKickMemGuild}, true, "", "", none, "", -1},
        {kGetMoneyShopGuild, G, "i", {kGetMoneyShopGuild}, false, "", "", server, "a sold offer's gold", -1},
        {kGetDataShopUser, G, "H[isiiiiss]", {kGetDataShopUser}, false, "", "", none, "", -1},
        {kResponseJoinGuild, G, "iissis", {kResponseJoinGuild}, true, "", "", none, "", -1},
        {kNotifySellItemGuild, G, "iiisissi", {}, true, "", "", none, "", -1},
        {kNotifyBuyItemGuild, G, "iiisssib", {}, true, "", "", server, "the offer bought, when the buyer is the player (processNotifyBuyShop)", -1},
        {kSearchGuild, G, "H[isiiih]", {kSearchGuild}, false, "", "", none, "", -1},

        // The mine map and the train gate.
        {kGetDataMineMap, G, "llliih=1h=1bbiH[sbii]H[jii]ibbib", {kGetDataMineMap}, false, "", "", none, "", 0},
        {kUseToolMineMap, G, "", {kUseToolMineMap}, false, "the tool used", "", none, "", 0,
         "the board moved when the tool was used; the answer settles that use (singleUses)"},
        {kReceiveGiftMineMap, G, "si", {kReceiveGiftMineMap}, false, "", "", server, "a chest's contents", 0},
        {kFeedMonsterMineMap, G, "", {kFeedMonsterMineMap}, false, "the monster's food", "", none, "", 0,
         "the monster was fed when the food was given; the answer settles that feeding (feedings)"},
        {kFinishMineMap, G, "l", {kFinishMineMap}, false, "", "", none, "", 0},
        {kDropItemMineMap, G, "siii", {}, true, "", "", server, "an item dropped in the mine (addGift)", 0},
        {kUseListToolMineMap, G, "", {kUseListToolMineMap}, false, "the tools of the batch", "", none, "", 0,
         "the board moved when the tools were used; the answer settles that batch (batches)"},

        // The helper, auto-play and the lucky box.
        {kGetLuckyBox, G, "shbi", {kGetLuckyBox}, false, "", "", none, "", -1},
        {kReceiveLuckyBox, G, "", {kReceiveLuckyBox}, false, "", "", asked, "", -1},
        {kHireZava, G, "l", {kHireZava}, false, "the hire's ruby price", "", none, "", -1},
        {kRequestItemHireZava, G, "lshhhhhh", {kRequestItemHireZava}, false, "", "", none, "", -1},
        {kBuyItemHireZava, G, "si", {kBuyItemHireZava}, false, "the item's ruby price", "", asked, "", -1},
        {kCollectItemHireZava, G, "", {kCollectItemHireZava}, false, "", "the tray's items", none, "", -1,
         "the tray's items went to storage with the collect (doCollectItem); the answer settles it"},
        {kGetDataZava, G, "llshhhhhhshbiiiiiiiii", {kGetDataZava}, false, "", "", none, "", -1},
        {kCancelItemHireZava, G, "", {kCancelItemHireZava}, false, "", "", none, "", -1,
         "the helper's request was dropped when it was cancelled (doCancelItem)"},
        {kGetDataAutoPlay, G, "llbbB[si]", {kGetDataAutoPlay}, false, "", "", none, "", 0},
        {kBuyPackAutoPlay, G, "lb", {kBuyPackAutoPlay}, false, "the pack's ruby price", "", none, "", 0},
        {kActiveDogCare, G, "l", {kActiveDogCare}, false, "", "", none, "", 0},
        {kActiveUfos, G, "l", {kActiveUfos}, false, "", "", none, "", 0},

        // Fishing and the lobster pool.
        {kGetFishingData, G, "lH[slb]H[i]lbiib", {kGetFishingData}, false, "", "", server, "the dock, the boats and the pool as the server keeps them (processGetDataFishing)", -1},
        {kUnlockFishTent, G, "", {kUnlockFishTent}, false, "the dock's building price", "", none, "", -1},
        {kFinishFishTent, G, "", {kFinishFishTent}, false, "", "", asked, "", -1},
        {kBuildBoatFishing, G, "b", {kBuildBoatFishing}, false, "the boat's materials", "", none, "", -1},
        {kSailOutFishing, G, "bs", {kSailOutFishing}, false, "the boat's net", "", none, "", -1},
        {kSailInFishing, G, "b", {kSailInFishing}, false, "", "", server, "the catch of the boat the reply names (processSailIn)", -1},
        {kUpgradeLobsterPool, G, "b", {kUpgradeLobsterPool}, false, "the upgrade's gold", "", asked, "", -1},
        {kQuickBuildFishTent, G, "", {kQuickBuildFishTent}, false, "the ruby price of the rest of the building", "",
         none, "", -1},
        {kQuickSailIn, G, "H[si]b", {kQuickSailIn}, false, "the ruby price of the rest of the trip", "", none, "", -1},
        {kGetBoatOutputData, G, "H[si]b", {kGetBoatOutputData}, false, "", "", none, "", -1},
        {kBuildLobster, G, "", {kBuildLobster}, false, "the pool's price", "", none, "", -1},
        {kQuickBuildLobster, G, "", {kQuickBuildLobster}, false, "the ruby price of the rest of the building", "",
         none, "", -1},
        {kFinishBuildLobster, G, "", {kFinishBuildLobster}, false, "", "", none, "", -1},
        {kQuickProduceLobster, G, "b", {kQuickProduceLobster}, false, "the ruby price of the rest of the lobster", "",
         asked, "", -1},
        {kHarvestLobster, G, "b", {kHarvestLobster}, false, "", "", asked, "", -1},

        // Bees and honey.
        {kPutBee, G, "iii", {kPutBee}, false, "the bee's price", "", server, "the bee goes into the beehive the reply names (processPutBee)", -1},
        {kCollectHoney, G, "ii", {kCollectHoney}, false, "the beehive's honey (its nectar)", "", asked, "", -1},
        {kUpgradeBeehiveTree, G, "ii", {kUpgradeBeehiveTree}, false, "the upgrade's ruby price", "", server, "the tree the reply names goes up a level (processUpgradeBeehive)", -1},
        {kCutBushFlower, G, "", {kCutBushFlower}, false, "the cutting tool", "", none, "", -1,
         "the flower was cut when the tool was used (completeCut); the answer settles the cut (cuts)"},
        {kBeehiveTreeData, G, "hiiiiI[iI[bil]]", {kGetHoneyData}, false, "", "", server, "the beehive trees as the server keeps them (processGetBehiveTree)", -1},
        {kBushFlowerData, G, "I[hiiii]", {kGetHoneyData}, false, "", "", server, "the bush flowers as the server keeps them (processGetBushFlower)", -1},
        {kQuickFullNectar, G, "ii", {kQuickFullNectar}, false, "the ruby price of a full beehive", "", asked, "", -1},

        // The weekly feeding event.
        {kGetEventVereDaz, G, "bisiiH[iib]bbbbsbH[i]H[i]bbbbH[i]ii", {kGetEventVereDaz}, false, "", "", server, "the week as the server keeps it: its weight, combo and food (receiveGetInfoEvent)", 0},
        {kFeedVereDaz, G, "isii", {kFeedVereDaz}, false, "the food fed", "", server, "the weight and food the feeding leaves (receiveFeedVereDaz)", 0},
        {kChangeVereDazFood, G, "sii", {kChangeVereDazFood}, false, "the change's ruby price", "", server, "the new food and its count (receiveChangeVereDazFood)", 0},
        {kRecoverCombo, G, "", {kRecoverCombo}, false, "the combo's ruby price", "", asked, "", 0},
        {kRankingList, G, "H[isisi]", {kRankingList}, false, "", "", none, "", 0},
        {kRewardInfo, G, "H[H[si]]", {kRewardInfo}, false, "", "", none, "", 0},
        {kClaimReward, G, "sii", {kClaimReward}, false, "", "", server, "the week's ranking reward", 0},
        {kGetSpinVereDazInfo, G, "H[H[si]]H[i]H[b]", {kGetSpinVereDazInfo}, false, "", "", none, "", 0},
        {kChoosePackSpinVereDaz, G, "", {kChoosePackSpinVereDaz}, false, "", "", none, "", 0,
         "the prize was chosen when it was picked; the answer settles the choice (pendingChoices)"},
        {kSufferSpinVereDaz, G, "H[H[si]]H[i]", {kSufferSpinVereDaz}, false, "the shuffle's ruby price", "", none, "",
         0},
        {kClaimSpinVereDaz, G, "", {kClaimSpinVereDaz}, false, "", "", asked, "", 0},

        // The lucky spin car.
        {kGetSpinCar, G, "bibibH[s]", {kGetSpinCar}, false, "", "", server, "the jackpots as the server keeps them (processGetSpinCar)", -1},
        {kSpinCar, G, "si", {kSpinCar}, false, "", "", server, "the wheel's prize, which the server draws", -1},
        {kBuySpinCar, G, "ii", {kBuySpinCar}, false, "the spin's ruby price", "", none, "", -1},

        // The Christmas event.
        {kGetNoelEventStatics, G, "iiiii", {kGetNoelEventStatics}, false, "", "", none, "", -1},
        {kGetMyNoelEventInfo, G, "ii", {kGetMyNoelEventInfo}, false, "", "", server, "the score and candy as the server keeps them (processMyNoelEventInfo)", -1},
        {kGetListItemToSelect, G, "H[s]bsi", {kGetListItemToSelect}, false, "", "", none, "", -1},
        {kSelectItemEvent, G, "si", {kSelectItemEvent}, false, "the pick's ruby price", "", none, "", -1},
        {kFeedNoelItem, G, "i", {kFeedNoelItem}, false, "the food fed", "", server, "the score and candy the feeding leaves (processFeedItemResult)", -1},
        {kSelectNoelBonus, G, "H[si]", {kSelectNoelBonus}, false, "the gift bag's candy", "", server,
         "the gift bag's contents", -1},
        {kGetNoelRanking, G, "H[sisi]", {kGetNoelRanking}, false, "", "", none, "", -1},

        // The horse-year event.
        {kDrawLuckHorse, G, "H[si]", {kDrawLuckHorse}, false, "the envelope's price", "", server,
         "the envelope's contents", -1},
        {kBuyItemEvent, G, "si", {kBuyItemEvent}, false, "the item's price", "", asked, "", -1},
        {kExchangeLuckHorse, G, "si", {kExchangeLuckHorse}, false, "the exchanged items", "", asked, "", -1},
        {kGetDataHorse, G, "H[si]", {kGetDataHorse}, false, "", "", server, "the event's items as the server keeps them (processInitData)", -1},

        // The zoo event.
        {kGetEventAnimalData, G, "i=4iiI[ssi]", {kGetEventAnimalData}, false, "", "", server, "the keys as the server keeps them (takeEventData)", 0},
        {kGetEventAnimalData, G, "i=2i", {kGetEventAnimalData}, false, "", "", server, "the keys as the server keeps them (takeEventData)", 0},
        {kFeedEventAnimal, G, "sI[si]si", {kFeedEventAnimal}, false, "the keys and the food fed", "", server,
         "the feeding's rewards", 0},
        {kGetAnimalItemList, G, "", {kGetAnimalItemList}, false, "", "", none, "", 0,
         "the animal shop, which nothing opens (doReceiveAnimalShopData2)"},
        {kBuyKey, G, "", {kBuyKey}, false, "the keys' ruby price", "", asked, "", 0},
        {kUnlockCuteAnimal, G, "", {kUnlockCuteAnimal}, false, "the unlock price", "", none, "", 0},
        {kQuickUnlockAnimal, G, "", {kQuickUnlockAnimal}, false, "the ruby price of the rest of the unlock", "", none,
         "", 0},
        {kFinishUnlockAnimal, G, "", {kFinishUnlockAnimal}, false, "", "", none, "", 0},
        {kFriendEventAnimal, G, "b", {kFriendEventAnimal}, false, "", "", none, "", 0},

        // Tutorial, achievements, notices and gift codes.
        {kGetTutFinish, G, "b", {kGetTutFinish}, false, "", "", none, "", -1},
        {kGetListNotice, G, "H[bbss]", {kGetListNotice}, false, "", "", none, "", -1},
        {kGetContentNotice, G, "ibbsssH[si]ssss", {kGetContentNotice}, false, "", "", none, "", -1},
        {kGetBonusNotice, G, "i", {kGetBonusNotice}, false, "", "", server, "the notice's gifts, named by its content",
         -1},
        {kGetAchievementData, G, "H[bbi]", {kGetAchievementData}, false, "", "", none, "", -1},
        {kGetRewardAchievement, G, "bb", {kGetRewardAchievement}, false, "", "the tier's rubies", none, "", -1,
         "the tier and its reward came with the claim; the answer settles it (doReceiveReward)"},
        {kGetAchievementDetail, G, "bH[i]", {kGetAchievementDetail}, false, "", "", none, "", -1},
        {kGiftCode, G, "i=0I[si]", {kGiftCode}, false, "", "", server, "the gift code's gifts, which only the server knows",
         -1},

        // The chat socket.
        {kHandshake, C, "s", {kHandshake}, false, "", "", none, "", -1,
         "the chat's handshake taken: the chat logs in (sendLogin)"},
        {kLogin, C, "", {kLogin}, false, "", "", none, "", -1},
        {kError, C, "i", {}, true, "", "", none, "", -1},
        {chat::kNotifyChatGuild, C, "ibssi", {}, true, "", "", none, "", -1},
        {chat::kGetGuildChat, C, "H[ibssi]", {chat::kGetGuildChat}, false, "", "", none, "", -1},
        {chat::kGetCountChatGuild, C, "i", {chat::kGetCountChatGuild}, false, "", "", none, "", -1,
         "the count shows on the chat button and the chat's lines are asked (processGetCountChatGuild)"},
        {chat::kGetListOnline, C, "H[i]", {chat::kGetListOnline}, false, "", "", none, "", -1},
    };
    // clang-format on
    return all;
}

}  // namespace replies
