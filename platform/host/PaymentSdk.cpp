#include "host/PaymentSdk.h"

#include "host/HostBridge.h"

namespace host {

void PaymentSdk::callPaymentSms(const std::string& kind, const std::string& payName, const std::string& payId,
                                int32_t price) {
    HostBridge::call(kClass, "callPaymentSms", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                     {kind, payName, payId, price});
}

void PaymentSdk::callPaymentOption(const std::string& kind, const std::string& payName,
                                   const std::string& payId, int32_t first, int32_t option) {
    HostBridge::call(kClass, "callPaymentOption",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
                     {kind, payName, payId, first, option});
}

}  // namespace host
