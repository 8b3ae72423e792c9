/*
 * Builds land obstacles from table rows and takes them through one clearing. create loads the
 * tables on first use, init finds the row and adds the animated node, and a tap or a clearing then
 * moves collectState to 1 or 2. collect spends the tool and sends the request at once, while the
 * item itself stays until its movement ends. onAnimationEvent reads collectState to tell what an
 * ended movement means, so the state is set before the movement starts.
 */
#include "Game/Production/Forest.h"

#include <algorithm>
#include <memory>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Production/net/SendClearMapItem.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/SendPacket.h"
#include "Utility/ACSVParser.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"

std::map<std::string, ForestConfig> Forest::listForestConfig;

namespace {

constexpr const char* kIdle = "idle_ani";
constexpr const char* kSelect = "select_ani";
constexpr const char* kCollect = "collect_ani";

}  // namespace

namespace {
// Set after the first load even when the table could not be read, so create does not try again
// until forgetConfig clears it.
bool configLoaded = false;
}  // namespace

Forest* Forest::create(int typeCode, const std::string& typeId) {
    if (!configLoaded) {
        loadConfig();
        configLoaded = true;
    }
    auto* item = new Forest();
    // A failed item was never retained: the autorelease pool frees it.
    return item->init(typeCode, typeId) ? item : nullptr;
}

void Forest::forgetConfig() {
    configLoaded = false;
    listForestConfig.clear();
}

void Forest::loadConfig() {
    if (animationMgr) animationMgr->loadFromConfigById("animation/config/Forest.csv");
    // emplace keeps an existing row, so old rows must go before a reload. If the read then fails
    // the table stays empty and create returns none for any kind.
    listForestConfig.clear();
    std::unique_ptr<acsvparser::ACSVParser> table =
        config ? config->readFileCSV("config/mapItemConfig.csv") : nullptr;
    if (!table) return;
    for (unsigned row = 0; row < table->GetRowCount(); ++row) {
        auto text = [&](const char* column) { return table->GetContentForHeaderAt(column, row).GetString(); };
        // Text that does not start with a number reads as 0.
        auto number = [&](const char* column) { return std::atoi(text(column).c_str()); };
        ForestConfig item;
        item.id = text("id");
        item.width = number("width");
        item.height = number("height");
        item.tool = text("tool");
        item.exp = number("exp");
        item.groupAnimation = text("groupAnimation");
        item.tapSound = text("tapSound");
        item.collectSound = text("collectSound");
        listForestConfig.emplace(item.id, std::move(item));  // the first row of an id stands
    }
}

bool Forest::init(int type, std::string typeId) {
    Model::init(type, typeId);
    auto row = listForestConfig.find(getTypeId());
    if (row == listForestConfig.end()) return false;
    // Held as a copy, so items already on the map keep their values after forgetConfig empties the
    // table.
    forestConfig = row->second;
    QELAnimation* node =
        animationMgr ? animationMgr->createAnimationById(forestConfig.groupAnimation, true) : nullptr;
    if (!node) return false;
    node->setAnimationListener(this);
    setArea(eng::Size(static_cast<float>(forestConfig.width), static_cast<float>(forestConfig.height)));
    collectState = 0;
    setTapSound(forestConfig.tapSound);
    addChild(node);
    setAnimation(node);
    // It stands on its tiles: drawn from their middle it would cover the tile behind.
    standOnTiles(node);
    return true;
}

// One action can stand for several movements, so the current one is looked up among them instead
// of being compared with a single name.
bool Forest::isPlaying(const char* action) const {
    if (!animationMgr || !getAnimation()) return false;
    const std::vector<std::string> movements =
        animationMgr->getAnimationById(forestConfig.groupAnimation, action);
    return std::find(movements.begin(), movements.end(), getAnimation()->getCurrentAnimationId()) !=
           movements.end();
}

void Forest::idle() {
    collectState = 0;
    if (animationMgr && getAnimation()) animationMgr->playRandomLoopById(getAnimation(), kIdle);
}

void Forest::doSelected(eng::Touch* touch) {
    // A tap during clearing must not set the state back to 1: the end of the movement would then
    // return the item to idle instead of removing it.
    if (collectState == 2) return;
    Model::doSelected(touch);
    collectState = 1;
    if (!isPlaying(kCollect) && animationMgr && getAnimation())
        animationMgr->playAnimationById(getAnimation(), kSelect, 0);
}

void Forest::collect(char bought) {
    if (collectState == 2 || !dataMgr) return;
    // A missing tool leaves the state untouched, so the item can still be tapped while the dialog
    // is open; a paid dialog comes back through onDoMissItemListener.
    if (dataMgr->getInventory()->getNumWare(forestConfig.tool) < 1) {
        if (guiMgr && guiMgr->infoItemMiss) {
            guiMgr->infoItemMiss->initWithItem(forestConfig.tool, 1);
            guiMgr->infoItemMiss->setEventMissItemListener(this);
        }
        return;
    }
    // Set before anything is spent, so a second call during the movement returns at the top and
    // one tool pays for one clearing.
    collectState = 2;
    CSound::shared()->playEffectById(this, forestConfig.collectSound.c_str());
    if (animationMgr && getAnimation()) animationMgr->playAnimationById(getAnimation(), kCollect, 0);
    dataMgr->addItemInventory(forestConfig.tool, -1, true);
    dataMgr->addExp(forestConfig.exp);
    if (effMgr) effMgr->addEffHarvest(this, "exp", forestConfig.exp, 0.4f, nullptr, 0);
    SendClearMapItem request;
    request.serverId = getAutoId();
    request.bought = bought;
    request.putData();
    sendRequest(request);
}

void Forest::onDoMissItemListener(std::map<std::string, int> items) {
    // Nothing bought (the tool was back in stock when the dialog was paid): the server charges nothing.
    collect(items.empty() ? 0 : 1);
}

void Forest::onAnimationEvent(int, const char*) {
    // The movement's name is not looked at. In state 0 the event does nothing, and the idle loop
    // runs on.
    if (collectState == 1) {
        idle();
    } else if (collectState == 2) {
        if (GameWorld* world = GameWorld::current()) world->removeModel(this);
    }
}
