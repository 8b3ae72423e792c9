// The friend row button: what each row kind shows, the name fitted under it, the level text and the avatar
// reuse.
#include "Game/Friend/ItemBtnFriend.h"
#include "Gui/CAvatar.h"
#include "Gui/CScaleSprite.h"
#include "HudFixture.h"
#include "Utility/FriendObj.h"
#include "Utility/Utility.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// One button is fed with different friend records, the way a list reuses its rows, and its parts
// are read after each refresh(). Frames of known sizes are registered before the button is built,
// so widths and the room for a name can be worked out by hand. The records carry no picture
// address, which keeps the avatar tests off the network. Several tests refresh the same button
// twice on purpose, to catch parts left hidden or shown by the row before.
class ItemBtnFriendTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        utility = new Utility();
        guitest::addFrame("guiFriend/imgSlotFriend.png", 80, 90);
        guitest::addFrame("guiFriend/img_bg_avatar.png", 80, 90);
        guitest::addFrame("guiFriend/imgIconFanpage.png", 70, 90);
        guitest::addFrame("guiFriend/imgIconStarLevel.png", 30, 30);
        guitest::addFrame("guiFriend/vozoz_avatar.png", 60, 60);
        guitest::addFrame("guiFriend/imgLogoFacebook.png", 60, 60);
        guitest::addFrame("guiFriend/default_avatar.png", 60, 60);
        guitest::addFrame("guiFriend/iconNotifyNeedHelpFriend.png", 20, 20);
        button = std::make_unique<ItemBtnFriend>(7, true);
    }
    void TearDown() override {
        // The button goes first, while the utility object and what the base fixture set up still
        // exist.
        button.reset();
        delete utility;
        utility = nullptr;
        HudTest::TearDown();
    }
    // An ordinary player with a normal social id; tests for special rows change the fields they
    // need.
    static FriendObj player(const std::string& name, int level) {
        FriendObj record;
        record.uid = 42;
        record.name = name;
        record.level = level;
        record.socialId = "fb42";
        record.avatar = "";  // no picture address: nothing is downloaded
        return record;
    }
    bool shows(const char* frameName) {
        // Compares the frame on show with the registered one, so the name must have been added in
        // SetUp().
        return button->image->getSprite()->isFrameDisplayed(
            eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName));
    }

    std::unique_ptr<ItemBtnFriend> button;
};

TEST_F(ItemBtnFriendTest, NamesShowWholeUnderTheSlotOrLoseWholeCharactersAtTheEnd) {
    // 80 + 15 = 95, the width that a name may take.
    const float room = 80 + 30 / 2;  // the slot and half the star beside it
    for (const std::string name : {"Farmer", "Ab", ""}) {
        button->setTextName(name);
        EXPECT_EQ(button->getNameLabel()->getString(), name);
    }
    // A little too wide: written whole, smaller, within the room; the next name starts full size.
    button->setTextName("Birch farm");
    EXPECT_EQ(button->getNameLabel()->getString(), "Birch farm");
    EXPECT_LT(button->getNameLabel()->getScaleX(), 1.0f);
    EXPECT_LE(button->getNameLabel()->getWidth(), room + 0.01f);
    button->setTextName("Farmer");
    // Full size again: the shrink of the name before must not carry over to the next one.
    EXPECT_FLOAT_EQ(button->getNameLabel()->getScaleX(), 1.0f);
    // Too wide even when smaller: cut to fit, marked as cut, and never inside a character.
    std::string mixed;  // one-byte letters between two-byte ones
    // Twelve pairs of a one-byte and a two-byte letter, so a cut at a fixed number of bytes could
    // fall inside a character.
    for (int i = 0; i < 12; ++i) mixed += std::string("a") + "\xc3\x89";
    // A name of 20,000 letters (a server may send one) is cut the same way.
    for (const std::string& name :
         {std::string("Abcdefghijklmnopqrstuvwxyz"), mixed, std::string(20000, 'w')}) {
        button->setTextName(name);
        const std::string shown = button->getNameLabel()->getString();
        // At least one letter and the two dots. This also protects the substr() and back() calls
        // below from a text that is too short.
        ASSERT_GE(shown.size(), 3u) << name;
        EXPECT_EQ(shown.substr(shown.size() - 2), "..") << name;
        const std::string kept = shown.substr(0, shown.size() - 2);
        EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << shown;
        EXPECT_LT(kept.size(), name.size());
        // 0xC3 is the first byte of the two-byte letter; at the end it would mean that its second
        // byte was cut off.
        EXPECT_NE(kept.back(), '\xc3') << "a character was split: " << shown;
        EXPECT_LE(button->getNameLabel()->getWidth(), room) << shown;
        // The longest start that fits: one character more does not.
        const size_t next = kept.size() + ((static_cast<unsigned char>(name[kept.size()]) & 0x80) ? 2 : 1);
        // The text is set on the label directly, past the fitting, so it keeps the current scale.
        // One character more must be too wide, which shows that nothing was cut without need.
        button->getNameLabel()->setText((name.substr(0, next) + "..").c_str());
        EXPECT_GT(button->getNameLabel()->getWidth(), room) << shown;
    }
    // Called on its own, the level is written with a dot between thousands; refresh() writes the
    // same level without one.
    button->setTextLevel(1234);
    EXPECT_EQ(button->getLevelLabel()->getString(), "1.234");
    FriendObj record = player("Farmer", 1234);
    button->refresh(0, &record);
    EXPECT_EQ(button->getLevelLabel()->getString(), "1234");
    EXPECT_EQ(button->getNameLabel()->getString(), "Farmer");
    EXPECT_EQ(button->getId(), 7);
}

TEST_F(ItemBtnFriendTest, EachRowKindShowsItsFrameAndAPlayerRowShowsItsPartsAgain) {
    FriendObj fanPage;
    fanPage.kind = FriendObj::kFanPage;
    // The fan page comes first because it hides the star, name and avatar. The player row after it
    // must bring its parts back.
    button->refresh(0, &fanPage);
    EXPECT_TRUE(shows("guiFriend/imgIconFanpage.png"));
    EXPECT_FALSE(button->getStarIcon()->isVisible());
    EXPECT_FALSE(button->getNameLabel()->isVisible());
    EXPECT_FALSE(button->getDefaultAvatar()->isVisible());
    // With the star hidden the width is that of the slot alone. The player row is wider, since its
    // star reaches out beside the slot.
    EXPECT_EQ(button->getWidth(), button->getWidthBgItemFriend());

    FriendObj record = player("Farmer", 3);
    record.followed = true;
    record.needHelp = true;
    button->refresh(1, &record);
    EXPECT_TRUE(shows("guiFriend/img_bg_avatar.png"));
    EXPECT_TRUE(button->getStarIcon()->isVisible());
    EXPECT_TRUE(button->getNameLabel()->isVisible());
    EXPECT_TRUE(button->getNeedHelpIcon()->isVisible());
    EXPECT_GT(button->getWidth(), button->getWidthBgItemFriend());

    record.followed = false;
    record.needHelp = false;
    button->refresh(2, &record);
    EXPECT_TRUE(shows("guiFriend/imgSlotFriend.png"));
    EXPECT_FALSE(button->getNeedHelpIcon()->isVisible());

    FriendObj unknown;
    // A kind the button does not know falls back to the plain slot frame.
    unknown.kind = 9;
    button->refresh(3, &unknown);
    EXPECT_TRUE(shows("guiFriend/imgSlotFriend.png"));
    // Without a record nothing changes, and the button still points to the last one it was given.
    button->refresh(4, nullptr);
    EXPECT_EQ(button->getFriendRecord(), &unknown);
}

TEST_F(ItemBtnFriendTest, SpecialSocialIdsShowTheNeighbourOrTheConnectLogo) {
    FriendObj neighbour = player("Vozoz", 10);
    neighbour.socialId = FriendObj::kNoSocialId;
    button->refresh(0, &neighbour);
    ASSERT_NE(button->getAvatarSprite(), nullptr);
    // The neighbour's picture lies behind the frame at -1, while the connect logo lies in front of
    // it at 1.
    EXPECT_EQ(button->getAvatarSprite()->getZOrder(), -1);
    EXPECT_TRUE(button->getStarIcon()->isVisible());

    FriendObj connect = player("", 0);
    connect.socialId = FriendObj::kConnectPlaceholderId;
    button->refresh(1, &connect);
    ASSERT_NE(button->getAvatarSprite(), nullptr);
    EXPECT_EQ(button->getAvatarSprite()->getZOrder(), 1);
    EXPECT_FALSE(button->getStarIcon()->isVisible());
    EXPECT_FALSE(button->getDefaultAvatar()->isVisible());

    // Cleaning hides the button and drops its record, but also shows the star again, which the
    // connect row had hidden, so the next use starts from the usual state.
    button->clean();
    EXPECT_FALSE(button->getVisible());
    EXPECT_TRUE(button->getStarIcon()->isVisible());
    EXPECT_EQ(button->getFriendRecord(), nullptr);
}

TEST_F(ItemBtnFriendTest, ASecondAvatarRepointsTheOneSprite) {
    button->setAvatar("", 5, false);
    CAvatar* first = button->getAvatarSprite();
    ASSERT_NE(first, nullptr);
    button->setAvatar("", 6, false);
    EXPECT_EQ(button->getAvatarSprite(), first);
    // The same pointer alone would not reveal an extra sprite left among the children, so they are
    // counted too.
    int avatars = 0;
    for (eng::Node* child : button->image->getChildren()) avatars += dynamic_cast<CAvatar*>(child) != nullptr;
    EXPECT_EQ(avatars, 1);
    button->removeAvatar();
    EXPECT_EQ(button->getAvatarSprite(), nullptr);
}

}  // namespace
