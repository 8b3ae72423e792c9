#include "Game/Payment/GUIFirstPay.h"

#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/TableViewFirstPay.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

LabelBM* centredLabel(Image* parent, const std::string& value, FontType font, float x, float y,
                      float width = -1) {
    LabelBM* label = LabelBM::create(value.c_str(), font, width, TextHAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint(Point(0.5f, 0.5f));
    label->setPos(x, y);
    parent->addChild(label, 1);
    return label;
}

}  // namespace

GUIFirstPay::~GUIFirstPay() {
    unfileRewardButtons();
}

void GUIFirstPay::initGUI() {
    background = addImage("bg_common_popup.png", 0, 0, 0);
    bgWidth = background->getWidth();
    bgHeight = background->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(0.5f * visible.width, 0.5f * visible.height);

    if (BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png")) {
        close->setPosition(0.45f * bgWidth, 0.4f * bgHeight);
        close->addBehavior(new BubbleBehavior());
    }
    createScroll();
    if (BaseButton* pay = addButton(BTN_PAY, "bg/btn_bg_1.png")) {
        pay->setText(text("text_btn_now_pay"), FONT_OUTLINE_SMALL);
        pay->setPosition(0, -0.45f * bgHeight);
        pay->addBehavior(new BubbleBehavior());
    }
    centredLabel(background, text("text_notice_title"), FONT_OUTLINE_LARGE, 0, 0.39f * bgHeight);
    // Wrapped inside the popup's inner frame: the ruby-require text of most markets is wider than the
    // popup on one line.
    detailLabel = centredLabel(background, text("txt_detail_first_pay"), FONT_OUTLINE_SMALL, 0,
                               0.25f * bgHeight, 0.8f * bgWidth);
    hide();
}

void GUIFirstPay::createScroll() {
    if (rewardTable || !surface) return;
    rewardTable = TableViewFirstPay::create();
    if (!rewardTable) return;
    rewardTable->createWithSize(Size(bgWidth, 0.65f * bgHeight), Size(0.8f * bgWidth, 0.28f * bgHeight),
                                this);
    rewardTable->setPosition(-0.4f * bgWidth, -0.45f * bgHeight);
    surface->addChild(rewardTable, 1);
}

void GUIFirstPay::showGui() {
    FirstPayObject& offer = ExchangePaymentObject::share()->getFirstPay();
    if (!offer.isNeedShow()) return;
    offer.setTimeLogPopupFirstPay();
    initPromo();
    show();
}

void GUIFirstPay::initPromo() {
    if (!needInit) return;
    needInit = false;
    const FirstPayObject& offer = ExchangePaymentObject::share()->getFirstPay();
    std::vector<ItemUpLevel> list;
    list.push_back({"ruby", offer.getRubyPercent(), "payment_gem/icon_gem.png"});
    list.push_back({"gold", offer.getGoldBonus(), GUIReiceiveGift::getIconName("gold")});
    for (const auto& [id, count] : offer.getRewardItems())
        list.push_back({id, count, GUIReiceiveGift::getIconName(id)});
    addItemList(list);
    if (!detailLabel) return;
    if (offer.getRubyRequire() >= 1 && ConfigBuild::LANGUAGE_VERSION != 1) {
        std::string detail = text("txt_detail_first_pay_ruby_require");
        // A text without the "@" keeps its words rather than going blank.
        if (utility) utility->replace(detail, "@", std::to_string(offer.getRubyRequire()));
        detailLabel->setText(detail.c_str());
    } else {
        detailLabel->setText(text("txt_detail_first_pay").c_str());
    }
}

void GUIFirstPay::addItemList(const std::vector<ItemUpLevel>& list) {
    clean();
    entries = list;
    if (rewardTable) rewardTable->setPosition(-0.4f * bgWidth, -0.45f * bgHeight);
    scrollEnabled = entries.size() > 6;
    if (rewardTable) rewardTable->refreshList(&entries);
}

void GUIFirstPay::clean() {
    unfileRewardButtons();
    if (rewardTable) rewardTable->refreshList(nullptr);
    entries.clear();
}

void GUIFirstPay::unfileRewardButtons() {
    for (auto it = buttons.begin(); it != buttons.end();) {
        if (it->first < FIRST_REWARD_BUTTON) {
            ++it;
            continue;
        }
        if (pressedButton == it->second) pressedButton = nullptr;
        it = buttons.erase(it);
    }
}

void GUIFirstPay::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        hide();
    } else if (id == BTN_PAY) {
        hide();
        ExchangePaymentObject::share()->showGuiPayment(false, false, true);
    }
}

bool GUIFirstPay::onTouchBegan(Touch* touch, Event* event) {
    if (rewardTable && rewardTable->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIFirstPay::onTouchMoved(Touch* touch, Event* event) {
    if (scrollEnabled && rewardTable) rewardTable->ccTouchMoved(touch, event);
}

void GUIFirstPay::onTouchEnded(Touch* touch, Event* event) {
    if (rewardTable) rewardTable->ccTouchEnded(touch, event);
}
