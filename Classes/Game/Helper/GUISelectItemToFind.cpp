/*
 * Builds and drives the window in which the player picks an item to be found. initGUI lays out the
 * fixed parts and leaves the window hidden, and the first show adds the list. refresh opens a tab
 * with no preview; a tap on an item then reaches onTouchBtnItem through onButtonRelease, which
 * stores the item and enables the find button. That button hands the stored item to ZavaNpcObject
 * and closes the window.
 */
#include "Game/Helper/GUISelectItemToFind.h"

#include "Game/Helper/TableViewItemToFind.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {
// The key's text, or the key itself where it has none: missing, or written with an empty text.
std::string text(const std::string& key) {
    std::string found = CCLocalizedString(key.c_str(), "");
    return found.empty() ? key : found;
}
}  // namespace

GUISelectItemToFind::~GUISelectItemToFind() = default;

void GUISelectItemToFind::initGUI() {
    const Point origin = Director::getInstance()->getVisibleOrigin();
    const Size visible = Director::getInstance()->getVisibleSize();
    // The window stands at the centre of the visible area; the offsets below are fractions of the
    // background's size, counted from there.
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("guiRoadShop/create_bg.png", 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    addImage("bg/bg_view_road_shop.png", 0.27f * w, 0.1f * h);
    BaseButton* close = addButton(kClose, "guiSetting/btn_close.png");
    // Half the button's own size is taken off so that its edges, not its centre, meet the
    // background's corner: 800 wide with a button 60 wide gives x = 400 - 30 = 370.
    close->setPosition(w / 2 - close->image->getWidth() / 2, h / 2 - close->image->getHeight() / 2);
    tabSilo = addButton(kTabSilo, "guiRoadShop/btn_siro.png");
    tabSilo->setPosition(-0.42f * w, 0.252f * h);
    tabWarehouse = addButton(kTabWarehouse, "guiRoadShop/btn_ware_house.png");
    tabWarehouse->setPosition(-0.42f * w, 0.05f * h);
    // The preview is filed under the id that the list's first item takes too. It is therefore
    // untouchable, and onTouchBtnItem turns it away where it is still filed.
    holder = new BaseButton(kFirstItem, new Image("guiInfo/iconExp.png"));
    holder->touchable = false;
    if (surface) surface->addChild(holder->image);
    holder->setPosition(0.25f * w, 0.05f * h);
    keepBtnInGUI(kFirstItem, holder);
    nameLabel = addLabelBM(1, "00", FONT_OUTLINE_SMALL, -1);
    if (nameLabel) nameLabel->setPos(0.25f * w, 0.2f * h);
    expiryLabel = addLabelBM(2, text("text_time_expire_zava_hire"), FONT_OUTLINE_SMALL, -1);
    if (expiryLabel) expiryLabel->setPos(0.2f * w, -0.15f * h);
    // text hands back the key where there is no text. Here that must not be shown, so an unchanged
    // key becomes an empty label.
    const std::string advertised = text("advertise_3h");
    timeLabel = addLabelBM(3, advertised == "advertise_3h" ? "" : advertised, FONT_OUTLINE_SMALL, -1);
    if (timeLabel) {
        timeLabel->setAnchorPoint(Point(0.5f, 0.5f));
        timeLabel->setPos(0.25f * w, -0.22f * h);
    }
    findButton = addButton(kFind, "bg/btn_bg_1.png");
    findButton->setText(text("text_btn_find_item_zava"), FONT_OUTLINE_SMALL);
    findButton->setPosition(0.25f * w, -0.35f * h);
    if (LabelBM* title = addLabelBM(4, text("text_title_find_item_zava"), FONT_OUTLINE_SMALL, -1))
        title->setPos(-0.161f * w, 0.38f * h);
    for (BaseButton* button : {close, tabSilo, tabWarehouse, findButton})
        button->addBehavior(new BubbleBehavior());
    hide();
}

void GUISelectItemToFind::show() {
    // Made once and kept for later shows. The sizes come from the background, so initGUI has to
    // run first.
    if (!list && background) {
        const float w = background->getWidth();
        const float h = background->getHeight();
        list = TableViewItemToFind::create();
        if (list) {
            list->createWithSize(Size(0.4f * w, 0.75f * h), Size(0.6f * w, 0.2f * h));
            list->setPosition(-0.35f * w, -0.445f * h);
            if (surface) surface->addChild(list);
        }
    }
    BaseGUI::show();
}

void GUISelectItemToFind::refresh(int tab) {
    // The open tab stands in front of the window, the other behind it, in the strip the background
    // leaves clear at its left.
    tabSilo->image->setZOrder(tab == 0 ? 1 : -1);
    tabWarehouse->image->setZOrder(tab == 0 ? -1 : 1);
    if (list) list->refreshList(tab);
    // pickedItem keeps its old value here; the find button stays disabled until onTouchBtnItem
    // writes a new one.
    findButton->setEnable(false);
    holder->setVisible(false);
    if (nameLabel) nameLabel->setVisible(false);
    const bool timed = !ZavaNpcObject::share()->canHireFree();
    if (timeLabel) timeLabel->setVisible(timed);
    if (expiryLabel) expiryLabel->setVisible(timed);
}

// TableViewItemToFind calls this for the buttons of a row it fills. A button filed under 5 and
// reused for position 8 moves to id 13; if entry 5 stayed, one button would answer to two ids.
void GUISelectItemToFind::fileItemButton(int id, BaseButton* button) {
    if (!button) return;
    // A recycled row's button leaves the id it was filed under before.
    for (auto it = buttons.begin(); it != buttons.end();)
        it = it->first >= kFirstItem && it->second == button && it->first != id ? buttons.erase(it) : ++it;
    addBtnInGUI(id, button);
    button->id = id;
}

void GUISelectItemToFind::onButtonRelease(int id, Touch*) {
    switch (id) {
        case kClose:
            hide();
            break;
        case kTabSilo:
            refresh(0);
            break;
        case kTabWarehouse:
            refresh(1);
            break;
        case kFind:
            // The request goes out before the clear, which empties the very string passed to it.
            ZavaNpcObject::share()->doRequestItem(pickedItem);
            pickedItem.clear();
            hide();
            break;
        default:
            onTouchBtnItem(id);
            break;
    }
}

void GUISelectItemToFind::onTouchBtnItem(int id) {
    // Ids up to kFind belong to the window's own buttons.
    if (id <= kFind) return;
    BaseButton* button = getButton(id);
    if (!button || button == holder) return;
    pickedItem = button->itemId;
    holder->image->replaceTexture("product/" + pickedItem + ".png");
    if (!findButton->isEnable()) findButton->setEnable(true);
    holder->setVisible(true);
    if (nameLabel) {
        nameLabel->setVisible(true);
        // The name's key is the item id with "_name" added; an item without a name shows that key.
        nameLabel->setText(text(pickedItem + "_name").c_str());
    }
}

void GUISelectItemToFind::updateTime(float) {
    ZavaNpcObject::share()->showHireTimeLeft(*this, timeLabel);
}

bool GUISelectItemToFind::onTouchBegan(Touch* touch, Event* event) {
    // The list is asked first, and a touch it takes does not reach BaseGUI.
    if (list && list->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUISelectItemToFind::onTouchMoved(Touch* touch, Event* event) {
    if (list) list->ccTouchMoved(touch, event);
}

void GUISelectItemToFind::onTouchEnded(Touch* touch, Event* event) {
    if (list) list->ccTouchEnded(touch, event);
}
