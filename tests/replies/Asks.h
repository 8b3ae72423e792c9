/*
 * Three lookup tables map a command number to a function that makes the loaded game send that
 * request or that builds a fitting success body for it. The helpers in the asks namespace serve
 * the tables: they grant goods, find objects on the farm, or play an earlier exchange with the
 * server by holding the command, sending the request and feeding a made reply to the client
 * listener. A request function sets up its preconditions first, then calls the manager, and
 * reports a bool, often read back from the manager's pending state. The success builders read the
 * state that the request has just left, so they have to run after it. Everything works on the
 * game's shared managers, so what one request leaves behind is found by the next, and many
 * functions check the state before they prepare it.
 */
#pragma once
// The game's own request for each catalogued answer, sent as play sends it (the manager's action or
// send, with the bookkeeping it keeps for its answer), on the loaded own farm of the replies' fixture;
// what the request needs first (gold, rubies, items, a built building) is given just before. A test
// that stands for the server answering has the game ask first.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/Achievement/ItemAchivement.h"
#include "Game/Achievement/net/SendGetAchivementData.h"
#include "Game/Achievement/net/SendGetAchivementDetail.h"
#include "Game/Achievement/net/SendGetRewardAchivement.h"
#include "Game/AutoPlay/AutoPlayConfigObject.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/net/SendGetDataMine.h"
#include "Game/Deco/net/SendGetDynamicDataDeco.h"
#include "Game/Deco/net/SendGetPosStorage.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/EventVereDaz/VereDazManagerObject.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Expansion/net/SendGetExpansionData.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/GameWorld.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/EventHorse2014Config.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/ObjectItemBoxGift.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Production/net/CmdSendGetFarmData.h"
#include "Game/Production/net/SendGetAnimalData.h"
#include "Game/Production/net/SendGetCoopData.h"
#include "Game/Production/net/SendGetDataPet.h"
#include "Game/Production/net/SendGetDataPetCoop.h"
#include "Game/Production/net/SendGetFruitTreeData.h"
#include "Game/Production/net/SendGetMachineData.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/RoadShop/net/SendRequestBuyNPCShop.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Social/FacebookMgr.h"
#include "Game/Social/RiroRez.h"
#include "Game/Social/SocialMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/net/FarmReplyReading.h"
#include "Game/net/SendGetMapItemData.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGetEventInfo.h"
#include "Network/packet/SendRequestChangeGameSocialId.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/ModelKind.h"
#include "Utility/PetCoopConfig.h"
#include "Utility/itemShop.h"
#include "engine/director/Director.h"
#include "server/standin/MineScenario.h"
#include "support/AskFor.h"
#include "support/Replies.h"

namespace replies {

namespace asks {

inline UserInfo* me() {
    return dataMgr->getMyInfo();
}
inline void give(const std::string& item, int n) {
    dataMgr->addItemInventory(item, n, false);
}
inline GameWorld* world() {
    return game->world;
}
inline OrderBoatMgr* boat() {
    return npcOrderMgr->getOrderBoatMgr();
}
// Scans the world's models in their stored order, stepping over null entries, and returns the
// first with this type id. The pointer is borrowed from the world's own smart pointer, so it must
// not be deleted or kept past the model's removal. Null means the farm has none, which the callers
// turn into false or an empty list.
inline Model* firstOf(const std::string& typeId) {
    for (const auto& m : world()->getModels())
        if (m && m->getTypeId() == typeId) return m.get();
    return nullptr;
}
// A machine under construction since `since`, its requests free: the first of the farm made so.
inline Machine* building(long long since) {
    // The cast and the request check go together: a machine whose build request is still out is
    // passed over, so two asks in a row don't pile onto one machine before its answer. Null comes
    // back when no machine qualifies, and both callers test for it.
    for (Model* m : world()->getMachines())
        if (auto* machine = dynamic_cast<Machine*>(m); machine && machine->isBuildRequestFree()) {
            // The start time is stored before the content is refreshed, because the refresh has to
            // work from the new value. With the two lines swapped the machine would show the state
            // of its former build time.
            machine->setBuiltSince(since);
            machine->setContentByBuildTime();
            return machine;
        }
    return nullptr;
}
// Gives the first pet house, or null both when the list is empty and when its first entry is not a
// PetCoop. The empty check has to come first, since front() on an empty container is undefined.
inline PetCoop* petHouse() {
    return world()->getPetHouses().empty() ? nullptr
                                           : dynamic_cast<PetCoop*>(world()->getPetHouses().front());
}
// Finds a decoration ready to be collected. The effect object is tested before canHarvest is
// called on it. Being touchable counts as well: a decoration whose collection is already asked for
// has become untouchable, so it is passed over here and picked up instead by the success body for
// kCollectProductDeco.
inline DecoItem* decoWithProduct() {
    for (const auto& m : world()->getModels())
        if (auto* deco = dynamic_cast<DecoItem*>(m.get());
            deco && deco->isTouchable() && deco->getDecoEffObj() && deco->getDecoEffObj()->canHarvest())
            return deco;
    return nullptr;
}
// A crate of the boat not filled and not asked about; the first made so when every crate is.
inline CrateObject* openCrate() {
    // Prefers a crate in its natural state, with nothing filled, no help asked and no request out,
    // so the boat's data is changed by hand just when no such crate exists.
    for (CrateObject* crate : boat()->getCrates())
        if (!crate->filled && !crate->helpAsked && crate->requestsInFlight == 0) return crate;
    // Without crates there is nothing to reset, and front() below would be undefined. The callers
    // treat the null as a request that could not be made.
    if (boat()->getCrates().empty()) return nullptr;
    CrateObject* crate = boat()->getCrates().front();
    // The three marks are cleared together because the search above demands all three. Leaving
    // requestsInFlight above zero, for example, would make cratesInFlight report this crate for a
    // request that was not made in this ask.
    crate->filled = false;
    crate->helpAsked = false;
    crate->requestsInFlight = 0;
    // A crate may name no item or a count below one, and then there would be nothing to give the
    // player or to load. It becomes an order of 2 wheat; a crate that already names 3 of something
    // keeps its own order.
    if (crate->itemId.empty() || crate->count < 1) {
        crate->itemId = "crop_wheat";
        crate->count = 2;
    }
    return crate;
}
// The answers naming each crate of the boat with a request in flight, bought with nothing.
inline std::vector<standin::Bytes> cratesInFlight() {
    // One body per waiting crate, so the right one is present whichever crate the ask chose. The
    // crate is named by its position in the boat's list: with crates idle, waiting and filled, the
    // result is a single body holding the bytes 1 and 0. The index goes out as one byte, which
    // limits it to 255.
    std::vector<standin::Bytes> out;
    const auto& crates = boat()->getCrates();
    for (size_t i = 0; i < crates.size(); ++i)
        if (crates[i]->requestsInFlight > 0 && !crates[i]->filled)
            out.push_back(standin::WireWriter().u8(static_cast<int>(i)).u8(0).bytes());
    return out;
}
// How the test keeps the server from answering a request that the ask answers itself.
inline std::function<void(int)>& holdHook() {
    // The static lives inside an inline function, so every source file that includes this header
    // shares the same hook. It starts empty and is set by assigning through the returned
    // reference. It stays in place until replaced, so whatever a test's lambda captures must live
    // as long as the hook does.
    static std::function<void(int)> hook;
    return hook;
}
// Call this before the request goes out, or the reply of the test's server may arrive beside the
// hand-made one. The emptiness test matters because calling an empty std::function throws; with no
// hook set, holding does nothing.
inline void hold(int command) {
    if (holdHook()) holdHook()(command);
}
// A success the server gives to a request of the game, as the socket client hands it on.
inline void answer(int command, const standin::Bytes& body = {}) {
    // The reply goes straight into the listener during this call, so the lines after it may rely
    // on the data having been handed over. The packet is a temporary that lives until the end of
    // the statement, which makes the raw pointer good for the length of onReceived and no longer.
    // The 0 is the success code, and an empty body suits replies that carry no fields.
    game->clientListener->onReceived(testsupport::replyPacket(command, 0, body).get());
}
// A farm's lists are asked only by its load: the own farm is loaded again, and the list is asked in
// its turn.
inline bool reloadFarm() {
    // Returning bool with no arguments lets this function stand directly as a table entry. The
    // true says that a reload was started, not that the particular list has been asked for yet;
    // that request follows in the load's own order.
    game->reloadNewGame();
    return true;
}
// The game's clock, counted in seconds, and not the machine's. Start times made from it agree with
// what the managers compare against. It is 64 bits wide, so the bodies that carry a time in an i32
// field cast it down explicitly.
inline long long now() {
    return game->getCurrentTime();
}
// The fishing data as the server would give it: the dock built since `dock` (-1 ruined, 0 built), the
// boats at their berths, the pool's slots' starts, the pool built since `pool` (-1 not bought) at
// `level`.
struct Boat {
    // The net the boat sailed with, or an empty string for a boat lying idle.
    std::string tool;
    // When the trip began. 0 goes with an idle boat, 1 puts the departure at the very start of the
    // clock so the trip is long over, and now() means it has just left.
    long long start;
    // Berths are counted from 1 in the bodies used here, and the same number is passed to
    // doFishing, doSailIn and doQuickSailIn. A mismatch between the two would address a boat the
    // data doesn't contain.
    int berth;
};
inline void fishingData(long long dock, const std::vector<Boat>& boats, const std::vector<int>& slots,
                        long long pool, int level) {
    // The order is hold, request, answer. The hold keeps a second reply away, and the real request
    // is made so that the manager is waiting for data when the made reply arrives.
    hold(cmd::kGetFishingData);
    FishingObject::share()->doGetFishingData();
    standin::WireWriter w;
    // The body has no field names, so order and width are the whole contract with the reader: the
    // dock, a count and the boats, a count and the slot starts, then the pool. A field added or
    // widened in the middle shifts everything behind it. For one idle boat at berth 2 the boat
    // part is the count 1, an empty text, a 64-bit 0 and the byte 2.
    w.i64(dock).i16(static_cast<int>(boats.size()));
    for (const Boat& b : boats) w.text(b.tool).i64(b.start).u8(b.berth);
    w.i16(static_cast<int>(slots.size()));
    // Slot starts are 32 bits wide, while the starts of the boats, the dock and the pool are 64.
    // This is why a caller that starts a slot now has to cast the clock to int.
    for (int start : slots) w.i32(start);
    // The pool's present position is read and sent back, so the reply leaves it where it stands on
    // the farm rather than moving it to a made-up place.
    const eng::Point at = FishingObject::share()->getLobsterPool()->getPosition();
    w.i64(pool).u8(level).i32(static_cast<int>(at.x)).i32(static_cast<int>(at.y)).u8(0);
    answer(cmd::kGetFishingData, w.bytes());
}
// A map the train brought, entered, its tutorial at `tutorialStep` (9: done): a chest by the entrance.
inline void mineMap(int tutorialStep) {
    // The scenario's own encoder turns this record into the reply further down, so the map is
    // described by named fields here and the byte layout stays in one place.
    standin::MineScenario::PlayerMine map;
    map.gateBuildSince = 0;
    // The departure lies 3600 seconds ahead, so the train has an hour left and the map is still
    // open while the ask runs.
    map.departure = now() + 3600;
    map.tutorialStep = tutorialStep;
    map.pickaxes = 20;
    map.board.width = 2;
    map.board.height = 2;
    // Cells are listed column by column, at index x * height + y. With a height of 2 the entry for
    // (0, 1) is index 0 * 2 + 1 = 1, and (1, 1), where the tool asks strike, is index 1 * 2 + 1 =
    // 3. Changing the board's size means changing the number of entries to width * height.
    map.board.cells = {{1, 0, 0}, {12, 0, 1}, {2, 0, 3}, {2, 0, 3}};  // x outer, y inner
    // The chest lies at (0, 1), the same coordinates that the gift ask passes to doGetGiftAt. If
    // one moves, the other has to move with it.
    map.board.chests.push_back({0, 1, {{"gold", 50}}, false});
    // The data must have arrived before initMineMap, which sets the map up from what the manager
    // then holds. Entering first would build it from older data or from none.
    hold(cmd::kGetDataMineMap);
    game->mineMapWorld->sendGetDataMineMap(false, false);
    answer(cmd::kGetDataMineMap, standin::MineScenario::dataBody(map));
    game->initMineMap();
}
// A sell-off deal of a day from now: 3 wheat for 5 rubies.
inline standin::Bytes sellOffDeal() {
    // Shared by the purchase ask, which feeds it in as an earlier reply, and by the success table,
    // so both speak of the same deal. The last two numbers are a start and a length: starting now
    // and lasting 86400 seconds, the deal still runs when the purchase checks its expiry. The body
    // is made anew at each call, which keeps the start current.
    return standin::WireWriter()
        .text("")
        .u8(2)
        .text("{\"ruby\":5,\"item\":{\"crop_wheat\":3}}")
        .i32(static_cast<int>(now()))
        .i32(86400)
        .bytes();
}
// The player leads a guild of their own, its members known.
inline void leadGuild() {
    // Run at the head of most guild asks to bring the player to one known state, whether or not an
    // earlier ask has already made a guild. Because it replays the guild's data each time, the
    // member list is known even after an ask that removed somebody.
    GuildMgr* guilds = GuildMgr::share();
    // Four commands are held, although just the first two are answered by hand below. The
    // member-request and shop-user commands are kept quiet along with them, so no reply to those
    // comes in between while the guild is being set up.
    hold(cmd::kCreateGuild);
    hold(cmd::kGetGuild);
    hold(cmd::kGetListMemberRequire);
    hold(cmd::kGetDataShopUser);
    // A guild is founded just once; a second founding by a player who has one is skipped. The
    // reply gives the new guild the id 7, the number that the join and edit asks pass.
    if (!guilds->hadInGuild()) {
        me()->addGold(1000000);
        guilds->doCreateGuild("Acorn", 5, 1, false);
        answer(cmd::kCreateGuild, standin::WireWriter().i32(7).bytes());
    }
    // The id is read back from the manager instead of being written as 7, so this step also holds
    // when the player already led a guild with another id.
    guilds->sendGetGuild(guilds->getIdGuildOwner());
    // After the count of 2, each member takes six fields: player id, level, name, a text, a byte
    // and a number. The guild's id closes the body. The byte is 1 for the player and 2 for willow,
    // which sets the leader apart. Willow's id 900002 comes back in the kick ask and in the guild
    // shop as seller and buyer, so it has to stay the same in all of them.
    answer(cmd::kGetGuild, standin::WireWriter()
                               .i16(2)
                               .i32(me()->getUId())
                               .i32(me()->getLevel())
                               .text("me")
                               .text("")
                               .u8(1)
                               .i32(0)
                               .i32(900002)
                               .i32(9)
                               .text("willow")
                               .text("")
                               .u8(2)
                               .i32(0)
                               .i32(guilds->getIdGuildOwner())
                               .bytes());
}
// The first tile from the farm's corner where an object of that area can stand.
inline eng::Point freeTile(const eng::Size& area) {
    // Tiles are tried row by row, x running fastest, from (2, 2) up to (29, 29), at most 28 * 28 =
    // 784 tries. The point (0, 0) lies outside that range, so it can stand for no free tile found.
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x)
            if (world()->canPlace(eng::Point(x, y), area, false, -1)) return eng::Point(x, y);
    return eng::Point(0, 0);
}
// Fills in what the asks need for a purchase: id, type code and gold price. Other fields keep the
// defaults of itemShop, so a ruby price has to be set by the caller, as the bench ask does.
inline itemShop shopEntry(const std::string& id, ModelKind kind, int gold) {
    itemShop entry;
    entry.id = id;
    entry.type = modelCode(kind);
    entry.price = gold;
    return entry;
}
// A first record of the guild shop the player may buy, or none.
inline ItemShopGuild* guildOffer() {
    // The null check leads because the others read through the record. A record of the player's
    // own, one already bought or one without an item can't be purchased and is passed over. The
    // pointer belongs to the guild manager's map, so callers use it at once and look it up again
    // after new shop data.
    for (const auto& [slot, record] : GuildMgr::share()->getItemShop())
        if (record && !record->isBought() && !record->isOwner() && !record->itemId.empty()) return record;
    return nullptr;
}

}  // namespace asks

// How the game asks for each answer: true when the request went out (or, on the chat socket, was
// handed to the chat client).
inline const std::map<int, std::function<bool()>>& asksFor() {
    using namespace asks;
    // Built once, at the first call, and shared from then on. The functions capture nothing, so no
    // farm state is frozen into the table: each one reads the managers when it runs. A std::map
    // keeps a single entry per key, so a command added twice loses one of its functions without
    // any warning.
    static const std::map<int, std::function<bool()>> all = {
        // The session.
        // Asked only by the load after a login.
        {cmd::kGetPlayerInfo,
         [] {
             game->reloadNewGame();
             return true;
         }},
        {cmd::kUpdateRuby,
         [] {
             askBalance(Balance::ruby);
             return true;
         }},
        {cmd::kUpdateGold,
         [] {
             // Gold has its own command, yet it is asked through the call that takes no argument,
             // while the ruby entry above names the one balance it wants.
             askBalances();
             return true;
         }},
        {cmd::kBuyMissItem,
         [] {
             // The rubies come first, since the send itself reports whether it went out and its
             // result is passed on unchanged.
             me()->addXu(50);
             return dataMgr->sendBuyItemMiss("crop_wheat", 3, 6);
         }},
        {cmd::kGetPlayerInfoSocial,
         [] {
             friendMgr->sendGetPlayerInfoSocial(me()->getUId());
             return true;
         }},
        {cmd::kChangeGameSocialId,
         [] {
             // No manager method covers this request here, so its two halves are written out: the
             // session is told which command is asked, then the packet goes out. The first half
             // must not be dropped, as it is the bookkeeping for the answer. The cast and the
             // explicit string spell out the argument types given to the packet.
             game->askSession(cmd::kChangeGameSocialId);
             sendPacket<SendRequestChangeGameSocialId>(static_cast<char>(1), std::string("100000009"));
             return true;
         }},
        {cmd::kSetInfoSocial,
         [] {
             SocialMgr::shared()->sendInfoFacebookUser("Ann", "100000009", "http://a/b.png", "http://a");
             return true;
         }},
        {cmd::kAuthenTokenVuri,
         [] {
             SocialMgr::shared()->getRiroRez()->doSendAuthenToServer("token");
             return true;
         }},
        {cmd::kGetEventInfo,
         [] {
             // The same call stands behind four entries of this table: this one, kGetInfoExchange,
             // kGetInfoIapPayment and kPromoteFirstPay. A change to what sendGetDataInfoCard sends
             // therefore touches all four.
             ExchangePaymentObject::share()->sendGetDataInfoCard();
             return true;
         }},
        {cmd::kGetStorageData,
         [] {
             dataMgr->getInventory()->sendGetDataSilo();
             return true;
         }},

        // The farm's load lists, asked again on the farm.
        {cmd::kGetFarmData, reloadFarm},
        {cmd::kGetFruitTreeData, reloadFarm},
        {cmd::kGetMapItemData, reloadFarm},
        {cmd::kGetPosStorage, reloadFarm},
        {cmd::kGetDecoData, reloadFarm},
        {cmd::kGetDynamicDataDeco,
         [] {
             farmreplies::sendNext<SendGetDynamicDataDeco>();
             return true;
         }},
        {cmd::kCollectProductDeco,
         [] {
             // A product is made ready just when no decoration has one. The loop asks
             // decoWithProduct again at each step, so once the first suitable decoration is
             // prepared the rest are left alone. The effect is tested for null before its kind is
             // read.
             for (const auto& [placed, effect] : DecoMgr::shared()->getDecoEffInModelList())
                 if (!decoWithProduct() && placed && effect && effect->getDecoEffect() &&
                     effect->getDecoEffect()->isDecoEffProdcut()) {
                     // Both settings are needed for decoWithProduct to accept it: it has to be
                     // touchable, and its start is moved back by 2 * 86400 = 172800 seconds so
                     // that two days of production have passed.
                     placed->setTouchable(true);
                     placed->refreshStartTime(now() - 2 * 86400);
                 }
             // Looked up afresh, because the preparation above may have found nothing to prepare
             // or may not have led to a product.
             DecoItem* deco = decoWithProduct();
             if (!deco) return false;
             deco->doSelected(nullptr);
             // The tap makes the decoration untouchable while its request is out, so this mark
             // tells whether the tap did anything. The success body finds the collected decoration
             // by the same mark.
             return !deco->isTouchable();
         }},

        // Purchases placed on the map.
        {cmd::kPlaceObject,
         [] {
             // Exactly the bench's price of 3 rubies is granted, and the gold price is 0, so the
             // purchase is paid in rubies alone.
             me()->addXu(3);
             itemShop deco = shopEntry("deco_bench", ModelKind::Deco, 0);
             deco.ruby = 3;
             Model* bench = world()->createModel(ModelKind::Deco, "deco_bench");
             if (!bench) return false;
             const eng::Point tile(5, 5);
             // The logical tile is set first and the drawn position is then worked out from it.
             // Setting the tile alone would leave the picture where the model was created.
             bench->setPosLogic(tile);
             bench->setPostionFromLogicPos(tile);
             // buyModel answers 1 for a purchase that went ahead, and anything else counts here as
             // no request. The shop entry is a local object, so the pointer to it is valid during
             // this call alone.
             return guiMgr->shop->buyModel(bench, &deco, 0) == 1;
         }},
        {cmd::kPutAnimalIntoCoop,
         [] {
             me()->addGold(1000);
             Model* coop = firstOf("chicken_habitat");
             auto* chicken = dynamic_cast<Animal*>(world()->createModel(ModelKind::Animal, "chicken"));
             // Either half may be missing: a farm without a coop gives a null model, and
             // createModel may give nothing that is an Animal. Both are checked before the coop's
             // position is read.
             if (!coop || !chicken) return false;
             // The chicken is put one tile in from the coop's own tile on both axes, as if dropped
             // onto the coop. With the coop at (10, 8) it goes to (11, 9).
             chicken->setPosLogic(coop->getPosLogic() + eng::Point(1, 1));
             itemShop entry = shopEntry("chicken", ModelKind::Animal, 50);
             return guiMgr->shop->buyAnimal(chicken, &entry, 0) == 1;
         }},
        {cmd::kBuyPet,
         [] {
             // A house with room for the dog.
             if (PetCoop* house = petHouse())
                 for (Pet* pet : std::vector<Pet*>(house->getPets())) house->removePet(pet);
             me()->addGold(1000);
             auto* dog = dynamic_cast<Pet*>(world()->createModel(ModelKind::Pet, "pet_dog"));
             if (!dog) return false;
             // The world is asked for an empty cell, so the dog's place doesn't depend on how the
             // farm is laid out. The house was emptied beforehand because a full one would turn
             // the purchase down.
             dog->setPosLogic(world()->getPosCellEmpty());
             itemShop entry = shopEntry("pet_dog", ModelKind::Pet, 50);
             return guiMgr->shop->buyPet(dog, &entry, 0) == 1;
         }},
        {cmd::kPutFoodPetHouse,
         [] {
             PetCoop* house = petHouse();
             // A house whose feeding is still unanswered takes no second one, so this ends the ask
             // early. It also makes the check after pushFood meaningful: if the flag is up then,
             // this call raised it.
             if (!house || house->isWaitingFood()) return false;
             // The kind of food depends on the type of the house, so it is read from the
             // configuration rather than named here.
             give(PetCoopConfig::share()->getFoodType(house->getTypeId()), 2);
             house->pushFood(0);
             return house->isWaitingFood();
         }},
        {cmd::kFinishBuilt,
         [] {
             // The start is set back by 30 * 86400 = 2592000 seconds, so any construction that
             // takes less than thirty days is over by the clock when the machine reports itself
             // done.
             Machine* machine = building(game->getCurrentTime() - 30 * 86400);
             if (!machine) return false;
             machine->sendMsgDoneBuld();
             return true;
         }},
        {cmd::kSpeedUpBuilding,
         [] {
             // Starting at this moment leaves the whole construction time to run, so there is
             // something for the rubies to shorten. A start in the past could leave nothing to pay
             // for.
             Machine* machine = building(game->getCurrentTime());
             me()->addXu(100);
             return machine && machine->doBuilt();
         }},

        // The mine and the train gate.
        {cmd::kGetDataMine,
         [] {
             game->sendGetDataMine();
             return true;
         }},
        {cmd::kBuildMine,
         [] {
             Mine* mine = world()->getMine();
             if (!mine) return false;
             // The start is set to -1 to take back an earlier build, so the ask begins from a mine
             // that is not yet under construction even when the farm has one.
             mine->setTimeBuildSince(-1);
             me()->addGold(mine->getBuildPrice() + 100000);
             // Adds just the missing levels. A player at level 12 before an unlock level of 20
             // gains 8; one at level 25 would give -5, which max turns into 0, so the level is
             // never lowered. The same pattern is used for the train gate, the help gifts and the
             // zoo.
             me()->addLevel(std::max(0, mine->getLevelUnlock() - me()->getLevel()));
             // The listener is called directly with an empty argument, which stands for the yes in
             // the confirmation, so no dialog has to be opened and tapped.
             mine->onDoLassItemListener({});
             return true;
         }},
        {cmd::kFinishBuildMine,
         [] {
             Mine* mine = world()->getMine();
             if (!mine) return false;
             me()->addXu(100);
             mine->doBuitDoneUsingRuby();
             return true;
         }},
        {cmd::kMining,
         [] {
             Mine* mine = world()->getMine();
             if (!mine) return false;
             give("tool_pickaxe_mine", 1);
             mine->doMiningItem("tool_pickaxe_mine", false);
             // miningItem has no result to read here, so the mine's own in-flight mark tells
             // whether the one pickaxe given above was put to use.
             return mine->miningInFlight();
         }},
        {cmd::kUnlockTrainGate,
         [] {
             TrainGate* gate = world()->getTrainGate();
             if (!gate) return false;
             me()->addGold(100000);
             me()->addLevel(std::max(0, 40 - me()->getLevel()));
             gate->onDoLassItemListener({});
             // The gate stops being ready once its unlocking is asked for, so a gate that is still
             // ready means that nothing went out.
             return !gate->isReady();
         }},
        {cmd::kFinishBuildTrainGate,
         [] {
             TrainGate* gate = world()->getTrainGate();
             me()->addXu(1000);
             return gate && gate->doBuitDoneUsingRuby();
         }},

        // The order boat and its dock.
        {cmd::kGetDataOrderBoat,
         [] {
             boat()->sendGetDataOrder(me()->getUId(), 0, 0);
             return true;
         }},
        {cmd::kFillCrateOrderBoat,
         [] {
             CrateObject* crate = openCrate();
             if (!crate) return false;
             // Exactly the crate's own order is given, for example 2 wheat for a crate that was
             // reset, so the fill can't fail for lack of goods. The request it makes is what
             // cratesInFlight later looks for when the success is built.
             give(crate->itemId, crate->count);
             return boat()->doFillCrate(crate, 0) == 1;
         }},
        {cmd::kNeedHelpOrderBoat,
         [] {
             CrateObject* crate = openCrate();
             if (!crate) return false;
             boat()->needHelpFillCrate(crate);
             return true;
         }},
        {cmd::kHelpOrderBoat,
         [] {
             CrateObject* crate = openCrate();
             if (!crate) return false;
             give(crate->itemId, crate->count);
             // The count is raised by hand because cratesInFlight, which builds the success body
             // for this command, reports just the crates with a request out. Without this line the
             // table would offer no body for the help. The crate here comes from the player's own
             // boat, while the request names the player 900003.
             ++crate->requestsInFlight;
             boat()->helpFillCrate(900003, crate, 0);
             // The goods are taken out by hand once the help is sent, so the stock ends as it
             // would in play: with a crate of 2 wheat, 2 are given above and 2 are removed here.
             dataMgr->addItemInventory(crate->itemId, -crate->count, true);
             return true;
         }},
        {cmd::kCastOffOrderBoat,
         [] {
             boat()->doCastOff();
             return true;
         }},
        {cmd::kDepartureOrderBoat,
         [] {
             boat()->sendDeparture();
             return true;
         }},
        {cmd::kBuildDockOrderBoat,
         [] {
             Dock* dock = world()->getDock();
             if (!dock || !dock->isReady()) return false;
             dock->sendUnlockDock(0);
             return true;
         }},
        {cmd::kFinishBuildDockOrderBoat,
         [] {
             Dock* dock = world()->getDock();
             if (!dock) return false;
             // Construction is started at this moment, which puts the dock into the state that
             // rubies can finish, whatever state it was in before. The rubies alone would not help
             // a dock that isn't being built.
             dock->initDock(now());
             me()->addXu(1000);
             return dock->doBuitDoneUsingRuby();
         }},

        // Orders and the truck.
        {cmd::kGetOrderNpc,
         [] {
             npcOrderMgr->sendGetDataOrderNpc();
             return true;
         }},
        {cmd::kDeliverOrder,
         [] {
             // Both order lists are tried in turn, the board first, and the first delivery that
             // goes out ends the search. An order that is refused is simply followed by the next
             // one, and the items given for it stay in the inventory.
             for (int kind : {NpcOrderMgr::kBoard, NpcOrderMgr::kVisitor})
                 for (const auto& [slot, order] : *npcOrderMgr->getOrderMap(kind)) {
                     if (!order->getAvaiable()) continue;
                     for (const auto& [item, n] : order->getRequire()) give(item, n);
                     if (npcOrderMgr->doDeliverOrder(slot, static_cast<char>(kind), 0, false)) return true;
                 }
             return false;
         }},
        {cmd::kDeleteOrder,
         [] {
             // The function returns right after the deletion. This also keeps the loop from
             // stepping on through a map that the deletion may have changed.
             for (const auto& [slot, order] : *npcOrderMgr->getOrderMap(NpcOrderMgr::kBoard))
                 if (order->getAvaiable()) {
                     npcOrderMgr->doDeleteOrder(slot, NpcOrderMgr::kBoard);
                     return true;
                 }
             return false;
         }},
        {cmd::kGetNewOrder,
         [] {
             // A new order is asked for an empty slot, and just when that slot isn't waiting for
             // one already, so asking twice in a row moves on to the next slot. With every slot
             // filled or waiting the result is false.
             for (const auto& [slot, order] : *npcOrderMgr->getOrderMap(NpcOrderMgr::kBoard))
                 if (!order->getAvaiable() && !npcOrderMgr->isNewOrderPending(NpcOrderMgr::kBoard, slot)) {
                     npcOrderMgr->sendGetNewOrder(slot, NpcOrderMgr::kBoard, 0);
                     return true;
                 }
             return false;
         }},
        {cmd::kGetTruckData,
         [] {
             npcOrderMgr->sendGetTruckData();
             return true;
         }},
        {cmd::kReceiveTruckBonus,
         [] {
             npcOrderMgr->sendReceiveTruckBonus();
             return true;
         }},

        // The roadside shop's lock, the shop, the newspaper.
        {cmd::kCreatePassLockShop,
         [] {
             dataMgr->getAuthenShop()->sendCreateLock("1234", 1, "blue");
             return true;
         }},
        {cmd::kUnlockPassLockShop,
         [] {
             dataMgr->getAuthenShop()->sendUnlockShop("1234");
             return true;
         }},
        {cmd::kClearLockShop,
         [] {
             dataMgr->getAuthenShop()->sendClearPass("1234");
             return true;
         }},
        {cmd::kForgetPassShop,
         [] {
             dataMgr->getAuthenShop()->sendForgetPass();
             return true;
         }},
        {cmd::kNewPassLockShop,
         [] {
             dataMgr->getAuthenShop()->sendNewPass("4321", "1234");
             return true;
         }},
        {cmd::kAnswerForgetPass,
         [] {
             dataMgr->getAuthenShop()->sendAnswerForgetPass(1, "blue");
             return true;
         }},
        {cmd::kDoneTimeForgetPass,
         [] {
             // The end of the waiting time can be reported just after a forgotten password has
             // been asked for, so that first exchange is played here. Its reply carries a 64-bit
             // time 100 seconds ahead, and the manager holds it when the second request is sent.
             hold(cmd::kForgetPassShop);
             dataMgr->getAuthenShop()->sendForgetPass();
             answer(cmd::kForgetPassShop, standin::WireWriter().i64(now() + 100).bytes());
             dataMgr->getAuthenShop()->sendDoneTimeForgetPass();
             return true;
         }},
        {cmd::kGetShopData,
         [] {
             RoadShopMng::shared()->requestShopData(me()->getUId());
             return true;
         }},
        {cmd::kGetDataNewspaper,
         [] {
             NewspaperMng::shared()->requestShowShop();
             return true;
         }},
        {cmd::kGetDataNewspaperAds,
         [] {
             NewspaperMng::shared()->requestPaperDiscountData();
             return true;
         }},

        // Payment.
        {cmd::kGetDataPayRubi,
         [] {
             PayRubiObject::share()->sendGetData();
             return true;
         }},
        {cmd::kGetInfoExchange,
         [] {
             ExchangePaymentObject::share()->sendGetDataInfoCard();
             return true;
         }},
        {cmd::kGetInfoPaymentUrl,
         [] {
             ExchangePaymentObject::share()->doSendInfoPaymentUrl();
             return true;
         }},
        {cmd::kGetInfoIapPayment,
         [] {
             ExchangePaymentObject::share()->sendGetDataInfoCard();
             return true;
         }},
        {cmd::kGetInfoPackageSellOff,
         [] {
             SellOffItemMgr::share()->doGetInfo();
             return true;
         }},
        // A deal bought is over: the next purchase is of the deal asked for again.
        {cmd::kBuyPackageSellOff,
         [] {
             SellOffItemMgr* deals = SellOffItemMgr::share();
             // Two cases need a fresh deal: a purchase still unanswered and a deal whose time has
             // run out. The reply made by sellOffDeal starts now and lasts a day, so neither holds
             // afterwards for the purchase below.
             if (deals->isBusy() || deals->checkTimeExpire()) {
                 hold(cmd::kGetInfoPackageSellOff);
                 deals->doGetInfo();
                 answer(cmd::kGetInfoPackageSellOff, sellOffDeal());
             }
             // The price is read after the deal has been renewed. For the deal made here it is 5,
             // so 1005 rubies are granted.
             me()->addXu(deals->getRubyPrice() + 1000);
             deals->doBuyPacket();
             // Being busy was ruled out or renewed away above, so a busy manager at this point
             // means that the purchase was sent.
             return deals->isBusy();
         }},

        // Friends and help gifts.
        {cmd::kGetFriendList,
         [] {
             friendMgr->sendGetFriendList("", 0);
             return true;
         }},
        {cmd::kGetDataNpcFriend,
         [] {
             friendMgr->sendGetDataNpcFriend();
             return true;
         }},
        {cmd::kGetFollowing,
         [] {
             friendMgr->doGetFollowing();
             return true;
         }},
        {cmd::kGetFollower,
         [] {
             friendMgr->doGetFollower();
             return true;
         }},
        {cmd::kGetInfoFriendFacebook,
         [] {
             // A Facebook friend who plays, as the host's friend answer gives it.
             SocialMgr::addFriendSocialToList(
                 {"Oak"}, {"100000003"}, {""},
                 const_cast<SocialFriendMap*>(&SocialMgr::shared()->getFacebookMgr()->getFriendFaceList()));
             // The id asked about is the one just added to the friend list, and the success body
             // for this command names it again. Changing it in one place alone would make the
             // answer speak of somebody the list doesn't hold.
             friendMgr->sendGetInfoFriendFromSocial({"100000003"}, cmd::kGetInfoFriendFacebook);
             return true;
         }},
        {cmd::kGetInfoFriendVuri,
         [] {
             SocialMgr::addFriendSocialToList(
                 {"Ash"}, {"100000004"}, {""},
                 const_cast<SocialFriendMap*>(&SocialMgr::shared()->getRiroRez()->getFriendVuriList()));
             // Works like the Facebook ask, but on the other network's list and with the id
             // 100000004, so the two answers can't be taken for each other.
             friendMgr->sendGetInfoFriendFromSocial({"100000004"}, cmd::kGetInfoFriendVuri);
             return true;
         }},
        {cmd::kSpinHelpGift,
         [] {
             // The points are added first because a spin is paid for with them.
             FriendlyManager::share()->addPoint(100);
             FriendlyManager::share()->sendSpin();
             return true;
         }},

        // Guilds.
        {cmd::kGetAllGuild,
         [] {
             GuildMgr::share()->sendGetAllGuild();
             return true;
         }},
        {cmd::kGetGuild,
         [] {
             // Takes the first guild of the list when one has been loaded, and falls back to id 1
             // otherwise, since begin() of an empty map must not be read.
             GuildMgr::share()->sendGetGuild(GuildMgr::share()->getAllGuildList().empty()
                                                 ? 1
                                                 : GuildMgr::share()->getAllGuildList().begin()->first);
             return true;
         }},
        {cmd::kSearchGuild,
         [] {
             GuildMgr::share()->doSearchGuild("farm");
             return true;
         }},
        {cmd::kGetDataGuild,
         [] {
             GuildMgr::share()->sendGetData();
             return true;
         }},

        // The helper, auto play and the lucky box.
        {cmd::kGetLuckyBox,
         [] {
             LuckyBoxObject::share()->doGetDataLuckyBox(false);
             return true;
         }},
        {cmd::kGetDataZava,
         [] {
             ZavaNpcObject::share()->doGetData();
             return true;
         }},
        {cmd::kGetDataAutoPlay,
         [] {
             AutoPlayObject::share()->doGetData();
             return true;
         }},
        {cmd::kActiveDogCare,
         [] {
             AutoPlayObject::share()->sendActiveDogcare();
             return true;
         }},
        {cmd::kActiveUfos,
         [] {
             AutoPlayObject::share()->sendActiveUfos();
             return true;
         }},

        // Fishing and the lobster pool.
        {cmd::kGetFishingData,
         [] {
             FishingObject::share()->doGetFishingData();
             return true;
         }},
        {cmd::kSailOutFishing,
         [] {
             // The data gives a built dock and a single idle boat at berth 2, and the same 2 is
             // passed to doFishing. The net has to be in the inventory before the boat can take it
             // out.
             fishingData(0, {{"", 0, 2}}, {0, 0}, 0, 2);
             give("toolfish_fishing_net", 1);
             return FishingObject::share()->getBoatFishing()->doFishing(2, "toolfish_fishing_net", false);
         }},
        {cmd::kSailInFishing,
         [] {
             // The boat at berth 1 left at second 1 of the clock, so its trip has long ended.
             // Coming home still takes two steps: the catch has to be known before the boat can be
             // brought in.
             fishingData(0, {{"toolfish_fishing_net", 1, 1}}, {0, 0}, 0, 2);
             // The trip is over on the clock, and its catch comes as the server gives it.
             hold(cmd::kGetBoatOutputData);
             // The clock update is what notices that the trip is over and asks for the catch. The
             // hold above has to stand before it, because the request leaves from inside this
             // call.
             FishingObject::share()->getBoatFishing()->updateTime(0);
             // One catch of 2 fillets, closed by the berth number 1. That number has to match the
             // boat given above and the doSailIn call below.
             answer(cmd::kGetBoatOutputData,
                    standin::WireWriter().i16(1).text("seafood_fish_fillet").i32(2).u8(1).bytes());
             return FishingObject::share()->getBoatFishing()->doSailIn(1);
         }},
        {cmd::kQuickSailIn,
         [] {
             // The trip starts now, so the boat is still out and there is time left to buy off
             // with rubies. With the start at 1, as in the ask above, the trip would already be
             // over.
             fishingData(0, {{"toolfish_fishing_net", now(), 2}}, {0, 0}, 0, 2);
             me()->addXu(1000);
             return FishingObject::share()->getBoatFishing()->doQuickSailIn(2);
         }},
        {cmd::kGetBoatOutputData,
         [] {
             FishingObject::share()->getBoatFishing()->sendGetOutPutData(1);
             return true;
         }},
        {cmd::kBuildBoatFishing,
         [] {
             // Berths 1 and 2 are taken by idle boats, which makes 3 the next one to build. The
             // items needed are read from the configuration for berth 3 and given in full, so all
             // three mentions of the berth have to change together.
             fishingData(0, {{"", 0, 1}, {"", 0, 2}}, {0, 0}, 0, 2);
             for (const auto& [item, count] : FishingConfig::share()->getItemExpandBoat(3)) give(item, count);
             return FishingObject::share()->getBoatFishing()->doBuildBoat(3);
         }},
        {cmd::kHarvestLobster,
         [] {
             // Both slots started at second 1, so their production is long finished. The pool's
             // level of 2 matches the two slots that the loop below goes through.
             fishingData(0, {}, {1, 1}, 0, 2);
             LobsterPool* pool = FishingObject::share()->getLobsterPool();
             // canHarvest is asked before doHarvest, and a slot that refuses is followed by the
             // next. The first harvest that goes out ends the loop, so one call makes one request.
             for (int slot = 0; slot < pool->getLevel(); ++slot)
                 if (pool->canHarvest(slot) && pool->doHarvest(slot)) return true;
             return false;
         }},
        {cmd::kUpgradeLobsterPool,
         [] {
             // The pool is given at level 1, so there is a higher level to go to even if an
             // earlier ask left it upgraded.
             fishingData(0, {}, {0}, 0, 1);
             me()->addGold(1000000);
             LobsterPool* pool = FishingObject::share()->getLobsterPool();
             pool->doUpgrade(false);
             pool->onDoLassItemListener({});  // the confirmation's yes
             return true;
         }},
        {cmd::kQuickProduceLobster,
         [] {
             // The first slot started now and the second is empty, marked by 0, so exactly one
             // slot is at work. The pool itself is then asked which one that is, instead of a slot
             // number being assumed.
             fishingData(0, {}, {static_cast<int>(now()), 0}, 0, 2);
             LobsterPool* pool = FishingObject::share()->getLobsterPool();
             me()->addXu(1000);
             return pool->doQuickProduce(pool->getIndexCooking(), 5);
         }},

        // Bees and honey.
        {cmd::kCollectHoney,
         [] {
             // Without a tree, begin() below would be read from an empty map, so the ask ends here
             // with false. The other honey asks open with the same check.
             if (HoneyObjectMgr::shared()->getTrees().empty()) return false;
             BeehiveTreeObject* tree = HoneyObjectMgr::shared()->getTrees().begin()->second.get();
             BeehiveObject* hive = tree->getBeehiveObject(0);
             if (!hive) return false;
             // The hive is filled to the store size from the configuration, so there is honey to
             // take whatever the hive held before.
             hive->setNectar(HoneyConfig::shared()->getBeehiveConfig()->nectarStore);
             tree->doHarvestBeehive(0);
             return true;
         }},
        {cmd::kQuickFullNectar,
         [] {
             if (HoneyObjectMgr::shared()->getTrees().empty()) return false;
             BeehiveTreeObject* tree = HoneyObjectMgr::shared()->getTrees().begin()->second.get();
             // The hive is emptied first so that a full store is left to buy. A hive that was
             // already full would give the rubies nothing to do. The result of the call is a
             // number, and above zero counts as sent.
             if (BeehiveObject* hive = tree->getBeehiveObject(0)) hive->setNectar(0);
             me()->addXu(1000);
             return HoneyObjectMgr::shared()->doQuickFullNectarBeehive(0, tree) > 0;
         }},
        {cmd::kUpgradeBeehiveTree,
         [] {
             if (HoneyObjectMgr::shared()->getTrees().empty()) return false;
             me()->addXu(1000);
             HoneyObjectMgr::shared()->doUpgradeBeehiveTree(
                 HoneyObjectMgr::shared()->getTrees().begin()->second.get());
             return true;
         }},
        {cmd::kBeehiveTreeData,
         [] {
             // One request brings two replies, the trees under this command and the flowers under
             // kBushFlowerData, so the entry for the flowers makes the very same call.
             HoneyObjectMgr::shared()->doGetDataInfoHoney();
             return true;
         }},
        {cmd::kBushFlowerData,
         [] {
             HoneyObjectMgr::shared()->doGetDataInfoHoney();
             return true;
         }},

        // The weekly feeding event.
        {cmd::kGetEventVereDaz,
         [] {
             VereDazManager::share()->sendGetInfoEvent();
             return true;
         }},
        {cmd::kRankingList,
         [] {
             VereDazManager::share()->sendGetRankingList();
             return true;
         }},
        {cmd::kRewardInfo,
         [] {
             VereDazManager::share()->sendRequestRewardInfo();
             return true;
         }},
        {cmd::kGetSpinVereDazInfo,
         [] {
             VereDazManager::share()->sendGetSpinVereDazInfo();
             return true;
         }},

        // The spin car.
        {cmd::kGetSpinCar,
         [] {
             SpinCar::share()->sendGetSpinCar();
             return true;
         }},
        {cmd::kSpinCar,
         [] {
             SpinCar::share()->doSpinCar();
             return SpinCar::share()->isSpinPending();
         }},
        {cmd::kBuySpinCar,
         [] {
             me()->addXu(1000);
             return SpinCar::share()->doBuySpinRuby();
         }},

        // The Christmas event.
        {cmd::kGetNoelEventStatics,
         [] {
             NoelEventMgr::shared()->requestGetStatic();
             return true;
         }},
        {cmd::kGetMyNoelEventInfo,
         [] {
             NoelEventMgr::shared()->requestGetInfo();
             return true;
         }},
        {cmd::kGetListItemToSelect,
         [] {
             NoelEventMgr::shared()->requestGetListItem();
             return true;
         }},
        {cmd::kGetNoelRanking,
         [] {
             NoelEventMgr::shared()->requestGetRanking();
             return true;
         }},

        // The horse-year event.
        {cmd::kGetDataHorse,
         [] {
             EventHorse2014::share()->sendGetData();
             return true;
         }},
        {cmd::kBuyItemEvent,
         [] {
             me()->addXu(1000);
             EventHorse2014::share()->buyItem("ei_a", 2);
             return true;
         }},

        // The zoo event.
        {cmd::kGetEventAnimalData,
         [] {
             AnimalManager::share()->sendGetData();
             return true;
         }},
        {cmd::kGetAnimalItemList,
         [] {
             AnimalManager::share()->sendGetAnimalShopData();
             return true;
         }},
        {cmd::kBuyKey,
         [] {
             me()->addXu(1000);
             AnimalManager::share()->sendBuyKey();
             return true;
         }},
        {cmd::kFriendEventAnimal,
         [] {
             AnimalManager::share()->sendRequestFriendEventAnimal();
             return true;
         }},

        // The session's connection.
        // The connection made: its handshake goes out, as the socket's listener sends it.
        {cmd::kHandshake,
         [] {
             game->clientListener->onFinishConnect(true);
             return true;
         }},
        {cmd::kLogin,
         [] {
             game->sendLogin();
             return true;
         }},
        {cmd::kResetAccountVuri,
         [] {
             // The account's data is put in place before the reset, because the reset is meant for
             // a player who is known on that network.
             SocialMgr::shared()->setUserSocialData(SocialMgr::kVuri, "Ann", "v100000009", "", "");
             SocialMgr::shared()->getRiroRez()->resetAccountIdVuri();
             return true;
         }},

        // The rest of the load chain.
        {cmd::kGetCoopData, reloadFarm},
        {cmd::kGetAnimalData, reloadFarm},
        {cmd::kGetMachineData, reloadFarm},
        {cmd::kGetDataPetCoop, reloadFarm},
        {cmd::kGetDataPet, reloadFarm},
        {cmd::kGetExpansionData,
         [] {
             sendPacket<SendGetExpansionData>(me()->getUId());
             return true;
         }},

        // Road shops and the newspaper's discount.
        {cmd::kBuyRoadsideItem,
         [] {
             std::vector<std::unique_ptr<RoadShopItem>> slots;
             slots.push_back(std::make_unique<RoadShopItem>());
             slots.back()->itemId = "crop_wheat";
             slots.back()->count = 2;
             slots.back()->price = 10;
             // The stand's slots are handed to the manager directly, without a request and a
             // reply. Ownership moves with them, so the local vector must not be used afterwards.
             RoadShopMng::shared()->processGetShopData(0, std::move(slots));
             me()->addGold(100);
             RoadShopMng::shared()->processBuyItem(0);
             // Slot 0 was the one bought, 2 wheat for 10 gold, so the manager naming it as the
             // slot being bought shows that the request is out.
             return RoadShopMng::shared()->getSlotBuying() == 0;
         }},
        // A purchase at the neighbour's stand, its slot as the stand showed it.
        {cmd::kBuyNpcShop,
         [] {
             std::vector<std::unique_ptr<RoadShopItem>> slots;
             slots.push_back(std::make_unique<RoadShopItem>());
             slots.back()->itemId = "crop_corn";
             slots.back()->count = 2;
             slots.back()->price = 10;
             RoadShopMng::shared()->processGetShopData(0, std::move(slots));
             // The purchase belongs to this command just while the manager counts the open stand
             // as the neighbour's. The test comes after the slots are handed over and before the
             // buy, so no purchase goes out under another command.
             if (!RoadShopMng::shared()->isNPCShop()) return false;
             me()->addGold(100);
             RoadShopMng::shared()->processBuyItem(0);
             return RoadShopMng::shared()->getSlotBuying() == 0;
         }},
        {cmd::kBuyDiscount,
         [] {
             // Offers that are already there are used as they are. Otherwise one is fed in through
             // a held request: 5 wheat at a price of 50.
             if (NewspaperMng::shared()->getOffers().empty()) {
                 hold(cmd::kGetDataNewspaperAds);
                 NewspaperMng::shared()->requestPaperDiscountData();
                 answer(cmd::kGetDataNewspaperAds,
                        standin::WireWriter().text("crop_wheat").i16(5).i32(50).u8(0).bytes());
             }
             // Read again after the reply, since the list was empty when it was first tested. If
             // it is still empty, front() would be undefined, so the ask gives up.
             std::vector<NewspaperAdsItem*> offers = NewspaperMng::shared()->getOffers();
             if (offers.empty()) return false;
             // Both currencies are topped up, so the ask doesn't depend on which of them the offer
             // at the front is sold for.
             me()->addXu(1000);
             me()->addGold(100000);
             NewspaperMng::shared()->requestBuyDiscount(offers.front());
             return true;
         }},

        // Payment channels.
        {cmd::kUseCardTelco,
         [] {
             ExchangePaymentObject::share()->doSendCard(true, 1, "12345678", "87654321", 10000);
             return true;
         }},
        // A card of the southeast Asian markets goes to their channel.
        {cmd::kInfoPaySea,
         [] {
             // The language version is a global setting, so its old value is kept and put back.
             // The call itself is the same as the one in the kUseCardTelco ask, and this setting
             // alone sends it to the other channel. An early return added between the two
             // assignments would leave every later ask on the changed setting.
             const int was = ConfigBuild::LANGUAGE_VERSION;
             ConfigBuild::LANGUAGE_VERSION = 2;
             ExchangePaymentObject::share()->doSendCard(true, 1, "12345678", "87654321", 10000);
             ConfigBuild::LANGUAGE_VERSION = was;
             return true;
         }},
        {cmd::kGetLinkPayAtm,
         [] {
             ExchangePaymentObject::share()->sendGetLinkPayAtm("gold");
             return true;
         }},
        {cmd::kBuyItemOnGoogle,
         [] {
             ExchangePaymentObject::share()->sendReceiptGoogle("{\"orderId\":\"1\"}", "sig");
             return true;
         }},
        {cmd::kPromoteFirstPay,
         [] {
             ExchangePaymentObject::share()->sendGetDataInfoCard();
             return true;
         }},
        {cmd::kOtpVerifyPaymentSea,
         [] {
             ExchangePaymentObject::share()->doVerifyOtp("t1", "c1", 1, "1234");
             return true;
         }},
        {cmd::kReceiveGiftPayRubi,
         [] {
             PayRubiObject* gifts = PayRubiObject::share();
             for (int i = 0; i < gifts->getBoxCount(); ++i) {
                 ObjectItemBoxGift* box = gifts->getObjectItemBoxGift(i);
                 // Boxes already received can't be asked for again, and a missing box can't be
                 // read, so both are passed over until an open one turns up.
                 if (!box || box->received) continue;
                 hold(cmd::kGetDataPayRubi);
                 gifts->sendGetData();
                 // The reply reports exactly as many rubies paid as this box demands, so a box for
                 // 100 is answered with 100, and lists no boxes as received. The figures have to
                 // be in before doReceiveGift, which needs the box to have been reached.
                 answer(cmd::kGetDataPayRubi, standin::WireWriter().i32(box->ruby).i16(0).bytes());
                 gifts->doReceiveGift(i);
                 return true;
             }
             return false;
         }},
        {cmd::kGetHelpGiftList,
         [] {
             // Brings the player up to the friendly manager's minimum level first, adding nothing
             // if the level is already there.
             me()->addLevel(std::max(0, FriendlyManager::kMinLevel - me()->getLevel()));
             FriendlyManager::share()->getSpinData();
             return true;
         }},

        // Guilds.
        {cmd::kCreateGuild,
         [] {
             me()->addGold(1000000);
             // leadGuild is not used here, because a player who already has a guild would not be
             // founding one. The waiting state of the manager tells whether the request went out.
             GuildMgr::share()->doCreateGuild("Acorn", 5, 1, false);
             return GuildMgr::share()->isWaiting();
         }},
        {cmd::kJoinGuild,
         [] {
             leadGuild();
             GuildMgr::share()->sendJoinGuild(7);
             return true;
         }},
        {cmd::kLeaveGuild,
         [] {
             leadGuild();
             GuildMgr::share()->doLeaveGuildOwner();
             return true;
         }},
        {cmd::kUnlockGuild,
         [] {
             me()->addGold(1000000);
             GuildMgr::share()->doUnlockGuild(false);
             return true;
         }},
        {cmd::kGetListMemberRequire,
         [] {
             leadGuild();
             GuildMgr::share()->sendGetListJoin();
             return true;
         }},
        {cmd::kFinishUnlockGuild,
         [] {
             GuildMgr::share()->sendFinishUnlockGuild();
             return true;
         }},
        {cmd::kQuickFinishUnlockGuild,
         [] {
             me()->addXu(1000);
             return GuildMgr::share()->doQuickFinishUnlock(5);
         }},
        {cmd::kGetShopGuild,
         [] {
             leadGuild();
             GuildMgr::share()->sendGetDataShopGuild();
             return true;
         }},
        {cmd::kSellItemGuild,
         [] {
             leadGuild();
             give("crop_wheat", 2);
             GuildMgr::share()->doPutItemToSell("crop_wheat", 2, 10, 0);
             return true;
         }},
        {cmd::kBuyItemGuild,
         [] {
             leadGuild();
             // An offer that can be bought is looked for first, and the shop is filled just when
             // there is none. The record fed in holds 2 corn at 20, is open for another 86400
             // seconds and is sold by 900002, so neither the check for a bought record nor the one
             // for the player's own rules it out.
             if (!guildOffer()) {
                 hold(cmd::kGetShopGuild);
                 GuildMgr::share()->sendGetDataShopGuild();
                 answer(cmd::kGetShopGuild, standin::WireWriter()
                                                .i16(1)
                                                .i32(3)
                                                .text("crop_corn")
                                                .i32(2)
                                                .i32(20)
                                                .i32(static_cast<int>(now() + 86400))
                                                .i32(900002)
                                                .text("")
                                                .text("willow")
                                                .bytes());
             }
             // Searched again because the reply may have brought the record in. It is still
             // tested, as the shop's data could hold nothing to buy.
             ItemShopGuild* offer = guildOffer();
             if (!offer) return false;
             // The gold follows from the offer itself: for the record above 20 + 1000 = 1020 is
             // granted.
             me()->addGold(offer->price + 1000);
             GuildMgr::share()->doBuyItem(offer, false);
             return true;
         }},
        {cmd::kEditInfoGuild,
         [] {
             leadGuild();
             me()->addGold(1000000);
             // Editing takes two steps, as on the screen: the new values are announced, then
             // confirmed. Both calls must carry the same guild, emblem number and name.
             GuildMgr::share()->doReadyEditGuild(7, 2, "Birch");
             GuildMgr::share()->doEditGuild(7, 2, "Birch", false);
             return GuildMgr::share()->isWaiting();
         }},
        // The leader removes the member willow, confirming as the dialog does.
        {cmd::kKickMemGuild,
         [] {
             leadGuild();
             GuildMgr* guilds = GuildMgr::share();
             const GuildMgr::MemberMap* members = guilds->getMemberListGuild(guilds->getIdGuildOwner());
             // The list may be null, and at() throws on a missing key, so both are tested before
             // the member is read. Willow is in the list because leadGuild has just fed it in.
             if (!members || !members->count(900002)) return false;
             // doKickMem takes no argument: it acts on the member named by this first call, so the
             // order can't be changed. The pointer handed over still belongs to the member list.
             guilds->doReadyKickMem(members->at(900002).get());
             guilds->doKickMem();
             return guilds->isWaiting();
         }},
        {cmd::kGetMoneyShopGuild,
         [] {
             leadGuild();
             // The gold of a sale needs three stages: an offer of the player's, its purchase by a
             // member, and the collection. This is the first, played just when the player has no
             // offer yet. It puts 2 wheat at 10 into slot 4, and the reply confirms the same slot,
             // amount, price and item.
             if (GuildMgr::share()->getShopUserList().empty()) {
                 hold(cmd::kSellItemGuild);
                 give("crop_wheat", 2);
                 GuildMgr::share()->doPutItemToSell("crop_wheat", 2, 10, 4);
                 answer(cmd::kSellItemGuild,
                        standin::WireWriter().i32(4).i32(2).i32(10).text("crop_wheat").bytes());
             }
             // The player's offer, bought by willow as the server tells the guild; its gold collected
             // with a tap on its slot.
             std::vector<standin::Bytes> sales;
             // The notices are collected first and delivered in a second loop, because delivering
             // one marks a record as bought and so changes the shop while it would still be
             // walked. Each notice repeats the record's own amount, price, item and slot, so it
             // fits whatever offer is found.
             for (const auto& [slot, record] : GuildMgr::share()->getItemShop())
                 if (record && record->uIdSeller == me()->getUId() && !record->isBought())
                     sales.push_back(standin::WireWriter()
                                         .i32(900002)
                                         .i32(record->num)
                                         .i32(record->price)
                                         .text(record->itemId)
                                         .text("")
                                         .text("willow")
                                         .i32(slot)
                                         .u8(0)
                                         .bytes());
             // No hold is needed for these. A notice is sent by the server on its own and doesn't
             // answer any request of the game.
             for (const standin::Bytes& sale : sales) answer(cmd::kNotifyBuyItemGuild, sale);
             // The first offer marked as sold is tapped, which asks for its gold, and the function
             // ends there. If no notice took effect there is no such record and the result is
             // false.
             for (const auto& [slot, record] : GuildMgr::share()->getShopUserList())
                 if (record && record->isBought()) {
                     GuildMgr::share()->doActionShopByIndex(slot);
                     return GuildMgr::share()->isWaiting();
                 }
             return false;
         }},
        {cmd::kGetDataShopUser,
         [] {
             leadGuild();
             GuildMgr::share()->sendGetDataShopUser();
             return true;
         }},
        {cmd::kResponseJoinGuild,
         [] {
             leadGuild();
             GuildMgr::share()->sendAcceptJoin(900004);
             return true;
         }},

        // The mine map.
        {cmd::kGetDataMineMap,
         [] {
             game->mineMapWorld->sendGetDataMineMap(false, false);
             return true;
         }},
        // A tool is used on its own only in the map's tutorial; after it, uses go in batches.
        {cmd::kUseToolMineMap,
         [] {
             // The map is entered at tutorial step 0, where a single use is sent at once. The
             // entry kUseListToolMineMap makes the same call at step 9, and there the use waits
             // for sendListToolUse.
             mineMap(0);
             give("tool_pickaxe", 1);
             game->mineMapWorld->sendUseToolAtPos(1, 1, "tool_pickaxe", 0);
             return true;
         }},
        {cmd::kReceiveGiftMineMap,
         [] {
             mineMap(9);
             // The chest lies at (0, 1) on the board that mineMap lays out.
             game->mineMapWorld->doGetGiftAt(0, 1);
             return true;
         }},
        {cmd::kFeedMonsterMineMap,
         [] {
             game->mineMapWorld->sendFeedMonster(16, 16, 1);
             return true;
         }},
        {cmd::kFinishMineMap,
         [] {
             game->mineMapWorld->sendFinishMineMap();
             return true;
         }},
        // The batch of the uses made since the last one goes out.
        {cmd::kUseListToolMineMap,
         [] {
             mineMap(9);
             give("tool_pickaxe", 1);
             // This use is merely noted, since the tutorial is done. Without it the batch sent on
             // the next line would have nothing in it.
             game->mineMapWorld->sendUseToolAtPos(1, 1, "tool_pickaxe", 0);
             game->mineMapWorld->sendListToolUse();
             return true;
         }},

        // The helper, auto play and the lucky box.
        {cmd::kReceiveLuckyBox,
         [] {
             LuckyBoxObject* box = LuckyBoxObject::share();
             // A box already on offer is kept, so an earlier answer isn't overwritten. Otherwise 2
             // wheat are offered through a held request.
             if (!box->isBoxOffered()) {
                 hold(cmd::kGetLuckyBox);
                 box->doGetDataLuckyBox(false);
                 answer(cmd::kGetLuckyBox,
                        standin::WireWriter().text("crop_wheat").i16(2).u8(0).i32(0).bytes());
             }
             if (!box->canReceiveGift()) return false;
             box->doOpenBoxLucky();
             // A box that demands rubies isn't opened by the first call, so the price is read,
             // granted with 10 to spare, and the box is opened by paying. The item is read after
             // the first call because both ways start with it.
             if (box->getItem().needRuby) {
                 me()->addXu(box->getRubiToOpen() + 10);
                 box->doOpenBoxByRubi();
             }
             // The offer is gone once the opening has been asked for, which serves as the sign
             // that the request is out.
             return !box->isBoxOffered();
         }},
        {cmd::kHireZava,
         [] {
             me()->addXu(1000);
             ZavaNpcObject::share()->doHireZava(0);
             return ZavaNpcObject::share()->isWaitingResponse();
         }},
        {cmd::kRequestItemHireZava,
         [] {
             ZavaNpcObject::share()->doRequestItem("crop_wheat");
             return ZavaNpcObject::share()->isWaitingResponse();
         }},
        {cmd::kBuyItemHireZava,
         [] {
             me()->addGold(100000);
             ZavaNpcObject::share()->doBuyItem(0, false);
             return ZavaNpcObject::share()->isWaitingResponse();
         }},
        {cmd::kCollectItemHireZava,
         [] {
             ZavaNpcObject* zava = ZavaNpcObject::share();
             // Collecting needs something bought and waiting in the store. If nothing is there,
             // the helper's data is fed in with 2 wheat in that place.
             if (!zava->hadItemBoughtToStore()) {
                 hold(cmd::kGetDataZava);
                 zava->doGetData();
                 standin::WireWriter data;
                 // The first time is an hour ahead, so the helper's hire is still running. The
                 // fields after it are read by position: six 16-bit zeros stand before the wheat
                 // and nine 32-bit ones behind it, and one too many or too few would shift the
                 // item or the end of the body.
                 data.i64(now() + 3600).i64(0).text("");
                 for (int i = 0; i < 6; ++i) data.i16(0);
                 data.text("crop_wheat").i16(2).u8(0);
                 for (int i = 0; i < 9; ++i) data.i32(1);
                 answer(cmd::kGetDataZava, data.bytes());
             }
             zava->doCollectItem();
             // The store was full when the collection was asked for, either from before or through
             // the reply above, so an empty store now shows that the request was made.
             return !zava->hadItemBoughtToStore();
         }},
        {cmd::kCancelItemHireZava,
         [] {
             ZavaNpcObject::share()->doCancelItem();
             return true;
         }},
        {cmd::kBuyPackAutoPlay,
         [] {
             me()->addXu(1000);
             // The pack is written out here instead of being picked from a list the server gives:
             // an hour, 3600 seconds, for 5 rubies. The 1000 rubies granted above cover it.
             GEM_TIME_AUTO_PLAY pack;
             pack.ruby = 5;
             pack.time = 3600;
             pack.id = 1;
             return AutoPlayObject::share()->doBuyPack(pack, TYPE_PACK_DOG_CARE);
         }},

        // Fishing's dock and the lobster pool's building.
        {cmd::kUnlockFishTent,
         [] {
             // The dock is given as ruined, which is the state the unlocking starts from. Without
             // this step a farm with a built dock would have nothing to unlock.
             fishingData(-1, {}, {0}, 0, 1);
             me()->addGold(1000000);
             FishingObject::share()->doUnlockDockFishing(false);
             FishingObject::share()->onDoLassItemListener({});  // the confirmation's yes
             return FishingObject::share()->isRequestPending();
         }},
        {cmd::kFinishFishTent,
         [] {
             // A start of 1 is neither the -1 of a ruin nor the 0 of a finished dock: the dock
             // counts as under construction since the first second of the clock, so its time is
             // long up and the finish can be reported.
             fishingData(1, {}, {0}, 0, 1);
             FishingObject::share()->doFinishBuiltDockFishing();
             return true;
         }},
        {cmd::kQuickBuildFishTent,
         [] {
             // Here construction starts now, so time is left for the rubies to buy off.
             fishingData(now(), {}, {0}, 0, 1);
             me()->addXu(1000);
             return FishingObject::share()->doQuickFinishDockFishing();
         }},
        {cmd::kBuildLobster,
         [] {
             // The pool is given as not bought and without slots, so that a purchase makes sense.
             fishingData(0, {}, {}, -1, 1);
             // The machine bought in the shop and placed where the pool stood.
             if (Model* old = world()->getModelByType(ModelKind::LobsterMachine, "lobster_machine"))
                 world()->removeModel(old);
             // The new machine is created after the old one has been taken off the map, so there
             // is just one and the old one's ground is free again when the tile is searched.
             Model* machine = world()->createModel(ModelKind::LobsterMachine, "lobster_machine");
             if (!machine) return false;
             // The search uses the machine's own area, so the whole building fits on the ground
             // and not merely its first tile.
             const eng::Point tile = freeTile(machine->getArea());
             machine->setPosLogic(tile);
             machine->setPostionFromLogicPos(tile);
             me()->addGold(100000);
             itemShop entry = shopEntry("lobster_machine", ModelKind::LobsterMachine, 100);
             return guiMgr->shop->buyModel(machine, &entry, 0) == 1;
         }},
        {cmd::kQuickBuildLobster,
         [] {
             // The pool's construction starts now and can be shortened. The next ask gives the
             // start as 1 instead, so that the construction is over and can be reported as
             // finished.
             fishingData(0, {}, {0}, now(), 1);
             me()->addXu(1000);
             return FishingObject::share()->getLobsterPool()->doQuickBuild(5);
         }},
        {cmd::kFinishBuildLobster,
         [] {
             fishingData(0, {}, {0}, 1, 1);
             FishingObject::share()->getLobsterPool()->sendFinishBuild();
             return true;
         }},

        // Bees.
        // A bee bought in the shop and dropped on the beehive tree.
        {cmd::kPutBee,
         [] {
             // The tree with its first beehive empty, as the honey data gives it.
             hold(cmd::kGetHoneyData);
             // One command is held, yet two replies follow by hand, since the honey request is
             // answered in two parts. The second says that there are 0 flowers, which completes
             // the exchange.
             HoneyObjectMgr::shared()->doGetDataInfoHoney();
             answer(
                 cmd::kBeehiveTreeData,
                 standin::WireWriter().i16(0).i32(0).i32(12).i32(21).i32(900).i32(1).i32(0).i32(0).bytes());
             answer(cmd::kBushFlowerData, standin::WireWriter().i32(0).bytes());
             if (HoneyObjectMgr::shared()->getTrees().empty()) return false;
             BeehiveTreeObject* tree = HoneyObjectMgr::shared()->getTrees().begin()->second.get();
             if (!tree->getBeehiveModel()) return false;
             auto* bee = dynamic_cast<BeeModel*>(world()->createModel(ModelKind::Bee, "bee"));
             if (!bee) return false;
             // The bee goes through its shop set-up before it is placed, in the order in which a
             // purchase makes it.
             bee->onCreatWhenBuy();
             BeehiveTreeModel* model = tree->getBeehiveModel();
             bee->setPosLogic(model->getPosLogic());
             // Held over the first beehive's picture, as the player drops it; the pictures are laid out
             // when they are drawn.
             world()->getMapLayer()->moveViewPointToCenter(model->getPosition());
             // 100 steps of 0.025 seconds let 2.5 seconds pass in the game. The view was moved to
             // the tree beforehand, because the positions read below exist just after the hives
             // have been drawn on the screen.
             for (int i = 0; i < 100; ++i) eng::Director::getInstance()->step(0.025f);
             const eng::Point bone = model->getPosBoneBeehive(0);
             // Being equal to the bone's position means not found yet, and all the loops watch for
             // that. Points around the bone are tried in steps of 4, up to 40 sideways and 60 up
             // or down, until the model reports a touch on beehive 0. If the offset (0, 0) itself
             // hits, the value doesn't change, so the search goes on to the neighbouring points.
             eng::Point over = bone;
             for (int dy = 0; dy <= 60 && over == bone; dy += 4)
                 for (int dx = 0; dx <= 40 && over == bone; dx += 4)
                     for (const eng::Point& d :
                          {eng::Point(dx, -dy), eng::Point(-dx, -dy), eng::Point(dx, dy)})
                         if (model->checkOnTouchBeehive(bone + d) == 0) {
                             // The break leaves the innermost loop alone. The two outer loops stop
                             // through their own conditions, because over now differs from bone.
                             over = bone + d;
                             break;
                         }
             // The point found is in the tree model's space, while the bee's position counts in
             // its parent's. It goes through world space in between; set directly, the bee would
             // land elsewhere and miss the hive.
             bee->setPosition(bee->getParent()->convertToNodeSpace(model->convertToWorldSpace(over)));
             me()->addGold(1000);
             itemShop entry = shopEntry("bee", ModelKind::Bee, 100);
             return guiMgr->shop->buyBee(bee, &entry, 0) == 1;
         }},
        {cmd::kCutBushFlower,
         [] {
             HoneyObjectMgr* honey = HoneyObjectMgr::shared();
             // The tree and the flower are fed in just when the farm has no flower. A farm that
             // already has flowers is left as it is, and then one with the id 950 has to be among
             // them.
             if (!honey->hadAnyBushFlower()) {
                 hold(cmd::kGetHoneyData);
                 honey->doGetDataInfoHoney();
                 answer(cmd::kBeehiveTreeData, standin::WireWriter()
                                                   .i16(0)
                                                   .i32(0)
                                                   .i32(12)
                                                   .i32(21)
                                                   .i32(900)
                                                   .i32(1)
                                                   .i32(0)
                                                   .i32(0)
                                                   .bytes());
                 // One flower, and the last number, 950, is the id under which it is looked up
                 // below. The tree's reply goes first, as in the bee ask.
                 answer(cmd::kBushFlowerData,
                        standin::WireWriter().i32(1).i16(0).i32(0).i32(14).i32(21).i32(950).bytes());
             }
             BushFlowerObject* flower = honey->getBushFlower(950);
             if (!flower || !flower->getBushFlowerModel()) return false;
             // The cutting tool is named by the configuration, which may be missing; the cut is
             // then asked for without giving one.
             if (const BushFlower_Config* config = HoneyConfig::shared()->getBushFlowerConfig())
                 give(config->toolCut, 1);
             honey->cutBussFlower(flower->getBushFlowerModel());
             return true;
         }},

        // The weekly feeding event.
        {cmd::kFeedVereDaz,
         [] {
             VereDazManager::share()->sendFeedVeredaz(false);
             return true;
         }},
        {cmd::kChangeVereDazFood,
         [] {
             // The balance ends where it began: 2 rubies are granted and then taken as the price,
             // before the request that names the change is sent.
             me()->addXu(2);
             me()->addXu(-2);
             VereDazManager::share()->sendRequestChangeVereDazFood(2);
             return true;
         }},
        {cmd::kRecoverCombo,
         [] {
             VereDazManager::share()->sendRecoverCombo(0);
             return true;
         }},
        {cmd::kClaimReward,
         [] {
             VereDazManager::share()->sendRequestClaimReward();
             return true;
         }},
        {cmd::kChoosePackSpinVereDaz,
         [] {
             VereDazManager::share()->sendChoosePackSpinVereDaz(0, 0);
             return true;
         }},
        {cmd::kSufferSpinVereDaz,
         [] {
             VereDazManager::share()->sendSufferSpinVereDaz(0);
             return true;
         }},
        {cmd::kClaimSpinVereDaz,
         [] {
             // A prize chosen in the first open pack, as the packs' screen reckons what a claim asks.
             VereDazManagerObject& week = VereDazManager::share()->getState();
             // The state is a reference, so these lines change the manager's own week. They need
             // at least one pack and one choice to write to; without them the claim is sent on the
             // state as it is.
             if (!week.packList.empty() && !week.choosedArray.empty()) {
                 // The weight is set far above any likely threshold and at least one weight point
                 // exists, so the first pack counts as reached. Prize 0 is then chosen in it and
                 // its received mark is cleared, or the pack would have nothing left to claim.
                 week.weight = 1000000;
                 if (week.weightPoints.empty()) week.weightPoints.push_back(0);
                 week.choosedArray[0] = 0;
                 if (!week.hasReceivedReward.empty()) week.hasReceivedReward[0] = false;
                 // Has to come last, since it works out the claim from the fields set above, and
                 // before the send, which uses its result.
                 VereDazManager::share()->calRewardList();
             }
             VereDazManager::share()->sendClaimmSpinVereDaz();
             return true;
         }},

        // The Christmas event.
        {cmd::kSelectItemEvent,
         [] {
             NoelEventMgr::shared()->doSelectFood();
             return true;
         }},
        {cmd::kFeedNoelItem,
         [] {
             NoelEventMgr* noel = NoelEventMgr::shared();
             // With no food selected, the function that handles the selection's answer is called
             // directly with wheat. The food given next is read back from the manager, so it fits
             // an earlier selection just as well.
             if (!noel->hasSelectedItem()) noel->processSelectItemFood("crop_wheat", 5);
             give(noel->getSelectedFood(), 2);
             return noel->doFeedItem(1);
         }},
        {cmd::kSelectNoelBonus,
         [] {
             NoelEventMgr* noel = NoelEventMgr::shared();
             // The player's event figures are replaced by known ones, so the exchange below
             // doesn't depend on what earlier asks have spent.
             hold(cmd::kGetMyNoelEventInfo);
             noel->requestGetInfo();
             answer(cmd::kGetMyNoelEventInfo, standin::WireWriter().i32(5).i32(1000).bytes());
             noel->doExchangeCandy(0);
             return true;
         }},

        // The horse-year event.
        {cmd::kDrawLuckHorse,
         [] {
             EventHorse2014* horse = EventHorse2014::share();
             // One envelope is added just when none can be opened, so repeated asks don't pile
             // them up.
             if (!horse->canSelectLixi("ei_lucky")) horse->addItem("ei_lucky", 1);
             horse->selectLixi("ei_lucky");
             return true;
         }},
        {cmd::kExchangeLuckHorse,
         [] {
             EventHorse2014* horse = EventHorse2014::share();
             const std::string envelope = "ei_lucky";
             // Each ingredient is added in the full amount the recipe asks for. A missing recipe
             // adds nothing, and the check below then decides whether the exchange is possible at
             // all.
             if (const auto* recipe = EventHorse2014Config::share()->getItemRequire(envelope))
                 for (const auto& [item, count] : *recipe) horse->addItem(item, count);
             if (!horse->canExchangeLixi(envelope)) return false;
             horse->exchangeLixi(envelope);
             return true;
         }},

        // The zoo event.
        {cmd::kFeedEventAnimal,
         [] {
             AnimalManager* zoo = AnimalManager::share();
             // One animal is fed in when the zoo is empty: cute_panda, which wants 2 wheat. The
             // emptiness is tested again after the reply, because the first entry is read next and
             // an empty list has none.
             if (zoo->getAnimalList().empty()) {
                 hold(cmd::kGetEventAnimalData);
                 zoo->sendGetData();
                 answer(cmd::kGetEventAnimalData, standin::WireWriter()
                                                      .i32(4)
                                                      .i32(0)
                                                      .i32(30)
                                                      .i32(1)
                                                      .text("cute_panda")
                                                      .text("crop_wheat")
                                                      .i32(2)
                                                      .bytes());
             }
             if (zoo->getAnimalList().empty()) return false;
             const auto& [id, animal] = *zoo->getAnimalList().begin();
             // Feeding costs keys as well as food, so both are given. For the animal above that is
             // kFeedKeys keys and 2 wheat, and the request then names the same 2 wheat.
             zoo->addKey(AnimalManager::kFeedKeys);
             give(animal.itemId, animal.count);
             zoo->sendFeedEventAnimal(id, 0, {{animal.itemId, animal.count}});
             return true;
         }},
        {cmd::kUnlockCuteAnimal,
         [] {
             AnimalManager* zoo = AnimalManager::share();
             // The zoo is set back to locked, so the unlocking can be asked for again after an
             // earlier ask has already begun it.
             zoo->setUnlockState(ZooState::kLocked);
             me()->addGold(100000);
             me()->addLevel(std::max(0, AnimalManager::kUnlockLevel - me()->getLevel()));
             zoo->doUnlockAnimal(false, 0);
             return true;
         }},
        {cmd::kQuickUnlockAnimal,
         [] {
             me()->addXu(1000);
             AnimalManager::share()->sendQuickUnlock(0);
             return true;
         }},
        {cmd::kFinishUnlockAnimal,
         [] {
             AnimalManager::share()->sendFinishUnlockAnimal();
             return true;
         }},

        // Achievements.
        {cmd::kGetAchievementData,
         [] {
             farmreplies::sendNext<SendGetAchivementData>();
             return true;
         }},
        // As the achievements screen claims a tier.
        {cmd::kGetRewardAchievement,
         [] {
             const std::vector<ItemAchivement> all = AchivementMgr::getInstance()->getListAchivement();
             // Both are needed: an achievement to claim and the screen that sends the claim. The
             // list is a copy, so it isn't disturbed by the calls below.
             if (all.empty() || !guiMgr->achivements) return false;
             // The tier claimed is the one after the tier reached, so an achievement at tier 0
             // claims tier 1. The manager is then told of the same type and tier, and the two
             // calls have to agree for the answer to be credited to the right claim.
             guiMgr->achivements->doSendGetReward(all.front().type, all.front().tier + 1);
             AchivementMgr::getInstance()->noteClaim(all.front().type, all.front().tier + 1);
             return true;
         }},
        // Tutorial, achievements, notices and gift codes.
        // Asked with the player's information, as a load takes it.
        {cmd::kGetTutFinish, reloadFarm},
        {cmd::kGetListNotice,
         [] {
             NoticeMgr::shared()->requestGetListNotice();
             return true;
         }},
        {cmd::kGetContentNotice,
         [] {
             NoticeMgr::shared()->requestGetContentNotice(0);
             return true;
         }},
        // The gifts of a notice read and not yet received: 50 gold and 2 wheat.
        {cmd::kGetBonusNotice,
         [] {
             NoticeMgr* notices = NoticeMgr::shared();
             // Three exchanges build on one another: the notice is listed, its content is read,
             // then its gifts are asked for. Each of the first two is played just if its result is
             // missing, and all of them speak of the notice with index 0.
             const std::vector<NoticeData*> listed = notices->getItems();
             if (std::none_of(listed.begin(), listed.end(),
                              [](const NoticeData* n) { return n->index == 0; })) {
                 hold(cmd::kGetListNotice);
                 notices->requestGetListNotice();
                 answer(cmd::kGetListNotice,
                        standin::WireWriter().i16(1).u8(0).u8(1).text("Gifts").text("01/01").bytes());
             }
             if (!notices->getContent(0)) {
                 hold(cmd::kGetContentNotice);
                 notices->requestGetContentNotice(0);
                 // The first number is the notice's index. The gifts follow the texts as a count
                 // of 2 and two pairs of name and amount, so a third gift means raising the count
                 // too. The four empty texts at the end are fields the reader still expects.
                 answer(cmd::kGetContentNotice, standin::WireWriter()
                                                    .i32(0)
                                                    .u8(0)
                                                    .u8(0)
                                                    .text("")
                                                    .text("Gifts")
                                                    .text("For you")
                                                    .i16(2)
                                                    .text("gold")
                                                    .i32(50)
                                                    .text("crop_wheat")
                                                    .i32(2)
                                                    .text("")
                                                    .text("")
                                                    .text("")
                                                    .text("")
                                                    .bytes());
             }
             notices->requestReceiveGift(0);
             return true;
         }},
        {cmd::kGetAchievementDetail,
         [] {
             // The type asked about comes from the loaded list, so it names an achievement the
             // game knows. An empty list ends the ask before front() is read.
             const std::vector<ItemAchivement> all = AchivementMgr::getInstance()->getListAchivement();
             if (all.empty()) return false;
             AchivementMgr::getInstance()->sendGetDetail(all.front().type);
             return true;
         }},
        {cmd::kGiftCode,
         [] {
             giftCodeMgr->sendGiftCode("GIFT2024");
             return true;
         }},
    };
    return all;
}

// Successes that name what the loaded farm holds, tried before the bodies made of the shape alone; each
// made just before it is given, after its own request.
inline const std::map<int, std::function<std::vector<standin::Bytes>()>>& successesFor() {
    using namespace asks;
    using standin::WireWriter;
    // Each function returns a list of candidate bodies. An empty list means that the farm has
    // nothing to name for this command. The functions run at each lookup, so ids, tiles and times
    // are those of the moment, which a table of ready-made bytes could not give.
    static const std::map<int, std::function<std::vector<standin::Bytes>()>> all = {
        {cmd::kGetPlayerInfoSocial,
         [] {
             // Opens with the player's own id, because the ask for this command is about the
             // player too.
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i32(me()->getUId())
                                                    .text("Acorn farm")
                                                    .i32(12)
                                                    .text("http://a/b.png")
                                                    .text("Ann")
                                                    .u8(0)
                                                    .text("")
                                                    .bytes()};
         }},
        {cmd::kGetInfoPaymentUrl,
         [] { return std::vector<standin::Bytes>{WireWriter().text("{\"customPayment\":false}").bytes()}; }},
        {cmd::kGetExpansionData,
         [] {
             // Names a part that is still locked on this farm, so the answer has something to
             // change. With every part open there is no such name and the list stays empty.
             const std::vector<std::string>& locked = ExpansionMgr::shared()->getLockedParts();
             if (locked.empty()) return std::vector<standin::Bytes>{};
             return std::vector<standin::Bytes>{WireWriter().i16(1).text(locked.front()).bytes()};
         }},
        {cmd::kGetOrderNpc,
         [] {
             // A single order under the key 5, asking 1 wheat for 60 gold and 8 experience. The
             // keys sit inside a string, so a change in their spelling passes the compiler and
             // shows up just when the body is read.
             return std::vector<standin::Bytes>{
                 WireWriter()
                     .text("{\"5\":{\"require\":{\"crop_wheat\":1},\"reward\":{\"gold\":60,\"exp\":8},"
                           "\"avaiable\":1,\"isGreen\":0}}")
                     .u8(2)
                     .bytes()};
         }},
        {cmd::kReceiveTruckBonus,
         [] { return std::vector<standin::Bytes>{WireWriter().text("ticket_blue").bytes()}; }},
        // A fill, or a friend's help, names the crate it was sent for.
        {cmd::kFillCrateOrderBoat, [] { return cratesInFlight(); }},
        {cmd::kHelpOrderBoat, [] { return cratesInFlight(); }},

        {cmd::kGetInfoFriendFacebook,
         [] {
             // Five lists run side by side, each with its own count of 1: network id, level, farm
             // name, player id and a mark. A second friend would need a second value in each list
             // and all five counts raised to 2, or the reader would pair values of different
             // friends.
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i16(1)
                                                    .text("100000003")
                                                    .i16(1)
                                                    .i32(22)
                                                    .i16(1)
                                                    .text("Oak farm")
                                                    .i16(1)
                                                    .i32(900005)
                                                    .i16(1)
                                                    .u8(1)
                                                    .bytes()};
         }},
        {cmd::kGetInfoFriendVuri,
         [] {
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i16(1)
                                                    .text("100000004")
                                                    .i16(1)
                                                    .i32(23)
                                                    .i16(1)
                                                    .text("Ash farm")
                                                    .i16(1)
                                                    .i32(900006)
                                                    .i16(1)
                                                    .u8(1)
                                                    .bytes()};
         }},
        {cmd::kGetDynamicDataDeco,
         [] {
             // One body per decoration, each naming a single one by its id with the present time
             // as its start, so any of them is an answer that fits the farm.
             std::vector<standin::Bytes> out;
             for (const auto& [deco, effect] : DecoMgr::shared()->getDecoEffInModelList())
                 if (deco)
                     out.push_back(
                         WireWriter().i32(1).i32(deco->getAutoId()).i32(static_cast<int>(now())).bytes());
             return out;
         }},
        {cmd::kGetDataPet,
         [] {
             // The loop walks a copy of the pet list, because removing a pet changes the original
             // and would upset a loop over it. The house is emptied so that the one dog of the
             // answer finds room.
             if (PetCoop* house = petHouse())
                 for (Pet* pet : std::vector<Pet*>(house->getPets())) house->removePet(pet);
             // Looked up again because the first pointer ends with its if statement. The pet's
             // record names this house by its id, so without a house no body can be made.
             PetCoop* house = petHouse();
             if (!house) return std::vector<standin::Bytes>{};
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i16(1)
                                                    .i32(811)
                                                    .i32(house->getAutoId())
                                                    .text("pet_dog")
                                                    .i64(now() + 600)
                                                    .u8(1)
                                                    .bytes()};
         }},
        {cmd::kGetInfoPackageSellOff, [] { return std::vector<standin::Bytes>{sellOffDeal()}; }},
        // The farm's machines as the server keeps them, the bakery built.
        {cmd::kGetMachineData,
         [] {
             // Two machine records follow the count, each with name, tile, id and times, then two
             // lists with their own counts: the feed mill has 1 entry in the first and 2 in the
             // second, the bakery none in either.
             WireWriter w;
             w.i16(2);
             w.text("feed_mill").i32(7).i32(2).i32(0).i32(401).i64(now() - 60).i32(3).i64(0);
             w.i16(1).text("food_cow").i16(2).text("food_chicken").text("food_chicken");
             w.text("bakery").i32(13).i32(9).i32(1).i32(402).i64(0).i32(2).i64(0).i16(0).i16(0);
             // These fields come after both records rather than inside them, one pair of time and
             // item for each machine in the same order: the feed mill is at work on food_cow since
             // a minute ago, the bakery on nothing. A third machine needs its share here too.
             w.i64(now() - 60).text("food_cow").i64(0).text("");
             w.i32(1).i32(2);
             return std::vector<standin::Bytes>{w.bytes()};
         }},
        // The farm's decorations as the server keeps them, one more in the store.
        {cmd::kGetDecoData,
         [] {
             // Two lists in one body. The first is the store, 1 kind with 3 pieces; the second
             // holds the 4 placed decorations, each with name, id, tile and a closing byte. The
             // counts have to follow any line added or removed.
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i16(1)
                                                    .text("deco_flower_red")
                                                    .i16(3)
                                                    .i16(4)
                                                    .text("deco_fence_wood")
                                                    .i32(701)
                                                    .i32(10)
                                                    .i32(18)
                                                    .u8(0)
                                                    .text("deco_fence_wood")
                                                    .i32(702)
                                                    .i32(11)
                                                    .i32(18)
                                                    .u8(0)
                                                    .text("deco_wheat_cart")
                                                    .i32(703)
                                                    .i32(20)
                                                    .i32(20)
                                                    .u8(0)
                                                    .text("deco_fountain")
                                                    .i32(704)
                                                    .i32(1)
                                                    .i32(12)
                                                    .u8(1)
                                                    .bytes()};
         }},
        // The decoration whose product was collected names its tile.
        {cmd::kCollectProductDeco,
         [] {
             // An untouchable decoration is one whose product has been asked for, which is the
             // mark the ask leaves. The body names it by tile, not by id, so the position is read
             // from the model itself.
             std::vector<standin::Bytes> out;
             for (const auto& [deco, effect] : DecoMgr::shared()->getDecoEffInModelList())
                 if (deco && !deco->isTouchable())
                     out.push_back(WireWriter()
                                       .text("crop_wheat")
                                       .i32(static_cast<int>(deco->getPosLogic().x))
                                       .i32(static_cast<int>(deco->getPosLogic().y))
                                       .bytes());
             return out;
         }},
        // A purchase at a stand names the slot bought.
        {cmd::kBuyRoadsideItem, [] { return std::vector<standin::Bytes>{WireWriter().u8(0).bytes()}; }},
        {cmd::kBuyNpcShop, [] { return std::vector<standin::Bytes>{WireWriter().u8(0).bytes()}; }},
        {cmd::kPutAnimalIntoCoop,
         [] {
             // 777 is the new animal's id. The tile is the coop's own, not the one a step further
             // in where the ask dropped the chicken, so the answer points to the house the animal
             // belongs to.
             Model* coop = firstOf("chicken_habitat");
             if (!coop) return std::vector<standin::Bytes>{};
             const eng::Point at = coop->getPosLogic();
             return std::vector<standin::Bytes>{
                 WireWriter().i32(777).i32(static_cast<int>(at.x)).i32(static_cast<int>(at.y)).bytes()};
         }},
        {cmd::kBuyPet,
         [] {
             // Built like the chicken's answer: 778 is the new pet's id, and the tile is that of
             // the first pet house.
             PetCoop* house = petHouse();
             if (!house) return std::vector<standin::Bytes>{};
             const eng::Point at = house->getPosLogic();
             return std::vector<standin::Bytes>{
                 WireWriter().i32(778).i32(static_cast<int>(at.x)).i32(static_cast<int>(at.y)).bytes()};
         }},
        {cmd::kGetAchievementDetail,
         [] {
             return std::vector<standin::Bytes>{WireWriter()
                                                    .u8(AchivementMgr::kFieldWindowType + 1)
                                                    .i16(1)
                                                    .i32(static_cast<int>(now()))
                                                    .bytes()};
         }},
        // The mine yields an ore it names.
        {cmd::kMining,
         [] { return std::vector<standin::Bytes>{WireWriter().i16(1).text("ore_gold").bytes()}; }},
        // The notice whose gifts were asked for.
        {cmd::kGetBonusNotice, [] { return std::vector<standin::Bytes>{WireWriter().i32(0).bytes()}; }},
        // The member removed is the one the leader named.
        {cmd::kKickMemGuild, [] { return std::vector<standin::Bytes>{WireWriter().i32(900002).bytes()}; }},
        // The gold collected is of the own offer bought.
        {cmd::kGetMoneyShopGuild,
         [] {
             // Slots are taken from the player's own offers marked as bought, the state that the
             // ask brings about through the notices it feeds in. Run without that ask, the list
             // may be empty.
             std::vector<standin::Bytes> out;
             for (const auto& [slot, record] : GuildMgr::share()->getShopUserList())
                 if (record && record->isBought()) out.push_back(WireWriter().i32(slot).bytes());
             return out;
         }},
        {cmd::kGetShopGuild,
         [] {
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i16(1)
                                                    .i32(6)
                                                    .text("crop_corn")
                                                    .i32(2)
                                                    .i32(20)
                                                    .i32(static_cast<int>(now() + 86400))
                                                    .i32(900002)
                                                    .text("")
                                                    .text("willow")
                                                    .bytes()};
         }},
        {cmd::kPutBee,
         [] {
             // 55 is the new bee's id and 0 the beehive it was dropped on. The last number is the
             // key of the first tree, the same tree the ask picks, so the answer finds its way
             // back to it.
             if (HoneyObjectMgr::shared()->getTrees().empty()) return std::vector<standin::Bytes>{};
             return std::vector<standin::Bytes>{WireWriter()
                                                    .i32(55)
                                                    .i32(0)
                                                    .i32(HoneyObjectMgr::shared()->getTrees().begin()->first)
                                                    .bytes()};
         }},
        {cmd::kUpgradeBeehiveTree,
         [] {
             if (HoneyObjectMgr::shared()->getTrees().empty()) return std::vector<standin::Bytes>{};
             return std::vector<standin::Bytes>{
                 WireWriter().i32(HoneyObjectMgr::shared()->getTrees().begin()->first).i32(1).bytes()};
         }},
    };
    return all;
}

// The chat socket's requests, handed to the chat client.
inline const std::map<int, std::function<bool()>>& chatAsksFor() {
    // A table of its own is needed because the handshake and the login have the same command
    // numbers on both sockets, and one map can't hold two functions under one key.
    static const std::map<int, std::function<bool()>> all = {
        // The chat's connection made: its handshake goes out.
        {cmd::kHandshake,
         [] {
             ChatMgr::share()->onFinishConnect(true);
             return true;
         }},
        // The chat client logs in once its handshake is answered.
        {cmd::kLogin,
         [] {
             // Repeats the connection so that the handshake is out before its reply is given. No
             // login is called for here: it follows from the handling of that reply.
             ChatMgr::share()->onFinishConnect(true);
             // The reply goes to the chat manager itself. The answer helper would not do, since it
             // feeds the game's own listener, and the login would then leave on the wrong socket
             // or not at all.
             ChatMgr::share()->onReceived(
                 testsupport::replyPacket(cmd::kHandshake, 0, standin::WireWriter().text("k").bytes()).get());
             return true;
         }},
        {cmd::chat::kGetGuildChat,
         [] {
             ChatMgr::share()->doGetDataChatGuild();
             // The chat of a guild is asked for just by a member, so membership decides the
             // result. No guild is founded here: the player has to be in one already, through the
             // fixture or an earlier ask, or this reports false.
             return GuildMgr::share()->hadInGuild();
         }},
        {cmd::chat::kGetCountChatGuild,
         [] {
             ChatMgr::share()->doGetCountChatGuild();
             return GuildMgr::share()->hadInGuild();
         }},
        {cmd::chat::kGetListOnline,
         [] {
             ChatMgr::share()->doGetOnOffLine();
             return true;
         }},
    };
    return all;
}

}  // namespace replies
