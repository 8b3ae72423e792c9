// The screen check itself, on small node trees over a plain green frame: each layout fault it must
// name, with its screen, and a well laid out popup it must pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Screens.h"
#include "engine/image/Image.h"

namespace {

// One row of the table: a node tree and the verdict the check must give on it. The last three
// members have defaults, so rows that need no map can leave them out.
struct Case {
    const char* what;
    // Puts kBackground before the row's own nodes. Rules about a text and its popup need it: the
    // long offer text starts at x 24.5 while the background starts at 80, which is 55.5 points
    // outside and is reported as 56.
    bool inPopup;          // over a popup's background
    const char* tree;      // the nodes under one shown surface of the screen GUIProbe
    // The amounts follow from the boxes. A button at x -40 is 40 points off the frame; a chat line
    // from 17 that is 400 wide ends at 417, 45 past its row's end at 372; a code ending at 570 is
    // 70 past its field's end at 500.
    const char* fault;     // a part of the one fault expected, or "" for none
    // The feed mill's own box has no size here, so its extent stands in the drawn= rectangle of
    // its animation: x 368 to 464 and y 288 to 372.
    const char* map = "";  // the map's nodes, drawn before the screen
    // Written as by= on the screen's surface. It must match the typeId and id of a map node, as
    // feed_mill#401 does, and it is what separates the window's own building from the bakery
    // beside it.
    const char* by = "";   // the map object the screen is placed by
    // Turns the screen prefix check round. The visitor's bubble ends at y 550.223 and the item at
    // its corner at 581.223, hence the 31 points expected, and no screen may be named for it.
    bool onMap = false;    // the fault is of the map's nodes, named by no screen
};

// The feed mill as the map draws it: its animation's bones, the node itself at no size.
const char* const kFeedMill = R"(
  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)
    Machine tag=-1 z=0 pos=(2368,1760) box=(416,480 0x0) typeId=feed_mill id=401
      QELAnimation tag=-1 z=0 pos=(0,-192) box=(416,288 0x0) color=(255,255,255) opacity=255 drawn=(368,288 96x84)
    Machine tag=-1 z=0 pos=(2304,1344) box=(160,64 0x0) typeId=bakery id=402
      QELAnimation tag=-1 z=0 pos=(0,-192) box=(160,-128 0x0) color=(255,255,255) opacity=255 drawn=(200,300 96x68)
)";

// A 960x640 grass-green frame with the node tree beside it.
std::vector<std::string> check(const std::string& tree, const std::string& map = "",
                               const std::string& by = "") {
    // Four bytes a pixel, 2457600 in all. The length is a multiple of four, so the loop below can
    // write i + 3 without a further check.
    std::vector<uint8_t> rgba(960 * 640 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 104;
        rgba[i + 1] = 168;
        rgba[i + 2] = 63;
        rgba[i + 3] = 255;
    }
    // The picture goes to one fixed name in the working folder and is written anew on each call,
    // so a result belongs to the latest call alone.
    EXPECT_TRUE(eng::Image(960, 640, rgba).saveToPng("probe.png"));
    // Depth is given by indentation: the map and the surface stand two spaces in, under the scene,
    // so nodes meant to belong to GUIProbe must start four spaces in. The stream is a temporary
    // that closes at the end of this statement, which puts the whole text on disk before the check
    // reads it.
    std::ofstream("probe.png.nodes") << "eng::Scene tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n"
                                     << map
                                     << "  RenderingSurface tag=-1 z=0 pos=(480,320) box=(0,0 960x640) "
                                        "screen=GUIProbe"
                                     << (by.empty() ? "" : " by=" + by) << "\n"
                                     << tree;
    // No labelled frames are handed over here, so a rule that depends on them needs a call of its
    // own, as the badge test further down makes.
    return e2e::screenFaults("probe.png");
}

// The popup reaches from x 80 to 880 and from y 40 to 600, the edges that the popup cases are
// measured against. The text ends in a newline, so a case's nodes can follow directly as its
// siblings.
const char* const kBackground =
    "    CScaleSprite tag=-1 z=0 pos=(0,0) box=(80,40 800x560) color=(255,255,255) opacity=255 "
    "frame=bg_common_popup.png\n";

// Most rules appear as a pair, one tree that breaks the rule and a near twin that keeps it, so the
// test notices both a rule that no longer fires and one that fires too readily.
TEST(ScreenCheck, NamesEachLayoutFaultWithItsScreen) {
    // The finish-now button shows how close the pairs are. Over the feed mill it spans x 356 to
    // 476 and y 311 to 361, across the mill's drawn 368 to 464. Moved, it spans 242 to 362 and
    // ends 6 points left of the mill. It then lies over the bakery, drawn from 200 to 296 and up
    // to y 368, and must still pass, because the window does not belong to the bakery. The name
    // under an avatar runs from 85 to 215 in a row from 100 to 212: 15 out on the left, 3 on the
    // right, and the larger is expected.
    const std::vector<Case> cases = {
        {"a popup inside the frame, its caption on its button", true, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(420,300 120x50) color=(255,255,255) opacity=255 frame=bg/btn_bg.png
      LabelBM tag=-1 z=0 pos=(0,0) box=(440,312 80x26) color=(255,255,255) opacity=255 text="Buy" width=-1 widest=80 lines="Buy"
)",
         ""},
        {"a button half off the left edge", false, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(-40,300 80x80) color=(255,255,255) opacity=255 frame=guiMain/buttonSettingMain.png
)",
         "40 points off the frame"},
        {"a picture a few points over the edge is on the frame", false, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(-3,300 80x80) color=(255,255,255) opacity=255 frame=guiMain/buttonSettingMain.png
)",
         ""},
        {"a second background below the first", true, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(80,-20 800x560) color=(255,255,255) opacity=255 frame=bg/bg_view_popup.png
)",
         "an inner panel stands 60 points out of its window's background"},
        {"a text wrapped two letters a line", false, R"(
    LabelBM tag=-1 z=0 pos=(0,0) box=(400,200 30x120) color=(255,255,255) opacity=255 text="a b c d e f" width=30 widest=28 lines="a b|c d|e f"
)",
         "is broken into lines of a few letters"},
        {"a caption wider than its button", true, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(255,239 120x50) color=(255,255,255) opacity=255 frame=bg/btn_bg.png
      LabelBM tag=-1 z=0 pos=(0,0) box=(199,248 231x27) color=(255,255,255) opacity=255 text="Report a problem" width=-1 widest=231 lines="Report a problem"
)",
         "\"Report a problem\" is wider than the picture it is written on"},
        {"a screen on show scaled to nothing", false, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(480,320 0x0) color=(255,255,255) opacity=255 frame=bg/btn_bg.png
)",
         "on show but drawn at no size"},
        {"a name under its avatar wider than its row of the list", false, R"(
    eng::TableView tag=-1 z=0 pos=(100,100) box=(100,100 560x120)
      eng::Node tag=-1 z=0 pos=(0,0) box=(100,100 784x120)
        eng::TableViewCell tag=-1 z=0 pos=(0,0) box=(100,100 0x0) slot=(100,100 112x120)
          Image tag=1 z=0 pos=(50,81) box=(150,181 0x0) color=(255,255,255) opacity=255
            CScaleSprite tag=-1 z=0 pos=(0,0) box=(110,136 80x90) color=(255,255,255) opacity=255 frame=guiFriend/imgSlotFriend.png
            LabelBM tag=-1 z=0 pos=(0,-63) box=(85,108 130x20) color=(255,255,255) opacity=255 text="Cedar farm" width=-1 widest=130 lines="Cedar farm"
)",
         "\"Cedar farm\" runs 15 points out of its row in a list"},
        {"a name fitted under its avatar, in the next row of the list", false, R"(
    eng::TableView tag=-1 z=0 pos=(100,100) box=(100,100 560x120)
      eng::Node tag=-1 z=0 pos=(0,0) box=(100,100 784x120)
        eng::TableViewCell tag=-1 z=0 pos=(112,0) box=(212,100 0x0) slot=(212,100 112x120)
          Image tag=1 z=0 pos=(50,81) box=(262,181 0x0) color=(255,255,255) opacity=255
            CScaleSprite tag=-1 z=0 pos=(0,0) box=(222,136 80x90) color=(255,255,255) opacity=255 frame=guiFriend/imgSlotFriend.png
            LabelBM tag=-1 z=0 pos=(0,-63) box=(217,108 90x14) color=(255,255,255) opacity=255 text="Cedar farm" width=-1 widest=90 lines="Cedar farm"
)",
         ""},
        {"a chat line in the system font past its row's right end", false, R"(
    eng::TableView tag=-1 z=0 pos=(0,30) box=(0,30 372x245)
      eng::Node tag=-1 z=0 pos=(0,0) box=(0,30 372x245)
        eng::TableViewCell tag=-1 z=0 pos=(0,0) box=(0,30 0x0) slot=(0,30 372x72)
          eng::LabelTTF tag=-1 z=0 pos=(17,17) box=(17,47 400x26) color=(255,255,255) opacity=255 text="Who has wheat to spare for the truck?" texture=text: Who has wheat to spare for the truck?
)",
         "runs 45 points out of its row in a list"},
        {"a long code running out of its edit field", true, R"(
    eng::EditBox tag=-1 z=1 pos=(300,300) box=(300,300 200x40)
      eng::Scale9Sprite tag=-1 z=-1 pos=(0,0) box=(300,300 200x40)
      eng::LabelTTF tag=-1 z=0 pos=(8,20) box=(308,310 262x20) color=(72,38,0) opacity=255 text="GIFTCODE2024ABCDEFGH" texture=text: GIFTCODE2024ABCDEFGH
)",
         "\"GIFTCODE2024ABCDEFGH\" runs 70 points out of its edit field"},
        // A seed's count badge sits on the corner of the seed's picture.
        {"a seed's count drawn before the seed's picture, which hides it", false, R"(
    Image tag=-1 z=0 pos=(-88,67.2) box=(152,227.2 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(136,211.2 32x32) color=(255,255,255) opacity=255 frame=context/imageNumItem.png
      LabelBM tag=-1 z=0 pos=(0,0) box=(144,213.7 16x27) color=(255,255,255) opacity=255 text="8" width=-1 widest=16 lines="8"
    Image tag=-1 z=1 pos=(-67.2,48) box=(172.8,208 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(140.8,176 64x64) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
)",
         "text \"8\" is covered by a picture drawn after it"},
        {"a seed's count drawn over the seed's picture", false, R"(
    Image tag=-1 z=1 pos=(-67.2,48) box=(172.8,208 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(140.8,176 64x64) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
    Image tag=-1 z=2 pos=(-88,67.2) box=(152,227.2 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(136,211.2 32x32) color=(255,255,255) opacity=255 frame=context/imageNumItem.png
      LabelBM tag=-1 z=0 pos=(0,0) box=(144,213.7 16x27) color=(255,255,255) opacity=255 text="8" width=-1 widest=16 lines="8"
)",
         ""},
        {"a price hanging off the left end of its ruby button", true, R"(
    Image tag=-1 z=0 pos=(328,-229.6) box=(808,90.4 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(748,65.4 120x50) color=(255,255,255) opacity=255 frame=cuteAnimal/button.png
      Image tag=-1 z=0 pos=(-24,0) box=(784,90.4 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(768,74.4 32x32) color=(255,255,255) opacity=255 frame=payment_gem/icon_gem_small.png
      LabelBM tag=-1 z=1 pos=(-40,0) box=(736,76.9 32x27) color=(255,255,255) opacity=255 text="10" width=-1 widest=32 lines="10"
)",
         "text \"10\" runs 12 points past the end of the button it belongs to"},
        {"a price beside the ruby on its button", true, R"(
    Image tag=-1 z=0 pos=(328,-229.6) box=(808,90.4 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(748,65.4 120x50) color=(255,255,255) opacity=255 frame=cuteAnimal/button.png
      Image tag=-1 z=0 pos=(40.8,0) box=(848.8,90.4 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(832.8,74.4 32x32) color=(255,255,255) opacity=255 frame=payment_gem/icon_gem_small.png
      LabelBM tag=-1 z=0 pos=(20,0) box=(796,76.9 32x27) color=(255,255,255) opacity=255 text="10" width=-1 widest=32 lines="10"
)",
         ""},
        {"a count written beside its item's button, and a name over a slot's corner", true, R"(
    Image tag=-1 z=0 pos=(0,0) box=(214.4,171.4 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(182.4,139.4 64x64) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
      LabelBM tag=1 z=1 pos=(60,0) box=(266.4,157.9 16x27) color=(255,255,255) opacity=255 text="2" width=-1 widest=16 lines="2"
    Image tag=-1 z=0 pos=(0,0) box=(240,225.2 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(170,155.2 140x140) color=(255,255,255) opacity=255 frame=guiRoadShop/slot.png
      LabelBM tag=-1 z=0 pos=(-42,56) box=(198,260.7 46x41) color=(255,255,255) opacity=255 text="x1" width=-1 widest=46 lines="x1"
)",
         ""},
        {"the finish-now button of the feed mill's window over the feed mill", false, R"(
    Image tag=-1 z=0 pos=(0,-144) box=(416,336 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(356,311 120x50) color=(255,255,255) opacity=255 frame=payment_gem/btn_time_gem_1.png
      Image tag=-1 z=0 pos=(40.8,0) box=(456.8,336 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(440.8,320 32x32) color=(255,255,255) opacity=255 frame=payment_gem/icon_gem_small.png
      LabelBM tag=-1 z=0 pos=(20,0) box=(420,322.5 16x27) color=(255,255,255) opacity=255 text="1" width=-1 widest=16 lines="1"
)",
         "a button that spends stands over feed_mill#401, the map object its window belongs to", kFeedMill,
         "feed_mill#401"},
        {"the finish-now button beside the feed mill, over another building", false, R"(
    Image tag=-1 z=0 pos=(-114,-96) box=(302,384 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(242,359 120x50) color=(255,255,255) opacity=255 frame=payment_gem/btn_time_gem_1.png
      Image tag=-1 z=0 pos=(40.8,0) box=(342.8,384 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(326.8,368 32x32) color=(255,255,255) opacity=255 frame=payment_gem/icon_gem_small.png
      LabelBM tag=-1 z=0 pos=(20,0) box=(306,370.5 16x27) color=(255,255,255) opacity=255 text="1" width=-1 widest=16 lines="1"
)",
         "", kFeedMill, "feed_mill#401"},
        {"a seed of the window placed by the feed mill, over the feed mill", false, R"(
    Image tag=-1 z=1 pos=(0,0) box=(416,330 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(384,298 64x64) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
)",
         "", kFeedMill, "feed_mill#401"},
        {"a visitor's wanted item at the corner of its speech bubble", false, "\n",
         "a picture stands 31 points out of the bubble it belongs to", R"(
  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)
    HumanOrderNPC tag=-1 z=0 pos=(1809,933) box=(541.966,355.223 0x0) typeId=Npc_2
      Image tag=-1 z=0 pos=(90,120) box=(631.966,475.223 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(481.966,400.223 300x150) color=(255,255,255) opacity=255 frame=guiOrderNPC/imgQuoteNpc.png
        Image tag=-1 z=0 pos=(150,90) box=(781.966,565.223 0x0)
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(765.966,549.223 32x32) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
)",
         "", true},
        {"a visitor's wanted item inside its speech bubble", false, "\n", "", R"(
  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)
    HumanOrderNPC tag=-1 z=0 pos=(1809,933) box=(541.966,355.223 0x0) typeId=Npc_2
      Image tag=-1 z=0 pos=(90,120) box=(631.966,475.223 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(481.966,400.223 300x150) color=(255,255,255) opacity=255 frame=guiOrderNPC/imgQuoteNpc.png
        Image tag=-1 z=0 pos=(0,15) box=(631.966,490.223 0x0)
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(615.966,474.223 32x32) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
)"},
        // The first offer's detail, on the 800 point popup of the background.
        {"a text on one line wider than its popup", true, R"(
    LabelBM tag=-1 z=1 pos=(0,140) box=(24.5,446.5 911x27) color=(255,255,255) opacity=255 text="Buy 40 rubies or more in your first purchase and get these rewards!" width=-1 widest=911 lines="Buy 40 rubies or more in your first purchase and get these rewards!"
)",
         "text \"Buy 40 rubies or more in your first purchase and get these rewards!\" runs 56 points past "
         "the popup it is written on"},
        {"the same text wrapped inside its popup", true, R"(
    LabelBM tag=-1 z=1 pos=(0,140) box=(160,433 640x54) color=(255,255,255) opacity=255 text="Buy 40 rubies or more in your first purchase and get these rewards!" width=640 widest=591 lines="Buy 40 rubies or more in your first purchase|and get these rewards!"
)",
         ""},
        {"a wrapped text whose box is wider than its popup, its letters inside", true, R"(
    LabelBM tag=-1 z=1 pos=(0,140) box=(30,433 900x27) color=(255,255,255) opacity=255 text="Buy 40 rubies now" width=900 widest=240 lines="Buy 40 rubies now"
)",
         ""},
        {"a guide's second line below its inner panel", true, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(120,124 720x392) color=(255,255,255) opacity=255 frame=bg/bg_view_pop2.png
    LabelBM tag=-1 z=0 pos=(64,-190.4) box=(304,106.6 480x46) color=(72,38,0) opacity=255 text="Collect the items to get a lucky-money envelope." width=480 widest=442 lines="Collect the items to get a lucky-money |envelope."
)",
         "\"Collect the items to get a lucky-money envelope.\" runs 10 points past the popup it is written "
         "on"},
        {"the guide's lines rising from its place on the inner panel", true, R"(
    CScaleSprite tag=-1 z=0 pos=(0,0) box=(120,124 720x392) color=(255,255,255) opacity=255 frame=bg/bg_view_pop2.png
    LabelBM tag=-1 z=0 pos=(64,-190.4) box=(304,129.6 480x46) color=(72,38,0) opacity=255 text="Collect the items to get a lucky-money envelope." width=480 widest=442 lines="Collect the items to get a lucky-money |envelope."
)",
         ""},
        {"a title above the popup's top edge, a caption on its button across the bottom one", true, R"(
    LabelBM tag=-1 z=1 pos=(0,268) box=(417,588 126x41) color=(255,255,255) opacity=255 text="Notice" width=-1 widest=126 lines="Notice"
    Image tag=-1 z=0 pos=(0,-280) box=(480,40 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(420,15 120x50) color=(255,255,255) opacity=255 frame=bg/btn_bg_1.png
      LabelBM tag=-1 z=0 pos=(0,0) box=(425.5,26.5 109x27) color=(255,255,255) opacity=255 text="Buy now" width=-1 widest=109 lines="Buy now"
)",
         ""},
        {"a typed name inside its edit field, though it reads like a key", true, R"(
    eng::EditBox tag=-1 z=1 pos=(300,300) box=(300,300 200x40)
      eng::Scale9Sprite tag=-1 z=-1 pos=(0,0) box=(300,300 200x40)
      eng::LabelTTF tag=-1 z=0 pos=(8,20) box=(308,310 120x20) color=(72,38,0) opacity=255 text="farmer_joe" texture=text: farmer_joe
)",
         ""},
    };
    // Each row writes its own files and reads them back before the next, so the rows do not depend
    // on their order.
    for (const Case& c : cases) {
        // The raw strings begin with a newline for the sake of layout, and it is cut here so that
        // no blank line enters the tree. A tree of just "\n" becomes empty, which is how the
        // visitor rows leave the screen without nodes.
        const std::string tree = (c.inPopup ? kBackground : "") + std::string(c.tree).substr(1);
        // An empty map must not reach substr(1), which throws when the start lies past the end of
        // the string.
        const std::vector<std::string> faults = check(tree, *c.map ? std::string(c.map).substr(1) : "", c.by);
        // An empty expectation means the whole list must be empty, not merely that some particular
        // fault is absent.
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        // Exactly one fault is wanted, so a tree that trips a second rule fails too. A wrong count
        // ends the whole test, since the lines below read faults[0]; the other expectations let
        // the remaining rows run.
        ASSERT_EQ(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "no fault" : faults.back());
        // Just a part of the message is compared, which leaves its beginning to the next check.
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
        // rfind from position 0 yields 0 when the message begins with the prefix and npos
        // otherwise. A fault on the map therefore has to lack the prefix, while a fault of the
        // window has to carry it.
        EXPECT_EQ(faults[0].rfind("screen GUIProbe: ", 0), c.onMap ? std::string::npos : 0u)
            << c.what << ": " << faults[0];
    }
}

// The tutorial's arrow and hint once it is over: the arrow's line gives the tutorial's state and
// whether it stands where the tutorial pointed it; the tip character and its bubble are the tutorial's.
TEST(ScreenCheck, NamesTheTutorialsArrowOrHintOnShowAfterItsEnd) {
    // Builds the map layer with the arrow at (500,400). The last two arguments are pasted in as
    // they stand and need their own leading space; an empty one leaves that attribute out of the
    // line.
    auto arrow = [](const char* state, const char* pointer, const char* hidden) {
        return std::string(
                   "  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n"
                   "    TutorialArrow tag=-1 z=200 pos=(500,400) box=(500,400 0x0)") +
               hidden + " tutorial=" + state + pointer +
               "\n"
               "      CScaleSprite tag=-1 z=0 pos=(0,13) box=(468,373 64x80) color=(255,255,255) "
               "opacity=255 frame=guiTut/imgArrowTut.png\n";
    };
    // The bubble is drawn from x 720 to 960 and y 520 to 640, wholly on the frame, so its place
    // gives no fault of its own. It brings a layer of its own and can be appended to the arrow's
    // tree.
    const std::string hint =
        "  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n"
        "    TipBubbleHolder tag=-1 z=-1 pos=(840,580) box=(840,580 0x0) pointer=tutorial\n"
        "      ZSprite tag=-1 z=0 pos=(0,0) box=(720,520 240x120) color=(255,255,255) opacity=255 "
        "frame=game/imageTipNPC.png\n";
    // The tree is a std::string here because the rows are put together at run time from the arrow
    // and the hint.
    struct TutorialCase {
        const char* what;
        std::string tree;
        const char* fault;
    };
    // The arrow is a fault when three things meet: the tutorial is finished, the arrow is not
    // hidden, and it carries pointer=tutorial. The three rows after the first each take away one
    // of them. In the hint rows the arrow is hidden, yet its line still supplies the state: with
    // "finished" the visible bubble is a fault, with "running" the same bubble passes.
    const TutorialCase cases[] = {
        {"the truck's arrow back after the farewell", arrow("finished", " pointer=tutorial", ""),
         "the tutorial's arrow or hint on show after its end"},
        {"the arrow of a running tutorial", arrow("running", " pointer=tutorial", ""), ""},
        {"the arrow lent to a building after the tutorial", arrow("finished", "", ""), ""},
        {"the ended tutorial's arrow hidden", arrow("finished", " pointer=tutorial", " hidden"), ""},
        {"the hint left on the farm after the end", arrow("finished", "", " hidden") + hint,
         "the tutorial's arrow or hint on show after its end"},
        {"the hint of a running tutorial", arrow("running", "", " hidden") + hint, ""},
    };
    for (const TutorialCase& c : cases) {
        // The tree goes in after the probe's surface, but its layers start two spaces in, so they
        // stand beside that surface and not beneath it.
        const std::vector<std::string> faults = check(c.tree);
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        // The count is settled first, because the next line reads the first fault. The message
        // then needs to contain the wording and is not tested for a screen name.
        ASSERT_EQ(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "no fault" : faults.back());
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
    }
}

}  // namespace

namespace {

// Writes a node tree and asks which screens it shows. No picture is made, as screensOnShow is
// given the path of the nodes file itself.
std::vector<std::string> onShow(const std::string& tree) {
    // The temporary stream closes with this statement, so the tree is complete on disk when it is
    // read in the next one.
    std::ofstream("probe-show.png.nodes") << tree;
    return e2e::screensOnShow("probe-show.png.nodes");
}

// GUIHold has two parts in the tree, an empty surface and a node named after it that hangs in the
// map's layer. The three expectations hide neither, then the surface, then the node.
TEST(ScreenCheck, AScreenDrawingOverTheMapIsOnShowWhileItsSurfaceAndItsNamedNodeAre) {
    // The node carries name=GUIHold but is a child of the map's layer, so it does not go away when
    // the surface is hidden.
    const std::string map =
        "eng::Scene tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n"
        "  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n"
        "    QELAnimation tag=-1 z=0 pos=(200,200) box=(200,200 0x0) name=GUIHold\n";
    // This surface has no children; what the screen draws can be found through the node's name
    // alone.
    const std::string surface = "  RenderingSurface tag=-1 z=0 pos=(0,0) box=(0,0 960x640) screen=GUIHold\n";
    const std::string hiddenSurface =
        "  RenderingSurface tag=-1 z=0 pos=(0,0) box=(0,0 960x640) hidden screen=GUIHold\n";
    // The name occurs twice in the tree, on the node and on the surface, but must be returned
    // once.
    EXPECT_EQ(onShow(map + surface), std::vector<std::string>{"GUIHold"});
    EXPECT_TRUE(onShow(map + hiddenSurface).empty()) << "the node outlives its hidden screen";
    std::string hiddenNode = map;
    // The searched text is 17 characters long, the count given to replace, so " hidden" is added
    // directly after the box and the rest of the line stays. If the box in the map above changes,
    // this search must change with it, as replace throws when the position is npos.
    hiddenNode.replace(hiddenNode.find("box=(200,200 0x0)"), 17, "box=(200,200 0x0) hidden");
    // The surface is the visible one again, which leaves the node as the sole difference from the
    // first expectation.
    EXPECT_TRUE(onShow(hiddenNode + surface).empty()) << "a surface with nothing drawn is not on show";
}

}  // namespace

// The check's rules for lists, slots and windows' buttons, on node trees cut from the screenshots of
// real plays (the screens as they stood before they were mended), beside the same trees laid out right.
namespace {

// A 960x640 grass-green frame with the whole node tree given beside it.
std::vector<std::string> checkScene(const std::string& tree) {
    // Builds the same plain frame as check(), but adds no surface to the tree. A tree given here
    // has to bring its own surfaces with their screen names, and those names are what the expected
    // messages start with.
    std::vector<uint8_t> rgba(960 * 640 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 104;
        rgba[i + 1] = 168;
        rgba[i + 2] = 63;
        rgba[i + 3] = 255;
    }
    // Both files keep the fixed name scene.png, and the badge test relies on it: it calls this
    // function to write them and then runs the check on them itself.
    EXPECT_TRUE(eng::Image(960, 640, rgba).saveToPng("scene.png"));
    // The scene line is the root, so the trees begin two spaces in. The temporary stream is closed
    // before the check opens the file.
    std::ofstream("scene.png.nodes") << "eng::Scene tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n" << tree;
    return e2e::screenFaults("scene.png");
}

// Unlike Case, a row can expect several faults, because one misplaced node may break two rules at
// once.
struct SceneCase {
    const char* what;
    std::string tree;
    // The order counts, as entry k is compared with fault k. An empty list means the tree must
    // pass.
    std::vector<const char*> faults;  // a part of each fault expected, in order
};

// Shared by the tests below. A fatal failure leaves this function and skips the cases after it,
// but the calling test carries on after the call.
void expectFaults(const std::vector<SceneCase>& cases) {
    for (const SceneCase& c : cases) {
        const std::vector<std::string> faults = checkScene(c.tree);
        // Equal sizes are needed before the loop, which uses one index for both lists.
        ASSERT_EQ(faults.size(), c.faults.size())
            << c.what << ": " << (faults.empty() ? "no fault" : faults.front());
        // Each expected text may stand anywhere in its message, so some rows give the screen's
        // name and others just the wording.
        for (size_t k = 0; k < faults.size(); ++k)
            EXPECT_NE(faults[k].find(c.faults[k]), std::string::npos) << c.what << ": " << faults[k];
    }
}

// Places 4 and 5 of the Christmas ranking's strip, a row's pitch apart: each avatar, centred on its
// slot's corner, over the score of the row before.
const char* const kRankingRows = R"(
  RenderingSurface tag=-1 z=2 pos=(480,320) box=(480,320 960x640) screen=GUIRankingNoel
    eng::ScrollView tag=-1 z=0 pos=(-360,-252) box=(120,68 772x560)
      eng::Node tag=-1 z=0 pos=(0,0) box=(120,68 772x560)
        Image tag=-1 z=0 pos=(72,112) box=(192,180 0x0) button
          CAvatar tag=-1 z=-1 pos=(0,0) box=(160,148 64x64) color=(255,255,255) opacity=255 frame=guiFriend/default_avatar.png
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(192,180 80x96) color=(255,255,255) opacity=255 frame=guiFriend/imgSlotFriend.png
          Image tag=-1 z=0 pos=(16,-14.4) box=(208,165.6 0x0)
            CScaleSprite tag=-1 z=0 pos=(0,0) box=(184,141.6 48x48) color=(255,255,255) opacity=255 frame=event_noel/icon_heart_noel.png
          LabelBM tag=-1 z=0 pos=(64,-14.4) box=(256,152.1 16x27) color=(255,255,255) opacity=255 text="0" width=-1 widest=16 lines="0"
        Image tag=-1 z=0 pos=(172,112) box=(292,180 0x0) button
          CAvatar tag=-1 z=-1 pos=(0,0) box=(260,148 64x64) color=(255,255,255) opacity=255 frame=guiFriend/default_avatar.png
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(292,180 80x96) color=(255,255,255) opacity=255 frame=guiFriend/imgSlotFriend.png
          Image tag=-1 z=0 pos=(16,-14.4) box=(308,165.6 0x0)
            CScaleSprite tag=-1 z=0 pos=(0,0) box=(284,141.6 48x48) color=(255,255,255) opacity=255 frame=event_noel/icon_heart_noel.png
          LabelBM tag=-1 z=0 pos=(64,-14.4) box=(356,152.1 16x27) color=(255,255,255) opacity=255 text="0" width=-1 widest=16 lines="0"
)";

// The same two rows with the avatar inside the slot and the heart and score under it.
const char* const kRankingRowsApart = R"(
  RenderingSurface tag=-1 z=2 pos=(480,320) box=(480,320 960x640) screen=GUIRankingNoel
    eng::ScrollView tag=-1 z=0 pos=(-360,-252) box=(120,68 772x560)
      eng::Node tag=-1 z=0 pos=(0,0) box=(120,68 772x560)
        Image tag=-1 z=0 pos=(72,50.4) box=(192,118.4 0x0) button
          CAvatar tag=-1 z=-1 pos=(40,48) box=(200,134.4 64x64) color=(255,255,255) opacity=255 frame=guiFriend/default_avatar.png
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(192,118.4 80x96) color=(255,255,255) opacity=255 frame=guiFriend/imgSlotFriend.png
          Image tag=-1 z=0 pos=(16,-14.4) box=(208,104 0x0)
            CScaleSprite tag=-1 z=0 pos=(0,0) box=(194,90 28x28) color=(255,255,255) opacity=255 frame=event_noel/icon_heart_noel.png
          LabelBM tag=-1 z=0 pos=(34,-14.4) box=(226,90.5 16x27) color=(255,255,255) opacity=255 text="0" width=-1 widest=16 lines="0"
        Image tag=-1 z=0 pos=(172,50.4) box=(292,118.4 0x0) button
          CAvatar tag=-1 z=-1 pos=(40,48) box=(300,134.4 64x64) color=(255,255,255) opacity=255 frame=guiFriend/default_avatar.png
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(292,118.4 80x96) color=(255,255,255) opacity=255 frame=guiFriend/imgSlotFriend.png
          Image tag=-1 z=0 pos=(16,-14.4) box=(308,104 0x0)
            CScaleSprite tag=-1 z=0 pos=(0,0) box=(294,90 28x28) color=(255,255,255) opacity=255 frame=event_noel/icon_heart_noel.png
          LabelBM tag=-1 z=0 pos=(34,-14.4) box=(326,90.5 16x27) color=(255,255,255) opacity=255 text="0" width=-1 widest=16 lines="0"
)";

// In the faulty tree the first row's score covers x 256 to 272 and y 152.1 to 179.1, and the next
// row's avatar starts at x 260 and covers y 148 to 212, so they share 12 points of width. In the
// other tree the score ends at 242 and the next row's slot starts at 292.
TEST(ScreenCheck, NamesRowsOfAListDrawnOverEachOther) {
    expectFaults({
        {"the ranking's avatar over the score of the row before",
         std::string(kRankingRows).substr(1),
         {"screen GUIRankingNoel: two rows of a list drawn over each other"}},
        {"the ranking's rows with their avatars in their slots",
         std::string(kRankingRowsApart).substr(1),
         {}},
    });
}

// A weekly prize slot holding 10 wheat: the count written from the item's corner runs over the slot's
// right edge.
const char* const kPrizeSlot = R"(
  RenderingSurface tag=-1 z=3 pos=(480,320) box=(480,320 960x640) screen=GUISpinRewardVereDaz
    Image tag=-1 z=0 pos=(0,-3.3) box=(332.6,276.6 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(287.6,231.6 90x90) color=(255,255,255) opacity=255 frame=eventVereDaz/img_normal_slot.png
      Image tag=-1 z=0 pos=(0,0) box=(332.6,276.6 0x0) hidden
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(287.6,231.6 90x90) hidden color=(255,255,255) opacity=255 frame=eventVereDaz/img_selected_slot.png
      GiftImage tag=-1 z=1 pos=(0,0) box=(332.6,276.6 60x54)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(305.6,249.6 54x54) color=(255,255,255) opacity=255 frame=product/crop_wheat.png
        LabelBM tag=-1 z=0 pos=(18.9,-18.9) box=(%s,248.25 32.9x18.9) color=(255,255,255) opacity=255 text="x10" width=-1 widest=47 lines="x10"
)";

// A guild shop slot: the count stands on 0.36 of the slot's height, over its top edge.
const char* const kGuildShopSlot = R"(
  RenderingSurface tag=-1 z=0 pos=(0,0) box=(480,320 960x640) screen=TabShopGuild
    Image tag=-1 z=0 pos=(0,-125) box=(210,138 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(140,68 140x140) color=(255,255,255) opacity=255 frame=guiRoadShop/slot.png
      Image tag=-1 z=0 pos=(0,21) box=(210,159 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(182,131 56x56) color=(255,255,255) opacity=255 frame=product/crop_corn.png
      LabelBM tag=-1 z=0 pos=(-56,%s) box=(154,%s 31x27) color=(255,255,255) opacity=255 text="x5" width=-1 widest=31 lines="x5"
)";

// A candy price turned on its tag: its upright box is wider and higher than the tag's text.
const char* const kTurnedPrice = R"(
  RenderingSurface tag=-1 z=2 pos=(480,320) box=(480,320 960x640) screen=GUIExchangeCandyToGift
    Image tag=-1 z=0 pos=(45,-57) box=(317,187.96 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(272,169.96 90x36) color=(255,255,255) opacity=255 frame=event_noel/bg_cover_label_candy.png
      LabelBM tag=-1 z=0 pos=(0,0) box=(%s,168.7 53.3525x38.5033) rotation=-15 color=(255,255,255) opacity=255 text="100" width=-1 widest=48 lines="100"
)";

// Fills the %s marks of a tree from left to right and drops the leading newline. This is plain
// text replacement, so a value goes in exactly as written and may hold a pair such as "928,608".
std::string filled(const char* tree, const std::vector<std::string>& values) {
    std::string out = std::string(tree).substr(1);
    // Each replacement removes the mark it found, so the next search lands on the following one. A
    // tree needs at least as many marks as there are values: with none left, find gives npos and
    // replace throws.
    for (const std::string& value : values) out.replace(out.find("%s"), 2, value);
    return out;
}

TEST(ScreenCheck, NamesACountOrLabelStraddlingItsSlotsEdge) {
    // The turned price needs care. Its tag spans x 272 to 362 and y 169.96 to 205.96. From 324.5
    // its upright box ends at 377.9, past the tag. Centred, it ends at 343.7 but still reaches y
    // 207.2, a little above the tag, and must pass: a rotated text's upright box is larger than
    // its letters.
    expectFaults({
        {"a prize's count run over its slot's right edge",
         filled(kPrizeSlot, {"351.5"}),
         {"screen GUISpinRewardVereDaz: text \"x10\" straddles the edge of its slot by 7 points"}},
        {"a prize's count ending inside its slot", filled(kPrizeSlot, {"340.2"}), {}},
        {"a guild shop's count over its slot's top edge",
         filled(kGuildShopSlot, {"50.4", "188.4"}),
         {"screen TabShopGuild: text \"x5\" straddles the edge of its slot by 3 points"}},
        {"a guild shop's count hung inside its slot's corner", filled(kGuildShopSlot, {"37.4", "175.4"}), {}},
        {"a turned price run off its tag's right end",
         filled(kTurnedPrice, {"324.5"}),
         {"text \"100\" straddles the edge of its slot"}},
        {"a turned price centred on its tag", filled(kTurnedPrice, {"290.3"}), {}},
    });
}

// The HUD's first Add gold button, at the frame's top right corner.
const char* const kHudAddGold = R"(
  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)
    RenderingSurface tag=-1 z=-1 pos=(960,640) box=(960,640 960x640) screen=GUIGoldInfo
      Image tag=-1 z=0 pos=(-60,-25) box=(900,615 0x0) button
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(840,590 120x50) color=(255,255,255) opacity=255 frame=payment_gem/btnAddPayment.png
      Image tag=-1 z=0 pos=(-60,-125) box=(900,515 0x0) button
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(840,490 120x50) color=(255,255,255) opacity=255 frame=ticket/btnFindTicket.png
)";

// The newspaper at its first spread, one page on show, with its close button at the view's corner.
const char* const kNewspaper = R"(
    GUINewspaper tag=-1 z=0 pos=(0,0) box=(0,0 960x640)
      CFlipLayer tag=-1 z=0 pos=(480,320) box=(60,40 840x560)
        CFlipNode tag=-1 z=0 pos=(420,0) box=(60,40 420x280)
          CScaleSprite tag=-1 z=0 pos=(0,0) box=(60,40 420x560) color=(255,255,255) opacity=255 frame=guiNewspaper/bg_paper.png
      ButtonNewspaper tag=-1 z=0 pos=(%s) box=(%s 64x64) color=(255,255,255) opacity=255
        CScaleSprite tag=-1 z=0 pos=(32,32) box=(%s 64x64) color=(255,255,255) opacity=255 frame=guiInventory/btnCloseInventory.png
)";

// The tickets popup, dimmed over the HUD, its close button over the HUD's Find Ticket button.
const char* const kTicketsPopup = R"(
    eng::LayerColor tag=-1 z=0 pos=(0,0) box=(0,0 960x640) color=(0,0,0) opacity=178
    RenderingSurface tag=-1 z=0 pos=(480,320) box=(480,320 960x640) screen=GUITicketTable
      Image tag=-1 z=0 pos=(0,0) box=(480,320 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(80,40 800x560) color=(255,255,255) opacity=255 frame=bg_common_popup.png
      Image tag=-1 z=0 pos=(376,212.8) box=(856,532.8 0x0) button
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(828,504.8 56x56) color=(255,255,255) opacity=255 frame=guiOrderTable/btnCloseInfo.png
)";

// The HUD's Friends button in the frame's bottom right corner.
const char* const kHudFriends = R"(
  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)
    RenderingSurface tag=-1 z=-1 pos=(0,0) box=(0,0 960x640) screen=GUIMain
      Image tag=-1 z=0 pos=(924,36) box=(924,36 0x0) button
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(884,-4 80x80) color=(255,255,255) opacity=255 frame=guiMain/buttonFriendMain.png
)";

// A growing chicken's progress window by the frame's bottom right corner, its origin at (x, y): held
// on the frame by its bar alone, its ruby button stood below the bar's bottom.
std::string chickenProgress(float x, float y) {
    // snprintf cuts the text off at this size without overrunning it, so the buffer has to stay
    // larger than the filled tree or the last nodes would be lost.
    char tree[2048];
    // The values are pairs in the order of the %g marks, and a node added to the text needs its
    // pair at the same place in the list. Boxes are given by their lower left corner, so half the
    // size is taken from the centre: the 260x32 bar gives x - 130 and y - 16, and the 120x50
    // button centred on x + 190 gives x + 130 and y - 25.
    std::snprintf(
        tree, sizeof tree,
        "    RenderingSurface tag=-1 z=0 pos=(%g,%g) box=(%g,%g 960x640) screen=ContextProgressbar "
        "by=chicken#303\n"
        "      Progressbar tag=-1 z=-1 pos=(0,0) box=(%g,%g 0x0)\n"
        "        CScaleSprite tag=-1 z=0 pos=(0,0) box=(%g,%g 260x32) color=(255,255,255) opacity=255 "
        "frame=guiInfo/imageBgExp.png\n"
        "      Image tag=-1 z=0 pos=(190,0) box=(%g,%g 0x0) button\n"
        "        CScaleSprite tag=-1 z=0 pos=(0,0) box=(%g,%g 120x50) color=(255,255,255) opacity=255 "
        "frame=payment_gem/btn_time_gem_1.png\n"
        "        Image tag=-1 z=0 pos=(40.8,0) box=(%g,%g 0x0)\n"
        "          CScaleSprite tag=-1 z=0 pos=(0,0) box=(%g,%g 32x32) color=(255,255,255) opacity=255 "
        "frame=payment_gem/icon_gem_small.png\n"
        "        LabelBM tag=-1 z=0 pos=(20,0) box=(%g,%g 16x27) color=(255,255,255) opacity=255 text=\"2\" "
        "width=-1 widest=16 lines=\"2\"\n",
        x, y, x, y, x, y, x - 130, y - 16, x + 190, y, x + 130, y - 25, x + 230.8, y, x + 214.8, y - 16,
        x + 194, y - 13.5);
    return tree;
}

// Three rules meet here: a window's button must stay on the frame, must not cover a HUD button,
// and is excused from the second when the window dims the HUD beneath it.
TEST(ScreenCheck, NamesAWindowsButtonOverAHudButtonOrOffTheFrame) {
    // The HUD's tree comes first and the window's is appended. The window's lines start four
    // spaces in, so they join the HUD's own layer and are listed after its panel.
    const std::string hud = std::string(kHudAddGold).substr(1);
    const std::string friends = std::string(kHudFriends).substr(1);
    // With its origin at (710,16) the ruby button spans x 840 to 960 and y -9 to 41: 9 points
    // below the frame and over the Friends button, which starts at x 884. At (630,25) it spans 760
    // to 880 and 0 to 50, just on the frame and 4 points clear. The newspaper's button at
    // (896,576) overlaps Add gold, which covers x 840 to 960 from y 590. The tickets popup's
    // button overlaps Find Ticket as well, but a dark layer lies between them.
    expectFaults({
        {"a chicken's ruby button off the frame's bottom, over the Friends button",
         friends + chickenProgress(710, 16),
         {"screen ContextProgressbar: a button stands 9 points off the frame",
          "screen ContextProgressbar: a button stands over the HUD's button"}},
        {"the chicken's window held on the frame and left of the Friends button",
         friends + chickenProgress(630, 25),
         {}},
        {"the newspaper's close button at the view's corner, over Add gold",
         hud + filled(kNewspaper, {"928,608", "896,576", "896,576"}),
         {"screen GUINewspaper: a button stands over the HUD's button"}},
        {"the newspaper's close button at its page's corner",
         hud + filled(kNewspaper, {"448,568", "416,536", "416,536"}),
         {}},
        {"a dimmed popup's close button over the HUD's button it dims",
         hud + std::string(kTicketsPopup).substr(1),
         {}},
    });
}

}  // namespace

namespace {

// The faults of a frame whose screens are all in `screens` (the probe's own surface left empty).
std::vector<std::string> checkScreens(const std::string& screens) {
    // The screens are handed over as the map text, which puts them before the empty probe surface.
    // The first character is dropped unseen, so the argument has to start with a newline; text
    // built from trimmed pieces needs one put in front.
    return check("", screens.substr(1));
}

// The balances in the top right corner, with their Add buttons, as the HUD draws them.
const char* const kCounters = R"(
  Layer tag=-1 z=2 pos=(0,0) box=(0,0 960x640)
    RenderingSurface tag=-1 z=-1 pos=(960,640) box=(960,640 960x640) screen=GUIGoldInfo
      Image tag=-1 z=0 pos=(-60,-25) box=(900,615 0x0) button
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(840,590 120x50) color=(255,255,255) opacity=255 frame=payment_gem/btnAddPayment.png
      Image tag=-1 z=0 pos=(-60,-75) box=(900,565 0x0) button
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(840,540 120x50) color=(255,255,255) opacity=255 frame=payment_gem/btnAddPayment.png
      LabelBM tag=-1 z=0 pos=(-180,-25) box=(732,601.5 48x27) color=(255,255,255) opacity=255 text="400" width=-1 widest=48 lines="400"
      LabelBM tag=-1 z=0 pos=(-180,-75) box=(748,551.5 32x27) color=(255,255,255) opacity=255 text="10" width=-1 widest=32 lines="10"
)";

// The tip's bubble drawn after the HUD's panels, its centre at (x, y).
std::string hintAt(int x, int y) {
    // The 240x120 bubble is centred on the point, hence x - 120 and y - 60. The coordinates are
    // whole numbers, which to_string writes without decimals. No TutorialArrow is part of the
    // tree, so it states no end of the tutorial and leaves the rule about hints after the end out
    // of play.
    return "    TipBubbleHolder tag=-1 z=-1 pos=(" + std::to_string(x) + "," + std::to_string(y) + ") box=(" +
           std::to_string(x) + "," + std::to_string(y) +
           " 0x0) pointer=tutorial\n"
           "      ZSprite tag=-1 z=0 pos=(0,0) box=(" +
           std::to_string(x - 120) + "," + std::to_string(y - 60) +
           " 240x120) color=(255,255,255) opacity=255 frame=game/imageTipNPC.png\n"
           "        LabelBM tag=-1 z=0 pos=(120,108) box=(" +
           std::to_string(x - 77) + "," + std::to_string(y - 1) +
           " 154x48) color=(72,38,0) opacity=255 text=\"Deliver an order on the order board.\" "
           "width=220.8 widest=186 lines=\"Deliver an order |on the order |board.\"\n";
}

// The map dragged so that the tip character left the frame to the top right: its bubble, kept on the
// frame, lies over the balances.
TEST(ScreenCheck, NamesATutorialHintOverTheHudsCounters) {
    // The rows share the counters and differ in the bubble's place, so a change of verdict comes
    // from the position alone.
    struct HintCase {
        const char* what;
        std::string screens;
        const char* fault;
    };
    // At (840,580) the bubble covers x 720 to 960 and y 520 to 640, and with that both balances,
    // whose texts lie between x 732 and 780 and between y 551.5 and 628.5. At (840,340) it keeps
    // the same columns but its top is at y 400, well below them. At (480,320) it ends at x 600,
    // left of them.
    const HintCase cases[] = {
        {"the hint pushed into the corner over the balances", kCounters + hintAt(840, 580),
         "the tutorial's hint over the HUD's counters"},
        {"the hint on the frame's right edge below the balances", kCounters + hintAt(840, 340), ""},
        {"the hint beside its character in the middle of the farm", kCounters + hintAt(480, 320), ""},
    };
    for (const HintCase& c : cases) {
        // kCounters still has its leading newline, the character that checkScreens cuts off.
        const std::vector<std::string> faults = checkScreens(c.screens);
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        // A wrong number of faults stops the test here, before the first fault is read.
        ASSERT_EQ(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "no fault" : faults.back());
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
    }
}

// The tutorial's overlay: the farewell (the guide and its bubble) or a demonstration's panel.
std::string tutorialShowing(bool farewell) {
    // The overlay's layer is listed after the map's, with the surface GUITutorial on it. The arrow
    // is hidden in both forms and serves to carry the state: "finished" for the farewell, which is
    // shown when the tutorial is already over, and "running" for the demonstration.
    std::string out = std::string(
                          "  Layer tag=-1 z=0 pos=(0,0) box=(0,0 960x640)\n"
                          "    TutorialArrow tag=-1 z=200 pos=(500,400) box=(500,400 0x0) hidden tutorial=") +
                      (farewell ? "finished" : "running") +
                      "\n"
                      "  Layer tag=-1 z=2 pos=(0,0) box=(0,0 960x640)\n"
                      "    RenderingSurface tag=-1 z=0 pos=(0,0) box=(0,0 960x640) screen=GUITutorial\n";
    // The farewell has no popup background; it consists of the guide's picture, a bubble from
    // (160,210) to (643,497.5) and the text inside that bubble.
    if (farewell)
        return out +
               "      Image tag=-1 z=0 pos=(100,140) box=(100,140 0x0)\n"
               "        CScaleSprite tag=-1 z=0 pos=(0,0) box=(0,0 200x280) color=(255,255,255) opacity=255 "
               "frame=guiTut/imgNpcTut.png\n"
               "      Image tag=-1 z=0 pos=(401.5,353.75) box=(401.5,353.75 0x0)\n"
               "        CScaleSprite tag=-1 z=0 pos=(0,0) box=(160,210 483x287.5) color=(255,255,255) "
               "opacity=255 frame=guiOrderNPC/imageTipNPC.png\n"
               "      LabelBM tag=-1 z=0 pos=(401.5,374.75) box=(184.15,339.75 434.7x70) color=(72,38,0) "
               "opacity=255 text=\"You are ready to run your farm. Have fun!\" width=434.7 widest=434 "
               "lines=\"You are ready to run your|farm. Have fun!\"\n";
    // The demonstration is drawn on the common popup background, from (80,40) to (880,600), the
    // same area the offer takes.
    return out +
           "      Image tag=-1 z=0 pos=(480,320) box=(480,320 0x0)\n"
           "        CScaleSprite tag=-1 z=0 pos=(0,0) box=(80,40 800x560) color=(255,255,255) opacity=255 "
           "frame=bg_common_popup.png\n"
           "      LabelBM tag=-1 z=0 pos=(480,544) box=(400,524 160x41) color=(255,255,255) opacity=255 "
           "text=\"Well done!\" width=-1 widest=160 lines=\"Well done!\"\n";
}

// The dog-care offer as it opens on the popups' layer.
const char* const kOffer = R"(
  Layer tag=-1 z=3 pos=(0,0) box=(0,0 960x640)
    RenderingSurface tag=-1 z=0 pos=(480,320) box=(480,320 960x640) screen=GUIActiveAutoPlay
      Image tag=-1 z=0 pos=(0,0) box=(480,320 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(80,40 800x560) color=(255,255,255) opacity=255 frame=bg_common_popup.png
      LabelBM tag=-1 z=0 pos=(0,207.2) box=(420,506.7 120x41) color=(255,255,255) opacity=255 text="Dog care" width=-1 widest=120 lines="Dog care"
)";

// The offer by itself is well laid out and so is the farewell; the fault lies in both being on
// show together. The last two rows show each alone and must pass, which pins the rule to the
// combination.
TEST(ScreenCheck, NamesAnOfferOverTheTutorialsFarewellOrDemonstration) {
    struct OfferCase {
        const char* what;
        std::string screens;
        const char* fault;
    };
    // The newline is cut so that the offer can follow the tutorial's text without a blank line
    // between them.
    const std::string offer = std::string(kOffer).substr(1);
    // A newline is put in front of each tree again, since checkScreens removes one character. The
    // offer's layer has z=3 over the tutorial's z=2, and its background covers the farewell's
    // bubble completely. The expected messages name the offer's screen, not the tutorial's, and
    // tell the farewell from the demonstration.
    const OfferCase cases[] = {
        {"the dog-care offer over the farewell", "\n" + tutorialShowing(true) + offer,
         "screen GUIActiveAutoPlay: opens over the tutorial's farewell"},
        {"an offer over the closing demonstration", "\n" + tutorialShowing(false) + offer,
         "screen GUIActiveAutoPlay: opens over the tutorial's demonstration"},
        {"the farewell alone", "\n" + tutorialShowing(true), ""},
        {"the offer once the farewell is closed", "\n" + offer, ""},
    };
    for (const OfferCase& c : cases) {
        const std::vector<std::string> faults = checkScreens(c.screens);
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        // The offer and what it covers must yield one fault together; a second one for the same
        // overlap would fail the case.
        ASSERT_EQ(faults.size(), 1u) << c.what << ": " << (faults.empty() ? "no fault" : faults.back());
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
    }
}

}  // namespace

// What a window draws keeps to it: its slots off its frame's band, the ruby by a price on its button,
// a count inside the slot laid beside it, a badge off its button's label, a tooltip and a gift's count
// off the window's other texts. Trees cut from the screenshots of the screens before they were mended,
// beside the same screens laid out right.
namespace {

// The zoo's key panel: the popup, its inner panel, and the key slot with its count, at `slotY` (its
// foot on the inner panel's band at 79, inside it at 95).
std::string keySlotAt(int slotY) {
    // The raw string stops after "330," with the box's parenthesis still open, and the piece after
    // the number closes it. The inner panel's bottom edge is at y 68. A slot at 79 stands 11
    // points above it and is expected to lie 13 over the band, which puts the band's inner side at
    // about 92; a slot at 95 clears it.
    return R"(
  RenderingSurface tag=-1 z=0 pos=(480,320) box=(480,320 960x640) screen=GUIEventAnimalInfo
    Image tag=-1 z=0 pos=(0,0) box=(480,320 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(80,40 800x560) color=(255,255,255) opacity=255 frame=bg_common_popup.png
    CScaleSprite tag=-1 z=0 pos=(0,-56) box=(120,68 720x392) color=(255,255,255) opacity=255 frame=bg/bg_view_popup.png
    Image tag=-1 z=0 pos=(0,-196) box=(480,124 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(330,)" +
           std::to_string(slotY) +
           R"( 300x90) color=(255,255,255) opacity=255 frame=cuteAnimal/slot.png
)";
}

// The ruby gifts' last box, its price tag at `tagX` (past the popup's band at 781.6, inside at 740).
std::string giftBoxTagAt(const std::string& tagX) {
    // The place comes as text, so 781.6 enters the tree unchanged, where to_string would add
    // zeros. The popup ends at x 918.4. The 136 wide tag then ends at 917.6, still on the picture
    // but on its band, and from 740 it ends at 876.
    return R"(
  RenderingSurface tag=-1 z=0 pos=(518.4,320) box=(518.4,320 960x640) screen=GUIPayRubiReceiveGift
    Image tag=-1 z=0 pos=(0,0) box=(518.4,320 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(118.4,40 800x560) color=(255,255,255) opacity=255 frame=bg_common_popup.png
    Image tag=-1 z=0 pos=(304,117.6) box=(822.4,437.6 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(740,382.6 110x110) color=(255,255,255) opacity=255 frame=payment_gem/icon_gift_box_5.png
      Image tag=-1 z=0 pos=(27.2,-33) box=(849.6,404.6 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=()" +
           tagX + R"(,382.6 136x44) color=(255,255,255) opacity=255 frame=payment_gem/bg_img_price.png
)";
}

// The weekly packs' Shuffle button: its caption, its price and the ruby, at `gemX` (past the button's
// end at 346.6, on it at 322.8).
std::string shuffleWithGemAt(const std::string& gemX) {
    // The button spans x 195 to 365. A ruby 32 wide from 346.6 ends at 378.6, which is 13.6 past
    // the end and reported as 14. From 322.8 it ends at 354.8, on the button, and still starts
    // after the price, which ends at 318.55.
    return R"(
  RenderingSurface tag=-1 z=3 pos=(480,320) box=(480,320 960x640) screen=GUISpinRewardVereDaz
    Image tag=-1 z=0 pos=(-200,-268.8) box=(280,51.2 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(195,23.2 170x56) color=(255,255,255) opacity=255 frame=eventVereDaz/button_suffer_reward.png
      LabelBM tag=-1 z=0 pos=(-19,0) box=(205.2,37.7 88.85x25.2521) color=(255,255,255) opacity=255 text="Shuffle" width=-1 widest=95 lines="Shuffle"
      LabelBM tag=-1 z=0 pos=(57,0) box=(302.55,37.7 16x27) color=(255,255,255) opacity=255 text="5" width=-1 widest=16 lines="5"
      Image tag=-1 z=0 pos=(82.6,0) box=(362.6,51.2 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=()" +
           gemX + R"(,35.2 32x32) color=(255,255,255) opacity=255 frame=payment_gem/icon_gem_small.png
)";
}

// The sell-off's screw in its slot, its count at `count` (on the slot's bottom edge, or in its lower
// right corner).
std::string sellOffCountAt(const std::string& count) {
    // The count is a sibling of the slot and of the item, not a child, so its slot has to be found
    // by position. The slot spans x 295 to 425 and y 265 to 375. At "352,251.5" the count runs
    // from y 251.5 to 278.5, across the bottom edge; at "402.4,271.6" it lies wholly inside.
    return R"(
  RenderingSurface tag=-1 z=0 pos=(480,320) box=(480,320 960x640) screen=GUISellOffITem
    Image tag=-1 z=0 pos=(-120,0) box=(360,320 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(295,265 130x110) color=(255,255,255) opacity=255 frame=gui_sell_off/img_slot.png
    Image tag=-1 z=1 pos=(-120,0) box=(360,320 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(328,288 64x64) color=(255,255,255) opacity=255 frame=product/tool_screw.png
    LabelBM tag=-1 z=2 pos=(-120,-55) box=()" +
           count + R"( 16x27) color=(255,255,255) opacity=255 text="3" width=-1 widest=16 lines="3"
)";
}

// The guild window's requests tab with its badge of 3 at `badge` (over the tab's label, or on its top
// right corner).
std::string requestsBadgeAt(const std::string& badge, const std::string& count) {
    // Badge and count are given separately but have to move together to keep the 16x27 count
    // centred on the 48x48 badge: between the two layouts both shift by 6 to the right and 12.5
    // up. Each argument holds x and y as one piece of text.
    return R"(
  RenderingSurface tag=-1 z=0 pos=(480,320) box=(480,320 960x640) screen=GUITableGuild
    Image tag=-1 z=0 pos=(-136,141.68) box=(344,461.68 0x0) button
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(284,436.68 120x50) color=(255,255,255) opacity=255 frame=bg/btn_tab_2.png
      Image tag=-1 z=0 pos=(0,0) box=(344,461.68 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(284,436.68 120x50) color=(255,255,255) opacity=255 frame=bg/img_tab_1.png
      Image tag=-1 z=1 pos=(0,0) box=(344,461.68 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=(320,437.68 48x48) color=(255,255,255) opacity=255 frame=bg/icon_mail.png
      Image tag=-1 z=2 pos=(30,12.5) box=(374,474.18 0x0)
        CScaleSprite tag=-1 z=0 pos=(0,0) box=()" +
           badge + R"( 48x48) color=(255,255,255) opacity=255 frame=guiShop/iconNotifiyNewShop.png
        LabelBM tag=-1 z=0 pos=(0,0) box=()" +
           count + R"( 16x27) color=(255,255,255) opacity=255 text="3" width=-1 widest=16 lines="3"
)";
}

// The wheat cart's window with its info button held: the tooltip centred on the window (over the
// countdown), or above the countdown.
std::string decoTooltipAt(const std::string& tooltip, const std::string& name) {
    // Both arguments are "x,y" pairs, and the name must lie within the tooltip's 200x150. The
    // countdown is listed before the tooltip and spans y 190.2 to 217.2. The centred tooltip spans
    // y 67.2 to 217.2 and hides it; from 229.2 it begins 12 points above the countdown.
    return R"(
  RenderingSurface tag=-1 z=0 pos=(387.861,142.223) box=(387.861,142.223 960x640) screen=ContextDecoEff
    Image tag=-1 z=0 pos=(0,0) box=(387.861,142.223 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(339.861,94.2231 96x96) color=(255,255,255) opacity=255 frame=context/imageBgProduce.png
      LabelBM tag=-1 z=0 pos=(0,61.5) box=(332.861,190.223 110x27) color=(255,255,255) opacity=255 text="53m 10s " width=-1 widest=110 lines="53m 10s "
    Image tag=-1 z=0 pos=(0,0) box=(387.861,142.223 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=()" +
           tooltip + R"( 200x150) color=(255,255,255) opacity=255 frame=context/imageBgTooltip.png
      LabelBM tag=-1 z=0 pos=(0,75) box=()" +
           name +
           R"( 147x27) color=(255,255,255) opacity=255 text="Wheat cart" width=-1 widest=147 lines="Wheat cart"
)";
}

// The mine guide's bubble with the pickaxe gift, its count at `count` (over the text's second line, or
// under it).
std::string mineGiftAt(const std::string& count) {
    // The text's box starts at y 234.48. The count is 16.2 high, so from 228.092 it reaches 244.3
    // and overlaps the text by nearly 10 points, and from 210 it ends at 226.2, below the text.
    // The two labels sit at different depths of the tree, so the rule has to compare texts across
    // a window's branches.
    return R"(
  RenderingSurface tag=-1 z=0 pos=(0,0) box=(0,0 960x640) screen=GuiIntroduceMineMap
    Image tag=-1 z=0 pos=(333.2,248.48) box=(333.2,248.48 0x0)
      CScaleSprite tag=-1 z=0 pos=(0,0) box=(123.2,123.48 420x250) color=(255,255,255) opacity=255 frame=guiOrderNPC/imageTipNPC.png
      Image tag=-1 z=0 pos=(126,-12.288) box=(459.2,236.192 0x0)
        LabelBM tag=-1 z=0 pos=(-32,0) box=()" +
           count + R"( 30.6x16.2) color=(255,255,255) opacity=255 text="+50" width=-1 widest=51 lines="+50"
    LabelBM tag=-1 z=0 pos=(333.2,269.48) box=(144.2,234.48 378x70) color=(72,38,0) opacity=255 text="Open the gift boxes you find." width=378 widest=330 lines="Open the gift boxes |you find."
)";
}

// Each screen is built twice by the same function with a different position, so the wording and
// the verdict hang on that one change.
TEST(ScreenCheck, NamesWhatAWindowDrawsOffItsFrameOrOverItsOwnTexts) {
    // The builders' texts start with a newline, which is cut at each call. The tooltip is the one
    // case with two faults, in this order: it hides the countdown, and its name also lies over the
    // countdown's text. The countdown ends in a space, and the expected message keeps that space
    // inside the quotes.
    expectFaults({
        {"the zoo's key slot on the inner panel's foot",
         keySlotAt(79).substr(1),
         {"screen GUIEventAnimalInfo: a slot lies 13 points over the band of the frame it stands in"}},
        {"the key slot inside the inner panel", keySlotAt(95).substr(1), {}},
        {"the last gift box's price past the popup's band",
         giftBoxTagAt("781.6").substr(1),
         {"screen GUIPayRubiReceiveGift: a slot lies 34 points over the band of the frame it stands in"}},
        {"the last gift box's price inside the popup", giftBoxTagAt("740").substr(1), {}},
        {"Shuffle's ruby past the button's end",
         shuffleWithGemAt("346.6").substr(1),
         {"screen GUISpinRewardVereDaz: a picture runs 14 points past the end of the button it belongs to"}},
        {"Shuffle's ruby on the button", shuffleWithGemAt("322.8").substr(1), {}},
        {"the sell-off's count on its slot's bottom edge",
         sellOffCountAt("352,251.5").substr(1),
         {"screen GUISellOffITem: text \"3\" straddles the edge of its slot"}},
        {"the sell-off's count in its slot's corner", sellOffCountAt("402.4,271.6").substr(1), {}},
        {"the wheat cart's tooltip over its countdown",
         decoTooltipAt("287.861,67.2231", "314.361,184.823").substr(1),
         {"screen ContextDecoEff: text \"53m 10s \" is hidden under a tooltip of its window",
          "screen ContextDecoEff: two texts of the window over each other"}},
        {"the wheat cart's tooltip above its countdown",
         decoTooltipAt("287.861,229.223", "314.361,346.823").substr(1),
         {}},
        {"the mine guide's gift count over its text",
         mineGiftAt("409.4,228.092").substr(1),
         {"screen GuiIntroduceMineMap: two texts of the window over each other"}},
        {"the gift count under the text", mineGiftAt("409.4,210").substr(1), {}},
    });
}

// The badge's count is told against the labels the package's pictures carry.
TEST(ScreenCheck, NamesABadgesCountOverItsButtonsLabel) {
    // This set is gathered once and used for both layouts, so they are judged by the same labels.
    const std::set<std::string> labelled = e2e::labelledFrames();
    // Called for the files it writes. Its own result is left aside, because it runs the check
    // without the labelled frames.
    checkScene(requestsBadgeAt("350,450.18", "366,460.68").substr(1));
    const std::vector<std::string> over = e2e::screenFaults("scene.png", labelled);
    // The first fault is read below, so the count has to be right before that.
    ASSERT_EQ(over.size(), 1u) << (over.empty() ? "no fault" : over.back());
    EXPECT_NE(over[0].find("screen GUITableGuild: a badge's count over its button's labelled picture"),
              std::string::npos)
        << over[0];
    // This overwrites scene.png and its tree, so the first layout must have been checked by now.
    // The moved count starts at y 473.18 while the tab's top is at 486.68: it still overlaps the
    // tab's box and must pass nevertheless, so overlap with the button alone is not the fault.
    checkScene(requestsBadgeAt("356,462.68", "372,473.18").substr(1));
    const std::vector<std::string> corner = e2e::screenFaults("scene.png", labelled);
    // The message is evaluated only when the expectation fails, which means the list has at least
    // one entry and front() is valid.
    EXPECT_TRUE(corner.empty()) << corner.front();
}

}  // namespace
