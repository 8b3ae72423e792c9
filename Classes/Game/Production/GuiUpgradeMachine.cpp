/*
 * Drives the popup in which a player upgrades a machine one level, paying with the required
 * product or with what is owned plus rubies. initGUI builds the widgets once, and
 * refreshWithMachine picks the machine and fills them in. A press on either upgrade button only
 * opens a confirmation dialog; the dialog's callbacks send the request and call
 * processUpdateMachine, which charges the player and raises the level locally. The star flight
 * then runs, and its last star triggers refreshAfterUpgrade. The busy flag spans that time and
 * keeps a second upgrade from starting.
 */
#include "Game/Production/GuiUpgradeMachine.h"

#include <algorithm>
#include <cmath>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Production/Machine.h"
#include "Game/Production/UpgradeMachineBellowButton.h"
#include "Game/Production/net/SendUpgradeMachine.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Gui/ToolTipTouchStringBehavior.h"
#include "Network/SendPacket.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigTable.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/sprite/ParticleSystem.h"

namespace {
// Buttons, images and labels are numbered separately, so the same number may occur in each enum.
// With six levels the bonus slots take button ids 3 to 8, and the stars take image ids 10 to 15
// and 20 to 25.
enum ButtonId { kClose = 0, kUpgradeWithItems = 1, kUpgradeWithRuby = 2, kFirstSlot = 3 };
enum ImageId {
    kBackground = 0,
    kPicture = 1,
    kBar = 2,
    kProductIcon = 3,
    kFirstEmptyStar = 10,
    kFirstEarnedStar = 20
};
enum LabelId { kTitle = 0, kPrice = 1, kCount = 2, kMaxLevel = 3 };

const char* const kSmallGoldIcon = "guiInfo/icon_gold_small.png";

std::string localised(const std::string& key, const char* fallback) {
    return CCLocalizedString(key.c_str(), fallback);
}
}  // namespace

// std::min and std::clamp take their arguments by reference, so the constant needs this one
// definition in addition to its value in the class.
const int GuiUpgradeMachine::MAX_LEVEL;

// Must run before refresh, which does nothing while there is no background. Positions are
// fractions of the background's size measured from its centre, so the background is created first
// and its size is kept for later layout. The popup ends up hidden.
void GuiUpgradeMachine::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", kBackground, 0, 0);
    width = background->getWidth();
    height = background->getHeight();
    const float w = width;
    const float h = height;

    BaseButton* close = addButton(kClose, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.41f * w, 0.38f * h);
    close->addBehavior(new BubbleBehavior());

    titleLabel =
        addLabelBM(kTitle, localised("title_upgrade_beehive", "title_upgrade_beehive"), FontType(3), -1);
    if (titleLabel) titleLabel->setPos(0, 0.4f * h);

    machinePicture = addImage("guiHoney/beehiveTree.png", kPicture, -0.3f * w, 0.1f * h);
    machinePicture->setAnchorPointImage(eng::Point(0.5f, 0));

    const std::string upgradeNow = localised("text_btn_upgrade_now", "text_btn_upgrade_now");
    itemButton = addButton(kUpgradeWithItems, "btn_bg_1.png");
    itemButton->setText(upgradeNow, FontType(1));
    itemButton->setPosText(0, 0);
    itemButton->setPosition(0.2f * w, -0.07f * h);
    itemButton->addBehavior(new BubbleBehavior());
    // Both upgrade buttons sit at the same spot; refresh shows at most one of them.
    itemButton->setVisible(false);

    rubyButton = addButton(kUpgradeWithRuby, "btn_bg_1.png");
    rubyButton->setText(upgradeNow, FontType(1));
    const float buttonWidth = rubyButton->getImage()->getWidth();
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    const float gemX = -1.8f * gem->getWidth();
    rubyButton->addIcon(gem, eng::Point(gemX, 0));
    // The caption ends at 0.4 of the button's width; a caption longer than the room right of the gem
    // is drawn smaller rather than over the gem and the price.
    if (LabelBM* caption = rubyButton->getLabel()) {
        // With a button 200 wide and a gem 20 wide, gemX is -36 and the room is 80 - (-36 + 12) =
        // 104. A caption 130 wide is scaled by 0.8 to 104 and centred at 80 - 52 = 28, so it spans
        // -24 to 80.
        const float room = 0.4f * buttonWidth - (gemX + 0.6f * gem->getWidth());
        const float textWidth = caption->getWidth();
        if (textWidth > room && room > 0) caption->setScale(room / textWidth);
        rubyButton->setPosText(0.4f * buttonWidth - textWidth * caption->getScale() / 2, 0);
    }
    priceLabel = LabelBM::create("00", FontType(1));
    if (priceLabel) {
        // Beside the gem, in the button's centred space like the gem itself.
        priceLabel->setAnchorPoint(eng::Point(1, 0.5f));
        rubyButton->getImage()->addChild(priceLabel);
        // The anchor is the label's right edge, so a price with more digits grows to the left,
        // away from the gem. With the gem 20 wide the text ends at -50, just short of the gem's
        // left edge at -46.
        priceLabel->setPos(gemX - 0.7f * gem->getWidth(), 0);
    }
    rubyButton->setPosition(0.2f * w, -0.07f * h);
    rubyButton->addBehavior(new BubbleBehavior());

    progressBar = new Progressbar("achivements/muc.png", "achivements/slot_muc.png");
    addImage(progressBar, kBar);
    progressBar->setZOrder(2);
    progressBar->setPos(0.17f * w, 0.22f * h);
    progressBar->setPercent(50, false);

    countLabel = addLabelBM(kCount, "0/0", FontType(1), -1);
    if (countLabel) {
        countLabel->setZOrder(3);
        countLabel->setPos(0.17f * w, 0.12f * h);
    }
    productIcon = addImage(kSmallGoldIcon, kProductIcon, 0.11f * w, 0.12f * h);
    // Measured while the small gold icon is still loaded; refresh later swaps the texture and
    // scales the new one against this width.
    smallIconWidth = productIcon->getWidth();
    maxLevelLabel = addLabelBM(kMaxLevel, localised("text_max_level_upgrade_machine", ""), FontType(1), -1);
    if (maxLevelLabel) maxLevelLabel->setPos(0.11f * w, 0.12f * h);

    for (int i = 0; i < MAX_LEVEL; ++i) {
        auto* slot = new UpgradeMachineBellowButton(kFirstSlot + i, new Image("upgradeMachine/slot.png"));
        addButton(slot, kFirstSlot + i);
        slot->setPosition(-0.38f * w + 0.15f * w * static_cast<float>(i), -0.31f * h);
        auto* tip = new ToolTipTouchStringBehavior();
        tip->setPosToolTip(eng::Point(0, -0.1f * h));
        tip->setString(localised("text_bonus_upgrade_level_" + std::to_string(i), ""));
        slot->setToolTipString(tip);
        Image* slotImage = slot->getImage();
        // Slot i carries i + 1 small stars, the level it stands for. Slot 2 gets three, at -0.1, 0
        // and 0.1 of the slot's width.
        for (int k = 0; k <= i; ++k) {
            new Image(slotImage, "upgradeMachine/sao_nho.png",
                      (-0.2f + 0.1f * static_cast<float>(k + 1)) * slotImage->getWidth(),
                      0.35f * slotImage->getHeight());
        }
        bonusSlots[i] = slot;
    }
    for (int i = 0; i < MAX_LEVEL; ++i) {
        emptyStars[i] = addImage("upgradeMachine/sao_2.png", kFirstEmptyStar + i, 0, 0);
        earnedStars[i] = addImage("upgradeMachine/sao_1.png", kFirstEarnedStar + i, 0, 0);
    }
    layOutStars(-0.4f * w, -0.11f * h);
    hide();
}

// An empty and an earned star share each position, and refresh shows exactly one of the pair. The
// row runs to the right from x in steps of a star's width.
void GuiUpgradeMachine::layOutStars(float x, float y) {
    for (int i = 0; i < MAX_LEVEL; ++i) {
        emptyStars[i]->setPos(x, y);
        earnedStars[i]->setPos(x, y);
        x += earnedStars[i]->getWidth();
    }
}

// The popup keeps only a plain pointer, and the dialog callbacks use it later, so the machine has
// to outlive its time in the popup.
void GuiUpgradeMachine::refreshWithMachine(Machine* shown) {
    machine = shown;
    refresh();
}

// Needs a machine and an up-to-date level, since the price is looked up for level + 1. It is
// called again before the dialog opens and before an item payment, because the stock may have
// changed since the last refresh.
void GuiUpgradeMachine::readRequirement() {
    requiredItem = machine->getProductRequire();
    requiredCount = machine->getProductRequireNumber();
    // A held count below 0 (the server's storage is not trusted) holds none.
    ownedCount = std::max(0, dataMgr ? dataMgr->getNumItemInventory(requiredItem) : 0);
    rubyPrice = 0;
    if (isShort()) {
        // The price is the next level's full ruby price times the missing share, rounded up. At a
        // full price of 5 with 7 of 10 units owned it is 5 * 3 / 10 = 1.5, so 2 rubies. The cast
        // to double keeps the fraction for ceil, and isShort rules out a required count of 0.
        rubyPrice = static_cast<int>(std::ceil(static_cast<double>(machine->getConfigGemUpdate(level + 1)) *
                                               (requiredCount - ownedCount) / requiredCount));
    }
}

// Rebuilds everything that depends on the machine or the stock, and can be called repeatedly. The
// level is read from the machine again, replacing the one processUpdateMachine counted up.
void GuiUpgradeMachine::refresh() {
    if (!machine || !background) return;
    level = machine->getUpgradeLevel();
    for (int i = 0; i < MAX_LEVEL; ++i) {
        earnedStars[i]->setVisible(i < level);
        emptyStars[i]->setVisible(i >= level);
    }
    if (titleLabel) titleLabel->setText(localised(machine->getTypeId() + "_name", "ten may").c_str());

    readRequirement();
    std::string icon = GUIReiceiveGift::getIconName(requiredItem);
    CStringUtils::replace(icon, "guiInfo/iconGold.png", kSmallGoldIcon);
    if (!icon.empty()) productIcon->replaceTexture(icon);
    // Back to scale 1 before measuring, so the scale from an earlier refresh cannot affect the new
    // one. If the small gold icon is 40 wide and this one 80, the scale becomes 1.1 * 40 / 80 =
    // 0.55.
    productIcon->setScale(1);
    const float iconWidth = productIcon->getWidth();
    const float iconScale = iconWidth > 0 ? 1.1f * smallIconWidth / iconWidth : 1;
    productIcon->setScale(iconScale);

    const bool short_ = isShort();
    // Whole-number percent: 1 of 3 gives 33. A requirement of 0 never counts as short, so it shows
    // 100 and never divides by zero.
    const int percent = short_ ? ownedCount * 100 / requiredCount : 100;
    if (priceLabel) priceLabel->setText(std::to_string(rubyPrice).c_str());
    rubyButton->setVisible(short_);
    itemButton->setVisible(!short_);
    // Shown again explicitly, because an earlier refresh for a machine at the top level may have
    // hidden them.
    progressBar->setVisible(true);
    productIcon->setVisible(true);
    if (countLabel) countLabel->setVisible(true);

    if (level < MAX_LEVEL) {
        layOutStars(-0.4f * width, -0.11f * height);
        if (maxLevelLabel) maxLevelLabel->setVisible(false);
    } else {
        // At the top level there is nothing left to buy: the star row moves and the maximum-level
        // label replaces the price, the count and the buttons.
        layOutStars(0, 0);
        rubyButton->setVisible(false);
        itemButton->setVisible(false);
        progressBar->setVisible(false);
        productIcon->setVisible(false);
        if (countLabel) countLabel->setVisible(false);
        if (maxLevelLabel) maxLevelLabel->setVisible(true);
    }
    if (countLabel) {
        countLabel->setText((std::to_string(ownedCount) + "/" + std::to_string(requiredCount)).c_str());
        // The icon sits left of the count, whose width depends on its digits, so this has to
        // follow the setText above.
        productIcon->setPos(
            countLabel->getPositionX() - countLabel->getWidth() / 2 - 0.8f * iconWidth * iconScale,
            productIcon->getPositionY());
    }
    progressBar->setPercent(static_cast<float>(percent), false);

    const ConfigRow* row = config ? findRow(config->getMachineTable(), machine->getTypeId()) : nullptr;
    if (row) {
        machinePicture->replaceTexture(cellText(row, "nameIconShop"));
        machinePicture->setScale(1.5f);
    }
    // Levels count from 1 and slots from 0, so level 1 fills slot 0. A slot is unlocked once the
    // machine has reached its level.
    for (int l = 1; l <= MAX_LEVEL; ++l) {
        UpgradeMachineBellowButton* slot = bonusSlots[l - 1];
        const std::string type = machine->getTypeBonusAtLevel(l);
        slot->setBonus(type);
        slot->setUnlock(level >= l);
        slot->setTextTip(getTextFromType(type, machine->getPercentBonusAtLevel(l)));
    }
}

void GuiUpgradeMachine::onButtonRelease(int id, eng::Touch*) {
    if (id == kClose) {
        hide();
    } else if (id == kUpgradeWithItems || id == kUpgradeWithRuby) {
        onUpgrade();
    }
}

// Nothing is paid here. Both buttons lead to this method, and the freshly computed price, not the
// button pressed, decides which dialog opens: 0 asks for the items, anything above asks for
// rubies.
void GuiUpgradeMachine::onUpgrade() {
    if (!machine || level >= MAX_LEVEL || busy) return;
    readRequirement();
    if (isShort() && rubyPrice == 0) {
        // The table gives no price for the shortfall: the items alone must pay, and they are short.
        eng::log("upgrade of machine %d refused: %d of %d %s, no ruby price", machine->getAutoId(),
                 ownedCount, requiredCount, requiredItem.c_str());
        if (effMgr) {
            const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
            effMgr->addEffText(eng::Point(visible.width / 2, visible.height / 2),
                               localised("TEXT_NOT_ENOUGH_RESOURCE", "TEXT_NOT_ENOUGH_RESOURCE"), 3);
        }
        return;
    }
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (!dialog) return;
    if (rubyPrice == 0) {
        dialog->initWithDataItemConfirm(requiredItem, requiredCount);
        dialog->setTextDetail(
            localised("txt_text_confirm_upgrade_machine_txt", "txt_text_confirm_upgrade_machine_txt"));
    } else {
        dialog->confirmDoAction(rubyPrice,
                                localised("text_confirm_upgrade_machine", "text_confirm_upgrade_machine"));
    }
    dialog->setEventMissItemListener(this);
}

void GuiUpgradeMachine::onDoMissItemListener(std::map<std::string, int>) {}

void GuiUpgradeMachine::onDoLassItemListener(std::map<std::string, int>) {
    if (!machine || busy) return;
    // The item path never upgrades with items short.
    readRequirement();
    if (isShort()) return;
    sendUpgradeMachine(machine->getAutoId(), false);
    processUpdateMachine();
}

// Being short of items is expected here, since the rubies cover the shortfall. The gem check comes
// before the effect and the request, so a refusal changes nothing.
void GuiUpgradeMachine::onDoCorfirmItemListener(std::map<std::string, int>) {
    if (!machine || busy || !dataMgr) return;
    if (!dataMgr->checkUseGem(rubyPrice, true)) return;
    if (effMgr) effMgr->addEffUseItem(eng::Point(0.55f * width, 0.57f * height), "ruby", -rubyPrice, 0, 3);
    sendUpgradeMachine(machine->getAutoId(), true);
    processUpdateMachine();
}

void GuiUpgradeMachine::sendUpgradeMachine(int autoId, bool useRuby) {
    SendUpgradeMachine request;
    request.putData(autoId, useRuby);
    sendRequest(request);
}

void GuiUpgradeMachine::processUpdateMachine() {
    if (!machine || !dataMgr) return;
    busy = true;
    // On the item path nothing is short, so rubyPrice is 0 and this takes no rubies.
    dataMgr->addXu(-rubyPrice);
    const int owned = std::max(0, dataMgr->getNumItemInventory(requiredItem));
    // Takes the required count but never more than is held: with 10 required and 4 owned, 4 units
    // go and the rubies pay for the other 6. A negative requirement takes nothing.
    dataMgr->addItemInventory(requiredItem, -std::min(std::max(requiredCount, 0), owned), true);
    // Raised before the flight starts, because doUpgrade and addStarEffect find the new star from
    // it. The star row itself changes only at the refresh after the flight.
    ++level;
    GameWorld* world = GameWorld::current();
    // Smelters share their level, so one payment raises each of them; for other types, or without
    // a world, only the shown machine rises.
    if (machine->getTypeId() == "smelter" && world) {
        for (Model* model : world->getListModelByType(machine->getKind(), "smelter")) {
            if (auto* smelter = dynamic_cast<Machine*>(model)) smelter->doUpgrade();
        }
    } else {
        machine->doUpgrade();
    }
    doUpgrade();
}

void GuiUpgradeMachine::doUpgrade() {
    // Clears stars left from an earlier flight, whose pointers the loop below would otherwise
    // overwrite.
    removeFlyingStars();
    // Level 3 is the star at index 2; the clamp keeps the index between 0 and 5.
    const int target = std::clamp(level, 1, MAX_LEVEL) - 1;
    const eng::Point p1 = earnedStars[target]->getPosition();
    const eng::Point p0 = itemButton->getImage()->getPosition();
    const float dx = p1.x - p0.x;
    // The middle point bends the path according to the horizontal distance. From (200, -40) to (0,
    // -40), dx is -200 and the point is (50, 70), so the stars swing above a straight line.
    const eng::BezierConfig path{p0, eng::Point(p0.x + dx * 0.75f, p0.y - dx * 0.55f), p1};
    for (int k = 0; k < kFlyingStars; ++k) {
        Image* star = addImage("upgradeMachine/sao_1.png", p0.x, p0.y);
        star->setScale(0.35f);
        flyingStars[k] = star;
        auto* flight = eng::Spawn::create(eng::Ease::sineIn(eng::BezierTo::create(0.7f, path)),
                                          eng::ScaleTo::create(0.7f, 1));
        // Stars leave 0.1 seconds apart and fly for 0.7. The tenth starts at 0.9 and lands at 1.6,
        // after all the others, so it alone carries the callback that ends the upgrade.
        auto* delay = eng::DelayTime::create(0.1f * static_cast<float>(k));
        if (k == kFlyingStars - 1) {
            star->runAction(eng::Sequence::create(delay, flight,
                                                  eng::CallFunc::create([this] { refreshAfterUpgrade(); })));
        } else {
            star->runAction(eng::Sequence::create(delay, flight));
        }
    }
}

void GuiUpgradeMachine::removeFlyingStars() {
    for (Image*& star : flyingStars) {
        if (!star) continue;
        // A star may end its own flight: it lives to the end of the frame.
        star->retain();
        star->autorelease();
        star->removeFromParent();
        star = nullptr;
    }
}

// Runs from the last star's own action, so that star is still in use when removeFlyingStars
// detaches it. Clearing busy here is what allows the next upgrade.
void GuiUpgradeMachine::refreshAfterUpgrade() {
    addStarEffect();
    refresh();
    busy = false;
    removeFlyingStars();
}

void GuiUpgradeMachine::addStarEffect() {
    if (!machine || level <= 0 || !getSurface()) return;
    eng::ParticleSystem* burst = EffectMgr::createBurst("particles/collect.plist");
    if (!burst) return;
    burst->setPosition(earnedStars[std::min(level, MAX_LEVEL) - 1]->getPosition());
    getSurface()->addChild(burst);
}

// Puts the percentage in place of "@@" in the localised text: "+@@%" with 15 becomes "+15%". An
// unknown bonus type gives an empty text.
std::string GuiUpgradeMachine::getTextFromType(const std::string& type, int percent) {
    std::string text;
    if (type == "gold") {
        text = localised("text_upgrade_machine_bonus_gold", "text_upgrade_machine_bonus_gold");
    } else if (type == "exp") {
        text = localised("text_upgrade_machine_bonus_exp", "");
    } else if (type == "time") {
        text = localised("text_upgrade_machine_reduce_time", "");
    } else {
        return "";
    }
    return utility ? utility->replaceString(text, "@@", std::to_string(percent)) : "";
}
