#pragma once
// What an item id must be to reach storage and picture paths: letters, digits and '_', not empty.
// The packets check the ids they read with it (CPacket::keepItemId); the game's own check
// (CStringUtils::isItemId) is this one.
#include <string>

namespace wire {
bool isItemId(const std::string& id);
}  // namespace wire
