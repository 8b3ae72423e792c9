#pragma once
// Reply with a farm's machines (command 5001). The body sends the machines' blocks first, then one
// (last-in-queue time, last product) pair per machine, then one level per machine, each pass in the
// order of the first.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct MachineObj {
    std::string typeId;
    int x = 0;
    int y = 0;
    int rotated = 0;
    int autoId = 0;
    // The 64-bit times of the wire keep their low 32 bits.
    int headStartTime = 0;
    int slotCount = 0;
    // When construction started; 0 when built long ago.
    int builtSince = 0;
    // Products waiting or in work, in queue order.
    std::vector<std::string> queue;
    // Finished products not yet collected.
    std::vector<std::string> completed;
    int lastInQueueTime = 0;
    // Empty: the free daily queueing is available.
    std::string lastProduct;
    int level = 0;
};

class ReceiveGetMachineData : public CPacket {
  public:
    ReceiveGetMachineData(const char* payload, int length);
    void readData();

    std::vector<MachineObj> machines;

  private:
    void readTexts(std::vector<std::string>& out);
};
