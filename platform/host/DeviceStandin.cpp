#include "host/DeviceStandin.h"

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
                   return Value();
               });
    auto page = [this](const std::vector<Value>& args) {
        const std::string url = text(args, 0);
        {
            std::lock_guard<std::mutex> lock(mutex);
            pages.push_back(url);
        }
        if (onPage) onPage(url);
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
            return Value();
        };
    };
    desktop.on(PaymentSdk::kClass, "callPaymentSms",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", sdk("callPaymentSms", false));
    desktop.on(PaymentSdk::kClass, "callPaymentOption",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V", sdk("callPaymentOption", true));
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
