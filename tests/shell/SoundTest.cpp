// Sound effects by id from the sound list, the music and the two stored switches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "CSound.h"
#include "ShellFixture.h"
#include "engine/audio/AudioEngine.h"

namespace {

using Music = eng::AudioEngine::MusicState;

// Fixture for tests that drive the shared CSound and AudioEngine objects. Both live on between
// tests, so TearDown discards them, the sound object first while the audio engine still exists.
// Without that, loaded groups, preloaded files and recorded calls would reach the next test.
class Sound : public ShellFixture {
  protected:
    void TearDown() override {
        CSound::purge();
        eng::AudioEngine::end();
        ShellFixture::TearDown();
    }
    // A package of its own holding only a sound list.
    void useList(const std::string& rows) {
        // The closing slash matters: the folder and file names below are simply appended to this
        // string.
        std::string root = dataFolder() + "pkg/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "sound'").c_str()), 0);
        // The temporary stream closes at the end of this statement, so the list is complete on
        // disk before the resource root points at it. Two heading rows, names and types, come
        // before the data.
        std::ofstream(root + "sound/list.csv") << "id,path\nstring,string\n" << rows;
        eng::FileUtils::getInstance().setResourceRoot(root);
    }
    eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
};

TEST_F(Sound, GroupsFollowTheRowsAndTheFirstGroupOfAnIdStays) {
    // A row with an empty id adds its file to the group above it, so "a" gets x.mp3 and y.mp3. The
    // leading row has no group above and lands under "". The second "a" row comes after "b" and is
    // dropped.
    useList(",lead.mp3\na,x.mp3\n,y.mp3\nb,z.mp3\na,later.mp3\n");
    CSound* sound = CSound::shared();
    sound->loadListEffect();
    const auto& effects = sound->getEffects();
    EXPECT_EQ(effects.at(""), std::vector<std::string>{"lead.mp3"});
    EXPECT_EQ(effects.at("a"), (std::vector<std::string>{"x.mp3", "y.mp3"}));
    EXPECT_EQ(effects.at("b"), std::vector<std::string>{"z.mp3"});
}

TEST_F(Sound, AMissingListLoadsNothingAndUnknownIdsPlayNothing) {
    useList("");
    // Only the file goes; the folder and the resource root stay as useList set them.
    std::remove((dataFolder() + "pkg/sound/list.csv").c_str());
    CSound* sound = CSound::shared();
    sound->loadListEffect();
    EXPECT_TRUE(sound->getEffects().empty());
    EXPECT_EQ(sound->playEffectById("func_gold", false), -1);
    EXPECT_EQ(sound->playEffectById(nullptr, "func_gold"), -1);  // no model
}

TEST_F(Sound, TheRandomPickStaysInsideTheGroup) {
    for (float r : {0.0f, 0.5f, 0.9999f}) EXPECT_EQ(CSound::pickIndex(r, 1), 0);
    EXPECT_EQ(CSound::pickIndex(0.0f, 3), 0);
    // 0.9999 * 2.9 is about 2.8997 and is cut to 2, the last index of three.
    EXPECT_EQ(CSound::pickIndex(0.9999f, 3), 2);
    // A plain 0.34 * 3 = 1.02 would give index 1, so this value tells the two formulas apart.
    EXPECT_EQ(CSound::pickIndex(0.34f, 3), 0);  // 0.34 * 2.9 = 0.986
}

TEST_F(Sound, AFileIsPreloadedOnceAndSwitchingEffectsOffStopsNothing) {
    useList("func_gold,gold.mp3\n");
    CSound* sound = CSound::shared();
    sound->loadListEffect();
    EXPECT_GT(sound->playEffectById("func_gold", false), 0);
    // Same file through the overload that takes a position; together with the call above it must
    // cause only one preload.
    EXPECT_GT(sound->playEffectById(eng::Point(1, 2), "func_gold"), 0);
    int preloads = 0;
    for (const auto& call : audio()->calls()) preloads += call.operation == "preloadEffect";
    EXPECT_EQ(preloads, 1);
    EXPECT_TRUE(sound->isLoadedEffect("gold.mp3"));

    sound->setSound(false);
    EXPECT_EQ(sound->playEffectById("func_gold", false), -1);
    for (const auto& effect : audio()->effects())
        EXPECT_EQ(effect.second.state, eng::AudioEngine::EffectState::Playing);
}

TEST_F(Sound, SwitchesSurviveARestartAndMusicOffStaysPausedAcrossTheBackground) {
    CSound* sound = CSound::shared();
    EXPECT_TRUE(sound->isCanPlaySound());
    EXPECT_TRUE(sound->isCanPlayMusic());
    sound->setMusic(false);
    sound->setSound(false);
    // Dropping both shared objects stands for a restart: the next shared() can only learn the
    // switches from the file.
    CSound::purge();
    DataUtility::purgeSharedUserDefault();  // the store is read back from its file

    sound = CSound::shared();
    EXPECT_FALSE(sound->isCanPlayMusic());
    EXPECT_FALSE(sound->isCanPlaySound());
    // With music off the file is still started, so the later setMusic(true) has something to
    // resume without another playMusic.
    sound->playMusic("sound/music/music_introduction.mp3", true);
    EXPECT_EQ(audio()->musicState(), Music::Paused);  // started, then paused at once
    sound->onEnterBackground();
    sound->onResumeFromBackground();
    EXPECT_EQ(audio()->musicState(), Music::Paused);

    sound->setMusic(true);
    EXPECT_EQ(audio()->musicState(), Music::Playing);
    sound->onEnterBackground();
    EXPECT_EQ(audio()->musicState(), Music::Paused);
    sound->onResumeFromBackground();
    EXPECT_EQ(audio()->musicState(), Music::Playing);
    EXPECT_EQ(audio()->musicPath(), "sound/music/music_introduction.mp3");
}

TEST_F(Sound, ThePackageListHoldsEveryIdTheGamePlaysByName) {
    // useList is not called here, so the list is read from the package under the fixture's own
    // resource root.
    eng::FileUtils::getInstance().setSearchPaths({"common"});
    CSound* sound = CSound::shared();
    sound->loadListEffect();
    for (const char* id : {"ani_feed",
                           "ani_harvest_animal_produce",
                           "ani_whist_call",
                           "farm_anicultural",
                           "farm_click_dirt",
                           "farm_plan_tree",
                           "func_archievement",
                           "func_click_button",
                           "func_click_shop_icon",
                           "func_exp",
                           "func_gold",
                           "func_newspaper_turn",
                           "func_open_new_land",
                           "func_slot_machine_rolling",
                           "func_slot_machine_stop",
                           "func_submarine",
                           "mine_map_big_explosion",
                           "mine_map_click_monster",
                           "mine_map_open_chest",
                           "mine_map_small_explosion",
                           "mine_map_train_coming",
                           "mine_map_train_leave",
                           "mine_map_xeng",
                           "obj_big_rock_explosion",
                           "order_jet_arrived",
                           "order_jet_leaving",
                           "tools_food_produce"})
        EXPECT_EQ(sound->getEffects().count(id), 1u) << id;
    // Two files under one id give the random pick a real choice.
    EXPECT_EQ(sound->getEffects().at("farm_click_dirt").size(), 2u);
}

}  // namespace
