// Pet houses: creation with hidden trays, admission of pets, the trays drawn from the pets and the food
// count, putting food in with its request and confirmation (and its refusal), food bought in the
// miss-item dialog, hungry pets looking for another house, the whistle, server ids of bought pets, the
// eating spot, and the clean before the pool.
#include "Network/GameClientListener.h"
#include "Network/packet/CommandId.h"
#include "PetFixture.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/MissPurchase.h"

namespace {

using eng::Point;

// Adds replies handed straight to a dispatcher, without a server round trip. A reply names the
// house by its tile, not by its id, so the coordinates passed in must be those the test gave to
// house().
class PetCoopTest : public PetFixture {
  protected:
    // A reply of the server to command 16003 for the tile, as the dispatcher receives it.
    void replyPutFood(int error, int x, int y) {
        std::vector<char> payload = {1, static_cast<char>(cmd::kPutFoodPetHouse >> 8),
                                     static_cast<char>(cmd::kPutFoodPetHouse & 0xff),
                                     static_cast<char>(error)};
        for (int v : {x, y}) {
            // Writes each coordinate as four bytes, highest first, so 4 becomes 0, 0, 0, 4.
            for (int shift = 24; shift >= 0; shift -= 8) payload.push_back(static_cast<char>(v >> shift));
        }
        CPacket packet(payload.data(), static_cast<int>(payload.size()));
        // The controller byte and the two command bytes are read in payload order, which leaves
        // the error code as the next value for the handler.
        packet.setControllerId(packet.getByte());
        packet.setCommandId(packet.getShort());
        GameClientListener dispatcher;
        dispatcher.onReceived(&packet);
    }
    int food() { return dataMgr->getNumItemInventory(kFood); }
    void giveFood(int n) { dataMgr->addItemInventory(kFood, n, false); }
};

TEST_F(PetCoopTest, MadeWithItsTraysHiddenAndRefusedWithoutAnimationOrArea) {
    PetCoop* home = house(4, 4);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getType(), 13);
    EXPECT_EQ(home->getArea(), eng::Size(2, 2));
    EXPECT_EQ(home->getTrays().size(), 2u);
    EXPECT_TRUE(home->canRotate());
    // Bones are numbered from 1, while getTrays() is indexed from 0.
    for (int n = 1; n <= 2; ++n) {
        EXPECT_FALSE(boneShown(home, PetCoop::trayBone(n)));
        EXPECT_FALSE(boneShown(home, PetCoop::foodBone(n)));
    }
    EXPECT_EQ(home->getAnimation()->getCurrentAnimationId(), "idle");
    EXPECT_EQ(world->createModel(ModelKind::PetHouse, "pet_house_unknown"), nullptr);
}

TEST_F(PetCoopTest, TakesPetsOfItsKindUpToItsCapacity) {
    PetCoop* home = house(4, 4);
    EXPECT_TRUE(home->canAddPet(kPet, true));
    EXPECT_FALSE(home->canAddPet("pet_cat", false)) << "another kind";
    Pet* first = pet(home, 1);
    Pet* second = pet(home, 2);
    EXPECT_EQ(first->getHome(), home);
    EXPECT_EQ(home->getCurNumPet(), 2);
    EXPECT_EQ(home->getNumPetById(kPet), 2);
    EXPECT_EQ(home->getNumPetById("pet_cat"), 0);
    EXPECT_FALSE(home->canAddPet(kPet, true)) << "full";
    EXPECT_EQ(world->getPets(), (std::vector<Model*>{first, second}));
    // The call succeeds although the house is full, so a pet that already lives there is
    // recognised before the capacity counts against it.
    EXPECT_TRUE(home->addPet(first)) << "a pet already there is not added twice";
    EXPECT_EQ(home->getCurNumPet(), 2);
    EXPECT_EQ(world->getNumModelByType(ModelKind::Pet, kPet), 2);
}

TEST_F(PetCoopTest, TraysFollowThePetsAndTheFoodCount) {
    // The first trays, as many as the smaller of pets and food, show food. Food can be put in
    // while there is less of it than pets: with 2 pets and 1 portion one tray is filled and there
    // is room for another. canFeed looks at the food alone, so it is true even for a house without
    // pets.
    const struct {
        int pets;
        int food;
        std::vector<STATE_FOOD_FEED_PET> trays;
        bool canPushFood;
    } cases[] = {
        {0, 1, {TRAY_EMPTY, TRAY_EMPTY}, false},
        {1, 0, {TRAY_EMPTY, TRAY_EMPTY}, true},
        {1, 1, {TRAY_HAS_FOOD, TRAY_EMPTY}, false},
        {2, 1, {TRAY_HAS_FOOD, TRAY_EMPTY}, true},
        {2, 2, {TRAY_HAS_FOOD, TRAY_HAS_FOOD}, false},
        // More food than trays (server data): only the trays in use show it.
        {1, 7, {TRAY_HAS_FOOD, TRAY_EMPTY}, false},
    };
    float x = -12;
    for (const auto& c : cases) {
        PetCoop* home = house(x, 0);
        x += 4;
        ASSERT_NE(home, nullptr);
        home->setNumFood(c.food);
        // The trays are refreshed while the house is still empty, so the states checked below also
        // prove that admitting a pet redraws them.
        home->refreshTrayFood();
        for (int i = 0; i < c.pets; ++i) pet(home, i + 1);
        const std::string label = std::to_string(c.pets) + " pets, food " + std::to_string(c.food);
        EXPECT_EQ(home->getTrays(), c.trays) << label;
        EXPECT_EQ(home->canPushFood(), c.canPushFood) << label;
        EXPECT_EQ(home->canFeed(), c.food > 0) << label;
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(boneShown(home, PetCoop::trayBone(n)), n <= c.pets) << label << " tray " << n;
            EXPECT_EQ(boneShown(home, PetCoop::foodBone(n)), c.trays[n - 1] == TRAY_HAS_FOOD)
                << label << " food " << n;
        }
    }
}

TEST_F(PetCoopTest, FoodShowsOnlyWhenTheServerConfirmsIt) {
    PetCoop* home = house(4, 4);
    home->setAutoId(900);
    pet(home, 1);
    giveFood(2);
    // The progress is read before feeding and compared as a difference, so the test does not
    // depend on what the achievements were seeded with.
    const int achieved = AchivementMgr::getInstance()->getProgress(21);

    // The portion leaves the storage and the achievement counts as soon as the request goes out.
    // The tray and the food count wait for the reply.
    home->pushFood(0);
    EXPECT_EQ(food(), 1);
    EXPECT_TRUE(home->isWaitingFood());
    EXPECT_EQ(home->getTrays()[0], TRAY_EMPTY) << "not before the confirmation";
    EXPECT_EQ(AchivementMgr::getInstance()->getProgress(21), achieved + 1);
    // The second portion stays in storage because the house is still waiting. Without that guard a
    // double tap would pay twice and send two requests.
    home->pushFood(0);
    EXPECT_EQ(food(), 1) << "ignored while the request is unanswered";
    auto puts = sent(cmd::kPutFoodPetHouse);
    ASSERT_EQ(puts.size(), 1u);
    // The body holds the house's server id and a byte that is 0 for food from storage and 1 for
    // food that was bought.
    EXPECT_EQ(puts[0].body, standin::WireWriter().i32(900).u8(0).bytes());

    replyPutFood(0, 4, 4);
    EXPECT_FALSE(home->isWaitingFood());
    EXPECT_EQ(home->getTrays()[0], TRAY_HAS_FOOD);
    EXPECT_TRUE(boneShown(home, PetCoop::foodBone(1)));
    EXPECT_EQ(home->getNumFood(), 1);
    EXPECT_FALSE(home->canPushFood()) << "as many portions as pets";
}

TEST_F(PetCoopTest, ARefusedFoodRequestFreesTheHouseAndGivesTheFoodBack) {
    PetCoop* home = house(4, 4);
    pet(home, 1);
    giveFood(1);
    home->pushFood(0);
    EXPECT_EQ(food(), 0);
    // A non-zero error undoes what pushFood did: the waiting flag is cleared and the portion goes
    // back to storage.
    replyPutFood(5, 4, 4);
    EXPECT_FALSE(home->isWaitingFood());
    EXPECT_EQ(food(), 1);
    EXPECT_EQ(home->getTrays()[0], TRAY_EMPTY);
    EXPECT_EQ(home->getNumFood(), 0);

    // Food that the dialog bought for a refused request goes with the refused purchase, whose ruby comes
    // back.
    const int rubies = dataMgr->getMyInfo()->getXu();
    dataMgr->addXu(-2);  // the dialog takes the 2 rubies of the portion it has just added
    // The purchase is open just while the callback runs and is closed before the reply comes, so
    // the request has to keep the purchase for itself to be able to return its 2 rubies.
    MissPurchase::begin({{{kFood, 1}}, 2});
    home->onDoMissItemListener({{kFood, 1}});
    MissPurchase::end();
    EXPECT_EQ(food(), 0);
    replyPutFood(5, 4, 4);
    EXPECT_FALSE(home->isWaitingFood());
    // The food stays gone because the rubies came back. Returning both would leave the player with
    // a free portion.
    EXPECT_EQ(food(), 0);
    EXPECT_EQ(dataMgr->getMyInfo()->getXu(), rubies);
    // The first refusal cleared the pending request, so a repeated reply finds nothing to give
    // back.
    replyPutFood(5, 4, 4);
    EXPECT_EQ(food(), 0) << "a second refusal gives nothing back";
}

TEST_F(PetCoopTest, WithoutFoodNothingIsSentAndBoughtFoodIsSentAsPaid) {
    PetCoop* home = house(4, 4);
    home->setAutoId(900);
    pet(home, 1);
    home->pushFood(0);
    EXPECT_FALSE(home->isWaitingFood());
    EXPECT_TRUE(sent(cmd::kPutFoodPetHouse).empty());

    // The dialog added the bought portion to the storage before calling back.
    giveFood(1);
    // The non-empty map marks the portion as bought, and the request ends in 1.
    home->onDoMissItemListener({{kFood, 1}});
    EXPECT_EQ(food(), 0);
    // The first request has to be answered here. A house that is still waiting would ignore the
    // next portion, and the second request would be missing.
    replyPutFood(0, 4, 4);
    // Nothing bought (the food was there by then): the server must not charge ruby.
    giveFood(1);
    home->onDoMissItemListener({});
    auto puts = sent(cmd::kPutFoodPetHouse);
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[0].body, standin::WireWriter().i32(900).u8(1).bytes());
    EXPECT_EQ(puts[1].body, standin::WireWriter().i32(900).u8(0).bytes());
}

TEST_F(PetCoopTest, AHungryPetEatsAtAnotherHouseOfItsKindWhenItsOwnHasNoFood) {
    PetCoop* empty = house(4, 4);
    PetCoop* other = house(-8, -8, kHouse);
    Pet* hungry = pet(empty, 1);
    // The other house needs a pet of its own, because trays come into use with pets: food in a
    // house without any shows on no tray.
    pet(other, 2);
    other->setNumFood(1);
    other->refreshTrayFood();
    hungry->setIsFeed(1);
    hungry->setHarvestTime(kNow - 601);
    frames(0.05f);
    EXPECT_EQ(hungry->getActivity(), Pet::kFeeding);
    EXPECT_EQ(hungry->getFeedingHouse(), other);
    EXPECT_EQ(hungry->getHome(), empty);
    // The portion leaves the count as soon as the pet sets out, and its tray is marked as claimed,
    // so the same portion cannot be promised to two pets.
    EXPECT_EQ(other->getNumFood(), 0);
    EXPECT_EQ(other->getTrays()[0], TRAY_CLAIMED);

    // With no food anywhere the pet stays hungry and keeps looking.
    Pet* left = pet(empty, 3);
    left->setIsFeed(1);
    left->setHarvestTime(kNow - 601);
    frames(0.5f);
    EXPECT_TRUE(left->isHungry());
    EXPECT_NE(left->getActivity(), Pet::kFeeding);
    // There is no refreshTrayFood here: a raised food count is enough for the waiting pet to find
    // the house on the next frame.
    other->setNumFood(1);
    frames(0.05f);
    EXPECT_EQ(left->getActivity(), Pet::kFeeding);
}

TEST_F(PetCoopTest, TheWhistleHarvestsThePetsOfItsKindAndCallsTheOthers) {
    PetCoop* home = house(4, 4);
    home->setAutoId(900);
    PetCoop* sameKind = house(-8, -8);
    // This pet lives in the other house, so its harvest shows that the whistle goes by kind, not
    // by home.
    Pet* ready = pet(sameKind, 1);
    Pet* busy = pet(home, 2);
    ready->setIsFeed(1);
    ready->playSleep();
    busy->setIsFeed(1);
    busy->setHarvestTime(kNow - 5);
    const int exp = dataMgr->getMyInfo()->getExp();

    home->callPet();
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 5);
    // The harvest restarts the pet's time at the current clock. That is why the second whistle
    // finds nothing to harvest and the experience stays at 5 more than before.
    EXPECT_EQ(ready->getHarvestTime(), kNow);
    EXPECT_EQ(ready->getActivity(), Pet::kFree);
    EXPECT_EQ(busy->getActivity(), Pet::kCalledHome);
    // A called pet has the whistling house as its feeding house, the same field that a pet on its
    // way to food uses.
    EXPECT_EQ(busy->getFeedingHouse(), home);
    EXPECT_EQ(home->getAnimation()->getCurrentAnimationId(), "select");
    auto calls = sent(cmd::kCallPet);
    ASSERT_EQ(calls.size(), 1u);
    // The request names the whistling house alone, not the harvested pets.
    EXPECT_EQ(calls[0].body, ints({900}));

    // Nobody to harvest: no request, but the pets still run to this house; one on its way is left alone.
    const Point target = busy->getDestination();
    home->callPet();
    EXPECT_EQ(busy->getDestination(), target);
    // Harvested and free after the first whistle, this pet is now called like the others.
    EXPECT_EQ(ready->getActivity(), Pet::kCalledHome);
    EXPECT_EQ(sent(cmd::kCallPet).size(), 1u);
    EXPECT_EQ(dataMgr->getMyInfo()->getExp(), exp + 5);

    // Called home, it stands free on arrival.
    ASSERT_TRUE(runUntil([&] { return busy->getActivity() == Pet::kFree; }));
}

TEST_F(PetCoopTest, APurchaseReplyNamesOnlyTheFirstPetWithoutServerId) {
    PetCoop* home = house(4, 4);
    Pet* first = pet(home, Model::kNoAutoId);
    Pet* second = pet(home, Model::kNoAutoId);
    // Each reply gives its id to one pet, in the order the pets were added. Naming both at once
    // would leave them sharing 41, with no pet left for 42.
    home->setAutoIdPet(41);
    EXPECT_EQ(first->getAutoId(), 41);
    EXPECT_EQ(second->getAutoId(), Model::kNoAutoId);
    home->setAutoIdPet(42);
    EXPECT_EQ(second->getAutoId(), 42);
}

TEST_F(PetCoopTest, PetsEatAtTheTrayBoneMirroredWithTheHouse) {
    PetCoop* home = house(4, 4);
    pet(home, 1);
    pet(home, 2);
    home->setNumFood(2);
    home->refreshTrayFood();
    // With the first tray taken, the next one with food has index 1, whose bone is number 2.
    home->takeTray(0);
    const Point bone = home->getAnimation()->getBone(PetCoop::trayBone(2))->getCenterPointData();
    // The house's picture stands on its tiles.
    const Point picture = home->getPosition() + home->getAnimation()->getPosition();
    EXPECT_EQ(home->getTrayFoodCanFeed(), 1);
    EXPECT_EQ(home->getPosTrayCanFeed(), picture + bone);
    home->setRotate(true);
    // Turning the house mirrors the bone's x around the picture's position and leaves y alone.
    // Without this the pets would eat beside the drawn tray.
    EXPECT_EQ(home->getPosTrayCanFeed(), picture + Point(-bone.x, bone.y));
    home->takeTray(1);
    // The 0 for no food is also the index of the first tray, so the result alone does not tell
    // whether there is anything to eat.
    EXPECT_EQ(home->getTrayFoodCanFeed(), 0) << "none with food left";
}

TEST_F(PetCoopTest, CleanTakesThePetsOutAndForgetsThePendingRequest) {
    PetCoop* home = house(4, 4);
    pet(home, 1);
    giveFood(1);
    home->setNumFood(1);
    home->refreshTrayFood();
    // The house already holds as many portions as pets, yet the request goes out: pushFood does
    // not apply the limit that canPushFood reports.
    home->pushFood(0);
    ASSERT_TRUE(home->isWaitingFood());
    world->removeModel(home);
    // The house leaves the world first and is cleaned afterwards. Cleaning also takes its pets out
    // of the world's list, so none is left with a home that is gone.
    home->clean();
    EXPECT_FALSE(home->hasPet());
    EXPECT_TRUE(world->getPets().empty());
    // A reused house that still counted as waiting would ignore the next food put into it.
    EXPECT_FALSE(home->isWaitingFood());
    EXPECT_EQ(home->getNumFood(), 0);
    EXPECT_FALSE(boneShown(home, PetCoop::trayBone(1)));
    EXPECT_FALSE(boneShown(home, PetCoop::foodBone(1)));
}

}  // namespace
