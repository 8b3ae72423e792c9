/*
 * Draws one pack of the price list from its stored config. setConfig and updateValue change just
 * the data; a refresh then writes the amount, the price and the matching icon into labels and
 * images that the constructor made once.
 */
#include "Game/Payment/ItemBtnExPaymentSms.h"

#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/Image.h"
#include "Utility/LabelBM.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"

using namespace eng;

namespace {

std::string points(long long n) {
    return ExchangePaymentObject::pointNumber(n);
}

// Returns null when the label cannot be made, hence the null tests wherever the labels are used.
LabelBM* makeLabel(Node* parent, const char* text, const Point& anchor, float x, float y) {
    LabelBM* made = LabelBM::create(text, FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (!made) return nullptr;
    made->setAnchorPoint(anchor);
    made->setPos(x, y);
    parent->addChild(made, 1);
    return made;
}

}  // namespace

ItemBtnExPaymentSms::ItemBtnExPaymentSms() {
    image = new Image("payment_gem/slot_bag_money.png");
    const float w = image->getWidth();
    const float h = image->getHeight();
    // Anchored at its right edge in the middle of the slot, so a longer amount grows to the left,
    // away from the icon at 0.15 w.
    lbTextMoney = makeLabel(image, "", Point(1, 0.5f), 0, 0);
    lbTextVND = makeLabel(image, "", Point(0.5f, 0.5f), 0, -0.3f * h);
    iconGold = new Image(image, "guiInfo/icon_gold_small.png", 0.15f * w, 0);
    iconRuby = new Image(image, "payment_gem/icon_gem_small.png", 0.15f * w, 0);
    lbOldMoney = makeLabel(image, "0000", Point(1, 0.5f), 0.15f * w, 0.3f * h);
    imgLine = new Image(image, "guiNewspaper/line.png", 0, 0.3f * h);
}

// The conditional picks which field is assigned. The button keeps showing the old amount until a
// refresh.
void ItemBtnExPaymentSms::updateValue(int amount, bool gold) {
    (gold ? config.gold : config.ruby) = amount;
}

void ItemBtnExPaymentSms::showIcons(bool gold) {
    if (iconGold) iconGold->setVisible(gold);
    if (iconRuby) iconRuby->setVisible(!gold);
}

// During an event the main label shows the amount with the percent applied and the old label the
// plain one.
void ItemBtnExPaymentSms::refresh(bool event, int percent, bool gold) {
    showIcons(gold);
    const int amount = base(gold);
    if (event) {
        setTextLbTextMoney(points(sat::toInt(sat::withPercent(amount, percent))));
        if (lbOldMoney) lbOldMoney->setText(points(amount).c_str());
        // Runs after setText, so the line is laid over the amount now shown and not the previous
        // one.
        PaymentLayout::strikeThrough(imgLine, lbOldMoney);
    } else {
        setTextLbTextMoney(points(amount));
    }
    setTextLbTextVND(points(config.value));
    // A percent of 0 or 1 counts as no bonus: the old amount and its line stay hidden even during
    // an event.
    const bool struck = event && percent >= 2;
    if (imgLine) imgLine->setVisible(struck);
    if (lbOldMoney) lbOldMoney->setVisible(struck);
}

// Leaves the struck-through amount and its line as they are; the overload with three arguments is
// the one that shows or hides them.
void ItemBtnExPaymentSms::refresh(bool gold) {
    showIcons(gold);
    setTextLbTextMoney(points(base(gold)));
    setTextLbTextVND(points(config.value));
}

void ItemBtnExPaymentSms::setTextLbTextMoney(const std::string& text) {
    if (lbTextMoney) lbTextMoney->setText(text.c_str());
}

void ItemBtnExPaymentSms::setTextLbTextVND(const std::string& text) {
    if (lbTextVND)
        lbTextVND->setText((text + " " + ExchangePaymentObject::share()->getCurrencyUnit()).c_str());
}

float ItemBtnExPaymentSms::getWidth() {
    return image ? image->getWidth() : 0;
}
