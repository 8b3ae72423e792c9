/*
 * Shows a list of gifts and reports to one listener how the popup was closed. addItemList copies
 * the usable entries, stores the listener and fills the table; showGui then picks the buttons for
 * the mode and shows the popup. That order matters, since addItemList runs clean(), which hides
 * both buttons and the stars again. Button releases and onListenerHide all end in notify, which
 * gives up the listener so that one closing yields one callback.
 */
#include "Game/Hud/GUIReiceiveGift.h"

#include "Effect/EffectMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Hud/ListenerGiftReceive.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/TableViewGiftReceivePayRubi.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

GUIReiceiveGift::~GUIReiceiveGift() = default;

void GUIReiceiveGift::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    float w = background->getWidth();
    float h = background->getHeight();

    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.46f * w, 0.36f * h);
        close->addBehavior(new BubbleBehavior());
    }
    if (BaseButton* receive = addButton(BTN_RECEIVE, "guiInventory/btnCheck.png")) {
        receive->setPosition(w / 2 - 0.5f * receive->image->getWidth(),
                             -h / 2 + 0.2f * receive->image->getHeight());
        receive->addBehavior(new BubbleBehavior());
    }
    rightStar = new Image(surface, "guiLevelUp/star_level.png", 0.34f * w, 0.3f * h);
    rightStar->setFlipX(true);
    leftStar = new Image(surface, "guiLevelUp/star_level.png", -0.34f * w, 0.3f * h);
    createScroll();

    titleLabel = addLabelBM(1, text("text_title_reiceive_gift"), FONT_OUTLINE_SMALL, -1);
    if (titleLabel) {
        titleLabel->setAnchorPoint(Point(0.5f, 0.5f));
        titleLabel->setPos(0, 0.39f * h);
    }
    detailLabel = addLabelBM(2, text("text_detail_receive_gift"), FONT_OUTLINE_SMALL, -1);
    if (detailLabel) {
        detailLabel->setAnchorPoint(Point(0.5f, 0.5f));
        detailLabel->setPos(0, 0.22f * h);
    }
    hide();
}

// Needs the background for its measures, so initGUI calls it after adding that image. An existing
// table is kept, which makes a repeated call do nothing.
void GUIReiceiveGift::createScroll() {
    if (giftTable || !surface) return;
    float w = background->getWidth();
    float h = background->getHeight();
    giftTable = TableViewGiftReceivePayRubi::create();
    if (!giftTable) return;
    giftTable->createWithSize(Size(0.8f * w, 0.65f * h), Size(0.8f * w, 0.22f * h), this);
    giftTable->setPosition(Point(-0.35f * w, -0.45f * h));
    surface->addChild(giftTable);
}

// The previous listener is dropped by clean() without a callback. The list must not be this
// popup's own getItemList(), because clean() empties that before the loop reads it. Null entries
// are skipped, and the layout below counts just the entries that were kept.
void GUIReiceiveGift::addItemList(const std::vector<ObjectItemGift*>& list, ListenerGiftReceive* listener) {
    clean();
    for (const ObjectItemGift* item : list) {
        if (!item) continue;
        // Gifts come from the server; an id that is not one names no picture the popup may open.
        if (!CStringUtils::isItemId(item->getItemId())) {
            eng::log("gift popup entry with an unusable item id, left out");
            continue;
        }
        // Stored by value, so the popup does not depend on the caller's objects after this call.
        items.push_back(*item);
    }
    // Pointers are taken in a second pass, once items has its final size: a push_back may move the
    // elements and would leave earlier pointers dangling.
    for (ObjectItemGift& item : items) itemList.push_back(&item);
    giftListener = listener;
    size_t n = itemList.size();
    // The table's corner depends on the count, as fractions of the background: one gift gives
    // (-0.1, -0.55), two give (-0.2, -0.55), three to six give (-0.35, -0.5). An empty list and
    // seven or more keep the starting values, the same spot createScroll uses.
    float x = -0.35f;
    float y = -0.45f;
    if (n == 1) {
        x = -0.1f;
        y = -0.55f;
    } else if (n == 2) {
        x = -0.2f;
        y = -0.55f;
    } else if (n >= 3 && n <= MAX_UNSCROLLED) {
        y = -0.5f;
    }
    // Six gifts stay fixed, a seventh turns dragging on in onTouchMoved.
    scrollable = n > MAX_UNSCROLLED;
    if (giftTable && background) {
        giftTable->setPosition(Point(x * background->getWidth(), y * background->getHeight()));
        giftTable->refreshList(itemList);
    }
}

// Puts the standard title and scale back each time, so a caller's own title must be set after this
// call. The detail text is not touched here, so one set after addItemList survives.
void GUIReiceiveGift::showGui(bool receiveMode) {
    setVisibleBtn(BTN_CLOSE, !receiveMode);
    setVisibleBtn(BTN_RECEIVE, receiveMode);
    if (rightStar) rightStar->setVisible(receiveMode);
    if (leftStar) leftStar->setVisible(receiveMode);
    setTextTitle(text("text_title_reiceive_gift"));
    setScaleTitle(1.0f);
    show();
}

void GUIReiceiveGift::setTextTitle(const std::string& value) {
    if (titleLabel) titleLabel->setText(value.c_str());
}

void GUIReiceiveGift::setScaleTitle(float scale) {
    if (titleLabel) titleLabel->setScale(scale);
}

void GUIReiceiveGift::setTextDetail(const std::string& value) {
    if (detailLabel) detailLabel->setText(value.c_str());
}

// Returns the popup to a neutral state with no buttons, stars, gifts or listener. The title's
// scale stays as it is until showGui sets it to 1.
void GUIReiceiveGift::clean() {
    setVisibleBtn(BTN_CLOSE, false);
    setVisibleBtn(BTN_RECEIVE, false);
    if (rightStar) rightStar->setVisible(false);
    if (leftStar) leftStar->setVisible(false);
    setTextDetail(text("text_detail_receive_gift"));
    setTextTitle(text("text_title_reiceive_gift"));
    clearList();
    giftListener = nullptr;
}

void GUIReiceiveGift::clearList() {
    // The pointers go before the objects they point into.
    itemList.clear();
    items.clear();
}

void GUIReiceiveGift::notify(bool received) {
    ListenerGiftReceive* listener = giftListener;
    // Forgotten before the callback runs, so a call to notify from inside the callback, or a later
    // one from onListenerHide, finds null and returns.
    giftListener = nullptr;
    if (!listener) return;
    if (received) {
        listener->onReceive();
    } else {
        listener->onClose();
    }
}

// The listener is told before hide(). In the other order, a hide that leads to onListenerHide
// would report a received gift as onClose.
void GUIReiceiveGift::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        notify(false);
        hide();
    } else if (id == BTN_RECEIVE) {
        notify(true);
        hide();
    }
}

// Any hiding that did not come from a button counts as closed without receiving; after a button
// release the listener is already gone and nothing happens.
void GUIReiceiveGift::onListenerHide() {
    notify(false);
}

// Accepts a touch anywhere while the popup is visible, without testing its position.
bool GUIReiceiveGift::onTouchBegan(Touch*, Event*) {
    return isVisible();
}

void GUIReiceiveGift::onTouchMoved(Touch* touch, Event* event) {
    if (scrollable && giftTable) giftTable->ccTouchMoved(touch, event);
}

void GUIReiceiveGift::onTouchEnded(Touch* touch, Event* event) {
    // Not tied to scrollable, unlike the moves, so the table still learns of the end of a touch
    // when the list is short.
    if (giftTable) giftTable->ccTouchEnded(touch, event);
}

// Works on the current list, which notify leaves in place, so a listener can call this from
// onReceive. A gift is skipped if no button has the id 1000 plus its index. The fourth effect
// argument grows by 0.15 per index, so the third gift gets 0.3. The list is emptied at the end,
// and a second call finds nothing to fly.
void GUIReiceiveGift::doEffFlyItem() {
    Size visible = Director::getInstance()->getVisibleSize();
    Point centre(visible.width / 2, visible.height / 2);
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (!getButton(BTN_ITEM_BASE + static_cast<int>(i)) || !effMgr) continue;
        effMgr->addEffHarvest(centre, itemList[i]->getItemId(), itemList[i]->getCount(), 0.15f * i, nullptr,
                              2);
        effMgr->playEffTicketShow(Point(0, 0), 3);
    }
    clearList();
}

// The first match wins: the three fixed ids, then decorations, then the product folder. A
// decoration tries its shop icon, then its configured sprite, then the placeholder, and never
// reaches the product folder. An id such as "abc" that is none of these gives "product/abc.png".
std::string GUIReiceiveGift::getIconName(const std::string& itemId) {
    if (itemId == "gold") return "guiInfo/iconGold.png";
    if (itemId == "ruby") return "payment_gem/icon_gem.png";
    if (itemId == "exp") return "guiInfo/iconExp.png";
    DecoMgr* decos = DecoMgr::shared();
    if (decos && decos->isDeco(itemId)) {
        std::string shopIcon = decos->getDecoData(itemId).iconShop;
        if (!shopIcon.empty()) return shopIcon;
        const ConfigMapSprite* sprite = config ? config->getConfigSprite(itemId) : nullptr;
        if (sprite && !sprite->path.empty()) return sprite->path;
        return "icon_none.png";
    }
    return "product/" + itemId + ".png";
}
