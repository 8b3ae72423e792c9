#include "Game/Payment/AddPackSlot.h"

#include <algorithm>
#include <string>

#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"

using namespace eng;

namespace {

// Built-in packs: price in US dollars and bonus fraction, by pack index.
constexpr int kGoldPrices[AddPackSlot::kPacks] = {1, 3, 5, 10, 15, 40};
constexpr double kGoldBonus[AddPackSlot::kPacks] = {0.0, 0.25, 0.4, 0.6, 0.65, 0.8};
constexpr int kRubyPrices[AddPackSlot::kPacks] = {2, 5, 10, 20, 40, 100};
constexpr double kRubyBonus[AddPackSlot::kPacks] = {0.1, 0.2, 0.2, 0.3, 0.4, 0.5};

std::string points(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

LabelBM* makeLabel(Image* parent, const std::string& text, FontType font, float scale) {
    LabelBM* label = LabelBM::create(text.c_str(), font, -1, TextHAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint(Point(0.5f, 0.5f));
    label->setScale(scale);
    parent->addChild(label, 1);
    return label;
}

// The label ends just before the icon, where the pack's first text put it, so that a longer
// amount grows to the left instead of running into its icon.
void placeBeforeIcon(LabelBM* label, Image* icon) {
    if (!label || !icon) return;
    label->setAnchorPoint(Point(1, 0.5f));
    const float iconHalf = icon->getWidth() * icon->getScaleX() / 2;
    label->setPos(icon->getPositionX() - std::max(0.3f * icon->getHeight(), iconHalf + 4),
                  icon->getPositionY());
}

}  // namespace

AddPackSlot::AddPackSlot(bool gold) : gold(gold) {}

void AddPackSlot::initWithType(int index) {
    packIndex = index >= 0 && index < kPacks ? index : 0;
    id = packIndex;
    priceUsd = gold ? kGoldPrices[packIndex] : kRubyPrices[packIndex];
    amount = packAmount();
    image = new Image("payment_gem/slot_bag_money.png");
    initButton();
}

int AddPackSlot::packAmount() const {
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    if (!gold) {
        int server = hub->getRubyIAPByIdSku(hub->getIdIAPItem(packIndex + kPacks));
        if (server != 0) return server;
        return static_cast<int>(kRubyPrices[packIndex] * 30 * (1 + kRubyBonus[packIndex]));
    }
    int server = hub->getGoldIAPByIdSku(hub->getIdIAPItem(packIndex));
    if (server != 0) return server;
    const long long base =
        static_cast<long long>(config ? config->getOriginalGold(level) : 0) * kGoldPrices[packIndex];
    return sat::toInt(static_cast<long long>(base * (1 + kGoldBonus[packIndex])));
}

std::string AddPackSlot::bonusText(long long bonus) const {
    return gold ? points(static_cast<long>(bonus))
                : Utility::convertIntLongToString(static_cast<long>(bonus));
}

void AddPackSlot::initButton() {
    const float w = static_cast<float>(static_cast<int>(image->getWidth()));
    const float h = static_cast<float>(static_cast<int>(image->getHeight()));
    const std::string key = (gold ? "title_gold_item_" : "title_ruby_item_") + std::to_string(packIndex);
    if (LabelBM* title =
            makeLabel(image, CCLocalizedString(key.c_str(), key.c_str()), FONT_OUTLINE_SMALL, 0.8f))
        title->setPos(0, 0.35f * h);

    const char* iconFile = gold ? "guiInfo/icon_gold_small.png" : "payment_gem/icon_gem_small.png";
    amountIcon = new Image(image, iconFile, 0.18f * w, -0.33f * h);
    amountIcon->setScale(0.7f);
    amountLabel = makeLabel(image, std::to_string(amount), FONT_OUTLINE_LARGE, 0.6f);
    placeBeforeIcon(amountLabel, amountIcon);
    strikeLine = new Image(image, "guiNewspaper/line.png", 0, 0);
    PaymentLayout::strikeThrough(strikeLine, amountLabel);

    bonusIcon = new Image(image, iconFile, 0.06f * w, -0.13f * h);
    bonusIcon->setScale(0.7f);
    bonusLabel = makeLabel(image, std::to_string(2LL * amount), FONT_OUTLINE_LARGE, 0.6f);
    placeBeforeIcon(bonusLabel, bonusIcon);

    priceLabel = makeLabel(image, std::to_string(priceUsd) + " USD", FONT_OUTLINE_LARGE, 0.57f);
    if (priceLabel) {
        priceLabel->setColor(Color3B(0, 255, 0));
        priceLabel->setPos(0.15f * w, 0);
    }
}

void AddPackSlot::refresh() {
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    const int percent = gold ? hub->getParamEventGold() : hub->getParamEventRubi();
    if (gold && dataMgr) {
        UserInfo* shown = dataMgr->getCurrentInfo() ? dataMgr->getCurrentInfo() : dataMgr->getMyInfo();
        level = shown->getLevel();
    }
    amount = packAmount();
    const int bonus = sat::toInt(sat::withPercent(amount, percent));
    if (amountLabel) amountLabel->setText(points(amount).c_str());
    if (bonusLabel) bonusLabel->setText(bonusText(bonus).c_str());
    PaymentLayout::strikeThrough(strikeLine, amountLabel);
    const bool showBonus = hub->getEvent() && percent > 0;
    if (strikeLine) strikeLine->setVisible(showBonus);
    if (bonusLabel) bonusLabel->setVisible(showBonus);
    if (bonusIcon) bonusIcon->setVisible(showBonus);
}
