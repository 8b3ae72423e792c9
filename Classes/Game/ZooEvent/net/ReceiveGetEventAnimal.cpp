#include "Game/ZooEvent/net/ReceiveGetEventAnimal.h"

#include "engine/base/Log.h"

ReceiveGetEventAnimal::ReceiveGetEventAnimal(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetEventAnimal::readData() {
    parseHeader();
    state = ZooState::fromWire(getInt());
    if (state == ZooState::kUnlocking) startUnlockTime = getInt();
    if (state != ZooState::kOpen) return;
    keyCount = getInt();
    lastKeyTime = getInt();
    // Each animal is at least two empty strings and a count.
    const int n = boundedCount(getInt(), 2 + 2 + 4);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        EventAnimalObj animal;
        animal.animalId = getString();
        animal.itemId = getString();
        animal.count = getInt();
        animal.unlockLevel = kReplyUnlockLevel;
        // The food is taken from storage when the animal is fed.
        if (!keepItemId(animal.itemId, "animal food")) continue;
        if (animal.count < 0) {
            eng::log("reply %d: animal %s asks for %d food, left out", getCommandId(),
                     animal.animalId.c_str(), animal.count);
            continue;
        }
        animals.push_back(animal);
    }
}
