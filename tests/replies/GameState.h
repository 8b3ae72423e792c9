/*
 * Reads the game's globals and shared managers into one flat map of text and reports how two such
 * maps differ. `state` hands the map to the snapshot functions in turn; they write through a
 * `Section`, which puts its own name before each key, and afterwards the sections the caller is
 * blind to are erased. A caller takes one state, lets a reply arrive, takes another and passes
 * both to `changes`, whose empty text means that nothing moved. Comparison is by key and by text,
 * so the same thing has to get the same key in both snapshots. An absent world or order manager
 * writes no keys of its own.
 */
#pragma once
// One snapshot of the game's state as the replies can set it, by name, so that two of them compare
// whole and their difference reads as the names that moved, each "before -> after": every holding (see
// Holdings.h), the farm on screen and whose it is, every map object with its kind, tile, state and
// times, and the state of each feature's manager: the order boat and its crates, the mine and the
// train gate, the docks, the fishing boats, the lobster pool, the beehives and flowers, the helper and
// its tray, auto play, the lucky box and its offer, the guild and its house, the zoo and its animals,
// the events' counters and rounds, the orders and visitors, the friends.
//
// Names start with their section ("boat: crate 0"), so that a snapshot can be taken blind to one
// section (`without`), as a check of what the snapshot sees. What walks, flies or runs on frames (the
// visitors, pets, animals, bees, the cars) is named with its kind and type only: its tile and its
// movement are not a reply's.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/ItemAutoObject.h"
#include "Game/BaseNPC.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/ZooGate.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/FoundationBuilding.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/ItemMemberGuild.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Game/Guild/ItemShopGuild.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/BeehiveObject.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Product.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "replies/Holdings.h"

namespace replies {

using State = std::map<std::string, std::string>;

namespace snapshot {

// Writes the names of one section.
class Section {
  public:
    // Keeps a reference to the map, so the State must outlive the section. Several sections may
    // write into one map, and two with the same name simply add to each other; a key written twice
    // keeps its last value.
    Section(State& into, std::string name) : into(into), name(std::move(name)) {}
    template <class T>
    void put(const std::string& what, const T& value) {
        // Any type with a stream operator is taken as the text it prints, so two values that print
        // alike count as equal.
        std::ostringstream text;
        text << value;
        into[name + ": " + what] = text.str();
    }
    // On an equal match a plain function is chosen before the template, so a bool lands here and
    // reads yes or no instead of 1 or 0.
    void put(const std::string& what, bool value) { into[name + ": " + what] = value ? "yes" : "no"; }
    void put(const std::string& what, const std::string& value) { into[name + ": " + what] = value; }
    void put(const std::string& what, const char* value) { into[name + ": " + what] = value; }
    template <class List>
    void list(const std::string& what, const List& items) {
        // Items are joined in the order the list gives them, so 3 then 5 becomes "[3,5]" and a
        // mere reordering counts as a change. An empty list still writes "[]", which differs from
        // a name that is not there at all.
        std::ostringstream text;
        const char* gap = "";
        for (const auto& item : items) {
            text << gap << item;
            gap = ",";
        }
        into[name + ": " + what] = "[" + text.str() + "]";
    }
    template <class Map>
    void counts(const std::string& what, const Map& items) {
        std::ostringstream text;
        const char* gap = "";
        for (const auto& [key, n] : items) {
            text << gap << key << " x" << n;
            gap = ",";
        }
        into[name + ": " + what] = "[" + text.str() + "]";
    }

  private:
    State& into;
    std::string name;
};

// This text is used in names as well as values: `mapObjects` tells standing objects without a
// server id apart by it, so 12 and 7 become "12,7" in the key itself.
inline std::string tile(const eng::Point& p) {
    std::ostringstream out;
    out << p.x << "," << p.y;
    return out.str();
}

// What a map object is on the map: its kind and type, and for what stands still its tile, its state and
// the times and counts of its production.
inline std::string objectOf(Model* model) {
    // The casts below are independent tests, not alternatives: an object adds the part of every
    // type it matches, one after another into a single text. The model must not be null;
    // `mapObjects` filters those out before calling.
    std::ostringstream out;
    out << "kind " << model->getType() << " " << model->getTypeId();
    // Walkers return early, before tile and state are written, because those move with the frames
    // and would show as changes between two snapshots that no reply had touched.
    if (dynamic_cast<BaseNPC*>(model) || dynamic_cast<Animal*>(model)) {
        // No contract reads as -1, so a contract that begins shows as -1 turning into its start
        // time, and one that is removed shows the reverse.
        if (auto* animal = dynamic_cast<Animal*>(model))
            out << " contract " << (animal->getContract() ? animal->getContract()->getStartTime() : -1);
        if (auto* pet = dynamic_cast<Pet*>(model)) out << " harvest at " << pet->getHarvestTime();
        return out.str();
    }
    out << " at " << tile(model->getPosLogic()) << (model->isRotated() ? " turned" : "");
    if (!dynamic_cast<Farm*>(model) && !dynamic_cast<FruitTree*>(model))
        out << " state " << model->getState();  // a crop's and a tree's follow the clock
    if (auto* action = dynamic_cast<NPCAction*>(model))
        out << " contract " << (action->getContract() ? action->getContract()->getStartTime() : -1);
    if (auto* tree = dynamic_cast<FruitTree*>(model)) out << " revived " << tree->getHasRevive();
    if (auto* building = dynamic_cast<FoundationBuilding*>(model))
        out << " built since " << building->getBuiltime() << " for " << building->getUnlockTime();
    if (auto* machine = dynamic_cast<Machine*>(model)) {
        out << " built since " << machine->getBuiltSince() << " level " << machine->getUpgradeLevel()
            << " queue of " << machine->getQueueCapacity() << " line";
        // The line whole, done and waiting, and when it ends: a product finishing on the clock moves
        // neither.
        long long end = machine->getQueueStartTime();
        for (Product* done : machine->getCompletedProducts()) out << " " << done->getItemId() << "(done)";
        // Sums the times of what still waits onto the start of the queue. With a start of 1000 and
        // waiting products of 60 and 30 the end is 1090; should the first leave the queue and the
        // start move to 1060, 1060 + 30 gives 1090 again. An empty queue ends at its own start
        // time.
        for (int i = 0; i < machine->getNumProductInQueue(); ++i) {
            Product* waiting = machine->getProduct(i);
            // An empty place in the queue adds neither a name nor any time to the end.
            if (!waiting) continue;
            out << " " << waiting->getItemId();
            end += machine->getTimeProduct(waiting->getItemId());
        }
        out << " ends " << end << " last " << machine->getLastProduct() << " pending "
            << machine->getPendingProduct();
    }
    // Only the number of animals is kept here; an animal that is itself among the world's models
    // gets its own entry from `mapObjects`.
    if (auto* coop = dynamic_cast<Coop*>(model)) out << " animals " << coop->getAnimals().size();
    if (auto* house = dynamic_cast<PetCoop*>(model)) {
        out << " food " << house->getNumFood() << " pets " << house->getCurNumPet() << " trays";
        // The cast makes a tray print as a number, whatever small integer or enum type it has.
        for (const auto& tray : house->getTrays()) out << " " << static_cast<int>(tray);
        out << " food asked " << house->getFoodRequestOrder();
    }
    if (auto* gate = dynamic_cast<ZooGate*>(model)) out << " unlock since " << gate->getStartUnlockTime();
    if (auto* deco = dynamic_cast<DecoItem*>(model)) out << " products " << deco->getNumProductShown();
    if (auto* mine = dynamic_cast<Mine*>(model)) out << " ore " << mine->getProducts().size();
    return out.str();
}

// Without a game or a world no map names are written, so two snapshots taken in that condition
// agree, while one taken before the world exists and one after it differ in every object.
inline void mapObjects(State& into) {
    Section map(into, "map");
    GameWorld* world = game ? game->world : nullptr;
    if (!world) return;
    std::map<std::string, int> seen;
    for (const auto& held : world->getModels()) {
        Model* model = held.get();
        if (!model) continue;
        // The object the server names by its id, else its type where it stands (a walker by its type).
        const bool walks = dynamic_cast<BaseNPC*>(model) || dynamic_cast<Animal*>(model);
        // An object without a server id is known by where it stands, so moving it does not read as
        // a changed tile: the old name goes to "none" and a new name appears. An object with an id
        // keeps its name and shows the new tile in its value. Walkers leave the tile out of the
        // name, or each step would rename them.
        std::string name = model->hadAutoId() ? model->mapKey()
                           : walks            ? model->getTypeId()
                                              : model->getTypeId() + "@" + tile(model->getPosLogic());
        // The count before the increment tells how many objects already had this name: the first
        // finds 0 and keeps it plain, the second finds 1 and becomes " #2". Without the suffix
        // they would overwrite one another in the map. Numbers follow the order of the world's
        // list, so when the first of three goes, the others move up and it is " #3" that
        // disappears.
        const int n = seen[name]++;
        if (n > 0) name += " #" + std::to_string(n + 1);
        map.put("object " + name, objectOf(model));
    }
    // Characters are keyed by their id in the world's own table and described by type alone, for
    // the same reason as walkers above.
    for (const auto& [id, npc] : world->getNpcs())
        if (npc) map.put("character " + std::to_string(id), npc->getTypeId());
    // Counts the entries of the list as they are, including null ones that the loop passed over.
    map.put("objects", world->getModels().size());
}

// The data manager and the player's own record are used without a check, so both must exist before
// a snapshot is taken. The owner of the farm on screen may be null, and then the owner names are
// left out.
inline void farm(State& into) {
    Section shown(into, "farm");
    shown.put("own", Game::isMyFarm());
    shown.put("loaded", game && game->farmLoaded);
    UserInfo* owner = dataMgr->getCurrentInfo();
    if (owner) {
        shown.put("owner", owner->getUId());
        shown.put("owner name", owner->getUserName());
        shown.put("owner level", owner->getLevel());
        shown.put("owner farm name", owner->getFarmName());
        shown.put("owner avatar", owner->getAvatar());
    }
    UserInfo* me = dataMgr->getMyInfo();
    // A second section on the same map, so that a caller can be blind to the farm on screen and
    // still see the player's own record, or the other way round.
    Section player(into, "player");
    player.put("id", me->getUId());
    player.put("name", me->getUserName());
    player.put("farm name", me->getFarmName());
    player.put("avatar", me->getAvatar());
    player.put("sign", me->getSign());
    player.put("facebook", me->getIdFacebook());
}

// Needs the order manager and its boat manager; if either is null, the snapshot holds no boat
// names at all.
inline void boat(State& into) {
    Section boat(into, "boat");
    OrderBoatMgr* mgr = npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
    if (!mgr) return;
    boat.put("departs", mgr->getDepartureTime());
    boat.put("arrives", mgr->getArrivalTime());
    boat.put("bonus", std::to_string(mgr->getBonusExp()) + " exp " + mgr->getBonusTicket());
    boat.list("next items", mgr->getNextItems());
    boat.put("departure sent", mgr->isDepartureSent());
    boat.put("calls", mgr->getCallNowCount());
    boat.put("call state", mgr->getCallNowState());
    for (CrateObject* crate : mgr->getCrates()) {
        // All of a crate goes into one value, so a change to any field prints the whole crate
        // before and after. Flags appear only when set: an unfilled crate has no word for it.
        // Requests in flight are part of the text, so a reply that settles one is visible even if
        // the crate's contents stay the same.
        std::ostringstream c;
        c << crate->itemId << " x" << crate->count << " pays " << crate->gold << " gold " << crate->exp
          << " exp" << (crate->filled ? " filled" : "") << (crate->helpAsked ? " help asked" : "")
          << " friend " << crate->friendId << " " << crate->friendName << " in flight "
          << crate->requestsInFlight;
        // The key is the crate's own index, not its position in the list, so crates listed in
        // another order still compare equal.
        boat.put("crate " + std::to_string(crate->index), c.str());
    }
}

inline void buildings(State& into) {
    GameWorld* world = game ? game->world : nullptr;
    if (!world) return;
    // Writes what the three buildings have in common; a null building writes nothing. The blocks
    // that follow each call open a section of the same name again and add keys that do not collide
    // with "state" and "built since".
    auto describe = [&](const char* name, FoundationBuilding* building) {
        Section s(into, name);
        if (!building) return;
        s.put("state", building->getState());
        s.put("built since", building->getBuiltime());
    };
    describe("mine", world->getMine());
    if (Mine* mine = world->getMine()) {
        Section s(into, "mine");
        // The same count is also in the mine's text under "map" when the mine is among the world's
        // models, so a change of ore can be reported twice, and being blind to "mine" alone does
        // not hide it.
        s.put("ore", mine->getProducts().size());
        s.put("mining", mine->miningInFlight());
        s.put("finished", mine->isFinished());
    }
    describe("gate", world->getTrainGate());
    if (TrainGate* gate = world->getTrainGate()) {
        Section s(into, "gate");
        s.put("ready", gate->isReady());
        s.put("finished", gate->isFinished());
    }
    describe("dock", world->getDock());
    if (Dock* dock = world->getDock()) Section(into, "dock").put("ready", dock->isReady());
}

// A section apart from "mine": this one reads the mine's own world, that one the building on the
// farm, and either can be left out without the other.
inline void mineMap(State& into) {
    Section s(into, "mine map");
    MineMapWorld* mine = game ? game->mineMapWorld : nullptr;
    if (!mine) return;
    s.put("arrives", mine->getTimeArrive());
    s.put("departs", mine->getTimeDeparture());
    s.put("gifts",
          std::to_string(mine->getNumberGiftLeft()) + " of " + std::to_string(mine->getNumberGiftTotal()));
    s.put("call state", mine->getCallNowState());
    s.put("size", mine->getMapSize());
    // Records whether there is map data, not what it contains; the size and gift counts above are
    // what is compared of the contents.
    s.put("data", mine->getLastMapData() != nullptr);
    s.put("tutorial step", mine->getTutStep());
}

// Writes three sections, "fishing dock", "fishing boat" and "pool", which can be hidden
// separately. The shared fishing object is used without a check, whereas its boats and its pool
// may each be null.
inline void fishing(State& into) {
    FishingObject* fishing = FishingObject::share();
    Section dock(into, "fishing dock");
    dock.put("state", fishing->getStateDockFishing());
    dock.put("built since", fishing->getBuildSince());
    dock.put("request pending", fishing->isRequestPending());
    Section boats(into, "fishing boat");
    if (BoatFishing* all = fishing->getBoatFishing()) {
        // Asks for indexes 0 to 9 one by one; an index with no boat is skipped and gives no name.
        // A boat that comes to a free index thus reads as "none" turning into its tool and start
        // time.
        for (int index = 0; index < 10; ++index) {
            if (FishBoatObject* boat = all->getBoatObject(index)) {
                std::ostringstream b;
                b << boat->getTool() << " since " << boat->getStart() << (boat->isDone() ? " done" : "");
                boats.put(std::to_string(index), b.str());
            }
            // The catch is looked up independently of the boat and has its own name. A null catch
            // writes no name, while an empty one writes an empty text, so the two are told apart.
            if (const auto* caught = all->getOutputObjectFishing(index)) {
                std::ostringstream c;
                for (const auto& entry : *caught) c << " " << entry.itemId << " x" << entry.count;
                boats.put(std::to_string(index) + " catch", c.str());
            }
        }
    }
    LobsterPool* pool = fishing->getLobsterPool();
    Section lobster(into, "pool");
    if (!pool) return;
    lobster.put("built", pool->hadLobster());
    lobster.put("built since", pool->getBuilSince());
    lobster.put("level", pool->getLevel());
    lobster.put("cooking since", pool->getTimeStartCooking());
    lobster.put("cooking slot", pool->getIndexCooking());
    lobster.put("place", tile(pool->getPosition()) + (pool->isFlip() ? " turned" : ""));
}

// Hives are named under their tree, as in "honey: tree 2 hive 0", because a hive's index is unique
// only within its tree's list. Trees and flowers have different prefixes, so equal ids do not
// clash.
inline void honey(State& into) {
    Section s(into, "honey");
    for (const auto& [treeId, tree] : HoneyObjectMgr::shared()->getTrees()) {
        const std::string at = "tree " + std::to_string(treeId);
        s.put(at, "level " + std::to_string(tree->getLevel()) + " nectar " +
                      std::to_string(tree->getNectarTotal()));
        for (const auto& [index, hive] : tree->getBeehiveList())
            s.put(at + " hive " + std::to_string(index), "nectar " + std::to_string(hive->getCurNectar()) +
                                                             " bees " + std::to_string(hive->getNumBees()));
    }
    for (const auto& [flowerId, flower] : HoneyObjectMgr::shared()->getFlowers())
        s.put("flower " + std::to_string(flowerId), "nectar " + std::to_string(flower->getCurNectar()) +
                                                        " bees " + std::to_string(flower->getNumBees()));
}

inline void helper(State& into) {
    Section s(into, "helper");
    ZavaNpcObject* zava = ZavaNpcObject::share();
    s.put("hired", zava->isHiredZava());
    s.put("free hire", zava->canHireFree());
    s.put("asks", zava->getItemRequest());
    s.put("tray", zava->getItemStore() + " x" + std::to_string(zava->getNumItemStore()));
    s.put("waiting", zava->isWaitingResponse());
    std::ostringstream offers;
    // The offers share one text in list order, so a change to one of them shows the whole list
    // before and after.
    for (const auto& offer : zava->getListItemHire())
        offers << " " << offer.itemId << " x" << offer.num << " for " << offer.priceGold;
    s.put("offers", offers.str());
    // Only whether the model exists is recorded, here and for the tray. Its address would say
    // nothing useful, and its tile belongs to the walkers that the snapshot ignores.
    s.put("model", zava->getZavaModel() != nullptr);
    s.put("tray model", zava->getTrayOrder() != nullptr);
}

inline void autoPlay(State& into) {
    Section s(into, "auto play");
    AutoPlayObject* play = AutoPlayObject::share();
    s.put("dog care until", play->getTimeDogCare());
    s.put("ufo until", play->getTimeUfos());
    s.put("dog care active", play->isActiveDogCare());
    s.put("ufo active", play->isActiveUfos());
    s.put("buying", play->isBuyPending());
    std::ostringstream orders;
    // A record that requires 0 is dropped, so a list that keeps a used-up entry and one that has
    // removed it compare equal. This is the same treatment `state` gives to holdings at 0.
    for (ItemAutoObject* record : play->getListItemAuto())
        if (record && record->getNumRequire() != 0)
            orders << " " << record->getItemId() << " x" << record->getNumRequire();
    s.put("orders", orders.str());
}

inline void luckyBox(State& into) {
    Section s(into, "lucky box");
    LuckyBoxObject* box = LuckyBoxObject::share();
    const ItemLuckyBox& offer = box->getItem();
    // The ruby price is written in both cases and the word before it tells them apart: "x2 for 5"
    // needs ruby, "x2 free 5" does not.
    s.put("offer", offer.item + " x" + std::to_string(offer.count) + (offer.needRuby ? " for " : " free ") +
                       std::to_string(offer.rubyPrice));
    s.put("offered", box->isBoxOffered());
    s.put("can receive", box->canReceiveGift());
}

// The guild manager is used without a check. Guilds, members, join requests and offers each get
// their own key built from an id or slot, so a reply that touches one of them does not print the
// rest.
inline void guild(State& into) {
    Section s(into, "guild");
    GuildMgr* guilds = GuildMgr::share();
    s.put("house", guilds->getStateGuild());
    s.put("house built since", guilds->getBuiltSince());
    s.put("own", std::to_string(guilds->getIdGuildOwner()) + " " + guilds->getNameGuildOwner() + " logo " +
                     std::to_string(guilds->getLogoGuildOwener()) + " level " +
                     std::to_string(guilds->getLevelRequireGuildOwner()));
    s.put("waiting", guilds->isWaiting());
    s.put("on sale", guilds->getNumItemSellOwner());
    for (const auto& [id, record] : guilds->getAllGuildList())
        s.put("guild " + std::to_string(id),
              record->getNameGuild() + " members " + std::to_string(record->numMember) + " level " +
                  std::to_string(record->level) + " needs " + std::to_string(record->levelRequire) +
                  " logo " + std::to_string(record->idLogo));
    std::ostringstream found;
    for (ItemObjectGuild* record : guilds->getGuildSearchList()) found << " " << record->idGuild;
    s.put("found", found.str());
    for (const auto& [id, record] : guilds->getAllGuildList())
        if (const GuildMgr::MemberMap* members = guilds->getMemberListGuild(id))
            for (const auto& [uid, member] : *members)
                s.put("guild " + std::to_string(id) + " member " + std::to_string(uid),
                      member->getNameUser() + " role " + std::to_string(member->role) + " level " +
                          std::to_string(member->level));
    // The name carries all the information and the value is always "yes": a new request reads
    // "none -> yes", a settled one "yes -> none".
    for (const auto& [uid, asking] : guilds->getRequireJonList())
        s.put("asks to join " + std::to_string(uid), "yes");
    // Takes a plain pointer so that both shop lists can use it. Their keys differ, "shop" and "own
    // offer", so an offer that is in both lists is written twice instead of one overwriting the
    // other.
    auto offer = [](const ItemShopGuild* record) {
        std::ostringstream o;
        o << record->itemId << " x" << record->num << " for " << record->price << " until "
          << record->timeExpired << " seller " << record->uIdSeller << " buyer " << record->uIdBuyer;
        return o.str();
    };
    for (const auto& [slot, record] : guilds->getItemShop())
        if (record) s.put("shop " + std::to_string(slot), offer(record));
    for (const auto& [slot, record] : guilds->getShopUserList())
        if (record) s.put("own offer " + std::to_string(slot), offer(record.get()));
}

// The start of the unlocking is read here from the zoo's manager and in `objectOf` from the gate
// on the map. They are two separate values, so if a reply moves just one of them, only that
// section changes.
inline void zoo(State& into) {
    Section s(into, "zoo");
    AnimalManager* zoo = AnimalManager::share();
    s.put("state", static_cast<int>(zoo->getUnlockState()));
    s.put("unlock since", zoo->getStartUnlockTime());
    s.put("key clock", zoo->getLastKeyTime());
    s.put("held for home", zoo->holdsDataForHome());
    for (const auto& [id, animal] : zoo->getAnimalList())
        s.put("animal " + id, "eats " + animal.itemId + " x" + std::to_string(animal.count) + " from level " +
                                  std::to_string(animal.unlockLevel));
}

// Writes four sections, "weekly", "christmas", "lucky money" and "spin car", from four shared
// managers that are used without a check.
inline void events(State& into) {
    Section weekly(into, "weekly");
    VereDazManager* week = VereDazManager::share();
    weekly.put("event", week->hasEvent());
    weekly.put("info", week->hasInfoDone());
    weekly.put("food", week->getFood());
    weekly.put("food weight", week->getFoodWeight());
    weekly.put("can change food", week->getCanChangeFood());
    weekly.put("selected", week->getCurItemSelected());
    weekly.put("reward", week->hasReward());
    weekly.put("gift", week->hasGift());
    weekly.put("feed index", week->getState().curFeedIndex);
    // Ranking, reward tiers, packs and gifts are compared by number alone, so an entry replaced by
    // another leaves them unchanged. The chosen, received and gift index lists are written item by
    // item, in order.
    weekly.put("ranking", week->getListRanking().size());
    weekly.put("reward tiers", week->getListRewardInfo().size());
    weekly.put("packs", week->getPackList().size());
    weekly.list("chosen", week->getChoosedArray());
    weekly.list("received", week->getHasReceivedReward());
    weekly.list("gift index", week->getMyGiftIndex());
    weekly.put("gifts", week->getMyGift().size());
    weekly.put("clary", week->isClary());

    Section christmas(into, "christmas");
    NoelEventMgr* noel = NoelEventMgr::shared();
    christmas.put("running", noel->isDuringEventNoel());
    christmas.put("progress", noel->getProgress());
    christmas.put("food", noel->getSelectedFood());
    christmas.put("candy value", noel->getCandyValue());
    christmas.put("must select", noel->isMustSelect());
    // Three times in one value, in the order select start, feed start, end of the window.
    christmas.put("window", std::to_string(noel->getSelectStart()) + " " +
                                std::to_string(noel->getFeedStart()) + " " +
                                std::to_string(noel->getWindowEnd()));
    christmas.list("foods", noel->getListItemToSelect());
    christmas.put("ranking", noel->getListRanking().size());

    Section horse(into, "lucky money");
    horse.put("buying envelope", EventHorse2014::share()->isBuyingLixi());

    Section car(into, "spin car");
    SpinCar* spin = SpinCar::share();
    car.put("free", spin->canSpinFree());
    car.put("ruby", spin->getRubiNeed());
    car.put("data", spin->hasDataSpinCar());
    car.put("gold jack", spin->getGoldJack(1));
    car.list("items", spin->getListItemToSpin());
    // An invalid prize reads as "none" instead of whatever item and count it still has.
    car.put("prize", spin->getItemSpined().isValid()
                         ? spin->getItemSpined().itemId + " x" + std::to_string(spin->getItemSpined().count)
                         : std::string("none"));
    car.put("spinning", spin->isSpinPending());
    car.put("start", spin->getTimeStart());
}

inline void orders(State& into) {
    Section s(into, "orders");
    if (!npcOrderMgr) return;
    // Both kinds of order number their slots independently, so the name starts with "visitor" or
    // "board"; otherwise slot 1 of one would overwrite slot 1 of the other. A kind without a slot
    // map is skipped.
    for (int kind : {NpcOrderMgr::kVisitor, NpcOrderMgr::kBoard}) {
        NpcOrderMgr::SlotMap* slots = npcOrderMgr->getOrderMap(kind);
        if (!slots) continue;
        for (const auto& [slot, order] : *slots) {
            std::ostringstream o;
            o << (order->getAvaiable() ? "open" : "waiting") << " renews " << order->getTimeRenew()
              << " pays " << order->getGoldNumber() << " gold " << order->getExpNumber() << " exp avatar "
              << order->getAvatar() << (order->getGreenTicket() ? " ticket" : "") << " needs";
            for (const auto& [item, n] : order->getRequire()) o << " " << item << " x" << n;
            o << " gives";
            for (const auto& [item, n] : order->getReward()) o << " " << item << " x" << n;
            s.put((kind == NpcOrderMgr::kVisitor ? "visitor " : "board ") + std::to_string(slot), o.str());
        }
    }
    s.list("visiting", npcOrderMgr->getVisitingSlots());
    // The truck's pay and its extra share one text, such as "120 gold 30 exp extra 0 gold 0 exp".
    s.put("truck", std::to_string(npcOrderMgr->getTruckGold()) + " gold " +
                       std::to_string(npcOrderMgr->getTruckExp()) + " exp extra " +
                       std::to_string(npcOrderMgr->getTruckExtraGold()) + " gold " +
                       std::to_string(npcOrderMgr->getTruckExtraExp()) + " exp");
    s.put("truck bonus", npcOrderMgr->hasTruckBonus());
}

inline void friends(State& into) {
    Section s(into, "friends");
    if (!friendMgr) return;
    // One text for a friend, whichever list it comes from. Somebody in several lists is written
    // once per list under different names, so a single change of level can be reported up to three
    // times.
    auto record = [](const FriendObj* f) {
        return f->name + " level " + std::to_string(f->level) + (f->followed ? " followed" : "") +
               (f->needHelp ? " needs help" : "") + " " + f->farmName + " " + f->socialId;
    };
    for (const FriendObj* f : friendMgr->getFriendShowList())
        if (f) s.put("shown " + std::to_string(f->uid), record(f));
    for (const FriendObj* f : friendMgr->getFriendHelpList())
        if (f) s.put("needing help " + std::to_string(f->uid), record(f));
    for (const FriendObj* f : friendMgr->getFollowerList())
        if (f) s.put("follower " + std::to_string(f->uid), record(f));
    s.put("following", friendMgr->getNumFriendFollowing());
}

}  // namespace snapshot

// The state now; the sections named in `blind` are left out.
inline State state(const std::set<std::string>& blind = {}) {
    State all;
    // The prefix is written by hand in the form a `Section` uses, so that "holding" can be named
    // in `blind` too. Leaving out zeros relies on `changes`, which reads an absent holding as 0:
    // five wheat sold to the last still shows as "5 -> 0".
    for (const auto& [name, n] : holdings())
        if (n != 0) all["holding: " + name] = std::to_string(n);  // an item at 0 may leave its store's list
    snapshot::farm(all);
    snapshot::mapObjects(all);
    snapshot::boat(all);
    snapshot::buildings(all);
    snapshot::mineMap(all);
    snapshot::fishing(all);
    snapshot::honey(all);
    snapshot::helper(all);
    snapshot::autoPlay(all);
    snapshot::luckyBox(all);
    snapshot::guild(all);
    snapshot::zoo(all);
    snapshot::events(all);
    snapshot::orders(all);
    snapshot::friends(all);
    // Blind sections are removed after everything was read, so being blind to a section does not
    // lift what its function needs to exist.
    for (auto it = all.begin(); it != all.end();) {
        // The section is the whole text before the first colon and must match exactly: "mine map:
        // size" gives "mine map", which `blind` holding "mine" leaves in place.
        const std::string section = it->first.substr(0, it->first.find(':'));
        // Erasing invalidates the iterator, so the loop goes on from the one that `erase` returns
        // and steps forward itself only when the entry stays.
        it = blind.count(section) ? all.erase(it) : std::next(it);
    }
    return all;
}

// The names whose values differ, each "before -> after"; a name only one side has reads as "none" on
// the other (a holding as 0).
inline std::string changes(const State& before, const State& after) {
    std::ostringstream out;
    auto valueIn = [](const State& s, const std::string& name) {
        auto it = s.find(name);
        if (it != s.end()) return it->second;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix. The explicit std::string gives both returns the same type, which the
        // lambda's deduced return type requires.
        return std::string(name.rfind("holding: ", 0) == 0 ? "0" : "none");
    };
    // Used for its keys only: inserting leaves names already there untouched and adds those found
    // only afterwards, so names that appeared and names that vanished are both visited, once each
    // and in sorted order.
    State names = before;
    names.insert(after.begin(), after.end());
    for (const auto& entry : names) {
        const std::string was = valueIn(before, entry.first);
        const std::string is = valueIn(after, entry.first);
        // An entry reads like " holding: crop_wheat: 0 -> 1;", and with no difference the result
        // stays empty, which callers test for.
        if (was != is) out << " " << entry.first << ": " << was << " -> " << is << ";";
    }
    return out.str();
}

inline bool same(const State& a, const State& b) {
    return a == b;
}

}  // namespace replies
