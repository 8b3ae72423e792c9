// Notices: the list kept for this client, the mail box's look, opening a notice (fetched once, then
// from the cache), claiming its gifts once, the content reader, and the notice view's picture, gifts
// and action button.
#include <gtest/gtest.h>

#include "CDialog.h"
#include "Game/Deco/MailBoxModel.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/Notice/GuiNoticeView.h"
#include "Game/Notice/ImageView.h"
#include "Game/Notice/NoticeContentData.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/Notice/net/CmdGetContentNotice.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Gui/BaseButton.h"
#include "Gui/CItemLabel.h"
#include "Network/download/AsyncStruct.h"
#include "Network/packet/CommandId.h"
#include "Utility/GameConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "gui/GuiTestSupport.h"
#include "host/DesktopHost.h"
#include "host/UtilityHelper.h"
#include "tutorial/TutorialFixture.h"

namespace {

using standin::StandinNotice;
using standin::StandinNoticeContent;
using standin::WireWriter;

class Notices : public tuttest::TutorialSession {
  protected:
    void addFrames() override {
        guitest::addFrame("bg_common_popup.png", 800, 600);
        guitest::addFrame("bg/bg_view_popup.png", 700, 400);
        guitest::addFrame("gui_notice/slot.png", 700, 90);
        guitest::addFrame("product/icon_product_default.png", 60, 60);
        guitest::addFrame("btn_bg.png", 200, 60);
    }
    // The payment event lives in a shared object that outlasts the test, so it is switched off
    // here; otherwise a running event could change which notices the next test keeps.
    void TearDown() override {
        ExchangePaymentObject::share()->setEvent(false, 0);
        TutorialSession::TearDown();
    }

    NoticeMgr* mgr() { return NoticeMgr::shared(); }
    GuiListNotice* list() { return guiMgr->listNotice; }
    GuiNoticeView* view() { return guiMgr->noticeView; }
    // The cast gives null if the world holds no mail box of this type; the tests use the result
    // unchecked, so they call this only after loading.
    MailBoxModel* mailBox() { return dynamic_cast<MailBoxModel*>(game->world->getMailBox()); }
    BaseButton* action() { return view()->getButton(GuiNoticeView::kAction); }

    // Counts all requests of that command so far, not just new ones, so a second request has to be
    // awaited with n = 2. The result is false if the steps run out first.
    bool waitFor(int command, size_t n) {
        return nettest::stepUntil([&] { return server.requestsFor(command).size() >= n; });
    }
    // Used before checking that something did not happen: an unwanted request or credit gets some
    // frames in which to show itself.
    void frames(int n = 20) { nettest::stepFrames(n); }
    // Opens the mail box and the notice at that index, and waits for its content to be shown.
    bool open(int index) {
        // The list has to be open first. A content that arrives while it is closed is cached, but
        // the view stays hidden and the wait below would fail.
        mailBox()->doSelected(nullptr);
        mgr()->showViewContent(index);
        // With a cached content the view is already visible and this ends without a request.
        return nettest::stepUntil([&] { return view()->isVisible(); });
    }
    // A content handed over as the dispatcher does.
    void deliver(int index, const StandinNoticeContent& c) {
        guidance.contents[index] = c;
        const standin::Bytes body = guidance.contentBody(index);
        // The header takes four bytes, with the command number split high byte first: 0x1234 would
        // be written as 0x12, 0x34.
        std::vector<char> payload{1, static_cast<char>(cmd::kGetContentNotice >> 8),
                                  static_cast<char>(cmd::kGetContentNotice & 0xFF), 0};
        payload.insert(payload.end(), body.begin(), body.end());
        CmdGetContentNotice reply(payload.data(), static_cast<int>(payload.size()));
        reply.readData();
        // takeContent gives up ownership, so the content outlives this local reply and stays with
        // the manager.
        mgr()->processGetContentNotice(reply.takeContent());
    }
    // Shows a content in the view directly.
    void show(int index, const StandinNoticeContent& c) {
        // An index that already has a content keeps it, so a test that wants a new content shown
        // must pass an index it has not used yet.
        deliver(index, c);
        view()->show(mgr()->getContent(index));
    }
    // The host goes on recording calls, so a test that counts them calls clearCalls just before
    // the action it checks.
    static std::vector<host::DesktopHost::Call> hostCalls(const char* method) {
        return host::DesktopHost::shared().callsTo(method);
    }
};

// An app promotion with a ruby gift.
StandinNoticeContent promotion(bool received) {
    // The content carries both a link and gifts, because the button uses the one or the other
    // depending on whether the package is installed.
    StandinNoticeContent c;
    c.type = 8;
    c.received = received;
    c.title = "App";
    c.gifts = {{"ruby", 3}};
    c.link = "https://example.invalid/app";
    c.buttonText = "Claim";
    c.packageName = "com.example.app";
    return c;
}

std::vector<StandinNotice> fiveNotices() {
    // A notice's index is its position in this list, so the app promotion of type 8 has index 1.
    return {{0, true, "News", "1/12"},
            {8, true, "Get the app", "2/12"},
            {1, false, "A gift", "3/12"},
            {2, false, "A link", "4/12"},
            {3, true, "Our page", "5/12"}};
}

TEST_F(Notices, TheListKeepsWhatSuitsThisStoreAndOpensANoticeOnce) {
    // Set before loading, since the list is requested and filtered while the session loads.
    GameConfig::shared()->setStoreType(NoticeMgr::kStoreWithoutPromotion);
    guidance.notices = fiveNotices();
    guidance.contents[4] = {
        3,      false,         "", "Our page", "Come and see", {}, "https://example.invalid/page",
        "Open", "fb://page/1", ""};
    ASSERT_TRUE(loadAtStep(15));
    ASSERT_TRUE(waitFor(cmd::kGetListNotice, 1));
    EXPECT_EQ(server.requestsFor(cmd::kGetListNotice)[0].body, WireWriter().i32(3).bytes());
    // Five notices are sent and one is dropped, so a count of 4 means the list has arrived and
    // been filtered.
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->getCountOfItems() == 4; }));
    std::vector<int> indexes;
    for (int i = 0; i < mgr()->getCountOfItems(); ++i) indexes.push_back(mgr()->getItemDataAt(i)->index);
    // The kept notices hold on to the server's indexes, which leaves a gap at 1. Row and index
    // therefore differ: showViewContent(4) opens the notice that getItemDataAt(3) returns.
    EXPECT_EQ(indexes, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(mailBox()->getShownSprite(), MailBoxModel::kNewMail);
    EXPECT_TRUE(mailBox()->isNotifying());

    // Tapping the mail box stops the marker and shows the list; the last row opens notice 4.
    mailBox()->doSelected(nullptr);
    EXPECT_FALSE(mailBox()->isNotifying());
    EXPECT_TRUE(list()->isVisible());
    mgr()->showViewContent(4);
    ASSERT_TRUE(waitFor(cmd::kGetContentNotice, 1));
    EXPECT_EQ(server.requestsFor(cmd::kGetContentNotice)[0].body, WireWriter().i32(4).i32(0).bytes());
    // The notice counts as read once it is opened; this is checked before waiting for the view to
    // appear.
    EXPECT_FALSE(mgr()->getItemDataAt(3)->isNew) << "the fourth row is read";
    EXPECT_TRUE(mgr()->getItemDataAt(0)->isNew);
    ASSERT_TRUE(nettest::stepUntil([&] { return view()->isVisible(); }));
    EXPECT_FALSE(list()->isVisible()) << "the view replaces the list";
    EXPECT_EQ(view()->getTitleLabel()->getString(), "Our page");
    EXPECT_EQ(view()->getTextLabel()->getString(), "Come and see");

    // Closing goes back to the list; opening again comes from the cache.
    view()->onButtonRelease(GuiNoticeView::kClose, nullptr);
    EXPECT_FALSE(view()->isVisible());
    EXPECT_TRUE(list()->isVisible());
    mgr()->showViewContent(4);
    EXPECT_TRUE(view()->isVisible());
    // Gives a wrongly repeated request time to reach the server before the count is compared.
    frames();
    EXPECT_EQ(server.requestsFor(cmd::kGetContentNotice).size(), 1u);
}

TEST_F(Notices, PromotionsAndPaymentEventNoticesAreKeptOnlyWhereTheyApply) {
    ASSERT_TRUE(loadAtStep(15));
    // Built by hand with one notice of type 5 (payment event), one of type 8 (promotion) and one
    // of type 0, which is kept in every case. The size before each push gives the indexes 0, 1 and
    // 2.
    const std::vector<NoticeData> reply = [] {
        std::vector<NoticeData> out;
        for (int type : {5, 8, 0}) {
            NoticeData n;
            n.type = type;
            n.index = static_cast<int>(out.size());
            out.push_back(n);
        }
        return out;
    }();
    struct Case {
        int store;
        bool event;
        int kept;
    };
    // Store 2 keeps the promotion and store 3 drops it; type 5 stays only while the event runs. So
    // store 2 without an event keeps types 8 and 0, which makes 2, and store 3 without one keeps
    // type 0 alone, which makes 1.
    const Case cases[] = {{2, false, 2}, {2, true, 3}, {3, true, 2}, {3, false, 1}};
    for (const Case& c : cases) {
        GameConfig::shared()->setStoreType(c.store);
        ExchangePaymentObject::share()->setEvent(c.event, 600);
        // Each call replaces the list from the call before; if the notices were added up, the
        // second case would already give 5 instead of 3.
        mgr()->processListNotice(reply);
        EXPECT_EQ(mgr()->getCountOfItems(), c.kept) << c.store << " " << c.event;
    }
    // An empty list leaves the plain mail box.
    mgr()->processListNotice({});
    EXPECT_EQ(mgr()->getCountOfItems(), 0);
    EXPECT_FALSE(mgr()->hasNewMail());
    EXPECT_EQ(mailBox()->getShownSprite(), MailBoxModel::kPlain);
}

TEST_F(Notices, AContentArrivingWhileTheListIsClosedIsKeptForLater) {
    guidance.notices = {{0, true, "News", "1/12"}};
    guidance.contents[0] = {0, false, "", "News", "Hello", {}, "", "OK", "", ""};
    ASSERT_TRUE(loadAtStep(15));
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->getCountOfItems() == 1; }));
    mgr()->showViewContent(0);  // the list screen is not open
    ASSERT_TRUE(waitFor(cmd::kGetContentNotice, 1));
    // The content itself is awaited, not just the request, so the hidden view below cannot be
    // explained by a reply still on its way.
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->getContent(0) != nullptr; }));
    EXPECT_FALSE(view()->isVisible());
    // The only notice was marked read when it was opened, even though its content was never shown,
    // so the mail box is back to plain.
    EXPECT_FALSE(mgr()->hasNewMail());
    EXPECT_EQ(mailBox()->getShownSprite(), MailBoxModel::kPlain);
    // This time the list is open and the cached content is shown, so the request count below stays
    // at 1.
    ASSERT_TRUE(open(0));
    frames();
    EXPECT_EQ(server.requestsFor(cmd::kGetContentNotice).size(), 1u);
}

TEST_F(Notices, ClaimingGiftsCreditsThemOnceAndDisablesTheButton) {
    guidance.notices = {{1, true, "A gift", "1/12"}};
    guidance.contents[0] = {1,  false,     "", "A gift", "For you", {{"gold", 100}, {"ruby", 2}, {"exp", 10}},
                            "", "Receive", "", ""};
    ASSERT_TRUE(loadAtStep(15));
    // Waits for the loaded balance of 30 rubies. Taking the starting values earlier could count
    // the arrival of the player's own data as part of the gift.
    ASSERT_TRUE(nettest::stepUntil([&] { return dataMgr->getMyInfo()->getXu() == 30; }));
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->getCountOfItems() == 1; }));
    ASSERT_TRUE(open(0));
    ASSERT_TRUE(action()->getVisible());
    EXPECT_TRUE(action()->isEnable());
    EXPECT_EQ(action()->getLabel()->getString(), "Receive");
    ASSERT_EQ(view()->getGiftLabels().size(), 3u);
    UserInfo* me = dataMgr->getMyInfo();
    // Starting values are kept so that the checks measure only what the claim adds.
    const int gold = me->getGold();
    const int ruby = me->getXu();
    const int exp = me->getExp();

    view()->onButtonRelease(GuiNoticeView::kAction, nullptr);
    ASSERT_TRUE(waitFor(cmd::kGetBonusNotice, 1));
    EXPECT_EQ(server.requestsFor(cmd::kGetBonusNotice)[0].body, WireWriter().i32(0).bytes());
    // The gifts are credited when the answer is handled, not on the tap, so the received flag
    // marks the point from which the balances can be compared.
    ASSERT_TRUE(nettest::stepUntil([&] { return mgr()->getContent(0)->received; }));
    EXPECT_EQ(me->getGold(), gold + 100);
    EXPECT_EQ(me->getXu(), ruby + 2);
    EXPECT_EQ(me->getExp(), exp + 10);
    EXPECT_FALSE(action()->isEnable());

    // A second success (a double tap answered twice) and a failure credit nothing.
    server.push({cmd::kGetBonusNotice, 0, WireWriter().i32(0).bytes()});
    server.push({cmd::kGetBonusNotice, 1, WireWriter().i32(0).bytes()});
    // Both pushed answers are handled in these frames. The first reports success again, but the
    // content is already marked received, so gold stays at its start plus 100 and does not reach
    // plus 200.
    frames();
    EXPECT_EQ(me->getGold(), gold + 100);
    EXPECT_EQ(me->getXu(), ruby + 2);
}

TEST_F(Notices, AFailedClaimChangesNothingAndMayBeTriedAgain) {
    ASSERT_TRUE(loadAtStep(15));
    show(3, {1, false, "", "Gift", "", {{"gold", 10}}, "", "Receive", "", ""});
    const int gold = dataMgr->getMyInfo()->getGold();
    // The answer is handed straight to the manager, so no request or server is involved. A failure
    // must leave the content unreceived, or the button could not be used again.
    mgr()->processGetItemBonus(3, false);
    EXPECT_FALSE(mgr()->getContent(3)->received);
    EXPECT_TRUE(action()->isEnable());
    // A success for an unknown index has no gifts to look up; it has to be ignored without
    // touching the balance.
    mgr()->processGetItemBonus(9, true);  // no content for that index
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);
}

TEST_F(Notices, TheContentReaderFillsTheScreenSizeAndNamesThePictureByIndex) {
    ASSERT_TRUE(loadAtStep(15));
    struct Case {
        const char* url;
        const char* read;
    };
    // Only the first placeholder is replaced with the screen size; the one in the file name stays
    // as it is. An address without a placeholder and an empty one pass through unchanged.
    const Case cases[] = {
        {"https://pics.example.invalid/@screen@/a_@screen@.png",
         "https://pics.example.invalid/960_640/a_@screen@.png"},
        {"https://pics.example.invalid/fixed.png", "https://pics.example.invalid/fixed.png"},
        {"", ""},
    };
    for (const Case& c : cases) {
        deliver(7, {2, false, c.url, "T", "", {}, "", "", "", "com.example.app"});
        // The first content of an index stays; read a fresh one through the reader alone.
        const standin::Bytes body = guidance.contentBody(7);
        std::vector<char> payload{1, 0x23, 0x36, 0};
        payload.insert(payload.end(), body.begin(), body.end());
        // A new reader for each case, because the manager would still return the content of the
        // first case for index 7.
        CmdGetContentNotice reply(payload.data(), static_cast<int>(payload.size()));
        reply.readData();
        std::unique_ptr<NoticeContentData> content = reply.takeContent();
        ASSERT_NE(content, nullptr);
        EXPECT_FALSE(reply.readPastEnd());
        EXPECT_EQ(content->imageUrl, c.read);
        // The path depends on the index alone, so it is the same in all three cases, even for the
        // empty address.
        EXPECT_EQ(content->imageStore, eng::FileUtils::getInstance().getWritablePath() + "_notice_7");
        EXPECT_EQ(content->packageName, "com.example.app") << "read after the picture path was named";
    }
}

TEST_F(Notices, GiftLabelsShareTheRowWhenTheyDoNotFitAndAreReused) {
    ASSERT_TRUE(loadAtStep(15));
    const int perRow = view()->getGiftsPerRow();
    ASSERT_GT(perRow, 0);
    std::vector<standin::StandinGift> many;
    // Five gifts more than fit at full size, which forces the labels to shrink. The amounts run
    // from 1 upwards.
    for (int i = 0; i < perRow + 5; ++i) many.push_back({"product_bread", i + 1});
    show(1, {1, false, "", "Many", "", many, "", "Receive", "", ""});
    const int n = static_cast<int>(many.size());
    ASSERT_EQ(view()->getGiftLabels().size(), many.size());
    // The full width is divided evenly among all the gifts, whatever their number.
    const float step = view()->getContentWidth() / n;
    for (int i = 0; i < n; ++i) {
        CItemLabel* label = view()->getGiftLabels()[static_cast<size_t>(i)];
        // The scale shrinks in proportion to the overflow: with room for 5 and 10 gifts it would
        // be 0.5.
        EXPECT_FLOAT_EQ(label->getScale(), static_cast<float>(perRow) / n);
        // The row is centred on 0. With four gifts and a step of 10, the labels stand at -15, -5,
        // 5 and 15.
        EXPECT_FLOAT_EQ(label->getPositionX(), step / 2 - n * step / 2 + i * step);
    }
    // Going from many gifts to two checks that surplus labels disappear and that the reused ones
    // take the new amounts.
    show(2, {1, false, "", "Two", "", {{"gold", 5}, {"ruby", 1}}, "", "Receive", "", ""});
    ASSERT_EQ(view()->getGiftLabels().size(), 2u);
    // The labels were shrunk by the notice before, so the scale has to be set back explicitly.
    for (CItemLabel* label : view()->getGiftLabels()) EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_EQ(view()->getGiftLabels()[1]->getNumItem(), 1);
}

TEST_F(Notices, TheActionButtonFollowsTheNoticeType) {
    ASSERT_TRUE(loadAtStep(15));
    host::DesktopHost& host = host::DesktopHost::shared();
    bool installed = false;
    // The handler captures the flag by reference, so changing it later changes the host's answer
    // without registering again.
    host.on(host::UtilityHelper::kClass, "checkExistApp", "(Ljava/lang/String;)Z",
            [&](const std::vector<host::Value>&) { return host::Value(installed); });

    // A web link is opened and the view stays; a link of any other kind is refused.
    show(1, {2, false, "", "Link", "", {}, "https://example.invalid/news", "Read", "", ""});
    host.clearCalls();
    view()->onButtonRelease(GuiNoticeView::kAction, nullptr);
    ASSERT_EQ(hostCalls("openLink").size(), 1u);
    EXPECT_EQ(std::get<std::string>(hostCalls("openLink")[0].args.at(0)), "https://example.invalid/news");
    EXPECT_TRUE(view()->isVisible());
    // The scheme decides here: an intent address is not a web link, so the host must not be asked
    // to open it.
    show(2, {2, false, "", "Link", "", {}, "intent://evil#Intent;end", "Read", "", ""});
    host.clearCalls();
    view()->onButtonRelease(GuiNoticeView::kAction, nullptr);
    EXPECT_TRUE(hostCalls("openLink").empty());

    // An app promotion: while the app is missing the button invites to get it and opens its link.
    show(3, promotion(false));
    EXPECT_TRUE(action()->isEnable());
    // The invitation comes from the game's own texts and replaces the notice's button text,
    // "Claim", while the app is missing.
    EXPECT_EQ(action()->getLabel()->getString(), text("text_btn_promote_apps"));
    host.clearCalls();
    view()->onButtonRelease(GuiNoticeView::kAction, nullptr);
    EXPECT_FALSE(view()->isVisible());
    EXPECT_EQ(hostCalls("openLink").size(), 1u);
    // Following the link is not a claim, so no gifts have been asked for yet.
    EXPECT_TRUE(server.requestsFor(cmd::kGetBonusNotice).empty());
    // Once installed, the button claims the gifts.
    installed = true;
    // Showing the notice again makes the view ask once more whether the app is installed; the
    // label then changes to the notice's own text.
    view()->show(mgr()->getContent(3));
    EXPECT_EQ(action()->getLabel()->getString(), "Claim");
    view()->onButtonRelease(GuiNoticeView::kAction, nullptr);
    ASSERT_TRUE(waitFor(cmd::kGetBonusNotice, 1));
    EXPECT_EQ(server.requestsFor(cmd::kGetBonusNotice)[0].body, WireWriter().i32(3).bytes());
    // A promotion already received cannot be pressed.
    show(4, promotion(true));
    // Here received alone decides: the app counts as installed by now, and the button is still
    // disabled.
    EXPECT_FALSE(action()->isEnable());

    // Nothing to press: no button text and no gifts.
    show(5, {0, false, "", "Plain", "", {}, "", "", "", ""});
    // The button is hidden altogether, unlike a received promotion, where it stays but cannot be
    // pressed.
    EXPECT_FALSE(action()->getVisible());
    EXPECT_FALSE(view()->getTextLabel()->isVisible());
    EXPECT_FALSE(view()->getImageView()->isVisible());
    // The host is shared and the handler refers to a local variable, so it must be removed before
    // that variable goes out of scope.
    host.remove(host::UtilityHelper::kClass, "checkExistApp", "(Ljava/lang/String;)Z");
}

TEST_F(Notices, APaymentEventNoticeShowsItsPictureWithTheTimeLeftOrItsEnd) {
    ASSERT_TRUE(loadAtStep(15));
    guitest::addFrame("payment_gem/khuyen_mai_eng.png", 300, 200);
    guitest::addFrame("payment_gem/khuyen_mai.png", 300, 200);
    ExchangePaymentObject::share()->setEvent(true, 3600);
    // The content has no picture address; for type 5 the view supplies the picture itself.
    show(1, {5, false, "", "Offer", "", {}, "", "", "", ""});
    ImageView* picture = view()->getImageView();
    EXPECT_TRUE(picture->isVisible());
    ASSERT_NE(picture->getPicture(), nullptr);
    // Makes sure there is a child before back() is used on the next line.
    ASSERT_FALSE(picture->getPicture()->getChildren().empty());
    auto* label = dynamic_cast<LabelBM*>(picture->getPicture()->getChildren().back());
    ASSERT_NE(label, nullptr);
    // Searching backwards from position 0 matches only at the very start. The time after this
    // prefix is not compared, since it depends on when the label was made.
    EXPECT_EQ(label->getString().rfind(text("text_remain_time_event") + "\n ", 0), 0u) << label->getString();
    ExchangePaymentObject::share()->setEvent(false, 0);
    view()->show(mgr()->getContent(1));
    // The label is looked up again after the second show, because the picture may have been
    // rebuilt and the old pointer may no longer be valid.
    label = dynamic_cast<LabelBM*>(view()->getImageView()->getPicture()->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), text("text_expired_time_event"));
}

TEST_F(Notices, ANewPictureReplacesTheShownOneAndOnlyItsOwnDownloadReportsHere) {
    ASSERT_TRUE(loadAtStep(15));
    NoticeContentData first;
    first.imageUrl = "http://127.0.0.1:1/first.png";
    // An existing asset marked as loaded, so the first picture appears without a download.
    first.imageStore = std::string(FARM_TEST_ASSETS) + "/960_640/loading.png";
    first.imageLoaded = true;
    view()->show(&first);
    ImageView* picture = view()->getImageView();
    ASSERT_NE(picture->getPicture(), nullptr);

    // The view is given the address of this local object, so it has to let go of it before the
    // test ends.
    NoticeContentData second;
    second.imageUrl = "http://127.0.0.1:1/second.png";
    second.imageStore = eng::FileUtils::getInstance().getWritablePath() + "_notice_second";
    view()->show(&second);
    EXPECT_EQ(picture->getPicture(), nullptr)
        << "the first notice's picture is gone while the second downloads";
    EXPECT_TRUE(picture->getDownloadingLabel()->isVisible());

    // Only the address and target path are filled in and the rest keeps its defaults, which the
    // view treats as a failed download.
    auto failed = [](const NoticeContentData& content) {
        _FileInfo info;
        info.request = std::make_unique<_AsyncStruct>();
        info.request->source = content.imageUrl;
        info.request->targetPath = content.imageStore;
        return info;
    };
    _FileInfo other = failed(first);
    // The report is matched against the notice on show. This one names the first notice's address
    // and path, so the second keeps its downloading label.
    picture->finishDownload(nullptr, &other);
    EXPECT_FALSE(picture->getErrorLabel()->isVisible()) << "another notice's failure is not shown";
    EXPECT_TRUE(picture->getDownloadingLabel()->isVisible());
    _FileInfo own = failed(second);
    picture->finishDownload(nullptr, &own);
    EXPECT_TRUE(picture->getErrorLabel()->isVisible());
    EXPECT_FALSE(picture->getDownloadingLabel()->isVisible());
    picture->setContentData(nullptr);  // the real download still on its way finds no notice here
}

}  // namespace
