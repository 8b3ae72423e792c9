#pragma once
// A coop: the map object in which animals of one kind live. It is drawn as a ground sprite and the
// pieces of its habitat (fences, troughs, houses), keeps a grid of the tiles of its area that the pieces
// cover, places its animals on the free tiles and gives them walk targets, routes taps and drags to
// them, plays its ambient sound, and answers whole-coop queries for auto play and the notifications.
// Its sprites and animals are siblings of the coop on the map layer, moved and ordered with it.
#include <string>
#include <vector>

#include "Game/MapObject.h"
#include "Game/Model.h"
#include "Game/Production/Animal.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

struct HabitatConfig;

class Coop : public Model {
  public:
    // The largest area a habitat may have, in tiles a side: the map's own size.
    static constexpr int kMaxSide = 48;
    // What getMaxTimeRemainOfAnimal answers when no animal grows.
    static constexpr int kNoneGrowing = -1000;

    // A uniform random fraction in [0, 1) from the process-wide generator.
    static float randomFraction();

    Coop() = default;
    ~Coop() override;
    void setPosition(const eng::Point& position) override;
    using eng::Node::setPosition;
    void onEnter() override;
    void onExit() override;
    bool init(int type, std::string coopId) override;
    void updateVertexZ() override;
    void updateTime(float dt) override;
    bool isTouched(eng::Touch* touch) override;
    void onModelSelected(eng::Touch* touch) override;
    void onModelTouch(eng::Touch* touch) override;
    void onModelCancelTouch(eng::Touch* touch) override;
    void onButtonDrag(const eng::Point& point, int action, std::string text) override;
    void unSelected() override;
    void runTintAction() override;
    void stopTintAction() override;
    void doGetPool() override;
    void setColorModel(const eng::Color3B& color) override;
    void clean() override;

    virtual int getMaxPet() { return maxPet; }
    virtual void setMaxPet(int value) { maxPet = value; }
    virtual int getcurrentPet() { return currentPet; }
    virtual void setcurrentPet(int value) { currentPet = value; }
    virtual std::vector<MapObject*> getObjectList() { return eng::rawPointers(objectList); }
    // Retains the new sprites and releases the old ones.
    virtual void setObjectList(const std::vector<MapObject*>& list);

    bool addAnimal(Animal* animal);
    // An animal whose purchase the server refused leaves the coop and the map.
    void removeAnimal(Animal* animal);
    bool canAddAnimal(Animal* animal);
    bool canContainTypePet(const std::string& animalId);
    bool canFeedPetWithFood(const std::string& itemId);
    bool isFullPet() { return currentPet >= maxPet; }
    bool isHasHungryAnimal();
    bool isHasReadyHarvestAnimal();
    void arrangeAnimal();
    // Gives a placement reply's server id to the first animal that has none yet.
    void setAutoIdAnimal(int autoId);
    std::vector<eng::Point> getAvailableTile() const;
    std::vector<eng::Point> getTileAround(const eng::Point& tile) const;
    bool hasPetInTile(const eng::Point& tile) const;
    eng::Point getRandomValidPos(const eng::Point& offset) const;
    eng::Point getRandomPos() const;
    eng::Point getRandomPosInTile(const eng::Point& tile) const;
    void setHasObject(const eng::Point& tile, const eng::Size& size);
    // The longest remaining time, in seconds, of the animals that are neither ready nor hungry;
    // kNoneGrowing when there is none.
    int getMaxTimeRemainOfAnimal();
    Animal* getPetContrating();
    int harvestCoopAuto();
    int autoFeedPet();
    void playRandomSound();
    void finishPlayRandomSound();

    std::vector<Animal*> getAnimals() const { return eng::rawPointers(animals); }
    MapObject* getGround() const { return ground; }
    bool isCellCovered(int x, int y) const;
    bool isSoundPlaying() const { return soundPlaying; }

  private:
    // The animals the scans look at: as many as the coop counts, never past the array.
    size_t animalCount() const;
    bool isAvailable(int x, int y) const;
    // The map location of a touch.
    static eng::Point touchLocation(eng::Touch* touch);
    Animal* animalAt(const eng::Point& location) const;
    void releaseAll();

    int maxPet = 0;
    int currentPet = 0;
    std::vector<eng::RefPtr<MapObject>> objectList;
    MapObject* ground = nullptr;
    int cellCount = 0;
    std::vector<int> grid;
    std::vector<eng::RefPtr<Animal>> animals;
    bool soundPlaying = false;
    const HabitatConfig* habitat = nullptr;
    eng::Size areaSize;
};
