/*
 * Lays out a list of items as buttons on a bubble chosen by their number, and hands drags and
 * releases on them to doDragItem and doReleaseItem. showWithItemList hides the old content, stores
 * the list, sets up the tabs and then makes or reuses one button per item id. buttonItems and
 * itemButtons map button ids and item ids to each other, while countLabels keeps the stock labels
 * for later updates. Buttons outlive the list they were made for, so hiding has to come first.
 * initGUI must run before any list is shown, as it makes the backgrounds and tab marks.
 */
#include "Game/Context/ContextBase.h"

#include <algorithm>

#include "Game.h"
#include "Game/Context/ContextAction.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DragMoveBehavior.h"
#include "Gui/EmergeBehavior.h"
#include "Gui/Image.h"
#include "Gui/MoveBackBehavior.h"
#include "Gui/NoteBehavior.h"
#include "Gui/RenderingSurface.h"
#include "Gui/SoundBehavior.h"
#include "Gui/StickBehavior.h"
#include "Gui/TooltipUnlockBehavior.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Gui/VisibleRect.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {

// The backgrounds are made in this order; each is filed under its own number.
constexpr int kBackgroundOrder[5] = {3, 2, 1, 4, 5};

// Buttons with these actions get no move-back, drag or stick behaviour.
bool isRotateOrStore(int action) {
    return action == action::kRotate || action == action::kStore || action == action::kStoreDeco;
}

// Actions whose buttons carry a stock badge. An action left out here gets no badge and no entry in
// countLabels, so updateLabelBtn passes it by.
bool showsCount(int action) {
    switch (action) {
        case action::kFeedAnimals:
        case action::kCutDeadTree:
        case action::kSow:
        case action::kChopForest:
        case action::kFeedPets:
        case action::kReviveTree:
        case action::kCutBushFlower:
        case action::kMining:
        case action::kFishingBoatTool:
        case action::kCountedTool:
            return true;
        default:
            return false;
    }
}

// Without dataMgr the stock reads as 0, and without utility the number is written plainly.
std::string stockText(const std::string& itemId) {
    const int count = dataMgr ? dataMgr->getInventory()->getNumByType(itemId) : 0;
    return utility ? utility->pointNumber(count) : std::to_string(count);
}

MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}

}  // namespace

void ContextBase::initGUI() {
    for (int number : kBackgroundOrder) {
        Image* bg = addImage("context/imageContext" + std::to_string(number) + ".png", number, 0, 0);
        bg->setAnchorPointImage(eng::Point(1, 0));
        // Filed by number, not by order of making: image 3 is made first but sits at index 2.
        // Lookups therefore use the number minus one.
        backgrounds[number - 1] = bg;
    }
    BaseButton* next = addButton(kNextTabButton, "context/btnNextCrop.png");
    next->addBehavior(new BubbleBehavior());
    const float w = next->image->getWidth();
    const float h = next->image->getHeight();
    const float W = backgrounds[4]->getWidth();
    const float H = backgrounds[4]->getHeight();
    // Measured from background 5, whose bottom right corner is the origin. With w = 40 and W = 300
    // the button stands at x = -280, 20 points in from the bubble's left edge.
    next->setPosition(w / 2 - W, h / 2 - H / 6);

    const eng::Point first(next->image->getPosition().x + 0.8f * w, next->image->getPosition().y - 0.05f * h);
    float x = first.x;
    for (int i = 0; i < kTabMarks; ++i) {
        Image* mark = addImage("context/imgTabContext.png", kFirstTabMark + i, x, first.y);
        // A step of one and a half widths leaves half a mark's width between neighbours.
        x += 1.5f * mark->getWidth();
    }
    // Starts on the first mark; showCurTab moves it from mark to mark.
    addImage("context/imgTabCurContext.png", kCurrentTabMark, first.x, first.y);
    clean();
    setVisible(false);
}

void ContextBase::setPos(float x, float y) {
    BaseGUI::setPos(x, y);
}

// Does nothing when already visible, so the scale of a shown window is left alone.
void ContextBase::show() {
    if (!surface || surface->isVisible()) return;
    surface->setVisible(true);
    surface->setScale(1.0f);
}

// One to four items have a background of their own; any other count takes number 5, so 7 gives 5
// and so does 0. The result is always 1 to 5, which lets callers index backgrounds with it minus
// one.
int ContextBase::backgroundFor(int count) {
    return count >= 1 && count <= 4 ? count : 5;
}

void ContextBase::setTabMarksVisible(bool visible) {
    for (int i = 0; i < kTabMarks; ++i)
        if (Image* mark = getImage(kFirstTabMark + i)) mark->setVisible(visible);
    if (Image* current = getImage(kCurrentTabMark)) current->setVisible(visible);
    setVisibleBtn(kNextTabButton, visible);
}

// The buttons are only hidden and stay in the maps, ready for the next list that names their
// items.
void ContextBase::hideAllItem() {
    for (const auto& entry : buttonItems)
        if (BaseButton* button = getButton(entry.first)) button->setVisible(false);
}

// Hides without forgetting: the items, both button maps and the count labels keep their contents.
void ContextBase::clean() {
    hideAllItem();
    setTabMarksVisible(false);
    for (Image* bg : backgrounds)
        if (bg) bg->setVisible(false);
}

// Without clean first, the button of an item missing from the new list would stay on screen. The
// background is chosen by the size of the whole list, not of one tab.
void ContextBase::showWithItemList(std::vector<itemContext> list, int perTab) {
    clean();
    items = std::move(list);
    const int count = static_cast<int>(items.size());
    visibleTabWithList(count, perTab);
    visibleItem();
    // A reused or new badge shows the stock of this moment from here on.
    updateLabelBtn();
    currentTab = 1;
    visibleBgContextCur(count);
}

// Shows the items without choosing a background or setting up tabs; the second argument is
// ignored.
void ContextBase::initWithList(std::vector<itemContext> list, int) {
    clean();
    items = std::move(list);
    visibleItem();
}

void ContextBase::visibleTabWithList(int count, int perTab) {
    // A window that asks for no paging gets one tab of everything.
    if (perTab <= 0) perTab = std::max(count, 1);
    // Rounds up: 7 items at 3 to a tab give 2 + 1 = 3 tabs, and an empty list gives 0.
    tabCount = count / perTab + (count % perTab ? 1 : 0);
    itemsPerTab = perTab;
    // With fewer than two tabs the marks and the next button stay hidden, as clean left them.
    if (tabCount < 2) return;
    // Capped at the marks that exist, so tabs beyond kTabMarks get none.
    for (int i = 0; i < std::min(tabCount, kTabMarks); ++i)
        if (Image* mark = getImage(kFirstTabMark + i)) mark->setVisible(true);
    // An earlier list may have left this marker on a later tab, so it goes back to the first mark.
    if (Image* current = getImage(kCurrentTabMark)) {
        if (Image* first = getImage(kFirstTabMark))
            current->setPos(first->getPosition().x, first->getPosition().y);
        current->setVisible(true);
    }
    setVisibleBtn(kNextTabButton, true);
}

void ContextBase::visibleBgContextCur(int count) {
    if (Image* bg = backgrounds[backgroundFor(count) - 1]) bg->setVisible(true);
}

// An id listed twice has a single button, which ends up at the later of its two places.
void ContextBase::visibleItem() {
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    std::vector<std::string> ids;
    for (const itemContext& item : items) {
        // The position is provisional; showItemOfAll sets the real one once the number of buttons
        // is known.
        addItemToBtn(item, eng::Point(0, 0));
        BaseButton* button = getBtnItemById(item.id);
        if (!button) continue;
        button->image->setAnchorPointImage(eng::Point(0.5f, 0.5f));
        // A locked item stays touchable so that its unlock tooltip still answers.
        button->setEnable(level >= item.unlockLevel);
        button->touchable = true;
        ids.push_back(item.id);
    }
    showItemOfAll(ids);
}

void ContextBase::addItemToBtn(const itemContext& item, const eng::Point& at) {
    // An item seen before keeps its button, id and icon. Its behaviours are removed first, since
    // adding them again would double them.
    if (BaseButton* button = getBtnItemById(item.id)) {
        button->setPosition(at.x, at.y);
        button->removeAllBehavior();
        addBehaviorBtn(button, item);
        return;
    }
    const int id = ++lastButtonId;
    // Both maps are written together: events arrive with a button id, while layout looks buttons
    // up by item id.
    buttonItems[id] = item.id;
    itemButtons[item.id] = id;
    BaseButton* button = addButton(id, item.icon);
    button->itemId = item.id;
    button->setPosition(at.x, at.y);
    addBehaviorBtn(button, item);
}

void ContextBase::addBehaviorBtn(BaseButton* button, const itemContext& item) {
    // A rebuilt button's old badge went with its behaviours.
    countLabels.erase(item.id);
    button->itemId = item.id;
    button->addBehavior(new EmergeBehavior());
    // Rotate and store buttons stay in place, so they get nothing that moves them.
    if (!isRotateOrStore(item.action)) {
        button->addBehavior(new MoveBackBehavior());
        button->addBehavior(new DragMoveBehavior());
    }
    auto* sound = new SoundBehavior();
    sound->soundId = item.sound;
    button->addBehavior(sound);
    if (!isRotateOrStore(item.action)) button->addBehavior(new StickBehavior());
    if (item.action == action::kSow || item.action == action::kFishingBoatTool) {
        button->addBehavior(new TooltipUnlockBehavior());
    } else if (item.action == action::kMachineSlot) {
        // A machine slot gets two tooltips: one fed from the item's flag and value, and an unlock
        // tooltip that is told the level here.
        auto* tooltip = new TouchTooltipBehavior();
        tooltip->isStorage = false;
        tooltip->isSlow = item.tooltipFlag != 0;
        tooltip->percent = item.tooltipValue;
        button->addBehavior(tooltip);
        auto* unlock = new TooltipUnlockBehavior();
        button->addBehavior(unlock);
        unlock->setLevelUnlock(item.unlockLevel);
    }
    if (showsCount(item.action)) {
        button->image->setZOrder(1);
        LabelBM* label = LabelBM::create(stockText(item.id).c_str(), FontType(1));
        // The badge exists once the behaviour is attached; only then can it take (and keep) the label.
        auto* note = new NoteBehavior();
        button->addBehavior(note);
        note->addLabel(label);
        // Kept so that updateLabelBtn can change the text without rebuilding the badge.
        countLabels[item.id] = label;
    }
}

void ContextBase::showItemOfAll(const std::vector<std::string>& ids) {
    const int n = static_cast<int>(ids.size());
    if (n == 0) return;
    // All places below are fractions of this background, counted from its bottom right corner,
    // which is why every x is negative.
    Image* bg = backgrounds[backgroundFor(n) - 1];
    const float w = bg ? bg->getWidth() : 0;
    const float h = bg ? bg->getHeight() : 0;
    std::vector<eng::Point> at;
    switch (n) {
        case 1:
            at.emplace_back(-w / 2, h / 2);
            break;
        case 2:
            // On a 200 by 100 bubble the two items stand at (-60, 60) and (-150, 50).
            at.emplace_back(-0.3f * w, 0.6f * h);
            at.emplace_back(at[0].x - 0.45f * w, at[0].y - 0.1f * h);
            break;
        case 3:
            // Two items stand one above the other on the right, and the third stands to their left
            // at a height halfway between them.
            at.emplace_back(-0.28f * w, 0.3f * h);
            at.emplace_back(at[0].x, at[0].y + 0.44f * h);
            at.emplace_back(at[1].x - 0.49f * w, at[1].y - 0.22f * h);
            break;
        case 4:
            at.emplace_back(-0.15f * w, 0.5f * h);
            // Each item stands 0.24 of the width left of the one before and slightly higher, so x
            // runs from -0.15 to -0.87 of the width.
            for (int i = 1; i < 4; ++i) at.emplace_back(at[i - 1].x - 0.24f * w, at[i - 1].y + 0.02f * h);
            break;
        default: {
            const eng::Point s(-0.2f * w, 0.4f * h);
            const eng::Point slots[5] = {s,
                                         {s.x, s.y + 0.4f * h},
                                         {s.x - 0.3f * w, s.y - 0.1f * h},
                                         {s.x - 0.35f * w, s.y + 0.3f * h},
                                         {s.x - 0.65f * w, s.y + 0.15f * h}};
            // The five slots repeat, so items 0, 5 and 10 share slot 0. With five to a tab, items
            // that share a slot belong to different tabs.
            for (int i = 0; i < n; ++i) at.push_back(slots[i % 5]);
        }
    }
    for (int i = 0; i < n; ++i) {
        BaseButton* button = getBtnItemById(ids[i]);
        if (!button) continue;
        button->setPosition(at[i].x, at[i].y);
        // Runs after the move so that the behaviours can follow the button to its new place.
        button->updatePosOfBehavior();
        button->setVisible(true);
    }
}

void ContextBase::showCurTab() {
    // Keeps the tab at 1 or above, so the range below does not start before the list.
    currentTab = std::max(currentTab, 1);
    Image* current = getImage(kCurrentTabMark);
    // Tabs count from 1 and marks from kFirstTabMark, hence the minus one. If there is no such
    // mark, the marker stays where it is.
    Image* mark = getImage(kFirstTabMark - 1 + currentTab);
    if (current && mark) current->setPos(mark->getPosition().x, mark->getPosition().y);
    const int size = static_cast<int>(items.size());
    const int from = (currentTab - 1) * itemsPerTab;
    // The last tab may be short: with 5 items at 3 to a tab, tab 2 covers indices 3 and 4.
    const int to = std::min(currentTab * itemsPerTab, size);
    for (int i = std::max(from, 0); i < to; ++i)
        if (BaseButton* button = getBtnItemById(items[i].id)) button->setVisible(true);
}

void ContextBase::doNextTab() {
    hideAllItem();
    // Wraps from the last tab to the first; with one tab or none it stays at 1.
    currentTab = currentTab >= tabCount ? 1 : currentTab + 1;
    showCurTab();
}

void ContextBase::visibleOneItem(const std::string& itemId) {
    hideAllItem();
    for (Image* bg : backgrounds)
        if (bg) bg->setVisible(false);
    setTabMarksVisible(false);
    if (BaseButton* button = getBtnItemById(itemId)) button->setVisible(true, false);
    // Makes the next onTouchEnded close the window.
    oneItemShown = true;
}

void ContextBase::updateLabelBtn() {
    for (auto& entry : countLabels)
        if (entry.second) entry.second->setString(stockText(entry.first).c_str());
}

// The item id is ignored and all the labels are refreshed.
void ContextBase::updateLabelBtnByItem(const std::string&) {
    updateLabelBtn();
}

// Null for an id that never got a button, so callers check the result.
BaseButton* ContextBase::getBtnItemById(const std::string& itemId) {
    auto found = itemButtons.find(itemId);
    return found == itemButtons.end() ? nullptr : getButton(found->second);
}

std::string ContextBase::getItemByIdBtn(int buttonId) const {
    auto found = buttonItems.find(buttonId);
    return found == buttonItems.end() ? std::string() : found->second;
}

// Searches only the current list and returns a copy. buttonItems also remembers items of earlier
// lists, so a known button can still lead to the default item here.
itemContext ContextBase::getItemContextControl(const std::string& itemId) const {
    for (const itemContext& item : items)
        if (item.id == itemId) return item;
    return itemContext();
}

void ContextBase::setPosByModel(Model* model) {
    if (!model) return;
    setPosByPosLogic(model->getPosLogic());
    // Has to follow setPosByPosLogic, which clears the key.
    if (surface) surface->setStandingBy(model->mapKey());
}

// Needs the background already chosen, as its box is what is kept on screen. With none visible the
// window goes straight to the tile's screen point and the map is not scrolled.
void ContextBase::setPosByPosLogic(const eng::Point& tile) {
    if (surface) surface->setStandingBy("");
    MapLayer* map = mapLayer();
    if (!map) return;
    eng::Point p = map->logicToScreen(tile);
    Image* shown = nullptr;
    for (Image* bg : backgrounds)
        if (bg && bg->isVisible()) {
            shown = bg;
            break;
        }
    if (shown) {
        // Keep the whole bubble on screen, and scroll the map so the object stays under it.
        const eng::Point anchor = shown->getAnchorPointImage();
        // The box is relative to the window's position: a background at (0, 0) anchored at (1, 0)
        // runs from minus its width to 0 and from 0 up to its height.
        const float left = shown->getPosition().x - shown->getWidth() * anchor.x;
        const float right = left + shown->getWidth();
        const float bottom = shown->getPosition().y - shown->getHeight() * anchor.y;
        const float top = bottom + shown->getHeight();
        p = VisibleRect::keepOnScreen(p, left, right, bottom, top);
        map->moveViewPointTo(map->logicToLocation(tile), p);
    }
    setPos(p.x, p.y);
}

// Acts only after visibleOneItem; clearing the flag makes the closing happen once.
void ContextBase::onTouchEnded(eng::Touch*, eng::Event*) {
    if (!oneItemShown) return;
    hide();
    oneItemShown = false;
}

void ContextBase::onButtonDrag(int id, eng::Touch* touch) {
    auto found = buttonItems.find(id);
    if (found == buttonItems.end()) return;
    doDragItem(touch, getItemContextControl(found->second));
    // The drag may have used up stock, so the counts are read again after it.
    updateLabelBtn();
}

void ContextBase::onButtonRelease(int id, eng::Touch* touch) {
    // Handled before the lookup, because this button stands for no item.
    if (id == kNextTabButton) {
        doNextTab();
        return;
    }
    auto found = buttonItems.find(id);
    if (found == buttonItems.end()) return;
    doReleaseItem(touch, getItemContextControl(found->second));
}
