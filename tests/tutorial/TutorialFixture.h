#pragma once
// The own farm of the stand-in server loaded with the tutorial, its overlay and every screen of the
// game, and the server's side of the player guidance.
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/NPCIntroMap.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataUtility.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "server/standin/GuidanceScenario.h"
#include "support/FarmSessionFixture.h"
#include "support/GuiPacks.h"

namespace tuttest {

class TutorialSession : public farmtest::FarmSession {
  protected:
    void SetUp() override {
        FarmSession::SetUp();
        game->editMap.start();
        testsupport::addGuiPacks();
        animationMgr->loadGuiData();
        addFrames();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        tutorialMgr = new TutorialMgr();
        tutorialMgr->readConfigTut();
        guidance.install(server);
    }
    void TearDown() override {
        delete tutorialMgr;
        tutorialMgr = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        FarmSession::TearDown();
    }

    // Pictures the screens measure when they are built.
    virtual void addFrames() {}

    // Logs a player of that step group in and loads the own farm.
    bool loadAtStep(int stepGroup) {
        server.scenario().newPlayerTutorialStep = stepGroup;
        return loadOwnFarm();
    }

    // A request of that command goes out on the game socket, as the features send them.
    void act(int command, int firstByte = 0) {
        CPacket packet(16);
        packet.setCommandId(command);
        packet.putByte(firstByte);
        packet.putInt(0);
        client()->send(&packet);
    }

    // The step groups the server was told of, once the n-th report has arrived.
    std::vector<int> reported(size_t n) {
        nettest::stepUntil([&] { return server.requestsFor(cmd::kUpdateStatusTut).size() >= n; });
        std::vector<int> groups;
        for (const auto& r : server.requestsFor(cmd::kUpdateStatusTut)) {
            standin::WireReader in(r.body);
            groups.push_back(in.i16());
        }
        return groups;
    }

    GUITutorial* overlay() const { return guiMgr->tutorial; }
    const ConfigTutorial& step(int i) const { return tutorialMgr->getListStep().at(static_cast<size_t>(i)); }
    static std::string text(const char* key) { return CCLocalizedString(key, key); }
    static int cachedStep() {
        return DataUtility::sharedUserDefault()->getIntegerForKey(TutorialMgr::kStoreKey, 0);
    }

    standin::GuidanceScenario guidance;
};

// Steps written as the step file writes them: {id, group, type, command, target type, target id, num}.
struct StepLine {
    int id;
    int group;
    int type;
    int command;
    int targetType;
    const char* targetId;
    int num;
    const char* pos;
    int gold;
};

inline std::string stepsJson(const std::vector<StepLine>& lines) {
    std::string json = "{\"1\": [";
    for (size_t i = 0; i < lines.size(); ++i) {
        const StepLine& l = lines[i];
        if (i) json += ",";
        json += "{\"id\": " + std::to_string(l.id) + ", \"id_step\": " + std::to_string(l.group) +
                ", \"type\": " + std::to_string(l.type) +
                ", \"text_intro\": \"tut_intro_1\", \"animation\": \"null\"" +
                ", \"cmd_action\": " + std::to_string(l.command) + ", \"title_tut\": \"null\", \"exp\": 0" +
                ", \"gold\": " + std::to_string(l.gold) + ", \"pos_map\": \"" + l.pos +
                "\", \"key_animation\": \"null\", \"num_action\": " + std::to_string(l.num) +
                ", \"type_id_action\": " + std::to_string(l.targetType) + ", \"type_model_action\": \"" +
                l.targetId + "\", \"text_in_map\": \"tut_map_sow\"}";
    }
    return json + "]}";
}

}  // namespace tuttest
