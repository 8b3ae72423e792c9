/*
 * Lays out the controls over the mine map and turns gestures on them into calls on the mine world.
 * Pressing a tool selects it, dragging it out of the tray previews its effect on the cell under
 * the finger, and letting go there attacks that cell. initGUI fills several vectors in parallel,
 * one entry per tool slot, and the other methods rely on their indexes matching. Counts, gifts and
 * time are read from dataMgr and the world when the refresh methods run, so these must be called
 * after a change.
 */
#include "Game/MineBox/GuiMineMain.h"

#include <algorithm>

#include "Game.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUITextInfo.h"
#include "Game/MineBox/CombackInitialBehavior.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/DragMoveBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/StickBehavior.h"
#include "Gui/ToolTipTouchStringBehavior.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace {

// The order is shared with the tray: index i also picks the picture numbered i + 1 and the button
// BTN_TOOL_FIRST + i. Index 2, for example, is the demolition charge, drawn with tool_3.png.
// Reordering this list alone would show counts under the wrong tools.
const char* const kToolItems[GuiMineMain::kTools] = {"tool_pickaxe", "tool_dynamite",
                                                     "tool_demolition_charge", "tool_shovel"};
constexpr const char* kSlot = "mineMap/1.png";
constexpr const char* kSlotSelected = "mineMap/2.png";
// The pickaxe count shows once the tutorial has passed its pickaxe gift.
constexpr int kPickaxeShownFromStep = 3;
// A tool counts as pulled out of the tray beyond this part of the tray's width.
constexpr float kPullOut = 0.2f;

MineMapWorld* world() {
    return game ? game->mineMapWorld : nullptr;
}

void scaleImage(Image* image, float scale) {
    image->setScale(scale);
    image->setScaleRoot(scale);
}

}  // namespace

GuiMineMain::~GuiMineMain() = default;

std::string GuiMineMain::toolItemId(int slot) {
    // A slot outside the tray gives an empty string, so callers may pass an unchecked index.
    return slot >= 0 && slot < kTools ? kToolItems[slot] : "";
}

void GuiMineMain::initGUI() {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    // Train button, beside the gold bar's ruby icon.
    btnTrain = addButton(BTN_TRAIN, "mineMap/btnTrain.png");
    if (btnTrain) {
        btnTrain->addBehavior(new BubbleBehavior());
        // Without the gold bar the button is placed from the left edge of the screen.
        const float gemX = guiMgr && guiMgr->goldInfo ? guiMgr->goldInfo->getPosIconGem().x : 0;
        btnTrain->setPosition(gemX + 0.5f * btnTrain->image->getWidth(), 0.6f * btnTrain->image->getHeight());
    }
    // Gift box with the opened-chest counter, at the top right.
    if (BaseButton* gift = addButton(BTN_GIFT_BOX, "mineMap/hopqua.png")) {
        imgGiftBox = gift->image;
        gift->addBehavior(new BubbleBehavior());
        auto* tooltip = new ToolTipTouchStringBehavior();
        tooltip->setString(CCLocalizedString("tool_tip_touch_gift_btn", ""));
        gift->addBehavior(tooltip);
        // Scaled before it is placed, the other way round from the back button below, so the two
        // sets of offsets are not interchangeable.
        scaleImage(imgGiftBox, 0.6f);
        gift->setPosition(v.width - 0.5f * imgGiftBox->getWidth(),
                          v.height - 0.85f * imgGiftBox->getHeight());
        // A placeholder until refreshGiftBox writes the opened and total numbers.
        lbGift = LabelBM::create("4", FONT_OUTLINE_LARGE, -1, eng::TextHAlignment::Center);
        if (lbGift) imgGiftBox->addChild(lbGift);
    }
    // The way back, at the bottom left: placed at its full size, then scaled.
    btnBack = addButton(BTN_BACK, "guiFriend/btnBackHome.png");
    if (btnBack) {
        btnBack->addBehavior(new BubbleBehavior());
        btnBack->setPosition(0.3f * btnBack->image->getWidth(), 0.25f * btnBack->image->getHeight());
        scaleImage(btnBack->image, 0.6f);
    }
    // The tool tray at the left edge, a quarter of it off screen.
    sprTray = CScaleSprite::create("mineMap/ta.png");
    // Read after the button was scaled; half of it lifts the tray above the middle of the screen,
    // clear of the button in the corner.
    const float backHeight = btnBack ? btnBack->image->getHeight() : 0;
    if (sprTray) {
        sprTray->setAnchorPoint(eng::Point(0, 0.5f));
        sprTray->setPosition(eng::Point(-0.25f * sprTray->getWidth(), 0.5f * v.height + 0.5f * backHeight));
        surface->addChild(sprTray);
    }
    const float trayW = sprTray ? sprTray->getContentSize().width : 0;
    const float trayH = sprTray ? sprTray->getContentSize().height : 0;
    for (int i = 0; i < kTools; ++i) {
        auto* slot = new Image(kSlot);
        if (sprTray) sprTray->addChild(slot);
        // Slots run from top to bottom: in a tray 400 high their centres are at 340, 248, 156 and
        // 64.
        slot->setPos(0.5f * trayW, 0.85f * trayH - i * 0.23f * trayH);
        imgSlots.push_back(slot);
        slotFrames.push_back(kSlot);
        // The slot is passed as the button's parent, so the tool's position is counted within its
        // slot.
        BaseButton* tool =
            addButton(BTN_TOOL_FIRST + i, "mineMap/tool_" + std::to_string(i + 1) + ".png", slot);
        tool->addBehavior(new BubbleBehavior());
        tool->addBehavior(new CombackInitialBehavior());
        tool->addBehavior(new DragMoveBehavior());
        tool->addBehavior(new StickBehavior());
        scaleImage(tool->image, 0.8f);
        btnTools.push_back(tool);
        // The home position, recorded before any drag can move the tool; pulledOut measures from
        // it.
        posTools.push_back(tool->image->getPosition());
        LabelBM* count = LabelBM::create("1000", FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
        if (count) {
            count->setPosition(eng::Point(0, -0.25f * tool->image->getHeight()));
            count->setAnchorPoint(eng::Point(0, 0.5f));
            count->setScale(0.6f);
            slot->addChild(count, 1200);
        }
        // Pushed even when the label could not be made, so that later labels keep the index of
        // their slot. Users of getToolCountLabel must therefore expect null.
        lbNumTools.push_back(count);
    }
    // The departure clock, at the top centre.
    imgClock = new Image("mineMap/dongho1.png");
    scaleImage(imgClock, 0.7f);
    imgClock->setPos(0.5f * v.width, v.height - 0.6f * imgClock->getHeight());
    lbTime = LabelBM::create("text", FONT_OUTLINE_LARGE, -1, eng::TextHAlignment::Center);
    if (lbTime) imgClock->addChild(lbTime);
    surface->addChild(imgClock);
    hide();
}

void GuiMineMain::show() {
    BaseGUI::show();
    // Each opening starts with the first tool selected, whatever was chosen before.
    hightLightButton(0);
}

BaseButton* GuiMineMain::getToolButton(int slot) const {
    return slot >= 0 && slot < static_cast<int>(btnTools.size()) ? btnTools[static_cast<size_t>(slot)]
                                                                 : nullptr;
}

Image* GuiMineMain::getSlot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(imgSlots.size()) ? imgSlots[static_cast<size_t>(slot)]
                                                                 : nullptr;
}

const std::string& GuiMineMain::getSlotFrame(int slot) const {
    // The method returns a reference, so the fallback must outlive the call; a temporary would
    // leave it dangling. getToolHome does the same with a point.
    static const std::string none;
    return slot >= 0 && slot < static_cast<int>(slotFrames.size()) ? slotFrames[static_cast<size_t>(slot)]
                                                                   : none;
}

LabelBM* GuiMineMain::getToolCountLabel(int slot) const {
    return slot >= 0 && slot < static_cast<int>(lbNumTools.size()) ? lbNumTools[static_cast<size_t>(slot)]
                                                                   : nullptr;
}

const eng::Point& GuiMineMain::getToolHome(int slot) const {
    static const eng::Point none;
    return slot >= 0 && slot < static_cast<int>(posTools.size()) ? posTools[static_cast<size_t>(slot)] : none;
}

void GuiMineMain::setSlotFrame(int slot, const std::string& frame) {
    Image* image = getSlot(slot);
    if (!image) return;
    image->replaceTexture(frame);
    // Records the name next to the texture change so that getSlotFrame reports what was last set.
    // The index is valid here because getSlot has already refused the others.
    slotFrames[static_cast<size_t>(slot)] = frame;
}

void GuiMineMain::hightLightButton(int index) {
    MineMapWorld* w = world();
    if (!w) return;
    // Read before setSelectedTool replaces it. The old slot is reset first and the new one framed
    // last, so choosing the tool that is already selected still ends with the selected frame.
    const int old = w->getSelectedTool();
    if (Image* slot = getSlot(old)) slot->setScale(1.0f);
    setSlotFrame(old, kSlot);
    w->setSelectedTool(index);
    setSlotFrame(index, kSlotSelected);
}

void GuiMineMain::onButtonTouched(int id, eng::Touch*) {
    if (id >= BTN_TOOL_FIRST && id <= BTN_TOOL_LAST) hightLightButton(id - BTN_TOOL_FIRST);
}

eng::Point GuiMineMain::cellUnder(eng::Touch* touch) const {
    MineMapWorld* w = world();
    MineMap* map = w ? w->getMineMap() : nullptr;
    // With no touch or no mine layer the result is (-1, -1) in place of a cell.
    if (!touch || !map) return eng::Point(-1, -1);
    // The visible origin is subtracted first: a touch at (110, 70) with an origin of (10, 20) is
    // looked up as (100, 50).
    return map->screenToLogic(touch->getLocation() - eng::Director::getInstance()->getVisibleOrigin());
}

bool GuiMineMain::pulledOut(int id) const {
    const int slot = id - BTN_TOOL_FIRST;
    BaseButton* tool = getToolButton(slot);
    if (!tool || !tool->image || !sprTray) return false;
    // Only movement to the right counts, away from the screen edge the tray stands at. In a tray
    // 200 wide the tool must be more than 40 past its home; dragging it up, down or left along the
    // tray does nothing.
    return tool->image->getPositionX() - getToolHome(slot).x > kPullOut * sprTray->getContentSize().width;
}

void GuiMineMain::onButtonDrag(int id, eng::Touch* touch) {
    if (id < BTN_TOOL_FIRST || id > BTN_TOOL_LAST) return;
    MineMapWorld* w = world();
    // Dragging back into the tray merely stops further calls; an effect already drawn stays until
    // the release removes it.
    if (w && pulledOut(id)) w->effectByTool(id - 1, cellUnder(touch));
}

void GuiMineMain::onButtonRelease(int id, eng::Touch* touch) {
    MineMapWorld* w = world();
    if (id == BTN_BACK) {
        if (game) game->visitMineMap(false);
    } else if (id == BTN_TRAIN) {
        if (game) game->visitMineMap(false);
        // Calls checkFinish after leaving the map, the same order as in checkHasCurrentMap; the
        // plain back button leaves without it.
        if (w) w->checkFinish();
    } else if (id >= BTN_TOOL_FIRST && id <= BTN_TOOL_LAST) {
        // A tool let go inside the tray does not attack, so a simple tap just selects it.
        if (w && pulledOut(id)) w->attackByTool(id - 1, cellUnder(touch));
        // Reads the counts again, since the attack may have changed the inventory.
        refresh();
    }
    // Runs for every released button, so a preview from a drag does not stay on the map whether or
    // not an attack followed.
    if (w) w->removeEffect();
}

void GuiMineMain::refresh() {
    MineMapWorld* w = world();
    if (!dataMgr) return;
    for (int i = 0; i < kTools; ++i) {
        int n = dataMgr->getNumItemInventory(kToolItems[i]);
        // Changes the label only, not the inventory: with 50 pickaxes owned, step 2 shows 0 and
        // step 3 shows 50.
        if (i == 0 && w && w->getTutStep() < kPickaxeShownFromStep) n = 0;
        if (LabelBM* label = getToolCountLabel(i)) label->setText(std::to_string(n).c_str());
    }
}

void GuiMineMain::refreshGiftBox() {
    MineMapWorld* w = world();
    if (!w) return;
    const int left = w->getNumberGiftLeft();
    const int total = w->getNumberGiftTotal();
    if (lbGift)
        lbGift->setText((std::to_string(std::max(0, total - left)) + "/" + std::to_string(total)).c_str());
    // The gift box and the train button take turns: once no gift is left, the box goes and the
    // train button appears with a tint to draw the eye.
    if (left == 0) {
        if (imgGiftBox) imgGiftBox->setVisible(false);
        if (btnTrain) {
            btnTrain->setVisible(true);
            btnTrain->image->addEffNotifytint();
        }
    } else {
        if (imgGiftBox) imgGiftBox->setVisible(true);
        if (btnTrain) btnTrain->setVisible(false);
    }
}

void GuiMineMain::playGiftBoxHightLight() {
    if (imgGiftBox) imgGiftBox->addEffectBubble3Time();
}

void GuiMineMain::updateTime() {
    MineMapWorld* w = world();
    // Does no work while the screen is hidden, so it can be called regularly.
    if (!isVisible() || !w || !lbTime || !utility) return;
    // The clock shows the time left, the departure time minus the game clock: departure at 1000
    // and a clock at 940 leave 60 to format.
    lbTime->setText(utility->convertToStringTime(w->getTimeDeparture() - GameClock::now()).c_str());
}

void GuiMineMain::checkHasCurrentMap() {
    MineMapWorld* w = world();
    // Goes on only when the world has no current map while the mine layer is still visible, so a
    // player who is elsewhere gets no message.
    if (!w || w->hasMineMapCurrent() || !w->getMineMap() || !w->getMineMap()->isVisible()) return;
    if (GUITextInfo* info = guiMgr ? guiMgr->textInfo : nullptr) {
        info->setTextDetail(CCLocalizedString("text_info_time_minemap_out", ""), TEXT_INFO_CLOSE);
        info->show();
    }
    // Leaving does not depend on the message above: without a text window the player is still
    // taken out and checkFinish still runs.
    if (game) game->visitMineMap(false);
    w->checkFinish();
}
