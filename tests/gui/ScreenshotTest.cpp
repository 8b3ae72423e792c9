// Renders a message box over a fogged screen with a toast through the GL renderer and writes the
// frame to build/gui_message_box.png for a look.
#include <memory>

#include "Gui/CMessageBox.h"
#include "Gui/CToast.h"
#include "GuiTestSupport.h"
#include "LayerMgr.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/render/FrameCapture.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "support/GuiPacks.h"

namespace {

class ScreenshotTest : public guitest::GuiTest {};

TEST_F(ScreenshotTest, MessageBoxOverAFoggedScreenWithAToast) {
    // The package's own pictures, over the blank test frames.
    testsupport::addGuiPacks();
    guitest::RecordingScreen panel("panel");
    panel.initWithParent(2, true);
    Image* back = panel.addImage("bg_common_popup.png", 300, 330);
    panel.setBackground(back);
    panel.hide();
    panel.showWithoutAnimation();

    CMessageBox box;
    box.initWithParent(3, true);
    box.setContent("Connection lost. Try again?");
    box.showYesNo(nullptr);
    CToast* toast = CToast::create();
    ASSERT_NE(toast, nullptr);
    layerMgr->getLayerByIndex(6)->addChild(toast);
    toast->showToastWithShortTime("Saved");
    step(1.0f);

    eng::Image frame;
    if (!eng::FrameCapture::capture(frame)) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_TRUE(frame.saveToPng(std::string(FARM_SOURCE_DIR) + "/build/gui_message_box.png"));
    EXPECT_GT(eng::FrameCapture::lastStats().quads, 3u);
    eng::FrameCapture::shutdown();
}

}  // namespace
