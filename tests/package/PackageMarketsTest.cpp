// Whichever market the game runs in (0 to 5), the package holds what the game asks for there under
// the market's names: the tutorial's demonstrations, made by the animation manager in every
// resolution folder, the pictures the code picks by market, and the texts it looks up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "CodeTexts.h"
#include "FrameNames.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "SingletonBase.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/eng.h"
#include "engine/sprite/PlistValue.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMarkets[] = {0, 1, 2, 3, 4, 5};

// The resolution folders, by the frame size that picks each.
const std::pair<int, int> kFrames[] = {{960, 640}, {480, 320}};

// The package's tutorial steps, as the game reads them.
std::vector<ConfigTutorial> shippedSteps() {
    TutorialMgr steps;
    std::string json = packagetest::readWhole(fs::path(FARM_TEST_ASSETS) / "common" / TutorialMgr::kStepFile);
    EXPECT_TRUE(steps.readSteps(json)) << "cannot read the package's tutorial steps";
    return steps.getListStep();
}

// Demonstration -> the movement it starts with ("" for one the overlay renames by market that no
// step of the package plays).
std::map<std::string, std::string> demonstrations() {
    std::map<std::string, std::string> out = {{"tut_chicken", ""}, {"tut_machine", ""}, {"tut_minemap", ""}};
    for (const ConfigTutorial& s : shippedSteps())
        if (s.type == ConfigTutorial::kDemonstration) out[s.animation] = s.key_animation;
    return out;
}

class PackageMarkets : public ::testing::Test {
  protected:
    void TearDown() override {
        ConfigBuild::LANGUAGE_VERSION = market;
        CCLocalizedString("", "", true);
        qel::BaseFactory::purge();
        SingletonBase::destroyAll();
        eng::Engine::reset();
    }
    // The engine drawing a frame of that size, which picks the resolution folder the game reads.
    static void startEngine(int width, int height) {
        qel::BaseFactory::purge();
        SingletonBase::destroyAll();
        eng::Engine::reset();
        eng::FileUtils::getInstance().setResourceRoot(FARM_TEST_ASSETS);
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        eng::Director::getInstance()->setGLView(view);
        ScreenUtils::share()->setupScreenScale();
    }
    const int market = ConfigBuild::LANGUAGE_VERSION;
};

TEST_F(PackageMarkets, EveryMarketMakesTheTutorialsDemonstrationsInEveryFolder) {
    const std::map<std::string, std::string> shown = demonstrations();
    ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& d) { return !d.second.empty(); }))
        << "no demonstration among the package's tutorial steps";
    for (const auto& [width, height] : kFrames) {
        startEngine(width, height);
        SCOPED_TRACE(ScreenUtils::fileFull(""));
        FlashAnimationMgr animations;
        ASSERT_TRUE(animations.loadGuiData());
        for (int m : kMarkets)
            for (const auto& [name, movement] : shown) {
                const std::string armature = GUITutorial::animationName(name, m);
                QELAnimation* node = animations.createGuiAnimation(armature, true);
                EXPECT_NE(node, nullptr) << "market " << m << ": no animation " << armature;
                if (node && !movement.empty()) {
                    EXPECT_TRUE(node->hasMovement(movement.c_str()))
                        << "market " << m << ": " << armature << " has no movement " << movement;
                }
            }
    }
}

// Frame name of every texture pack at the top of a resolution folder.
std::set<std::string> framesOfFolder(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".plist") continue;
        const eng::PlistValue list = eng::PlistValue::parseFile(entry.path().string());
        if (!list.isDict()) continue;
        for (const auto& [name, frame] : list["frames"].asDict()) out.insert(name);
    }
    return out;
}

TEST_F(PackageMarkets, EveryMarketsOwnPicturesAreInEveryFolder) {
    assetgen::Plan plan;
    std::string error;
    ASSERT_TRUE(plan.read(std::string(FARM_SOURCE_DIR) + "/tools/assetgen/frames.txt", error)) << error;
    std::set<std::string> named = assetgen::scanCode(std::string(FARM_SOURCE_DIR) + "/Classes").localised;
    named.insert(plan.localised.begin(), plan.localised.end());
    ASSERT_GT(named.size(), 8u) << "the scan found too few pictures picked by market";
    Utility utility;
    for (const auto& [width, height] : kFrames) {
        const fs::path folder =
            fs::path(FARM_TEST_ASSETS) / (std::to_string(width) + "_" + std::to_string(height));
        const std::set<std::string> frames = framesOfFolder(folder);
        ASSERT_FALSE(frames.empty()) << folder;
        for (int m : kMarkets) {
            ConfigBuild::LANGUAGE_VERSION = m;
            for (const std::string& name : named) {
                const std::string picture = utility.getFileContentByLocal(name);
                EXPECT_TRUE(frames.count(picture))
                    << "market " << m << ": no frame " << picture << " in " << folder;
            }
        }
    }
}

TEST_F(PackageMarkets, EveryMarketHasTheTextsTheGameLooksUp) {
    // The steps' texts are the package's own keys; the code's are its literals shaped like keys.
    std::set<std::string> keys = {"text_intro_tut_finish"};
    for (const ConfigTutorial& s : shippedSteps())
        for (const std::string* key : {&s.text_intro, &s.title_tut, &s.text_in_map})
            if (!key->empty() && *key != "null") keys.insert(*key);
    for (const auto& [key, file] : packagetest::keysInCode(fs::path(FARM_SOURCE_DIR) / "Classes"))
        keys.insert(key);
    ASSERT_GT(keys.size(), 200u);
    startEngine(960, 640);
    for (int m : kMarkets) {
        ConfigBuild::LANGUAGE_VERSION = m;
        CCLocalizedString("", "", true);
        for (const std::string& key : keys)
            EXPECT_NE(CCLocalizedString(key.c_str(), key.c_str()), key)
                << "market " << m << " (" << localizedFileName(m) << "): no text for " << key;
    }
}

}  // namespace
