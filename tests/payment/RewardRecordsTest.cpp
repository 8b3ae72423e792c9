// The reward records: an item with its count, and a gift box that owns its rewards.
#include <gtest/gtest.h>

#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/ObjectItemBoxGift.h"

TEST(RewardRecords, AnEntryStartsEmptyAndCopiesWhole) {
    ObjectItemGift empty;
    EXPECT_EQ(empty.getItemId(), "");
    EXPECT_EQ(empty.getCount(), 0);
    ObjectItemGift gold("gold", 1500);
    ObjectItemGift copy = gold;
    EXPECT_EQ(copy.getItemId(), "gold");
    EXPECT_EQ(copy.getCount(), 1500);
}

TEST(RewardRecords, ABoxOwnsItsRewardsAndResetOnlyClearsTheTakenFlag) {
    ObjectItemBoxGift box;
    EXPECT_FALSE(box.received);
    EXPECT_EQ(box.ruby, 0);
    EXPECT_EQ(box.index, 0);
    box.clean();  // nothing to free
    EXPECT_TRUE(box.gifts.empty());

    box.iconGift = "box_2.png";
    box.ruby = 500;
    box.index = 2;
    box.received = true;
    box.gifts = {ObjectItemGift("ruby", 20), ObjectItemGift("food_chicken", 3)};
    box.reset();
    EXPECT_FALSE(box.received);
    EXPECT_EQ(box.iconGift, "box_2.png");
    EXPECT_EQ(box.ruby, 500);
    EXPECT_EQ(box.index, 2);
    ASSERT_EQ(box.gifts.size(), 2u);

    // Freed once by clean() (the sanitizer sees a second free or a leak), and the list is empty after.
    box.clean();
    EXPECT_TRUE(box.gifts.empty());
    box.gifts.push_back(ObjectItemGift("gold", 1));  // the destructor frees what is left
}
