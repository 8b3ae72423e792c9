#pragma once
// The mine map's data (command 7005): the train gate's repair state, the expedition's two times, the
// entrance, the board's cells with their monsters and chests, the train's drive-in flag, the pickaxe
// stock and the tutorial step. The cells land in a 50 x 50 array of records; lists longer than the
// bytes can carry are cut there (and the reply is marked short), and entries outside the array are
// skipped, so no count or position from the wire can reach past it.
#include <string>
#include <vector>

#include "Game/MineBox/MineGridItem.h"
#include "Network/packet/CPacket.h"

class ReceiveMineMapData : public CPacket {
  public:
    static constexpr int kMaxSide = 50;

    ReceiveMineMapData(const char* payload, int length);
    void readData();

    // The record of cell (x, y), or none outside the array.
    const MineGridItem* getCell(int x, int y) const;

    // Of each 64-bit time the client keeps the low 32 bits.
    int gateBuildSince = 0;
    int arrivalTime = 0;
    int departureTime = 0;
    int entranceX = 0;
    int entranceY = 0;
    int width = 0;
    int height = 0;
    // Chests not yet opened.
    int giftLeft = 0;
    // The cells of the chest entries inside the array, opened or not.
    std::vector<eng::Point> chestCells;
    int unusedValue = 0;
    bool driveIn = false;
    bool unusedFlag = false;
    int pickaxes = 0;
    int tutorialStep = 0;

  private:
    MineGridItem* cell(int x, int y);
    void readChest(const std::string& contents, MineGridItem* record);

    std::vector<MineGridItem> cells;
};
