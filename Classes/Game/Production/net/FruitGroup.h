#pragma once
// One fruit group of a fruit tree, as the fruit-tree load (8001) and the group update (8006) send it.
#include <vector>

class MessageBuffer;

struct FruitGroup {
    bool harvested = false;
    // Delivered by the server with the group; kept and copied, not interpreted by the client.
    bool serverFlag = false;
    short serverValue = 0;

    void clean();

    // Reads a count (int16) and that many groups (harvested and serverFlag as int32, true when greater
    // than 0; serverValue as int16), appending them to the list.
    static void readList(MessageBuffer& in, std::vector<FruitGroup>& out);
};
