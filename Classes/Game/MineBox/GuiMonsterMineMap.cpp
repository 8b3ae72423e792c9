/*
 * Shows the talk with one hungry monster on the mine map: its portrait, a line of speech, the food
 * it wants against what the player owns, and buttons to feed it or leave it. The portraits and
 * widgets are built once and hidden; showWithMonster then stores the chosen cell, picks the
 * portrait and has updateContent fill in the food. The stored cell is a plain pointer that the
 * feed button later acts on, so it has to stay valid while the popup is open. initGUI must have
 * run before that, as the bubble is used without a test.
 */
#include "Game/MineBox/GuiMonsterMineMap.h"

#include "Game.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {
std::string localized(const std::string& key) {
    return CCLocalizedString(key.c_str(), key.c_str());
}
// Serves both as the key of monsterImages and as the picture's file name: kind 1 gives monster_1.
std::string monsterKey(int kind) {
    return "monster_" + std::to_string(kind);
}
}  // namespace

GuiMonsterMineMap::~GuiMonsterMineMap() = default;

// Loads the five portraits up front, on top of one another; showWithMonster hides them and then
// reveals the one it needs. Kind k is filed under IMG_MONSTER_FIRST + k - 1, so kind 1 takes the
// first id.
void GuiMonsterMineMap::addImgMonster() {
    for (int k = 1; k <= 5; ++k) {
        Image* picture = addImage("NPC/" + monsterKey(k) + ".png", IMG_MONSTER_FIRST + k - 1, 0, 0);
        picture->setScale(0.7f);
        picture->setScaleRoot(0.7f);
        // Placed by the picture's own size, which the 0.7 does not shrink: so it stands in the corner.
        const float w = picture->getSprite() ? picture->getSprite()->getWidth() : 0.0f;
        const float h = picture->getSprite() ? picture->getSprite()->getHeight() : 0.0f;
        // A picture of 200 by 300 goes to (70, 120). Drawn at 0.7 it is 140 wide, so its left edge
        // falls on 0 when it is centred on that point.
        picture->setPos(w * 0.35f, h * 0.4f);
        monsterImages[monsterKey(k)] = picture;
    }
}

// Copies the bubble's place into the food button and the two counts, so the bubble must already
// stand where it will stay.
void GuiMonsterMineMap::addContentOrder() {
    BaseButton* food = addButton(BTN_FOOD, "guiInfo/iconExp.png");
    food->setPosition(bubble->getPositionX(), bubble->getPositionY());
    food->addBehavior(new BubbleBehavior());
    foodFrame = "guiInfo/iconExp.png";
    // The left edge of the food picture. Both counts start out ending here, and updateContent
    // moves them apart once their texts are known.
    const float x = bubble->getPositionX() - food->image->getWidth() / 2;
    for (const auto& [id, text] : {std::pair<int, const char*>{LABEL_STOCK, "0"}, {LABEL_NEED, "/ 0"}}) {
        if (LabelBM* label = addLabelBM(id, text, FONT_OUTLINE_SMALL, -1)) {
            label->setAnchorPoint(eng::Point(1, 0.5f));
            label->setZOrder(1);
            label->setPos(x, bubble->getPositionY());
        }
    }
}

void GuiMonsterMineMap::initGUI() {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    // Comes first because the bubble takes its x from the first portrait, and the buttons and talk
    // take theirs from the bubble.
    addImgMonster();
    Image* first = monsterImages[monsterKey(1)];
    bubble = addImage("guiOrderNPC/imageTipNPC.png", IMG_BUBBLE, 0, 0);
    background = bubble;
    const float firstWidth = first->getSprite() ? first->getSprite()->getWidth() : 0.0f;
    // Only the x of this place lasts. The y is set again once the feed button, on which the bubble
    // rests, has been placed.
    bubble->setPos(first->getPositionX() + firstWidth * 0.8f, v.height / 2 + bubble->getHeight() / 2);
    laterButton = addButton(BTN_LATER, "payment_gem/btn_base_gui.png");
    laterButton->setPosition(bubble->getPositionX(), laterButton->image->getHeight() * 0.7f);
    laterButton->setText(localized("text_btn_later_npc"), FONT_OUTLINE_SMALL);
    laterButton->addBehavior(new BubbleBehavior());
    feedButton = addButton(BTN_FEED, "payment_gem/btn_base_gui.png");
    const float buttonH = feedButton->image->getHeight();
    feedButton->setPosition(bubble->getPositionX(), laterButton->image->getPositionY() + buttonH * 1.1f);
    feedButton->setText(localized("text_monster_agree_feed"), FONT_OUTLINE_SMALL);
    feedButton->addBehavior(new BubbleBehavior());
    // The column is stacked from the bottom up. With buttons 100 high, the later button is centred
    // at 70 and the feed button at 180, whose top is 230; a bubble 200 high then gets its centre
    // at 330.
    bubble->setPos(bubble->getPositionX(),
                   feedButton->image->getPositionY() + buttonH / 2 + bubble->getHeight() / 2);
    addContentOrder();
    talkLabel = addLabelBM(LABEL_TALK, "talk", FONT_OUTLINE_SMALL, bubble->getWidth() * 0.9f);
    if (talkLabel) {
        talkLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        talkLabel->setPos(bubble->getPositionX(), bubble->getPositionY() + bubble->getHeight() * 0.3f);
    }
    hide();
}

// Uses find and not the index operator, so an unknown kind gives null and adds no empty entry for
// invisibleAllNpc to trip over.
Image* GuiMonsterMineMap::getMonsterImage(int kind) const {
    auto it = monsterImages.find(monsterKey(kind));
    return it == monsterImages.end() ? nullptr : it->second;
}

void GuiMonsterMineMap::invisibleAllNpc() {
    for (auto& entry : monsterImages) entry.second->setVisible(false);
}

// The popup is shown first and hidden again if the cell is null or cannot eat. The tool list is
// sent before that test, so it goes out in either case.
void GuiMonsterMineMap::showWithMonster(GridContainer* cell) {
    if (MineMapWorld* world = game ? game->mineMapWorld : nullptr) world->sendListToolUse();
    show();
    grid = cell;
    const int n = utility ? utility->randomBetween(1, 5) : 1;
    talkKey = "Text_talk_info_monster_" + std::to_string(n);
    if (talkLabel) talkLabel->setText(localized(talkKey).c_str());
    if (!grid || !grid->canEat()) {
        hide();
        return;
    }
    invisibleAllNpc();
    // Turns the cell's type into a kind counted from 1: kFirstMonster gives 1, the next type 2. A
    // kind with no portrait leaves them hidden.
    if (Image* picture = getMonsterImage(grid->getType() - (MineGridItem::kFirstMonster - 1)))
        picture->setVisible(true);
    updateContent();
}

// Returns early, leaving the former texts in place, when the cell has no monster record or a
// helper is absent.
void GuiMonsterMineMap::updateContent() {
    const MineGridItem* record = grid ? grid->getGridItem() : nullptr;
    if (!record || !record->isMonster() || !utility || !dataMgr) return;
    const std::string& food = record->getFoodRequired();
    const int needed = record->getNumberRequired();
    const int owned = dataMgr->getNumItemInventory(food);
    LabelBM* stock = getLabelBM(LABEL_STOCK);
    LabelBM* need = getLabelBM(LABEL_NEED);
    if (stock) {
        // The stock carries the slash and the need only its number, so 3 owned of 5 reads 3 / 5
        // across the two labels. Red marks a stock below the need.
        stock->setText((utility->pointNumber(owned) + " / ").c_str());
        stock->setColor(owned < needed ? eng::Color3B(255, 0, 0) : eng::Color3B(255, 255, 255));
    }
    BaseButton* icon = getButton(BTN_FOOD);
    // A food the map named with no usable id has no picture (the monster cannot be fed).
    const bool usable = CStringUtils::isItemId(food);
    foodFrame = usable ? "product/" + food + ".png" : "";
    if (icon) {
        icon->setVisible(usable);
        if (usable) icon->replaceTexture(foodFrame);
    }
    if (need) need->setText(utility->pointNumber(needed).c_str());
    // The need ends at the left edge of the food's own picture, which may be wider than the first.
    if (need && icon && icon->image) need->setPositionX(bubble->getPositionX() - icon->image->getWidth() / 2);
    // Done last, as it depends on the new picture and the new texts. With the bubble at 400 and a
    // food picture 80 wide the need ends at 360; if the need is 30 wide, the stock ends at 330,
    // where the need begins.
    if (stock && need) stock->setPositionX(need->getPositionX() - need->getWidth());
}

void GuiMonsterMineMap::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_FEED) {
        doFeed();
        setVisible(false);
    } else if (id == BTN_LATER) {
        setVisible(false);
        doLater();
    }
}

// The cell is asked again whether it can eat, since its state may have changed after the popup
// opened. The popup closes whatever the answer.
void GuiMonsterMineMap::doFeed() {
    if (grid && grid->canEat()) grid->feed();
    hide();
}

void GuiMonsterMineMap::doLater() {
    if (grid) hide();
}
