#pragma once
// The session's pending farm actions. While the player drags an action over the map, each field,
// animal or tree it passes adds its entry to one of five batched requests; lifting the finger sends
// them together (flush), in the order the server expects them: feed animals, harvest animals,
// harvest fruit, harvest fields, sow.
#include <memory>
#include <string>

class SendFeedAnimal;
class SendHarvestAnimal;
class SendHarvestFruitTree;
class SendHarvestOnField;
class SendSeedingOnField;

class ActionBatches {
  public:
    ActionBatches();
    ~ActionBatches();
    ActionBatches(const ActionBatches&) = delete;
    ActionBatches& operator=(const ActionBatches&) = delete;

    // Each adds one entry to its batch, made when none is pending. A batch that cannot take the entry
    // is sent first, with the others (flush), so that none outgrows its buffer and gets refused.
    void addFeedAnimal(int animalId, bool boughtWithRuby);
    void addHarvestAnimal(int animalId, const std::string& kind);
    void addHarvestFruit(int treeId, int fruitIndex);
    void addHarvestField(int fieldId);
    void addSeeding(const std::string& seedId, int fieldId, bool boughtWithRuby);

    // Writes and sends every pending batch in order, counts the harvests' achievements, and leaves
    // none pending. With none pending it sends and counts nothing.
    void flush();
    // Drops every pending batch unsent (the farm on screen changes).
    void discard();

    // The pending batches, or null when none of the kind is.
    const SendFeedAnimal* feedAnimal() const { return feedBatch.get(); }
    const SendHarvestAnimal* harvestAnimal() const { return harvestAnimalBatch.get(); }
    const SendHarvestFruitTree* harvestFruit() const { return harvestFruitBatch.get(); }
    const SendHarvestOnField* harvestField() const { return harvestFieldBatch.get(); }
    const SendSeedingOnField* seeding() const { return seedingBatch.get(); }

  private:
    // The batch in `slot`, made when none is pending, after a flush when `fits` says the one pending
    // cannot take the next entry.
    template <class Packet, class Fits>
    Packet& withRoom(std::unique_ptr<Packet>& slot, Fits fits);

    std::unique_ptr<SendFeedAnimal> feedBatch;
    std::unique_ptr<SendHarvestAnimal> harvestAnimalBatch;
    std::unique_ptr<SendHarvestFruitTree> harvestFruitBatch;
    std::unique_ptr<SendHarvestOnField> harvestFieldBatch;
    std::unique_ptr<SendSeedingOnField> seedingBatch;
};
