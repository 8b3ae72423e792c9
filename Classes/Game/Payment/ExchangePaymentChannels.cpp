// The payment hub's own channels: the home market's card request (1017) and bank-link pages (1032),
// and the Southeast-Asian cards, SMS, carrier billing and payment pages (1024) with their one-time
// codes (1070). Card texts, codes and phone numbers pass through here and are never logged.
#include <cctype>

#include "CDialog.h"
#include "DeviceInfo.h"
#include "Effect/EffectMgr.h"
#include "Game/Friend/SmsMgr.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/GUIInfoSmsDCB.h"
#include "Game/Payment/GUIInputMobileNumber.h"
#include "Game/Payment/net/ReceiveGetLinkPayAtm.h"
#include "Game/Payment/net/ReceiveInfoPaySea.h"
#include "Game/Payment/net/ReceiveUseCardTelco.h"
#include "Game/Payment/net/SendGetLinkPayAtm.h"
#include "Game/Payment/net/SendInfoPaySea.h"
#include "Game/Payment/net/SendOtpVerifyPaymentSea.h"
#include "Game/Payment/net/SendUseCardTelco.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/ReceiveGeneral.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/GameConfig.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

constexpr int kWrongOtp = 87;
// Transaction ids go into SMS texts: plain letters, digits and a few separators, and short.
constexpr size_t kMaxTransactionId = 40;

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

void shortToast(const char* key) {
    if (guiMgr && guiMgr->toast) guiMgr->toast->showToastWithShortTime(text(key).c_str());
}

std::string kindOf(bool isGold) {
    return isGold ? "gold" : "ruby";
}

std::string points(long long n) {
    return ExchangePaymentObject::pointNumber(n);
}

std::string replaceToken(const std::string& source, const std::string& token, const std::string& value) {
    return ExchangePaymentObject::fillToken(source, token, value);
}

bool isPlainId(const std::string& id) {
    if (id.empty() || id.size() > kMaxTransactionId) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
    return true;
}

// A short code as the SMS table writes it: digits only; "" and "0" mean none.
bool isShortCode(const std::string& number) {
    return !number.empty() && number != "0" && number.find_first_not_of("0123456789") == std::string::npos;
}

// The balance a card or SMS payment of the kind ("gold" or "ruby") changes.
Balance balanceOf(const std::string& kind) {
    return kind == "gold" ? Balance::gold : Balance::ruby;
}

// The carrier-billing types that go with the player's phone number.
bool needsPhone(int type) {
    return (type >= 52 && type <= 54) || (type >= 60 && type <= 63);
}

}  // namespace

// ---- The home market -----------------------------------------------------------------------------

std::string ExchangePaymentObject::getNetworkProvider(int number) {
    switch (number) {
        case 1:
            return "VTT";
        case 2:
            return "VNP";
        case 3:
            return "VMS";
        case 4:
            return "PC";
        case 5:
            return "atm";
        default:
            return "";
    }
}

void ExchangePaymentObject::doSendCard(bool isGold, int number, const char* first, const char* second,
                                       int price) {
    const std::string a = first ? first : "";
    const std::string b = second ? second : "";
    const std::string kind = kindOf(isGold);
    const int market = ConfigBuild::LANGUAGE_VERSION;
    if (market == 0) {
        // The device's number travels only with carrier billing; a card needs none.
        SendUseCardTelco request;
        request.putData(getNetworkProvider(number), a, b, needsPhone(number) ? getPhoneNumber() : "", kind);
        sendRequest(request);
        ++cardRequestsPending;
        return;
    }
    if (market < 2 || market > 5) return;
    const std::string mail = getMailAccount();
    SendInfoPaySea request;
    switch (market) {
        case 2:
            request.putData(number, a, b, mail, "id", kind, price);
            break;
        case 3:
            if (number == 1 || number == 2 || number == 13 || number == 14 || number == 15)
                request.putData(number, a + b, "", mail, "th", kind, price);
            else
                request.putData(number, a, b, mail, "th", kind, price);
            break;
        case 4:
            request.putData(number, a, b, mail, "my", kind, price);
            break;
        default:
            request.putData(number, b, "", mail, "mm", kind, price);
            break;
    }
    sendRequest(request);
    ++cardRequestsPending;
}

bool ExchangePaymentObject::takeCardAnswer(int command) {
    if (cardRequestsPending == 0) {
        eng::log("reply %d answers no card payment asked, dropped", command);
        return false;
    }
    --cardRequestsPending;
    return true;
}

void ExchangePaymentObject::doGetLinkAtmExchange() {
    sendGetLinkPayAtm("gold");
    sendGetLinkPayAtm("ruby");
}

void ExchangePaymentObject::sendGetLinkPayAtm(const std::string& kind) {
    SendGetLinkPayAtm request;
    request.putData(kind);
    sendRequest(request);
    infoRequests.sent(cmd::kGetLinkPayAtm);
}

void ExchangePaymentObject::processGetLinkAtmUrl(ReceiveGetLinkPayAtm* reply) {
    if (reply->kind == "gold") linkUrlAtmGold = reply->url;
    if (reply->kind == "ruby") linkUrlAtmRubi = reply->url;
    waitingReply = false;
}

void ExchangePaymentObject::doLauchViewAtmPay(bool isGold) {
    const std::string& page = isGold ? linkUrlAtmGold : linkUrlAtmRubi;
    if (!GameConfig::shared()->isPaymentPageAllowed(page)) {
        eng::log("bank-link page refused: not an allowed payment address");
        showEffTextLater();
        return;
    }
    SmsMgr::CallHttpRequest(page);
}

bool ExchangePaymentObject::onListenerNetworkVn(int command, const char* payload, int length) {
    if (command == cmd::kUseCardTelco) {
        if (!takeCardAnswer(command)) return true;
        ReceiveUseCardTelco reply(payload, length);
        if (readReply(reply, ReplyBody::wholeOrRefused)) {
            processUseCardTelco(&reply);
        } else {
            // A success cut short names no balance to ask for: the card screen is told it failed.
            if (guiMgr && guiMgr->exchangePayment) guiMgr->exchangePayment->setCanShowGuiCard(true);
            shortToast("text_card_payment_unsuccess");
            waitingReply = false;
        }
        return true;
    }
    if (command == cmd::kGetLinkPayAtm) {
        if (!infoRequests.answered(command)) return true;
        ReceiveGetLinkPayAtm reply(payload, length);
        if (readReply(reply, ReplyBody::wholeOrRefused)) processGetLinkAtmUrl(&reply);
        return true;
    }
    return false;
}

void ExchangePaymentObject::processUseCardTelco(ReceiveUseCardTelco* reply) {
    if (guiMgr && guiMgr->exchangePayment) guiMgr->exchangePayment->setCanShowGuiCard(true);
    if (reply->getErrorCode() != 0) {
        shortToast("text_card_payment_unsuccess");
    } else {
        askBalance(balanceOf(reply->kind));
        shortToast("text_card_payment_success");
    }
    waitingReply = false;
}

// ---- The Southeast-Asian markets -----------------------------------------------------------------

int ExchangePaymentObject::getTypeSmsByTeleUsing(bool carrierBilling) const {
    const int code = SmsMgr::getMccMncNetWork();
    eng::log("mmc test %d", code);
    return getTypeSmsByMccMnc(code, carrierBilling);
}

int ExchangePaymentObject::getTypeSmsByMccMnc(int code, bool carrierBilling) const {
    const bool blue = canPayProviderSea("sms", PROVIDER_BLUE);
    const bool mol = canPayProviderSea("sms", PROVIDER_MOL);
    const bool coda = canPayProviderSea("sms", PROVIDER_CODA);
    switch (code) {
        case 41405:
            return mol ? 42 : 55;
        case 50210:
        case 50216:
            return 37;
        case 50212:
        case 50217:
        case 50218:
            return 38;
        case 50213:
        case 50219:
        case 502150:
        case 502156:
            return 45;
        case 51001:
        case 51003:
        case 51021:
            return carrierBilling ? (coda ? 61 : 53) : 31;
        case 51008:
        case 51011:
            return carrierBilling ? (coda ? 62 : 54) : 32;
        case 51010:
        case 51020:
            return carrierBilling ? (coda ? 60 : 52) : 30;
        case 51089:
            return 63;
        case 52000:
        case 52002:
        case 52004:
        case 52025:
        case 52099:
            return blue ? 5 : 18;
        case 52001:
        case 52003:
        case 52023:
            return blue ? 4 : 17;
        case 52005:
        case 52018:
            return blue ? 6 : 19;
        default:
            return -1;
    }
}

std::string ExchangePaymentObject::getProviderSmsByTypeCard(int type) {
    switch (type) {
        case 4:
            return "AIS_SMS_THAI";
        case 5:
            return "TRUE_SMS_THAI";
        case 6:
            return "DTAC_SMS_THAI";
        case 17:
        case 18:
        case 19:
            return "MOL_SMS_THAI";
        case 30:
            return "TELK_SMS_INDO";
        case 31:
            return "INDOMOR_SMS_INDO";
        case 32:
            return "XL_SMS_INDO";
        case 37:
            return "DIGI_SMS_MALAY";
        case 38:
            return "MAXIS_SMS_MALAY";
        default:
            return "";
    }
}

void ExchangePaymentObject::doGetTransIdSmsSea(bool isGold, int price, int type, const std::string& phone) {
    if (needsPhone(type)) {
        const std::string device = getPhoneNumber();
        if (device.empty() && phone.empty()) {
            if (guiMgr && guiMgr->inputMobileNumber) guiMgr->inputMobileNumber->showGui(isGold, type, price);
            return;
        }
        const std::string number = device.empty() ? phone : device;
        doSendCard(isGold, type, number.c_str(), "", price);
        return;
    }
    doSendCard(isGold, type, "", "", price);
}

std::string ExchangePaymentObject::getContentSmsSea(const ItemPaymentConfig& pack,
                                                    const std::string& transactionId, int type) const {
    const std::string& pre = pack.preBodySms;
    switch (ConfigBuild::LANGUAGE_VERSION) {
        case 3:
            if (type >= 4 && type <= 6)
                return std::string("2") + (ConfigBuild::MODE_GAME_DEBUG ? "0305" : "0293") + transactionId;
            if (type >= 17 && type <= 19) return "4204 " + transactionId + " 50009";
            return "";
        case 4:
            return pre + " 4275 " + transactionId + " 50009";
        case 2:
            return pre + " 4256 " + transactionId + " 50009";
        default:
            return "";
    }
}

bool ExchangePaymentObject::onListenerNetworkSea(int command, const char* payload, int length) {
    if (command != cmd::kInfoPaySea) return false;
    if (!takeCardAnswer(command)) return true;
    ReceiveInfoPaySea reply(payload, length);
    if (readReply(reply, ReplyBody::wholeOrRefused))
        processInfoPaySea(&reply);
    else
        shortToast("text_card_payment_unsuccess");  // a success cut short names no way to pay
    return true;
}

void ExchangePaymentObject::processInfoPaySea(ReceiveInfoPaySea* reply) {
    if (reply->getErrorCode() != 0) {
        shortToast("text_card_payment_unsuccess");
        return;
    }
    const int type = reply->type;
    if ((type >= 4 && type <= 6) || (type >= 17 && type <= 19) || (type >= 30 && type <= 32) || type == 37 ||
        type == 38) {
        processSmsSea(reply);
    } else if (type == 28) {
        openPaymentPage(reply->url);
    } else if (type == 42 || type == 45 || type == 55) {
        processSmsSeaUrl(reply);
    } else if (type == 52 || type == 53) {
        processSmsSentServerSea(reply);
    } else if (type == 54) {
        processSmsSeaOtp(reply);
    } else if (type >= 60 && type <= 63) {
        processSmsTextGuide(reply);
    } else {
        askBalance(balanceOf(reply->kind));
        shortToast("text_card_payment_success");
        waitingReply = false;
    }
}

void ExchangePaymentObject::processSmsSea(ReceiveInfoPaySea* reply) {
    const int type = reply->type;
    eng::log("%d typeCard", type);
    const std::string key = getProviderSmsByTypeCard(type);
    eng::log("test %d typeCard %s provider %d", type, key.c_str(), provider);
    auto pack = config ? config->getItemPaymentConfigSeaByPrice(reply->price) : std::nullopt;
    if (!pack || !isPlainId(reply->transactionId)) {
        eng::log("SMS refused: no packaged pack of price %d or an unusable transaction", reply->price);
        showEffTextLater();
        return;
    }
    confirmPremiumSms(pack->getAdressByProvi(key), getContentSmsSea(*pack, reply->transactionId, type),
                      reply->price);
}

void ExchangePaymentObject::processSmsSeaUrl(ReceiveInfoPaySea* reply) {
    if (!openPaymentPage(reply->url)) return;
    if (guiMgr && guiMgr->exchangePayment) guiMgr->exchangePayment->hide();
    showProcessingOnReturn = true;
}

// The server names the number and the text here; both must be the packaged ones of that operator and
// price, the text being the pack's SMS prefix followed by plain words.
void ExchangePaymentObject::processSmsSentServerSea(ReceiveInfoPaySea* reply) {
    const std::string number = std::to_string(reply->smsNumber);
    const std::string& body = reply->smsText;
    const char* column = reply->type == 52 ? "TELK_SMS_INDO" : "INDOMOR_SMS_INDO";
    auto pack = config ? config->getItemPaymentConfigSeaByPrice(reply->price) : std::nullopt;
    bool listed = pack && !pack->preBodySms.empty() && pack->getAdressByProvi(column) == number &&
                  body.size() > pack->preBodySms.size() + 1 && body.size() <= 160 &&
                  body.compare(0, pack->preBodySms.size() + 1, pack->preBodySms + " ") == 0;
    for (unsigned char c : body)
        if (!std::isalnum(c) && c != ' ' && c != '-' && c != '_' && c != '.') listed = false;
    if (!listed) {
        eng::log("SMS refused: the server's number or text is not the packaged one for price %d",
                 reply->price);
        showEffTextLater();
        return;
    }
    confirmPremiumSms(number, body, reply->price);
}

void ExchangePaymentObject::processSmsSeaOtp(ReceiveInfoPaySea* reply) {
    if (guiMgr && guiMgr->infoSmsDcb)
        guiMgr->infoSmsDcb->showVerifyOtp(reply->transactionId, reply->otpContext, reply->type);
}

void ExchangePaymentObject::processSmsTextGuide(ReceiveInfoPaySea* reply) {
    if (guiMgr && guiMgr->infoSmsDcb) guiMgr->infoSmsDcb->showTextGuide(reply->textGuide);
}

void ExchangePaymentObject::doVerifyOtp(const std::string& transactionId, const std::string& context,
                                        int type, const std::string& otp) {
    SendOtpVerifyPaymentSea request;
    request.putData(otp, transactionId, context, type);
    sendRequest(request);
}

void ExchangePaymentObject::processVerifyOtp(ReceiveGeneral* reply) {
    const int error = reply->getErrorCode();
    if (error == 0) {
        if (guiMgr && guiMgr->infoSmsDcb) guiMgr->infoSmsDcb->hide();
        return;
    }
    if (guiMgr && guiMgr->toast)
        guiMgr->toast->showToast(error == kWrongOtp ? "fail input OTP" : "try later", 10);
}

// ---- Safe forms ------------------------------------------------------------------------------------

std::string ExchangePaymentObject::fillToken(const std::string& text, const std::string& token,
                                             const std::string& value) {
    const size_t at = text.find(token);
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, token.size(), value);
    return out;
}

std::string ExchangePaymentObject::pointNumber(long long n) {
    return utility ? utility->pointNumber(static_cast<long>(n)) : std::to_string(n);
}

void ExchangePaymentObject::confirmPremiumSms(const std::string& number, const std::string& body, int price) {
    GUIConfirm* confirm = guiMgr ? guiMgr->confirm : nullptr;
    if (!isShortCode(number) || body.empty() || !confirm) {
        eng::log("SMS refused: no packaged short code for this operator and price %d", price);
        showEffTextLater();
        return;
    }
    pendingSmsNumber = number;
    pendingSmsText = body;
    std::string detail = CCLocalizedString("txt_confirm_premium_sms", "%TEXT% -> %NUMBER%: %TIEN% %UNIT%");
    detail = replaceToken(detail, "%NUMBER%", number);
    detail = replaceToken(detail, "%TEXT%", body);
    detail = replaceToken(detail, "%TIEN%", points(price));
    detail = replaceToken(detail, "%UNIT%", getCurrencyUnit());
    confirm->setTextTitle(CCLocalizedString("TITLE_CONFIRM", "Title"));
    confirm->setTextDetail(detail);
    confirm->setEventListenerConfirm(this);
    confirm->show();
}

void ExchangePaymentObject::onEventListenerConfirm(TypeGUIConfirm answer) {
    const std::string number = pendingSmsNumber;
    const std::string body = pendingSmsText;
    pendingSmsNumber.clear();
    pendingSmsText.clear();
    if (answer != GUI_CONFIRM_YES || number.empty()) return;
    SmsMgr::SendSMS(number, body);
    showProcessingOnReturn = true;
}

bool ExchangePaymentObject::openPaymentPage(const std::string& url) {
    if (!GameConfig::shared()->isPaymentPageAllowed(url)) {
        eng::log("payment page refused: not an allowed payment address");
        showEffTextLater();
        return false;
    }
    CDialog::shared()->openWebviewPayIndo(url.c_str());
    returningFromPayment = true;
    return true;
}

void ExchangePaymentObject::showEffTextLater() {
    if (!effMgr) return;
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    effMgr->addEffText(eng::Point(visible.width / 2, visible.height / 2),
                       text("text_warning_dealing_type_payment_later"), 4);
}
