#pragma once
// The pet house: the home of the pets of its kind. Its animation shows one food tray per pet and the
// food lying in them. Food goes into an empty tray one portion per request, and shows only once the
// server confirms it; hungry pets of the kind come and eat it. The whistle harvests the pets of every
// house of the kind that can be harvested and calls the others home. The house updates its pets.
#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Model.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class Pet;

// What a food tray holds.
enum STATE_FOOD_FEED_PET { TRAY_EMPTY = 0, TRAY_HAS_FOOD = 1, TRAY_CLAIMED = 2 };

class PetCoop : public Model, public EventMissItemListener, public ListenerCompleteLoadedAni {
  public:
    PetCoop() = default;
    ~PetCoop() override;

    bool init(int type, std::string houseId) override;
    void updateTime(float dt) override;
    bool canRotate() override { return true; }
    void doSelected(eng::Touch* touch) override;
    void clean() override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void addEventCompleteLoadAni(QELAnimation*) override {}

    // Room for one more pet, and the pet's kind lives here; with showText a refusal floats its reason.
    bool canAddPet(const std::string& petTypeId, bool showText);
    bool addPet(Pet* pet);
    // A pet whose purchase the server refused leaves the house, the world's list and the map.
    void removePet(Pet* pet);
    // Puts one portion of the house's food into a tray (paid: just bought with ruby).
    void pushFood(char paid);
    // The server confirmed a portion of food.
    void processPutFood();
    // The server refused it: the house takes food again, and food from the storage goes back there.
    void processPutFoodRefused();
    bool canPushFood() const;
    bool canFeed() const { return foodCount > 0; }
    void addFood(int delta);
    void setNumFood(int count);
    int getNumFood() const { return foodCount; }
    // A pet has eaten from the tray (index from 0).
    void feed(int tray);
    // The first tray in use with food; 0 when none.
    int getTrayFoodCanFeed() const;
    // A hungry pet is on its way to the tray.
    void takeTray(int tray);
    // Where a pet eats from the tray getTrayFoodCanFeed names, on the map.
    eng::Point getPosTrayCanFeed() const;
    // The whistle.
    void callPet();
    void refreshTrayFood();
    bool hasPet() const { return !pets.empty(); }
    int getCurNumPet() const { return static_cast<int>(pets.size()); }
    int getNumPetById(const std::string& petTypeId) const;
    void setAutoIdPet(int autoId);

    const std::vector<Pet*>& getPets() const { return pets; }
    const std::vector<STATE_FOOD_FEED_PET>& getTrays() const { return trays; }
    bool isWaitingFood() const { return waitingFood; }
    // Rises with every food request sent, over all pet houses: the lowest waiting one was sent first;
    // 0 once the request is answered.
    long long getFoodRequestOrder() const { return foodRequestOrder; }

    static std::string trayBone(int number) { return "tray_food_" + std::to_string(number) + "_bone"; }
    static std::string foodBone(int number) { return "food_" + std::to_string(number) + "_bone"; }

  private:
    // Trays in use: one per pet, within the capacity.
    int traysInUse() const;
    void hideTraysAndFood();
    void playSelect();

    int foodCount = 0;
    std::vector<Pet*> pets;
    std::vector<STATE_FOOD_FEED_PET> trays;
    bool waitingFood = false;
    // What a refusal of the unanswered food request gives back.
    std::map<std::string, int> waitingRefund;
    long long foodRequestOrder = 0;
};
