#pragma once
// A pet house with its pets and food trays. The feature adds its own behaviour; until then it has the base
// behaviour.
#include <string>

#include "Game/Model.h"

class Pet;

class PetCoop : public Model {
  public:
    bool canAddPet(const std::string& petTypeId, bool showText);
    bool addPet(Pet* pet);
    bool canFeed();
    int getNumPetById(const std::string& petTypeId);
    void processPutFood();
    void setAutoIdPet(int autoId);
    void setNumFood(int count);
    void refreshTrayFood();
};
