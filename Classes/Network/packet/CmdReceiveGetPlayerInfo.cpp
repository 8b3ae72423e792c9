/*
 * Reads the player-information reply field by field in wire order, ending with a counted list of
 * speed-ups. Nothing on the wire names a field, so adding, removing or swapping a read shifts the
 * values after it.
 */
#include "Network/packet/CmdReceiveGetPlayerInfo.h"

namespace {
// Smallest free speed-up entry: an empty item id (2 bytes) and its count (4 bytes).
constexpr int kMinSpeedUpEntry = 6;
}  // namespace

CmdReceiveGetPlayerInfo::CmdReceiveGetPlayerInfo(const char* payload, int length)
    : CPacket(payload, length) {}

void CmdReceiveGetPlayerInfo::readData() {
    parseHeader();
    gold = getInt();
    ruby = getInt();
    exp = getInt();
    level = getInt();
    tutorialStep = getShort();
    serverTime = getLong();
    paymentId = getString();
    paymentName = getString();
    latestVersion = getInt();
    updateLink = getString();
    farmName = getString();
    for (int& t : tickets) t = getInt();
    avatar = getString();
    visitByFacebook = static_cast<signed char>(getByte());
    canUsePayment = getBool();
    subProductId = getInt();
    refCode = getString();
    friendlyPoints = getInt();
    for (int& t : animalTickets) t = getInt();
    // Still read, because skipping these 8 bytes would put voted and all after it out of place.
    getInt();  // two fields the client has no use for
    getInt();
    voted = static_cast<signed char>(getByte());
    shopLockState = static_cast<signed char>(getByte());
    shopLockWaitEnd = getLong();
    const int count = boundedCount(getByte(), kMinSpeedUpEntry);
    for (int i = 0; i < count; ++i) {
        // Read in separate statements because the order in which call arguments are evaluated is
        // not fixed, and the id comes first.
        std::string item = getString();
        const int used = getInt();
        freeSpeedUps.emplace(std::move(item), used);
    }
}
