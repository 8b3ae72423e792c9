/*
 * These tests check two engine services by the records they keep. The audio engine is driven
 * through a long run of calls, then its log is compared entry for entry with an expected list,
 * while its music and effect state is checked along the way. The message box is checked both
 * through its stored list and through a presenter callback. Both services keep state that outlives
 * a test, so each test clears it at the start and again at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/ui/MessageBox.h"
#include "support/LogCapture.h"

namespace {

using Call = eng::AudioEngine::Call;

TEST(AudioEngine, RecordsCallsAndKeepsMusicAndEffectState) {
    eng::AudioEngine::end();
    testsupport::LogCapture log;
    eng::AudioEngine* a = eng::AudioEngine::getInstance();
    a->preloadBackgroundMusic("sound/music/music_introduction.mp3");
    a->playBackgroundMusic("sound/music/music_introduction.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->pauseBackgroundMusic();
    EXPECT_EQ(a->musicState(), eng::AudioEngine::MusicState::Paused);
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    a->resumeBackgroundMusic();
    EXPECT_EQ(a->musicState(), eng::AudioEngine::MusicState::Playing);
    EXPECT_TRUE(a->musicLoops());
    a->setEffectsVolume(1.5f);
    // The value is clamped to 1, yet the log compared below keeps the 1.5 that was asked for.
    EXPECT_FLOAT_EQ(a->getEffectsVolume(), 1.0f);

    unsigned first = a->playEffect("sound/func_gold.mp3");
    unsigned second = a->playEffect("sound/ani_feed.mp3", true);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    a->pauseAllEffects();
    a->resumeEffect(second);
    a->stopEffect(first);
    a->stopEffect(99);  // unknown ids are recorded and ignored
    // Both effects were paused together, then only id 2 was resumed and id 1 stopped, so a call
    // that touched the wrong id would show in one of these two states.
    EXPECT_EQ(a->effects().at(first).state, eng::AudioEngine::EffectState::Stopped);
    EXPECT_EQ(a->effects().at(second).state, eng::AudioEngine::EffectState::Playing);
    EXPECT_TRUE(a->effects().at(second).loop);
    a->preloadEffect("sound/x.mp3");
    a->unloadEffect("sound/x.mp3");
    EXPECT_TRUE(a->preloadedEffects().empty());
    a->stopBackgroundMusic();

    const std::vector<Call> expected = {
        {"preloadBackgroundMusic", "sound/music/music_introduction.mp3", 0},
        {"playBackgroundMusic", "sound/music/music_introduction.mp3", 1},
        {"isBackgroundMusicPlaying", "", 0},
        {"pauseBackgroundMusic", "", 0},
        {"isBackgroundMusicPlaying", "", 0},
        {"resumeBackgroundMusic", "", 0},
        {"setEffectsVolume", "", 1.5},
        {"getEffectsVolume", "", 0},
        {"playEffect", "sound/func_gold.mp3", 0},
        {"playEffect", "sound/ani_feed.mp3", 1},
        {"pauseAllEffects", "", 0},
        {"resumeEffect", "", 2},
        {"stopEffect", "", 1},
        {"stopEffect", "", 99},
        {"preloadEffect", "sound/x.mp3", 0},
        {"unloadEffect", "sound/x.mp3", 0},
        {"stopBackgroundMusic", "", 0},
    };
    // The number in an entry holds whatever argument the call had: the loop flag, the volume or
    // the effect id. The two getters called above are logged as well, but musicState(),
    // musicLoops() and effects() leave no entry, so adding a check through those does not disturb
    // the list.
    EXPECT_EQ(a->calls(), expected);
    EXPECT_EQ(a->musicState(), eng::AudioEngine::MusicState::Stopped);
    // Missing files are logged once each and still recorded.
    EXPECT_TRUE(log.has("sound/func_gold.mp3"));
    eng::AudioEngine::end();
    EXPECT_TRUE(eng::AudioEngine::getInstance()->calls().empty());
}

TEST(MessageBox, RecordsLogsAndHandsToThePresenter) {
    eng::MessageBox::clearShown();
    std::vector<std::string> presented;
    eng::MessageBox::setPresenter(
        [&](const std::string& text, const std::string& title) { presented.push_back(title + "|" + text); });
    testsupport::LogCapture log;
    eng::MessageBox::show("Khong co anh?", "Thong bao");
    // Null text and title come through as empty strings, which leaves only the separator, "|".
    eng::MessageBox::show(nullptr, nullptr);
    // The lambda holds a reference to the local vector, so it must be taken out before this test
    // returns.
    eng::MessageBox::setPresenter(nullptr);
    ASSERT_EQ(eng::MessageBox::shown().size(), 2u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "Khong co anh?");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, "Thong bao");
    EXPECT_EQ(presented, (std::vector<std::string>{"Thong bao|Khong co anh?", "|"}));
    EXPECT_TRUE(log.has("Khong co anh?"));
    eng::MessageBox::clearShown();
}

}  // namespace
