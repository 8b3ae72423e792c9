/*
 * Builds one listing cell and turns a tap on it into a visit to the seller. The child nodes are
 * created once in init and placed by fractions of the background's size; update then refills them
 * from a listing each time the cell is given one. The index stored by update is the position that
 * NewspaperMng looks up when the tap arrives, so it has to match the manager's current list. The
 * seller last visited is static and thus shared by all cells.
 */
#include "Game/Newspaper/ItemGuiNewspaper.h"

#include "Game/Newspaper/NewspaperItem.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Gui/CAvatar.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/shader/ShaderCache.h"

using namespace eng;

int ItemGuiNewspaper::lastVisitedSeller = 0;

namespace {
LabelBM* label(const char* text, FontType font, const Point& anchor) {
    LabelBM* made = LabelBM::create(text, font, -1, TextHAlignment::Center);
    if (made) made->setAnchorPoint(anchor);
    return made;
}
}  // namespace

// Only a missing background makes the cell fail, because width and height come from it and every
// position below is a fraction of them.
bool ItemGuiNewspaper::init() {
    if (!Node::init()) return false;
    background = CScaleSprite::create("guiNewspaper/bg_item_paper.png");
    if (!background) return false;
    background->setAnchorPoint(Point(0, 0));
    addChild(background);
    width = background->getWidth();
    height = background->getHeight();
    setContentSize(Size(width, height));
    // A null node is skipped here, so a label or picture that could not be created just leaves a
    // gap. The anchor has to suit the given point: the seller's name is anchored at its left edge
    // and so grows to the right from 0.28 of the width.
    auto place = [this](Node* node, float x, float y) {
        if (!node) return;
        node->setPosition(x, y);
        addChild(node);
    };
    countLabel = label("0x", FONT_OUTLINE_LARGE, Point(0.5f, 0.5f));
    place(countLabel, 0.12f * width, 0.44f * height);
    itemNameLabel = label("", FONT_LARGE, Point(0.5f, 0.5f));
    place(itemNameLabel, 0.55f * width, 0.48f * height);
    sellerNameLabel = label("", FONT_LARGE, Point(0, 0.5f));
    place(sellerNameLabel, 0.28f * width, 0.82f * height);
    priceLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, "guiRoadShop/gold_icon.png", false);
    if (priceLabel) {
        priceLabel->setAnchorPoint(Point(0.5f, 0.5f));
        priceLabel->setRotation(-15);
    }
    place(priceLabel, 0.75f * width, 0.172f * height);
    sellerPicture = CAvatar::create("", "");
    if (sellerPicture) {
        sellerPicture->setAnchorPoint(Point(0.5f, 0.5f));
        sellerPicture->setScale(ScreenUtils::imageScale());
    }
    place(sellerPicture, 0.14f * width, 0.82f * height);
    // The seller picture's centre. The star is placed half a picture size right and up from it and
    // the help badge half a size left and down, so both follow the picture's content size; without
    // a picture both land on this point.
    const Point pictureAt(0.14f * width, 0.82f * height);
    const Size pictureSize = sellerPicture ? sellerPicture->getContentSize() : Size();
    levelStar = new Image("guiFriend/imgIconStarLevel.png");
    place(levelStar, pictureAt.x + pictureSize.width / 2, pictureAt.y + pictureSize.height / 2);
    levelLabel = LabelBM::create("0", FONT_OUTLINE_SMALL);
    // As a child of the star, the level text is hidden and shown together with it, which is why
    // update never switches the label itself.
    if (levelLabel) levelStar->addChild(levelLabel);
    helpBadge = new Image("guiFriend/iconNotifyNeedHelpFriend.png");
    helpBadge->setAnchorPointImage(Point(0, 0));
    place(helpBadge, pictureAt.x - pictureSize.width / 2, pictureAt.y - pictureSize.height / 2);
    helpBadge->setVisible(false);
    return true;
}

// Can be called again on the same cell with another listing. Seller and index are stored before
// the count is checked, so a cell whose batch is gone still knows both. A null listing leaves the
// cell as it was.
void ItemGuiNewspaper::update(int cellIndex, const NewspaperItem* listing) {
    if (!listing) return;
    sellerId = listing->sellerId;
    index = cellIndex;
    // A batch that is gone leaves only the paper background. A tap on such a cell does nothing
    // further, since gotoFriendFromItem refuses a count of 0 or less as well.
    if (listing->count < 1) {
        for (Node* node : std::initializer_list<Node*>{countLabel, itemPicture, priceLabel, sellerPicture,
                                                       itemNameLabel, sellerNameLabel, helpBadge, levelStar})
            if (node) node->setVisible(false);
        return;
    }
    // From here on, whatever an earlier update with an empty batch may have hidden is made visible
    // again. The item picture is created anew instead, and the help badge follows the listing's
    // own flag.
    levelStar->setVisible(true);
    if (countLabel) {
        countLabel->setText((std::to_string(listing->count) + "x").c_str());
        countLabel->setVisible(true);
    }
    if (itemNameLabel) {
        // The name is looked up by item id plus suffix: an id "wheat" would give the key
        // "wheat_name".
        const std::string key = listing->itemId + "_name";
        itemNameLabel->setText(CCLocalizedString(key.c_str(), key.c_str()).c_str());
        itemNameLabel->setVisible(true);
    }
    if (sellerNameLabel) {
        sellerNameLabel->setText(listing->sellerName.c_str());
        sellerNameLabel->setVisible(true);
    }
    if (priceLabel) priceLabel->setVisible(true);
    if (sellerPicture) sellerPicture->setVisible(true);
    initItemSprite(listing->itemId);
    if (priceLabel) priceLabel->setNumItem(listing->price);
    if (sellerPicture)
        sellerPicture->setImage(std::to_string(listing->sellerId).c_str(), listing->sellerPicture.c_str());
    // Grey only if this seller was last visited through this same item; another listing of that
    // seller keeps its normal colours.
    setSelected(NewspaperMng::shared()->isIdVisited(listing));
    setVisibleNotifyHelp(listing->sellerNeedsHelp);
    if (levelLabel) {
        const std::string key = Utility::convertIntLongToString(listing->sellerLevel);
        levelLabel->setText(CCLocalizedString(key.c_str(), key.c_str()).c_str());
    }
}

// Swaps the picture for one of the given item. The old sprite is detached and the pointer cleared
// first, so that a failed create leaves null, which update and the next call here both check for.
// Needs the width and height set by init.
void ItemGuiNewspaper::initItemSprite(const std::string& item) {
    if (itemPicture) {
        itemPicture->removeFromParent();
        itemPicture = nullptr;
    }
    itemPicture = CScaleSprite::create(RoadShopItem::iconOf(item).c_str());
    if (!itemPicture) return;
    itemPicture->setPosition(0.2f * width, 0.256f * height);
    itemPicture->setAnchorPoint(Point(0.5f, 0.5f));
    itemPicture->setVisible(true);
    addChild(itemPicture);
}

void ItemGuiNewspaper::setSelected(bool selected) {
    if (background)
        background->setShaderProgram(
            ShaderCache::getInstance()->getProgram(selected ? "kShaderGrayProgram" : "kShaderNormal"));
}

void ItemGuiNewspaper::setVisibleNotifyHelp(bool visible) {
    if (helpBadge) helpBadge->setVisible(visible);
}

// The test against 0 keeps a cell that has not been filled from matching the initial value of
// lastVisitedSeller.
bool ItemGuiNewspaper::isLastIdVisited() const {
    return sellerId != 0 && sellerId == lastVisitedSeller;
}

void ItemGuiNewspaper::doAction() {
    eng::log("onTouchEnded %d", index);
    const int visited = NewspaperMng::shared()->gotoFriendFromItem(index);
    // 0 means that no visit started, and the seller remembered from an earlier visit is then kept.
    if (visited > 0) lastVisitedSeller = visited;
}
