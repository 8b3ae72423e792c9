// The composition root of the lower layers: what the dispatcher, the game client and the send watch
// (Network/), the tables (Config), the player state (DataMgr, Inventory), the settings (GameConfig),
// the helpers (Utility) and the GUI toolkit (BaseGUI) must reach in the session, the features and the
// screens is handed to them here, so that no lower layer names them (each is a library that links
// without the game). Each hook does what the lower layer did itself before, at the same moment, and
// looks for the screen or manager it reaches.
#include "CSound.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/OrderTable.h"
#include "Game/Expansion/GuiExpansion.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/GUIExpandBoat.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Friend/SmsMgr.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIBarFriendName.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUITicketTable.h"
#include "Game/Hud/GuiDialog.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Production/Forest.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/GUIEventAnimalInfo.h"
#include "Gui/BaseGUI.h"
#include "Gui/GUIMgr.h"
#include "Network/GameClientListener.h"
#include "Network/GameClock.h"
#include "Network/QelClient.h"
#include "Network/SendWatch.h"
#include "ReplyTables.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"

namespace {

// A screen of the screen manager, or none before the screens exist.
template <typename Screen>
Screen* screen(Screen* GUIMgr::*member) {
    // The manager is looked up on every call, so a hook installed before the screens exist starts
    // working once they do. The result can still be null with a manager present, when that member
    // is unset, so callers test the pointer they get.
    return guiMgr ? guiMgr->*member : nullptr;
}

// Null in two cases, no game yet or a game whose world is not set, and callers treat both alike.
GameWorld* farmWorld() {
    return game ? game->world : nullptr;
}

MineMapWorld* mineWorld() {
    return game ? game->mineMapWorld : nullptr;
}

// Fills in the questions the tables ask about the farm, the features and the tutorial. Singletons
// are reached inside the lambdas, so wiring does not itself load or create any of them.
void wireTables() {
    Config::FeatureHooks& hooks = Config::features;
    hooks.readFeatureTables = [] { HoneyConfig::shared()->loadConfig(); };
    hooks.forgetTables = [] { Forest::forgetConfig(); };
    // Without a world the count is 0, so a caller cannot tell an empty farm from one that is not
    // loaded.
    hooks.countOnFarm = [](ModelKind kind, const std::string& id) {
        GameWorld* world = farmWorld();
        return world ? world->getNumModelByType(kind, id) : 0;
    };
    hooks.petsOnFarm = [](ModelKind kind, const std::string& id) {
        GameWorld* world = farmWorld();
        return world ? world->getNumPetByType(kind, id) : 0;
    };
    // Only decorations are priced by id. The beehive tree, the bush flower and the bee each have a
    // single config, so the id is ignored for them. A config that is not there gives 0, the same
    // answer as a kind not listed here.
    hooks.featurePrice = [](ModelKind kind, const std::string& id) {
        switch (kind) {
            case ModelKind::Deco:
                return DecoMgr::shared()->getPriceItem(id);
            case ModelKind::BeehiveTree: {
                const BeehiveTree_Config* tree = HoneyConfig::shared()->getBeehiveTreeConfig();
                return tree ? tree->price : 0;
            }
            case ModelKind::BushFlower: {
                const BushFlower_Config* flower = HoneyConfig::shared()->getBushFlowerConfig();
                return flower ? flower->price : 0;
            }
            case ModelKind::Bee: {
                const Bee_Config* bee = HoneyConfig::shared()->getBeeConfig();
                // The price of a bee is not fixed: it depends on the level the beehive tree has at
                // the moment of asking, so the result should not be kept across an upgrade.
                return bee ? bee->getPrice(HoneyObjectMgr::shared()->getLevelBeehiveTree()) : 0;
            }
            default:
                return 0;
        }
    };
    // An absent config gives nullopt rather than zeros, so the caller can tell "no pool figures"
    // from a pool whose time or price is 0. The two figures are copied out, which keeps the
    // feature's config type out of the tables.
    hooks.lobsterPool = []() -> std::optional<Config::LobsterPoolFigures> {
        const LobsterPoolConfig* pool = FishingConfig::share()->getLobsterPoolConfig();
        if (!pool) return std::nullopt;
        return Config::LobsterPoolFigures{pool->time, pool->price};
    };
    // The ruby cost of finishing early, worked out from the time that remains. Each kind has its
    // own formula in its feature's config, and a kind not listed costs 0, so a new kind that can
    // be hurried needs a case here.
    hooks.rubyForTime = [](ModelKind kind, long remaining) {
        switch (kind) {
            case ModelKind::FishingHouse:
                return FishingConfig::share()->getRubiQuickFinishFishing(remaining);
            case ModelKind::LobsterMachine:
                return FishingConfig::share()->getRubiQuickLobtser(remaining);
            case ModelKind::GuildHouse:
                return GuildConfig::share()->getRubyQuickTime(remaining);
            default:
                return 0;
        }
    };
    // Without a tutorial manager nothing is free, since the && stops before the call.
    hooks.freeInTutorial = [](const std::string& id) {
        return tutorialMgr && tutorialMgr->isActionGrownFreeRuby(id, 1);
    };
    hooks.missingItemBought = [](const std::string& id, int ruby) {
        GALogSender::share()->sendBusinessEvent("RESOURCE", "buy_item", id, "item_miss_action", ruby, "ruby",
                                                "AREA_LEVEL_");
    };
}

// Passes changes of the player's state on to whatever displays them. These hooks can fire while
// the player's data is loading, before there is a game or a screen, so those that reach the game,
// a world or a screen test for it and otherwise do nothing or answer with 0 or false.
void wirePlayerState() {
    DataMgr::Hooks& hooks = DataMgr::hooks;
    hooks.levelUp = [](int from, int to) {
        if (game) game->doUplevel(from, to);
    };
    hooks.goldChanged = [] {
        if (GUIGoldInfo* gold = screen(&GUIMgr::goldInfo)) gold->updateGold();
    };
    hooks.expChanged = [] {
        if (GUIExpInfo* exp = screen(&GUIMgr::expInfo)) exp->updateExp();
    };
    hooks.ticketsChanged = [] {
        if (GUITicketTable* tickets = screen(&GUIMgr::ticketTable)) tickets->refresh();
    };
    hooks.animalTicketsChanged = [] {
        if (GUIEventAnimalInfo* info = screen(&GUIMgr::eventAnimalInfo)) info->refresh();
    };
    // Three views depend on the stock: the storage screen, the order board standing on the farm
    // and the order screen. The first two are updated whenever they exist, while the order screen
    // is refreshed only when it is open.
    hooks.storageChanged = [] {
        if (TestGUIInventory* storage = screen(&GUIMgr::inventory)) storage->updateInv();
        if (GameWorld* world = farmWorld()) {
            if (OrderTable* board = world->getOrderTable()) board->updateOrder();
        }
        GUIOrderTable* orders = screen(&GUIMgr::orderTable);
        if (orders && orders->isVisible()) orders->refresh();
    };
    // Bought items can complete an upgrade, so the screens that list upgrade needs are brought up
    // to date. The expansion and boat screens are touched only while visible; the storage and
    // ticket screens whenever they exist.
    hooks.missingItemsBought = [] {
        if (TestGUIInventory* storage = screen(&GUIMgr::inventory)) storage->visibleUpgradeInv();
        if (GUITicketTable* tickets = screen(&GUIMgr::ticketTable)) tickets->refresh();
        GuiExpansion* expansion = screen(&GUIMgr::expansion);
        if (expansion && expansion->isVisible()) expansion->updateUpgradeItems();
        GUIExpandBoat* boats = screen(&GUIMgr::expandBoat);
        if (boats && boats->isVisible()) boats->updateUpgradeItems();
    };
    // The pointer is handed straight through, without a test here, so the bar receives whatever
    // the player state passed.
    hooks.shownPlayerChanged = [](UserInfo* shown) {
        if (GUIBarFriendName* bar = screen(&GUIMgr::barFriendName)) bar->refreshWithUserInfo(shown);
    };
    hooks.ownInfoApplied = [](const UserInfo& own) {
        FriendlyManager::share()->setFriendlyPoint(own.getFriendlyPoint());
    };
    hooks.openPayment = [] { ExchangePaymentObject::share()->showGuiPayment(false, false, false); };
    // With no mine world the pickaxes are not added and nothing is reported back; the count below
    // is 0 in the same state.
    hooks.addPickaxe = [](int n) {
        if (MineMapWorld* mine = mineWorld()) mine->addPickaxe(n);
    };
    hooks.pickaxeCount = [] {
        MineMapWorld* mine = mineWorld();
        return mine ? mine->getPickaxeNum() : 0;
    };
    hooks.isDeco = [](const std::string& id) { return DecoMgr::shared()->isDeco(id); };
    hooks.addDeco = [](const std::string& id, int count) { DecoMgr::shared()->addDecoToStore(id, count); };
    // Reduces the effect to a yes or no, so the player state needs no knowledge of the effect
    // type.
    hooks.hasDecoEffect = [](const std::string& id) { return DecoMgr::shared()->getDecoEff(id) != nullptr; };

    // False when there is no farm world, as well as when the crop is not on the map.
    Inventory::hooks.cropGrowing = [](const std::string& crop) {
        GameWorld* world = farmWorld();
        return world && world->hasCropInMap(crop);
    };
    // The box takes a list of items, so the single id and amount are wrapped as a list of one
    // pair. When the box does not exist the listener is not passed on either, so the caller must
    // not count on an answer.
    Inventory::hooks.showLastItem = [](const std::string& id, int n, EventMissItemListener* listener) {
        GUIInfoItemMiss* box = screen(&GUIMgr::infoItemMiss);
        if (!box) return;
        box->initWithDataLast({{id, n}});
        box->setEventMissItemListener(listener);
    };
}

// Connects settings and helpers to the avatars and the maintenance dialog.
void wireSettings() {
    GameConfig::hooks.clearAvatarCache = [] { SmsMgr::deleteCacheAvatar(); };
    GameConfig::hooks.refreshOwnAvatar = [] {
        if (friendMgr) friendMgr->refreshAvatar();
    };
    // The dialog gets a pointer into the string, which is valid only as long as the caller's text
    // lives.
    Utility::showMaintenance = [](const std::string& text) {
        if (GuiDialog* dialog = screen(&GUIMgr::dialog)) dialog->showDialogMaintain(text.c_str());
    };
}

// Connects the network side to the running game. The lambdas read the global game pointer each
// time they run, so they also hold while no game exists.
void wireSession() {
    GameClientListener::hooks.tables = replyTables;
    GameClientListener::hooks.connectFailed = [] { Game::showConnectionError(); };
    GameClientListener::hooks.disconnected = [] {
        if (game) game->processDisconnected();
    };
    // The clock reads 0 while there is no game, so a time taken that early is not a real one. The
    // return type is spelled out because the two branches may differ in type.
    GameClock::source = []() -> long long { return game ? game->getCurrentTime() : 0; };
    // False both in the background and before the game exists.
    QelClient::hooks.inForeground = [] { return game && !game->inBackground; };
    // Every packet sent on either socket passes the tutorial of the moment, whose steps complete on
    // the requests they stand for.
    watchSends({[](CPacket* packet) {
                    // The manager is tested on each packet because packets can be sent while no
                    // tutorial manager exists.
                    if (tutorialMgr) tutorialMgr->onGameMessage(packet);
                },
                [] {
                    if (tutorialMgr) tutorialMgr->onGameMessageQueued();
                }});
}

// Gives the toolkit its sound and the two shared tooltips. The tooltip hooks may return null,
// which the toolkit checks for before it hides them.
void wireToolkit() {
    BaseGUI::Hooks& hooks = BaseGUI::hooks;
    hooks.playEffect = [](const char* id) { CSound::shared()->playEffectById(id, false); };
    hooks.tooltip = [] { return screen(&GUIMgr::tooltip); };
    hooks.tooltipBonusOrder = [] { return screen(&GUIMgr::tooltipBonusOrder); };
}

}  // namespace

// Each helper fills hook objects of its own, and the lambdas do their lookups only when run. What
// matters is that this call comes before the first event that should reach the game: BaseGUI, for
// one, skips a hook that is still empty, without a word.
void Game::wireLowerLayers() {
    wireSession();
    wireTables();
    wirePlayerState();
    wireSettings();
    wireToolkit();
}
