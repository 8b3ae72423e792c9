#pragma once
// A whole client against the stand-in game and chat servers with the guild scenario: the own farm
// loads (its last step asks for the guild data), every screen of the screen manager is made, and the
// guild window's pictures have their real proportions so that taps land where a player's would.
//
// Two players are known to the servers. A second client is a second process of this test program
// that runs a disabled test as the other player against the first process's servers (their ports
// come in through the environment); see spawnOther.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Network/GameClientListener.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/image/Image.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"
#include "server/standin/ChatServerStandin.h"
#include "server/standin/GuildScenario.h"
#include "support/FarmSessionFixture.h"
#include "support/Replies.h"

extern char** environ;

namespace guildtest {

constexpr int kLeader = 200001;
constexpr int kMember = 200002;
constexpr const char* kLeaderSign = "sign-leader";
constexpr const char* kMemberSign = "sign-member";

inline void addFrame(const std::string& name, int width, int height) {
    eng::Image picture(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 200));
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addUIImage(&picture, "guildtest:" + name);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(
            texture, eng::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name);
}

// The guild window's and the chat panel's pictures, in the proportions of the app package.
inline void addGuildFrames() {
    const std::vector<std::tuple<const char*, int, int>> frames = {
        {"bg/bg_guild.png", 880, 580},
        {"guiOrderTable/btnCloseInfo.png", 50, 50},
        {"bg/btn_tab_2.png", 110, 56},
        {"bg/img_tab_1.png", 110, 56},
        {"bg/icon_home.png", 36, 36},
        {"bg/icon_mail.png", 36, 36},
        {"bg/icon_shop.png", 36, 36},
        {"guiShop/iconNotifiyNewShop.png", 28, 28},
        {"bg/img_bg_item_1.png", 640, 64},
        {"bg/img_bg_item_2.png", 640, 64},
        {"bg/bg_input_text.png", 260, 44},
        {"bg/bg_input_text_1.png", 150, 40},
        {"bg/btn_find.png", 48, 44},
        {"bg/btn_bg_1.png", 170, 50},
        {"bg/btn_bg_2.png", 140, 46},
        {"payment_gem/btn_base_gui.png", 200, 56},
        {"guiRoadShop/btn_increase.png", 44, 44},
        {"guiRoadShop/btn_decrease.png", 44, 44},
        {"guiRoadShop/slot.png", 110, 110},
        {"guiRoadShop/bg_price.png", 80, 28},
        {"bg/btn_ok_2.png", 48, 44},
        {"bg/btn_cancel_2.png", 48, 44},
        {"chat/bg_btn.png", 150, 110},
        {"bg/btn_bg_small.png", 120, 36},
        {"bg/bg_view_table.png", 700, 240},
        {"chat/img_table_chat.png", 380, 520},
        {"chat/bg_intput_text.png", 260, 44},
        {"chat/btn_send_chat.png", 50, 44},
        {"chat/btn_info_guild.png", 48, 48},
        {"chat/img_line_chat.png", 370, 4},
        {"guiFriend/btn_tab_friend.png", 120, 44},
        {"game/guild_house.png", 180, 160},
        {"bg_common_popup.png", 420, 300},
        {"guiInventory/btnCheck.png", 56, 56},
        {"guiRoadShop/create_bg.png", 720, 520},
        {"guiRoadShop/btn_put_on_sale.png", 150, 50},
    };
    for (const auto& [name, w, h] : frames) addFrame(name, w, h);
    for (int logo = 0; logo <= 48; ++logo)
        addFrame("guild/icon_guild_" + std::to_string(logo) + ".png", 72, 72);
}

// The screen point at the centre of a button's picture.
inline eng::Point centreOf(const BaseButton* button) {
    return button && button->image ? button->image->convertToWorldSpace(eng::Point()) : eng::Point();
}

inline void tapAt(const eng::Point& at) {
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    touches->touchesBegan({{1, at}});
    touches->touchesEnded({{1, at}});
}

inline void tapButton(const BaseButton* button) {
    tapAt(centreOf(button));
}

// The session's frame loop, as the root scene runs it in the game.
class SessionTicker : public eng::Node {
  public:
    ENG_CREATE_FUNC(SessionTicker)
    void onEnter() override {
        Node::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        if (game) game->updateTime(dt);
    }
};

// The environment a second client finds its servers in.
constexpr const char* kGamePortVar = "FARM_GUILD_GAME_PORT";
constexpr const char* kChatPortVar = "FARM_GUILD_CHAT_PORT";

inline bool isOtherClient() {
    return std::getenv(kGamePortVar) != nullptr;
}

class GuildSession : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        server.scenario().serverTime = farmtest::kServerTime;
        chat.setClock(farmtest::kServerTime);
        for (auto [id, sign] : {std::pair{kLeader, kLeaderSign}, std::pair{kMember, kMemberSign}}) {
            standin::PlayerRecord p;
            p.userId = id;
            p.sign = sign;
            p.level = 20;
            p.gold = 20000;
            p.farmName = id == kLeader ? "Leader farm" : "Member farm";
            server.addPlayer(p);
            guilds.setHouse(id, 0);
        }
        guilds.install(server);
        chat.setSignCheck([this](int user, const std::string& sign) { return server.checkSign(user, sign); });
        chat.setGuildDirectory([this](int user) { return guilds.guildOf(user); });
        ASSERT_TRUE(chat.start());
        if (const char* gamePort = std::getenv(kGamePortVar)) {
            GameConfig::shared()->setIpServerAndPot("127.0.0.1", std::atoi(gamePort));
            GameConfig::shared()->setIpServerAndPortChat("127.0.0.1", std::atoi(std::getenv(kChatPortVar)));
        } else {
            GameConfig::shared()->setIpServerAndPortChat("127.0.0.1", chat.port());
        }
        addGuildFrames();
        // The session made the utilities; the effects come with the screens in the game.
        effMgr = new EffectMgr();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        eng::Director::getInstance()->getRunningScene()->addChild(SessionTicker::create());
    }
    void TearDown() override {
        // Flying rewards land before the effects go.
        nettest::stepFrames(160);
        SocketClientMgr::destroyInstance();
        delete guiMgr;
        guiMgr = nullptr;
        if (effMgr) effMgr->release();
        effMgr = nullptr;
        chat.stop();
        FarmSession::TearDown();
    }

    // Logs in as that player and loads the own farm.
    bool playAs(int userId) {
        storeAccount(std::to_string(userId), userId == kLeader ? kLeaderSign : kMemberSign);
        // The farm load ends by asking for the guild data; its answer sets the house's state.
        if (!loadOwnFarm() || !nettest::stepUntil([] { return !GuildMgr::share()->isWaiting(); }))
            return false;
        // The farm's own balance is small; founding and trading want more.
        dataMgr->addGold(20000);
        return true;
    }

    // Lets a screen's pop-in run out (0.46 s), so that its buttons stand where they are drawn.
    static void settle() { nettest::stepFrames(24); }

    // A game-server message handed to the dispatcher as the network would.
    void deliver(int command, const standin::Bytes& body, int error = 0) {
        testsupport::deliverReply(*listener, command, error, body);
    }

    // The floating texts on a screen layer, oldest first.
    static std::vector<std::string> floatingTexts(int layer) {
        std::vector<std::string> texts;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            auto* label = dynamic_cast<LabelBM*>(node);
            if (label && !label->getString().empty()) texts.push_back(label->getString());
            for (eng::Node* child : node->getChildren()) walk(child);
        };
        walk(layerMgr->getLayerByIndex(layer));
        return texts;
    }
    static bool floating(int layer, const char* key) {
        const std::vector<std::string> texts = floatingTexts(layer);
        return std::find(texts.begin(), texts.end(), CCLocalizedString(key, key)) != texts.end();
    }

    UserInfo* me() { return dataMgr->getMyInfo(); }
    GuildMgr* mgr() { return GuildMgr::share(); }
    GUITableGuild* window() { return guiMgr->tableGuild; }
    GUITableChat* chatPanel() { return guiMgr->tableChat; }

    // Starts this test program again as the other client, running `test` against this process's
    // servers. Its exit status comes from waitOther.
    pid_t spawnOther(const std::string& test) {
        const std::string filter = "--gtest_filter=" + test;
        std::vector<std::string> args = {"/proc/self/exe", filter, "--gtest_also_run_disabled_tests"};
        std::vector<std::string> vars = {std::string(kGamePortVar) + "=" + std::to_string(server.port()),
                                         std::string(kChatPortVar) + "=" + std::to_string(chat.port())};
        for (char** e = environ; *e; ++e) vars.emplace_back(*e);
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
        return pid;
    }
    // The other client's exit status once it has ended, stepping this client meanwhile (its
    // server threads answer on their own); -1 when it did not end within the bound, twice a wait's:
    // it plays a whole case of its own.
    int waitOther(pid_t pid) {
        int status = 0;
        if (nettest::stepUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, nullptr,
                               2 * nettest::kWaitLimitMs))
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }

    standin::GuildScenario guilds;
    standin::ChatServerStandin chat;
};

}  // namespace guildtest
