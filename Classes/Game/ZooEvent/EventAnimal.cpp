#include "Game/ZooEvent/EventAnimal.h"

void EventAnimal::doActionEmerge() {}
