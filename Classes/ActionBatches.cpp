/*
 * Collects farm actions into five pending requests and sends them together. Every add call goes
 * through withRoom, which hands back the slot's batch, making one when the slot is empty and
 * flushing all five first when the pending one has no room. flush empties the slots, sends what
 * they held in a fixed order and counts achievements for animal and field harvests. discard
 * empties them with nothing sent or counted.
 */
#include "ActionBatches.h"

#include "Game/Achievement/AchivementMgr.h"
#include "Game/Production/net/SendFeedAnimal.h"
#include "Game/Production/net/SendHarvestAnimal.h"
#include "Game/Production/net/SendHarvestFruitTree.h"
#include "Game/Production/net/SendHarvestOnField.h"
#include "Game/Production/net/SendSeedingOnField.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"

namespace {

// The achievement of each animal kind's harvest.
int kindAchievement(const std::string& kind) {
    if (kind == "chicken") return 4;
    if (kind == "cow") return 5;
    if (kind == "pig") return 6;
    if (kind == "sheep") return 7;
    if (kind == "goat") return 8;
    // Zero means the kind has no achievement of its own: flush skips that update but still counts
    // the harvest under kAnyAnimalHarvested.
    return 0;
}

constexpr int kAnyAnimalHarvested = 11;
constexpr int kFieldHarvested = 9;

// Writes and sends one batch taken out of its slot; true when there was one.
template <class Packet>
bool send(const std::unique_ptr<Packet>& batch) {
    if (!batch) return false;
    batch->putData();
    sendRequest(*batch);
    return true;
}

}  // namespace

// Defined here, where the packet headers are included: the class header only forward-declares the
// packets, and unique_ptr needs the complete type to delete one.
ActionBatches::ActionBatches() = default;

ActionBatches::~ActionBatches() = default;

template <class Packet, class Fits>
Packet& ActionBatches::withRoom(std::unique_ptr<Packet>& slot, Fits fits) {
    // The flush moves this slot's batch out along with the other four, so the next line can start
    // a new one for the entry that did not fit.
    if (slot && !fits(*slot)) flush();
    if (!slot) slot = std::make_unique<Packet>();
    return *slot;
}

void ActionBatches::addFeedAnimal(int animalId, bool boughtWithRuby) {
    withRoom(feedBatch, [](const SendFeedAnimal& p) {
        return p.hasRoom();
    }).addAnimal(animalId, boughtWithRuby);
}

void ActionBatches::addHarvestAnimal(int animalId, const std::string& kind) {
    withRoom(harvestAnimalBatch, [](const SendHarvestAnimal& p) {
        return p.hasRoom();
    }).addAnimal(animalId, kind);
}

void ActionBatches::addHarvestFruit(int treeId, int fruitIndex) {
    // Room depends on the entry itself here, so the test captures both arguments; withRoom runs it
    // before returning, while they are still alive.
    withRoom(harvestFruitBatch, [&](const SendHarvestFruitTree& p) {
        return p.hasRoomFor(treeId, fruitIndex);
    }).addFruit(treeId, fruitIndex);
}

void ActionBatches::addHarvestField(int fieldId) {
    withRoom(harvestFieldBatch, [](const SendHarvestOnField& p) { return p.hasRoom(); }).addField(fieldId);
}

void ActionBatches::addSeeding(const std::string& seedId, int fieldId, bool boughtWithRuby) {
    withRoom(seedingBatch, [&](const SendSeedingOnField& p) {
        return p.hasRoomFor(seedId);
    }).addSeed(seedId, fieldId, boughtWithRuby);
}

void ActionBatches::flush() {
    AchivementMgr* achievements = AchivementMgr::getInstance();
    // Taken out first: whatever a send or an achievement adds meanwhile waits for the next flush
    // instead of joining a request already sent.
    const std::unique_ptr<SendFeedAnimal> feed = std::move(feedBatch);
    const std::unique_ptr<SendHarvestAnimal> animals = std::move(harvestAnimalBatch);
    const std::unique_ptr<SendHarvestFruitTree> fruit = std::move(harvestFruitBatch);
    const std::unique_ptr<SendHarvestOnField> fields = std::move(harvestFieldBatch);
    const std::unique_ptr<SendSeedingOnField> sowing = std::move(seedingBatch);
    send(feed);
    if (send(animals)) {
        // The local pointer still owns the batch after sending, so its list can be read. Kinds
        // chicken, chicken and duck update achievement 4 twice and 11 three times.
        for (const std::string& kind : animals->animalKinds) {
            if (const int id = kindAchievement(kind)) achievements->updateAchivement(id, 1, -1);
            achievements->updateAchivement(kAnyAnimalHarvested, 1, GameClock::now());
        }
    }
    send(fruit);
    if (send(fields)) {
        for (size_t i = 0; i < fields->fieldIds.size(); ++i)
            achievements->updateAchivement(kFieldHarvested, 1, GameClock::now());
    }
    send(sowing);
}

void ActionBatches::discard() {
    feedBatch.reset();
    harvestAnimalBatch.reset();
    harvestFruitBatch.reset();
    harvestFieldBatch.reset();
    seedingBatch.reset();
}
