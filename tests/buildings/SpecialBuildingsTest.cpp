// The special buildings of the farm map: their first-time arrows and stored flags, their pulsing
// markers, the level gates of their taps and what each tap opens, entered through the touch dispatch.
#include "Game/Deco/HorseModel.h"
#include "Game/Deco/MailBoxModel.h"
#include "Game/Deco/NewspaperModel.h"
#include "Game/Deco/Pig2MoneyModel.h"
#include "Game/Deco/ReindeerModel.h"
#include "Game/Deco/RoadShopModel.h"
#include "Game/Deco/Stogage.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/Friend/FriendlyManager.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CStringUtils.h"
#include "Utility/NoelEventConfig.h"
#include "buildings/BuildingFixture.h"
#include "engine/action/RepeatForever.h"

namespace {

// Places one building per test, sets the player's level or switches to a visited farm, taps and
// then checks what was stored, shown or animated. Some taps go through the touch dispatch with
// tap, others call onModelSelected directly with no touch. First-time arrows depend on flags in
// the user defaults, and all buildings borrow the one arrow of the tutorial overlay. Markers keep
// a remembered notice apart from what is visible, so after a change of farm updateWhenSwitchHouse
// has to run before they are checked.
class SpecialBuildings : public BuildingFixture {};

TEST_F(SpecialBuildings, TheNewspaperArrowShowsFromLevelSevenUntilAnOpeningTap) {
    // The helper casts to the class asked for, so a null here also means that the id created a
    // different kind of model.
    auto* stand = building<NewspaperModel>(11, "newspaper", 20, 8);
    ASSERT_NE(stand, nullptr);
    setLevel(6);
    EXPECT_FALSE(stand->visibleArrowFirst());
    EXPECT_FALSE(arrowShown());
    // Below the level the tap only tells from when it opens; the flag stays unset.
    tap(stand);
    // Comparing the whole list also proves that the tap raised one text and no other.
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{text("text_need_level_unlock_newspaper")});
    EXPECT_FALSE(stored(NewspaperModel::kShowedKey));

    setLevel(7);
    // The return value tells whether the arrow was put up, and arrowShown checks the overlay's
    // arrow itself.
    ASSERT_TRUE(stand->visibleArrowFirst());
    EXPECT_TRUE(arrowShown());
    // The arrow stands over the stand on the map, raised by the stand's picture.
    EXPECT_EQ(arrow()->getParent(), world->getMapLayer());
    EXPECT_FLOAT_EQ(arrow()->getPositionY(),
                    stand->getPositionY() + stand->getImageModel()->getContentSize().height);
    tap(stand);
    // The opening tap does both: it stores the flag, which keeps the arrow away from now on, and
    // takes down the arrow now showing.
    EXPECT_TRUE(stored(NewspaperModel::kShowedKey));
    EXPECT_FALSE(arrowShown());
    // Stored: never again, on any farm.
    EXPECT_FALSE(stand->visibleArrowFirst());
    visitFriend(true);
    EXPECT_FALSE(stand->visibleArrowFirst());
    EXPECT_FALSE(arrowShown());
}

// The flag is a number here, not a yes or no. The horse goes straight from 0 to 2 with one tap,
// whereas the reindeer can stop at 1 on the way.
TEST_F(SpecialBuildings, TheHorseStoresItsFirstTapInOneGo) {
    auto* horse = building<HorseModel>(11, "tetHorse", 6, 6, 2, 2);
    ASSERT_NE(horse, nullptr);
    setLevel(1);
    ASSERT_TRUE(horse->visibleArrowFirst());
    EXPECT_TRUE(arrowShown());
    horse->onModelSelected(nullptr);
    EXPECT_EQ(storedInt(HorseModel::kShowedKey), 2);
    EXPECT_FALSE(arrowShown());
    EXPECT_FALSE(horse->visibleArrowFirst());
    EXPECT_FALSE(horse->canMoveByControl());
}

TEST_F(SpecialBuildings, BothReindeerShareTheirFlagAndTheSmallOneNeverShowsTheArrow) {
    // The level comes from the event's configuration, so the test stays right when that is
    // changed.
    const int eventLevel = NoelEventConfig::share()->getLevel();
    auto* big = building<ReindeerModel>(11, "bigReindeer", 6, 6, 2, 2);
    auto* small = building<ReindeerModel>(11, "smallReindeer", 9, 6, 1, 1);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    // One below the limit, the highest level at which the arrow must still stay away.
    setLevel(eventLevel - 1);
    EXPECT_FALSE(big->visibleArrowFirst());
    // Below the event level a tap on the small one dismisses the shared flag and shows the level.
    small->onModelSelected(nullptr);
    EXPECT_EQ(storedInt(ReindeerModel::kShowedKey), 1);
    std::string unlock = text("Text_unlock_at");
    // The localized text holds "@" where the level belongs. The expected string is filled in the
    // same way, and the search for a left-over "@" further down makes sure that the replacement
    // really happened.
    CStringUtils::replace(unlock, "@", eventLevel);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{unlock});
    EXPECT_EQ(unlock.find('@'), std::string::npos);
    setLevel(eventLevel);
    // The level is now high enough, so the shared flag alone holds the arrow back: the tap on the
    // small reindeer left it at 1, and the big one shows the arrow for 0.
    EXPECT_FALSE(big->visibleArrowFirst()) << "the flag is no longer 0";
    big->onModelSelected(nullptr);
    // A tap at the event level raises the shared flag from 1 to 2.
    EXPECT_EQ(storedInt(ReindeerModel::kShowedKey), 2);
}

TEST_F(SpecialBuildings, TheFiguresTalkWithOneOfTheirOwnLines) {
    auto* horse = building<HorseModel>(11, "tetHorse", 6, 6, 2, 2);
    auto* reindeer = building<ReindeerModel>(11, "smallReindeer", 9, 6, 1, 1);
    // The line counts are fixed first because the expected indexes below depend on them.
    ASSERT_EQ(horse->getQuote().getLines().size(), 7u);
    ASSERT_EQ(reindeer->getQuote().getLines().size(), 3u);
    struct Case {
        const QuoteBubble* quote;
        float r;
        int line;
    } cases[] = {{&horse->getQuote(), 0, 0},        {&horse->getQuote(), 0.99999f, 6},
                 {&horse->getQuote(), 0.5f, 3},     {&reindeer->getQuote(), 0.99999f, 2},
                 {&reindeer->getQuote(), 0.34f, 1}, {&reindeer->getQuote(), 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.quote->pickLine(c.r), c.line) << c.r;
    // The horse's timers bring its bubble up and take it down again.
    bool shown = false;
    // At most 800 frames of 0.025 s, or 20 s, so a bubble that never comes fails the test instead
    // of hanging it.
    for (int i = 0; i < 800 && !shown; ++i) {
        step(0.025f);
        shown = horse->getQuote().isShown();
    }
    ASSERT_TRUE(shown);
    // The text is copied while the bubble is up, then looked up in the horse's own lines, as the
    // choice is random.
    const std::string said = horse->getQuote().getText();
    EXPECT_NE(std::find(horse->getQuote().getLines().begin(), horse->getQuote().getLines().end(), said),
              horse->getQuote().getLines().end());
    // Again bounded, this time to 10 s.
    for (int i = 0; i < 400 && horse->getQuote().isShown(); ++i) step(0.025f);
    EXPECT_FALSE(horse->getQuote().isShown());
}

// isNotifying tells whether the marker is showing and pulsing, hasNotify whether a notice is
// remembered. A visit clears the first and keeps the second; a tap clears both.
TEST_F(SpecialBuildings, TheMailBoxPulsesItsMarkerOnTheOwnFarmOnly) {
    auto* box = building<MailBoxModel>(11, "mail_box", 8, 14);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->canMoveByControl());
    box->notifyHasNewNotice();
    ASSERT_TRUE(box->isNotifying());
    EXPECT_EQ(box->getMarker()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(box->getNumberOfRunningActions(), 0u) << "the marker pulses, not the box";
    // A second notice does not restart the pulse.
    step(0.3f);
    // Taken 0.3 s into the pulse. A restart would stack a second action or jump back to the
    // beginning, so an unchanged scale shows that the running pulse was left alone.
    const float scale = box->getMarker()->getScale();
    box->notifyHasNewNotice();
    EXPECT_FLOAT_EQ(box->getMarker()->getScale(), scale);
    // A visit hides it without forgetting it; home pulses it again.
    visitFriend(true);
    // The box decides again here whether to show its marker, so the visited player has to be set
    // before this call.
    box->updateWhenSwitchHouse();
    EXPECT_FALSE(box->isNotifying());
    EXPECT_TRUE(box->hasNotify());
    visitFriend(false);
    box->updateWhenSwitchHouse();
    EXPECT_TRUE(box->isNotifying());
    tap(box);
    EXPECT_FALSE(box->isNotifying());
    EXPECT_FALSE(box->hasNotify());
}

TEST_F(SpecialBuildings, TheTempleMarkerAndRainbow) {
    auto* temple = building<TempleHouse>(11, "templeHouse", 10, 4, 4, 4);
    ASSERT_NE(temple, nullptr);
    EXPECT_FALSE(temple->canMoveByControl());
    ASSERT_NE(temple->getSmoke(), nullptr);
    EXPECT_EQ(temple->getSmoke()->getCurrentAnimationId(), "1");
    // The flag is set at home and survives the visit: the marker is hidden while away and returns
    // without a second setNotify.
    temple->setNotify(true);
    visitFriend(true);
    temple->updateWhenSwitchHouse();
    EXPECT_FALSE(temple->isMarkShown()) << "hidden on a visited farm whatever the flag says";
    visitFriend(false);
    temple->updateWhenSwitchHouse();
    EXPECT_TRUE(temple->isMarkShown());
    EXPECT_FLOAT_EQ(temple->getMarker()->getScale(), 0.5f);

    temple->showCauVong();
    ZSprite* rainbow = temple->getRainbow();
    ASSERT_NE(rainbow, nullptr);
    // The second call comes while the first sequence is still waiting. Were it to add another, two
    // would move and scale the rainbow at once.
    temple->showCauVong();
    EXPECT_EQ(rainbow->getNumberOfRunningActions(), 1u) << "one sequence";
    // Start position and zero opacity are noted before any frame runs, as the restart further down
    // is compared with them.
    const eng::Point start = rainbow->getPosition();
    EXPECT_EQ(rainbow->getOpacity(), 0);
    step(1.4f);
    EXPECT_EQ(rainbow->getPosition(), start) << "it waits 1.5 s before rising";
    // Now 2.0 s in, so 0.5 s past the delay: the rainbow has left its start and grown beyond its
    // first scale of 0.8.
    step(0.6f);
    EXPECT_GT(rainbow->getPositionY(), start.y);
    EXPECT_GT(rainbow->getScale(), 0.8f);
    temple->hideCauVong();
    EXPECT_FALSE(rainbow->isVisible());
    // Hiding leaves the rainbow raised and enlarged partway, so showing it must reset position and
    // scale and not carry on from there.
    temple->showCauVong();
    EXPECT_EQ(rainbow->getPosition(), start) << "shown again it starts over from the delay";
    EXPECT_FLOAT_EQ(rainbow->getScale(), 0.8f);
    // Called while the rainbow is showing, so clean has to hide it and also end its sequence.
    temple->clean();
    EXPECT_FALSE(rainbow->isVisible());
    EXPECT_FALSE(temple->isRainbowRunning());
}

TEST_F(SpecialBuildings, TheStandsOpenFromLevelSeven) {
    auto* shop = building<RoadShopModel>(11, "roadShop", 18, 4, 2, 2);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->canMoveByControl());
    // Code that takes a building's height from getImageModel, as the newspaper's arrow check does,
    // would get null for this one.
    EXPECT_EQ(shop->getImageModel(), nullptr) << "the stand's picture is a plain child";
    setLevel(6);
    tap(shop);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{text("text_need_level_unlock_road_shop")});
    // The sold marker pulses between full and 80 % scale.
    shop->notifyHasSoldItem();
    EXPECT_TRUE(shop->getMarker()->isVisible());
    // Two samples half a second apart catch the two ends of the pulse, near 1.0 and then near 0.8,
    // with 0.05 allowed for the frame timing.
    step(0.5f);
    EXPECT_NEAR(shop->getMarker()->getScale(), 1.0f, 0.05f);
    step(0.5f);
    EXPECT_NEAR(shop->getMarker()->getScale(), 0.8f, 0.05f);
    shop->removeNotifySoldItem();
    EXPECT_FALSE(shop->getMarker()->isVisible());
    // Hiding alone is not enough: the pulse must be stopped too, or it would go on running on an
    // invisible marker and a later notice could add a second one.
    EXPECT_EQ(shop->getMarker()->getNumberOfRunningActions(), 0u);
}

TEST_F(SpecialBuildings, TheSecondMoneyPigAsksForTheSpinFromLevelNineteenOnTheOwnFarm) {
    auto* pig = building<Pig2MoneyModel>(11, "pig2_money", 12, 20);
    ASSERT_NE(pig, nullptr);
    ASSERT_NE(pig->getAnimation(), nullptr);
    setLevel(18);
    pig->onModelSelected(nullptr);
    // Below level 19 the pig still plays its "show" when tapped; it just answers with the level
    // text.
    EXPECT_EQ(pig->getAnimation()->getCurrentAnimationId(), "show");
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{text("text_need_level_unlock_help_gift")});
    visitFriend(true);
    // Set back to "idle", since "show" is left over from the first tap and would hide whether the
    // second one did anything.
    pig->getAnimation()->play("idle", -1, -1, -1);
    pig->onModelSelected(nullptr);
    EXPECT_EQ(pig->getAnimation()->getCurrentAnimationId(), "idle") << "nothing on a visited farm";
    // The one text is still that of the first tap.
    EXPECT_EQ(floatingTexts().size(), 1u);
}

TEST_F(SpecialBuildings, TheStoragesPlayTheirTapAndKeepTheirAreas) {
    // Created by kind and not placed on the map, which is enough for their area and tap animation.
    // Both kinds share one class, so the id and kind must give each its own size: 2 x 2 and 3 x 3.
    auto* silo = dynamic_cast<Stogage*>(world->createModel(ModelKind::Silo, "silo"));
    auto* ware = dynamic_cast<Stogage*>(world->createModel(ModelKind::Warehouse, "wareHouse"));
    ASSERT_NE(silo, nullptr);
    ASSERT_NE(ware, nullptr);
    EXPECT_EQ(silo->getArea(), eng::Size(2, 2));
    EXPECT_EQ(ware->getArea(), eng::Size(3, 3));
    ASSERT_NE(silo->getAnimation(), nullptr);
    // The resting animation is checked first, so that "selected" afterwards can be put down to the
    // tap.
    EXPECT_EQ(silo->getAnimation()->getCurrentAnimationId(), "idle");
    silo->onModelSelected(nullptr);
    EXPECT_EQ(silo->getAnimation()->getCurrentAnimationId(), "selected");
}

}  // namespace
