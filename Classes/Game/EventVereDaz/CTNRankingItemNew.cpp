/*
 * Shows one ranking record as a row that is rebuilt at every refresh. The labels, medal and gifts
 * hang on the background picture, so clean removes them all by removing it, then lays out a new
 * one for updateItem to fill. The avatar button outlives these rebuilds because it belongs to the
 * ranking screen; the row just hides it, shows it again and renews the avatar on it. The row's
 * size comes from the background, which therefore has to exist before anything is placed.
 */
#include "Game/EventVereDaz/CTNRankingItemNew.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Game/EventVereDaz/RankingItem.h"
#include "Game/Friend/GiftImage.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"

using namespace eng;

namespace {

constexpr int kAvatarTag = 123;

LabelBM* label(Node* parent, FontType font, float x, float y, const Point& anchor) {
    // The text is a filler that updateItem replaces with the record's values.
    LabelBM* made = LabelBM::create("Tillora", font, -1, TextHAlignment::Left);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPos(x, y);
    parent->addChild(made);
    return made;
}

}  // namespace

CTNRankingItemNew::CTNRankingItemNew(int rowIndex) : index(rowIndex) {
    autorelease();
    addBackground();
    avatarButton = new BaseButton(index, new Image("guiFriend/imgSlotFriend.png"));
    avatarButton->addBehavior(new BubbleBehavior());
    // Order 1 keeps the button above the background, even after clean has added a new background
    // later than the button.
    addChild(avatarButton->image, 1);
    initItem();
}

// The avatar button belongs to the ranking screen, which may be gone already.
CTNRankingItemNew::~CTNRankingItemNew() = default;

void CTNRankingItemNew::addBackground() {
    background = new Image("eventVereDaz/slot.png");
    addChild(background);
    setContentSize(Size(background->getWidth(), background->getHeight()));
}

void CTNRankingItemNew::initItem() {
    const float w = getWidth();
    const float h = getHeight();
    rankLabel = label(background, FONT_NUMBER, -0.42f * w, -0.15f * h, Point(0.5f, 0.5f));
    topIcon = new Image(background, "eventVereDaz/top1.png", -0.42f * w, 0);
    nameLabel = label(background, FONT_LARGE, -0.17f * w, -0.2f * h, Point(0, 0.5f));
    auto* weightIcon = new Image(background, "eventVereDaz/imgWeightSmall.png", -0.17f * w, 0.1f * h);
    // Anchored at its left edge, the icon starts at the same x as the name above it, -0.17 of the
    // width.
    weightIcon->setAnchorPointImage(Point(0, 0.5f));
    weightLabel = label(background, FONT_OUTLINE_LARGE, -0.07f * w, 0.1f * h, Point(0, 0.5f));
    if (avatarButton) avatarButton->setPosition(-0.27f * w, 0);
}

void CTNRankingItemNew::refresh(const RankingItem* shown) {
    clean();
    updateItem(shown);
}

void CTNRankingItemNew::clean() {
    if (background) background->removeFromParent();
    background = nullptr;
    // The icons went with the background, so their pointers must not stay in the list.
    giftImages.clear();
    // The avatar hangs on the button's image, not on the background, and has to be removed on its
    // own.
    if (avatar) avatar->removeFromParent();
    avatar = nullptr;
    if (avatarButton) avatarButton->setVisible(false);
    addBackground();
    // Assigns the label and medal pointers anew; until then they still refer to children of the
    // removed background.
    initItem();
}

void CTNRankingItemNew::updateItem(const RankingItem* shown) {
    item.reset();
    if (!shown) return;
    item = *shown;
    gifts = shown->gifts;
    if (nameLabel) nameLabel->setText(shown->name.c_str());
    if (weightLabel) weightLabel->setText((std::to_string(shown->weight) + " kg").c_str());
    if (rankLabel) rankLabel->setText(std::to_string(shown->rank).c_str());
    // Rank 2 shows top2.png and hides the number; rank 4, or a rank of 0 or less, shows the number
    // and hides the medal.
    const bool medal = shown->rank >= 1 && shown->rank <= 3;
    if (medal && topIcon) topIcon->replaceTexture("eventVereDaz/top" + std::to_string(shown->rank) + ".png");
    if (topIcon) topIcon->setVisible(medal);
    if (rankLabel) rankLabel->setVisible(!medal);
    if (avatarButton) {
        // setIndex changes only the row's index, so the button's id is brought into line with it
        // here.
        avatarButton->id = index;
        avatarButton->setVisible(true);
    }
    addGift();
    addAvatar(shown->avatar, shown->uId);
}

// Adds to whatever icons are already there, so clean has to run first, as refresh ensures.
void CTNRankingItemNew::addGift() {
    const float w = getWidth();
    const size_t n = gifts.size();
    // One gift sits at 0.28 of the width, two at 0.22 and 0.37, three at 0.18, 0.30 and 0.42.
    float x = n == 1 ? 0.28f * w : n == 2 ? 0.22f * w : 0.18f * w;
    const float gap = n == 2 ? 0.15f * w : 0.12f * w;
    float firstHeight = 0;
    std::vector<GiftImage*> shown;
    for (size_t i = 0; i < n; ++i) {
        auto* icon = new GiftImage(GUIReiceiveGift::getIconName(gifts[i].id), gifts[i].num);
        background->addChild(icon);
        icon->setPos(x, 0);
        if (i == 0) firstHeight = icon->getHeight();
        if (n == 1) {
            icon->setScale(0.8f);
        } else {
            const float height = icon->getHeight();
            // Brings each icon to the height of the first: if that is 100, an icon 80 high gets
            // ratio 1.25 and scale 1.0, and both appear 80 high. An icon 200 high would get 0.5,
            // which is raised to 0.8, giving a scale of 0.64. An icon without height keeps ratio
            // 1, which avoids a division by zero.
            const float ratio = height > 0 ? firstHeight / height : 1.0f;
            icon->setScale(0.8f * std::max(ratio, 0.8f));
        }
        giftImages.push_back(icon);
        shown.push_back(icon);
        x += gap;
    }
    // The counts are written small, as on the reward packs' prizes, below their icon's middle; a long
    // one (thousands of gold) would still run into the next gift at this step: it is written smaller,
    // within the room before the next icon.
    for (GiftImage* gift : shown)
        if (LabelBM* count = gift->getLbNumber()) count->setScale(0.7f);
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list. The last
    // gift has no neighbour and keeps its count at 0.7.
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        GiftImage* gift = shown[i];
        GiftImage* next = shown[i + 1];
        LabelBM* count = gift->getLbNumber();
        if (!count || !count->isVisible()) continue;
        const float start = gift->getPositionX() + gift->getScale() * count->getPositionX();
        // Example: a gift at 90 with scale 0.8 and its count at 10 starts the text at 98. The next
        // icon, at 150, 80 wide and also at 0.8, begins at 118, which leaves 18 after the margin
        // of 2. A count 40 wide takes 32, so its scale is multiplied by 18/32.
        const float room = next->getPositionX() - 0.5f * next->getScale() * next->getWidth() - start - 2;
        const float width = gift->getScale() * count->getWidth();
        if (room > 0 && width > room) count->setScale(count->getScale() * room / width);
    }
}

bool CTNRankingItemNew::isPictureAddress(const std::string& link) {
    std::string head = link.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// The picture of another player comes only from a web address, and its cache file is named from the
// player's id, never from the server's text.
void CTNRankingItemNew::addAvatar(const std::string& link, int userId) {
    const std::string id = std::to_string(userId);
    const std::string address = isPictureAddress(link) ? link : std::string();
    // After clean there is no avatar and a new one is made; this branch serves calls that come
    // without a clean and keeps the existing node.
    if (avatar) {
        avatar->setImage(id.c_str(), address.c_str());
        return;
    }
    avatar = CAvatar::create(id.c_str(), address.c_str());
    if (!avatar || !avatarButton || !avatarButton->image) return;
    avatar->setScale(ScreenUtils::imageScale());
    avatar->setAnchorPoint(Point(0.5f, 0.5f));
    // The negative order draws the avatar behind the button's slot picture, and as its child it
    // moves and hides with the button.
    avatarButton->image->addChild(avatar, -1, kAvatarTag);
    avatar->setPosition(0, 0);
}
