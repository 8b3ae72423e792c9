// Every reply of the catalogue sent with no request in flight, as a success and as a refusal, on the
// loaded own farm of the home market and of market 1: it changes nothing the player holds, but for the
// pushes the catalogue names as crediting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replies/ReplyFixture.h"

namespace {

using replies::Credit;
using replies::Reply;

class UnaskedReplies : public replies::ReplyFixture {
  protected:
    // Each reply with each id in its texts and small counts, then refused with the same body and as its
    // header alone; what changed the holdings is listed.
    std::vector<std::string> creditingUnasked(int inMarket) {
        std::vector<std::string> found;
        auto check = [&](const Reply& reply, int error, const standin::Bytes& bytes,
                         const std::string& what) {
            const replies::Holdings before = replies::holdings();
            ConfigBuild::LANGUAGE_VERSION = inMarket;
            deliver(reply, error, bytes);
            afterReply();
            ConfigBuild::LANGUAGE_VERSION = 0;
            const std::string moved = replies::changes(before, replies::holdings());
            if (!moved.empty())
                found.push_back(std::to_string(reply.command) + " \"" + reply.shape + "\" " + what + ":" +
                                moved);
        };
        for (const Reply& reply : replies::catalogue()) {
            if (reply.pushed && reply.credit == Credit::server) continue;  // the server's word stands
            // Market 1 differs from the home market only where a reader is of one market.
            if (inMarket != 0 && reply.market < 0) continue;
            check(reply, 5, {}, "refusal as its header alone");
            for (const std::string& id : replies::countedIds()) {
                check(reply, 0, body(reply, 3, id), "success naming " + id);
                check(reply, 5, body(reply, 3, id), "refusal naming " + id);
            }
        }
        return found;
    }
};

std::string lines(const std::vector<std::string>& all) {
    std::string out;
    for (const std::string& s : all) out += "  " + s + "\n";
    return out;
}

TEST_F(UnaskedReplies, ChangeNothingThePlayerHoldsInTheHomeMarket) {
    enterFarm();
    const std::vector<std::string> found = creditingUnasked(0);
    EXPECT_TRUE(found.empty()) << found.size() << " unasked replies changed holdings:\n" << lines(found);
}

TEST_F(UnaskedReplies, ChangeNothingThePlayerHoldsInMarketOne) {
    enterFarm();
    const std::vector<std::string> found = creditingUnasked(1);
    EXPECT_TRUE(found.empty()) << found.size() << " unasked replies changed holdings:\n" << lines(found);
}

}  // namespace
