/*
 * Builds the stand's panel and feeds its scrolling row of slots from the road-shop manager. The
 * class is the table's data source: the table asks it for count, size and cells, and
 * tableCellAtIndex recycles cells between slots and the buy-slot entry. Tags tie the parts
 * together, since a tap reaches onSelectSlot with only the button, whose tag gives the slot. From
 * there the slot's record and whose farm is on display decide between collecting, buying, editing
 * and putting up a sale. createTable must run before the first show or hide can switch the touch
 * blocker.
 */
#include "Game/RoadShop/GUIRoadShop.h"

#include <cmath>

#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/ItemBtnFriend.h"
#include "Game/RoadShop/GUICreatNewSale.h"
#include "Game/RoadShop/GUIEditSale.h"
#include "Game/RoadShop/ItemGuiRoadShop.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/RoadShop/TouchPrevent.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TableSetup.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/ScreenUtils.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

using namespace eng;

namespace {
const char* const kSlotPicture = "guiRoadShop/slot.png";

// The size of a picture as the resource manager gives it; zero when it is missing.
Size pictureSize(const char* frame) {
    CScaleSprite* sprite = ResMgr::getSprite(frame);
    return sprite ? Size(sprite->getWidth(), sprite->getHeight()) : Size();
}

constexpr int kPostZOrder = -1;

// Returns null when the picture can't be made, so code that measures the result has to test it.
// The parent must exist.
CScaleSprite* addSprite(Node* parent, const char* frame, const Point& anchor, const Point& at) {
    CScaleSprite* sprite = CScaleSprite::create(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}
}  // namespace

// The scheduler calls back into this object and the dispatcher holds the blocker, so both
// registrations are undone before the object goes. Either service may already be gone at shutdown,
// hence the tests.
GUIRoadShop::~GUIRoadShop() {
    if (Scheduler* scheduler = Director::getInstance()->getScheduler())
        scheduler->unscheduleAllForTarget(this);
    if (touchBlocker) {
        if (TouchDispatcher* dispatcher = TouchDispatcher::current())
            dispatcher->removeTargetedDelegate(touchBlocker);
    }
}

// The touch blocker, made in createTable, marks the panel as built; a second call would otherwise
// schedule the tick and register the blocker twice.
void GUIRoadShop::initGUI() {
    if (!surface || touchBlocker) return;
    Size top = pictureSize("guiRoadShop/bg_shop_top.png");
    w = top.width;
    h = top.height;
    bottomBackground =
        addSprite(surface, "guiRoadShop/bg_shop_bottom.png", Point(0.5f, 0.5f), Point(w / 2, 0.4f * h));
    // Made between the two backgrounds, so the row of slots is drawn over the bottom picture and
    // under the top one.
    createTable();
    topBackground = addSprite(surface, "guiRoadShop/bg_shop_top.png", Point(0, 0), Point(0, 0));
    Size plate = pictureSize("guiRoadShop/name_bg.png");
    Point plateAt(0.5f * w, h - 0.75f * plate.height);
    addSprite(surface, "guiRoadShop/name_bg.png", Point(0.5f, 0.5f), plateAt);
    nameLabel = LabelBM::create(CCLocalizedString("Name", "Name").c_str(), FONT_OUTLINE_LARGE, -1,
                                TextHAlignment::Center);
    if (nameLabel) {
        nameLabel->setAnchorPoint(Point(0.5f, 0.5f));
        nameLabel->setPosition(plateAt);
        surface->addChild(nameLabel);
    }
    Size visible = Director::getInstance()->getVisibleSize();
    // The panel's origin is its lower left corner, so half the spare width centres it: a 1000 wide
    // view and an 800 wide panel give x = 100. It rests on the bottom edge.
    setPos((visible.width - w) / 2, 0);
    CScaleSprite* right = addSprite(surface, "guiRoadShop/right_bg.png", Point(1, 0), Point(w, 0));
    CScaleSprite* left = addSprite(surface, "guiRoadShop/left_bg.png", Point(0, 0), Point(0, 0));
    // The neighbours' posts stand behind the stand: over it they would hide its end slots.
    for (CScaleSprite* post : {right, left})
        if (post) post->setZOrder(kPostZOrder);
    // After the neighbour posts: the right post stands where the close button is, and must not hide it.
    if (BaseButton* close = addButton(BTN_CLOSE, "guiSetting/btn_close.png")) {
        close->setPosition(w - close->image->getWidth() / 2, h - close->image->getHeight());
        close->addBehavior(new BubbleBehavior());
    }
    previousButton = new ItemBtnFriend(BTN_PREVIOUS, true);
    addButton(previousButton, BTN_PREVIOUS);
    // The neighbour buttons sit on the posts and are placed from their size. If a post's picture
    // is missing its button still exists, just without a position of its own.
    if (left) previousButton->setPosition(0.56f * left->getWidth(), 0.86f * left->getHeight());
    previousButton->addBehavior(new BubbleBehavior());
    nextButton = new ItemBtnFriend(BTN_NEXT, true);
    addButton(nextButton, BTN_NEXT);
    if (right) nextButton->setPosition(w - 0.56f * right->getWidth(), 0.86f * right->getHeight());
    nextButton->addBehavior(new BubbleBehavior());
    // An interval of 0 asks for a call on every frame.
    Director::getInstance()->getScheduler()->schedule(this, &GUIRoadShop::updateShopData, 0, false);
    // Comes last because hide also disables the blocker, which has to exist by then.
    hide();
}

void GUIRoadShop::createTable() {
    // adopt takes over the reference that new created, so the pointer is the owner and no extra
    // release is needed.
    touchBlocker = eng::RefPtr<TouchPrevent>::adopt(new TouchPrevent());
    // The priorities form a ladder: table 7, slot buttons 8, blocker 9. Changing one of them
    // alters who is offered a touch first, so they have to be moved together.
    if (TouchDispatcher* dispatcher = TouchDispatcher::current())
        dispatcher->addTargetedDelegate(touchBlocker, kBlockerPriority, true);
    // Starts switched off; show and hide turn it on and off, so it acts only while the panel is
    // up.
    touchBlocker->setDisable();
    Size slot = pictureSize(kSlotPicture);
    // Cells are a little wider than the slot picture, which leaves the gaps between slots: a 100 x
    // 120 picture gives cells of 110 x 240. Both sizes must be known before the table is created,
    // because tableCellSizeForIndex hands them to it.
    cellWidth = 1.1f * slot.width;
    cellHeight = 2 * slot.height;
    // The view is one cell high and 0.96 of the panel wide, leaving a margin of 0.02 at each side.
    TableSetup setup(Size(0.96f * w, cellHeight));
    setup.horizontal().ownTouches().at(Point(0.02f * w, 0.06f * h));
    setup.touchPriority = kTablePriority;
    table = setup.create(this, this, surface);
}

void GUIRoadShop::updateShopData(float dt) {
    RoadShopMng::shared()->updateTime(dt);
}

void GUIRoadShop::show() {
    BaseGUI::show();
    if (UserInfo* shown = dataMgr ? dataMgr->getCurrentInfo() : nullptr) setName(shown->getFarmName());
    if (touchBlocker) touchBlocker->setEnable();
}

void GUIRoadShop::hide() {
    BaseGUI::hide();
    if (touchBlocker) touchBlocker->setDisable();
}

void GUIRoadShop::setName(const std::string& name) {
    if (!nameLabel) return;
    // A farm whose info came without a name (the built-in neighbour's) is named by its friend-list
    // entry, as the visit bar names it: the plate is never left blank.
    std::string shown = name;
    UserInfo* info = dataMgr ? dataMgr->getCurrentInfo() : nullptr;
    // The friend-list entry is looked up only for an empty name, and its farm name is preferred to
    // its plain name.
    if (shown.empty() && info && friendMgr)
        if (const FriendObj* entry = friendMgr->getObjectFriendNpc(info->getUId()))
            shown = entry->farmName.empty() ? entry->name : entry->farmName;
    nameLabel->setText(shown.c_str());
}

// Rebuilds the whole row, as needed when the number of slots or the farm changes. The offset is
// read before the reload, which may move it; with keepOffset false the row stays where the reload
// leaves it.
void GUIRoadShop::updateSlots(bool keepOffset) {
    if (!table) return;
    Point offset = table->getContentOffset();
    table->reloadData();
    if (keepOffset) table->setContentOffset(offset, false);
}

// Refreshes one slot without reloading the row. It follows the tags down from cell to button to
// view and gives up quietly at the first that is missing. A slot with no cell at the moment needs
// nothing, as tableCellAtIndex reads the record again when it scrolls into view.
void GUIRoadShop::updateSlotsAtIndex(int slot) {
    if (!table || slot < 0) return;
    TableViewCell* cell = table->cellAtIndex(static_cast<unsigned>(slot));
    if (!cell || cell->getTag() != slot) return;
    Node* button = cell->getChildByTag(slot + kSlotTagBase);
    auto* view = button ? dynamic_cast<ItemGuiRoadShop*>(button->getChildByTag(kSlotViewTag)) : nullptr;
    if (view) view->update(RoadShopMng::shared()->getShopItem(slot));
}

// Puts the friends that the two buttons would lead to on their faces. A negative index means there
// is none that way, and the button keeps what it showed before; other indexes must lie within the
// shown friend list.
void GUIRoadShop::updateFriendButton() {
    if (!friendMgr || !nextButton || !previousButton) return;
    const std::vector<FriendObj*>& list = friendMgr->getFriendShowList();
    if (list.empty()) return;
    RoadShopMng* mng = RoadShopMng::shared();
    for (auto [button, next] : {std::pair<ItemBtnFriend*, bool>{nextButton, true}, {previousButton, false}}) {
        const int index = mng->getFriend(next);
        if (index < 0) continue;
        const FriendObj* entry = list[index];
        button->setAvatar(entry->avatar, entry->uid, entry->socialId == FriendObj::kNoSocialId);
        button->setTextLevel(entry->level);
        button->setTextName(entry->name);
    }
}

Point GUIRoadShop::getSlotScreenPosition(int slot) {
    if (!table) return Point();
    Point offset = table->getContentOffset();
    // The centre of the slot's cell after scrolling. With cells 110 wide and the row scrolled to
    // -110, slot 3 is at -110 + 330 + 55 = 275 in the table. The result is then made relative to
    // the visible area's origin.
    Point inTable(offset.x + slot * cellWidth + cellWidth / 2, offset.y + cellHeight / 2);
    Point world = table->convertToWorldSpace(inTable);
    Point origin = Director::getInstance()->getVisibleOrigin();
    return Point(world.x - origin.x, world.y - origin.y);
}

Size GUIRoadShop::tableCellSizeForIndex(TableView*, unsigned) {
    return Size(cellWidth, cellHeight);
}

// The own farm gets one more cell for buying a slot until the row reaches kMaxCells: 12 slots give
// 13 cells, 50 slots stay at 50 and the buy cell is gone. Another farm, or a missing data manager,
// gives just the slots.
unsigned GUIRoadShop::numberOfCellsInTableView(TableView*) {
    const int slots = RoadShopMng::shared()->getCountOfSlot();
    if (!(dataMgr && dataMgr->isMyFarm())) return static_cast<unsigned>(slots);
    return static_cast<unsigned>(std::min(slots + 1, kMaxCells));
}

// Fills a cell from scratch with a single button, either the buy-slot picture or a slot view. The
// old content is removed first, so the button stays the cell's first child, where tableCellAtIndex
// looks for it. Null means that the button failed and the cell is empty.
Node* GUIRoadShop::buildCellContent(TableViewCell* cell, unsigned idx, bool buySlot) {
    cell->removeAllChildren();
    CButton* button = CButton::create(kSlotPicture, "", FONT_LARGE);
    if (!button) return nullptr;
    button->setPosition(cellWidth / 2, cellHeight / 2);
    button->addTargetWithActionForControlEvents(this, &GUIRoadShop::onSelectSlot,
                                                Control::EventTouchUpInside);
    button->setTouchPriority(kTablePriority + 1);
    cell->addChild(button);
    const Size size = button->getContentSize();
    if (buySlot) {
        // 3 lies just below kSlotTagBase, so it can't be mistaken for a slot: slot 0 has tag 4,
        // slot 1 has tag 5.
        button->setTag(kBuySlotTag);
        auto* picture = new Image("payment_gem/btn_add_item_gem_2.png");
        picture->setPosition(size.width / 2, 0.7f * size.height);
        button->addChild(picture);
        const float pw = picture->getWidth();
        const float ph = picture->getHeight();
        auto* gem = new Image("payment_gem/icon_gem_small.png");
        gem->setPosition(0.25f * pw, -0.25f * ph);
        picture->addChild(gem);
        if (LabelBM* price = LabelBM::create(std::to_string(RoadShopMng::kBuySlotRuby).c_str(),
                                             FONT_OUTLINE_SMALL, -1, TextHAlignment::Center)) {
            price->setAnchorPoint(Point(0.5f, 0.5f));
            price->setPosition(0.25f * pw - gem->getWidth(), -0.25f * ph);
            picture->addChild(price);
        }
    } else {
        button->setTag(static_cast<int>(idx) + kSlotTagBase);
        if (ItemGuiRoadShop* view = ItemGuiRoadShop::create(static_cast<int>(idx), size.width, size.height)) {
            view->setPosition(size.width / 2, size.height / 2);
            view->setTag(kSlotViewTag);
            button->addChild(view);
        }
    }
    return button;
}

// Supplies the cell for an index, reusing one that scrolled out when possible. A reused cell keeps
// its button only if it is of the kind wanted now; otherwise the content is rebuilt. In either
// case the tags and the record are set anew, since the cell may have stood for another slot.
TableViewCell* GUIRoadShop::tableCellAtIndex(TableView* view, unsigned idx) {
    const unsigned slots = static_cast<unsigned>(RoadShopMng::shared()->getCountOfSlot());
    const bool buySlot = idx >= slots;
    TableViewCell* cell = view->dequeueCell();
    Node* button = nullptr;
    if (cell) {
        if (!cell->getChildren().empty()) {
            Node* reused = cell->getChildren().front();
            // A button can leave the view while still pressed; without this it would come back
            // highlighted under another slot.
            if (auto* old = dynamic_cast<CButton*>(reused)) old->setHighlighted(false);
            const bool wasBuySlot = reused->getTag() == kBuySlotTag;
            if (wasBuySlot == buySlot) button = reused;
        }
    } else {
        cell = TableViewCell::create();
    }
    if (!button) {
        button = buildCellContent(cell, idx, buySlot);
    } else if (!buySlot) {
        // onSelectSlot works out the slot from this tag, so a stale one would act on the slot the
        // cell served before.
        button->setTag(static_cast<int>(idx) + kSlotTagBase);
    }
    // updateSlotsAtIndex compares this tag with the slot it wants. The buy cell's 1000 is far
    // above the 50 cells allowed on the own farm, so it matches none of those slots.
    cell->setTag(buySlot ? kBuySlotCellTag : static_cast<int>(idx));
    if (!buySlot && button) {
        if (auto* slotView = dynamic_cast<ItemGuiRoadShop*>(button->getChildByTag(kSlotViewTag)))
            slotView->update(RoadShopMng::shared()->getShopItem(static_cast<int>(idx)));
    }
    return cell;
}

// A release that ends a scroll is ignored, so dragging the row never buys or opens anything.
void GUIRoadShop::onSelectSlot(Ref* sender, unsigned) {
    auto* button = dynamic_cast<CButton*>(sender);
    if (!button || button->getTouchMoved()) return;
    button->setHighlighted(false);
    RoadShopMng* mng = RoadShopMng::shared();
    const int tag = button->getTag();
    if (tag == kBuySlotTag) {
        // The slot about to be added will take the buy cell's place, whose index equals the
        // current count: with 12 slots, numbered 0 to 11, the position asked for is that of index
        // 12.
        mng->requestBuySlot(getSlotScreenPosition(mng->getCountOfSlot()));
        return;
    }
    if (tag < kSlotTagBase) return;
    const int slot = tag - kSlotTagBase;
    RoadShopItem* record = mng->getShopItem(slot);
    if (!record || !dataMgr) return;
    const bool own = dataMgr->isMyFarm();
    const int level = dataMgr->getMyInfo()->getLevel();
    // Sold is tested before the count, so a sold slot is collected whatever its count still says.
    // Only the owner can collect; a visitor's tap does nothing.
    if (record->sold) {
        if (own) mng->processGetSoldItem(static_cast<char>(slot));
    } else if (record->count != 0) {
        // An item above the player's level can't be opened, and this holds on the own stand as
        // well as on a friend's.
        if (config && level < config->getLevelItem(record->itemId)) return;
        if (own) {
            // The panel closes before the dialog opens, which also switches off the touch blocker
            // that would otherwise stay active beneath it.
            hide();
            if (guiMgr && guiMgr->editSale) guiMgr->editSale->show(slot);
        } else {
            mng->processBuyItem(static_cast<char>(slot));
        }
    } else if (own) {
        hide();
        if (guiMgr && guiMgr->creatNewSale) guiMgr->creatNewSale->show(slot, GUICreatNewSale::TYPE_ROAD_SHOP);
    }
}

void GUIRoadShop::onTouchFirstBegan(Touch* touch, Event*) {
    // A drag that ended off the buttons must not swallow the next tap.
    touchMoved = false;
    if (touch) touchStart = touch->getLocation();
}

void GUIRoadShop::onTouchMoved(Touch* touch, Event*) {
    if (!touch) return;
    Point at = touch->getLocation();
    // The distance is taken from where the touch began, not from the last move, so a slow drag
    // counts too. At a scale of 2 the limit is 80: a shift of 50 and 60 is about 78 and still a
    // tap. Once set, the flag stays even if the finger returns.
    if (std::hypot(at.x - touchStart.x, at.y - touchStart.y) > 40 * ScreenUtils::defaultScale())
        touchMoved = true;
}

void GUIRoadShop::onButtonRelease(int id, Touch*) {
    // The release at the end of a drag is used up here, and the flag is cleared for the next tap.
    if (touchMoved) {
        touchMoved = false;
        return;
    }
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_NEXT:
            RoadShopMng::shared()->gotoFriend(true);
            break;
        case BTN_PREVIOUS:
            RoadShopMng::shared()->gotoFriend(false);
            break;
        default:
            break;
    }
}
