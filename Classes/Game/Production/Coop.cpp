/*
 * Runs a coop on the farm map: a ground sprite with pieces on it, a grid of covered cells, and the
 * animals that live on the free ones. init builds the sprites and the grid from the config tables;
 * the placement methods then read the grid to find spots for animals, as offsets from the coop's
 * position. Sprites and animals are siblings of the coop in the scene, not children, so position,
 * depth, entering and leaving the scene, and pooling are passed on to them by hand. Queries and
 * player actions go through animalCount, which bounds the list by currentPet. Touches are resolved
 * to an animal first and to the coop itself second.
 */
#include "Game/Production/Coop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/Context/ContextAction.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/GameWorld.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Contract.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace {
const eng::Color3B kTouchedGrey(100, 100, 100);

// Looked up afresh on each call and null while there is no current world, so callers test the
// result before using it.
MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

// Coordinates are cut to whole tiles before comparing, so (2.1, 3.4) and (2.9, 3.0) are the same
// tile.
bool sameTile(const eng::Point& a, const eng::Point& b) {
    return static_cast<int>(a.x) == static_cast<int>(b.x) && static_cast<int>(a.y) == static_cast<int>(b.y);
}

// (int)(r * n * 0.99): an index into a list of n entries, below n even when r rounds up to 1.
size_t pickIndex(size_t n) {
    // With n = 4 the product stays at or below 3.96, so the index is 0 to 3. An empty list has no
    // valid index; callers check for that first.
    return static_cast<size_t>(Coop::randomFraction() * static_cast<float>(n) * 0.99f);
}
}  // namespace

float Coop::randomFraction() {
    // lrand48 gives 0 to 2^31 - 1. A float cannot hold the largest of these exactly and rounds
    // them up to 2^31, so the result can be exactly 1, and code that turns it into an index has to
    // allow for that.
    return static_cast<float>(lrand48()) / 2147483648.0f;
}

Coop::~Coop() {
    releaseAll();
}

// init calls this before rebuilding, so that a repeated init does not pile new sprites onto old
// ones and the ground is again the first entry of objectList.
void Coop::releaseAll() {
    objectList.clear();
    animals.clear();
}

// Returns false when a table row is missing or unusable. The failures before releaseAll leave the
// earlier sprites in place; a failure after it leaves the coop partly built.
bool Coop::init(int type, std::string coopId) {
    Model::init(type, std::move(coopId));
    setAnchorPoint(eng::Point(0.5f, 0));
    habitat = config ? config->getConfigHabitat(getTypeId()) : nullptr;
    // Also covers a missing config, which gives a null habitat, so the code below can use config
    // without testing it.
    if (!habitat) return false;
    setTapSound(habitat->soundTap);
    // A pause cut short would leave this flag set, and updateTime would then never start another
    // sound.
    soundPlaying = false;
    currentPet = 0;
    maxPet = config->getCapacityByCoop(getTypeId());

    const ConfigMapSprite* pasture = config->getConfigSprite(habitat->pasture);
    if (!pasture) return false;
    // The grid is sized from the table; a size no map could hold is a broken row, not a coop.
    const eng::Size size = pasture->tileSize;
    // Written as a negated "in range" test so that a NaN size, for which every comparison is
    // false, is refused too.
    if (!(size.width >= 1 && size.height >= 1 && size.width <= kMaxSide && size.height <= kMaxSide)) {
        eng::log("Coop: habitat %s has a pasture of %.0f x %.0f tiles", getTypeId().c_str(), size.width,
                 size.height);
        return false;
    }
    releaseAll();
    ground = new MapObject();
    // The sprite goes into the list before its init runs, so an early return leaves it held by the
    // coop. isTouched relies on the ground being at index 0.
    objectList.emplace_back(ground);
    if (!ground->init(pasture)) return false;
    ground->setAtTile(0, 0);
    ground->standOn(pasture->tileSize);
    // Fractions are dropped so that the cell count matches the grid's rows and columns: 6.5 by 5
    // becomes 6 by 5, which is 30 cells.
    areaSize = eng::Size(std::floor(size.width), std::floor(size.height));
    setArea(areaSize);
    cellCount = static_cast<int>(areaSize.width * areaSize.height);
    grid.assign(static_cast<size_t>(cellCount), 0);

    for (const Piece& piece : habitat->pieces) {
        const ConfigMapSprite* row = config->getConfigSprite(piece.spriteName);
        if (!row) return false;
        auto* sprite = new MapObject();
        objectList.emplace_back(sprite);
        if (!sprite->init(row)) return false;
        if (piece.mirrored) sprite->setFlipX(true);
        sprite->setAtTile(piece.tileX, piece.tileY);
        if (sprite->getTileSize().width > 0 && sprite->getTileSize().height > 0)
            sprite->standOn(sprite->getTileSize());
        setHasObject(eng::Point(piece.tileX, piece.tileY), sprite->getTileSize());
        float z;
        // A piece that takes up floor gets 2. One without width, such as an edge piece, gets 1
        // when it stands on the zero edge and -1 elsewhere; the edge is tile row 0 for a mirrored
        // piece and tile column 0 for an unmirrored one.
        if (sprite->getTileSize().width != 0) {
            z = 2;
        } else if (piece.mirrored) {
            z = piece.tileY == 0 ? 1 : -1;
        } else {
            z = piece.tileX == 0 ? 1 : -1;
        }
        sprite->setZOffset(z);
    }
    return true;
}

void Coop::setObjectList(const std::vector<MapObject*>& list) {
    // The new list is taken before the old one lets go, so a sprite in both stays alive.
    std::vector<eng::RefPtr<MapObject>> taken(list.begin(), list.end());
    objectList.swap(taken);
}

// --- Grid ---

void Coop::setHasObject(const eng::Point& tile, const eng::Size& size) {
    // A piece with no floor area covers no cells, so animals can still stand on its tile.
    if (size.width == 0 || size.height == 0) return;
    const int width = static_cast<int>(areaSize.width);
    for (int i = 0; i < size.width; ++i) {
        for (int j = 0; j < size.height; ++j) {
            // A piece reaching outside the area covers nothing there.
            const float column = tile.x + static_cast<float>(i);
            const float row = tile.y + static_cast<float>(j);
            if (column < 0 || row < 0 || column >= areaSize.width || row >= areaSize.height) continue;
            // Cells are stored row by row. In an area 6 wide, the cell at column 2, row 3 has
            // index 3 * 6 + 2 = 20. isCellCovered must use the same formula.
            const int index = static_cast<int>(row * static_cast<float>(width) + column);
            if (index >= 0 && index < cellCount) grid[static_cast<size_t>(index)] = 1;
        }
    }
}

bool Coop::isCellCovered(int x, int y) const {
    const int width = static_cast<int>(areaSize.width);
    // Cells outside the area count as covered, so a caller probing past the edge gets "not
    // available" and the grid is never read out of bounds.
    if (x < 0 || y < 0 || x >= width || y >= static_cast<int>(areaSize.height)) return true;
    return grid[static_cast<size_t>(y * width + x)] != 0;
}

bool Coop::isAvailable(int x, int y) const {
    return !isCellCovered(x, y);
}

std::vector<eng::Point> Coop::getAvailableTile() const {
    std::vector<eng::Point> free;
    for (int x = 0; x < areaSize.width; ++x) {
        for (int y = 0; y < areaSize.height; ++y) {
            if (isAvailable(x, y)) free.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
    }
    return free;
}

// Gathers the free cells within one step in either direction, diagonals included. The tile itself
// qualifies by distance, but it drops out while a counted animal stands on it, including the one
// that is asking.
std::vector<eng::Point> Coop::getTileAround(const eng::Point& tile) const {
    std::vector<eng::Point> around;
    for (const eng::Point& cell : getAvailableTile()) {
        if (std::abs(tile.x - cell.x) <= 1 && std::abs(tile.y - cell.y) <= 1 && !hasPetInTile(cell)) {
            around.push_back(cell);
        }
    }
    return around;
}

bool Coop::hasPetInTile(const eng::Point& tile) const {
    MapLayer* map = mapLayer();
    if (!map) return false;
    for (size_t i = 0; i < animalCount(); ++i) {
        // Animal positions are in the parent's space, so the coop's position is subtracted to get
        // a tile relative to the coop, as the grid uses.
        if (sameTile(map->PointToTile(animals[i]->getPosition() - getPosition()), tile)) return true;
    }
    return false;
}

eng::Point Coop::getRandomPosInTile(const eng::Point& tile) const {
    MapLayer* map = mapLayer();
    if (!map) return eng::Point();
    // The spot lies 0.1 to 0.4 into the tile on both axes, so tile 3 gives 3.1 to 3.4. Cutting it
    // to a whole number yields the same tile again, which sameTile depends on.
    const float x = tile.x + 0.1f + randomFraction() * 0.3f;
    const float y = tile.y + 0.1f + randomFraction() * 0.3f;
    return map->TileToPoint(eng::Point(x, y));
}

eng::Point Coop::getRandomPos() const {
    const std::vector<eng::Point> free = getAvailableTile();
    // Pieces covering the whole area leave the coop's origin as the only place.
    if (free.empty()) return eng::Point();
    return getRandomPosInTile(free[pickIndex(free.size())]);
}

// Takes and returns an offset from the coop's position. When no neighbouring tile is free, the
// offset comes back unchanged and the animal has nowhere new to go.
eng::Point Coop::getRandomValidPos(const eng::Point& offset) const {
    MapLayer* map = mapLayer();
    if (!map) return offset;
    const std::vector<eng::Point> around = getTileAround(map->PointToTile(offset));
    if (around.empty()) return offset;
    return getRandomPosInTile(around[pickIndex(around.size())]);
}

void Coop::arrangeAnimal() {
    eng::log("arrange animal");
    if (animals.empty()) return;
    std::vector<eng::Point> free = getAvailableTile();
    for (size_t i = 0; i < animalCount(); ++i) {
        const size_t n = free.size();
        // With more animals than free tiles, the remaining animals keep their present positions.
        if (n == 0) break;
        // The product is 0 when one tile is left, so that tile is picked.
        const size_t index = static_cast<size_t>(randomFraction() * static_cast<float>(n - 1));
        if (index >= n) continue;
        animals[i]->setPositionInHabitat(getRandomPosInTile(free[index]));
        // A used tile leaves the list, so two animals are never put on the same one in a single
        // pass.
        free.erase(free.begin() + static_cast<long>(index));
        eng::log("%d rand post", static_cast<int>(i));
    }
}

// --- Animals ---

size_t Coop::animalCount() const {
    // currentPet is raised to at least 0 before the cast, because a negative count would become a
    // huge unsigned number. With 3 animals in the list, a currentPet of 2 gives 2 and -1 gives 0.
    return std::min(animals.size(), static_cast<size_t>(std::max(currentPet, 0)));
}

// Does not check type or capacity; canAddAnimal does that and has to be asked beforehand. The
// animal is not attached to the scene here either: onEnter does so for the animals already in the
// list.
bool Coop::addAnimal(Animal* animal) {
    if (!animal) return false;
    animals.emplace_back(animal);
    // The coop must be set before the animal is placed, since its position is worked out from the
    // coop's.
    animal->setCoop(this);
    eng::Point offset = animal->getPosition() - getPosition();
    MapLayer* map = mapLayer();
    bool onFreeCell = false;
    if (map) {
        const eng::Point tile = map->PointToTile(offset);
        for (const eng::Point& cell : getAvailableTile()) onFreeCell = onFreeCell || sameTile(cell, tile);
    }
    // An animal that already stands on a free cell of this coop stays there. Otherwise, or when
    // there is no map to tell, it gets a random spot.
    if (!onFreeCell) offset = getRandomPos();
    animal->setPositionInHabitat(offset);
    animal->setPosLogicCoop(getPosLogic());
    animal->updateVertexZ();
    ++currentPet;
    return true;
}

void Coop::removeAnimal(Animal* animal) {
    auto it = std::find_if(animals.begin(), animals.end(),
                           [animal](const eng::RefPtr<Animal>& a) { return a.get() == animal; });
    if (it == animals.end()) return;
    // Keeps a reference past the erase, since the list may hold the last one and the animal is
    // still needed for removeFromParent.
    const eng::RefPtr<Animal> leaving = std::move(*it);
    animals.erase(it);
    currentPet = std::max(0, currentPet - 1);
    leaving->removeFromParent();
}

bool Coop::canAddAnimal(Animal* animal) {
    if (!animal || !config) return false;
    const char* refusal = nullptr;
    const char* fallback = nullptr;
    // The type is tested before the capacity, so a wrong animal at a full coop gets the message
    // about placing, not the one about being full.
    if (config->getTypeAnimalByCoop(getTypeId()) != animal->getTypeId()) {
        refusal = "Text_place_pet";
        fallback = "place pet";
    } else if (isFullPet()) {
        refusal = "Text_full_pet";
        fallback = "full pet";
    }
    if (refusal) {
        MapLayer* map = mapLayer();
        if (effMgr && map)
            effMgr->addEffText(map->logicToScreen(getPosLogic()), CCLocalizedString(refusal, fallback), 0);
        return false;
    }
    // A coop whose placement the server has not confirmed cannot be named in the request.
    return hadAutoId();
}

bool Coop::canContainTypePet(const std::string& animalId) {
    return config && config->getTypeAnimalByCoop(getTypeId()) == animalId;
}

bool Coop::canFeedPetWithFood(const std::string& itemId) {
    return config && itemId == config->getTyeFoodByIdPet(config->getTypeAnimalByCoop(getTypeId()));
}

bool Coop::isHasHungryAnimal() {
    for (size_t i = 0; i < animalCount(); ++i) {
        if (animals[i]->isHungry()) return true;
    }
    return false;
}

bool Coop::isHasReadyHarvestAnimal() {
    for (size_t i = 0; i < animalCount(); ++i) {
        if (animals[i]->isReadyHarvest()) return true;
    }
    return false;
}

void Coop::setAutoIdAnimal(int autoId) {
    // One reply confirms one placement: several animals bought in a row must not share an id.
    for (Animal* animal : animals) {
        if (!animal->hadAutoId()) {
            animal->setAutoId(autoId);
            return;
        }
    }
}

// Gives the longest time left among growing animals, or kNoneGrowing when there are none.
int Coop::getMaxTimeRemainOfAnimal() {
    int longest = kNoneGrowing;
    bool found = false;
    for (size_t i = 0; i < animalCount(); ++i) {
        Animal* animal = animals[i];
        if (animal->isReadyHarvest() || animal->isHungry() || !animal->getContract()) continue;
        const int remain = animal->getContract()->getTimeRemain();
        // The first growing animal is taken whatever its value, because a remaining time can be
        // negative just before the animal turns ready. Values of -1 and 40 give 40.
        if (!found || remain > longest) longest = remain;
        found = true;
    }
    return longest;
}

Animal* Coop::getPetContrating() {
    for (Animal* animal : animals) {
        if (animal->isReadyHarvest() || animal->isHungry() || !animal->hasContract()) continue;
        // Skips an animal whose time has run out but which has not yet turned ready. A 100 second
        // contract counts as finished from second 101, as the test is strictly greater.
        if (!animal->getContract()->checkFinishContract()) return animal;
    }
    return nullptr;
}

// Adds up products, not animals. One whose product could not be stored adds 0 and stays in the
// count of ready animals for a later call.
int Coop::harvestCoopAuto() {
    int harvested = 0;
    for (size_t i = 0; i < animalCount(); ++i) {
        if (animals[i]->isReadyHarvest()) harvested += animals[i]->harvestAuto();
    }
    return harvested;
}

// Returns how many hungry animals could not be fed. Zero therefore means either that each was fed
// or that none was hungry.
int Coop::autoFeedPet() {
    int unfed = 0;
    for (size_t i = 0; i < animalCount(); ++i) {
        if (animals[i]->isHungry() && !animals[i]->autoFeed()) ++unfed;
    }
    return unfed;
}

// --- Touch ---

eng::Point Coop::touchLocation(eng::Touch* touch) {
    MapLayer* map = mapLayer();
    const eng::Point gl = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return map ? map->screenToLocation(gl) : gl;
}

Animal* Coop::animalAt(const eng::Point& location) const {
    // Where animals overlap, the first in list order wins.
    for (size_t i = 0; i < animalCount(); ++i) {
        if (animals[i]->containPoint(location)) return animals[i];
    }
    return nullptr;
}

bool Coop::isTouched(eng::Touch* touch) {
    if (Model::isTouched(touch)) return true;
    // The pieces answer under the same conditions as the coop: a pooled or visited coop is not hit.
    const std::optional<eng::Point> at = mapPointOf(touch);
    if (!at || !isVisible() || !isTouchable()) return false;
    const eng::Point location = *at;
    // Starts at 1 to skip the ground, which init puts first.
    for (size_t i = 1; i < objectList.size(); ++i) {
        // The box of the piece's picture, where it stands in the piece.
        const MapObject* piece = objectList[i];
        const ZSprite* picture = piece->getImage();
        if (!picture) continue;
        const float w = piece->getWidth(), h = piece->getHeight();
        const eng::Point foot = piece->getPosition() + picture->getPosition();
        const eng::Point& anchor = picture->getAnchorPoint();
        // The anchor is a fraction of the box. A foot at (300, 200) with anchor (0.5, 0) and a box
        // of 100 by 80 covers x 250 to 350 and y 200 to 280.
        const eng::Rect rect(foot.x - anchor.x * w, foot.y - anchor.y * h, w, h);
        if (rect.containsPoint(location)) return true;
    }
    return false;
}

void Coop::onModelSelected(eng::Touch* touch) {
    if (isMoving() || !touch) return;
    if (animalCount() == 0) {
        GameWorld* world = GameWorld::current();
        // An empty coop opens the shop at its kind of animal, but not while it is the object under
        // the player's control.
        const bool held = world && world->getCurControlModel() == this;
        if (!held && guiMgr && guiMgr->shop && config) {
            guiMgr->shop->showTabPetWhenByCoop(config->getTypeAnimalByCoop(getTypeId()));
        }
        return;
    }
    ContextProgressbar* progress = guiMgr ? guiMgr->contextProgressbar : nullptr;
    if (Animal* animal = animalAt(touchLocation(touch))) {
        // A tapped animal is selected in place of the coop. The progress bar is shown just for a
        // growing one, as ready and hungry animals have no running time to display.
        animal->doSelected(touch);
        if (!animal->isReadyHarvest() && !animal->isHungry() && progress)
            progress->initWithModelAction(animal);
        return;
    }
    doSelected(touch);
    // The most recently fed of the growing animals.
    Animal* latest = nullptr;
    for (size_t i = 0; i < animalCount(); ++i) {
        Animal* animal = animals[i];
        if (animal->isReadyHarvest() || animal->isHungry()) continue;
        // A shorter run time means a later start: of animals at 50 s and 20 s, the second is
        // chosen.
        if (!latest || animal->getRunTime() < latest->getRunTime()) latest = animal;
    }
    if (latest && progress) progress->initWithModelAction(latest);
}

void Coop::onModelTouch(eng::Touch* touch) {
    if (!touch || !ground) return;
    if (animalCount() == 0) {
        ground->setColorModel(kTouchedGrey);
        return;
    }
    if (Animal* animal = animalAt(touchLocation(touch))) {
        animal->setColorModel(kTouchedGrey);
        // A finger on an animal never starts moving the coop.
        if (inputHandler) inputHandler->disarmHold();
        return;
    }
    ground->setColorModel(kTouchedGrey);
}

void Coop::onModelCancelTouch(eng::Touch*) {
    // The touched animal is not remembered, so the grey is cleared from each counted animal and
    // from the ground.
    for (size_t i = 0; i < animalCount(); ++i) animals[i]->setColorModel(eng::Color3B::white());
    if (ground) ground->setColorModel(eng::Color3B::white());
}

void Coop::onButtonDrag(const eng::Point& point, int action, std::string) {
    // The point arrives relative to the coop, while containPoint wants the parent's space.
    const eng::Point location = getPosition() + point;
    // Harvest and feed may change the array's animals' states, never the array itself.
    for (Animal* animal : animals) {
        // Unlike animalAt, this does not stop at the first hit: overlapping animals under the
        // finger are all harvested or fed in one go.
        if (!animal->containPoint(location)) continue;
        if (action == action::kHarvest) {
            animal->harvest();
        } else if (action == action::kFeedAnimals) {
            animal->feed(0);
        }
    }
}

void Coop::unSelected() {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}

void Coop::setColorModel(const eng::Color3B& color) {
    // Colours the ground alone; pieces and animals keep theirs.
    if (ground) ground->setColorModel(color);
}

void Coop::runTintAction() {
    for (MapObject* sprite : objectList) sprite->runTintAction();
}

void Coop::stopTintAction() {
    for (MapObject* sprite : objectList) sprite->stopTintAction();
}

// --- Per frame, sound, depth and position ---

void Coop::updateTime(float dt) {
    // The flag stays set for the whole pause, so a new sound starts once the previous pause has
    // ended, and an empty coop stays silent.
    if (!soundPlaying && animalCount() > 0) playRandomSound();
    // An animal's tick never adds or removes animals; index against the size all the same.
    for (size_t i = 0; i < animals.size(); ++i) animals[i]->updateTime(dt);
}

void Coop::playRandomSound() {
    if (!habitat) return;
    soundPlaying = true;
    // A random pause between the two limits: 5 and 15 with a fraction of 0.5 give 10 seconds. It
    // is counted from the start of the sound and kept from going negative.
    const float pause =
        habitat->soundTimeMin + randomFraction() * (habitat->soundTimeMax - habitat->soundTimeMin);
    runAction(eng::Sequence::create(eng::DelayTime::create(std::max(pause, 0.0f)),
                                    eng::CallFunc::create(this, &Coop::finishPlayRandomSound)));
    CSound::shared()->playEffectById(this, habitat->soundRandom.c_str());
}

void Coop::finishPlayRandomSound() {
    soundPlaying = false;
}

void Coop::updateVertexZ() {
    // The node itself draws nothing; it sorts with the other map objects all the same.
    Model::updateVertexZ();
    // The ground and the pieces share one fixed depth, whatever the coop's position, while each
    // animal works out its own.
    for (MapObject* sprite : objectList) sprite->setVertexZ(-900000);
    for (Animal* animal : animals) animal->updateVertexZ();
}

void Coop::setPosition(const eng::Point& position) {
    // Must be read before the base class stores the new position, or the difference would be zero
    // and the sprites would stay behind. A move from (100, 50) to (130, 40) shifts each sprite by
    // (30, -10).
    const eng::Point delta = position - getPosition();
    Model::setPosition(position);
    for (MapObject* sprite : objectList) sprite->setPosition(sprite->getPosition() + delta);
    // Runs after the coop's own move, because the animals place themselves from the coop's
    // position. Depths are refreshed last, once everything stands in its new place.
    for (Animal* animal : animals) animal->updatePositionWithHabitat();
    updateVertexZ();
}

void Coop::onEnter() {
    Model::onEnter();
    eng::Node* parent = getParent();
    if (!parent) return;
    auto adopt = [parent](eng::Node* node) {
        if (node->getParent() == parent) return;
        // A node can have one parent at a time, so it is detached first. Passing false keeps its
        // actions, which a cleanup would remove.
        if (node->getParent()) node->removeFromParentAndCleanup(false);
        parent->addChild(node);
    };
    for (MapObject* sprite : objectList) adopt(sprite);
    for (Animal* animal : animals) adopt(animal);
}

void Coop::onExit() {
    // Kept, paused, for the next entry: the animals' wandering resumes where it stopped.
    for (MapObject* sprite : objectList) sprite->removeFromParentAndCleanup(false);
    for (Animal* animal : animals) animal->removeFromParentAndCleanup(false);
    Model::onExit();
}

// --- Pooling ---

void Coop::clean() {
    Model::clean();
    for (MapObject* sprite : objectList) sprite->setVisible(false);
    // The animals are dropped, not pooled: the next farm brings its own.
    std::vector<eng::RefPtr<Animal>> leaving;
    // The list is emptied before the animals are taken out of the scene, so code that runs during
    // their removal finds no animals in the coop.
    leaving.swap(animals);
    for (eng::RefPtr<Animal>& animal : leaving) {
        animal->removeFromParent();
        animal = nullptr;
    }
    currentPet = 0;
}

void Coop::doGetPool() {
    Model::doGetPool();
    // Undoes the hiding done in clean. Animals need no such step, since clean has dropped them.
    for (MapObject* sprite : objectList) sprite->setVisible(true);
}
