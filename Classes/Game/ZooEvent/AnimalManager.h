#pragma once
// The zoo event's animals, made on first use.
#include <map>
#include <string>

#include "Game/ZooEvent/AnimalFoodRequire.h"

class AnimalManager {
  public:
    static AnimalManager* shared();
    // True with 10 or more keys; otherwise the feature offers to buy keys.
    bool checkHaveKey();
    void setKey(int count);
    // The event record of an animal kind: its food and the count it asks for; null when not listed.
    const AnimalFoodRequire* getFoodRequire(const std::string& typeId) const;
    void setFoodRequire(const std::string& typeId, const AnimalFoodRequire& record);
    // Every event animal's record, by animal id.
    const std::map<std::string, AnimalFoodRequire>& getAnimalList() const { return foodRequires; }
    // The player's event keys, and the zoo gate's state (4: open, keys counted).
    int getKey();
    int getUnlockState();
    // Requests the event animals of the own farm (24001).
    void sendGetData();
    // Requests the event animals of the visited farm (24008).
    void sendRequestFriendEventAnimal();
    // The start of the zoo gate's timed unlock; the request-in-flight flag; the ruby finish (24006).
    long long getStartUnlockTime();
    void setIsDealing(bool dealing);
    void sendQuickUnlock();
    // Frees a single machine's product choice on the server (5008).
    void sendRefreshEnqueue(int machineId);
    // Opens the zoo gate's timer window while it unlocks.
    void doOpendContext();

  private:
    int key = 0;
    std::map<std::string, AnimalFoodRequire> foodRequires;
};
