// Answers to the card request (1017 at home, 1024 in the Southeast-Asian markets) come through the
// dispatcher. One that answers no request the player made is not the player's: it shows nothing and
// resets nothing. One cut short is logged with the line of every short reply and told as a failure.
#include "ChannelFixture.h"
#include "Network/packet/CommandId.h"
#include "server/standin/Wire.h"
#include "support/LogCapture.h"

using standin::WireWriter;

namespace {

struct CardMarket {
    int market;
    int command;
    const char* name;
};

class CardAnswers : public ChannelTest, public ::testing::WithParamInterface<CardMarket> {
  protected:
    int market() const override { return GetParam().market; }
    int command() const { return GetParam().command; }
    // A whole success of the market's answer, for the ruby kind.
    standin::Bytes success() const {
        if (command() == cmd::kUseCardTelco) return WireWriter().text("ruby").bytes();
        WireWriter body;
        body.text("ruby").text("T1").i32(0).i32(1).text("").i32(0).i32(0).text("").text("").text("").text("");
        return body.bytes();
    }
    // A card request, seen by the server before the test answers it.
    void sendCard() {
        hub->doSendCard(false, 1, "123", "456", 20000);
        ++cardsSent;
        ASSERT_EQ(sent(command(), cardsSent).size(), cardsSent);
    }
    size_t cardsSent = 0;
    testsupport::LogCapture log;
};

TEST_P(CardAnswers, AnAnswerToNoRequestOrCutShortChangesNothing) {
    server.off(command());  // the test answers in the server's place
    const std::string failed = localized("text_card_payment_unsuccess");
    const std::string paid = localized("text_card_payment_success");

    // Nobody asked: neither the success nor the refusal reaches the player.
    deliver(command(), success());
    deliver(command(), {}, 5);
    EXPECT_EQ(log.count("answers no card payment asked, dropped"), 2u);
    EXPECT_EQ(toastText(), "");
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kUpdateRuby).empty()) << "no balance is asked for";

    // Asked, and answered cut short: logged, and told as a failure, since nothing was credited.
    sendCard();
    deliver(command(), {});
    EXPECT_TRUE(log.has("reply " + std::to_string(command()) + " is shorter than its fields, dropped"));
    EXPECT_EQ(toastText(), failed);
    guiMgr->toast->finishShow();
    deliver(command(), {}, 5);
    EXPECT_EQ(toastText(), "") << "the request had its answer";

    // Asked and refused: the player is told.
    sendCard();
    deliver(command(), {}, 5);
    EXPECT_EQ(toastText(), failed);
}

INSTANTIATE_TEST_SUITE_P(Markets, CardAnswers,
                         ::testing::Values(CardMarket{0, cmd::kUseCardTelco, "Home"},
                                           CardMarket{2, cmd::kInfoPaySea, "Indonesia"}),
                         [](const ::testing::TestParamInfo<CardMarket>& info) { return info.param.name; });

}  // namespace
