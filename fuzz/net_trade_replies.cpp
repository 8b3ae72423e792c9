// The road-side shop and newspaper replies over any payload: the first byte chooses the reply, the
// rest is the payload. The readers stay inside the payload, hold no more records than it could
// carry, and the newspaper's offer never prices below zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Game/Newspaper/net/ReceiveGetNewspaperAdsData.h"
#include "Game/Newspaper/net/ReceiveGetNewspaperData.h"
#include "Game/RoadShop/net/ReceiveBuyRoadsideItem.h"
#include "Game/RoadShop/net/ReceiveGetShopData.h"
#include "Game/RoadShop/net/ReceiveNotifyItemSold.h"
#include "engine/base/Log.h"
#include "support/ReplyFuzz.h"

using fuzzsupport::checkBounds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLogs();
    if (size == 0) return 0;
    const char* payload = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);
    switch (data[0] % 5) {
        case 0: {
            ReceiveGetShopData reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.slots.size() * 22 > static_cast<size_t>(length)) std::abort();
            break;
        }
        case 1: {
            ReceiveNotifyItemSold reply(payload, length);
            reply.readData();
            checkBounds(reply);
            break;
        }
        case 2: {
            ReceiveBuyRoadsideItem reply(payload, length);
            reply.readData();
            checkBounds(reply);
            break;
        }
        case 3: {
            ReceiveGetNewspaperData reply(payload, length);
            reply.readData();
            checkBounds(reply);
            if (reply.listings.size() * 21 > static_cast<size_t>(length)) std::abort();
            break;
        }
        default: {
            ReceiveGetNewspaperAdsData reply(payload, length);
            reply.readData();
            checkBounds(reply);
            for (const auto& offer : reply.offers)
                if (offer->getPrice() < 0 || offer->getNum() < 1) std::abort();
            break;
        }
    }
    return 0;
}
