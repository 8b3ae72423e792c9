/*
 * Builds the exchange popup once and redraws it for the selected envelope. initGUI() creates the
 * widgets, and show() goes through refresh() to setTab(), which hides the item widgets, brings
 * back those of the current recipe and chooses the main button. Item widgets are kept in maps
 * keyed by item name and are shared by both tabs, while currentTab decides which envelope the
 * counts, prices and purchases refer to. Presses arrive in onButtonRelease(), and exchanges and
 * purchases are passed on to EventHorse2014.
 */
#include "Game/HorseYearEvent/GUIExchangeItemToLixi.h"

#include <utility>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/HorseYearEvent/EventHorse2014Config.h"
#include "Game/HorseYearEvent/GUIGuideEventHorse2014.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
std::string number(int n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}
// An image's position is in its parent's space, so the parent does the conversion. A button
// without an image or parent yields a default point.
eng::Point worldOf(BaseButton* button) {
    if (!button || !button->image || !button->image->getParent()) return eng::Point();
    return button->image->getParent()->convertToWorldSpace(button->image->getPosition());
}
}  // namespace

void GUIExchangeItemToLixi::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    addImage("bg/bg_view_pop2.png", 2, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // Takes positions as fractions of the background's size, measured from the popup's centre: x =
    // 0.46 is 46% of the width to the right.
    auto button = [&](int id, const std::string& frame, float x, float y) {
        BaseButton* b = addButton(id, frame);
        b->setPosition(x * w, y * h);
        b->addBehavior(new BubbleBehavior());
        return b;
    };
    button(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png", 0.46f, 0.36f);
    for (const auto& [id, outline] : {std::make_pair(BTN_TAB_LUCKY, "event_horse/out_line_1.png"),
                                      std::make_pair(BTN_TAB_VIP, "event_horse/out_line_2.png")}) {
        BaseButton* tab =
            button(id, "product/" + envelopeOfTab(id) + ".png", -0.337f, id == BTN_TAB_LUCKY ? 0.1f : -0.3f);
        // The tag lets setTab() find this outline again and show it on the selected tab only.
        auto* frame = new Image(outline);
        tab->image->addChild(frame, -1, kOutlineTag);
    }
    button(BTN_HELP, "bg/btn_help.png", 0.35f, 0.4f);
    // The common button is drawn twice as wide here: it carries a caption, a price and a gem.
    auto widen = [](BaseButton* b) {
        if (b && b->image && b->image->getSprite())
            b->image->getSprite()->setScaleX(2 * b->image->getSprite()->getScaleX());
        return b;
    };
    // Both main buttons are built on the same spot; visbileBtn() keeps just one of them visible.
    widen(button(BTN_EXCHANGE, "bg/btn_bg_1.png", 0.103f, -0.47f))
        ->setText(text("text_btn_exchange_lixi"), FONT_OUTLINE_SMALL);
    BaseButton* now = widen(button(BTN_EXCHANGE_NOW, "bg/btn_bg_1.png", 0.103f, -0.47f));
    const float bw = now->image->getWidth();
    if (LabelBM* caption = LabelBM::create(text("text_btn_exchange_now").c_str(), FONT_OUTLINE_SMALL)) {
        caption->setPos(-0.15f * bw, 0);
        now->image->addChild(caption, 1);
    }
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    now->addIcon(gem, eng::Point(0.3f * bw, 0));
    exchangeNowPrice = LabelBM::create("0", FONT_OUTLINE_SMALL);
    if (exchangeNowPrice) {
        // Anchored at its right edge, the price grows to the left as digits are added and does not
        // run into the gem.
        exchangeNowPrice->setAnchorPoint(eng::Point(1, 0.5f));
        exchangeNowPrice->setPos(0.3f * bw - 0.6f * gem->getWidth(), 0);
        now->image->addChild(exchangeNowPrice, 1);
    }
    if (LabelBM* title = addLabelBM(1, text("text_title_exchange_lixi_horse_2014"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.37f * h);
    // The tip's lines rise from its place low on the panel: hanging from it, a second line ran over
    // the panel's bottom edge.
    if (LabelBM* tip = addLabelBM(2, text("text_tip_select_lixi_horse_2014"), FONT_SMALL, 0.6f * w)) {
        tip->setAnchorPoint(eng::Point(0.5f, 0));
        tip->setPos(0.08f * w, -0.34f * h);
    }
    EventHorse2014Config* table = EventHorse2014Config::share();
    // Creates the item widgets of both recipes up front, the first recipe taking the lowest slots.
    // The texts set here are provisional, since currentTab is the same for both calls; show()
    // fills them in again through setTab().
    initItem(table->getItemRequire("ei_lucky"));
    initItem(table->getItemRequire("ei_vip"));
    hide();
}

// Redraws on each opening, so item counts that changed while the popup was closed are picked up.
void GUIExchangeItemToLixi::show() {
    BaseGUI::show();
    refresh();
}

BaseButton* GUIExchangeItemToLixi::getBuyButton(const std::string& item) const {
    auto it = buyButtons.find(item);
    return it == buyButtons.end() ? nullptr : it->second;
}

BaseButton* GUIExchangeItemToLixi::getMaterialButton(const std::string& item) const {
    auto it = materialButtons.find(item);
    return it == materialButtons.end() ? nullptr : it->second;
}

LabelBM* GUIExchangeItemToLixi::getPriceLabel(const std::string& item) const {
    auto it = priceLabels.find(item);
    return it == priceLabels.end() ? nullptr : it->second;
}

// Creates an item's icon, buy button and labels on first request and returns the existing icon
// afterwards, so an item used by both recipes has one set of widgets. The slot ties the ids
// together: the third new item gets slot 2, icon id 102 and buy id 202. Slots must stay below 100,
// or icon ids would run into the buy ids.
BaseButton* GUIExchangeItemToLixi::addItemBtn(const std::string& item, int) {
    if (BaseButton* known = getMaterialButton(item)) return known;
    const int slot = nextSlot++;
    BaseButton* icon = addButton(BTN_MATERIAL + slot, "product/" + item + ".png");
    icon->addBehavior(new BubbleBehavior());
    materialButtons[item] = icon;
    BaseButton* buy = addButton(BTN_BUY + slot, "payment_gem/btn_add_item_gem_2.png");
    buy->addBehavior(new BubbleBehavior());
    buyButtons[item] = buy;
    // The reverse lookup from button id to item, which onButtonRelease() uses to tell what to buy.
    buyItems[BTN_BUY + slot] = item;
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    buy->addIcon(gem, eng::Point(0.2f * buy->image->getWidth(), -0.25f * buy->image->getHeight()));
    if (LabelBM* price = LabelBM::create("0", FONT_OUTLINE_SMALL)) {
        price->setAnchorPoint(eng::Point(1, 0.5f));
        price->setPos(gem->getPositionX() - 0.6f * gem->getWidth(), gem->getPositionY());
        buy->image->addChild(price, 1);
        priceLabels[item] = price;
    }
    if (LabelBM* required = addLabelBM(BTN_BUY + slot, "0", FONT_OUTLINE_SMALL, -1)) {
        // The required label is anchored on its left edge and the held label on its right, and
        // initItem() puts both at the same point. They meet there and read as one text, such as 3
        // and /5 giving 3/5, however many digits each has.
        required->setAnchorPoint(eng::Point(0, 0.5f));
        requiredLabels[item] = required;
    }
    if (LabelBM* held = addLabelBM(BTN_MATERIAL + slot, "0/", FONT_OUTLINE_SMALL, -1)) {
        held->setAnchorPoint(eng::Point(1, 0.5f));
        heldLabels[item] = held;
    }
    return icon;
}

// Hides the item widgets of both recipes without destroying them; initItem() then turns on those
// that the current tab needs.
void GUIExchangeItemToLixi::clean() {
    for (auto& entry : heldLabels) entry.second->setVisible(false);
    for (auto& entry : requiredLabels) entry.second->setVisible(false);
    for (auto& entry : buyButtons) entry.second->setVisible(false);
    for (auto& entry : materialButtons) entry.second->setVisible(false);
}

void GUIExchangeItemToLixi::setTab(int tab) {
    clean();
    // Set before the calls below, because initItem(), setTextRubi() and visbileBtn() all derive
    // the envelope from currentTab.
    currentTab = static_cast<short>(tab);
    for (int id : {BTN_TAB_LUCKY, BTN_TAB_VIP})
        if (BaseButton* button = getButton(id))
            if (eng::Node* outline = button->image->getChildByTag(kOutlineTag))
                outline->setVisible(id == tab);
    initItem(EventHorse2014Config::share()->getItemRequire(envelopeOfTab(tab)));
    visbileBtn();
    // The price of a single envelope, matching the quantity of 1 that doBuyLixiNow() requests.
    if (exchangeNowPrice)
        exchangeNowPrice->setText(
            number(EventHorse2014Config::share()->getRuBuyItem(envelopeOfTab(tab))).c_str());
}

// Lays out one column per recipe item and fills in its texts for the current tab. A null recipe,
// or a call before the background exists, changes nothing.
void GUIExchangeItemToLixi::initItem(const std::map<std::string, int>* recipe) {
    if (!recipe || !background) return;
    const float w = background->getWidth();
    const float h = background->getHeight();
    std::vector<std::pair<std::string, int>> order(recipe->begin(), recipe->end());
    // The map delivers items by name; this reorders them by required count, largest first. Counts
    // 2, 5, 3 become 5, 2, 3 after the first pass and 5, 3, 2 after the second. Items with equal
    // counts may not stay in name order.
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t k = i + 1; k < order.size(); ++k)
            if (order[k].second > order[i].second) std::swap(order[i], order[k]);
    const std::string envelope = envelopeOfTab(currentTab);
    EventHorse2014* event = EventHorse2014::share();
    for (size_t k = 0; k < order.size(); ++k) {
        const std::string& item = order[k].first;
        // Columns are 0.21 of the width apart: the first three stand at -0.10, 0.11 and 0.32.
        const float x = -0.10f * w + 0.21f * w * static_cast<float>(k);
        BaseButton* icon = addItemBtn(item, static_cast<int>(k));
        icon->setPosition(x, 0.06f * h);
        icon->setVisible(true);
        BaseButton* buy = buyButtons[item];
        buy->setPosition(x, -0.14f * h);
        buy->setVisible(event->canBuyItemNow(item, envelope));
        LabelBM* required = requiredLabels[item];
        if (required) {
            required->setVisible(true);
            required->setText(
                ("/" + number(EventHorse2014Config::share()->getNumItemRequire(envelope, item))).c_str());
            required->setPos(-0.15f * w + 0.21f * w * static_cast<float>(k), 0.19f * h);
        }
        LabelBM* held = heldLabels[item];
        if (held) {
            held->setVisible(true);
            setTextNum(held, item);
            held->setPos(-0.15f * w + 0.21f * w * static_cast<float>(k), 0.19f * h);
        }
        setTextRubi(priceLabels[item], item);
    }
}

void GUIExchangeItemToLixi::setTextNum(LabelBM* label, const std::string& item) {
    if (label) label->setText(number(EventHorse2014::share()->getNumItem(item)).c_str());
}

// Shows the cost of everything still lacking, not the unit price. With 5 required, 2 held and a
// price of 10, the shortfall is 3 and the label reads 30. Holding more than required would make
// the difference negative, so it is held at 0.
void GUIExchangeItemToLixi::setTextRubi(LabelBM* label, const std::string& item) {
    if (!label) return;
    const int required = EventHorse2014Config::share()->getNumItemRequire(envelopeOfTab(currentTab), item);
    const int shortfall = std::max(0, sat::sub(required, EventHorse2014::share()->getNumItem(item)));
    label->setText(number(sat::mul(EventHorse2014Config::share()->getRuBuyItem(item), shortfall)).c_str());
}

// Shows the exchange button when the event reports that the envelope can be exchanged, and the
// exchange-now button otherwise, so the two never overlap.
void GUIExchangeItemToLixi::visbileBtn() {
    const bool complete = EventHorse2014::share()->canExchangeLixi(envelopeOfTab(currentTab));
    setVisibleBtn(BTN_EXCHANGE, complete);
    if (BaseButton* exchange = getButton(BTN_EXCHANGE)) exchange->setEnable(true);
    setVisibleBtn(BTN_EXCHANGE_NOW, !complete);
}

// Only passes the request on; the popup's counts are not touched here and change when refresh() or
// setTab() runs.
void GUIExchangeItemToLixi::doSelectExchange() {
    EventHorse2014::share()->exchangeLixi(envelopeOfTab(currentTab));
}

void GUIExchangeItemToLixi::doBuyLixiNow() {
    EventHorse2014::share()->buyItem(envelopeOfTab(currentTab), 1);
}

// Buys the whole shortfall in one request, the same quantity that setTextRubi() priced: 5 required
// and 2 held asks for 3.
void GUIExchangeItemToLixi::doBuyItem(const std::string& item) {
    const int shortfall =
        sat::sub(EventHorse2014Config::share()->getNumItemRequire(envelopeOfTab(currentTab), item),
                 EventHorse2014::share()->getNumItem(item));
    // The count is read again at the moment of the press, so a button drawn before the items
    // arrived buys nothing once enough are held.
    if (shortfall < 1) return;
    EventHorse2014::share()->buyItem(item, shortfall);
}

void GUIExchangeItemToLixi::addEffExchangeNow(int total) {
    // The total is given as a positive amount and negated here, so 30 is passed to the effect as
    // -30.
    if (effMgr) effMgr->addEffUseItem(worldOf(getButton(BTN_EXCHANGE_NOW)), "ruby", -total, 0, 3);
}

// Starts from the item's own buy button; an item that never received a slot has none, and then no
// effect is played.
void GUIExchangeItemToLixi::addEffBuyItem(const std::string& item, int total) {
    BaseButton* buy = getBuyButton(item);
    if (effMgr && buy) effMgr->addEffUseItem(worldOf(buy), "ruby", -total, 0, 3);
}

void GUIExchangeItemToLixi::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            return;
        case BTN_TAB_LUCKY:
        case BTN_TAB_VIP:
            setTab(id);
            return;
        case BTN_HELP:
            if (GUIGuideEventHorse2014* guide = EventHorse2014::share()->getGuideGui()) guide->show();
            return;
        case BTN_EXCHANGE:
            doSelectExchange();
            return;
        case BTN_EXCHANGE_NOW:
            doBuyLixiNow();
            return;
        default:
            break;
    }
    // Ids outside the fixed set are looked up as buy buttons. Item icons use the BTN_MATERIAL
    // range, which is not in buyItems, so pressing one does nothing.
    auto it = buyItems.find(id);
    if (it != buyItems.end()) doBuyItem(it->second);
}
