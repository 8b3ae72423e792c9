/*
 * Keeps a pet house's trays, food count and list of pets. Food goes from the inventory into a
 * request in pushFood; the answer arrives in processPutFood, which fills a tray, or in
 * processPutFoodRefused, which gives the goods back. A tray goes from empty to food, is claimed by
 * a pet on its way, and is empty again after the meal, while foodCount already drops when the pet
 * sets out. The house also passes frame time to its pets and keeps the world's pet list in step
 * with its own.
 */
#include "Game/Production/PetCoop.h"

#include <algorithm>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Production/Pet.h"
#include "Game/Production/net/SendCallPet.h"
#include "Game/Production/net/SendPutFood.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/MissPurchase.h"
#include "Utility/PetConfig.h"
#include "Utility/PetCoopConfig.h"
#include "Utility/Saturating.h"

namespace {
// Achievement counted per portion of pet food put out.
constexpr int kFoodAchievement = 21;
}  // namespace

PetCoop::~PetCoop() = default;

// Returns false without an animation node or when the configured area has no size. The tray list
// gets its length here, and that length is also the limit on pets in canAddPet.
bool PetCoop::init(int, std::string houseId) {
    Model::init(modelCode(ModelKind::PetHouse), houseId);
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(houseId, false) : nullptr;
    if (!node) return false;
    animationMgr->playA(node, "idle", -1);
    addChild(node);
    setAnimation(node);
    setRotate(false);
    foodCount = 0;
    PetCoopConfig* table = PetCoopConfig::share();
    const eng::Size size = table->getArea(houseId);
    if (size.width <= 0 && size.height <= 0) return false;
    setArea(size);
    standOnTiles(node);
    trays.assign(std::max(0, table->getMaxPet(houseId)), TRAY_EMPTY);
    hideTraysAndFood();
    waitingFood = false;
    return true;
}

// --- Trays ---

int PetCoop::traysInUse() const {
    return std::min(static_cast<int>(pets.size()), static_cast<int>(trays.size()));
}

void PetCoop::hideTraysAndFood() {
    QELAnimation* node = getAnimation();
    if (!node) return;
    // Bones are numbered from 1 and trays from 0, so tray 0 belongs to bone 1. The loop follows
    // the tray list, which must have its length by then.
    for (int n = 1; n <= static_cast<int>(trays.size()); ++n) {
        node->setBoneVisible(trayBone(n), false);
        node->setBoneVisible(foodBone(n), false);
    }
}

// Rebuilds trays and bones from foodCount and the number of pets, so it has to run after either
// changes from outside. With 2 pets and a count of 4, trays 0 and 1 show food and the count stays
// 4.
void PetCoop::refreshTrayFood() {
    hideTraysAndFood();
    std::fill(trays.begin(), trays.end(), TRAY_EMPTY);
    QELAnimation* node = getAnimation();
    const int inUse = traysInUse();
    for (int n = 1; node && n <= inUse; ++n) node->setBoneVisible(trayBone(n), true);
    // The count comes from the server: only the trays in use can show it.
    const int shown = std::min(foodCount, inUse);
    for (int i = 0; i < shown; ++i) {
        trays[i] = TRAY_HAS_FOOD;
        if (node) node->setBoneVisible(foodBone(i + 1), true);
    }
}

// A claimed tray does not count as empty until its pet has eaten. A house without pets has no tray
// in use and returns false.
bool PetCoop::canPushFood() const {
    const int inUse = traysInUse();
    for (int i = 0; i < inUse; ++i) {
        if (trays[i] == TRAY_EMPTY) return true;
    }
    return false;
}

// Saturates and stops at zero: taking 1 from an empty house leaves 0. The trays are not touched;
// takeTray and feed handle those.
void PetCoop::addFood(int delta) {
    foodCount = std::max(0, sat::add(foodCount, delta));
}

// Changes the count alone; refreshTrayFood brings the trays in line with it.
void PetCoop::setNumFood(int count) {
    foodCount = std::max(0, count);
}

// Called when a pet has finished eating. The count is left alone, because autoFeed took the
// portion when the pet set out.
void PetCoop::feed(int tray) {
    if (QELAnimation* node = getAnimation()) node->setBoneVisible(foodBone(tray + 1), false);
    if (foodCount >= 0 && tray >= 0 && tray < static_cast<int>(trays.size())) trays[tray] = TRAY_EMPTY;
}

int PetCoop::getTrayFoodCanFeed() const {
    const int inUse = traysInUse();
    for (int i = 0; i < inUse; ++i) {
        if (trays[i] == TRAY_HAS_FOOD) return i;
    }
    // Zero is also the answer when no tray has food, so the result alone does not prove that there
    // is some.
    return 0;
}

// A claimed tray is passed over both by the next hungry pet and by processPutFood, so nobody else
// gets it before the meal ends. Indexes out of range are ignored.
void PetCoop::takeTray(int tray) {
    if (tray >= 0 && tray < static_cast<int>(trays.size())) trays[tray] = TRAY_CLAIMED;
}

// Finds the tray by the same search as getTrayFoodCanFeed, so it must be asked before takeTray
// changes the answer.
eng::Point PetCoop::getPosTrayCanFeed() const {
    eng::Point point;
    QELAnimation* node = getAnimation();
    if (qel::Bone* bone = node ? node->getBone(trayBone(getTrayFoodCanFeed() + 1)) : nullptr) {
        point = bone->getCenterPointData();
    }
    // A rotated house is mirrored, so the bone's x changes sign before the offsets are added. A
    // bone at (30, 10) with the node at (0, 5) and the house at (200, 100) gives (170, 115).
    if (isRotated()) point.x = -point.x;
    return point + (node ? node->getPosition() : eng::Point()) + getPosition();
}

// --- Food ---

void PetCoop::pushFood(char paid) {
    // One request at a time: the flag and the refund hold the data of a single portion.
    if (waitingFood) return;
    const std::string food = PetCoopConfig::share()->getFoodType(getTypeId());
    if (dataMgr && dataMgr->getNumItemInventory(food) >= 1) {
        // The item leaves the inventory before the server answers, so it cannot be spent twice in
        // the meantime; a refusal puts it back.
        dataMgr->addItemInventory(food, -1, false);
        addEffUseItem(food);
        // Shared by all houses, so foodRequestOrder tells which house asked first: a house that
        // asks later holds a higher number. Counting starts at 1, because 0 means that no request
        // is open.
        static long long requestsSent = 0;
        waitingFood = true;
        // A refusal gives the food back, less what the dialog bought for it, with that purchase's ruby.
        waitingRefund = MissPurchase::underWay().refundOf({{food, 1}});
        foodRequestOrder = ++requestsSent;
        AchivementMgr::getInstance()->updateAchivement(kFoodAchievement, 1, -1);
        SendPutFood packet;
        packet.putData(getAutoId(), paid);
        sendRequest(packet);
        return;
    }
    // Without the item the dialog opens and nothing is sent; its answer comes to
    // onDoMissItemListener, which calls pushFood again.
    if (guiMgr && guiMgr->infoItemMiss) {
        guiMgr->infoItemMiss->initWithItem(food, 1);
        guiMgr->infoItemMiss->setEventMissItemListener(this);
    }
}

void PetCoop::onDoMissItemListener(std::map<std::string, int> items) {
    // The dialog reports what it bought; with nothing bought the server must not charge ruby.
    const bool bought = items.count(PetCoopConfig::share()->getFoodType(getTypeId())) > 0;
    pushFood(bought ? 1 : 0);
}

// Fills the first empty tray in use and raises the count with it. The refund list can stay as it
// is: the refusal path checks waitingFood first, and the next request overwrites the list.
void PetCoop::processPutFood() {
    waitingFood = false;
    foodRequestOrder = 0;
    const int inUse = traysInUse();
    for (int i = 0; i < inUse; ++i) {
        if (trays[i] != TRAY_EMPTY) continue;
        trays[i] = TRAY_HAS_FOOD;
        if (QELAnimation* node = getAnimation()) node->setBoneVisible(foodBone(i + 1), true);
        sat::addTo(foodCount, 1);
        return;
    }
}

void PetCoop::processPutFoodRefused() {
    // Without an open request there is nothing to return, so a repeated refusal cannot give the
    // items back twice.
    if (!waitingFood) return;
    waitingFood = false;
    foodRequestOrder = 0;
    if (dataMgr)
        for (const auto& [item, count] : waitingRefund) dataMgr->addItemInventory(item, count, false);
    waitingRefund.clear();
    // Takes back the step that pushFood counted when it sent the request.
    AchivementMgr::getInstance()->withdrawAchivement(kFoodAchievement, 1, -1);
}

// --- Pets ---

bool PetCoop::canAddPet(const std::string& petTypeId, bool showText) {
    const char* refusal = nullptr;
    // Space is checked before the kind, so a full house reports that it is full even to a pet of
    // another kind.
    if (static_cast<int>(pets.size()) < static_cast<int>(trays.size())) {
        if (PetConfig::share()->getHouseOfPet(petTypeId) == getTypeId()) return true;
        refusal = "text_not_place_pet_other_house";
    } else {
        refusal = "text_not_place_pet_full_house";
    }
    GameWorld* world = GameWorld::current();
    if (showText && effMgr && world && world->getMapLayer()) {
        effMgr->addEffText(world->getMapLayer()->logicToScreen(getPosLogic()),
                           CCLocalizedString(refusal, "dat pet"), 0);
    }
    return false;
}

bool PetCoop::addPet(Pet* pet) {
    if (!pet) return false;
    // Adding a pet twice counts as success and changes nothing.
    if (std::find(pets.begin(), pets.end(), pet) != pets.end()) return true;
    pets.push_back(pet);
    pet->setHome(this);
    pet->updateVertexZ();
    // One more pet can bring one more tray into use, so the trays are drawn again.
    refreshTrayFood();
    if (GameWorld* world = GameWorld::current()) {
        std::vector<Model*>& listed = world->getPets();
        if (std::find(listed.begin(), listed.end(), pet) == listed.end()) listed.push_back(pet);
    }
    return true;
}

void PetCoop::removePet(Pet* pet) {
    auto it = std::find(pets.begin(), pets.end(), pet);
    if (it == pets.end()) return;
    // The pointer leaves both lists before the pet leaves the scene, and after removeFromParent it
    // is not used again.
    pets.erase(it);
    if (GameWorld* world = GameWorld::current()) {
        std::vector<Model*>& listed = world->getPets();
        listed.erase(std::remove(listed.begin(), listed.end(), pet), listed.end());
    }
    pet->clean();
    pet->removeFromParent();
    refreshTrayFood();
}

int PetCoop::getNumPetById(const std::string& petTypeId) const {
    return static_cast<int>(std::count_if(pets.begin(), pets.end(),
                                          [&](const Pet* pet) { return pet->getTypeId() == petTypeId; }));
}

// The id goes to the first pet without one, in the order they were added, so ids for several new
// pets must arrive in that order. If all have one, the id is dropped.
void PetCoop::setAutoIdPet(int autoId) {
    for (Pet* pet : pets) {
        if (pet->hadAutoId()) continue;
        pet->setAutoId(autoId);
        return;
    }
}

// Whistles for the pets of every house of this type, not just this one. Those ready for harvest
// give their experience where they are; the rest run to this house, even if they live in another.
void PetCoop::callPet() {
    CSound::shared()->playEffectById("ani_whist_call", false);
    playSelect();
    GameWorld* world = GameWorld::current();
    if (!world) return;
    bool harvested = false;
    // A harvest may not change the house list, but copy it: the pets' calls run game code.
    const std::vector<Model*> houses = world->getPetHouses();
    for (Model* model : houses) {
        auto* house = dynamic_cast<PetCoop*>(model);
        if (!house || house->getTypeId() != getTypeId()) continue;
        for (Pet* pet : house->pets) {
            if (pet->canPlayHarvest()) {
                pet->playHarvest(false);
                harvested = true;
            } else {
                pet->comeBackCoop(this);
            }
        }
    }
    // One packet with this house's id covers the whole harvest, which is why the pets were told
    // not to send their own.
    if (!harvested) return;
    SendCallPet packet;
    packet.putData(getAutoId());
    sendRequest(packet);
}

// --- Map object ---

void PetCoop::playSelect() {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "select", -1);
}

void PetCoop::updateTime(float dt) {
    Model::updateTime(dt);
    // Looped by index with the size read again each time, so a change to the list during
    // updateMotion leaves no stale iterator.
    for (size_t i = 0; i < pets.size(); ++i) pets[i]->updateMotion(dt);
}

void PetCoop::doSelected(eng::Touch*) {
    playSelect();
    GameWorld* world = GameWorld::current();
    // The shop opens only for an empty house that is not the model being controlled at the moment.
    if (hasPet() || (world && world->getCurControlModel() == this)) return;
    if (guiMgr && guiMgr->shop) guiMgr->shop->showTabAnimal();
}

void PetCoop::clean() {
    Model::clean();
    hideTraysAndFood();
    std::vector<Model*>* listed = GameWorld::current() ? &GameWorld::current()->getPets() : nullptr;
    // Does not go through removePet, which erases from this same list and would break the loop.
    for (Pet* pet : pets) {
        // The world must not keep a pet that leaves the scene.
        if (listed) listed->erase(std::remove(listed->begin(), listed->end(), pet), listed->end());
        pet->clean();
        pet->removeFromParent();
    }
    pets.clear();
    // A house taken from the pool later starts without food and without an unanswered request.
    std::fill(trays.begin(), trays.end(), TRAY_EMPTY);
    foodCount = 0;
    waitingFood = false;
}
