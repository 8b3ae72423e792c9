#include "Game/Newspaper/NewspaperReplies.h"

#include "Game/Newspaper/NewspaperMng.h"
#include "Game/Newspaper/net/ReceiveGetNewspaperAdsData.h"
#include "Game/Newspaper/net/ReceiveGetNewspaperData.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"

namespace {

// The listings and offers are taken only as answers to the newspaper's own requests.
void onNewspaperData(int command, const char* payload, int length) {
    if (!NewspaperMng::shared()->requests.answered(command)) return;
    ReceiveGetNewspaperData reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        NewspaperMng::shared()->processGetNewspaperData(reply.refreshSeconds, std::move(reply.listings));
}

void onNewspaperAds(int command, const char* payload, int length) {
    if (!NewspaperMng::shared()->requests.answered(command)) return;
    // The offer is applied whatever the error byte: a reply without all of it has none to apply.
    ReceiveGetNewspaperAdsData reply(payload, length);
    if (readReply(reply, ReplyBody::whole))
        NewspaperMng::shared()->processGetNewspaperAdsData(std::move(reply.offers));
}

// The purchase of the newspaper's offer: only the error byte is read.
void onBuyDiscount(int, const char* payload, int length) {
    ReceiveGeneral reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        NewspaperMng::shared()->processBuyDiscount(reply.getErrorCode());
    else
        NewspaperMng::shared()->dropBuyDiscount();
}

}  // namespace

const ReplyTable& newspaperReplies() {
    static const ReplyTable table{
        "newspaper",
        {
            {cmd::kGetDataNewspaper, onNewspaperData},
            {cmd::kGetDataNewspaperAds, onNewspaperAds},
            {cmd::kBuyDiscount, onBuyDiscount},
        },
    };
    return table;
}
