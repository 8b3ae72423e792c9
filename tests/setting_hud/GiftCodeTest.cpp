// The gift-code panel, its request and the server's answer.
#include <memory>

#include "Game/Hud/GUIGiftcode.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/net/ReceiveGift.h"
#include "Gui/RenderingSurface.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "ServerFixture.h"
#include "engine/label/LabelTTF.h"
#include "engine/node/NodeQuery.h"
#include "engine/ui/EditBox.h"
#include "server/standin/Wire.h"
#include "support/AskFor.h"

using namespace eng;

namespace {

// A reply payload as the dispatcher reads it: controller id, command id, error byte, then the body.
std::vector<char> replyPayload(const standin::Bytes& body) {
    // The command id is split into two bytes, high byte first. The error byte here is always 0:
    // the refusals in these tests travel as the first integer of the body.
    std::vector<char> payload = {1, static_cast<char>(cmd::kGiftCode >> 8),
                                 static_cast<char>(cmd::kGiftCode & 0xff), 0};
    payload.insert(payload.end(), body.begin(), body.end());
    return payload;
}

// Fixture that joins the panel, the screen holding it, the manager and a dispatcher. Replies are
// handed straight to the dispatcher, while presses of the send button go out to the test server.
class GiftCodeTest : public ServerHudTest {
  protected:
    void SetUp() override {
        ServerHudTest::SetUp();
        // The code's frame at the package's size: the box is four fifths of it.
        guitest::addFrame("chat/bg_intput_text.png", 280, 44);
        // The manager is a global that the answer's handling reaches, so it must exist before a
        // reply is delivered.
        giftCodeMgr = new GiftCodeMgr();
        holder = make<BaseGUI>(2, true);
        panel = std::make_unique<GUIGiftcode>();
        panel->initWithParent(holder->getSurface());
        panel->setHolder(holder.get());
        // The manager gets a plain pointer; the fixture keeps ownership of the panel.
        giftCodeMgr->attachPanel(panel.get());
        holder->showWithoutAnimation();
        panel->show();
    }
    void TearDown() override {
        // Taken down in reverse: the panel was built on the holder's surface, so it goes before
        // the holder, and the manager follows last.
        panel.reset();
        holder.reset();
        delete giftCodeMgr;
        giftCodeMgr = nullptr;
        ServerHudTest::TearDown();
    }
    // Enters text without a touch. The entry replaces the whole text of the box, so an empty
    // string empties it.
    void type(const std::string& text) {
        EditBox* box = panel->getCodeBox();
        box->openKeyboard();
        box->commitEntry(text);
    }
    void deliver(const standin::Bytes& body) {
        // Most tests here send no request, so the answer is announced as expected before it is
        // delivered.
        testsupport::expectAnswer(cmd::kGiftCode);
        std::vector<char> payload = replyPayload(body);
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        // These two reads must stay in this order: they take the first three bytes and leave the
        // packet at the error byte, where the dispatcher goes on.
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        dispatcher.onReceived(&packet);
    }
    BaseButton* send() { return panel->getButton(GUIGiftcode::BTN_SEND); }
    // The fan page picture and a refusal's message take turns: the picture is hidden while a
    // message stands.
    bool pictureShown() { return panel->getImage(GUIGiftcode::IMG_FAN_PAGE)->getVisible(); }

    GameClientListener dispatcher;
    std::unique_ptr<BaseGUI> holder;
    std::unique_ptr<GUIGiftcode> panel;
};

TEST_F(GiftCodeTest, TheSendButtonFollowsTheCodeBox) {
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(send()->isEnable());
    type("A");
    EXPECT_TRUE(send()->isEnable());
    type("");
    EXPECT_FALSE(send()->isEnable());
    type("\xC3\xA9");  // one character of two bytes
    EXPECT_TRUE(send()->isEnable());
    panel->cleanText();
    EXPECT_FALSE(send()->isEnable());
    EXPECT_STREQ(panel->getCodeBox()->getText(), "");
}

TEST_F(GiftCodeTest, TheCodeIsCutToTwentyCharactersAndSentAsTyped) {
    type("SPRING2026-GIFT-CODE-EXTRA");
    // The typed text has 26 characters; the first 20 remain and "-EXTRA" is lost.
    EXPECT_STREQ(panel->getCodeBox()->getText(), "SPRING2026-GIFT-CODE");
    press(send());
    press(send());  // no waiting state: a second press sends again
    auto bodies = sent(cmd::kGiftCode, 2);
    ASSERT_EQ(bodies.size(), 2u);
    for (const auto& body : bodies) {
        standin::WireReader in(body);
        EXPECT_EQ(in.text(), "SPRING2026-GIFT-CODE");
        EXPECT_TRUE(in.ok());
        // Nothing may follow the code: the body is this one string.
        EXPECT_EQ(in.left(), 0u);
    }
}

TEST_F(GiftCodeTest, ALongCodeIsWrittenSmallerToStayInsideItsBox) {
    EditBox* box = panel->getCodeBox();
    // A bounding box is in the parent's coordinates, so the parent's transform brings it into the
    // world. The text's rectangle is converted the same way, which makes the two comparable.
    const Rect field = box->getParent()->getNodeToWorldTransform().apply(box->getBoundingBox());
    LabelTTF* shown = NodeQuery::allOfType<LabelTTF>(box).at(0);
    auto inside = [&] {
        const Rect text = shown->getParent()->getNodeToWorldTransform().apply(shown->getBoundingBox());
        return text.getMinX() >= field.getMinX() && text.getMaxX() <= field.getMaxX();
    };
    EXPECT_TRUE(inside()) << "the placeholder";
    // Measured on the placeholder, which is written at full size, as the reference for both height
    // checks below.
    const float fullHeight = shown->getContentSize().height;
    // Typed as a player does: a tap on the box opens the keyboard, which hands the entry back.
    step(0.5f);
    tap(field.origin + Point(field.size.width / 2, field.size.height / 2));
    ASSERT_TRUE(box->isEditing());
    // Wide letters within the length limit: the text comes back uncut and only its size has to
    // give way.
    box->commitEntry("WWWWWWWWWWWWWWWWWWWW");
    EXPECT_STREQ(box->getText(), "WWWWWWWWWWWWWWWWWWWW");
    EXPECT_TRUE(inside()) << shown->getContentSize().width << " wide in " << field.size.width;
    EXPECT_LT(shown->getContentSize().height, fullHeight);
    // A short code is written at the full size again.
    type("OLDGIFT");
    EXPECT_TRUE(inside());
    EXPECT_FLOAT_EQ(shown->getContentSize().height, fullHeight);
}

TEST_F(GiftCodeTest, KnownRefusalsShowTheirMessageAndKeepTheCode) {
    const struct {
        int error;
        const char* key;
    } cases[] = {
        {72, "text_info_giftcode_has_used"},
        {73, "text_info_giftcode_expired"},
        {74, "text_info_giftcode_not_exist"},
        {75, "text_info_giftcode_wrong_level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // The case before leaves its code and message standing, so the panel is emptied first.
        panel->cleanText();
        type("CODE1");
        deliver(standin::WireWriter().i32(c.error).bytes());
        EXPECT_EQ(panel->getMessage(), localized(c.key));
        EXPECT_FALSE(pictureShown());
        EXPECT_STREQ(panel->getCodeBox()->getText(), "CODE1");
        EXPECT_TRUE(send()->isEnable());
    }
}

TEST_F(GiftCodeTest, AnUnknownRefusalClearsThePanel) {
    // 71 and 76 lie just outside the known refusals 72 to 75; 1 and -1 lie further off.
    for (int error : {1, 71, 76, -1}) {
        SCOPED_TRACE(error);
        type("CODE1");
        // Puts up a known message first, so that the empty one expected below shows that the reply
        // cleared it.
        giftCodeMgr->raiseError(73);
        deliver(standin::WireWriter().i32(error).bytes());
        EXPECT_EQ(panel->getMessage(), "");
        EXPECT_TRUE(pictureShown());
        EXPECT_STREQ(panel->getCodeBox()->getText(), "");
        EXPECT_FALSE(send()->isEnable());
    }
}

TEST_F(GiftCodeTest, CloseClearsThePanelAndClosesItsScreen) {
    type("CODE1");
    // A message and a code are both present before closing, so each check below sees a real
    // change.
    giftCodeMgr->raiseError(74);
    press(panel->getButton(GUIGiftcode::BTN_CLOSE));
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(panel->getMessage(), "");
    EXPECT_STREQ(panel->getCodeBox()->getText(), "");
    EXPECT_TRUE(pictureShown());
}

TEST(GiftReplyTest, ReadsTheGrantedItemsAndBoundsALyingCount) {
    auto read = [](const standin::Bytes& body) {
        std::vector<char> payload = replyPayload(body);
        auto reply = std::make_unique<ReceiveGift>(payload.data(), static_cast<int>(payload.size()));
        // The payload is local to this lambda, so the reply is read before returning. The checks
        // then look only at what was parsed.
        reply->readData();
        return reply;
    };
    auto whole =
        read(standin::WireWriter().i32(0).i32(2).text("gold").i32(500).text("product_bread").i32(3).bytes());
    EXPECT_FALSE(whole->readPastEnd());
    // After error 0 come the count and then that many pairs of item id and amount, which end up in
    // two lists with matching indexes.
    EXPECT_EQ(whole->count, 2);
    EXPECT_EQ(whole->itemIds, (std::vector<std::string>{"gold", "product_bread"}));
    EXPECT_EQ(whole->amounts, (std::vector<int>{500, 3}));

    // A refusal carries nothing after its error.
    auto refused = read(standin::WireWriter().i32(73).bytes());
    // With error 73 the reader stops after the first integer. Had it tried to read a count, it
    // would have run past the end.
    EXPECT_FALSE(refused->readPastEnd());
    EXPECT_EQ(refused->error, 73);
    EXPECT_TRUE(refused->itemIds.empty());

    testsupport::LogCapture quiet;
    auto lying = read(standin::WireWriter().i32(0).i32(100000).text("gold").i32(5).bytes());
    // The count claims 100000 items but the body holds one pair, so reading hits the end during
    // the second.
    EXPECT_TRUE(lying->readPastEnd());
    EXPECT_LE(lying->itemIds.size(), 1u);
    // However the reading ends, both lists must have the same length, since an item and its amount
    // are matched by index.
    EXPECT_EQ(lying->itemIds.size(), lying->amounts.size());
}

}  // namespace
