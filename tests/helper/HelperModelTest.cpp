// The walking helper and its tray: the walks between the three spots and what each arrival does, the
// speech bubble's rules at home and asleep, waking when the find-ready time has come, the cheer that
// counts as sleep, and the tray's icon and its unlock text.
#include "Game/Helper/TrayOrderZaVa.h"
#include "Game/Helper/ZavaNpcModel.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Product.h"
#include "Gui/ZSprite.h"
#include "HelperFixture.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "engine/touch/Touch.h"
#include "server/standin/HelperScenario.h"

namespace {

class HelperModelTest : public helpertest::HelperFixture {
  protected:
    void SetUp() override {
        HelperFixture::SetUp();
        tray = dynamic_cast<TrayOrderZaVa*>(place(11, TrayOrderZaVa::kTypeId, 22, 30));
        zava = ZavaNpcObject::share();
        zava->initGui();
    }
    void data(const standin::HelperState& state) {
        ASSERT_TRUE(reply(zava, cmd::kGetDataZava, 0, standin::HelperScenario::stateBody(state)));
        model = zava->getZavaModel();
        ASSERT_NE(model, nullptr);
    }
    // Frames until the helper stands still, at most a minute of game time.
    void walk() {
        for (int i = 0; i < 2400 && model->isMoving(); ++i) frames(1);
    }
    static std::vector<std::string> floating(int layer) {
        std::vector<std::string> out;
        for (eng::Node* child : layerMgr->getLayerByIndex(layer)->getChildren())
            if (auto* label = dynamic_cast<LabelBM*>(child)) out.push_back(label->getString());
        return out;
    }
    ZavaNpcObject* zava = nullptr;
    ZavaNpcModel* model = nullptr;
    TrayOrderZaVa* tray = nullptr;
};

TEST_F(HelperModelTest, AnUnhiredHelperSleepsWithABlinkingBubbleAndAHiredOneWakesWhenItMayFind) {
    standin::HelperState unhired;
    unhired.freeHire = false;
    data(unhired);
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_IDLE);
    zava->doIntro();
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_MOVING_TO_SLEEP);
    EXPECT_FALSE(model->isTouched(nullptr));
    walk();
    EXPECT_TRUE(model->isSleep());
    EXPECT_EQ(model->getPosLogic(), ZavaNpcModel::sleepTile());
    EXPECT_TRUE(model->isQuoteShown());
    EXPECT_TRUE(model->getQuote()->isVisible());
    // The bubble goes off and on again every 10 s.
    frames(401);
    EXPECT_FALSE(model->getQuote()->isVisible());
    frames(401);
    EXPECT_TRUE(model->getQuote()->isVisible());

    // Hired and past the find-ready time: the next frame it wakes and walks home.
    standin::HelperState hired = unhired;
    hired.hireEnd = kNow + 3600;
    hired.findReadyAt = kNow + 5;
    data(hired);
    EXPECT_TRUE(model->isSleep());
    frames(1);
    EXPECT_TRUE(model->isSleep());
    game->currentTime = kNow + 6;
    frames(1);
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_MOVING_WAKE_UP);
    EXPECT_FALSE(model->isQuoteShown());
    walk();
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_IDLE);
    EXPECT_EQ(model->getPosLogic(), ZavaNpcModel::homeTile());
}

TEST_F(HelperModelTest, TheCheerCountsAsSleepAndEndsWalkingToTheSleepSpot) {
    standin::HelperState hired;
    hired.freeHire = false;
    hired.hireEnd = kNow + 3600;
    data(hired);
    model->playHappy();
    EXPECT_TRUE(model->isSleep());
    EXPECT_EQ(model->getPosLogic(), ZavaNpcModel::homeTile());
    // Hired and free to find: the sleeping rule sends it home at once.
    frames(1);
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_MOVING_WAKE_UP);
    walk();
    model->playHappy();
    hired.findReadyAt = kNow + 600;
    hired.hireEnd = kNow + 3600;
    data(hired);
    model->playHappy();
    model->onAnimationEvent(0, "Happy");
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_MOVING_TO_SLEEP);
}

TEST_F(HelperModelTest, TheRunForAnItemComesBackHomeWithTheRequestInTheBubble) {
    standin::HelperState hired;
    hired.freeHire = false;
    hired.hireEnd = kNow + 3600;
    data(hired);
    zava->doRequestItem("crop_corn");
    ASSERT_TRUE(reply(zava, cmd::kRequestItemHireZava, 0,
                      helpertest::WireWriter()
                          .i64(kNow + 600)
                          .text("crop_corn")
                          .i16(1)
                          .i16(2)
                          .i16(3)
                          .i16(4)
                          .i16(5)
                          .i16(6)
                          .bytes()));
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_GET_ITEM);
    EXPECT_EQ(model->getArmatureName(), "Run");
    EXPECT_EQ(model->getVelocity(), ZavaNpcModel::kRunSpeed);
    for (int i = 0; i < 2400 && model->getStateZava() == ZavaNpcModel::ZAVA_GET_ITEM; ++i) frames(1);
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_PAY_ITEM);
    walk();
    EXPECT_EQ(model->getStateZava(), ZavaNpcModel::ZAVA_IDLE);
    EXPECT_TRUE(model->isQuoteShown());
    ASSERT_NE(model->getQuoteIcon(), nullptr);
    // Hired with a request, the bubble stays at home.
    frames(10);
    EXPECT_TRUE(model->isQuoteShown());
}

TEST_F(HelperModelTest, TheTrayShowsOneBoughtItemAndBelowTheUnlockLevelFloatsIt) {
    EXPECT_FALSE(tray->canMoveByControl());
    tray->addItemBuy("crop_corn");
    Product* first = tray->getIcon();
    ASSERT_NE(first, nullptr);
    tray->addItemBuy("crop_wheat");
    ASSERT_NE(tray->getIcon(), nullptr);
    EXPECT_EQ(tray->getIcon()->getItemId(), "crop_wheat");
    size_t icons = 0;
    for (eng::Node* child : tray->getChildren()) icons += dynamic_cast<Product*>(child) != nullptr;
    EXPECT_EQ(icons, 1u);
    tray->addEffFlyItem();
    EXPECT_EQ(tray->getIcon(), nullptr);

    const std::string unlock = CCLocalizedString("text_unlock_zava", "");
    eng::Touch touch(1);
    touch.setTouchInfo(eng::Point(100, 100), eng::Point(100, 100));
    setLevel(9);
    tray->doSelected(&touch);
    EXPECT_EQ(floating(1).back(), unlock + " 15");  // the free hire is open until the first data says
    standin::HelperState unhired;
    unhired.freeHire = false;
    data(unhired);
    tray->doSelected(&touch);
    EXPECT_EQ(floating(1).back(), unlock + " 10");
}

}  // namespace
