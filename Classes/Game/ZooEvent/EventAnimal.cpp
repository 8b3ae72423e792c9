#include "Game/ZooEvent/EventAnimal.h"

bool EventAnimal::canEat() {
    return false;
}

void EventAnimal::feed() {}

void EventAnimal::doActionEmerge() {}

bool EventAnimal::hasRealeased() {
    return false;
}

bool EventAnimal::hasUnlock() {
    return false;
}
