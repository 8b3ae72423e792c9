// Whether every screen on show stands at its size, as a picture of the frame waits for: a screen is
// not standing while it opens, and a hidden one, or one on a hidden layer, is not on show.
#include "Gui/RenderingSurface.h"
#include "GuiTestSupport.h"
#include "LayerMgr.h"
#include "engine/director/Director.h"

namespace {

using guitest::RecordingScreen;

class ScreenOpeningTest : public guitest::GuiTest {};

TEST_F(ScreenOpeningTest, AScreenOnShowStandsOnceItsOpeningIsDone) {
    RecordingScreen a("A");
    a.initWithParent(2, true);
    a.addButton(1, "btn_bg.png");
    a.hide();
    EXPECT_EQ(RenderingSurface::unsettledIn(scene), nullptr) << "a hidden screen is not on show";
    a.show();
    EXPECT_EQ(RenderingSurface::unsettledIn(scene), a.getSurface());
    // Its opening takes under half a second of frames, overshooting its size on the way.
    int frames = 0;
    while (RenderingSurface::unsettledIn(scene) && frames < 100) {
        eng::Director::getInstance()->step(0.025f);
        ++frames;
    }
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
    EXPECT_FLOAT_EQ(a.getSurface()->getScale(), 1.0f);

    // Another screen opening on a hidden layer is not on show; shown at once, it stands at once.
    RecordingScreen b("B");
    b.initWithParent(3, false);
    b.addButton(1, "btn_bg.png");
    b.hide();
    layerMgr->getLayerByIndex(3)->setVisible(false);
    b.show();
    EXPECT_EQ(RenderingSurface::unsettledIn(scene), nullptr);
    layerMgr->getLayerByIndex(3)->setVisible(true);
    EXPECT_EQ(RenderingSurface::unsettledIn(scene), b.getSurface());
    b.hide();
    b.showWithoutAnimation();
    EXPECT_EQ(RenderingSurface::unsettledIn(scene), nullptr);
}

}  // namespace
