/*
 * Builds the global managers and screens for each newspaper test and takes them apart again
 * afterwards, so no state passes from one test to the next. Replies skip the socket: a body is
 * wrapped into a reply payload, parsed as a packet and given straight to the listener, so its
 * effects on the managers can be checked as soon as the call returns. Derived fixtures add their
 * own pictures through a hook that runs before the screens exist.
 */
#pragma once
// A running root scene with the shipped tables and texts, a fresh player state, a screen manager
// holding the newspaper screen, the road-side shop screen and the discount popup, and a friend
// manager; replies are handed to the dispatcher as the network would.
#include <memory>
#include <string>
#include <vector>

#include "Game/Friend/FriendMgr.h"
#include "Game/Newspaper/GUINewspaper.h"
#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Game/Newspaper/NewspaperItem.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/Shop/GuiBuyDiscount.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Network/GameClientListener.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/node/Layer.h"
#include "gui/GuiTestSupport.h"
#include "server/standin/RoadShopScenario.h"
#include "support/Replies.h"

namespace newspapertest {

using Bytes = std::vector<unsigned char>;

inline Bytes replyPayload(int command, int error, const standin::Bytes& body) {
    const std::vector<char> payload = testsupport::replyPayload(command, error, body);
    return Bytes(payload.begin(), payload.end());
}

// The third field follows from the count and the seller's name from the id: listing("crop_wheat",
// 3, 900011) gets 30 and "Seller900011".
inline standin::PaperListing listing(const std::string& item, int count, int seller, bool help = false,
                                     int level = 5) {
    return {item, count, 10 * count, seller, "Seller" + std::to_string(seller), "", help, level};
}

class NewspaperTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        guitest::addFrame("guiFriend/default_avatar.png", 60, 60);
        // Runs after the base set-up and before the first screen is made, the only point at which
        // a derived fixture can still add frames for the screens to find.
        pictures();
        config = new Config();
        config->readAllConfig();
        dataMgr = new DataMgr();
        utility = new Utility();
        friendMgr = new FriendMgr();
        dataMgr->getMyInfo()->setUId(100001);
        guiMgr = new GUIMgr();
        guiMgr->roadShop = new GUIRoadShop();
        guiMgr->roadShop->initWithParent(2, true);
        guiMgr->buyDiscount = new GuiBuyDiscount();
        guiMgr->buyDiscount->initWithParent(2, true);
        guiMgr->newspaper = GUINewspaper::create();
        layerMgr->getLayerByIndex(2)->addChild(guiMgr->newspaper);
    }
    // Screens go first, then the managers, then the data they were built on. The newspaper was
    // added to a layer as a child, so it is removed from its parent, while the shop and the popup
    // were made with new and are deleted here. Each global pointer is cleared so that nothing
    // later can reach a deleted object.
    void TearDown() override {
        guiMgr->newspaper->removeFromParent();
        guiMgr->newspaper = nullptr;
        delete guiMgr->roadShop;
        guiMgr->roadShop = nullptr;
        delete guiMgr->buyDiscount;
        guiMgr->buyDiscount = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        NewspaperMng::purge();
        RoadShopMng::purge();
        SocketClientMgr::destroyInstance();
        delete friendMgr;
        friendMgr = nullptr;
        delete utility;
        utility = nullptr;
        delete dataMgr;
        dataMgr = nullptr;
        delete config;
        config = nullptr;
        SingletonBase::destroyAll();
        GuiTest::TearDown();
    }

    // Frames a test needs before the screens are made.
    virtual void pictures() {}

    // The header must be parsed before the listener gets the packet. The body is also passed to
    // expectAnswer under the same command, and a non-zero error plays a refused request.
    void deliver(int command, const standin::Bytes& body, int error = 0) {
        testsupport::expectAnswer(command, body);
        Bytes payload = replyPayload(command, error, body);
        CPacket packet(reinterpret_cast<const char*>(payload.data()), static_cast<int>(payload.size()));
        packet.parseHeader();
        listener.onReceived(&packet);
    }
    void deliverPaper(int refresh, const std::vector<standin::PaperListing>& listings) {
        deliver(cmd::kGetDataNewspaper, standin::RoadShopScenario::newspaperBody(refresh, listings));
    }
    void deliverOffer(const standin::PaperOffer& offer) {
        deliver(cmd::kGetDataNewspaperAds, standin::RoadShopScenario::offerBody(offer));
    }

    NewspaperMng* mng() { return NewspaperMng::shared(); }
    GUINewspaper* paper() { return guiMgr->newspaper; }
    UserInfo* me() { return dataMgr->getMyInfo(); }

    GameClientListener listener;
};

}  // namespace newspapertest
