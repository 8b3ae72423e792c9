// The mine's replies over any payload: the first byte chooses the reply, the rest is the payload. The
// readers stay inside the payload, the map data's lists hold no more entries than the bytes can carry,
// and every position it keeps lies in its record array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Deco/net/ReceiveDataMining.h"
#include "Game/Deco/net/ReceiveGetDataMine.h"
#include "Game/MineBox/net/ReceiveDropItemMineMap.h"
#include "Game/MineBox/net/ReceiveFinishMineMap.h"
#include "Game/MineBox/net/ReceiveGiftMineMap.h"
#include "Game/MineBox/net/ReceiveMineMapData.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    switch (data[0] % 6) {
        case 0:
        case 1: {
            ReceiveMineMapData reply(payload, length);
            reply.readData();
            checkBounds(reply);
            // A chest entry is at least ten bytes.
            if (reply.chestCells.size() * 10 > static_cast<size_t>(length)) std::abort();
            for (const eng::Point& chest : reply.chestCells) {
                const MineGridItem* cell =
                    reply.getCell(static_cast<int>(chest.x), static_cast<int>(chest.y));
                if (!cell) std::abort();
            }
            if (reply.giftLeft < 0 || static_cast<size_t>(reply.giftLeft) > reply.chestCells.size())
                std::abort();
            for (int x = 0; x < ReceiveMineMapData::kMaxSide; ++x)
                for (int y = 0; y < ReceiveMineMapData::kMaxSide; ++y) {
                    const MineGridItem* cell = reply.getCell(x, y);
                    if (!cell || cell->getNumberRequired() < 0) std::abort();
                }
            break;
        }
        case 2: {
            ReceiveGiftMineMap reply(payload, length);
            reply.readData();
            checkBounds(reply);
            break;
        }
        case 3: {
            ReceiveFinishMineMap reply(payload, length);
            reply.readData();
            checkBounds(reply);
            ReceiveDropItemMineMap drop(payload, length);
            drop.readData();
            checkBounds(drop);
            break;
        }
        case 4: {
            ReceiveGetDataMine reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.ores.size() * 2 > static_cast<size_t>(length)) std::abort();
            break;
        }
        default: {
            ReceiveDataMining reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.ores.size() * 2 > static_cast<size_t>(length)) std::abort();
            break;
        }
    }
    return 0;
}
