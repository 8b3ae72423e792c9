/*
 * Runs a screen with two tabs, one selling service time through the pack panel and one ordering
 * products by count. Choosing a product in the table loads its present order into the editor
 * fields, the step buttons change editCount, and the order button hands the result to
 * AutoPlayObject. Orders placed during a visit set orderChanged, and hide() then sends the list
 * once. When the service has run out, both refresh() and an attempted order lead back to the
 * buying tab.
 */
#include "Game/AutoPlay/GUIUfosAuto.h"

#include <algorithm>

#include "Effect/EffectMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/TableViewItem.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/RepeatActionBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"

using namespace eng;

namespace {
AutoPlayObject* service() {
    return AutoPlayObject::share();
}
}  // namespace

GUIUfosAuto::~GUIUfosAuto() {
    // The product table's rows own the product buttons.
    for (auto it = buttons.begin(); it != buttons.end();)
        it = it->first >= kFirstProduct ? buttons.erase(it) : ++it;
}

void GUIUfosAuto::initGUI() {
    hide();
}

void GUIUfosAuto::buildContent() {
    buildFrame(AutoPlayPackPanel::titleOf(TYPE_PACK_UFOS), true);
    const float w = frameWidth;
    const float h = frameHeight;
    ufoTabNode = Node::create();
    orderTabNode = Node::create();
    surface->addChild(ufoTabNode);
    surface->addChild(orderTabNode);
    panel.build(*this, ufoTabNode, TYPE_PACK_UFOS, w, h);

    // The tab buttons are added without a tab node as parent, so switching tabs doesn't hide them.
    tabUfoButton = addButton(kTabUfo, "guiAuto/tab_ufos.png");
    tabUfoButton->setPosition(-0.528f * w, 0.1f * h);
    tabOrderButton = addButton(kTabOrder, "guiAuto/tab_check.png");
    // Exactly one tab height below the first: with h 500 and an 80 high tab the two stand at y 50
    // and -30.
    tabOrderButton->setPosition(-0.525f * w, 0.1f * h - tabUfoButton->image->getHeight());

    auto* editor = new Image(orderTabNode, "bg/bg_view_road_shop.png", 0.23f * w, 0);
    const float pw = editor->getWidth();
    const float ph = editor->getHeight();
    decreaseButton = addButton(kDecrease, "guiRoadShop/btn_decrease.png", editor);
    decreaseButton->setPosition(-0.35f * pw, 0.05f * h);
    increaseButton = addButton(kIncrease, "guiRoadShop/btn_increase.png", editor);
    increaseButton->setPosition(0.36f * pw, 0.05f * h);
    for (BaseButton* button : {decreaseButton, increaseButton})
        button->addBehavior(new RepeatActionBehavior(this));
    itemIconButton = addButton(kItemIcon, "guiInfo/iconExp.png", editor);
    itemIconButton->setPosition(0, 0.05f * h);
    countLabel = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (countLabel) {
        countLabel->setAnchorPoint(Point(0.5f, 1));
        countLabel->setPos(0, -0.05f * h);
        editor->addChild(countLabel, 1);
    }
    orderButton = addButton(kOrder, "guiAuto/btnUfos.png", orderTabNode);
    orderButton->setPosition(editor->getPositionX(), editor->getPositionY() - 0.8f * ph);
    for (BaseButton* button :
         {tabUfoButton, tabOrderButton, decreaseButton, increaseButton, itemIconButton, orderButton})
        button->addBehavior(new BubbleBehavior());

    auto* listPicture = new Image(orderTabNode, "guiAuto/img_bg_item.png", -0.23f * w, -0.1f * h);
    const float lw = listPicture->getWidth();
    const float lh = listPicture->getHeight();
    productTable = TableViewItem::create();
    if (productTable) {
        // A row takes 30% of the list's height, so a little over three rows are visible at a time.
        productTable->createWithSize(Size(lw, lh), Size(lw, 0.3f * lh));
        productTable->setPosition(-0.42f * w, -0.435f * h);
        orderTabNode->addChild(productTable, 1);
    }
    // Comes after both tab nodes and tab buttons exist, because it uses all four.
    showTabUfo();
    contentBuilt = true;
}

void GUIUfosAuto::show() {
    // Hiding first also sends orders still pending if the screen was already open.
    hide();
    if (!contentBuilt) buildContent();
    if (productTable) productTable->refreshList();
    BaseGUI::show();
    resetRequireOrder();
    refresh();
}

void GUIUfosAuto::hide() {
    BaseGUI::hide();
    if (!orderChanged) return;
    // Cleared before sending, so several orders followed by repeated hide() calls give a single
    // send.
    orderChanged = false;
    service()->doSendListRequire();
}

void GUIUfosAuto::refresh() {
    // The panel reports true on run-out; while the service runs, the tab the player chose stays.
    if (contentBuilt && panel.refresh()) showTabUfo();
}

void GUIUfosAuto::updateTime(float) {
    if (contentBuilt) panel.updateTime();
}

void GUIUfosAuto::refrehsItem(const ItemAutoObject* record) {
    // A hidden screen can skip the update because show() refreshes the whole list.
    if (isVisible() && productTable) productTable->refreshItemLb(record);
}

bool GUIUfosAuto::isOrderTabShown() const {
    return orderTabNode && orderTabNode->isVisible();
}

void GUIUfosAuto::showTabUfo() {
    // The node is null until buildContent() has run, so this also protects the tab buttons used
    // below.
    if (!orderTabNode) return;
    orderTabNode->setVisible(false);
    ufoTabNode->setVisible(true);
    tabUfoButton->image->setLighter(true);
    tabOrderButton->image->setLighter(false);
}

void GUIUfosAuto::showTabOrder() {
    if (!orderTabNode) return;
    resetRequireOrder();
    ufoTabNode->setVisible(false);
    orderTabNode->setVisible(true);
    tabUfoButton->image->setLighter(false);
    tabOrderButton->image->setLighter(true);
}

// --- Count editor ---

void GUIUfosAuto::resetRequireOrder() {
    // An empty editItem means that no product is chosen, and orderEditedCount() refuses to order
    // then.
    if (!itemIconButton) return;
    editItem.clear();
    editCount = 0;
    if (countLabel) {
        countLabel->setText("0");
        countLabel->setVisible(false);
    }
    itemIconButton->setVisible(false);
    for (BaseButton* button : {decreaseButton, increaseButton, orderButton}) button->setEnable(false);
}

void GUIUfosAuto::showCount() {
    if (countLabel) countLabel->setText(Utility::convertIntLongToString(editCount).c_str());
}

void GUIUfosAuto::checkButtonEditNum() {
    increaseButton->setEnable(editCount < editMax);
    decreaseButton->setEnable(editCount > 0);
    // Ordering is possible when the count differs from the present order. With 3 ordered and a
    // maximum of 5, the order button is off at 3 and on at 4; at 5 it stays on but increase goes
    // off.
    orderButton->setEnable(editCount != service()->getNumItem(editItem));
}

void GUIUfosAuto::selectProduct(BaseButton* button) {
    editItem = button->itemId;
    itemIconButton->image->replaceTexture("product/" + editItem + ".png");
    itemIconButton->setVisible(true);
    if (countLabel) countLabel->setVisible(true);
    // Maximum and present count have to be loaded before checkButtonEditNum(), which compares
    // them.
    editMax = AutoPlayConfigObject::share()->getNumMaxOrderItem(editItem);
    editCount = service()->getNumItem(editItem);
    checkButtonEditNum();
    showCount();
    selectedButton = button;
}

void GUIUfosAuto::increaseItem(int step) {
    if (editCount >= editMax) return;
    // A step past the limit is cut: 8 plus 5 with a maximum of 10 gives 10. decreaseItem() does
    // the same at 0.
    editCount = std::min(editCount + step, editMax);
    showCount();
    checkButtonEditNum();
}

void GUIUfosAuto::decreaseItem(int step) {
    if (editCount <= 0) return;
    editCount = std::max(editCount - step, 0);
    showCount();
    checkButtonEditNum();
}

void GUIUfosAuto::orderEditedCount() {
    // A count of 0 is accepted, which lets the player take back an earlier order.
    if (editItem.empty() || editCount < 0) return;
    if (service()->isExpireUfosAuto()) {
        showTabUfo();
        return;
    }
    // On refusal the editor keeps its product and count, and nothing is marked for sending.
    if (!service()->doOrderItemAuto(editItem, editCount)) return;
    if (effMgr) {
        Image* image = orderButton->image;
        const Point at = image->getParent()->convertToWorldSpace(image->getPosition());
        effMgr->addEffText(Point(at.x - image->getWidth(), at.y),
                           CCLocalizedString("txt_success_order_ufos", ""), 3);
    }
    // Table rows reuse their buttons, so the remembered one may show another product by now; the
    // item id is compared before its label is changed. The tag is CellItem::kCountTag.
    if (selectedButton && selectedButton->itemId == editItem)
        if (auto* label = dynamic_cast<LabelBM*>(selectedButton->image->getChildByTag(12345)))
            label->setText(Utility::convertIntLongToString(service()->getNumItem(editItem)).c_str());
    // Has to follow the label update, since it clears editItem.
    resetRequireOrder();
    orderChanged = true;
}

// --- Buttons and touches ---

void GUIUfosAuto::fileProductButton(int id, BaseButton* button) {
    if (!button) return;
    // Drops the product ids this button was filed under before, so a recycled button answers to
    // its new id alone.
    for (auto it = buttons.begin(); it != buttons.end();)
        it = it->first >= kFirstProduct && it->second == button && it->first != id ? buttons.erase(it) : ++it;
    addBtnInGUI(id, button);
    button->id = id;
}

void GUIUfosAuto::onButtonRelease(int id, Touch*) {
    switch (id) {
        case kClose:
            hide();
            break;
        case kTabUfo:
            showTabUfo();
            break;
        case kTabOrder:
            showTabOrder();
            break;
        case kDecrease:
            decreaseItem(1);
            break;
        case kIncrease:
            increaseItem(1);
            break;
        case kOrder:
            orderEditedCount();
            break;
        default:
            onTouchBtnItem(id);
            break;
    }
}

void GUIUfosAuto::onTouchBtnItem(int id) {
    // Pack buttons have the ids 100 to 102; ids from kFirstProduct up belong to table products.
    if (id >= AutoPlayPackPanel::kFirstPack && id < AutoPlayPackPanel::kFirstPack + 3) {
        panel.onTouchPack(id);
    } else if (id >= kFirstProduct) {
        if (BaseButton* button = getButton(id)) selectProduct(button);
    }
}

void GUIUfosAuto::onButtonAction(int id, int count) {
    // The step grows with the repeat count and wraps at the maximum: with editMax 5, counts 0 to 4
    // give steps 1 to 5 and count 5 gives 1 again. The test for a positive editMax avoids a
    // division by zero.
    const int step = editMax > 0 ? count % editMax + 1 : 1;
    if (id == kDecrease) decreaseItem(step);
    if (id == kIncrease) increaseItem(step);
}

bool GUIUfosAuto::onTouchBegan(Touch* touch, Event* event) {
    // The table is asked first, and just while its tab is shown, since it keeps its place when the
    // tab is hidden. A touch it takes doesn't reach BaseGUI.
    if (productTable && isOrderTabShown() && productTable->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIUfosAuto::onTouchMoved(Touch* touch, Event* event) {
    // Moves and ends go to the table whichever tab is shown, and BaseGUI's handlers are not called
    // from here.
    if (productTable) productTable->ccTouchMoved(touch, event);
}

void GUIUfosAuto::onTouchEnded(Touch* touch, Event* event) {
    if (productTable) productTable->ccTouchEnded(touch, event);
}
