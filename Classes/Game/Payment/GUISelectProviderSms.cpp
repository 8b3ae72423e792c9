/*
 * Builds one button per carrier of the build's market and keeps each button's channel type in
 * providers, keyed by button id. initGUI() lays the buttons out once; showGui() may rewrite the
 * types at an opening, according to the market, the payment mode and the hub's switches. A tap
 * looks its id up in the map, hands the type to the exchange payment window and closes the picker.
 */
#include "Game/Payment/GUISelectProviderSms.h"

#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// The carriers of a market, in button order.
std::vector<ItemConfigCard> carriersOf(int market) {
    switch (market) {
        case 2:
            return {{100, 31, "INDOMOR_SMS_INDO", "payment_gem/icon_indosat.png"},
                    {101, 30, "TELK_SMS_INDO", "payment_gem/icon_telkomsel.png"},
                    {102, 32, "XL_SMS_INDO", "payment_gem/icon_xl_indo.png"},
                    {103, 63, "3HUCTH_SMS_INDO", "payment_gem/icon_3hutch.png"}};
        case 3:
            return {{100, 0, "DTAC_SMS_THAI", "payment_gem/img_item_dtac.png"},
                    {101, 0, "AIS_SMS_THAI", "payment_gem/img_item_ais.png"},
                    {102, 0, "TRUE_SMS_THAI", "payment_gem/img_item_true.png"}};
        case 4:
            return {{100, 38, "MAXIS_SMS_MALAY", "payment_gem/icon_maxis.png"},
                    {101, 37, "DIGI_SMS_MALAY", "payment_gem/icon_digi.png"},
                    {102, 45, "CELCOM_SMS_MALAY", "payment_gem/icon_celcom.png"}};
        case 5:
            return {{100, 0, "TELENOR_SMS_MYANMAR", "payment_gem/icon_telenor.png"}};
        // A market not listed gets no buttons, so the map stays empty and onTouchBtnItem() ignores
        // whatever id it is given.
        default:
            return {};
    }
}

}  // namespace

void GUISelectProviderSms::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    background = addImage("payment_gem/bg_exchange_rubi.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    setPos(0.55f * visible.width, 0.5f * visible.height);
    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    if (close) {
        close->setPosition(0.324f * w, 0.433f * h);
        close->addBehavior(new BubbleBehavior());
    }
    initBtnProvider();
    const std::string title = CCLocalizedString("txt_select_provider_network", "txt_select_provider_network");
    if (LabelBM* label = LabelBM::create(title.c_str(), FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setPos(0, 0.4f * h);
        if (close) PaymentLayout::fitTitleBeforeClose(label, 0.324f * w, close->image->getWidth());
        surface->addChild(label, 1);
    }
    hide();
}

void GUISelectProviderSms::initBtnProvider() {
    placeChannelButtons(*this, carriersOf(ConfigBuild::LANGUAGE_VERSION),
                        background ? background->getWidth() : 0, background ? background->getHeight() : 0,
                        providers);
}

void GUISelectProviderSms::showGui(bool billing) {
    show();
    carrierBilling = billing;
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    // Changes the type of a button that exists; an id without a button in this market is skipped,
    // not added.
    auto set = [this](int id, int type) {
        auto it = providers.find(id);
        if (it != providers.end()) it->second.typeCard = type;
    };
    // The map keeps its types between openings, so market 2 sets them in both modes: a billing
    // opening may leave button 100 at 61, and the next SMS opening must put 31 back. Ids no branch
    // names, such as 103, keep the type they have, as do the buttons of market 4.
    const int market = ConfigBuild::LANGUAGE_VERSION;
    if (market == 3 && !billing) {
        // Asked again at each opening, so a changed switch takes effect without rebuilding the
        // buttons: button 100 gets 6 with it on and 19 with it off.
        const bool blue = hub->canPayProviderSea("sms", PROVIDER_BLUE);
        set(100, blue ? 6 : 19);
        set(101, blue ? 4 : 17);
        set(102, blue ? 5 : 18);
    } else if (market == 5 && !billing) {
        set(100, hub->canPayProviderSea("sms", PROVIDER_MOL) ? 42 : 55);
    } else if (market == 2 && !billing) {
        set(100, 31);
        set(101, 30);
        set(102, 32);
    } else if (market == 2 && billing) {
        const bool coda = hub->canPayProviderSea("sms", PROVIDER_CODA);
        set(100, coda ? 61 : 53);
        set(101, coda ? 60 : 52);
        set(102, coda ? 62 : 54);
    }
}

void GUISelectProviderSms::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        hide();
        return;
    }
    onTouchBtnItem(id);
}

// An unknown id returns with the picker still open. For a known one the picker closes even when
// there is no exchange payment window to take the type.
void GUISelectProviderSms::onTouchBtnItem(int id) {
    auto it = providers.find(id);
    if (it == providers.end()) return;
    if (guiMgr && guiMgr->exchangePayment)
        guiMgr->exchangePayment->callBackThenGetProvider(it->second.typeCard);
    hide();
}
