#include "Game/Payment/CellTableviewItem.h"

#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/ItemBtnExPaymentSms.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/ScrollBehavior.h"

using namespace eng;

CellTableviewItem::~CellTableviewItem() {
    listBtn.clear();
}

void CellTableviewItem::clean() {
    for (const auto& button : listBtn)
        if (button->image) button->image->setVisible(false);
    countBtn = 0;
}

ItemBtnExPaymentSms* CellTableviewItem::addBtn(bool gold, int price, int amount, ScrollView* view) {
    if (isFullItem()) return nullptr;
    ++countBtn;
    ItemBtnExPaymentSms* button = nullptr;
    if (static_cast<int>(listBtn.size()) < countBtn) {
        button = new ItemBtnExPaymentSms();
        button->addBehavior(new BubbleBehavior());
        auto* scroll = new ScrollBehavior();
        scroll->addSrollView(view);
        button->addBehavior(scroll);
        addChild(button->image);
        listBtn.emplace_back(button);
    } else {
        button = listBtn[countBtn - 1].get();
    }
    button->updateValue(amount, gold);
    button->getConfig().value = price;
    button->setVisible(true);
    button->image->setPos(button->getWidth() / 2 + sizeSlot.width * (countBtn - 1), sizeSlot.height / 2);
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    button->refresh(hub->getEvent(), gold ? hub->getParamEventGold() : hub->getParamEventRubi(), gold);
    return button;
}
