/*
 * Holds the tables of decoration and fence kinds, together with the player's counts of them, and
 * carries out placing, storing and collecting. addDecoToMap counts a model, creates its effect
 * state and starts the effect; storeItem and removeRefusedPlacement reverse this through
 * undoEffect. decoEffInModelList owns the effect states while a decoration merely borrows a
 * pointer, so the decoration has to let go when its entry is removed. Placing and storing also
 * tell the shop whether its list or just its numbers changed. The first call of shared builds the
 * instance and loads the tables.
 */
#include "Game/Deco/DecoMgr.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/Deco/net/ReceiveCollectRewardDeco.h"
#include "Game/Deco/net/ReceiveDynamicDataDeco.h"
#include "Game/Deco/net/ReceiveGetDecoData.h"
#include "Game/Deco/net/SendRequestGetDecoData.h"
#include "Game/Deco/net/SendRequestStoreDeco.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/BaseButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/ACSVParser.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigTable.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

constexpr const char* kIconNone = "icon_none.png";
constexpr const char* kIconBox = "guiShop/imageIconChicken.png";

TempleHouse* templeHouse() {
    GameWorld* world = GameWorld::current();
    return world ? dynamic_cast<TempleHouse*>(world->getTempleHouse()) : nullptr;
}

// Sets the temple's rainbow from the total and not from a change in it, so repeating a call does
// no harm. Without a temple nothing happens, which is why doActionInitGameDone applies the count
// again.
void applyRainbow(int count) {
    TempleHouse* temple = templeHouse();
    if (!temple) return;
    if (count > 0) {
        temple->showCauVong();
    } else {
        temple->hideCauVong();
    }
}

bool isMyFarm() {
    return game && game->isMyFarm();
}

}  // namespace

DecoMgr* DecoMgr::instance = nullptr;

DecoMgr* DecoMgr::shared() {
    if (!instance) {
        // The pointer is set before loadData runs, so a call of shared made during loading finds
        // this object instead of creating a second one.
        instance = new DecoMgr();
        instance->loadData();
        instance->autoDestroy();
    }
    return instance;
}

void DecoMgr::destroy() {
    eng::log("deco mgr");
    delete instance;
    instance = nullptr;
}

DecoMgr::~DecoMgr() = default;

// --- Tables ---

void DecoMgr::loadData() {
    // This drops the player's counts too, since they live in the same records.
    listDecoData.clear();
    if (animationMgr) animationMgr->loadFromConfigById("animation/config/deco.csv");
    loadDecoEffect();
    loadAniDecoAdd();
    // Decorations are read before fences: an id present in both tables keeps its decoration row,
    // because readTypeTable skips ids it already has.
    loadItemData();
    loadFenceData();
    measureIconBox();
}

// Once iconSize is above 0 later calls return at once, so the icon methods can call this each
// time.
void DecoMgr::measureIconBox() {
    // Tables may be read before the picture packs are: the box is then measured at the first icon.
    if (iconSize > 0 || !eng::SpriteFrameCache::getInstance()->spriteFrameByName(kIconBox)) return;
    if (CScaleSprite* box = CScaleSprite::create(kIconBox)) iconSize = box->getWidth();
}

void DecoMgr::loadDecoEffect() {
    const Utility::TableMap rows = Utility::readFileCSVToMap("config/deco_effect.csv");
    if (config) config->loadMaxPriceConfig(rows);
    for (const auto& [id, row] : rows) {
        DecoEffect effect;
        effect.id = id;
        effect.reward = cellText(&row, "reward");
        effect.maxItem = cellInt(&row, "maxItem");
        effect.time = cellInt(&row, "time");
        effect.typeEffect = cellInt(&row, "typeEffect");
        effect.maxPrice = cellInt(&row, "maxPrice");
        listDecoEffect.emplace(id, effect);
    }
}

void DecoMgr::loadAniDecoAdd() {
    listAniAdded.clear();
    for (const auto& [id, row] : Utility::readFileCSVToMap("config/deco_ani_add.csv"))
        listAniAdded.emplace(id, cellText(&row, "ani"));
}

void DecoMgr::loadItemData() {
    readTypeTable("config/decorations.csv", false);
}

void DecoMgr::loadFenceData() {
    readTypeTable("config/deco_fences.csv", true);
}

void DecoMgr::readTypeTable(const char* file, bool fences) {
    if (!config) return;
    std::unique_ptr<acsvparser::ACSVParser> table = config->readFileCSV(file);
    if (!table) return;
    const unsigned int rows = table->GetRowCount();
    for (unsigned int i = 0; i < rows; ++i) {
        auto integer = [&](const char* column) { return table->GetContentForHeaderAt(column, i).GetInt(); };
        const std::string id = table->GetContentForHeaderAt("id", i).GetString();
        if (id.empty() || listDecoData.count(id)) continue;  // the first row of an id keeps it
        DecoData data;
        data.width = integer("width");
        data.height = integer("height");
        data.gold = integer("gold");
        data.ruby = integer("ruby");
        data.ticketBlue = integer("ticket_blue");
        data.ticketGreen = integer("ticket_green");
        data.ticketPurple = integer("ticket_purple");
        data.ticketOrange = integer("ticket_orange");
        // For a fence the two animal tickets and useAnimation keep their defaults; for a
        // decoration canMoveIn does.
        if (!fences) {
            data.ticketAnimal1 = integer("ticket_animal_1");
            data.ticketAnimal2 = integer("ticket_animal_2");
        }
        data.priceIncrease = integer("priceIncrease");
        data.level = integer("level");
        if (fences) {
            data.canMoveIn = table->GetContentForHeaderAt("canMoveIn", i).GetBool();
        } else {
            data.useAnimation = integer("useAnimation") > 0;
        }
        data.iconShop = table->GetContentForHeaderAt("iconShop", i).GetString();
        data.onShop = integer("onShop") > 0;
        data.priority = integer("priority");
        data.isFloor = integer("isFloor") > 0;
        data.isFence = fences;
        listDecoData.emplace(id, data);
    }
}

// --- Kinds and effect definitions ---

bool DecoMgr::isDeco(std::string id) {
    return listDecoData.count(id) > 0;
}

bool DecoMgr::isDecoFence(std::string id) {
    const DecoData* data = getDecoRecord(id);
    return data && data->isFence;
}

// Returns a copy, or a default record for an unknown id. Changing it does not reach the table;
// getDecoRecord is the way to do that.
DecoData DecoMgr::getDecoData(std::string id) {
    const DecoData* data = getDecoRecord(id);
    return data ? *data : DecoData();
}

// The pointer leads into the map itself, so writing through it changes the player's counts. Adding
// other kinds does not move the entry, but loadData ends its life by clearing the map.
DecoData* DecoMgr::getDecoRecord(const std::string& id) {
    auto it = listDecoData.find(id);
    return it == listDecoData.end() ? nullptr : &it->second;
}

std::map<std::string, DecoData> DecoMgr::getListDecoData() {
    return listDecoData;
}

std::vector<std::string> DecoMgr::getListDecoPriority(int priority) const {
    std::vector<std::string> out;
    for (const auto& [id, data] : listDecoData) {
        if (data.priority == priority) out.push_back(id);
    }
    return out;
}

std::map<std::string, DecoData> DecoMgr::getListDecoDataOnShop() {
    std::map<std::string, DecoData> out;
    // A kind that is no longer on sale stays listed while the store holds at least one.
    // listChanges depends on this same rule.
    for (const auto& [id, data] : listDecoData)
        if (data.onShop || data.countInStore > 0) out.emplace(id, data);
    return out;
}

const DecoEffect* DecoMgr::getDecoEff(std::string id) {
    auto it = listDecoEffect.find(id);
    return it == listDecoEffect.end() ? nullptr : &it->second;
}

std::map<std::string, int> DecoMgr::getDecoEffStored() {
    std::map<std::string, int> out;
    for (const auto& [id, data] : listDecoData)
        if (data.countInStore > 0 && listDecoEffect.count(id)) out.emplace(id, data.countInStore);
    return out;
}

bool DecoMgr::hasAniNeedAdded(const std::string& id) {
    return listAniAdded.count(id) > 0;
}

std::string DecoMgr::getNameAniAdded(const std::string& id) {
    auto it = listAniAdded.find(id);
    return it == listAniAdded.end() ? std::string() : it->second;
}

DecoEffectObject* DecoMgr::getDecoEffObjByModel(DecoItem* deco) {
    auto it = decoEffInModelList.find(deco);
    return it == decoEffInModelList.end() ? nullptr : it->second.get();
}

// The state goes with its entry: the decoration lets go of it first.
bool DecoMgr::removeDecoEffInModelList(DecoItem* deco) {
    auto it = decoEffInModelList.find(deco);
    if (it == decoEffInModelList.end()) return false;
    if (deco->getDecoEffObj() == it->second.get()) deco->addEffectBuff(nullptr);
    decoEffInModelList.erase(it);
    return true;
}

// --- Counts and prices ---

int DecoMgr::getCountOfItemInStore(std::string id) {
    const DecoData* data = getDecoRecord(id);
    return data ? data->countInStore : 0;
}

int DecoMgr::getCountOfItemOnMap(std::string id) {
    const DecoData* data = getDecoRecord(id);
    return data ? data->countOnMap : 0;
}

int DecoMgr::getTotalCountOfItem(std::string id) {
    const DecoData* data = getDecoRecord(id);
    return data ? sat::add(data->countInStore, data->countOnMap) : 0;
}

int DecoMgr::getPriceItem(std::string id) {
    constexpr long long kIntRange = INT_MAX;
    const DecoData* data = getDecoRecord(id);
    // With gold 100, priceIncrease 20, 2 in the store and 3 on the map, owned is 5, step is 100
    // and the price is 200. A kind without a gold price gives 0.
    if (!data || data->gold <= 0) return 0;
    // The counts come from the server and the step from the table: in 64 bits, where the sum and the
    // product cannot overflow, and no further than the most an int holds (which no purse reaches past).
    const long long owned = std::max(0LL, static_cast<long long>(data->countInStore) + data->countOnMap);
    const long long step = std::clamp(data->priceIncrease * owned, -kIntRange, kIntRange);
    // A negative priceIncrease can pull the sum below zero; the price then stops at 0.
    return std::max(sat::toInt(data->gold + step), 0);
}

void DecoMgr::setItemStoreCount(std::string id, int count) {
    DecoData* data = getDecoRecord(id);
    if (!data) {
        eng::log("Error: setItemStoreCount");
        return;
    }
    data->countInStore = count;
}

// Only a kind that is not on sale enters or leaves the shop list with its store count. Callers
// pass the count before an addition or after a removal; 0 there means the kind may have just
// entered or left.
bool DecoMgr::listChanges(const DecoData* data, int storeCountThatEmpties) {
    return data && !data->onShop && storeCountThatEmpties == 0;
}

void DecoMgr::refreshShop(bool listChanged) {
    TestGUIShop* shop = guiMgr ? guiMgr->shop : nullptr;
    // The flag is set ahead of the shop test, so a list change is recorded even while there is no
    // shop object.
    if (listChanged) changedCountInShop = true;
    if (!shop) return;
    if (listChanged) {
        shop->refresh(true);
    } else {
        shop->refreshStoreDecoration();
    }
}

void DecoMgr::addDecoToStore(std::string id, int count) {
    DecoData* data = getDecoRecord(id);
    if (!data) return;
    // This must be worked out before the count changes. For a kind not on sale, adding 2 to 0
    // passes 0 and the kind enters the list; adding -1 to 1 passes the sum, again 0, and the kind
    // leaves it.
    const bool listChanged =
        listChanges(data, count >= 1 ? data->countInStore : sat::add(data->countInStore, count));
    data->addToStore(count);
    refreshShop(listChanged);
}

// --- Map objects ---

Model* DecoMgr::create(std::string typeId) {
    // An unknown id is no fence and goes to createDecoItem, whose init finds no record, so the
    // result is null.
    if (isDecoFence(typeId)) return createDecoFence(typeId);
    return createDecoItem(typeId);
}

DecoItem* DecoMgr::createDecoItem(const std::string& typeId) {
    auto* deco = new DecoItem();
    return deco->init(modelCode(ModelKind::Deco), typeId) ? deco : nullptr;  // a failed one is autoreleased
}

DecoFence* DecoMgr::createDecoFence(const std::string& typeId) {
    auto* fence = new DecoFence();
    return fence->init(modelCode(ModelKind::Deco), typeId) ? fence : nullptr;
}

MapObject* DecoMgr::createSpriteFromTypeId(const std::string& typeId) {
    const ConfigMapSprite* row = config ? config->getConfigSprite(typeId) : nullptr;
    if (!row) return nullptr;
    auto* sprite = new MapObject();
    return sprite->init(row) ? sprite : nullptr;
}

MapObject* DecoMgr::createLinkFenceFromType(const std::string& typeId) {
    // The link has a sprite row of its own; without one the result is null and DecoFence::init
    // fails.
    return createSpriteFromTypeId(typeId + "_2");
}

QELAnimation* DecoMgr::createAnimationFromType(std::string name) {
    return animationMgr ? animationMgr->createAnimationA(name, false) : nullptr;
}

// --- Placing, storing and the rainbow ---

void DecoMgr::addDecoToMap(Model* model, long long start, std::string typeId, bool fromServer) {
    DecoData* data = getDecoRecord(typeId);
    bool listChanged = false;
    if (data) {
        data->addToMap(fromServer);
        // Asked after addToMap, because the count left in the store shows whether the last one was
        // taken.
        listChanged = listChanges(data, data->countInStore);
    } else {
        eng::log("Khong thay Item");
    }
    // The shop follows the player's own farm only. Prices are refreshed as well, since
    // getPriceItem depends on how many are owned.
    if (isMyFarm()) {
        refreshShop(listChanged);
        if (guiMgr && guiMgr->shop) guiMgr->shop->refreshPriceDecoration();
    }
    auto* deco = dynamic_cast<DecoItem*>(model);
    if (!deco) return;  // no model, or a fence
    // Creatures and extra animations depend on the kind's id and not on an effect row, so they are
    // added before the effect lookup can return.
    deco->addNpcEff();
    const DecoEffect* effect = getDecoEff(typeId);
    if (!effect) return;
    auto owned = std::make_unique<DecoEffectObject>();
    DecoEffectObject* state = owned.get();
    // Left at 0, the start would make countProductInit see a huge elapsed time and fill a
    // producing decoration at once.
    if (start < 1) start = GameClock::now();
    state->init(effect, start);
    // The past periods must be counted before addEffectBuff below, which draws one icon for each
    // product already waiting.
    state->countProductInit();
    // A decoration entered twice keeps one state: the older one is replaced.
    decoEffInModelList[deco] = std::move(owned);
    switch (effect->typeEffect) {
        case DecoEffect::kFalling: {
            GameWorld* world = GameWorld::current();
            if (world && world->getMapLayer()) world->getMapLayer()->addFallingView(effect->reward);
            break;
        }
        case DecoEffect::kProduction:
            // Only the production effect hands its state to the decoration. For the other effects
            // the state stays in the list, where undoEffect reads from it what to reverse.
            deco->addEffectBuff(state);
            break;
        case DecoEffect::kRainbow:
            addNumDecoCauVong(1);
            break;
        case DecoEffect::kFirework:
            deco->addFirework();
            break;
        default:
            break;
    }
}

void DecoMgr::storeItem(Model* model) {
    // The model is hidden further down, so a second call for the same one stops here and neither
    // counts nor sends it again.
    if (!model || !model->isVisible()) return;
    auto* deco = dynamic_cast<DecoItem*>(model);
    auto* fence = dynamic_cast<DecoFence*>(model);
    if (!deco && !fence) return;
    if (deco) {
        DecoEffectObject* state = getDecoEffObjByModel(deco);
        // Products still waiting would be lost with the state, so storing is refused until they
        // are collected.
        if (state && state->canHarvest()) {
            if (guiMgr && guiMgr->textInfo) {
                guiMgr->textInfo->setTextDetail(CCLocalizedString("text_cant_store_first_harvest"), 0);
                guiMgr->textInfo->show();
            }
            return;
        }
    }
    GameWorld* world = GameWorld::current();
    const std::string typeId = model->getTypeId();
    if (effMgr) effMgr->playEffectStoreItem(model, createIconFromTypeId(typeId));
    // Back to the tile where the hold began (a model not held stands where it is).
    if (model->isMoving()) model->cancelMove();
    model->setVisible(false);
    // This works while the fence is still registered on the tile: updateLinkWithOther disregards a
    // centre that is the fence itself and switches off the neighbours' links toward it.
    if (fence) fence->updateLinkWithOther(model->getPosLogic(), false);
    const int autoId = model->getAutoId();
    // The world holds the last reference of a placed model: keep it alive until the effect is undone.
    const eng::RefPtr<Model> keep(model);
    if (world) world->removeModel(model);
    DecoData* data = getDecoRecord(typeId);
    bool listChanged = false;
    if (data) {
        // Asked before store adds one, since a count of 0 at this point means that the kind is
        // about to enter the shop list.
        listChanged = listChanges(data, data->countInStore);
        data->store();
    } else {
        eng::log("Khong thay Item");
    }
    if (world) {
        // The world must not keep the removed model as its controlled or focused one.
        world->setCurControlModel(nullptr);
        world->setCurForcusModel(nullptr);
    }
    refreshShop(listChanged);
    sendPacket<SendRequestStoreDeco>(autoId);
    if (deco) undoEffect(deco);
}

// Takes back the counts, links and effect that came with a placement; removing the model from the
// world is not done here. With fromStore the unit returns to the store, otherwise it disappears
// from the counts.
void DecoMgr::removeRefusedPlacement(Model* model, bool fromStore) {
    if (!model) return;
    auto* deco = dynamic_cast<DecoItem*>(model);
    if (auto* fence = dynamic_cast<DecoFence*>(model))
        fence->updateLinkWithOther(model->getPosLogic(), false);
    DecoData* data = getDecoRecord(model->getTypeId());
    if (data && data->countOnMap > 0) {
        --data->countOnMap;
        if (fromStore) data->addToStore(1);
    }
    if (deco) undoEffect(deco);
    if (isMyFarm()) {
        // The full list refresh is requested directly, without asking listChanges.
        refreshShop(true);
        if (guiMgr && guiMgr->shop) guiMgr->shop->refreshPriceDecoration();
    }
}

void DecoMgr::undoEffect(DecoItem* deco) {
    auto it = decoEffInModelList.find(deco);
    if (it == decoEffInModelList.end()) return;
    // Ownership moves to a local first, so the entry can be erased while the state lives on until
    // the decoration has let go of it at the end.
    std::unique_ptr<DecoEffectObject> state = std::move(it->second);
    if (const DecoEffect* effect = state->getDecoEffect()) {
        // Falling pictures and the rainbow are shown outside the decoration, so they are undone
        // here. A firework is a child of its decoration and needs no step.
        if (effect->typeEffect == DecoEffect::kFalling) {
            GameWorld* world = GameWorld::current();
            if (world && world->getMapLayer()) world->getMapLayer()->removeFallingView(effect->reward);
        } else if (effect->typeEffect == DecoEffect::kRainbow) {
            addNumDecoCauVong(-1);
        }
    }
    decoEffInModelList.erase(it);
    if (deco->getDecoEffObj() == state.get()) deco->addEffectBuff(nullptr);
}

void DecoMgr::addNumDecoCauVong(int n) {
    // With two rainbow decorations the count is 2; storing one leaves 1 and the rainbow stays,
    // storing the other hides it. The count never falls below 0.
    numDecoCauVong = std::max(0, numDecoCauVong + n);
    applyRainbow(numDecoCauVong);
}

void DecoMgr::doActionInitGameDone() {
    applyRainbow(numDecoCauVong);
}

// --- Farm data and server ---

void DecoMgr::clearData() {
    // The records themselves stay; only the two counts go back to 0.
    for (auto& [id, data] : listDecoData) data.clear();
    // Each decoration drops its pointer before the states are destroyed below. The keys are
    // dereferenced here, so a decoration must still be alive as long as it has an entry.
    for (auto& [deco, state] : decoEffInModelList)
        if (deco->getDecoEffObj() == state.get()) deco->addEffectBuff(nullptr);
    decoEffInModelList.clear();
    numDecoCauVong = 0;
}

void DecoMgr::sendRequestGetData() {
    // The counts are emptied before asking, so that the placed decorations in the reply are
    // counted from 0 and not on top of the old ones.
    clearData();
    sendPacket<SendRequestGetDecoData>();
    if (game) game->askLoadList(cmd::kGetDecoData);
}

void DecoMgr::processGetData(ReceiveGetDecoData* reply) {
    if (!reply) return;
    // The placed decorations are handled first. Whatever placing does to the store counts, the
    // numbers from the reply are assigned afterwards and have the last word.
    if (game) game->initDecoData(reply->placed, {});
    for (const DecoStoreObject& record : reply->stored) {
        DecoData* data = getDecoRecord(record.typeId);
        if (!data) continue;
        if (record.count < 0) {
            eng::log("decoration %s: store count %d out of range, ignored", record.typeId.c_str(),
                     record.count);
            continue;
        }
        // Assigned and not added. A kind the reply does not name keeps its present count, which is
        // 0 after clearData.
        data->countInStore = record.count;
    }
    changedCountInShop = true;
}

void DecoMgr::processGetRewardDeco(ReceiveCollectRewardDeco* reply) {
    GameWorld* world = GameWorld::current();
    if (!reply || !world) return;
    // The answer names a tile and not an id, so the decoration is looked up by where it stands.
    const eng::Point tile(static_cast<float>(reply->x), static_cast<float>(reply->y));
    // Only a decoration whose collection waits for this answer gives its product.
    auto* deco = dynamic_cast<DecoItem*>(world->getModelByPosLogic(tile, false));
    if (deco && !deco->isTouchable()) deco->addRewardEff(reply->reward);
}

void DecoMgr::processRewardRefused() {
    if (!isMyFarm()) return;
    // No particular decoration is known here, so each one with a production effect is unlocked;
    // the one that asked would otherwise stay untouchable. Its product still waits, as nothing was
    // taken when the request went out.
    for (auto& [deco, state] : decoEffInModelList)
        if (state->getDecoEffect() && state->getDecoEffect()->isDecoEffProdcut()) deco->setTouchable(true);
}

void DecoMgr::processGetDynamicData(ReceiveDynamicDataDeco* reply) {
    if (!reply || reply->startById.empty()) return;
    // Refreshing rebuilds a decoration's icons but never changes this list, so walking it is safe.
    for (auto& [deco, state] : decoEffInModelList) {
        // Matching goes by auto id; decorations the reply does not mention keep their running
        // clock.
        auto start = reply->startById.find(deco->getAutoId());
        if (start != reply->startById.end()) deco->refreshStartTime(start->second);
    }
}

// --- Icons ---

std::string DecoMgr::getIconShop(const std::string& id) {
    // The kind's own shop icon comes first, then its map picture, then a fixed placeholder
    // picture, so the result is never empty.
    const DecoData* data = getDecoRecord(id);
    if (data && !data->iconShop.empty()) return data->iconShop;
    const ConfigMapSprite* row = config ? config->getConfigSprite(id) : nullptr;
    if (row && !row->path.empty()) return row->path;
    return kIconNone;
}

float DecoMgr::fitScale(float width, float height, bool forButton) {
    measureIconBox();
    // While the box has not been measured, or for a picture without size, the scale stays 1 and
    // nothing is divided by zero.
    if (width <= 0 || height <= 0 || iconSize <= 0) return 1;
    const float sW = iconSize / width, sH = iconSize / height;
    // The smaller ratio makes both sides fit: a box of 100 and a picture of 200 by 50 give 0.5 and
    // 2, so the scale is 0.5.
    const float m = std::min(sW, sH);
    if (sW < 1 || sH < 1) return m;
    // Both ratios are at least 1 from here on, so a button gets 1 and a small picture is not
    // enlarged.
    if (forButton) return m <= 1 ? m : 1;
    const float imageScale = ScreenUtils::imageScale();
    // With m 1.25 and an image scale of 0.5 the product is 0.625, so the result is 2.5; with an
    // image scale of 2 the product is 2.5 and the result is 1.
    return imageScale * m <= 1 ? m / imageScale : 1;
}

CScaleSprite* DecoMgr::createIconFromTypeId(const std::string& id) {
    const DecoData* data = getDecoRecord(id);
    const bool ownIcon = data && !data->iconShop.empty();
    CScaleSprite* sprite = CScaleSprite::create(getIconShop(id).c_str());
    // A kind's own shop icon keeps its size; only the map picture or the placeholder is fitted to
    // the box.
    if (!sprite || ownIcon) return sprite;
    sprite->setScale(fitScale(sprite->getContentSize().width, sprite->getContentSize().height, false));
    return sprite;
}

void DecoMgr::createIconShopFromTypeId(BaseButton* button, const std::string& id) {
    measureIconBox();
    Image* image = button ? button->getImage() : nullptr;
    if (!image) return;
    const DecoData* data = getDecoRecord(id);
    const bool ownIcon = data && !data->iconShop.empty();
    image->replaceTexture(getIconShop(id));
    CScaleSprite* sprite = image->getSprite();
    if (!sprite) return;
    // The button may have shown another kind before. Resetting the scale keeps that kind's fit
    // from sticking to an icon that returns on the next line.
    sprite->setScale(1.0f);
    if (ownIcon) return;
    sprite->setScale(fitScale(sprite->getContentSize().width, sprite->getContentSize().height, true));
    // With an iconSize of 100 the touch area runs from -50 to 50 both ways, so it covers the whole
    // box even when the picture is smaller.
    button->useCustomRectTouch(eng::Rect(-iconSize / 2, -iconSize / 2, iconSize, iconSize));
}

BaseButton* DecoMgr::createIconButtonFromTypeId(int buttonId, const std::string& id) {
    measureIconBox();
    const DecoData* data = getDecoRecord(id);
    const bool ownIcon = data && !data->iconShop.empty();
    auto* image = new Image(getIconShop(id));
    auto* button = new BaseButton(buttonId, image);
    if (ownIcon) return button;
    if (CScaleSprite* sprite = image->getSprite())
        sprite->setScale(fitScale(sprite->getContentSize().width, sprite->getContentSize().height, true));
    // Here the area starts at y 0: with an iconSize of 100 it spans -50 to 50 across and 0 to 100
    // upward, unlike the centred one in createIconShopFromTypeId.
    button->useCustomRectTouch(eng::Rect(-iconSize / 2, 0, iconSize, iconSize));
    return button;
}
