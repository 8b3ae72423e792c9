#pragma once
// A coop holding farm animals. The feature adds its own behaviour; until then it has the base behaviour.
#include <string>

#include "Game/Model.h"

class Animal;

class Coop : public Model {
  public:
    bool canAddAnimal(Animal* animal);
    bool addAnimal(Animal* animal);
    bool canContainTypePet(const std::string& animalTypeId);
    int getcurrentPet();
    void setAutoIdAnimal(int autoId);
    void arrangeAnimal();
    // The longest remaining time, in seconds, of the animals that are neither ready nor hungry; -1000
    // when there is none.
    int getMaxTimeRemainOfAnimal();
};
