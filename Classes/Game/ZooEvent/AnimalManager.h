#pragma once
// The zoo event's animals, made on first use.

class AnimalManager {
  public:
    static AnimalManager* shared();
    // The player's event keys, and the zoo gate's state (4: open, keys counted).
    int getKey();
    int getUnlockState();
    // Requests the event animals of the own farm (24001).
    void sendGetData();
    // Requests the event animals of the visited farm (24008).
    void sendRequestFriendEventAnimal();
};
