// Two players against the stand-in servers, each a whole client in its own process: the leader
// founds a guild through the guild window; the member finds it by a search, asks to join and is
// accepted; both see each other in the member tab; the leader's chat message reaches the member's
// panel and raises the unread badge; an item the leader puts on sale in the guild shop is bought by
// the member; the member leaves and the leader sees it.
#include <gtest/gtest.h>

#include "Game/Guild/BtnTabGuild.h"
#include "Game/Guild/ContainerBtnGuild.h"
#include "Game/Guild/ObjectItemChat.h"
#include "Game/Guild/TabCreateGuild.h"
#include "Game/Guild/TabListAllGuild.h"
#include "Game/Guild/TabListJoinGuild.h"
#include "Game/Guild/TabMemberGuild.h"
#include "Game/Guild/TabShopGuild.h"
#include "Game/Guild/TableViewChatGuild.h"
#include "Game/Guild/TableViewListAllGuild.h"
#include "Game/Guild/TableViewMemberGuild.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIMain.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/ProductItem.h"
#include "Gui/CButton.h"
#include "Gui/RenderingSurface.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "engine/ui/EditBox.h"
#include "guild/GuildFixture.h"

namespace {

using namespace guildtest;

class GuildTwoClients : public GuildSession {
  protected:
    bool until(const std::function<bool()>& done) { return nettest::stepUntil(done); }
    // The guild house's tap in the open state, as the house hands it over.
    void openWindow() {
        if (!window()->isVisible()) mgr()->openGui();
        settle();
    }

    // Types into an entry field as a player does: a tap opens the keyboard, the entry is confirmed.
    void type(eng::EditBox* box, const std::string& text) {
        tapAt(box->convertToWorldSpace(
            eng::Point(box->getContentSize().width / 2, box->getContentSize().height / 2)));
        ASSERT_TRUE(box->isEditing());
        box->commitEntry(text);
    }

    std::vector<int> memberIds() {
        std::vector<int> ids;
        for (const ItemMemberGuild& m : window()->getTabMember()->getTable()->getRows()) ids.push_back(m.uId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // A player is loaded in another process when the chat server has seen its online request.
    bool chatReady(int userId) {
        for (const auto& r : chat.requestsFor(cmd::chat::kGetListOnline))
            if (chat.userOf(r.connection) == userId) return true;
        return false;
    }
};

TEST_F(GuildTwoClients, FoundSearchJoinChatTradeAndLeave) {
    ASSERT_TRUE(playAs(kLeader));
    guiMgr->hideAll();
    ASSERT_EQ(mgr()->getStateGuild(), GuildMgr::kOpen);
    openWindow();
    ASSERT_TRUE(window()->isVisible());
    TabListAllGuild* list = window()->getTabList();
    ASSERT_TRUE(list->isVisible());

    // Founding: the create button opens the form; a name typed with a forbidden character loses it.
    tapButton(list->getButton(TabListAllGuild::kBtnCreate));
    TabCreateGuild* form = window()->getTabCreate();
    ASSERT_TRUE(form->isVisible());
    type(form->getNameBox(), "Farm;ers");
    EXPECT_STREQ(form->getNameBox()->getText(), "Farmers");
    const int gold = me()->getGold();
    tapButton(form->getButton(TabCreateGuild::kBtnAction));
    ASSERT_TRUE(until([&] { return mgr()->hadInGuild(); }));
    EXPECT_EQ(me()->getGold(), gold - GuildConfig::share()->getPriceCreateGuild());
    const int guildId = mgr()->getIdGuildOwner();
    EXPECT_EQ(guilds.guild(guildId).name, "Farmers");
    EXPECT_TRUE(window()->getTabMember()->isVisible());
    ASSERT_TRUE(until([&] { return chatReady(kLeader); }));

    const pid_t other = spawnOther("GuildTwoClients.DISABLED_MemberSide");
    ASSERT_GT(other, 0);

    // The member's request reaches the leader, whose request tab counts it and accepts it.
    ASSERT_TRUE(until([&] { return mgr()->getNumRequestJoinGuild() == 1; }));
    openWindow();
    tapButton(window()->getTab(GUITableGuild::ID_TAB_REQUEST));
    ASSERT_TRUE(window()->getTabJoin()->isVisible());
    tapButton(window()->getTabJoin()->getButton(10));
    ASSERT_TRUE(until([&] { return mgr()->getItemMem(guildId, kMember) != nullptr; }));
    tapButton(window()->getTab(GUITableGuild::ID_TAB_HOME));
    EXPECT_EQ(memberIds(), (std::vector<int>{kLeader, kMember}));

    // Once the member's chat is up, the leader's message goes out through the panel.
    ASSERT_TRUE(until([&] { return chatReady(kMember); }));
    window()->hide();
    guiMgr->mainHud->moveBtnChat();
    ASSERT_TRUE(chatPanel()->isShow());
    type(chatPanel()->getEditBox(), "hello guild");
    ASSERT_TRUE(until([&] { return !chat.history(guildId).empty(); }));
    EXPECT_EQ(chat.history(guildId).back().message, "hello guild");
    guiMgr->mainHud->moveBtnChat();

    // An offer for the member: the shop tab's free slot opens the put-on-sale screen in its guild mode.
    dataMgr->addItemInventory("crop_wheat", 5, false);
    openWindow();
    tapButton(window()->getTab(GUITableGuild::ID_TAB_SHOP));
    ASSERT_TRUE(window()->getTabShop()->isVisible());
    tapButton(window()->getTabShop()->getButton(100));
    GUICreatNewSale* sale = guiMgr->creatNewSale;
    settle();
    ASSERT_TRUE(sale->isVisible());
    EXPECT_EQ(sale->getShopType(), GUICreatNewSale::TYPE_GUILD_SHOP);
    sale->setProductType(GUICreatNewSale::PRODUCT_SILO);
    sale->updateProductList();
    // The wheat's product button reports its release to the screen.
    const auto& products = sale->getProducts();
    for (size_t i = 0; i < products.size(); ++i)
        if (products[i]->itemId == "crop_wheat")
            for (CButton* product : sale->getProductButtons())
                if (product->getTag() == static_cast<int>(i)) sale->onSelectItem(product, 0);
    ASSERT_TRUE(sale->getButton(GUICreatNewSale::BTN_PUT_ON_SALE)->isEnable());
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    tapButton(sale->getButton(GUICreatNewSale::BTN_PUT_ON_SALE));
    ASSERT_TRUE(until([&] { return !guilds.guild(guildId).slots.empty(); }));
    EXPECT_LT(dataMgr->getNumItemInventory("crop_wheat"), wheat);
    // The member buys it: the leader's slot shows the sold record and its gold is collected.
    ASSERT_TRUE(until([&] { return mgr()->getShopUserList().count(0) == 1; }));
    EXPECT_EQ(mgr()->getShopUserList().at(0)->uIdBuyer, kMember);
    const int goldBefore = me()->getGold();
    ASSERT_TRUE(until([&] { return !mgr()->isWaiting(); }));
    openWindow();
    tapButton(window()->getTab(GUITableGuild::ID_TAB_SHOP));
    ASSERT_TRUE(window()->getTabShop()->isVisible());
    tapButton(window()->getTabShop()->getButton(100));
    ASSERT_TRUE(until([&] { return server.requestsFor(cmd::kGetMoneyShopGuild).size() == 1; }));
    ASSERT_TRUE(until([&] { return mgr()->getShopUserList().empty(); }));
    EXPECT_GT(me()->getGold(), goldBefore);

    // The member leaves; the leader's member list and chat say so.
    EXPECT_EQ(waitOther(other), 0) << "the member's client failed; its output is above";
    ASSERT_TRUE(until([&] { return mgr()->getItemMem(guildId, kMember) == nullptr; }));
    ASSERT_FALSE(ChatMgr::share()->getMsgChatList().empty());
    std::string left = CCLocalizedString("text_notify_mem_go_out_guild");
    ASSERT_NE(left.find('@'), std::string::npos);
    left.replace(left.find('@'), 1, "Member farm");
    EXPECT_EQ(ChatMgr::share()->getMsgChatList().back()->getMessageChat(), left);
}

// The member's client: run by the test above in a second process.
TEST_F(GuildTwoClients, DISABLED_MemberSide) {
    ASSERT_TRUE(isOtherClient());
    storeAccount(std::to_string(kMember), kMemberSign);
    game->connectToServer();
    ASSERT_TRUE(until([&] { return game->farmLoaded && mgr()->getStateGuild() == GuildMgr::kOpen; }));
    dataMgr->addGold(20000);
    guiMgr->hideAll();
    openWindow();
    TabListAllGuild* list = window()->getTabList();
    ASSERT_TRUE(list->isVisible());

    // The search finds the guild; its row opens the guild's member panel in join mode.
    type(list->getSearchBox(), "farm");
    tapButton(list->getButton(TabListAllGuild::kBtnSearch));
    ASSERT_TRUE(until([&] { return !mgr()->getGuildSearchList().empty(); }));
    ASSERT_EQ(list->getTable()->getRows().size(), 1u);
    EXPECT_EQ(list->getTable()->getRows()[0].getNameGuild(), "Farmers");
    tapButton(list->getButton(TableViewListAllGuild::kFirstRowId));
    TabMemberGuild* members = window()->getTabMember();
    ASSERT_TRUE(until([&] { return members->isVisible(); }));
    tapButton(members->getButton(TabMemberGuild::kBtnJoin));

    // Accepted: the guild data reloads and the member tab lists both players.
    ASSERT_TRUE(until([&] { return mgr()->hadInGuild() && mgr()->getNumMemGuildOwner() == 2; }));
    guiMgr->hideAll();
    openWindow();
    ASSERT_TRUE(members->isVisible());
    EXPECT_EQ(memberIds(), (std::vector<int>{kLeader, kMember}));

    // The leader's message arrives while the panel is closed: it is listed and the badge shows.
    window()->hide();
    ASSERT_TRUE(until([&] {
        for (const ObjectItemChat* line : ChatMgr::share()->getMsgChatList())
            if (line->getMessageChat() == "hello guild") return true;
        return false;
    }));
    chatPanel()->refreshChat();
    const ObjectItemChat& newest = chatPanel()->getTable()->getLines().front();
    EXPECT_EQ(newest.getMessageChat(), "hello guild");
    ASSERT_NE(newest.getMember(), nullptr);
    EXPECT_EQ(newest.getMember()->uId, kLeader);
    EXPECT_TRUE(guiMgr->mainHud->getChatBadge()->isVisible());

    // The leader's offer arrives and is bought from the shop tab.
    ASSERT_TRUE(until([&] { return mgr()->getItemShopGuild(0) && mgr()->getItemShopGuild(0)->isSold(); }));
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");
    openWindow();
    tapButton(window()->getTab(GUITableGuild::ID_TAB_SHOP));
    tapButton(window()->getTabShop()->getButton(100));
    ASSERT_TRUE(until([&] { return dataMgr->getNumItemInventory("crop_wheat") > wheat; }));

    // Leaving: the leave button asks, the confirmation sends it.
    openWindow();
    tapButton(window()->getTab(GUITableGuild::ID_TAB_HOME));
    tapButton(members->getButton(TabMemberGuild::kBtnLeave));
    settle();
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    tapButton(guiMgr->infoItemMiss->getButton(GUIInfoItemMiss::BTN_CHECK));
    ASSERT_TRUE(until([&] { return !mgr()->hadInGuild() && !ChatMgr::share()->isSuccessConnectServer(); }));
    EXPECT_EQ(ChatMgr::share()->getMsgChatList().size(), 1u);
}

}  // namespace
