/*
 * Turns the config tables into the shop's item lists, one per tab, each built and sorted when
 * first asked for. Later requests keep the field, pet and machine entries and renew their limits
 * in place, while the tree list is returned unchanged. The decoration list is rebuilt when asked
 * or when the decoration manager reports a change. Its sub-tab lists only point at the entries of
 * the full list, so they must be discarded whenever that list is rebuilt.
 */
#include "Game/Shop/ShopConfig.h"

#include <algorithm>
#include <memory>

#include "Game/Deco/DecoMgr.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Utility.h"
#include "engine/io/FileUtils.h"

ShopConfig* ShopConfig::_shopConfig = nullptr;

namespace {

const char* const kTicketKeys[] = {"ticket_blue", "ticket_green", "ticket_orange", "ticket_purple"};
const char* const kAnimalTicketKeys[] = {"ticket_animal_1", "ticket_animal_2"};

// Takes the getter as a member pointer so that callers need not test config themselves. The empty
// table is static because a reference to it is returned and must outlive the call.
const ConfigTable& tableOf(const ConfigTable& (Config::*getter)() const) {
    static const ConfigTable empty;
    return config ? (config->*getter)() : empty;
}

int maxAtLevel(const std::string& id) {
    return config ? config->getMaxItemByLevel(id) : 0;
}

// An entry made from a table row: the row key is its id, the description key is derived from it.
std::unique_ptr<itemShop> newEntry(const std::string& id, const ConfigRow* row) {
    auto item = std::make_unique<itemShop>();
    item->id = id;
    item->detail = id + "_detail_tab";
    item->name = cellText(row, "name");
    item->icon = cellText(row, "nameIconShop");
    item->price = cellInt(row, "price");
    item->type = cellInt(row, "type");
    item->level = cellInt(row, "level");
    item->max = maxAtLevel(id);
    return item;
}

// The limits at the current level, read again on every later request of a tab.
void refreshMax(ShopConfig::ShopList& list) {
    for (itemShop* item : list) item->max = maxAtLevel(item->id);
}

}  // namespace

ShopConfig* ShopConfig::share() {
    if (!_shopConfig) {
        _shopConfig = new ShopConfig();
        _shopConfig->init();
        _shopConfig->autoDestroy();
    }
    return _shopConfig;
}

// The tabs go with the instance, so list and entry pointers handed out earlier must not be used
// after this. The next share() starts again with no tab built.
void ShopConfig::destroy() {
    delete _shopConfig;
    _shopConfig = nullptr;
}

ShopConfig::~ShopConfig() = default;

void ShopConfig::init() {
    decoTypeTable = Utility::readFileCSVToMap(
        eng::FileUtils::getInstance().fullPathForFilename("config/deco_type_in_shop.csv"));
    // These names are also the column names looked up in decoTypeTable, so they have to match the
    // csv's header. A name without a column puts no decoration into its sub-tab through the table.
    subTabNames = {{TAB_DECO_ALL, "deco_all"},         {TAB_DECO_FLOWER, "deco_flower"},
                   {TAB_DECO_VEHICLE, "deco_vehicle"}, {TAB_DECO_FENCE, "deco_fence"},
                   {TAB_DECO_SPECIAL, "deco_special"}, {TAB_DECO_GOLD, "deco_gold"},
                   {TAB_DECO_RUBY, "deco_ruby"},       {TAB_DECO_TICKET, "deco_ticket"}};
}

void ShopConfig::sortListByLevel(ShopList& list) {
    // Priority outranks level: an entry of priority 2 and level 30 comes before one of priority 0
    // and level 5. Equal priorities go by rising level, then by name, and full ties keep the order
    // in which they were added.
    std::stable_sort(list.begin(), list.end(), [](const itemShop* a, const itemShop* b) {
        if (a->priority != b->priority) return a->priority > b->priority;
        if (a->level != b->level) return a->level < b->level;
        return a->name < b->name;
    });
}

// The sub-tab and the refresh flag matter to the decoration tab alone. An unknown tab gives null,
// which callers have to check.
ShopConfig::ShopList* ShopConfig::getListTab(int tab, int subTab, bool refresh) {
    switch (tab) {
        case 1:
            initTabField();
            return &fieldTab->list;
        case 2:
            initTabPet();
            return &petTab->list;
        case 3:
            initTabMachine();
            return &machineTab->list;
        case 4:
            // Tree entries have no limit by level, so there is nothing to renew once the list
            // exists.
            if (!fruitTreeTab) initTabFruitTree();
            return &fruitTreeTab->list;
        case 5:
            return getListTabShopDecoType(subTab, refresh);
        default:
            return nullptr;
    }
}

// The index refers to the list as the shop shows it, so for decorations the sub-tab now open is
// searched. An unknown tab and an id that is not listed both give 0, the same as a match in the
// first place.
int ShopConfig::getIndexItem(int tab, const std::string& id) {
    int subTab = guiMgr && guiMgr->shop ? guiMgr->shop->getCurtabDeco() : TAB_DECO_ALL;
    ShopList* list = getListTab(tab, subTab, false);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i]->id == id) return static_cast<int>(i);
    }
    return 0;
}

void ShopConfig::upOrderMachineShop() {
    // Before the tab is built there is nothing to do, since building it sorts it.
    if (machineTab) sortListByLevel(machineTab->list);
}

void ShopConfig::initTabField() {
    if (fieldTab) {
        // Only the limits change, so pointers to these entries stay valid between requests.
        refreshMax(fieldTab->list);
        return;
    }
    fieldTab = std::make_unique<Tab>();
    for (const auto& [id, row] : tableOf(&Config::getFieldTable)) {
        std::unique_ptr<itemShop> item = newEntry(id, &row);
        // Overrides the row's level, so among entries of equal priority the fields come ahead of
        // coops and pet houses with a higher level.
        item->level = 0;
        fieldTab->add(std::move(item));
    }
    for (const auto& [id, row] : tableOf(&Config::getCoopTable)) fieldTab->add(newEntry(id, &row));
    for (const auto& [id, row] : tableOf(&Config::getPetHouseTable)) fieldTab->add(newEntry(id, &row));
    const BeehiveTree_Config* tree = HoneyConfig::shared()->getBeehiveTreeConfig();
    if (tree && HoneyConfig::shared()->isComplete()) {
        auto item = std::make_unique<itemShop>();
        item->id = "beehive_tree";
        item->type = 14;
        item->max = 1;
        item->name = item->id + "_name";
        item->icon = "guiShop/beehive_tree.png";
        item->detail = item->id + "_detail_tab";
        item->level = tree->level;
        item->price = tree->price;
        fieldTab->add(std::move(item));
    }
    sortListByLevel(fieldTab->list);
}

void ShopConfig::initTabPet() {
    if (petTab) {
        for (itemShop* item : petTab->list) {
            // The number of bees that can be bought comes from the honey objects rather than the
            // level table, so it is asked for separately here, as when the entry is built.
            item->max =
                item->id == "bee" ? HoneyObjectMgr::shared()->getNumBeesCanBuy() : maxAtLevel(item->id);
        }
        return;
    }
    petTab = std::make_unique<Tab>();
    const ConfigTable& animals = tableOf(&Config::getAnimalTable);
    // The walk goes over the coops, not the animals, because an animal unlocks with its coop: if
    // the coop's row says level 7 and the animal's own row says 3, the entry gets level 7.
    for (const auto& [coop, coopRow] : tableOf(&Config::getCoopTable)) {
        std::string animal = cellText(&coopRow, "animal");
        const ConfigRow* animalRow = findRow(animals, animal);
        if (!animalRow) continue;  // a coop whose animal is not in the table adds no entry
        std::unique_ptr<itemShop> item = newEntry(animal, animalRow);
        item->level = cellInt(&coopRow, "level");
        petTab->add(std::move(item));
    }
    for (const auto& [id, row] : tableOf(&Config::getPetTable)) {
        std::unique_ptr<itemShop> item = newEntry(id, &row);
        item->price = 0;  // pets are bought with tickets only
        for (const char* key : kTicketKeys) item->tickets[key] = cellInt(&row, key);
        petTab->add(std::move(item));
    }
    const Bee_Config* bee = HoneyConfig::shared()->getBeeConfig();
    if (bee && HoneyConfig::shared()->isComplete()) {
        auto item = std::make_unique<itemShop>();
        item->id = "bee";
        item->type = 34;
        item->max = HoneyObjectMgr::shared()->getNumBeesCanBuy();
        item->level = bee->level;
        item->name = item->id + "_name";
        item->icon = "guiShop/bee.png";
        item->detail = item->id + "_detail_tab";
        item->price = bee->getPrice(1);
        petTab->add(std::move(item));
    }
    sortListByLevel(petTab->list);
}

void ShopConfig::initTabMachine() {
    if (machineTab) {
        for (itemShop* item : machineTab->list) {
            // Machines that the config counts as lobster machines keep the limit they were built
            // with.
            if (!config || !config->isLobsterMachine(item->id)) item->max = maxAtLevel(item->id);
        }
        return;
    }
    machineTab = std::make_unique<Tab>();
    // Without a config the table is empty, so the body never runs and may use config unchecked.
    for (const auto& [id, row] : tableOf(&Config::getMachineTable)) {
        std::unique_ptr<itemShop> item = newEntry(id, &row);
        // The name is translated here, before sorting, so machines of equal priority and level are
        // ordered by the text the player reads.
        item->name = CCLocalizedString((id + "_name").c_str());
        // The price of the next machine of this id, given how many the farm already has.
        item->price = config->getPriceItem(5, id);
        // A machine that costs animal tickets is left out while the features are closed. Only a
        // count above zero drops it: a cell of 0 is stored and the machine stays.
        bool dropped = false;
        for (const auto& [column, cell] : row) {
            if (std::find(std::begin(kTicketKeys), std::end(kTicketKeys), column) != std::end(kTicketKeys)) {
                item->tickets[column] = textToInt(cell);
            } else if (std::find(std::begin(kAnimalTicketKeys), std::end(kAnimalTicketKeys), column) !=
                       std::end(kAnimalTicketKeys)) {
                item->animalTickets[column] = textToInt(cell);
                if (textToInt(cell) > 0 && !ConfigBuild::checkFeaturesOpen()) dropped = true;
            }
        }
        if (!dropped) machineTab->add(std::move(item));
    }
    if (const LobsterPoolConfig* pool = FishingConfig::share()->getLobsterPoolConfig()) {
        auto item = std::make_unique<itemShop>();
        item->id = "lobster_machine";
        item->type = 29;
        item->max = 1;
        item->name = CCLocalizedString("lobster_machine_name");
        item->icon = "guiShop/lobster_machine.png";
        item->detail = item->id + "_detail_tab";
        item->level = pool->level;
        item->price = pool->price;
        machineTab->add(std::move(item));
    }
    sortListByLevel(machineTab->list);
}

void ShopConfig::initTabFruitTree() {
    fruitTreeTab = std::make_unique<Tab>();
    for (const auto& [id, row] : tableOf(&Config::getFruitTreeTable)) {
        std::unique_ptr<itemShop> item = newEntry(id, &row);
        // Trees take -1 in place of a limit by level, which is why getListTab builds this tab once
        // and never renews it.
        item->max = -1;
        item->name = id + "_name";
        fruitTreeTab->add(std::move(item));
    }
    const BushFlower_Config* flower = HoneyConfig::shared()->getBushFlowerConfig();
    if (flower && HoneyConfig::shared()->isComplete()) {
        auto item = std::make_unique<itemShop>();
        item->id = "bush_flower";
        item->type = 15;
        item->max = -1;
        item->name = item->id + "_name";
        item->icon = "guiShop/bush_flower.png";
        item->detail = item->id + "_detail_tab";
        item->level = flower->level;
        item->price = flower->price;
        fruitTreeTab->add(std::move(item));
    }
    sortListByLevel(fruitTreeTab->list);
}

void ShopConfig::initTabDeco() {
    // Replacing the tab destroys the old entries, so sub-tab lists made earlier point at nothing
    // valid until the caller clears them.
    decoList = std::make_unique<Tab>();
    DecoMgr* decos = DecoMgr::shared();
    for (const auto& [id, data] : decos->getListDecoDataOnShop()) {
        auto item = std::make_unique<itemShop>();
        item->id = id;
        item->name = CCLocalizedString((id + "_name").c_str());
        item->detail = id + "_detail_tab";
        item->type = 6;
        item->max = -1;
        item->price = decos->getPriceItem(id);
        item->ruby = data.ruby;
        item->level = data.level;
        item->priority = data.priority;
        const std::pair<const char*, int> tickets[] = {{"ticket_blue", data.ticketBlue},
                                                       {"ticket_orange", data.ticketOrange},
                                                       {"ticket_purple", data.ticketPurple},
                                                       {"ticket_green", data.ticketGreen}};
        for (const auto& [key, count] : tickets) {
            // Only tickets that are really needed get a key, so a decoration without a ticket
            // price has an empty map. Pets, by contrast, store a count for every ticket key, zeros
            // included.
            if (count > 0) item->tickets[key] = count;
        }
        bool needsAnimalTicket = false;
        const std::pair<const char*, int> animalTickets[] = {{"ticket_animal_1", data.ticketAnimal1},
                                                             {"ticket_animal_2", data.ticketAnimal2}};
        for (const auto& [key, count] : animalTickets) {
            if (count <= 0) continue;
            item->animalTickets[key] = count;
            needsAnimalTicket = true;
        }
        // Skips the whole decoration, not just its ticket price; the entry is freed as it goes out
        // of scope.
        if (needsAnimalTicket && !ConfigBuild::checkFeaturesOpen()) continue;
        decoList->add(std::move(item));
    }
    sortListByLevel(decoList->list);
}

ShopConfig::ShopList* ShopConfig::getListTabShopDecoType(int subTab, bool refresh) {
    DecoMgr* decos = DecoMgr::shared();
    // A rebuild happens on the first request, when the caller asks for it, or when the decoration
    // manager reports changed counts. Otherwise the entries and the cached sub-tabs are reused.
    if (!decoList || refresh || decos->isChangedCountInShop()) {
        initTabDeco();
        decoSubTabs.clear();
    }
    // Reset only after the test above has read it; resetting it earlier would hide the change and
    // leave the old list in place.
    decos->setChangedCountInShop(false);
    // Numbers outside this range, the tab of all decorations among them, get the full list.
    if (subTab < TAB_DECO_FLOWER || subTab > TAB_DECO_TICKET) return &decoList->list;
    auto it = decoSubTabs.find(subTab);
    return it != decoSubTabs.end() ? &it->second : &initListTabShopDecoType(subTab);
}

ShopConfig::ShopList& ShopConfig::initListTabShopDecoType(int subTab) {
    // Indexing creates the cached list even if nothing matches, so an empty sub-tab is not
    // searched again until the next rebuild.
    ShopList& list = decoSubTabs[subTab];
    for (itemShop* item : decoList->list) {
        // The table decides for every sub-tab, while gold and ruby also accept by price. A
        // decoration with price 500 and ruby 2 therefore appears in both. Entries are taken in the
        // full list's order, so the result needs no sorting of its own.
        if (isDecoInTabType(*item, subTab) || (subTab == TAB_DECO_GOLD && item->price > 0) ||
            (subTab == TAB_DECO_RUBY && item->ruby >= 1)) {
            list.push_back(item);
        }
    }
    return list;
}

std::string ShopConfig::getIdbyTypeTabDeco(int subTab) const {
    auto it = subTabNames.find(subTab);
    // A number without a name falls back to the column of all decorations.
    return it == subTabNames.end() ? "deco_all" : it->second;
}

bool ShopConfig::isDecoInTabType(const itemShop& item, int subTab) const {
    auto row = decoTypeTable.find(item.id);
    // A decoration without a row, a row without the column and a cell of 0 all mean not in this
    // sub-tab; a cell of 1 means it is.
    if (row == decoTypeTable.end()) return false;
    auto cell = row->second.find(getIdbyTypeTabDeco(subTab));
    return cell != row->second.end() && textToInt(cell->second) != 0;
}
