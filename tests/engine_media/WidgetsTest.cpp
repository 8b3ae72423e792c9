/*
 * Drives the progress bar, particle system, menu and text field through their public calls and
 * checks the state they report; no drawn pixel is read here. The fixture points the resource root
 * at a temp folder holding bar.png, so bare file names resolve there. Touches and particles are
 * checked after the test steps the director, while keyboard text goes through the dispatcher and
 * is checked straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/label/IMEDispatcher.h"
#include "engine/label/TextFieldTTF.h"
#include "engine/sprite/ParticleSystem.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine_media/support/Pictures.h"
#include "engine_media/support/TempDir.h"
#include "support/LogCapture.h"

namespace {

void expectRect(const eng::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.origin.x, x);
    EXPECT_FLOAT_EQ(r.origin.y, y);
    EXPECT_FLOAT_EQ(r.size.width, w);
    EXPECT_FLOAT_EQ(r.size.height, h);
}

class WidgetsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance().setResourceRoot(dir.root.string());
        solidImage(100, 20, 0xFFFFFFFF).saveToPng(dir.path("bar.png"));
    }
    TempDir dir;
};

TEST_F(WidgetsTest, ProgressBarShowsTheLeftPartUpToThePercentage) {
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint(eng::Point(0, 0.5f));
    bar->setBarChangeRate(eng::Point(1, 0));
    bar->setPercentage(40);
    EXPECT_EQ(bar->getContentSize(), eng::Size(100, 20));
    // The rectangle is in fractions of the picture. A midpoint x of 0 holds the left edge, 40
    // percent gives width 0.4, and a change rate of 0 in y keeps the full height.
    expectRect(bar->shownFraction(), 0, 0, 0.4f, 1);
    // Values above 100 are clamped.
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setMidpoint(eng::Point(1, 0.5f));
    bar->setPercentage(25);
    // With the midpoint at the right edge the bar grows leftwards, so 25 percent starts at 1 -
    // 0.25 = 0.75.
    expectRect(bar->shownFraction(), 0.75f, 0, 0.25f, 1);
}

TEST_F(WidgetsTest, ParticlesEmitFinishAndRemoveThemselves) {
    // At 100 per second for 0.1 s about 10 particles are emitted, under the cap of 20. The named
    // texture is not in the folder, and creation must succeed all the same.
    dir.write("fx.plist", R"(<plist><dict>
      <key>maxParticles</key><integer>20</integer>
      <key>duration</key><real>0.1</real>
      <key>particleLifespan</key><real>0.2</real>
      <key>emissionRate</key><real>100</real>
      <key>speed</key><real>50</real>
      <key>angle</key><real>90</real><key>angleVariance</key><real>30</real>
      <key>gravityy</key><real>-100</real>
      <key>startParticleSize</key><real>8</real>
      <key>finishParticleSize</key><real>2</real>
      <key>startColorAlpha</key><real>1</real><key>startColorRed</key><real>1</real>
      <key>textureFileName</key><string>missing_dot.png</string>
    </dict></plist>)");
    // A fixed seed makes the angle variance repeat from run to run.
    eng::ParticleSystem::seedRandom(5);
    testsupport::LogCapture log;
    eng::ParticleSystem* fx = eng::ParticleSystem::create("fx.plist");
    ASSERT_TRUE(fx);
    EXPECT_FALSE(fx->isBlendAdditive());
    EXPECT_TRUE(fx->isAutoRemoveOnFinish());
    scene->addChild(fx, 100000, 123);
    step();  // scheduled during this step: first ticks in the next
    step();
    EXPECT_GT(fx->getParticleCount(), 0u);
    EXPECT_LE(fx->getParticleCount(), 20u);
    // The last particle is gone by about 0.1 + 0.2 = 0.3 s, so 0.6 s leaves a margin. The system
    // may be freed by then, so it is looked up by tag and not through fx.
    director()->stepFor(0.6);
    EXPECT_EQ(scene->getChildByTag(123), nullptr);
    EXPECT_EQ(eng::ParticleSystem::create("nothing.plist"), nullptr);
}

class Clicks : public eng::Ref {
  public:
    int count = 0;
    void onItem(eng::Ref*) { ++count; }
};

TEST_F(WidgetsTest, MenuFiresAnItemReleasedInsideIt) {
    auto* clicks = new Clicks();
    eng::Sprite* normal = eng::Sprite::create("bar.png");
    eng::Sprite* pressed = eng::Sprite::create("bar.png");
    eng::MenuItem* item = eng::MenuItem::create(normal, pressed, clicks, &Clicks::onItem);
    // The menu sits at the origin, so this is also the scene position. The touch at (210, 105) is
    // 10 right and 5 up from it, within the 100 x 20 picture.
    item->setPosition(200, 100);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    scene->addChild(menu);
    eng::HostInput* input = director()->getHostInput();
    input->touchBegan(0, eng::Point(210, 105));
    step();
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    input->touchEnded(0, eng::Point(210, 105));
    step();
    EXPECT_EQ(clicks->count, 1);
    EXPECT_FALSE(item->isSelected());
    // Released elsewhere: nothing.
    input->drag({eng::Point(210, 105), eng::Point(400, 400)});
    step();
    EXPECT_EQ(clicks->count, 1);
    // Gives back the reference that new created, after the last read of count.
    clicks->release();
}

class Refuser : public eng::TextFieldDelegate {
  public:
    bool refuseDigits = false;
    std::vector<std::string> inserted;
    // Returning true refuses the text. The text is recorded first, so refused input is listed too,
    // and the first byte alone decides whether it counts as a digit.
    bool onTextFieldInsertText(eng::TextFieldTTF*, const char* text, size_t length) override {
        inserted.emplace_back(text, length);
        return refuseDigits && text[0] >= '0' && text[0] <= '9';
    }
};

TEST_F(WidgetsTest, TextFieldTakesKeyboardTextUntilALineFeed) {
    eng::TextFieldTTF* field = eng::TextFieldTTF::textFieldWithPlaceHolder("name", "aria", 20);
    scene->addChild(field);
    Refuser refuser;
    refuser.refuseDigits = true;
    field->setDelegate(&refuser);
    eng::IMEDispatcher& ime = eng::IMEDispatcher::getInstance();
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_EQ(ime.attached(), field);
    ime.dispatchInsertText("Zava", 4);
    ime.dispatchInsertText("7", 1);
    // Three UTF-8 bytes that make one character: the count below is 4 + 1 = 5, although the string
    // is 7 bytes long.
    ime.dispatchInsertText("\xe1\xbb\x9d", 3);
    EXPECT_EQ(field->getString(), "Zava\xe1\xbb\x9d");
    EXPECT_EQ(field->getCharCount(), 5);
    // Deleting must take the whole three-byte character, not just its last byte.
    ime.dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), "Zava");
    // Text before the line feed is kept; the line feed itself is not stored.
    ime.dispatchInsertText("!\n", 2);
    EXPECT_EQ(field->getString(), "Zava!");
    EXPECT_EQ(ime.attached(), nullptr);  // the line feed ended the entry
    // With no field attached, dispatched text goes nowhere.
    ime.dispatchInsertText("x", 1);
    EXPECT_EQ(field->getString(), "Zava!");
}

}  // namespace
