#include "Game/HorseYearEvent/LuckyMoneyReplies.h"

#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Network/packet/CommandId.h"

namespace {

// The event reads its replies only once its manager is made; before, nothing of it is in flight.
void onEventReply(int command, const char* payload, int length) {
    if (EventHorse2014::exists()) EventHorse2014::share()->onReply(command, payload, length);
}

}  // namespace

const ReplyTable& luckyMoneyReplies() {
    static const ReplyTable table{
        "lucky money",
        {
            {cmd::kDrawLuckHorse, onEventReply},
            {cmd::kBuyItemEvent, onEventReply},
            {cmd::kExchangeLuckHorse, onEventReply},
            {cmd::kGetDataHorse, onEventReply},
        },
    };
    return table;
}
