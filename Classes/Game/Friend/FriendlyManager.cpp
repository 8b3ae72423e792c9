#include "Game/Friend/FriendlyManager.h"

FriendlyManager* FriendlyManager::share() {
    static FriendlyManager instance;
    return &instance;
}

void FriendlyManager::setFriendlyPoint(int) {}
