#pragma once
// The zoo event's animals, made on first use.

class AnimalManager {
  public:
    static AnimalManager* shared();
    // Requests the event animals of the own farm (24001).
    void sendGetData();
    // Requests the event animals of the visited farm (24008).
    void sendRequestFriendEventAnimal();
};
