// The resource manager's shaders and item pictures.
#include <gtest/gtest.h>

#include "Gui/CScaleSprite.h"
#include "ResMgr/ResMgr.h"
#include "ShellFixture.h"
#include "engine/shader/GLProgram.h"
#include "engine/shader/ShaderCache.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"

namespace {

// Checks what the resource manager leaves in the engine's shared caches: shader programs looked up
// by key, and item pictures taken from loaded sprite frames. Message boxes are recorded in a
// shared list, which TearDown clears so that one test's box is not seen by the next.
class Resources : public ShellFixture {
  protected:
    void TearDown() override {
        eng::MessageBox::clearShown();
        ShellFixture::TearDown();
    }
};

TEST_F(Resources, LoadsTheFourShaderProgramsUnderTheirKeys) {
    // Constructing the manager is what loads the programs; nothing else is called on it.
    ResMgr resources;
    struct Row {
        const char* key;
        const char* vertex;
        const char* fragment;
    };
    for (Row row :
         {Row{"kShaderGrayProgram", "shaders/shaderGray.vsh", "shaders/shaderGray.fsh"},
          Row{"kShaderNormal", "shaders/shaderGray.vsh", "shaders/shaderNormal.fsh"},
          Row{"kShaderLighter", "shaders/shaderGray.vsh", "shaders/shaderLighter.fsh"},
          Row{"kShaderProjection", "shaders/shaderProjection.vsh", "shaders/shaderProjection.fsh"}}) {
        eng::GLProgram* program = eng::ShaderCache::getInstance()->getProgram(row.key);
        ASSERT_NE(program, nullptr) << row.key;
        // Searches for the name inside the path, so a folder in front of it does not matter. Three
        // of the four programs share the gray vertex shader.
        EXPECT_NE(program->getVertexFile().find(row.vertex), std::string::npos) << row.key;
        EXPECT_NE(program->getFragmentFile().find(row.fragment), std::string::npos) << row.key;
        EXPECT_TRUE(program->isLinked()) << row.key;
    }
}

TEST_F(Resources, AMissingPictureFallsBackAndOnlyAMissingFallbackGivesNone) {
    eng::FileUtils::getInstance().setSearchPaths({"common", "960_640"});
    // The fallback picture comes from this sheet, so the test stops here if it fails to load.
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("960_640/game_0.plist"));
    CScaleSprite* sprite = ResMgr::getSprite("product/no_such_item.png");
    ASSERT_NE(sprite, nullptr);  // the "icon_none.png" picture
    EXPECT_TRUE(eng::MessageBox::shown().empty());

    // Dropping all frames takes the fallback away too, so the same request now gives null and a
    // message box.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(ResMgr::getSprite("product/no_such_item.png"), nullptr);
    auto shown = eng::MessageBox::shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Khong co anh?");
    EXPECT_EQ(shown.back().title, "Thong bao");
}

}  // namespace
