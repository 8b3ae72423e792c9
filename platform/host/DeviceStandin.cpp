#include "host/DeviceStandin.h"

#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "host/PaymentSdk.h"
#include "host/PhoneUtility.h"
#include "host/SmsHelper.h"
#include "host/UtilityHelper.h"

namespace host {

namespace {

std::string text(const std::vector<Value>& args, size_t i) {
    const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : "";
}

int32_t number(const std::vector<Value>& args, size_t i) {
    const int32_t* n = i < args.size() ? std::get_if<int32_t>(&args[i]) : nullptr;
    return n ? *n : 0;
}

constexpr const char* kText = "()Ljava/lang/String;";

}  // namespace

void DeviceStandin::install(DesktopHost& desktop) {
    desktop.on(PhoneUtility::kClass, "getMccMncNetwork", "()I", [this](const std::vector<Value>&) {
        std::lock_guard<std::mutex> lock(mutex);
        return Value(operatorCode);
    });
    desktop.on(PhoneUtility::kClass, "getPhoneNumber", kText, [this](const std::vector<Value>&) {
        std::lock_guard<std::mutex> lock(mutex);
        return Value(phoneNumber);
    });
    desktop.on(PhoneUtility::kClass, "getMailAccount", kText, [this](const std::vector<Value>&) {
        std::lock_guard<std::mutex> lock(mutex);
        return Value(mailAccount);
    });
    desktop.on(SmsHelper::kClass, "sendSms", "(Ljava/lang/String;Ljava/lang/String;)V",
               [this](const std::vector<Value>& args) {
                   const Sms sent{text(args, 0), text(args, 1)};
                   {
                       std::lock_guard<std::mutex> lock(mutex);
                       sms.push_back(sent);
                   }
                   if (onSms) onSms(sent);
                   post("/carrier/sms", sent.number + "\n" + sent.text);
                   return Value();
               });
    auto page = [this](const std::vector<Value>& args) {
        const std::string url = text(args, 0);
        {
            std::lock_guard<std::mutex> lock(mutex);
            pages.push_back(url);
        }
        if (onPage) onPage(url);
        post("/pages/pay", url);
        return Value();
    };
    desktop.on(SmsHelper::kClass, "callHttpRequest", "(Ljava/lang/String;)V", page);
    desktop.on(UtilityHelper::kClass, "showLinkPaymentIndo", "(Ljava/lang/String;)V", page);
    auto sdk = [this](const char* method, bool option) {
        return [this, method, option](const std::vector<Value>& args) {
            SdkPayment payment{method, text(args, 0), option ? 0 : number(args, 3),
                               option ? number(args, 4) : 0};
            {
                std::lock_guard<std::mutex> lock(mutex);
                payments.push_back(payment);
            }
            if (onSdkPayment) onSdkPayment(payment);
            // The messaging service takes an SMS pack's payment itself and pays the game server.
            if (payment.method == "callPaymentSms")
                post("/sdk/pay", payment.kind + "\n" + std::to_string(payment.price));
            return Value();
        };
    };
    desktop.on(PaymentSdk::kClass, "callPaymentSms",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", sdk("callPaymentSms", false));
    desktop.on(PaymentSdk::kClass, "callPaymentOption",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V", sdk("callPaymentOption", true));
}

void DeviceStandin::deliverTo(const std::string& serviceAddress) {
    std::lock_guard<std::mutex> lock(mutex);
    services = serviceAddress;
}

void DeviceStandin::post(const std::string& path, const std::string& body) {
    std::string address;
    {
        std::lock_guard<std::mutex> lock(mutex);
        address = services;
    }
    if (address.empty()) return;
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setUrl((address + path).c_str());
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setRequestData(body.data(), body.size());
    eng::HttpClient::getInstance()->send(request);
    request->release();
}

std::vector<DeviceStandin::Sms> DeviceStandin::sentSms() const {
    std::lock_guard<std::mutex> lock(mutex);
    return sms;
}

std::vector<std::string> DeviceStandin::openedPages() const {
    std::lock_guard<std::mutex> lock(mutex);
    return pages;
}

std::vector<DeviceStandin::SdkPayment> DeviceStandin::sdkPayments() const {
    std::lock_guard<std::mutex> lock(mutex);
    return payments;
}

}  // namespace host
