// The server's answer to linking a social account (1020/1040): a new player moves to the linked
// account at once (1019), the player's own account or a refused answer changes nothing.
#include "Game.h"
#include "Game/Social/SocialMgr.h"
#include "Game/Social/UserSocialBase.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/UserInfo.h"
#include "VisitFixture.h"

namespace visittest {
namespace {

class SocialLink : public VisitSession {
  protected:
    void pushLink(int command, int error, int boundUser, int platform) {
        WireWriter body;
        if (error == 0) body.i32(boundUser).i32(7).text("Linked farm").u8(platform);
        server.push({command, error, body.bytes()});
    }
};

TEST_F(SocialLink, ANewPlayerMovesToTheLinkedAccountAndOtherAnswersChangeNothing) {
    loadOwnFarm();
    UserInfo* me = dataMgr->getMyInfo();
    me->setOldId(-1);
    SocialMgr::shared()->setUserSocialData(SocialMgr::kFacebook, "Ann", "fb42", "", "");

    // Each answer comes to the game's own linking: the account sent twice, then the token.
    SocialMgr* social = SocialMgr::shared();
    social->sendInfoFacebookUser("Ann", "fb42", "", "");
    social->sendInfoFacebookUser("Ann", "fb42", "", "");
    pushLink(cmd::kSetInfoSocial, 3, 0, 0);             // refused: no body
    pushLink(cmd::kSetInfoSocial, 0, me->getUId(), 0);  // the player's own account
    for (int i = 0; i < 20; ++i) nettest::director()->step(0.025f);
    EXPECT_TRUE(server.requestsFor(cmd::kChangeGameSocialId).empty());

    social->getRiroRez()->doSendAuthenToServer("token");
    pushLink(cmd::kAuthenTokenVuri, 0, 777, SocialMgr::kFacebook);
    ASSERT_TRUE(nettest::stepUntil([&] { return !server.requestsFor(cmd::kChangeGameSocialId).empty(); }));
    EXPECT_EQ(server.requestsFor(cmd::kChangeGameSocialId)[0].body,
              WireWriter().text("fb42").i32(1).u8(0).bytes());
    EXPECT_EQ(me->getOldId(), 777);
}

}  // namespace
}  // namespace visittest
